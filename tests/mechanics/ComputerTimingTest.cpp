/*
 * Checks when a computer brain presses, releases and moves, against state written by hand on fake
 * hooks. The tests queue the integer and float rolls that the brain will draw, in the order it
 * draws them. They then either ask for a delay or hold length directly, or start a routine and
 * step the engine. The hooks record press and release times, which are compared with the rolled
 * values plus a fixed step of slack. The character state moves only when a test writes it, so a
 * possession or play clock stays at the value given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ComputerAIFixture.h"

using namespace corvana;
using namespace corvana::test;

namespace {

using ComputerTiming = BrainFixture;

TEST_F(ComputerTiming, JumpShotPressesAfterTheDelayAndReleasesAfterTheShotLength) {
    // A full second of possession is past the 0.5 s a fresh catch has to wait, so the queued 90
    // alone decides the delay.
    hooks->self.hasBall = true;
    hooks->self.timeWithBall = 1;
    HoldStill();
    Levels(50, 1);
    ai->canWin = true;
    // Delay roll 90 (0.01 s), pump-fake roll 0 (not closely defended anyway),
    // shot-length roll 10 (< offence 50) with a hold of 0.9 s.
    Random::QueueInts({90, 0, 10});
    // 0.9 lies inside the 0.84 to 0.98 window of a good release, so it comes through unclamped as
    // the hold time.
    Random::QueueFloats({0.9f});
    ai->Shoot();
    EXPECT_TRUE(ai->aboutToShoot);
    Seconds(2);
    ASSERT_EQ(hooks->presses.size(), 1u);
    ASSERT_EQ(hooks->releases.size(), 1u);
    // A routine presses on a step, not between steps, so the 0.01 s delay shows up about one fixed
    // step later.
    EXPECT_NEAR(hooks->presses[0], 0.01f + Engine::kFixedStep, 0.03f);
    EXPECT_NEAR(hooks->releases[0] - hooks->presses[0], 0.9f, Engine::kFixedStep + 1e-3f);
    EXPECT_FALSE(ai->aboutToShoot);
    EXPECT_FALSE(ai->pumpFaking);
}

TEST_F(ComputerTiming, ShotLengthByTheRolls) {
    struct Case {
        bool canWin, close, tired;
        std::vector<int> ints;
        std::vector<float> floats;
        float expected;
    };
    // The 49 and 50 pairs pin each even choice to its boundary. The tired case gives 0.98 - 0.15 =
    // 0.83, under the 0.84 floor, so the reduction must come after the clamp to the window.
    const std::vector<Case> cases = {
        {false, true, false, {49}, {}, 1.0f},            // may not win, close: long
        {false, true, false, {50}, {}, 0.6f},            // or short
        {true, true, false, {10}, {0.84f}, 0.84f},       // a good release, 0.84..0.98
        {true, false, false, {10}, {0.98f}, 0.98f},
        {true, false, false, {10}, {0.5f}, 0.84f},       // never below the window
        {true, false, true, {10}, {0.98f}, 0.83f},       // 0.15 less when tired
        {true, false, false, {50, 49}, {0.97f}, 0.97f},  // a miss: 0.96..1.0
        {true, false, false, {50, 50}, {0.7f}, 0.7f},    // or 0.6..0.84
    };
    // Offence 50 makes the roll of 10 a good release and the roll of 50 a miss, which then draws a
    // second roll to pick its range.
    Levels(50, 1);
    for (const Case& c : cases) {
        ai->canWin = c.canWin;
        hooks->close = c.close;
        hooks->self.barTired = c.tired;
        // Cases draw different numbers of rolls; a leftover would become the first roll of the
        // next case and shift its whole sequence.
        Random::ClearQueues();
        for (int i : c.ints) Random::QueueInts({i});
        for (float f : c.floats) Random::QueueFloats({f});
        EXPECT_NEAR(ai->GetShotLength(), c.expected, 1e-5f) << "rolls " << c.ints[0];
    }
}

TEST_F(ComputerTiming, ShootDelayByLevelHoldAndHardMode) {
    Levels(70, 1);
    hooks->self.timeWithBall = 1;
    // With offence 70 the change falls between 79, which still waits 0.3 s, and 80, which shoots
    // almost at once.
    Random::QueueInts({79});
    EXPECT_NEAR(ai->GetShootDelay(), 0.3f, 1e-5f);
    Random::QueueInts({80});
    EXPECT_NEAR(ai->GetShootDelay(), 0.01f, 1e-5f);
    // A fresh catch waits until the ball has been held 0.5 s.
    hooks->self.timeWithBall = 0.2f;
    // The same 80 gave 0.01 s above, so the 0.3 s here is purely the rest of the catch wait: 0.5 -
    // 0.2.
    Random::QueueInts({80});
    EXPECT_NEAR(ai->GetShootDelay(), 0.3f, 1e-5f);

    // No rolls are queued from here on, so the hard mode delays have to follow from the times on
    // the hooks alone.
    ai->defeatJoeOffense = true;
    hooks->self.timeOnGround = 0.6f;
    EXPECT_NEAR(ai->GetShootDelay(), 0.35f, 1e-5f);
    hooks->self.timeWithBall = 0.6f;
    EXPECT_NEAR(ai->GetShootDelay(), 0.01f, 1e-5f);
}

TEST_F(ComputerTiming, SpringDelayByTheRolls) {
    struct Case {
        const char* what;
        bool layup, hard, close;
        std::vector<int> ints;
        float expected;
    };
    // The last rolls decide whether the first delay is kept. In "hard replaced on 75", 99 is
    // overruled by hard mode, 49 picks 0.1 s, 90 offers a replacement, 75 accepts it and the final
    // 49 picks 0.05 s. With 74 in place of 75 the 0.1 s stays.
    const std::vector<Case> cases = {
        {"layup hard", true, true, false, {2, 0}, 0.01f},
        {"layup close", true, false, true, {0}, 0.4f},
        {"layup roll 50", true, false, false, {50, 0}, 0.08f},
        {"layup 49 49", true, false, false, {49, 49, 0}, 0.3f},
        {"layup 49 50", true, false, false, {49, 50, 0}, 0.01f},
        {"beats level, <50", false, false, false, {59, 49, 0}, 0.1f},
        {"beats level, 50", false, false, false, {59, 50, 0}, 0.15f},
        {"level not beaten, <50", false, false, false, {60, 49, 0}, 0.55f},
        {"level not beaten, 50", false, false, false, {60, 50, 0}, 0.35f},
        {"hard always quick", false, true, false, {99, 49, 0}, 0.1f},
        {"replaced, <50", false, false, false, {59, 49, 90, 49}, 0.05f},
        {"replaced, 50", false, false, false, {60, 50, 95, 50}, 0.01f},
        {"hard keeps on 74", false, true, false, {99, 49, 90, 74}, 0.1f},
        {"hard replaced on 75", false, true, false, {99, 49, 90, 75, 49}, 0.05f},
    };
    // Defence 60 puts the level test between the rolls 59, which beats it, and 60, which does not.
    Levels(1, 60);
    for (const Case& c : cases) {
        // Has to be set again for each case, because the call below clears it.
        ai->defendingLayup = c.layup;
        ai->defeatJoeDefense = c.hard;
        hooks->close = c.close;
        Random::ClearQueues();
        for (int i : c.ints) Random::QueueInts({i});
        EXPECT_NEAR(ai->GetSpringDelay(), c.expected, 1e-5f) << c.what;
        // The lay-up mark is used up by one delay; left set, it would send the next ordinary
        // spring down the lay-up branch.
        EXPECT_FALSE(ai->defendingLayup) << c.what;
    }
}

TEST_F(ComputerTiming, LayupStartedByTheUserDrawsAQuickSpringHeldForItsLength) {
    HoldStill();
    // Long enough since losing the ball that the spring is not refused.
    hooks->self.timeWithoutBall = 5;
    Levels(1, 1);
    // Lay-up delay: roll 50 -> 0.08 s, kept by the 0 roll; the jump roll 0 (< 90).
    Random::QueueInts({50, 0, 0});
    ai->OpponentStartedLayup();
    EXPECT_TRUE(ai->aboutToSpring);
    Seconds(1.5f);
    ASSERT_EQ(hooks->presses.size(), 1u);
    EXPECT_NEAR(hooks->presses[0], 0.08f + Engine::kFixedStep, 0.03f);
    ASSERT_EQ(hooks->releases.size(), 1u);
    // Measured from the press, so the 0.08 s reaction time does not eat into the 0.65 s hold.
    EXPECT_NEAR(hooks->releases[0] - hooks->presses[0], 0.65f, Engine::kFixedStep + 1e-3f);
    EXPECT_FALSE(ai->aboutToSpring);
}

// Each of the three attempts has just one reason to be refused, with the earlier reason cleared
// first, so one refusal cannot hide another that has stopped working.
TEST_F(ComputerTiming, DelayedSpringRefusedWhileSpringingInAScrimmageOrRightAfterLosingTheBall) {
    HoldStill();
    hooks->self.timeWithoutBall = 0.5f;
    ai->StartRoutine(ai->Spring(false));
    hooks->self.timeWithoutBall = 5;
    hooks->scrimmage = true;
    ai->StartRoutine(ai->Spring(false));
    hooks->scrimmage = false;
    hooks->self.springing = true;
    ai->StartRoutine(ai->Spring(false));
    EXPECT_FALSE(ai->aboutToSpring);
    Seconds(1);
    EXPECT_TRUE(hooks->presses.empty());

    // Jump balls and loose balls jump at once even in a scrimmage.
    hooks->scrimmage = true;
    // The character is also still marked as springing from the attempt above, and the immediate
    // form presses regardless.
    ai->StartRoutine(ai->Spring(true));
    Steps(3);
    EXPECT_EQ(hooks->presses.size(), 1u);
}

TEST_F(ComputerTiming, JumpBallDelaysAndMovementWaitByTheTable) {
    struct Case {
        const char* what;
        bool isPlayer2, toP1, toP2, extraHigh, hard;
        std::vector<int> ints;
        float delay;  // < 0: no jump
        float wait;
    };
    // When the ball goes to the brain's side, the movement wait is its jump delay plus 0.25 s, as
    // in 0.7 + 0.25 = 0.95. With the ball to neither side the wait stays 0.55 s whatever the jump
    // delay, and with the ball to the other side there is no jump and a wait of 1 s.
    const std::vector<Case> cases = {
        {"to the user", true, true, false, true, true, {}, -1, 1.0f},
        {"mine, high, easy, <50", true, false, true, true, false, {49}, 0.7f, 0.95f},
        {"mine, high, easy, 50", true, false, true, true, false, {50}, 0.6f, 0.85f},
        {"mine, high, hard", true, false, true, true, true, {49}, 0.27f, 0.52f},
        {"mine, low, hard", true, false, true, false, true, {50}, 0.08f, 0.33f},
        {"mine, low, easy", true, false, true, false, false, {}, 0.3f, 0.55f},
        {"neither, hard", true, false, false, false, true, {49}, 0.55f, 0.55f},
        {"neither, easy", true, false, false, true, false, {}, 0.75f, 0.55f},
        // A brain on player 1 (autoplay) reads the flags from its own side.
        {"player 1, to it", false, true, false, false, false, {}, 0.3f, 0.55f},
        {"player 1, to player 2", false, false, true, false, false, {}, -1, 1.0f},
    };
    for (const Case& c : cases) {
        hooks->self.isPlayer2 = c.isPlayer2;
        hooks->self.timeSinceStartOfPlay = 0;
        hooks->presses.clear();
        // Set beforehand so that finding it false shows the tip-off cleared it.
        ai->shotEmergencyShot = true;
        Random::ClearQueues();
        for (int i : c.ints) Random::QueueInts({i});
        // Engine time runs on from case to case, so presses are measured from the start of this
        // tip-off.
        const float t0 = Time::time();
        ai->StartRoutine(ai->OnTipOff(c.toP1, c.toP2, c.extraHigh, c.hard));
        // Checked before any step: the routine resets the flag and sets the wait as soon as it is
        // started, before its own first delay.
        EXPECT_FALSE(ai->shotEmergencyShot) << c.what;
        EXPECT_NEAR(ai->timeToWaitBeforeCanMove, c.wait, 1e-5f) << c.what;
        // Outlasts the latest jump in the table, 0.75 s, so an unwanted press would have been
        // recorded by now.
        Seconds(1.6f);
        if (c.delay < 0) {
            EXPECT_TRUE(hooks->presses.empty()) << c.what;
        } else {
            ASSERT_FALSE(hooks->presses.empty()) << c.what;
            EXPECT_NEAR(hooks->presses[0] - t0, c.delay + Engine::kFixedStep, 0.03f) << c.what;
        }
        EXPECT_FLOAT_EQ(hooks->move, 0.f) << c.what << ": no movement before the wait";
    }
}

TEST_F(ComputerTiming, NoMovementUntilTheWaitThenDirectionChangesAreThrottled) {
    // The user holds the ball far to the left: the computer wants to close in (-1).
    hooks->opp.hasBall = true;
    hooks->opp.position = {-6, -1.77f};
    hooks->director = std::nullopt;
    hooks->self.timeSinceStartOfPlay = 0.5f;
    Seconds(0.5f);
    EXPECT_EQ(ai->xMovement, 0);
    EXPECT_FLOAT_EQ(hooks->move, 0.f);
    // The play clock crosses the wait between 0.5 and 0.6 s, and only then may the brain act on
    // the user's position.
    hooks->self.timeSinceStartOfPlay = 0.6f;
    Seconds(0.3f);
    EXPECT_EQ(ai->xMovement, -1);
    EXPECT_FLOAT_EQ(hooks->move, -1.f);

    // A user jumping from side to side: count the direction changes in 2 s.
    auto changesIn2s = [&](float resetValue) {
        // The timer restarts from this value after a change and counts up, so a lower value means
        // a longer pause: 0.14 reopens within about a step, while -0.25 needs about 0.4 s.
        ai->xMovementChangeUpdateTimerResetValue = resetValue;
        int changes = 0, last = ai->xMovement;
        for (int i = 0; i < 100; ++i) {
            // The user swaps sides on every step, so the wanted direction flips each time and only
            // the throttle limits the changes.
            hooks->opp.position.x = (i % 2) ? -6.f : 6.f;
            Steps(1);
            if (ai->xMovement != last) ++changes;
            last = ai->xMovement;
        }
        return changes;
    };
    EXPECT_GE(changesIn2s(0.14f), 95);  // almost every step
    const int slow = changesIn2s(-0.25f);
    // 100 steps are 2 s, and 2 / 0.4 gives five changes at most, or four depending on where the
    // timer stood at the start.
    EXPECT_GE(slow, 4);
    EXPECT_LE(slow, 5);  // at most every 0.4 s
}

// The brain keeps what it reads of the characters for the rest of its step;
// a read taken between steps (an event, a routine) must not stand in for the
// next step's, since the characters move on in between.
TEST_F(ComputerTiming, EachStepReadsTheCharactersAfresh) {
    HoldStill();
    hooks->self.hasBall = true;
    hooks->self.distanceToHoop = 6;
    // A read outside a step, taken at distance 6; if it were kept, the step below would still see
    // 6.
    EXPECT_FLOAT_EQ(ai->GetDestForCrossOver(), 4.75f);
    hooks->self.distanceToHoop = 8;
    // Uses up the travel time, which makes the next step choose a new destination from the current
    // distance.
    ai->secondsTravelingToCurrentShootDest = ai->maxSecondsTravelingToShootDest;
    Steps(1);
    EXPECT_FLOAT_EQ(ai->shootCurrentDestination, 8.f);

    hooks->self.playerShootingArch = 85;
    // Reads the character while it still has the ball, just before the ball is taken away.
    EXPECT_TRUE(ai->IsReasonableShotDistance(11));
    hooks->self.hasBall = false;
    ai->aboutToShoot = true;
    Steps(1);
    EXPECT_FALSE(ai->aboutToShoot);
    EXPECT_FLOAT_EQ(ai->secondsTravelingToCurrentShootDest, 0.f);
}

TEST_F(ComputerTiming, EmergencyShotOncePerPlayThenTheLimitDropsTo5s) {
    HoldStill();
    hooks->self.hasBall = true;
    hooks->self.timeWithBall = 20.5f;
    Steps(1);
    EXPECT_TRUE(ai->shotEmergencyShot);
    // The limit is still 15 s on the step that draws the shot; it drops a little later.
    EXPECT_FLOAT_EQ(ai->maxTimeWithBall, 15.f);
    Steps(3);
    EXPECT_FLOAT_EQ(ai->maxTimeWithBall, 5.f);
    Seconds(3);
    // Possession still reads 20.5 s, far over the new limit, so only the once-per-play flag holds
    // back a second shot.
    ASSERT_EQ(hooks->presses.size(), 1u);
    ASSERT_EQ(hooks->releases.size(), 1u);
    EXPECT_NEAR(hooks->releases[0] - hooks->presses[0], 2.f, Engine::kFixedStep + 1e-3f);

    // The next play: a possession over 5 s draws it again, but not while the
    // director says never shoot.
    ai->StartRoutine(ai->OnTipOff(true, false, false, false));
    // 5.5 s is over the lowered limit but under 15, so the shot further down also shows that the
    // limit stays at 5 s across the tip-off.
    hooks->self.timeWithBall = 5.5f;
    hooks->director->neverShoot = true;
    Seconds(1);
    EXPECT_FALSE(ai->shotEmergencyShot);
    hooks->director->neverShoot = false;
    Seconds(1);
    EXPECT_TRUE(ai->shotEmergencyShot);
    EXPECT_EQ(hooks->presses.size(), 2u);
}

TEST_F(ComputerTiming, PausedGameWritesNoInputs) {
    ai->xMovement = -1;
    Steps(1);
    EXPECT_FLOAT_EQ(hooks->move, -1.f);
    // Cleared by hand so that a write during the pause would show.
    hooks->move = 0;
    ai->secondsToHoldJumpButton = 1;
    engine.SetTimeScale(0);
    Seconds(1);
    EXPECT_FLOAT_EQ(hooks->move, 0.f);
    EXPECT_TRUE(hooks->presses.empty());
    EXPECT_FLOAT_EQ(ai->secondsToHoldJumpButton, 1.f);
}

}  // namespace
