/*
 * Checks the match counters in Stats and the lifetime totals that SaveGame adds them to in the
 * preference store. PlayMatch fills the static counters as a finished match would, SaveGame books
 * them with a win or a loss, and the getters read the totals back. The fixture resets the statics
 * and gives each test an empty store, so totals start from zero.
 */
#include "state/Stats.h"
#include "support/ShellFixture.h"

namespace corvana::testing {
namespace {

using StatsTest = ShellTest;

// A finished tournament match with these player-1 counters.
void PlayMatch(int shots, int makes, int threes, int threeMakes, int rebounds, int blocks, int steals, int seconds) {
    // Has to come first, since it clears the counters set below.
    Stats::NewGame();
    Stats::numShots = shots;
    Stats::numMakes = makes;
    Stats::num3PtShots = threes;
    Stats::num3PtMakes = threeMakes;
    // Three-point makes are also part of makes, so they are taken out of the two-point share: 6
    // makes with 2 threes give 2 * 4 + 3 * 2 = 14.
    Stats::numPoints = 2 * (makes - threeMakes) + 3 * threeMakes;
    Stats::numRebounds = rebounds;
    Stats::numBlocks = blocks;
    Stats::numSteals = steals;
    Stats::numSeconds = seconds;
}

TEST_F(StatsTest, SavedMatchesAddUpAcrossRuns) {
    PlayMatch(10, 6, 3, 2, 4, 1, 2, 120);
    Stats::SaveGame(true);
    StartEngine();  // the lifetime counters live in the store
    PlayMatch(8, 3, 1, 0, 2, 2, 0, 90);
    Stats::SaveGame(false);

    EXPECT_EQ(Stats::GetNumWins(), 1);
    EXPECT_EQ(Stats::GetNumLosses(), 1);
    EXPECT_EQ(Stats::GetNumShots(), 18);
    EXPECT_EQ(Stats::GetNumMakes(), 9);
    EXPECT_EQ(Stats::GetNum3PtShots(), 4);
    EXPECT_EQ(Stats::GetNum3PtMakes(), 2);
    EXPECT_EQ(Stats::GetNumPoints(), 14 + 6);
    EXPECT_EQ(Stats::GetNumRebounds(), 6);
    EXPECT_EQ(Stats::GetNumBlocks(), 3);
    EXPECT_EQ(Stats::GetNumSteals(), 2);
    EXPECT_EQ(Stats::GetNumSeconds(), 210);
    EXPECT_EQ(Pref("NUM_GAME_SECONDS_RECORDED"), 2) << "one per saved match";
    EXPECT_EQ(Pref("NUM_LIVE_EVENTS"), 0);
}

TEST_F(StatsTest, WinStreakAndBest) {
    // No match is played here: the counters stay at zero and only the outcome matters.
    Stats::SaveGame(true);
    EXPECT_EQ(Stats::GetNumWins(), 1);
    EXPECT_EQ(Stats::GetWinStreak(), 1);
    EXPECT_EQ(Stats::GetBestWinStreak(), 1);
    for (int i = 0; i < 4; ++i) Stats::SaveGame(true);
    Stats::SaveGame(false);
    EXPECT_EQ(Stats::GetWinStreak(), 0);
    EXPECT_EQ(Stats::GetBestWinStreak(), 5);
    // Five wins after the loss equal the best streak of 5 and leave it alone; the sixth raises it.
    for (int i = 0; i < 5; ++i) Stats::SaveGame(true);
    EXPECT_EQ(Stats::GetBestWinStreak(), 5);
    Stats::SaveGame(true);
    EXPECT_EQ(Stats::GetBestWinStreak(), 6) << "raised once exceeded";
}

TEST_F(StatsTest, NewGameKeepsTheOutcomeFields) {
    Stats::forfeited = true;
    Stats::p1Score = 11;
    Stats::p2Score = 7;
    // PlayMatch calls NewGame as well, so the outcome fields set above must outlast two calls.
    PlayMatch(5, 5, 5, 5, 5, 5, 5, 5);
    Stats::NewGame();
    EXPECT_EQ(Stats::numShots + Stats::numMakes + Stats::numPoints + Stats::numSeconds, 0);
    EXPECT_TRUE(Stats::forfeited);
    EXPECT_EQ(Stats::p1Score, 11);
    EXPECT_EQ(Stats::p2Score, 7);
}

TEST_F(StatsTest, ALiveEventCountsOnlyItself) {
    PlayMatch(10, 6, 3, 2, 4, 1, 2, 120);
    Stats::PlayedLiveEvent();
    EXPECT_EQ(Pref("NUM_LIVE_EVENTS"), 1);
    // Looks for the key itself, because GetInt also gives 0 for a missing one and would hide a
    // stored zero.
    for (const char* key : {"NUM_WINS", "NUM_LOSSES", "NUM_SHOTS", "NUM_POINTS", "NUM_SECONDS", "WIN_STREAK"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(StatsTest, SumsSaturateInsteadOfWrapping) {
    PlayerPrefs::SetInt("NUM_POINTS", 2147483600);
    // 40 threes score 120 points, but only 47 fit below the int maximum.
    PlayMatch(40, 40, 40, 40, 0, 0, 0, 0);
    Stats::SaveGame(true);
    EXPECT_EQ(Stats::GetNumPoints(), 2147483647);
}

TEST_F(StatsTest, WinsMilestone) {
    // The result is the highest step reached, not the nearest: 999 wins still give 200. Zero and
    // negative counts give 0.
    const std::pair<int, int> cases[] = {{0, 0}, {-3, 0}, {1, 1}, {4, 1},    {5, 5},     {9, 5},
                                         {49, 10}, {99, 50}, {199, 100}, {999, 200}, {1000, 1000}, {5000, 1000}};
    for (auto [wins, milestone] : cases) {
        Stats::SetNumWins(wins);
        EXPECT_EQ(Stats::GetNumWinsMilestone(), milestone) << wins;
    }
}

}  // namespace
}  // namespace corvana::testing
