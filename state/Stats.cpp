/*
 * Counts one match in static fields and adds the result to lifetime totals in the preference
 * store. NewGame clears the match counters, play fills them, and SaveGame reads each total, adds
 * the match and writes it back. SaveGame leaves the match counters as they are, so it belongs once
 * after each match, with NewGame before the next.
 */
#include "state/Stats.h"

#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"

namespace corvana {

namespace {

int Get(const char* key) { return PlayerPrefs::GetInt(key); }
// Lifetime values are mirrored to the back-end's user data.
void Set(const char* key, int value) { PlayerPrefsHelper::SetInt(key, value, true); }

}  // namespace

void Stats::NewGame() {
    numShots = numMakes = num3PtShots = num3PtMakes = numPoints = 0;
    numRebounds = numBlocks = numSteals = numSeconds = 0;
}

void Stats::ResetMatchCounters() {
    NewGame();
    forfeited = false;
    p1Score = p2Score = 0;
}

// Sums saturate: a hand-edited store must not wrap a counter.
void Stats::SaveGame(bool won) {
    if (won) {
        SetNumWins(CheckedAdd(GetNumWins(), 1));
        AddGameToWinStreak();
    } else {
        SetNumLosses(CheckedAdd(GetNumLosses(), 1));
        ResetWinStreak();
    }
    SetNumShots(CheckedAdd(GetNumShots(), numShots));
    SetNumMakes(CheckedAdd(GetNumMakes(), numMakes));
    SetNum3PtShots(CheckedAdd(GetNum3PtShots(), num3PtShots));
    SetNum3PtMakes(CheckedAdd(GetNum3PtMakes(), num3PtMakes));
    SetNumPoints(CheckedAdd(GetNumPoints(), numPoints));
    SetNumRebounds(CheckedAdd(GetNumRebounds(), numRebounds));
    SetNumBlocks(CheckedAdd(GetNumBlocks(), numBlocks));
    SetNumSteals(CheckedAdd(GetNumSteals(), numSteals));
    // Runs even for a match of 0 seconds, so the count of recorded times rises by one with each
    // SaveGame.
    SetNumSeconds(CheckedAdd(GetNumSeconds(), numSeconds));
}

void Stats::PlayedLiveEvent() { Set(NUM_LIVE_EVENTS_KEY, CheckedAdd(Get(NUM_LIVE_EVENTS_KEY), 1)); }

void Stats::AddGameToWinStreak() {
    const int streak = CheckedAdd(GetWinStreak(), 1);
    Set(WIN_STREAK_KEY, streak);
    // The best streak only rises: going from 4 to 5 with a best of 4 stores 5, while going from 1
    // to 2 leaves a best of 5 alone.
    if (GetBestWinStreak() < streak) Set(WIN_STREAK_BEST_KEY, streak);
}

// The best streak is kept; the next win starts again at 1.
void Stats::ResetWinStreak() { Set(WIN_STREAK_KEY, 0); }

int Stats::GetNumWins() { return Get(NUM_WINS_KEY); }
void Stats::SetNumWins(int n) { Set(NUM_WINS_KEY, n); }
int Stats::GetNumLosses() { return Get(NUM_LOSSES_KEY); }
void Stats::SetNumLosses(int n) { Set(NUM_LOSSES_KEY, n); }
// The streaks have no plain setter: AddGameToWinStreak and ResetWinStreak change them, which keeps
// the best in step with the current one.
int Stats::GetWinStreak() { return Get(WIN_STREAK_KEY); }
int Stats::GetBestWinStreak() { return Get(WIN_STREAK_BEST_KEY); }
int Stats::GetNumShots() { return Get(NUM_SHOTS_KEY); }
// Setters replace the stored total; to add to it, read it first as SaveGame does.
void Stats::SetNumShots(int n) { Set(NUM_SHOTS_KEY, n); }
int Stats::GetNumMakes() { return Get(NUM_MAKES_KEY); }
void Stats::SetNumMakes(int n) { Set(NUM_MAKES_KEY, n); }
int Stats::GetNum3PtShots() { return Get(NUM_3PTSHOTS_KEY); }
void Stats::SetNum3PtShots(int n) { Set(NUM_3PTSHOTS_KEY, n); }
int Stats::GetNum3PtMakes() { return Get(NUM_3PTMAKES_KEY); }
void Stats::SetNum3PtMakes(int n) { Set(NUM_3PTMAKES_KEY, n); }
int Stats::GetNumPoints() { return Get(NUM_POINTS_KEY); }
void Stats::SetNumPoints(int n) { Set(NUM_POINTS_KEY, n); }
int Stats::GetNumRebounds() { return Get(NUM_REBOUNDS_KEY); }
void Stats::SetNumRebounds(int n) { Set(NUM_REBOUNDS_KEY, n); }
int Stats::GetNumBlocks() { return Get(NUM_BLOCKS_KEY); }
void Stats::SetNumBlocks(int n) { Set(NUM_BLOCKS_KEY, n); }
int Stats::GetNumSteals() { return Get(NUM_STEALS_KEY); }
void Stats::SetNumSteals(int n) { Set(NUM_STEALS_KEY, n); }
int Stats::GetNumSeconds() { return Get(NUM_SECONDS_KEY); }

void Stats::SetNumSeconds(int n) {
    Set(NUM_SECONDS_KEY, n);
    // Call this once per match: two calls would count two recorded times, even with the same
    // total.
    Set(NUM_GAME_SECONDS_RECORDED_KEY, CheckedAdd(Get(NUM_GAME_SECONDS_RECORDED_KEY), 1));
}

int Stats::GetNumSessions() { return Get(NUM_SESSIONS_KEY); }
void Stats::SetNumSessions(int n) { Set(NUM_SESSIONS_KEY, n); }

int Stats::GetNumWinsMilestone() {
    const int wins = GetNumWins();
    if (wins <= 0) return 0;
    int milestone = 1;
    // The list must stay in ascending order, since the last value that fits wins: 60 wins pass 5,
    // 10 and 50 and return 50, and 3 wins keep the initial 1.
    for (int m : {5, 10, 50, 100, 200, 1000})
        if (m <= wins) milestone = m;
    return milestone;
}

}  // namespace corvana
