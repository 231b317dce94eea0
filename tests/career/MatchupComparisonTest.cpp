/*
 * Feeds fixed ability rows to MatchupComparison and checks the shares that come back. Rows 1 to 4
 * give the opponent's part of the two values, row 0 gives the mean of those four, and powerups
 * then cut the opponent's part, down to a small positive floor.
 */
#include <gtest/gtest.h>

#include "career/MatchupComparison.h"

namespace corvana {
namespace {

TEST(MatchupComparisonTest, OpponentValueBandsAndRounding) {
    // The pairs bracket the edges of the bonus bands. The bonus drops at 10, 15 and 20, so a
    // higher input can give a lower result: 9.9 gives 25 but 10 gives 20.
    const std::pair<float, float> cases[] = {
        {0, 15},       // +15.3, rounded
        {9.9f, 25},    // 25.2
        {10, 20},      // 10 takes the +10.2 band: 20.2
        {14.9f, 25},   // 25.1
        {15, 20},      // +5.1: 20.1
        {19.9f, 25},   // 25.0
        {20, 20},      // 20 or more: no bonus
        {22.5f, 22},   // halves to even
        {23.5f, 24},
        {40.4f, 40},
    };
    for (auto [doubled, expected] : cases) EXPECT_EQ(MatchupComparison::OpponentValue(doubled), expected) << doubled;
}

TEST(MatchupComparisonTest, SharesAndPowerups) {
    const std::array<float, 5> mine{0, 20, 30, 25, 10};
    const std::array<float, 5> opp{0, 20, 30, 25, 30};
    struct Case {
        const char* name;
        bool grip, chalk, protein;
        float speed, shooting, overall;
    };
    // With all three powerups the rows are 0.25, 0.5, 0.25 and 0.75; their mean of 0.4375 loses
    // 0.1 to protein and gives 0.3375.
    const Case cases[] = {
        {"none", false, false, false, 0.5f, 0.5f, 0.5625f},
        {"grip", true, false, false, 0.25f, 0.5f, 0.5f},
        {"chalk", false, true, false, 0.5f, 0.25f, 0.5f},
        {"all three", true, true, true, 0.25f, 0.25f, 0.3375f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = MatchupComparison::Compute(mine, opp, c.grip, c.chalk, c.protein);
        EXPECT_FLOAT_EQ(r.oppShare[1], c.speed);
        EXPECT_FLOAT_EQ(r.oppShare[2], 0.5f) << "no powerup for jump";
        EXPECT_FLOAT_EQ(r.oppShare[3], c.shooting);
        EXPECT_FLOAT_EQ(r.oppShare[4], 0.75f);
        EXPECT_FLOAT_EQ(r.oppShare[0], c.overall);
        EXPECT_FLOAT_EQ(r.sumMine, 85);
        EXPECT_FLOAT_EQ(r.sumOpp, 105);
    }
}

TEST(MatchupComparisonTest, SharesNeverGoNegative) {
    // Grip on a speed row the opponent holds less than a quarter of.
    auto r = MatchupComparison::Compute({0, 80, 20, 20, 20}, {0, 20, 20, 20, 20}, true, false, false);
    // 20 of 100 is 0.2, and taking off grip's 0.25 would give -0.05, so the row stops at 0.02.
    EXPECT_FLOAT_EQ(r.oppShare[1], 0.02f);
    EXPECT_FLOAT_EQ(r.mineShare[1], 0.98f);
    // Protein against an opponent whose shares sum below 0.4.
    r = MatchupComparison::Compute({0, 1000, 1000, 1000, 1000}, {0, 20, 20, 20, 20}, false, false, true);
    // Here each row is 20 of 1020, about 0.02, so the mean less 0.1 is negative and the overall
    // floor of 0.01 applies.
    EXPECT_FLOAT_EQ(r.oppShare[0], 0.01f);
}

}  // namespace
}  // namespace corvana
