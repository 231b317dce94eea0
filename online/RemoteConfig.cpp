/*
 * Filters writes to the preference store through two fixed key lists, one for title data and one
 * for restored user data. Both store functions work alike: look the key up in their own list, then
 * either hand the value to JxUtils or log the key and return false.
 */
#include "online/RemoteConfig.h"

#include <algorithm>
#include <array>

#include "platform/Log.h"
#include "state/JxUtils.h"

namespace corvana {

namespace {

// The array size is part of the type. One key too many does not compile, while a size larger than
// the list adds empty entries, and an empty key would then pass the check.
constexpr std::array<std::string_view, 22> kConfigurationKeys = {
    "ADS_OFF",          "ARENA_TUT",          "ARENA_SCRIM",        "ARENA_MINNESOTA",
    "ARENA_LIVE",       "PLAYER_PRICING",     "UPGRADE_PRICE_MULTIPLIER", "INCREASE_UPGRADE_TIME",
    "FIX_NEXTRESET",    "CURRENT_HOLIDAY",    "BANNER_AD_SETTING",  "NATIVE_HALFTIME_ADS_ENABLED",
    "UPGRADE_REQ_OFF",  "TAPJOY_BONUS",       "HZ_OFFERWALL_ON",    "GOLD_VID",
    "SOCIAL_PLATFORM_ENABLED", "SCOREBOARD_OFF", "GAMEPLAY_TIMESCALE_INCREASED", "ZOOM_WIDE_DEVICES_OFF",
    "SPRINTBARS_OFF",   "NEXT_ARENA_BUTTON_ENABLED",
};

// What the game sends as the player's user data, less the purchase state and
// the restore marker itself.
constexpr std::array<std::string_view, 27> kRestorableKeys = {
    "NUM_SESSIONS", "NUM_WINS", "NUM_LOSSES", "WIN_STREAK", "WIN_STREAK_BEST", "LEAGUE_NUM",
    "NUM_SHOTS", "NUM_MAKES", "NUM_3PTSHOTS", "NUM_3PTMAKES", "NUM_POINTS", "NUM_REBOUNDS", "NUM_BLOCKS",
    "NUM_STEALS", "NUM_SECONDS", "GAMES_SINCE_WATCHING_AD", "NEXT_DAILY_BAG_TS", "STARTED_TUTORIAL",
    "STARTED_SCRIM", "COMPLETED_SCRIM", "BUILD_NUMBER_AT_FIRST_LAUNCH", "SHOWED_THREES", "SHOWED_STEAL",
    "LB_VERSION", "GOLD", "NUM_PREMIUM_BAGS", "NUM_STANDARD_BAGS",
};

// Compares whole keys, case included: "GOLD_VID" is a configuration key, but "GOLD" and "gold_vid"
// are not.
template <size_t N>
bool Contains(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

bool RemoteConfig::IsConfigurationKey(std::string_view key) { return Contains(kConfigurationKeys, key); }

bool RemoteConfig::IsRestorableKey(std::string_view key) { return Contains(kRestorableKeys, key); }

bool RemoteConfig::StoreConfiguration(const std::string& key, const std::string& value) {
    if (!IsConfigurationKey(key)) {
        Log::Write("Remote configuration: '", key, "' is no configuration key; not stored");
        return false;
    }
    JxUtils::SaveToPrefIntOrString(key, value);
    // True means that the key was accepted and the value handed on; the value itself is not
    // checked here.
    return true;
}

// The lists do not overlap, so the source decides: "GOLD" is stored when it comes through here and
// refused by StoreConfiguration.
bool RemoteConfig::StoreRestored(const std::string& key, const std::string& value) {
    if (!IsRestorableKey(key)) {
        Log::Write("Restore: '", key, "' is not part of the player's progress; not stored");
        return false;
    }
    JxUtils::SaveToPrefIntOrString(key, value);
    return true;
}

}  // namespace corvana
