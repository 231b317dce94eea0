/*
 * Tests shot blocking at two levels. The deflection formula is called directly with a roll and
 * velocities, and its results are compared with hand-worked numbers. The component is then placed
 * in a scene with a floating defender, a trigger box, a ball and a hoop, where fake hooks supply
 * the ball's flags and count the reactions. Rolls are queued before the contact that uses them,
 * and the box is resized by running a frame after the defender moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "state/Stats.h"
#include "sound/VoiceOvers.h"
#include "mechanics/PlayerController.h"
#include "mechanics/ShotBlocker.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Random.h"

using namespace corvana;

namespace {

TEST(BlockShot, DeflectionByRollBandShooterAndFacing) {
    // Exact rows, worked by hand.
    auto d = ShotBlocker::Deflect(80, {-4, 6}, {0, 0}, true, true, false, false);
    EXPECT_NEAR(d.velocity.x, 2.6f, 1e-5f);  // -0.65 x -4
    EXPECT_NEAR(d.velocity.y, 8.1f, 1e-5f);  // 1.35 x 6
    EXPECT_TRUE(d.isBlock);

    d = ShotBlocker::Deflect(70, {-4, 6}, {0, 0}, true, true, false, false);
    EXPECT_NEAR(d.velocity.x, 1.75f, 1e-5f);  // 1.2 raised to the floor
    EXPECT_NEAR(d.velocity.y, 7.5f, 1e-5f);
    EXPECT_TRUE(d.isBlock);

    // A moving third argument adds 0.75 of its x and 0.25 of its y. Here x is 3 + 0.6 = 3.6,
    // already past the 1.75 floor, and y is 0.5 + 7.5 = 8.
    d = ShotBlocker::Deflect(40, {-4, 6}, {4, 2}, true, true, false, false);
    EXPECT_NEAR(d.velocity.x, 3.6f, 1e-5f);  // 0.75 x 4 + 0.6
    EXPECT_NEAR(d.velocity.y, 8.0f, 1e-5f);  // 0.25 x 2 + 1.25 x 6
    EXPECT_TRUE(d.isBlock);

    // Player 2 facing right with t < 0: the term turns round and counts as a tip.
    d = ShotBlocker::Deflect(80, {4, 6}, {0, 0}, true, true, false, false);
    // -0.65 x 4 = -2.6 would send the ball left, against the facing, so the sign is turned. The
    // roll of 80 alone therefore does not make it a block.
    EXPECT_NEAR(d.velocity.x, 2.6f, 1e-5f);
    EXPECT_FALSE(d.isBlock);
    // Player 1 facing left with t > 0 likewise.
    d = ShotBlocker::Deflect(80, {-4, 6}, {0, 0}, false, false, false, false);
    EXPECT_NEAR(d.velocity.x, -2.6f, 1e-5f);
    EXPECT_FALSE(d.isBlock);

    d = ShotBlocker::Deflect(20, {-4, 6}, {0, 0}, false, false, false, false);
    EXPECT_NEAR(d.velocity.x, -1.75f, 1e-5f);  // tip: 0.15 x -4 = -0.6, lowered to -1.75
    EXPECT_NEAR(d.velocity.y, 8.4f, 1e-5f);    // 1.4 x 6
    EXPECT_FALSE(d.isBlock);

    // The lowest band tips the user's shot harder than the computer's.
    EXPECT_NEAR(ShotBlocker::Deflect(0, {-4, 6}, {0, 0}, false, false, false, false).velocity.x, -3.f, 1e-5f);
    // -3 is 0.75 x -4 and -2.8 is 0.35 x -8. The faster ball matters: 0.35 x -4 is only -1.4,
    // below the 1.75 minimum, and would not show the factor.
    EXPECT_NEAR(ShotBlocker::Deflect(0, {-8, 6}, {0, 0}, false, false, true, false).velocity.x, -2.8f, 1e-5f);

    // A dunk always leaves upward at 15.
    d = ShotBlocker::Deflect(80, {-2, -5}, {1, 3}, false, false, false, true);
    EXPECT_FLOAT_EQ(d.velocity.y, 15.f);
    EXPECT_LE(d.velocity.x, -1.75f);
}

// Gives the same flags for whatever object is asked about. SetWasBlocked writes into those flags,
// so the next ReadBall reports a blocked ball, as the real one would after its first deflection.
struct FakeBlockHooks : ShotBlockerHooks {
    BlockableBall flags;
    int blockedMarks = 0, goodMoments = 0, flickers = 0;
    std::optional<BlockableBall> ReadBall(GameObject&) override { return flags; }
    void SetWasBlocked(GameObject&) override {
        flags.wasBlocked = true;
        ++blockedMarks;
    }
    void MarkGoodMoment() override { ++goodMoments; }
    void FlickerDrawnBall() override { ++flickers; }
};

// The engine owns the objects, and the raw pointers are filled in by SetUp. The defaults describe
// a defender who may block: airborne, five seconds without the ball, and eight units from the
// hoop, so the box starts at its normal width.
struct BlockerScene : testing::Test {
    Engine engine;
    FakeBlockHooks hooks;
    PlayerController* defender = nullptr;
    PlayerController* shooter = nullptr;
    ShotBlocker* blocker = nullptr;
    VoiceOvers* voice = nullptr;
    GameObject* hoop = nullptr;
    Rigidbody2D* ballBody = nullptr;
    Collider2D* ballCollider = nullptr;

    void SetUp() override {
        // The counter is static and would otherwise carry over from an earlier test.
        Stats::numBlocks = 0;
        // Bodies float: only the block box's trigger matters here.
        engine.physics().SetGravity({0, 0});
        GameObject& d = engine.CreateObject("Defender");
        d.AddComponent<Rigidbody2D>();
        defender = &d.AddComponent<PlayerController>();
        GameObject& s = engine.CreateObject("Shooter");
        shooter = &s.AddComponent<PlayerController>();
        defender->opponent = shooter;
        defender->grounded = false;
        defender->timeWithoutBall = 5;
        defender->isPlayer2 = true;
        defender->facingRight = true;

        GameObject& box = engine.CreateObject("ShotBlocker", &d);
        box.transform().SetLocalPosition({0, 1});
        box.AddComponent<BoxCollider2D>(Vec2{0.12f, 1.0f}, Vec2{}, true);
        blocker = &box.AddComponent<ShotBlocker>();
        blocker->pc = defender;
        blocker->hooks = &hooks;
        voice = &engine.CreateObject("VoiceOvers").AddComponent<VoiceOvers>();
        blocker->voiceOvers = voice;
        hoop = &engine.CreateObject("Hoop");
        hoop->transform().SetPosition({8, 1});
        blocker->opponentHoop = hoop;

        GameObject& ball = engine.CreateObject("Ball(Clone)");
        ball.SetTag("Ball");
        // At the height of the box but three units to its left, so nothing touches until a test
        // moves the ball or calls the trigger itself.
        ball.transform().SetPosition({-3, 1});
        ballBody = &ball.AddComponent<Rigidbody2D>();
        ballCollider = &ball.AddComponent<CircleCollider2D>(0.12f);
    }
};

TEST_F(BlockerScene, AShotFlyingIntoAnAirborneDefendersBoxIsDeflectedOnce) {
    ballBody->SetVelocity({-6, 0});
    ballBody->gameObject().transform().SetPosition({2, 1});
    // Must be queued before the frames run, because the roll is drawn at the contact. 80 falls in
    // the band that reverses x by 0.65.
    Random::QueueInts({80});
    for (int i = 0; i < 30; ++i) engine.Frame(Engine::kFixedStep);
    EXPECT_EQ(hooks.blockedMarks, 1);
    EXPECT_NEAR(ballBody->velocity().x, 3.9f, 1e-3f);  // -0.65 x -6, facing right
    EXPECT_EQ(Stats::numBlocks, 1);                     // a person's block counts
    EXPECT_EQ(voice->LastHeard(), "PlayBlocked");
    EXPECT_EQ(hooks.goodMoments, 1);
    EXPECT_EQ(hooks.flickers, 1);
}

TEST_F(BlockerScene, RefusedBallsAndDefenders) {
    struct Case {
        const char* what;
        bool grounded;
        float timeWithoutBall;
        BlockableBall flags;
    };
    // Each row breaks one condition of a block that would otherwise be allowed. The second sits on
    // the limit: exactly 2 seconds without the ball is refused, while 2.01 is accepted further
    // down.
    const std::vector<Case> cases = {
        {"grounded defender", true, 5, {}},
        {"own fresh shot", false, 2, {}},
        {"scored", false, 5, {true, false, true, false, false}},
        {"already blocked", false, 5, {false, true, true, false, false}},
        {"no longer blockable", false, 5, {false, false, false, false, false}},
        {"jump ball", false, 5, {false, false, true, true, false}},
    };
    for (const Case& c : cases) {
        defender->grounded = c.grounded;
        defender->timeWithoutBall = c.timeWithoutBall;
        hooks.flags = c.flags;
        // Called directly, so the refusal depends on the flags and the defender and not on the
        // ball reaching the box.
        blocker->OnTriggerEnter2D(*ballCollider);
        EXPECT_EQ(hooks.blockedMarks, 0) << c.what;
    }
    // The computer's own blocks are not the user's statistics.
    defender->grounded = false;
    defender->timeWithoutBall = 2.01f;
    defender->isComputer = true;
    hooks.flags = {};
    // A roll of 20 lies in the tip band, which is why the voice line differs from the one heard
    // after a roll of 80.
    Random::QueueInts({20});
    blocker->OnTriggerEnter2D(*ballCollider);
    EXPECT_EQ(hooks.blockedMarks, 1);
    EXPECT_EQ(Stats::numBlocks, 0);
    EXPECT_EQ(voice->LastHeard(), "PlayTipped");
}

TEST_F(BlockerScene, BoxWidensNearTheDefendedHoopForAPersonMoreThanForTheComputer) {
    auto* box = blocker->GetComponent<BoxCollider2D>();
    engine.Frame(Engine::kFixedStep);
    EXPECT_EQ(box->size(), (Vec2{0.12f, 1.0f}));
    // The box is now 0.5 from the hoop at x 8, inside the limit of 1. The size changes only once
    // the following frame has run.
    defender->gameObject().transform().SetPosition({7.5f, 0});
    engine.Frame(Engine::kFixedStep);
    EXPECT_TRUE(blocker->wideShotBlocker);
    EXPECT_EQ(box->size(), ShotBlocker::kWidePersonSize);
    defender->gameObject().transform().SetPosition({5, 0});
    engine.Frame(Engine::kFixedStep);
    EXPECT_EQ(box->size(), ShotBlocker::kNormalSize);
    defender->isComputer = true;
    defender->gameObject().transform().SetPosition({8.5f, 0});
    engine.Frame(Engine::kFixedStep);
    EXPECT_EQ(box->size(), ShotBlocker::kWideComputerSize);
}

// The box is wide exactly while its own x is within 1 of the hoop's, however
// its holder is scaled or turned, right up to the line from either side.
TEST_F(BlockerScene, BoxIsWideExactlyWithinOneOfTheHoop) {
    Transform& holder = defender->gameObject().transform();
    const Transform& box = blocker->transform();
    // Compares against the box's world x, not the holder's. A failed ASSERT leaves only this
    // lambda, so the sweep goes on to the next position.
    auto expectRule = [&](float x) {
        holder.SetPosition({x, 0});
        engine.Frame(Engine::kFixedStep);
        ASSERT_EQ(blocker->wideShotBlocker, std::fabs(box.position().x - 8) < 1)
            << "holder x " << x << ", box x " << box.position().x;
    };
    // The sideways offset separates box and holder. With size 1.3 and no turn it becomes 0.39, so
    // a holder at 6.65 has its box at 7.04 and must be wide, although the holder itself is 1.35
    // away.
    blocker->gameObject().transform().SetLocalPosition({0.3f, 1});
    for (float turn : {0.f, 25.f, -140.f}) {
        for (float size : {1.f, 1.3f}) {
            holder.SetRotation(turn);
            holder.SetLocalScale({size, size});
            for (float x = 5.5f; x < 10.5f; x += 0.05f) expectRule(x);
            // Sweeping back crosses both edges from the other side, which would show a width that
            // depended on the previous state.
            for (float x = 10.5f; x > 5.5f; x -= 0.05f) expectRule(x);
        }
    }
    holder.SetRotation(0);
    holder.SetLocalScale({1, 1});
    blocker->gameObject().transform().SetLocalPosition({0, 1});
    // With the offset gone, box x equals holder x. 7 and 9 are exactly 1 away and must be narrow;
    // the next float towards 8 must be wide, and stepping back must narrow it again.
    for (float x : {7.f, std::nextafter(7.f, 8.f), 7.f, 9.f, std::nextafter(9.f, 8.f), 9.f}) expectRule(x);
}

}  // namespace
