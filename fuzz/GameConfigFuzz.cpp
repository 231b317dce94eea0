// The publisher template's game configuration ("jg", "cp", "kg", "xq", "bx"),
// whatever the SDK delivers: each value is taken in order while it is a whole
// number ("jg" only above 0, "kg" a switch), the first that is not ends the
// update and leaves that value and the later ones as they were, and the
// update reports whether it went through.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "online/ServerManager.h"
#include "platform/Log.h"
#include "state/JxUtils.h"

using namespace corvana;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Five values, one per line; a missing one reads as the empty text.
    static const std::array<const char*, 5> kKeys{"jg", "cp", "kg", "xq", "bx"};
    std::map<std::string, std::string> values;
    size_t key = 0;
    for (size_t i = 0; i < size && key < kKeys.size(); ++i) {
        if (data[i] == '\n')
            ++key;
        else
            values[kKeys[key]].push_back(static_cast<char>(data[i]));
    }
    ServerManager::Reset();
    const bool complete = ServerManager::ApplyConfig([&](const std::string& k) {
        auto it = values.find(k);
        return it == values.end() ? std::string() : it->second;
    });

    auto parsed = [&](const char* k) { return JxUtils::ParseInt32(values[k]); };
    int jg = 90, cp = 70, xq = 60, bx = 90;
    bool kg = false, ok = false;
    if (std::optional<int> v = parsed("jg")) {
        if (*v > 0) jg = *v;
        if (std::optional<int> c = parsed("cp")) {
            cp = *c;
            kg = values["kg"] == "1";
            if (std::optional<int> x = parsed("xq")) {
                xq = *x;
                if (std::optional<int> b = parsed("bx")) {
                    bx = *b;
                    ok = true;
                }
            }
        }
    }
    fuzz::Require(complete == ok, "reports whether every value was a whole number");
    fuzz::Require(ServerManager::de_Interstitial_Gametime == jg, "jg");
    fuzz::Require(ServerManager::de_Interstitial_Gametime_sum == cp, "cp");
    fuzz::Require(ServerManager::de_UsersTapSwitch == kg, "kg");
    fuzz::Require(ServerManager::de_startPower_time == xq, "xq");
    fuzz::Require(ServerManager::de_chestBox_time == bx, "bx");
    return 0;
}
