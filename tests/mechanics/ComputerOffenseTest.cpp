/*
 * Checks what the brain decides while the computer holds the ball, against a fake match made of
 * plain values. A test sets those values, queues random rolls in the order the brain draws them,
 * then either calls one decision method and reads its result or steps frames and reads the
 * recorded button edges. The fake has no physics, so grounding, velocity and distance stay as set
 * until the test changes them. With the computer at x = 2 and the basket at x = -8, a direction of
 * -1 runs toward the basket.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ComputerAIFixture.h"

using namespace corvana;
using namespace corvana::test;

namespace {

struct ComputerOffense : BrainFixture {
    void SetUp() override {
        // The base creates the hooks and the brain, so it runs first; the director's values come
        // before Levels, which takes the brain's snapshot of them.
        BrainFixture::SetUp();
        hooks->self.hasBall = true;
        hooks->self.timeWithBall = 1;
        hooks->self.distanceToHoop = 6;
        hooks->self.shootTargetX = -8;
        hooks->director->canWin = true;
        Levels(50, 1);
    }
    /// Puts the user at a location band by distance (computer at x = 2).
    void UserAtDistance(float d) {
        // Perception is refreshed by hand because no frame runs here; a distance of 8 puts the
        // user at x = -6.
        hooks->opp.position.x = hooks->self.position.x - d;
        state->Perceive();
    }
};

TEST_F(ComputerOffense, ShootingDestinationByTheRules) {
    struct Case {
        const char* what;
        bool hasDribble, triple, hard, canWin, close;
        float userDistance, d, oldDest;
        int stepBacks;
        std::vector<int> ints;
        std::vector<float> floats;
        float expected;
    };
    // Destinations are distances from the hoop: drive rolls of 70, 40 and 10 give 3.35, 2.75 and
    // 2.15, hard mode lifts the last to 2.75, and a computer already 3 away stays at 3 instead of
    // backing off to 3.35. The step-back has to stay the last case, since the checks after the
    // loop go on from the state it leaves.
    const std::vector<Case> cases = {
        {"no dribble: shoot from here", false, false, false, true, false, 2.f, 6, 5, 0, {0, 0}, {}, 6},
        {"drive, roll 70", true, false, false, true, false, 0.f, 6, 5, 0, {10, 70, 99}, {}, 3.35f},
        {"drive, roll 40", true, false, false, true, false, 0.f, 6, 5, 0, {10, 40, 99}, {}, 2.75f},
        {"drive, roll 10", true, false, false, true, false, 0.f, 6, 5, 0, {10, 10, 99}, {}, 2.15f},
        {"drive, roll 10, hard", true, false, true, true, false, 0.f, 6, 5, 0, {10, 10, 99}, {}, 2.75f},
        {"drive never past here", true, false, false, true, false, 0.f, 3, 5, 0, {10, 70, 99}, {}, 3},
        {"triple threat: shoot from here", true, true, false, true, false, 2.f, 6, 5, 0, {50, 99}, {}, 6},
        {"triple threat far out", true, true, false, true, false, 2.f, 13, 5, 0, {50, 10, 99}, {9.f}, 9},
        {"may not win, close", true, false, false, false, true, 2.f, 6, 5, 0, {10, 99}, {9.5f}, 9.5f},
        {"steps done: random, raised to 10.2", true, false, false, true, false, 2.f, 6, 0, 10, {10, 10, 99}, {9.f},
         10.2f},
        {"steps done: keeps a set one", true, false, false, true, false, 2.f, 6, 7, 10, {10, 99}, {}, 7},
        {"steps to do: a step-back", true, false, false, true, false, 2.f, 6, 5, 0, {99}, {}, 7},
    };
    for (const Case& c : cases) {
        hooks->self.hasDribble = c.hasDribble;
        hooks->self.hasTripleThreat = c.triple;
        hooks->self.distanceToHoop = c.d;
        ai->defeatJoeOffense = c.hard;
        ai->canWin = c.canWin;
        hooks->close = c.close;
        ai->shootCurrentDestination = c.oldDest;
        ai->numStepBacks = c.stepBacks;
        ai->numStepBackReqBeforeShooting = 2;
        ai->lastMoveWasStepback = false;
        ai->numPumpFakes = 0;
        UserAtDistance(c.userDistance);
        // Drops rolls that the previous case queued but didn't draw, which would shift this
        // case's.
        Random::ClearQueues();
        for (int i : c.ints) Random::QueueInts({i});
        for (float f : c.floats) Random::QueueFloats({f});
        ai->SetShootDest();
        EXPECT_NEAR(ai->shootCurrentDestination, c.expected, 1e-4f) << c.what;
    }
    // A step-back is followed by a cross-over.
    EXPECT_TRUE(ai->lastMoveWasStepback);
    // From distance 6 the cross-over aims 1.25 closer, at 4.75, and the step-back and cross-over
    // together leave the count at 1.
    Random::QueueInts({99});
    ai->SetShootDest();
    EXPECT_NEAR(ai->shootCurrentDestination, 6 - 1.25f, 1e-4f);
    EXPECT_FALSE(ai->lastMoveWasStepback);
    EXPECT_EQ(ai->numStepBacks, 1);
}

TEST_F(ComputerOffense, TravelTimeAndPossessionStateWhenTheComputerGetsTheBall) {
    hooks->self.hasDribble = false;
    ai->numStepBacks = 4;
    ai->numPumpFakes = 3;
    // Step-back flag roll 60, requirement 5 (hard mode, full bar), travel rolls 10 and 60.
    ai->defeatJoeOffense = true;
    Random::QueueInts({60, 5, 10, 60});
    ai->GotBall();
    EXPECT_EQ(ai->numStepBacks, 0);
    EXPECT_EQ(ai->numPumpFakes, 0);
    EXPECT_TRUE(ai->lastMoveWasStepback);
    EXPECT_EQ(ai->numStepBackReqBeforeShooting, 5);
    EXPECT_FLOAT_EQ(ai->maxSecondsTravelingToShootDest, 2.5f);

    // Tired: always 1 s to get there.
    hooks->self.barTired = true;
    // Choosing a destination sets the time limit anew, so the 2.5 s from above gives way to 1 s.
    ai->SetShootDest();
    EXPECT_FLOAT_EQ(ai->maxSecondsTravelingToShootDest, 1.f);
}

TEST_F(ComputerOffense, ArrivingInTripleThreatOrWithoutDribbleShootsAtOnce) {
    for (bool triple : {true, false}) {
        ai->aboutToShoot = false;
        hooks->self.hasTripleThreat = triple;
        hooks->self.hasDribble = triple;
        ai->numStepBacks = 0;
        ai->numStepBackReqBeforeShooting = 2;
        // 6.2 is within 0.2 of the computer's distance of 6, so it counts as arrived; it shoots
        // although none of its 2 required step-backs is done.
        ai->shootCurrentDestination = 6.2f;
        Random::QueueInts({0});  // no jab step
        ai->MoveWithBall(0, ai->FrameX(2));
        EXPECT_TRUE(ai->aboutToShoot) << triple;
        ai->StopAllRoutines();
    }
}

TEST_F(ComputerOffense, WalksTowardTheDestinationAndBackWhenPastTheHoop) {
    ai->shootCurrentDestination = 3;
    EXPECT_EQ(ai->MoveWithBall(0, 2), -1);
    hooks->self.distanceToHoop = 2;
    ai->shootCurrentDestination = 4;
    EXPECT_EQ(ai->MoveWithBall(0, 2), 1);
    hooks->self.distanceToHoop = 4;
    // The shoot target at 5 now lies to the right of x = 2, so the way to it is +1, although a
    // distance of 4 against a destination of 2 would otherwise give -1.
    hooks->self.shootTargetX = 5;  // under and past the hoop
    ai->shootCurrentDestination = 2;
    EXPECT_EQ(ai->MoveWithBall(0, 2), 1);
}

TEST_F(ComputerOffense, PumpFakeOutsideHardModeIsNeverConvertedAndFreezesTheComputer) {
    HoldStill();
    hooks->self.closelyDefended = true;
    // Delay roll 90, pump-fake roll 0 (has its dribble), hold roll 10: 0.4 - 0.35.
    Random::QueueInts({90, 0, 10});
    ai->Shoot();
    Seconds(0.5f);
    EXPECT_EQ(ai->numPumpFakes, 1);
    EXPECT_FALSE(ai->pumpFaking);
    EXPECT_FALSE(ai->holdJumpButtonUntilPeak);
    ASSERT_EQ(hooks->presses.size(), 1u);
    ASSERT_EQ(hooks->releases.size(), 1u);
    EXPECT_LT(hooks->releases[0] - hooks->presses[0], 0.4f);  // shorter than the windup: a fake

    // The freeze after a fake overrides the passed direction: 0.3 s after it the computer stands,
    // and by 0.5 s it is walking to its destination again.
    ai->secondsSincePumpFaking = 0.3f;
    ai->shootCurrentDestination = 1;
    EXPECT_EQ(ai->MoveWithBall(-1, 2), 0);
    ai->secondsSincePumpFaking = 0.5f;
    EXPECT_EQ(ai->MoveWithBall(-1, 2), -1);
}

TEST_F(ComputerOffense, HardModePumpFakeOnAnOpenUserBecomesAShotHeldToThePeak) {
    HoldStill();
    ai->defeatJoeOffense = true;
    UserAtDistance(8);  // very far in front: open
    Random::QueueInts({0, 10});
    ai->Shoot();
    // The hold begins some frames after Shoot; the cap makes a brain that never converts fail at
    // the assertion instead of looping forever.
    for (int i = 0; i < 100 && !ai->holdJumpButtonUntilPeak; ++i) Steps(1);
    ASSERT_EQ(ai->numPumpFakes, 1);
    ASSERT_TRUE(ai->holdJumpButtonUntilPeak);
    // The converted shot's jump is on its way up: keep holding.
    hooks->self.grounded = false;
    // With upward velocity the peak is still ahead, so half a second passes without a release.
    hooks->self.timeNotGrounded = 0.05f;
    hooks->self.velocity.y = 2.f;
    Seconds(0.5f);
    EXPECT_TRUE(ai->holdJumpButtonUntilPeak);
    EXPECT_TRUE(hooks->releases.empty());

    // In the air and falling: let go.
    hooks->self.grounded = false;
    hooks->self.timeNotGrounded = 0.2f;
    hooks->self.velocity.y = -0.5f;
    Steps(2);
    EXPECT_EQ(hooks->releases.size(), 1u);
    EXPECT_FALSE(ai->holdJumpButtonUntilPeak);
}

TEST_F(ComputerOffense, AHoldForAJumpThatNeverStartsIsLetGo) {
    HoldStill();
    ai->defeatJoeOffense = true;
    UserAtDistance(8);
    Random::QueueInts({0, 10});
    ai->Shoot();
    for (int i = 0; i < 100 && !ai->holdJumpButtonUntilPeak; ++i) Steps(1);
    ASSERT_TRUE(ai->holdJumpButtonUntilPeak);
    // The computer never leaves the ground, so no peak can end the hold; only the time limit does.
    Seconds(ComputerAI::kMaxGroundedPeakHold + 0.1f);  // still on the ground
    EXPECT_FALSE(ai->holdJumpButtonUntilPeak);
    EXPECT_EQ(hooks->releases.size(), 1u);
}

TEST_F(ComputerOffense, PumpFakeConversionRules) {
    ai->defeatJoeOffense = false;
    hooks->self.isJumpShooting = true;
    EXPECT_TRUE(ai->ShouldConvertPumpFakeToShot());
    hooks->self.isJumpShooting = false;
    EXPECT_FALSE(ai->ShouldConvertPumpFakeToShot());

    ai->defeatJoeOffense = true;
    UserAtDistance(2);  // directly in front, standing: not open
    ai->numPumpFakes = 0;
    // With the user guarding, the number of earlier fakes decides: 0 gives no shot, 5 give one,
    // but in triple threat 5 do not.
    Random::QueueInts({1});
    EXPECT_FALSE(ai->ShouldConvertPumpFakeToShot());
    ai->numPumpFakes = 5;
    Random::QueueInts({1, 0});
    EXPECT_TRUE(ai->ShouldConvertPumpFakeToShot());
    hooks->self.hasTripleThreat = true;
    Random::QueueInts({1, 0});
    EXPECT_FALSE(ai->ShouldConvertPumpFakeToShot());  // triple threat waits for 20
    ai->numPumpFakes = 20;
    Random::QueueInts({1, 0});
    EXPECT_TRUE(ai->ShouldConvertPumpFakeToShot());
}

TEST_F(ComputerOffense, LayupFromFarStartsAtOnceCloseOneWaitsForTheGather) {
    HoldStill();
    hooks->self.distanceToHoop = 2.05f;
    Random::QueueInts({0, 51});  // 0.32, then from 2 or more: 0.4
    ai->Shoot();
    EXPECT_FALSE(ai->aboutToShoot);
    EXPECT_FLOAT_EQ(ai->secondsToHoldJumpButton, 0.4f);
    Seconds(1);
    ASSERT_EQ(hooks->releases.size(), 1u);
    // Edges fall on frame boundaries, so the measured hold may be off by one fixed step.
    EXPECT_NEAR(hooks->releases[0] - hooks->presses[0], 0.4f, Engine::kFixedStep + 1e-3f);

    hooks->presses.clear();
    hooks->releases.clear();
    hooks->self.distanceToHoop = 1;
    hooks->self.timeWithBall = 0.2f;
    // Set moving so that the 0 after Shoot proves the computer stops for the gather.
    ai->xMovement = -1;
    Random::QueueInts({60});  // 0.25
    const float t0 = Time::time();
    ai->Shoot();
    EXPECT_TRUE(ai->aboutToShoot);
    EXPECT_EQ(ai->xMovement, 0);
    Seconds(1);
    ASSERT_EQ(hooks->presses.size(), 1u);
    EXPECT_NEAR(hooks->presses[0] - t0, 0.25f + Engine::kFixedStep, 0.03f);
    EXPECT_NEAR(hooks->releases[0] - hooks->presses[0], 0.25f, Engine::kFixedStep + 1e-3f);

    // A dunk at the press holds 0.65 s.
    hooks->dunk = true;
    hooks->self.timeWithBall = 1;
    Random::QueueInts({0, 0});
    hooks->self.distanceToHoop = 2.05f;
    ai->Shoot();
    EXPECT_FLOAT_EQ(ai->secondsToHoldJumpButton, 0.65f);
}

TEST_F(ComputerOffense, JabStepBecomesADriveOnlyWithTheLanePossiblyOpen) {
    for (bool laneOpen : {true, false}) {
        UserAtDistance(laneOpen ? 2.f : 5.f);
        ai->isJabStepping = true;
        ai->secondsJabStepping = 0;
        std::vector<int> moves;
        // The step that ends the jab is still recorded, so the last entry is the decision made
        // after it: -1 drives on, 0 stands.
        for (int i = 0; i < 30 && ai->isJabStepping; ++i) {
            hooks->opp.position.x = hooks->self.position.x - (laneOpen ? 2.f : 5.f);
            Steps(1);
            moves.push_back(ai->xMovement);
        }
        EXPECT_FALSE(ai->isJabStepping);
        ASSERT_GE(moves.size(), 20u);
        EXPECT_EQ(moves.front(), -1);
        EXPECT_EQ(moves.back(), laneOpen ? -1 : 0) << laneOpen;
    }
}

}  // namespace
