/*
 * Checks which jump a character makes and how strong it is: jump shots, lay-ups, dunks, springs
 * without the ball and the winner's celebration. Most tests place the characters, give a press for
 * one frame and follow the controller's flags; the force tests compare the body's speed right
 * after take-off with the value TakeOff works out. That comparison holds only for a body that
 * starts at rest on the floor and is read after a single step in the air.
 */
#include <gtest/gtest.h>

#include "CharacterFixture.h"

using namespace corvana;
using namespace corvana::test;

namespace {

struct CharacterJumpTest : CharacterFixture {
    /// The writer's press: the edge for one frame.
    void Press(PlayerController& pc) {
        pc.SetJumpButtonDown(true);
        Steps(1);
        pc.SetJumpButtonDown(false);
    }
    /// The upward speed one step of this force gives the body from rest on the floor.
    static float TakeOff(float force) {
        // kGravityY is negative, so the second term takes off the one step of gravity that acts
        // together with the push.
        return force * Engine::kFixedStep / CharacterGeometry::kMass + CourtLayout::kGravityY * Engine::kFixedStep;
    }
    // Sets the rate to 0 so that the fill does not drift, then steps once so that the band flags
    // match it. The tests here stop play before calling this.
    void SetFill(CharacterParts& p, float fill) {
        p.sprintBar->fillPercent = fill;
        p.sprintBar->generate = 0;
        Steps(1);
    }
};

TEST_F(CharacterJumpTest, ShotJumpForcesByKindDistanceAndEnergy) {
    struct Case {
        const char* name;
        bool computer, dunk, layup;
        float dunkStart, fill, force;
    };
    // The 777 force needs a person, a full bar and a start at 3.7 or farther: 3.69, a medium bar
    // or the computer each drop it to 676. Being tired scales a standing jump by 0.87, so 586
    // becomes about 510 and 520 about 452.
    const Case cases[] = {
        {"perfect dunk at 3.7", false, true, true, 3.7f, 1, 777},
        {"perfect dunk at 4.15", false, true, true, 4.15f, 1, 777},
        {"dunk at 3.69", false, true, true, 3.69f, 1, 676},
        {"dunk with a medium bar", false, true, true, 4.0f, 0.5f, 676},
        {"computer dunk", true, true, true, 4.0f, 1, 676},
        {"lay-up", false, false, true, 0, 1, 520},
        {"jump shot", false, false, false, 0, 1, 586},
        {"tired jump shot standing", false, false, false, 0, 0.3f, 586 * 0.87f},
        {"tired lay-up standing", false, false, true, 0, 0.3f, 520 * 0.87f},
    };
    match.playing = false;  // only the jump itself
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pc1().isComputer = c.computer;
        SetFill(p1, c.fill);
        Seconds(0.4f);
        pc1().dunkWindingup = c.dunk;
        pc1().startingLayup = c.layup;
        pc1().dunkStartDistance = c.dunkStart;
        // Cleared so that the check below can only be met by this case's jump.
        pc1().isJumpShooting = false;
        pc1().JumpShot();
        // Exactly one step: after a second one gravity would already have lowered the speed that
        // TakeOff predicts.
        Steps(1);
        EXPECT_NEAR(body(p1).velocity().y, TakeOff(c.force), 0.02f);
        EXPECT_TRUE(pc1().isJumpShooting);
        EXPECT_TRUE(pc1().lastAirWasFromShot);
        // Long enough to land. The next case needs a body at rest on the floor, so the test stops
        // if this one is still in the air.
        Seconds(1.5f);
        ASSERT_TRUE(pc1().grounded);
    }
}

TEST_F(CharacterJumpTest, ComputerShotForceRisesWithTheUsersWins) {
    // The wins sit on both sides of each change: 4 to 9 give 520, 10 to 50 give 586, 51 to 200
    // give 595.
    for (auto [wins, force] : {std::pair{3, 500.f}, {4, 520.f}, {9, 520.f}, {10, 586.f}, {50, 586.f}, {51, 595.f},
                               {200, 595.f}, {201, 605.f}}) {
        match.wins = wins;
        // The force is chosen in Start, so a changed number of wins counts only after calling it
        // again.
        pc2().Start();
        EXPECT_EQ(pc2().jumpShotForce, force) << wins;
    }
    pc1().Start();
    // The match still reports 201 wins here, the count that gave the computer 605.
    EXPECT_EQ(pc1().jumpShotForce, 586.f);  // a person's stays at its default
}

