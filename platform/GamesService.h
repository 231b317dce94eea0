#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace corvana {

/// Local stand-in of the platform's games service: sign-in of the local user,
/// achievements and scores. Unlocked achievements and best scores persist in
/// "games_service.json" in the current engine's data directory (memory only
/// without one); the sign-in lasts for the run. Replies arrive on the main
/// thread through Engine::Post, a frame later or more.
///
/// A file that is no such record, or larger than kMaxFileBytes, is moved
/// aside under a name of its own and the service starts empty; one that
/// cannot be read is left alone and never written over in this run.
class GamesService {
public:
    static constexpr size_t kMaxFileBytes = 1 << 20;

    /// What the file holds.
    struct Record {
        std::set<std::string> unlocked;
        std::map<std::string, int64_t> bestScores;
        bool operator==(const Record&) const = default;
    };
    /// Reads the file's text: nothing when it is not a JSON object; members
    /// and entries of the wrong type are skipped.
    static std::optional<Record> Parse(std::string_view text);
    static std::string Serialize(const Record& record);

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

    bool IsUnlocked(const std::string& achievementId) const { return record_.unlocked.count(achievementId) != 0; }
    const std::set<std::string>& Unlocked() const { return record_.unlocked; }
    int64_t BestScore(const std::string& leaderboardId) const;

    // ---- stand-in controls ----
    void SetSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }
    void SetReplyDelayFrames(int frames) { delayFrames_ = frames < 1 ? 1 : frames; }
    int AchievementsUIOpens() const { return achievementsUIOpens_; }
    int LeaderboardUIOpens() const { return leaderboardUIOpens_; }
    int SignInRequests() const { return signInRequests_; }
    const std::string& path() const { return path_; }

    /// Opens the service on a file ("" keeps it in memory); readOnly never writes it.
    explicit GamesService(std::string path, bool readOnly = false);

private:
    void Load();
    /// False (logged) when the file could not be written.
    bool Save() const;

    std::string path_;
    /// Set when the file must not be written (read-only data, or a file
    /// that could not be read and so could not be written over safely).
    bool keepFile_ = false;
    Record record_;
    bool authenticated_ = false;
    bool signInSucceeds_ = true;
    int delayFrames_ = 1;
    int achievementsUIOpens_ = 0;
    int leaderboardUIOpens_ = 0;
    int signInRequests_ = 0;
};

}  // namespace corvana
