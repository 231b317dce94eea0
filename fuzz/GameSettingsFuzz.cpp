// settings.json: any text gives settings inside their bounds, and those
// settings write and read back the same, with nothing to complain about.
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "shell/GameOptions.h"
#include "shell/GameSettings.h"

using namespace corvana;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GameSettings s = GameSettings::Parse(text);
    fuzz::Require(s.width >= kMinSize && s.width <= kMaxSize, "width in range");
    fuzz::Require(s.height >= kMinSize && s.height <= kMaxSize, "height in range");
    std::vector<std::string> problems;
    fuzz::Require(GameSettings::Parse(s.ToJson(), &problems) == s, "settings round-trip", s.ToJson());
    fuzz::Require(problems.empty(), "written settings read without a problem", s.ToJson());
    return 0;
}
