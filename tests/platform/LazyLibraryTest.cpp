#include <gtest/gtest.h>

#include <cmath>

#include "platform/LazyLibrary.h"

namespace corvana {
namespace {

TEST(LazyLibrary, OpensOnTheFirstCallAndCallsTheFunction) {
    static constinit LazyLibrary libm{"libm.so.6"};
    static constinit LazyFunction<double (*)(double)> cosine{libm, "cos"};
    static constinit LazyFunction<double (*)(double, double)> power{libm, "pow"};
    EXPECT_FALSE(libm.loaded());
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(libm.loaded());
    EXPECT_DOUBLE_EQ(power(2.0, 10.0), 1024.0);
    EXPECT_EQ(cosine.get(), cosine.get());
}

// As the dynamic loader would have done at start-up: a message naming what
// is missing and exit status 127, not a call through a null pointer.
TEST(LazyLibraryDeathTest, WhatCannotBeLoadedEndsTheProcessNamingIt) {
    static constinit LazyLibrary missing{"libcorvana-no-such-library.so.0"};
    static constinit LazyFunction<int (*)()> fromMissing{missing, "anything"};
    EXPECT_EXIT(fromMissing(), ::testing::ExitedWithCode(127), "cannot load libcorvana-no-such-library.so.0");

    static constinit LazyLibrary libm{"libm.so.6"};
    static constinit LazyFunction<int (*)()> notThere{libm, "corvana_no_such_function"};
    EXPECT_EXIT(notThere(), ::testing::ExitedWithCode(127), "cannot load corvana_no_such_function");
}

}  // namespace
}  // namespace corvana
