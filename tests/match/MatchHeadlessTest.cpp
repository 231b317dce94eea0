#include <gtest/gtest.h>

#include "match/HeadlessMatch.h"

using namespace corvana;

// Whole matches on the real court, both sides played by the computer's brain.
// Disabled until the catch zones are on the characters: without them nobody
// can take the tip-off, so no match gets past its first play.
TEST(MatchHeadless, DISABLED_TournamentRoundPlaysToElevenAndRepeatsWithItsSeed) {
    MatchRunOptions o;
    o.seed = 11;
    o.timeCapSeconds = 900;
    MatchResult a = RunHeadlessMatch(o);
    ASSERT_TRUE(a.gameOver) << MatchResultToJson(a);
    EXPECT_TRUE(a.p1Score >= 11 || a.p2Score >= 11) << MatchResultToJson(a);
    EXPECT_LE(std::max(a.p1Score, a.p2Score), 13);
    EXPECT_EQ(a.numPoints, a.p1Score);
    EXPECT_GE(a.playsLaunched, 2);
    EXPECT_GT(a.gameSeconds, 0);
    MatchResult b = RunHeadlessMatch(o);
    EXPECT_EQ(MatchResultToJson(a), MatchResultToJson(b));
}

TEST(MatchHeadless, UnknownModeIsReportedNotPlayed) {
    MatchRunOptions o;
    o.mode = "nonsense";
    MatchResult r = RunHeadlessMatch(o);
    EXPECT_FALSE(r.gameOver);
    EXPECT_FALSE(r.error.empty());
}
