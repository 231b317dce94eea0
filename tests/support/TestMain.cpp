#include <gtest/gtest.h>

#include "platform/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Keep failures readable: the engine's debug lines only when asked for.
    if (!std::getenv("CORVANA_TEST_LOG")) corvana::Log::SetEcho(false);
    return RUN_ALL_TESTS();
}
