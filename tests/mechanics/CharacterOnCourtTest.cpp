/*
 * Plays whole shots on a built court with physics running and checks that they end in a basket.
 * One match object serves the characters and the court through two interfaces: a shot asks it for
 * a ball, the court makes that ball, and baskets are reported back to the same object's counter. A
 * test places player 1, gives it the ball, works the jump button and steps frames until the ball
 * has dropped.
 */
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "mechanics/Ball.h"
#include "mechanics/Court.h"
#include "mechanics/CourtHooks.h"

using namespace corvana;
using namespace corvana::test;

namespace {

/// The match director as both the characters and the court see it, on the real court.
struct CourtMatch : RecordingMatch, CourtHooks {
    // Filled in only after the court is built, because building the court already needs this
    // object as its hooks; SpawnBall must not run before then.
    Court* court = nullptr;
    int baskets = 0;
    bool TwoPlayerMode() const override { return false; }
    GameObject* SpawnBall(Vec2 at) override {
        GameObject& b = court->SpawnBall(at);
        spawned.push_back(&b);
        return &b;
    }
    void BallSetToCanScore(GameObject& b) override { b.GetComponent<Ball>()->SetToCanScore(); }
    void BallMarkDunked(GameObject& b) override { b.GetComponent<Ball>()->wasDunked = true; }
    void BallMarkLayedUp(GameObject& b) override { b.GetComponent<Ball>()->beingLayedUp = true; }
    int BallInBasket(bool isEnemyBasket, int numRimHits, bool wasBlocked) override {
        ++baskets;
        return 2;
    }
};

/// The court as the gameplay scene builds it, with both characters on it.
struct CharacterOnCourtTest : testing::Test {
    Engine engine;
    CourtMatch match;
    CharacterParts p1, p2;

    CharacterOnCourtTest() {
        Random::ClearQueues();
        match.engine = &engine;
        Court& court = BuildCourt(engine, &match);
        match.court = &court;
        CharacterSetup a;
        a.startPosX = -3;
        a.hoop = court.right.hoop;
        a.shootTarget = court.right.shootTarget;
        a.defendedHoop = court.left.hoop;
        a.match = &match;
        p1 = MakeCharacter(engine, a);
        CharacterSetup b;
        b.name = "Player2";
        b.isPlayer2 = b.isComputer = true;
        b.startPosX = -8;
        b.hoop = court.left.hoop;
        b.shootTarget = court.left.shootTarget;
        b.defendedHoop = court.right.hoop;
        b.match = &match;
        p2 = MakeCharacter(engine, b);
        LinkOpponents(p1, p2);
        Seconds(0.6f);
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame count: a quotient of 29.9999 runs 30 frames,
        // where plain truncation would run 29.
        for (int i = 0; i < static_cast<int>(s / Engine::kFixedStep + 0.5f); ++i) engine.Frame(Engine::kFixedStep);
    }
    void Place(CharacterParts& p, float x) {
        p.root->GetComponent<Rigidbody2D>()->MovePosition({x, CourtLayout::kStartPosY});
        Seconds(0.4f);
    }
    /// Holds the jump button from the ground through the windup and lets go
    /// this long after the press.
    void ShootHeldFor(PlayerController& pc, float held) {
        // Each button edge is raised for exactly one frame. The closing loop waits at most 30
        // frames and ends at once if spawned still holds an earlier ball, so callers clear that
        // list between shots.
        pc.SetJumpButtonDown(true);
        engine.Frame(Engine::kFixedStep);
        pc.SetJumpButtonDown(false);
        Seconds(held);
        pc.SetJumpButtonUp(true);
        engine.Frame(Engine::kFixedStep);
        pc.SetJumpButtonUp(false);
        for (int i = 0; i < 30 && match.spawned.empty(); ++i) engine.Frame(Engine::kFixedStep);
    }
};

TEST_F(CharacterOnCourtTest, WellTimedJumpShotsFromMidRangeGoIn) {
    for (float x : {-1.f, 1.f, 3.f}) {
        SCOPED_TRACE(x);
        match.baskets = 0;
        match.releaseMsgs.clear();
        p1.controller->Reset();
        Place(p1, x);
        p1.controller->GetBall();
        Seconds(0.4f);
        Random::QueueInts({0, 0});  // release factors (1, 1)
        // The jump follows 0.4 s after the press; the top of the jump is 0.3 s later.
        ShootHeldFor(*p1.controller, 0.75f);
        ASSERT_EQ(match.spawned.size(), 1u);
        // Letting go at 0.75 s is 0.05 s past the top of the jump at 0.4 + 0.3 s, close enough to
        // draw no message.
        EXPECT_TRUE(match.releaseMsgs.empty());  // neither early nor late
        Seconds(3);
        EXPECT_EQ(match.baskets, 1);
        engine.Destroy(*match.spawned.back());
        match.spawned.clear();
        Seconds(0.5f);
    }
}

TEST_F(CharacterOnCourtTest, StandingLayupUnderTheHoopGoesIn) {
    Place(p1, 5.8f);
    p1.controller->GetBall();
    Seconds(0.4f);
    // A hold of 0.1 s, far below the jump shot's 0.75 s, is enough to get the ball away here.
    ShootHeldFor(*p1.controller, 0.1f);
    ASSERT_EQ(match.spawned.size(), 1u);
    Seconds(3);
    EXPECT_EQ(match.baskets, 1);
}

TEST_F(CharacterOnCourtTest, DriveToTheHoopEndsInADunkThatHangsOnTheRim) {
    PlayerController& pc = *p1.controller;
    Place(p1, -1);
    pc.GetBall();
    Seconds(0.4f);
    pc.SetMove(1);
    for (int i = 0; i < 200 && p1.shooter->transform().position().x < 4.6f; ++i) engine.Frame(Engine::kFixedStep);
    ASSERT_GT(pc.TowardHoopSpeed(), 3.8f);
    pc.SetJumpButtonDown(true);
    engine.Frame(Engine::kFixedStep);
    pc.SetJumpButtonDown(false);
    ASSERT_TRUE(pc.dunkWindingup);
    // No button-up is sent in this test: the dunk carries on from the press alone.
    for (int i = 0; i < 100 && match.shots.empty(); ++i) engine.Frame(Engine::kFixedStep);
    ASSERT_EQ(match.shots.size(), 1u);
    EXPECT_TRUE(match.shots[0].dunkTriggered);
    EXPECT_TRUE(match.spawned.back()->GetComponent<Ball>()->wasDunked);
    Seconds(3);
    EXPECT_EQ(match.baskets, 1);
    // The hang has to end by itself within the 3 s, with the body dynamic again so that physics
    // moves it.
    EXPECT_FALSE(pc.moveToHangOnRim);
    EXPECT_EQ(p1.root->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Dynamic);
}

}  // namespace
