/*
 * Drives two characters through jump shots, pump fakes, lay-ups and dunks in fixed physics steps
 * and checks the balls, shots and messages that come out. The formulas are tested from tables of
 * inputs and expected vectors. The behaviour tests press and release the jump button through the
 * controller, step the world, then read what the fixture's match has recorded. Several of them
 * overwrite jumpShotWindupTimer between press and release, so the hold time is exact and does not
 * depend on the number of steps run. Player 1 shoots at the hoop at x = 7.6, player 2 at its
 * mirror image.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CharacterFixture.h"
#include "platform/Input.h"

using namespace corvana;
using namespace corvana::test;

namespace {

struct ShooterTest : CharacterFixture {
    Shooter& shooter1() { return *p1.shooter; }
    // The flag is up for exactly one step. It has to be cleared by hand, or the following steps
    // would still see the button going down.
    void Press(PlayerController& pc) {
        pc.SetJumpButtonDown(true);
        Steps(1);
        pc.SetJumpButtonDown(false);
    }
    void Release(PlayerController& pc) {
        pc.SetJumpButtonUp(true);
        Steps(1);
        pc.SetJumpButtonUp(false);
    }
    /// Steps until a ball has been made (at most this many seconds); returns it.
    GameObject* WaitForBall(float seconds = 1.5f) {
        // The list is checked before the first step, so a ball left over from an earlier shot is
        // returned at once. Clear match.spawned before waiting for a new one. Stopping on the step
        // that made the ball also lets callers read its launch velocity before gravity bends it.
        for (int i = 0; i < static_cast<int>(seconds / kStep) && match.spawned.empty(); ++i) Steps(1);
        return match.spawned.empty() ? nullptr : match.spawned.back();
    }
    Vec2 BallVelocity(GameObject* ball) { return ball->GetComponent<Rigidbody2D>()->velocity(); }
    /// Player 1 holding the ball on the ground, settled, with the windup started.
    void StartWindup(float x = -1) {
        Place(p2, 9);
        Place(p1, x);
        GiveBall(p1, 0.4f);
        Press(pc1());
        // A failed ASSERT leaves this helper but not the calling test, which then runs on without
        // a windup.
        ASSERT_TRUE(pc1().jumpShotWindingup);
    }
};

// The expected values follow from stretching the horizontal distance by rise / tan(angle) and
// taking speed = sqrt(distance * g / sin(2 * angle)). In the second row the rise of 3 at 60° turns
// 6 into 7.732, the speed is sqrt(7.732 * 30 / 0.866) = 16.37, and its parts are 8.18 and 14.17.
// The last row is close to the limit: the drop of 1.03 at 66° leaves just 0.14 of the 0.6.
TEST_F(ShooterTest, BallisticVelocityIsExact) {
    struct Case {
        Vec2 start, target;
        float angle, gravity;
        Vec2 expected;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, 45, -30, {12.247448714f, 12.247448714f}},
        {{0, 0}, {6, 3}, 60, -30, {8.183002152f, 14.173375486f}},
        {{0, 1.2f}, {-8, 1.47f}, 30, -30, {-14.832265400f, 8.563412422f}},
        {{2, 0.5f}, {7.6f, 1.47f}, 51, -9.81f, {5.036179983f, 6.219164341f}},
        {{7, 2.5f}, {7.6f, 1.47f}, 66, -30, {0.971816121f, 2.182734745f}},
    };
    for (const Case& c : cases) {
        // Gravity is read from the physics world and is not an argument, so it must be set before
        // the call.
        engine.physics().SetGravity({0, c.gravity});
        Vec2 v = shooter1().BallisticVel(c.start, c.target, c.angle);
        EXPECT_NEAR(v.x, c.expected.x, 2e-4f) << c.angle;
        EXPECT_NEAR(v.y, c.expected.y, 2e-4f) << c.angle;
    }
}

// The drop of 1.33 at 66° takes 0.59 off a distance of 0.3, which would put a negative number
// under the root. The expected throw leaves the drop out: sqrt(0.3 * 30 / sin 132°) = 3.48, split
// at 66° into 1.415 and 3.179.
TEST_F(ShooterTest, BallisticVelocityBelowTheArcThrowsLevelInsteadOfNaN) {
    // Released high over a near hoop: no speed reaches the aim point at 66°.
    Vec2 v = shooter1().BallisticVel({7.3f, 2.8f}, {7.6f, 1.47f}, 66);
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_NEAR(v.x, 1.4154607f, 2e-4f);
    EXPECT_NEAR(v.y, 3.1791769f, 2e-4f);
}

// Height plays no part and the result is positive on both sides of the hoop: 9 lies 1.4 beyond
// 7.6. Player 2 measures to the hoop at -7.6.
TEST_F(ShooterTest, DistanceToHoopIsHorizontal) {
    EXPECT_FLOAT_EQ(shooter1().GetDistanceToHoop({0, -5}), 7.6f);
    EXPECT_FLOAT_EQ(shooter1().GetDistanceToHoop({9, 4}), 1.4f);
    EXPECT_FLOAT_EQ(p2.shooter->GetDistanceToHoop({0, 3}), 7.6f);
}

TEST_F(ShooterTest, ReleaseFactorsByShooterTimingAndRoll) {
    struct Case {
        bool computer, late, early;
        int roll;
        Vec2 f;
    };
    const Case cases[] = {
        {false, true, false, 99, {0.85f, 1.14f}},  {false, true, false, 76, {0.85f, 1.14f}},
        {false, true, false, 75, {0.90f, 1.14f}},  {false, true, true, 50, {0.99f, 0.99f}},
        {false, true, false, 25, {1, 1}},          {false, false, true, 80, {0.92f, 0.98f}},
        {false, false, true, 51, {0.94f, 1.10f}},  {false, false, true, 26, {0.92f, 0.99f}},
        {false, false, true, 0, {1, 1}},           {false, false, false, 90, {1.005f, 1.005f}},
        {false, false, false, 60, {0.995f, 0.995f}}, {false, false, false, 30, {1.05f, 0.95f}},
        {false, false, false, 10, {1, 1}},         {true, false, false, 99, {1.006f, 1.008f}},
        {true, false, false, 51, {0.993f, 0.994f}}, {true, false, false, 26, {1.055f, 0.95f}},
        {true, false, false, 25, {1.10f, 0.91f}},  {true, true, true, 0, {0.89f, 1.05f}},
        {true, true, false, 99, {0.89f, 1.05f}},   {true, false, true, 40, {0.965f, 1.0f}},
    };
    for (const Case& c : cases) {
        Vec2 f = Shooter::ReleaseFactors(c.computer, c.late, c.early, c.roll);
        EXPECT_FLOAT_EQ(f.x, c.f.x) << c.computer << c.late << c.early << " roll " << c.roll;
        EXPECT_FLOAT_EQ(f.y, c.f.y) << c.computer << c.late << c.early << " roll " << c.roll;
    }
}

// A positive offset means the release is past the hoop, so the ball is thrown back, harder the
// further past it is. The limits belong to the lower band: 0.95 gives -1.1 and 0.96 gives -1.7.
// Well short of the hoop the body's own speed sets the throw, held between 1.25 and 3, except that
// an almost still body at -1.6 gets the fixed long throw.
TEST_F(ShooterTest, LayupVelocityByOffsetPastTheHoop) {
    struct Case {
        float offset, bodyVx;
        Vec2 v;
        bool fixedLong;
    };
    const Case cases[] = {
        {0.96f, 0, {-1.7f, 12}, false}, {0.95f, 0, {-1.1f, 12}, false}, {0.51f, 0, {-1.1f, 12}, false},
        {0.5f, 0, {-0.5f, 12}, false},  {0.21f, 0, {-0.5f, 12}, false}, {0.2f, 0, {0.5f, 12}, false},
        {-0.09f, 0, {0.5f, 12}, false}, {-1.6f, 0.05f, {2.5f, 12.6f}, true},
        {-1.6f, 4, {3, 12}, false},     {-1.0f, 0.5f, {1.25f, 12}, false},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that a true from the fixed long throw cannot carry over into
        // the next one.
        bool fixedLong = false;
        Vec2 v = Shooter::LayupVelocity(c.offset, c.bodyVx, fixedLong);
        EXPECT_FLOAT_EQ(v.x, c.v.x) << c.offset;
        EXPECT_FLOAT_EQ(v.y, c.v.y) << c.offset;
        EXPECT_EQ(fixedLong, c.fixedLong) << c.offset;
    }
}

// 0.4 itself still counts as a fake; the next test takes 0.41 as the first shot. One fake has to
// show up in three places: the shooter's own count, the opponent's brain and the message to the
// match.
TEST_F(ShooterTest, ReleaseAtFourTenthsIsAPumpFakeThatKeepsTheDribble) {
    RecordingBrain brain;
    pc2().computerAI = &brain;
    StartWindup();
    pc1().jumpShotWindupTimer = 0.4f;
    Release(pc1());
    EXPECT_FALSE(pc1().jumpShotWindingup);
    EXPECT_EQ(pc1().jumpShotWindupTimer, 0.f);
    EXPECT_EQ(shooter1().GetNumPumpFakes(), 1);
    EXPECT_EQ(brain.pumpFakes, 1);
    EXPECT_EQ(match.Count("PumpFakes"), 1);
    EXPECT_FALSE(pc1().isDribbling);
    EXPECT_TRUE(pc1().hasBall);
    EXPECT_TRUE(pc1().hasDribble);  // the windup began with triple threat
    // A shot comes out some time after the button is let go, so the test waits longer than that
    // delay before it concludes that no ball was made.
    Seconds(0.5f);
    EXPECT_TRUE(match.spawned.empty());
}

TEST_F(ShooterTest, ReleaseJustPastFourTenthsShootsAfterTheRestOfTheWindow) {
    StartWindup();
    pc1().jumpShotWindupTimer = 0.41f;
    Release(pc1());
    Seconds(0.1f);  // 0.12 after the windup length, less the 0.41 already held; then 0.02 more
    EXPECT_TRUE(match.spawned.empty());
    Seconds(0.06f);
    ASSERT_EQ(match.spawned.size(), 1u);
    ASSERT_EQ(match.shots.size(), 1u);
    EXPECT_TRUE(match.shots[0].p1ShotBall);
    EXPECT_FALSE(match.shots[0].isLayup);
    EXPECT_FALSE(pc1().hasBall);
    EXPECT_EQ(shooter1().GetNumPumpFakes(), 0);
    EXPECT_EQ(sounds->Count("Play_tap"), 1);
}

// Recomputes the launch from where the ball really appeared. The angle falls by 3° per unit of
// distance: 8 away gives 60 - 24 = 36°.
TEST_F(ShooterTest, JumpShotLaunchesAtTheArchFromItsDistanceWithTheRolledFactors) {
    StartWindup(-1);
    Seconds(0.65f);
    ASSERT_TRUE(pc1().isJumpShooting);
    Random::QueueInts({0, 99});  // factors (1, 1); a flat shot would take (0.45, 1.75)
    Release(pc1());
    GameObject* ball = WaitForBall();
    ASSERT_NE(ball, nullptr);
    const Vec2 at = ball->transform().position();
    const float d = std::fabs(at.x - CourtLayout::kHoop.x);
    const Vec2 target = CourtLayout::kHoop + CourtLayout::kShootTargetOffset;
    Vec2 expected = shooter1().BallisticVel(at, target, std::min(60 - 3 * d, 66.f));
    // The ratio y / |x| is the tangent of the launch angle, so 0.65 stands for about 33°, which is
    // reached some 9 units from the hoop. Flatter shots are slowed forwards and lifted.
    if (expected.y / std::fabs(expected.x) < 0.65f) expected = {expected.x * 0.45f, expected.y * 1.75f};
    const Vec2 v = BallVelocity(ball);
    EXPECT_NEAR(v.x, expected.x, 1e-3f);
    EXPECT_NEAR(v.y, expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(ball->GetComponent<Rigidbody2D>()->angularVelocity(), 550.f);
    EXPECT_FALSE(match.shots[0].is3PT);
}

// With the hoop at 7.6, a body at -1.9 has its toe at -1.72, 9.32 away, and one at -2.2 has it at
// -2.02, 9.62 away. The line lies between the two.
TEST_F(ShooterTest, ThreePointAttemptIsMeasuredFromTheFrontFoot) {
    // The front foot sits 0.18 ahead of the body at scale 1.2.
    for (auto [x, three] : {std::pair{-1.9f, false}, std::pair{-2.2f, true}}) {
        SCOPED_TRACE(x);
        // WaitForBall would otherwise hand back the ball of the first round.
        match.spawned.clear();
        match.shots.clear();
        pc1().Reset();
        StartWindup(x);
        const float toe = shooter1().GetDistanceToHoop(p1.frontToe->transform().position());
        // Checks the setup itself: if the foot or the line moved, the test stops here and does not
        // blame the shot.
        ASSERT_EQ(toe >= Shooter::THREEPOINT_DISTANCE_FOR_TOE, three) << toe;
        pc1().jumpShotWindupTimer = 0.6f;
        Release(pc1());
        ASSERT_NE(WaitForBall(), nullptr);
        ASSERT_EQ(match.shots.size(), 1u);
        EXPECT_EQ(match.shots[0].is3PT, three);
        // Gives the jump time to finish before the next round resets the controller.
        Seconds(1.5f);
    }
}

// Release is never called here; coming down with the button still held has to send the release
// message, and just once.
TEST_F(ShooterTest, HeldButtonIsReleasedOnLanding) {
    StartWindup();
    Seconds(2.0f);  // up and down again without letting go
    ASSERT_EQ(match.spawned.size(), 1u);
    EXPECT_EQ(match.releaseMsgs.size(), 1u);
    EXPECT_TRUE(match.releaseMsgs[0]);  // landed: late
}

// 0.42 is past the pump-fake limit, so the first release starts the delayed shot and the other two
// arrive while it is still pending.
TEST_F(ShooterTest, SecondReleaseDuringTheDelayMakesNoSecondBall) {
    StartWindup();
    pc1().jumpShotWindupTimer = 0.42f;
    Release(pc1());
    Release(pc1());
    Release(pc1());
    Seconds(1.0f);
    EXPECT_EQ(match.spawned.size(), 1u);
    EXPECT_EQ(match.shots.size(), 1u);
}

// The ball is lost between the release and the launch, so neither a ball nor a counted attempt may
// follow.
TEST_F(ShooterTest, BallStolenWhileTheReleaseWaitsLeavesNoBall) {
    StartWindup();
    pc1().jumpShotWindupTimer = 0.41f;
    Release(pc1());
    pc1().BallStolen();
    Seconds(0.5f);
    EXPECT_TRUE(match.spawned.empty());
    EXPECT_TRUE(match.shots.empty());
}

TEST_F(ShooterTest, SpaceKeyReleasesAPersonsShotButNotTheComputers) {
    StartWindup();
    pc1().jumpShotWindupTimer = 0.6f;
    engine.input().PressKey(Key::Space);
    Steps(1);
    engine.input().ReleaseKey(Key::Space);
    ASSERT_NE(WaitForBall(), nullptr);

    // The computer's character ignores the key.
    Place(p1, -9);
    Place(p2, -2);
    pc2().GetBall();
    Seconds(0.4f);
    pc2().SetJumpButtonDown(true);
    Steps(1);
    pc2().SetJumpButtonDown(false);
    // Past the pump-fake limit, so a key that did reach this character would end the windup with a
    // shot.
    pc2().jumpShotWindupTimer = 0.5f;
    match.spawned.clear();
    engine.input().PressKey(Key::Space);
    Steps(1);
    engine.input().ReleaseKey(Key::Space);
    Steps(1);
    EXPECT_TRUE(pc2().jumpShotWindingup);
    EXPECT_EQ(p2.shooter->GetNumPumpFakes(), 0);
}

// From x = 6, 1.6 short of the hoop, the press starts a lay-up, for which the 0.4 limit does not
// apply.
TEST_F(ShooterTest, LayupIsAShotAtAnyWindupTime) {
    Place(p2, -8);
    Place(p1, 6.0f);
    GiveBall(p1);
    Press(pc1());
    ASSERT_TRUE(pc1().startingLayup);
    Release(pc1());  // at once: never a pump fake
    GameObject* ball = WaitForBall(0.5f);
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(match.shots.size(), 1u);
    EXPECT_TRUE(match.shots[0].isLayup);
    EXPECT_FALSE(match.shots[0].dunkTriggered);
    Vec2 v = BallVelocity(ball);
    EXPECT_GT(v.x, 0.f);
    // The upward speed is 12, 10.2 or 8.4, depending on a roll this test does not queue.
    EXPECT_TRUE(std::fabs(v.y - 12) < 1e-3f || std::fabs(v.y - 12 * 0.85f) < 1e-3f ||
                std::fabs(v.y - 12 * 0.7f) < 1e-3f)
        << v.y;
    EXPECT_FLOAT_EQ(ball->GetComponent<Rigidbody2D>()->angularVelocity(), 0.f);
}

// Runs for both characters, since start, throw and shooter flag must all be mirrored for player 2.
TEST_F(ShooterTest, DunkProbeReleasesADunkAndTheCharacterHangsOnTheRim) {
    for (CharacterParts* p : {&p1, &p2}) {
        SCOPED_TRACE(p->controller->isPlayer2);
        match.spawned.clear();
        match.shots.clear();
        PlayerController& pc = *p->controller;
        Place(*p, p == &p1 ? 4.f : -4.f);
        GiveBall(*p);
        pc.SetJumpButtonDown(true);
        Steps(1);
        pc.SetJumpButtonDown(false);
        ASSERT_TRUE(pc.jumpShotWindingup);
        // The flags and the direct DunkTriggered call take the place of a run-up in which the
        // probe touches the rim.
        pc.dunkWindingup = true;
        p->shooter->isLayup = true;
        p->shooter->DunkTriggered();
        GameObject* ball = WaitForBall(0.2f);
        ASSERT_NE(ball, nullptr);
        Vec2 v = BallVelocity(ball);
        EXPECT_FLOAT_EQ(v.x, p == &p1 ? 3.5f : -3.5f);
        EXPECT_FLOAT_EQ(v.y, -5.f);
        ASSERT_EQ(match.shots.size(), 1u);
        EXPECT_TRUE(match.shots[0].dunkTriggered);
        EXPECT_EQ(match.shots[0].p1ShotBall, p == &p1);
        // Gravity does not move a static body, which is what keeps the character hanging. It must
        // be dynamic again within 0.8 seconds, or it would never come down.
        EXPECT_EQ(body(*p).bodyType(), BodyType::Static);
        Seconds(0.8f);
        EXPECT_EQ(body(*p).bodyType(), BodyType::Dynamic);
        Seconds(1.0f);
        pc.Reset();
        Steps(5);
    }
}

TEST_F(ShooterTest, ComputersLayupInAScrimmageIsThrownBadly) {
    match.scrimmage = true;
    match.p2Score = 4;
    Place(p1, 8);
    Place(p2, -6.0f);
    pc2().GetBall();
    Seconds(0.4f);
    // Release point 0.6 ahead of the body: 1.0 short of the hoop, the lay-up band of the
    // character's own speed (1.25 at a stand), mirrored, times 2.5 and 3 more to the left.
    ASSERT_NEAR(p2.shooter->GetDistanceToHoop(p2.releasePoint->transform().position()), 1.0f, 0.1f);
    Press(pc2());
    Release(pc2());
    GameObject* ball = WaitForBall(0.5f);
    ASSERT_NE(ball, nullptr);
    Vec2 v = BallVelocity(ball);
    // -3.125 - 3 = -6.125, while the upward speed is 3 above the usual 12.
    EXPECT_NEAR(v.x, -1.25f * 2.5f - 3, 1e-3f);
    EXPECT_FLOAT_EQ(v.y, 15.f);
    EXPECT_FALSE(match.shots[0].p1ShotBall);
}

TEST_F(ShooterTest, ComputersHopelessJumpShotCloseToWinningIsSpoiled) {
    match.noWay = true;
    match.closeToWinning = true;
    Place(p1, 8);
    Place(p2, 0);
    pc2().GetBall();
    Seconds(0.4f);
    Press(pc2());
    pc2().jumpShotWindupTimer = 0.6f;
    // The first number is used up by the factor roll, even though a late computer ignores it.
    // Without it the 10 would go to that roll and not to the spoil.
    Random::QueueInts({0, 10});  // any release factors, then the long spoil
    Release(pc2());
    GameObject* ball = WaitForBall();
    ASSERT_NE(ball, nullptr);
    const Vec2 at = ball->transform().position();
    const float d = std::fabs(at.x + CourtLayout::kHoop.x);
    ASSERT_LT(d, 9.25f);
    // Player 2's hoop is at the negated x, so the sign is turned by hand and the distance above
    // adds kHoop.x.
    const Vec2 target{-CourtLayout::kHoop.x, CourtLayout::kHoop.y + CourtLayout::kShootTargetOffset.y};
    const Vec2 base = p2.shooter->BallisticVel(at, target, std::min(60 - 3 * d, 66.f));
    // Grounded at the release (the jump follows in the same frame): late, (0.89, 1.05) for the computer.
    const Vec2 v = BallVelocity(ball);
    // The spoil scales both parts by 1.45 on top of the late factors: x by 0.89 * 1.45 = 1.29 and
    // y by 1.05 * 1.45 = 1.52.
    EXPECT_NEAR(v.x, base.x * 0.89f * 1.45f, 1e-3f);
    EXPECT_NEAR(v.y, base.y * 1.05f * 1.45f, 1e-3f);
}

}  // namespace