TEST_F(CharacterJumpTest, PressWithTheBallFarOutStartsAJumpShotWindupThatKeepsTheDribbleWithTripleThreat) {
    Place(p2, 8);
    // A short settle, because the windup clock checked below depends on how long the catch has
    // been held.
    GiveBall(p1, 0.1f);
    ASSERT_TRUE(pc1().hasTripleThreat);
    Press(pc1());
    EXPECT_TRUE(pc1().jumpShotWindingup);
    EXPECT_FALSE(pc1().startingLayup);
    EXPECT_TRUE(p1.anim->IsTriggerSet("StartJumpShotWindup"));
    EXPECT_FALSE(p1.anim->GetBool("LastShotWasLayup"));
    EXPECT_TRUE(pc1().hasDribble);
    EXPECT_FALSE(p1.shooter->isLayup);

    // The windup clock waits until the catch has been held on the ground for 0.25 s.
    Seconds(0.1f);
    // The catch has been held for about 0.1 + 0.02 + 0.1 = 0.22 s, just under the limit; the next
    // 0.2 s brings it to 0.42 s.
    EXPECT_EQ(pc1().jumpShotWindupTimer, 0.f);
    Seconds(0.2f);
    EXPECT_GT(pc1().jumpShotWindupTimer, 0.f);
}

TEST_F(CharacterJumpTest, ShotStartAfterMovingUsesUpTheDribble) {
    Place(p2, 8);
    GiveBall(p1);
    // Clearing the flag by hand gives the state of a holder who has already moved, without playing
    // out a dribble.
    pc1().hasTripleThreat = false;
    Press(pc1());
    EXPECT_TRUE(pc1().jumpShotWindingup);
    EXPECT_FALSE(pc1().hasDribble);
}

TEST_F(CharacterJumpTest, PressInTheAirStartsNoShot) {
    Place(p2, 8);
    GiveBall(p1);
    body(p1).SetVelocity({0, 8});
    Steps(5);
    // Guards the setup: on the floor the same press would start a windup.
    ASSERT_FALSE(pc1().grounded);
    Press(pc1());
    EXPECT_FALSE(pc1().jumpShotWindingup);
}

TEST_F(CharacterJumpTest, PressNearTheHoopIsALayupThatJumpsAtOnceWithTheDunkProbeOn) {
    RecordingBrain brain;
    pc2().computerAI = &brain;
    Place(p2, -8);
    Place(p1, 6.0f);
    GiveBall(p1);
    ASSERT_LT(pc1().DistanceToHoop(), Shooter::LAYUP_DISTANCE);
    Press(pc1());
    EXPECT_TRUE(pc1().startingLayup);
    EXPECT_FALSE(pc1().dunkWindingup);  // standing still: not a dunk
    EXPECT_TRUE(p1.dunkProbe->activeSelf());
    EXPECT_TRUE(p1.shooter->isLayup);
    EXPECT_TRUE(p1.anim->IsTriggerSet("StartLayup"));
    EXPECT_EQ(brain.layups, 1);
    // There is no windup to wait for as with a jump shot; two steps after the press the body is
    // already rising.
    Steps(2);
    EXPECT_TRUE(pc1().isJumpShooting);
    EXPECT_GT(body(p1).velocity().y, 5.f);
}

TEST_F(CharacterJumpTest, LayupRangeDependsOnSpeedAndTiredCharactersNeverDunk) {
    Place(p2, -8);
    // The speeds are written and read back with no step between, so neither the controller nor
    // friction can change them first.
    body(p1).SetVelocity({4.5f, 0});
    EXPECT_FLOAT_EQ(pc1().GetDistanceForLayup(), 5.25f);
    EXPECT_TRUE(pc1().IsDunk(3));
    // At the same speed a start at 2.25 is too close for a dunk, while 3 is far enough.
    EXPECT_FALSE(pc1().IsDunk(2.25f));
    body(p1).SetVelocity({-2.5f, 0});
    EXPECT_FLOAT_EQ(pc1().GetDistanceForLayup(), 0.f);
    body(p1).SetVelocity({1, 0});
    EXPECT_FLOAT_EQ(pc1().GetDistanceForLayup(), 2.1f);

    // Player 2 measures its speed toward the left.
    body(p2).SetVelocity({-4.5f, 0});
    EXPECT_FLOAT_EQ(pc2().GetDistanceForLayup(), 5.25f);

    match.playing = false;
    SetFill(p1, 0.3f);
    // Set after SetFill, whose step could change the speed. The distance and speed are those that
    // allowed a dunk above, so only the tired bar can refuse it.
    body(p1).SetVelocity({4.5f, 0});
    EXPECT_FALSE(pc1().IsDunk(3));
}

