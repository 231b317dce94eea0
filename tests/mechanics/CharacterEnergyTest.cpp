/*
 * Checks how a sprint bar turns its fill and rate into the full, medium and tired bands, the width
 * of the drawn fill and the messages to the match. Each test builds one bar through Make, writes
 * fillPercent and generate directly, steps frames and reads the flags back. The bands are worked
 * out during a frame, so a test that writes a fill has to step at least once before it reads them.
 */
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "platform/Renderer.h"

using namespace corvana;
using namespace corvana::test;

namespace {

/// One bar alone on an object, stepped by the real engine.
struct EnergyBarTest : testing::Test {
    Engine engine;
    RecordingMatch match;
    SprintBar* bar = nullptr;
    GameObject* fill = nullptr;
    ShapeRenderer* fillRenderer = nullptr;

    // The fields are wired before the closing frame, so the first frame the bar gets already finds
    // its fill, renderer and match.
    void Make(bool isOpponent = false) {
        GameObject& o = engine.CreateObject("SprintBar");
        fill = &engine.CreateObject("Fill", &o);
        fillRenderer = &fill->AddComponent<ShapeRenderer>();
        bar = &o.AddComponent<SprintBar>();
        bar->fill = fill;
        bar->fillRenderer = fillRenderer;
        bar->isOpponent = isOpponent;
        bar->gameController = &match;
        engine.Frame(0.02f);
    }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
};

TEST_F(EnergyBarTest, BandsAreEnteredOnlyPastTheirEdges) {
    Make();
    struct Case {
        float fill;
        bool full, medium, tired;
    };
    // The order matters: going back to 0.65 at the end takes the bar out of the tired band for the
    // colour check below, and the single entry at 0.41 accounts for the one BarRed.
    for (Case c : {Case{0.66f, true, false, false}, Case{0.65f, false, true, false}, Case{0.42f, false, true, false},
                   Case{0.41f, false, false, true}, Case{0.65f, false, true, false}}) {
        SCOPED_TRACE(c.fill);
        bar->fillPercent = c.fill;
        bar->generate = 0;
        Frames(1);
        EXPECT_EQ(bar->isFull, c.full);
        EXPECT_EQ(bar->isMedium, c.medium);
        EXPECT_EQ(bar->isTired, c.tired);
        EXPECT_FLOAT_EQ(fill->transform().localScale().x, c.fill);
    }
    EXPECT_EQ(fillRenderer->color, bar->mediumColor);
    EXPECT_EQ(match.Count("BarRed"), 1);
}

TEST_F(EnergyBarTest, DribblingDrainsATenthPerSecondAndTheFillNeverLeavesItsRange) {
    Make();
    bar->generate = -1;
    Frames(50);  // one second
    EXPECT_NEAR(bar->fillPercent, 0.9f, 1e-4f);
    // Ten seconds at 0.1 per second would take 1.0 off the 0.9 that is left, so the fill stops at
    // its floor of 0.1, not at zero.
    Frames(500);
    EXPECT_FLOAT_EQ(bar->fillPercent, 0.1f);
    EXPECT_TRUE(bar->isTired);
    bar->generate = 1.15f;
    Frames(50);
    EXPECT_NEAR(bar->fillPercent, 0.1f + 0.115f, 1e-4f);
    Frames(1000);
    EXPECT_FLOAT_EQ(bar->fillPercent, 1.f);
}

TEST_F(EnergyBarTest, LowHydrationSlowsRegenerationButNotDraining) {
    Make();
    match.lowRoster = true;
    bar->fillPercent = 0.5f;
    bar->generate = 1;
    Frames(50);
    // One second at rate 1 would normally add 0.1; low hydration cuts that to 0.15 of it, 0.015.
    EXPECT_NEAR(bar->fillPercent, 0.5f + 0.015f, 1e-4f);
    bar->generate = -1;
    Frames(50);
    EXPECT_NEAR(bar->fillPercent, 0.515f - 0.1f, 1e-4f);
}

TEST_F(EnergyBarTest, OpponentBarAsksTheDifficultyDirectorAndNeverTheRoster) {
    Make(true);
    match.lowRoster = true;
    bar->fillPercent = 0.5f;
    bar->generate = 1;
    Frames(50);
    // The full 0.1 arrives although the roster is low; only lowComputer slows this bar.
    EXPECT_NEAR(bar->fillPercent, 0.6f, 1e-4f);
    match.lowComputer = true;
    Frames(50);
    EXPECT_NEAR(bar->fillPercent, 0.615f, 1e-4f);
    bar->fillPercent = 0.2f;
    Frames(1);
    EXPECT_TRUE(bar->isTired);
    EXPECT_EQ(match.Count("BarRed") + match.Count("BarNotRed"), 0);
}

TEST_F(EnergyBarTest, ResetRefillsAtOnceButTheOldBandShowsForOneFrame) {
    Make();
    bar->fillPercent = 0.2f;
    Frames(1);
    ASSERT_TRUE(bar->isTired);
    bar->Reset();
    EXPECT_EQ(bar->fillPercent, 1.f);
    // Code that reads the band in the same frame as a reset still finds a tired bar.
    EXPECT_TRUE(bar->isTired);
    EXPECT_EQ(fillRenderer->color, bar->fullColor);
    Frames(1);
    EXPECT_TRUE(bar->isFull);
    EXPECT_FALSE(bar->isTired);
}

TEST_F(EnergyBarTest, SwitchedOffBarsStayHiddenWithNoBand) {
    engine.prefs().SetInt(SprintBar::kSprintBarsOffKey, 1);
    Make();
    bar->fillPercent = 0.2f;
    Frames(5);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_FALSE(bar->isTired);
    EXPECT_FALSE(bar->isFull);
}

}  // namespace
