#pragma once
#include <string>

#include "platform/Backend.h"
#include "platform/Engine.h"

namespace corvana {

/// The cells of a leaderboard screen, which a board reply fills. A screen
/// implements it; a reply that arrives after the screen is gone skips it.
class LeaderboardCells : public Component {
public:
    virtual int CellCount() const = 0;
    virtual void HideAllCells() = 0;
    virtual void HideLoadingIcon() = 0;
    virtual void ShowCell(int index, const LeaderboardEntry& entry, const std::string& ownId, bool friends) = 0;
    virtual bool HasOwnCell() const = 0;
    /// Activates the own cell's holder object.
    virtual void ShowOwnHolder() = 0;
    virtual void ShowOwnCell(const LeaderboardEntry& entry, const std::string& ownId, bool friends) = 0;
    virtual void HideOwnCell() = 0;
};

/// The live event's leaderboard: the top of the player's league board, the
/// player's own entry, and from the own-entry replies the season cycle (new
/// version, previous season's result, next reset, best score). Static, for the run.
class PlayFabLeaderboard {
public:
    static inline int leaderBoardVersion = 0;
    /// When the season ends; 0 (the default date-time) until a reply tells.
    static inline ServerTime leaderboardNextReset = 0;
    /// The player's score on the current board as last reported.
    static inline int currentEntry = 0;
    /// Back to the values of a fresh run.
    static void Reset();

    /// "EVENT_SCORE_" + "LEAGUE_NUM".
    static std::string CurrentEventStatName();
    /// Server now, from the back-end manager's clock (0 without a manager).
    static ServerTime ServerNow();

    static void GetEventLeaderboard(LeaderboardCells* lbEntries, bool prevVersion, bool useGameOn);
    static void GetPrevEventTopThree(LeaderboardCells* lbEntries, bool prevVersion, bool useGameOn);
    static void GetLeaderboard(bool friends, const std::string& statName, int startPos, int maxCount, bool prevVersion,
                               LeaderboardCells* lbEntries);
    static void LeaderBoardResultHandler(const LeaderboardResult& result, bool friends, LeaderboardCells* lbEntries,
                                         bool prevVersion);
    /// The player's own entry; silent when not logged in.
    static void GetCurrentUserLeaderBoardRank(const std::string& statName, bool prevVersion, LeaderboardCells* lbEntries);
    static void CurrentUserLeaderBoardRankResultHandler(const LeaderboardResult& result, LeaderboardCells* lbEntries,
                                                        bool prevVersion, const std::string& statName);
    /// Server now is more than 10 s past the next reset.
    static bool DidWeReachNextResetTimeSinceLogin();
};

}  // namespace corvana
