#pragma once
#include <cstdint>
#include <string>

namespace corvana {

/// The thin wrapper over the platform's games service: sign-in of the local
/// user, achievements and the service's own screens. Reports made while
/// signed out are dropped; the service's replies to them are ignored.
class SocialPlatform {
public:
    static SocialPlatform& Instance();
    /// Drops the wrapper (tests; the next Instance starts signed out).
    static void Reset();

    void Activate() {}
    void LogIn();
    void LogOut() {}
    bool IsLoggedIn() const;
    void ShowAchievements();
    void UnlockAchievement(const std::string& achievementID);
    /// Only tests the sign-in: incremental achievements are not advanced.
    void IncrementAchievement(const std::string& achievementID, int value);
    void ShowLeaderboards();
    void ShowLeaderboard(const std::string& leaderboardID);
    void ReportHighScore(int64_t highScore, const std::string& leaderboardID);
    std::string GetUserId() const { return {}; }
    std::string GetUserDisplayName() const { return {}; }

    /// A sign-in is pending.
    bool standby = false;
};

}  // namespace corvana
