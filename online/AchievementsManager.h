#pragma once
#include <array>
#include <functional>
#include <string>

namespace corvana {

/// The per-match counters achievements read, final when the results screen runs.
struct MatchCounters {
    int numShots = 0;
    int numMakes = 0;
    int num3PtMakes = 0;
    int numRebounds = 0;
    int numBlocks = 0;
    int numSteals = 0;
    int numSeconds = 0;
    int p1Score = 0;  ///< the user's points
    int p2Score = 0;  ///< the opponent's points
};

/// Turns game events into games-service achievement reports.
class AchievementsManager {
public:
    static AchievementsManager& Instance();

    /// Where CompletedGame(won, round) takes the match's counters from; the
    /// match statistics install it.
    static void SetCountersSource(std::function<MatchCounters()> source);

    /// Once per finished match that counts; round is the bracket round 1 to 3.
    void CompletedGame(bool won, int round);
    void CompletedGame(bool won, int round, const MatchCounters& c);
    void OpenedBag();
    void DroppedOmbrel();
    void FullyUpgradedPlayer();
    /// How many of steals, blocks, points and rebounds are 10 or more.
    static int GetNumDoubleDigitScoringCategories(const MatchCounters& c);

    /// The games-service id of achievement 1 to 30, as numbered in the service's list.
    static const std::string& AchievementId(int number);
    static constexpr std::array<const char*, 30> kAchievementIds = {
        "CgkIcorvana_ach01", "CgkIcorvana_ach02", "CgkIcorvana_ach03", "CgkIcorvana_ach04", "CgkIcorvana_ach05",
        "CgkIcorvana_ach06", "CgkIcorvana_ach07", "CgkIcorvana_ach08", "CgkIcorvana_ach09", "CgkIcorvana_ach10",
        "CgkIcorvana_ach11", "CgkIcorvana_ach12", "CgkIcorvana_ach13", "CgkIcorvana_ach14", "CgkIcorvana_ach15",
        "CgkIcorvana_ach16", "CgkIcorvana_ach17", "CgkIcorvana_ach18", "CgkIcorvana_ach19", "CgkIcorvana_ach20",
        "CgkIcorvana_ach21", "CgkIcorvana_ach22", "CgkIcorvana_ach23", "CgkIcorvana_ach24", "CgkIcorvana_ach25",
        "CgkIcorvana_ach26", "CgkIcorvana_ach27", "CgkIcorvana_ach28", "CgkIcorvana_ach29", "CgkIcorvana_ach30"};

private:
    void Unlock(int number);
    void Advance(int number, int amount);
};

}  // namespace corvana
