/*
 * Checks the reward arithmetic of the results screen as plain functions, with no engine or scene.
 * ShootingPrize turns makes and shots into cash; ComputeResultRewards takes the match's counters
 * and mode and returns the rows, the totals and the screen's display choices. The tables hold
 * ordinary rounds, the final, forfeits, live events, practice and the tutorial, which differ in
 * the rows they pay.
 */
#include <gtest/gtest.h>

#include "screens/results/ResultRewards.h"

namespace corvana {
namespace {

TEST(ResultRewards, ShootingRoundsHalfToEven) {
    struct Case {
        int makes, shots, prize;
    };
    // The values follow 25 * makes / shots, rounded, times 6: 5 of 9 gives 13.89, then 14, then
    // 84. A half goes to the even neighbour, so 12.5 pays 72 and not 78, while 7.5 goes up to 8
    // and pays 48. No shots at all must give 0 without a division.
    const Case cases[] = {
        {5, 9, 84},   // 13.89 -> 14
        {1, 2, 72},   // 12.5 -> 12
        {3, 10, 48},  // 7.5 -> 8
        {0, 0, 0},    // no shot
        {0, 4, 0},
        {7, 7, 150},
    };
    for (const Case& c : cases) EXPECT_EQ(ShootingPrize(c.makes, c.shots), c.prize) << c.makes << "/" << c.shots;
}

// Mode, round and the match's counters in; every row, total and the screen's
// choices out.
TEST(ResultRewards, RowsAndTotalsTable) {
    struct Case {
        const char* name;
        ResultInputs in;
        // The cash column is the sum of the rows from shooting to championCash; gold and xp stay
        // outside it.
        int shooting, rebounds, blocks, steals, seconds, margin, championCash, gold, xp, cash;
        bool marginRow, doubleBox, offerDouble;
        float slideIn;
    };
    // Each case offers the same 1500 cash and 300 xp, yet only the won final receives them.
    auto match = [](int round, int p1, int p2) {
        ResultInputs in;
        in.round = round;
        in.p1Score = p1;
        in.p2Score = p2;
        in.cashPrize = 1500;
        in.xpPrize = 300;
        in.goldPrize = 0;
        return in;
    };
    // Traced: 4 of 10 shots pay 60, 3 rebounds 120, 1 block 30, 2 steals 90 and 48 seconds 90,
    // together 390. The 6-point defeat adds nothing.
    ResultInputs lostRound2 = match(2, 5, 11);
    lostRound2.numSeconds = 48;
    lostRound2.numRebounds = 3;
    lostRound2.numBlocks = 1;
    lostRound2.numSteals = 2;
    lostRound2.numShots = 10;
    lostRound2.numMakes = 4;
    ResultInputs wonRound1 = match(1, 11, 7);
    wonRound1.numSeconds = 120;
    ResultInputs wonFinal = match(3, 11, 9);
    wonFinal.numSeconds = 60;
    ResultInputs lostFinal = match(3, 9, 11);
    lostFinal.numSeconds = 95;
    ResultInputs forfeit = match(2, 0, 0);
    forfeit.forfeited = true;
    forfeit.numRebounds = 5;
    // A 14-0 score still gives no margin prize and no margin row.
    ResultInputs live = match(1, 14, 0);
    live.liveEvent = true;
    live.numSeconds = 70;
    ResultInputs practice = match(1, 7, 3);
    practice.practice = true;
    practice.numSeconds = 45;
    practice.numShots = 4;
    practice.numMakes = 2;
    // Nine rebounds that must not pay: practice counts shooting and time only, 72 + 50 = 122.
    practice.numRebounds = 9;
    ResultInputs tutorial = match(1, 7, 2);
    tutorial.tutorial = true;
    tutorial.numSeconds = 200;

    // Apart from the won final, the ordinary matches give 35 xp per round: 35, 70 and 105 for
    // rounds 1, 2 and 3.
    const Case cases[] = {
        {"lost round 2", lostRound2, 60, 120, 30, 90, 90, 0, 0, 0, 70, 390, false, true, false, 4},
        {"won round 1", wonRound1, 0, 0, 0, 0, 50, 80, 0, 0, 35, 130, true, true, true, 4},
        {"won final", wonFinal, 0, 0, 0, 0, 70, 40, 1500, 0, 300, 1610, true, true, false, 9.5f},
        {"lost final", lostFinal, 0, 0, 0, 0, 50, 0, 0, 0, 105, 50, false, true, false, 4},
        {"forfeit", forfeit, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, -1},
        {"live event", live, 0, 0, 0, 0, 70, 0, 0, 0, 100, 70, false, true, true, -1},
        {"practice", practice, 72, 0, 0, 0, 50, 0, 0, 0, 20, 122, false, false, false, -1},
        {"tutorial", tutorial, 0, 0, 0, 0, 50, 100, 0, 0, 35, 150, true, true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultRewards r = ComputeResultRewards(c.in);
        EXPECT_EQ(r.shooting, c.shooting);
        EXPECT_EQ(r.rebounds, c.rebounds);
        EXPECT_EQ(r.blocks, c.blocks);
        EXPECT_EQ(r.steals, c.steals);
        EXPECT_EQ(r.seconds, c.seconds);
        EXPECT_EQ(r.winMarginPrize, c.margin);
        EXPECT_EQ(r.championCash, c.championCash);
        EXPECT_EQ(r.gold, c.gold);
        EXPECT_EQ(r.xp, c.xp);
        EXPECT_EQ(r.cash, c.cash);
        EXPECT_EQ(r.showWinMarginRow, c.marginRow);
        EXPECT_EQ(r.showDoubleBox, c.doubleBox);
        EXPECT_EQ(r.offerDouble, c.offerDouble);
        // Exact comparison works because 4, 9.5 and -1 have exact float values.
        EXPECT_EQ(r.slideInDelay, c.slideIn);
    }
}

TEST(ResultRewards, ALiveEventIsNeverWonAndAForfeitNeverPays) {
    ResultInputs live;
    live.liveEvent = true;
    live.p1Score = 20;
    EXPECT_FALSE(ComputeResultRewards(live).won);
    ResultInputs practiceForfeit;
    practiceForfeit.practice = true;
    practiceForfeit.forfeited = true;
    // Five of five would pay 150 for shooting, so the zero below comes from the forfeit.
    practiceForfeit.numShots = 5;
    practiceForfeit.numMakes = 5;
    ResultRewards r = ComputeResultRewards(practiceForfeit);
    EXPECT_EQ(r.cash, 0);
    EXPECT_EQ(r.xp, 0);
}

}  // namespace
}  // namespace corvana
