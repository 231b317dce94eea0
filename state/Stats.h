#pragma once
#include <string>

#include "platform/Component.h"

namespace corvana {

/// The game's statistics: per-match counters that the mechanics and the match
/// director fill during one match and the results read afterwards, and the
/// lifetime counters kept in the preference store, one int key each.
/// Every member is static; no code needs an instance.
class Stats : public Component {
public:
    static constexpr const char* NUM_WINS_KEY = "NUM_WINS";
    static constexpr const char* NUM_LOSSES_KEY = "NUM_LOSSES";
    static constexpr const char* WIN_STREAK_KEY = "WIN_STREAK";
    static constexpr const char* WIN_STREAK_BEST_KEY = "WIN_STREAK_BEST";
    static constexpr const char* NUM_SHOTS_KEY = "NUM_SHOTS";
    static constexpr const char* NUM_MAKES_KEY = "NUM_MAKES";
    static constexpr const char* NUM_3PTSHOTS_KEY = "NUM_3PTSHOTS";
    static constexpr const char* NUM_3PTMAKES_KEY = "NUM_3PTMAKES";
    static constexpr const char* NUM_POINTS_KEY = "NUM_POINTS";
    static constexpr const char* NUM_REBOUNDS_KEY = "NUM_REBOUNDS";
    static constexpr const char* NUM_BLOCKS_KEY = "NUM_BLOCKS";
    static constexpr const char* NUM_STEALS_KEY = "NUM_STEALS";
    static constexpr const char* NUM_SECONDS_KEY = "NUM_SECONDS";
    static constexpr const char* NUM_GAME_SECONDS_RECORDED_KEY = "NUM_GAME_SECONDS_RECORDED";
    static constexpr const char* NUM_SESSIONS_KEY = "NUM_SESSIONS";
    static constexpr const char* NUM_LIVE_EVENTS_KEY = "NUM_LIVE_EVENTS";

    // Per-match counters of player 1 (the catch-zone counters of every
    // character that is not the computer). Kept for the whole run: the
    // results screen reads them after the match scene is gone.
    static inline int numShots = 0;
    static inline int numMakes = 0;
    static inline int num3PtShots = 0;
    static inline int num3PtMakes = 0;
    static inline int numPoints = 0;
    static inline int numRebounds = 0;
    static inline int numBlocks = 0;
    static inline int numSteals = 0;
    /// Length of the match in seconds, set when it ends.
    static inline int numSeconds = 0;
    static inline bool forfeited = false;
    static inline int p1Score = 0;
    static inline int p2Score = 0;

    /// Zeroes the nine counters numShots .. numSeconds; the forfeit flag and
    /// the final scores stay as they are.
    static void NewGame();
    /// Folds the finished match into the lifetime counters: a win or a loss
    /// with its streak, then each counter added to its lifetime key.
    static void SaveGame(bool won);
    static void PlayedLiveEvent();
    static void AddGameToWinStreak();
    static void ResetWinStreak();

    static int GetNumWins();
    static void SetNumWins(int n);
    static int GetNumLosses();
    static void SetNumLosses(int n);
    static int GetWinStreak();
    static int GetBestWinStreak();
    static int GetNumShots();
    static void SetNumShots(int n);
    static int GetNumMakes();
    static void SetNumMakes(int n);
    static int GetNum3PtShots();
    static void SetNum3PtShots(int n);
    static int GetNum3PtMakes();
    static void SetNum3PtMakes(int n);
    static int GetNumPoints();
    static void SetNumPoints(int n);
    static int GetNumRebounds();
    static void SetNumRebounds(int n);
    static int GetNumBlocks();
    static void SetNumBlocks(int n);
    static int GetNumSteals();
    static void SetNumSteals(int n);
    static int GetNumSeconds();
    /// Also counts one more match whose time was recorded.
    static void SetNumSeconds(int n);
    static int GetNumSessions();
    static void SetNumSessions(int n);

    /// The largest of 1, 5, 10, 50, 100, 200, 1000 not above the wins; 0 without wins.
    static int GetNumWinsMilestone();
    static void DebugPrintStats() {}

    /// Every per-match field back to its start value (a fresh run, tests).
    static void ResetMatchCounters();
};

}  // namespace corvana