TEST_F(CharacterJumpTest, SpringWithoutTheBallCrouchesThenJumps) {
    Place(p2, 8);
    pc1().SetJumpForce(450);
    Seconds(0.8f);
    Press(pc1());
    EXPECT_TRUE(pc1().springing);
    EXPECT_TRUE(p1.anim->GetBool("Springing"));
    // With the press frame this makes 0.12 s, inside the 0.14 s crouch; the next 0.1 s goes past
    // it.
    Seconds(0.1f);
    EXPECT_TRUE(pc1().grounded);  // still crouching
    Seconds(0.1f);
    EXPECT_FALSE(pc1().springing);
    EXPECT_FALSE(pc1().lastAirWasFromShot);
    EXPECT_GT(body(p1).velocity().y, 0.f);
    float peak = -100;
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        peak = std::max(peak, p1.root->transform().position().y);
    }
    // v = F·dt/m - g·dt from rest; rise v²/2g.
    float v = TakeOff(450 * 1.2f);
    // The spring uses 1.2 times the force that was set, so 450 acts as 540. The tolerance covers
    // the difference between the smooth formula and motion in steps.
    EXPECT_NEAR(peak - CourtLayout::kStartPosY, v * v / (2 * -CourtLayout::kGravityY), 0.2f);
}

TEST_F(CharacterJumpTest, EarlyPressIsRememberedUntilASpringIsAllowed) {
    Place(p2, 8);
    pc1().SetJumpForce(450);
    pc1().timeWithoutBall = 0.3f;  // the ball left the hands 0.3 s ago (not a steal)
    Press(pc1());
    EXPECT_FALSE(pc1().springing);
    EXPECT_TRUE(pc1().springWhenPlayerLands);
    // The time without the ball is now about 0.3 + 0.02 + 0.4 = 0.72 s, still too soon. Another
    // 0.1 s makes 0.82 s, and the remembered press takes effect with no new one.
    Seconds(0.4f);
    EXPECT_FALSE(pc1().springing);
    Seconds(0.1f);
    // Either state will do, since the character may be crouching or already off the floor.
    EXPECT_TRUE(pc1().springing || !pc1().grounded);
}

TEST_F(CharacterJumpTest, CelebrationWalksToMidCourtAndJumpsHigherWhateverTheBar) {
    Place(p2, -8);
    Place(p1, 6);
    pc1().SetJumpForce(450);
    match.playing = false;
    match.over = true;
    // Must come before the routine, which hides the bar. The low fill would weaken a normal jump,
    // so the full 1.35 factor below shows that the celebration ignores it.
    SetFill(p1, 0.3f);
    pc1().StartRoutine(pc1().CelebrateWin());
    EXPECT_TRUE(p1.anim->GetBool("GameOver"));
    EXPECT_FALSE(p1.sprintBar->gameObject().activeSelf());
    Seconds(0.4f);
    EXPECT_LT(body(p1).velocity().x, -1.f);  // walking back toward mid-court
    Seconds(0.12f);
    ASSERT_TRUE(pc1().springing);
    float vy = 0;
    // Stops at the first upward speed, the only one TakeOff describes. Fifteen steps are 0.3 s,
    // more than the crouch lasts.
    for (int i = 0; i < 15 && vy <= 0; ++i) {
        Steps(1);
        vy = body(p1).velocity().y;
    }
    EXPECT_NEAR(vy, TakeOff(450 * 1.35f), 0.05f);
    // The flag is down again once the jump is made, so the larger factor does not carry over to a
    // later spring.
    EXPECT_FALSE(pc1().celebrationSpring);
}

}  // namespace
