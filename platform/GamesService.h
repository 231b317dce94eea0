#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace corvana {

/// Local stand-in of the platform's games service: sign-in of the local user,
/// achievements and scores. Unlocked achievements and best scores persist in
/// "games_service.json" in the current engine's data directory (memory only
/// without one); the sign-in lasts for the run. Replies arrive on the main
/// thread through Engine::Post, a frame later or more.
class GamesService {
public:
    /// The service of the current engine's data directory, opened on first use.
    static GamesService& Instance();
    /// Drops the open service (tests; the next Instance reopens the file).
    static void Reset();

    void Authenticate(std::function<void(bool success)> done);
    bool IsAuthenticated() const { return authenticated_; }
    /// Progress 100 or more unlocks the achievement.
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done = {});
    void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done = {});
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

    bool IsUnlocked(const std::string& achievementId) const { return unlocked_.count(achievementId) != 0; }
    const std::set<std::string>& Unlocked() const { return unlocked_; }
    int64_t BestScore(const std::string& leaderboardId) const;

    // ---- stand-in controls ----
    void SetSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }
    void SetReplyDelayFrames(int frames) { delayFrames_ = frames < 1 ? 1 : frames; }
    int AchievementsUIOpens() const { return achievementsUIOpens_; }
    int LeaderboardUIOpens() const { return leaderboardUIOpens_; }
    int SignInRequests() const { return signInRequests_; }
    const std::string& path() const { return path_; }

    explicit GamesService(std::string path);

private:
    void Load();
    void Save() const;

    std::string path_;
    std::set<std::string> unlocked_;
    std::map<std::string, int64_t> bestScores_;
    bool authenticated_ = false;
    bool signInSucceeds_ = true;
    int delayFrames_ = 1;
    int achievementsUIOpens_ = 0;
    int leaderboardUIOpens_ = 0;
    int signInRequests_ = 0;
};

}  // namespace corvana
