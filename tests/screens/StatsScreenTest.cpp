/*
 * Checks how StatsScreen turns counters into label text, first through its static helpers for
 * averages, percentages and win ratio, then through Compute, which reads the stored preferences
 * once with no counters set and once with a known record.
 */
#include "screens/stats/StatsScreen.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/PrefStore.h"

namespace corvana {
namespace {

TEST(StatsScreen, AveragesRoundHalvesToEven) {
    // One decimal, with ties going to the even digit: 1/4 = 0.25 gives 0.2. A games count of 0 or
    // below gives 0 instead of a division.
    const struct {
        float total, games, average;
    } cases[] = {{1, 4, 0.2f}, {3, 8, 0.4f}, {0, 0, 0}, {5, -1, 0}, {10, 4, 2.5f}, {200, 3, 66.7f}};
    for (auto c : cases) EXPECT_FLOAT_EQ(StatsScreen::GetAverage(c.total, c.games), c.average) << c.total << "/" << c.games;
}

TEST(StatsScreen, PercentagesAndWinRatio) {
    // Ties go to the even number: 1/8 = 12.5 gives 12%, 3/8 = 37.5 gives 38%. Zero games gives 0%
    // even when 4 of 4 shots went in.
    const struct {
        int makes, attempts, games;
        const char* text;
    } percents[] = {{2, 3, 5, "67%"}, {1, 8, 5, "12%"}, {3, 8, 5, "38%"}, {0, 0, 5, "0%"},
                    {4, 4, 0, "0%"},  {0, 9, 5, "0%"},  {9, 9, 1, "100%"}};
    for (auto p : percents)
        EXPECT_EQ(StatsScreen::PercentText(p.makes, p.attempts, p.games), p.text) << p.makes << "/" << p.attempts;
    // No games at all has its own three-decimal text; a played record without a win shows two
    // decimals.
    const struct {
        int wins, games;
        const char* text;
    } ratios[] = {{0, 0, "0.000"}, {1, 2, "0.50"}, {2, 3, "0.67"}, {3, 3, "1.00"}, {0, 4, "0.00"}, {1, 20, "0.05"}};
    for (auto r : ratios) EXPECT_EQ(StatsScreen::WinRateText(r.wins, r.games), r.text) << r.wins << "/" << r.games;
}

TEST(StatsScreen, EveryLabelFromTheStoredCounters) {
    Engine engine{EngineConfig{true, "", 1}};
    StatsScreen::Texts empty = StatsScreen::Compute();
    EXPECT_EQ(empty.gamesNum, "0");
    EXPECT_EQ(empty.winRate, "0.000");
    EXPECT_EQ(empty.avgPts, "0.0");
    EXPECT_EQ(empty.avgSho, "0%");
    EXPECT_EQ(empty.avg3PtSho, "0%");
    EXPECT_EQ(empty.avgSec, "0:00");
    EXPECT_EQ(empty.totSec, "0:00");
    EXPECT_EQ(empty.playFabId, "#");

    // 3 wins and 1 loss make the 4 games that divide rebounds (1/4 = 0.25, shown as 0.2) and
    // points (1234/4 = 308.5).
    const std::pair<const char*, int> stored[] = {
        {"NUM_WINS", 3},        {"NUM_LOSSES", 1},     {"NUM_REBOUNDS", 1},    {"NUM_POINTS", 1234},
        {"NUM_SHOTS", 8},       {"NUM_MAKES", 1},      {"NUM_3PTSHOTS", 0},    {"NUM_SECONDS", 200},
        {"NUM_GAME_SECONDS_RECORDED", 3}, {"WIN_STREAK", 1200}, {"WIN_STREAK_BEST", 1200},
    };
    for (auto [key, value] : stored) PlayerPrefs::SetInt(key, value);
    PlayerPrefs::SetString("PLAYFAB_RESULT_ID", "4F2A");
    StatsScreen::Texts t = StatsScreen::Compute();
    EXPECT_EQ(t.gamesNum, "4");
    EXPECT_EQ(t.winRate, "0.75");
    EXPECT_EQ(t.avgReb, "0.2");
    EXPECT_EQ(t.avgPts, "308.5");
    EXPECT_EQ(t.totSho, "1/8");
    EXPECT_EQ(t.avgSho, "12%");
    EXPECT_EQ(t.avg3PtSho, "0%");
    EXPECT_EQ(t.tot3PtSho, "0/0");
    // The divisor is the 3 games with recorded seconds, not all 4: 200/3 = 66.67 s, cut down to
    // 1:06 rather than rounded up.
    EXPECT_EQ(t.avgSec, "1:06");
    EXPECT_EQ(t.totSec, "3:20");
    EXPECT_EQ(t.curStreak, "1,200 连胜");
    EXPECT_EQ(t.playFabId, "#4F2A");
}

}  // namespace
}  // namespace corvana
