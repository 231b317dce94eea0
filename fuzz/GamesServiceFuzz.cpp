// The games-service file: any text is a record or none, and a record read
// once is written and read back unchanged.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/GamesService.h"

using namespace corvana;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto record = GamesService::Parse(text);
    if (!record) return 0;
    const std::string written = GamesService::Serialize(*record);
    auto again = GamesService::Parse(written);
    fuzz::Require(again.has_value() && *again == *record, "a record round-trips", written);
    return 0;
}
