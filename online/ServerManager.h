#pragma once
#include <functional>
#include <string>

namespace corvana {

/// Game-configuration values of the publisher's template (ad intervals, a
/// tap switch, powerup and chest times), fetched from the SDK's game
/// configuration. Nothing in this game asks for them or acts on them, so the
/// initial values always hold; they live apart from the preference store.
class ServerManager {
public:
    static inline bool isRequest = false;
    static inline int de_Interstitial_Gametime = 90;      ///< "jg"
    static inline int de_Interstitial_Gametime_sum = 70;  ///< "cp"
    static inline bool de_UsersTapSwitch = false;         ///< "kg"
    static inline int de_startPower_time = 60;            ///< "xq"
    static inline int de_chestBox_time = 90;              ///< "bx"
    /// Back to the initial values.
    static void Reset();

    /// Asks the SDK for the game configuration, once per run.
    static void ServerDataRequest();
    /// Takes the delivered values, read by key through value: "jg" only above
    /// 0, "kg" as the switch ("1"). A value that is no whole number ends the
    /// update there (false, and a log line); what was taken before stays.
    static bool ApplyConfig(const std::function<std::string(const std::string&)>& value);

    static int GetInterstitial_Gametime() { return de_Interstitial_Gametime; }
    static void SetInterstitial_Gametime(int v) { de_Interstitial_Gametime = v; }
    /// The interval sum while the tap switch is on, else 0.
    static int GetInterstitial_Gametime_sum();
    static void SetInterstitial_Gametime_sum(int v) { de_Interstitial_Gametime_sum = v; }
    /// Off in "oppo" builds.
    static bool GetUsersTapSwitch();
    static void SetUsersTapSwitch(bool v) { de_UsersTapSwitch = v; }
    static int Get_startPower_time() { return de_startPower_time; }
    static void Set_startPower_time(int v) { de_startPower_time = v; }
    static int Get_chestBox_time() { return de_chestBox_time; }
    static void Set_chestBox_time(int v) { de_chestBox_time = v; }
};

/// The template's reader of ServerManager's values by the user's level; no
/// component calls it in this game.
class UsersTapCtr {
public:
    int de_Adtime = 70;
    float de_Resoursemultiple = 1.0f;
    int de_UserTpa_level_min = 1;
    int de_UserTpa_level_max = 5;
    int de_UserTpa_level = 1;

    /// With the tap switch on, the interstitial interval of the user's level
    /// (120, 100, 90, 80, else 70) becomes the interval sum; returns the
    /// interval sum (0 with the switch off, as in "oppo" builds).
    int GetAdtime();
    /// With the tap switch on, 0.1 more per level above the first.
    float Resoursemultiple() const;
};

}  // namespace corvana
