/*
 * Fetches the publisher's game configuration once, turns its text values into the timing settings,
 * and derives the interstitial time and resource multiple from them. UsersTapCtr reads the switch
 * through GetUsersTapSwitch, which is false on "oppo" whatever the configuration says.
 */
#include "online/ServerManager.h"

#include "online/SdkController.h"
#include "platform/Log.h"
#include "platform/PublisherSdk.h"
#include "state/JxUtils.h"

namespace corvana {

void ServerManager::Reset() {
    isRequest = false;
    de_Interstitial_Gametime = 90;
    de_Interstitial_Gametime_sum = 70;
    de_UsersTapSwitch = false;
    de_startPower_time = 60;
    de_chestBox_time = 90;
}

void ServerManager::ServerDataRequest() {
    if (isRequest) return;
    Kq::CoreManager& core = Kq::CoreManager::Instance();
    // Installed before InitGameConfig, so the answer finds its handler.
    core.getGameConfigCallFun = [](bool result) {
        if (!result) return;
        // Set only by a successful answer, so a failed request can be repeated. It is set before
        // the values are read, so a malformed number does not lead to another request.
        isRequest = true;
        ApplyConfig([](const std::string& key) { return Kq::CoreManager::Instance().GetConfigValue(key); });
    };
    core.InitGameConfig(1);
}

// Values are applied one by one and not rolled back: if "xq" is "abc", then "jg", "cp" and "kg"
// are already in force, while the "xq" and "bx" settings keep their old values.
bool ServerManager::ApplyConfig(const std::function<std::string(const std::string&)>& value) {
    auto number = [&](const char* key, int& out) {
        const std::string text = value(key);
        const std::optional<int> n = JxUtils::ParseInt32(text);
        if (!n) {
            Log::Write("ServerManager: game configuration \"", key, "\" is no whole number; the update stops there");
            return false;
        }
        out = *n;
        return true;
    };
    int jg = 0;
    if (!number("jg", jg)) return false;
    // Zero or a negative number keeps the current time.
    if (jg > 0) de_Interstitial_Gametime = jg;
    if (!number("cp", de_Interstitial_Gametime_sum)) return false;
    de_UsersTapSwitch = value("kg") == "1";
    return number("xq", de_startPower_time) && number("bx", de_chestBox_time);
}

int ServerManager::GetInterstitial_Gametime_sum() { return GetUsersTapSwitch() ? de_Interstitial_Gametime_sum : 0; }

bool ServerManager::GetUsersTapSwitch() {
    return !SdkController::GetchannelType(channelType::oppo) && de_UsersTapSwitch;
}

int UsersTapCtr::GetAdtime() {
    if (ServerManager::GetUsersTapSwitch()) {
        switch (de_UserTpa_level) {
            case 1: de_Adtime = 120; break;
            case 2: de_Adtime = 100; break;
            case 3: de_Adtime = 90; break;
            case 4: de_Adtime = 80; break;
            default: de_Adtime = 70; break;
        }
        // Replaces the configured "cp" value with the level's time, so at level 2 the return below
        // gives 100. With the switch off it gives 0.
        ServerManager::SetInterstitial_Gametime_sum(de_Adtime);
    }
    return ServerManager::GetInterstitial_Gametime_sum();
}

float UsersTapCtr::Resoursemultiple() const {
    if (!ServerManager::GetUsersTapSwitch()) return de_Resoursemultiple;
    // Each level above 1 adds 0.1: with a base of 1, level 3 gives 1.2.
    return de_Resoursemultiple + 0.1f * float(de_UserTpa_level - 1);
}

}  // namespace corvana
