// The JSON reader every outside text goes through (settings, the app data
// record, title data, the games-service file): it never throws, and what it
// reads writes back as a text that reads back to the same value.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/Json.h"

using namespace corvana;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool ordered : {false, true}) {
        if (ordered) {
            auto value = ParseJson<ordered_json>(text);
            if (!value) continue;
            const std::string once = DumpJson(*value);
            auto again = ParseJson<ordered_json>(once);
            fuzz::Require(again.has_value(), "ordered: its own dump reads back", once);
            fuzz::Require(DumpJson(*again) == once, "ordered: dump, read, dump is stable", once);
        } else {
            auto value = ParseJson(text);
            if (!value) continue;
            const std::string once = DumpJson(*value);
            auto again = ParseJson(once);
            fuzz::Require(again.has_value(), "its own dump reads back", once);
            fuzz::Require(DumpJson(*again) == once, "dump, read, dump is stable", once);
        }
    }
    return 0;
}
