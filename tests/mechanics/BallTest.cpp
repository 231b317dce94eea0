#include "CourtFixture.h"

#include "mechanics/BasketTrigger.h"
#include "platform/Animator.h"

using namespace corvana;
using namespace corvana::test;

namespace {

struct BallTest : CourtFixture {
    // A ball dropped into the right ring from above.
    Ball& DropIntoRing(float height = 1.5f, float speed = 2) { return Spawn(Hoop() + Vec2{0, height}, {0, -speed}); }
    // The same ball thrown at the floor from just above it, well inside the court.
    void Bounce(Ball& b) {
        b.transform().SetPosition({-3, CourtLayout::kFloorTopY + 0.8f});
        Body(b).SetGravityScale(1);
        Body(b).SetVelocity({0, -6});
        StepUntil([&] { return Body(b).velocity().y > 0; }, 60);
        Park(b);
    }
    // Held still in the air between bounces.
    void Park(Ball& b) {
        b.transform().SetPosition({-3, 2});
        Body(b).SetGravityScale(0);
        Body(b).SetVelocity({});
    }
};

// ---- the layer protocol ----

TEST_F(BallTest, ABallComingDownIntoTheRingCanScoreAndIsCountedOnce) {
    Ball& b = DropIntoRing();
    EXPECT_EQ(LayerOf(b), "Ball");
    ASSERT_TRUE(StepUntil([&] { return b.canScore; }));
    EXPECT_EQ(LayerOf(b), "AboveRimBall");
    EXPECT_TRUE(b.isAboveRim);
    ASSERT_TRUE(StepUntil([&] { return b.didScore; }));
    EXPECT_EQ(LayerOf(b), "ScoredBall");
    ASSERT_EQ(director.baskets.size(), 1u);
    EXPECT_FALSE(director.baskets[0].isEnemyBasket);
    EXPECT_EQ(director.baskets[0].numRimHits, 0);

    // Lifted back above the net and dropped again: still one basket.
    b.transform().SetPosition(Hoop() + Vec2{0, 0.6f});
    Body(b).SetVelocity({0, -3});
    Steps(40);
    EXPECT_EQ(director.baskets.size(), 1u);
}

TEST_F(BallTest, TheLeftBasketCountsForPlayer2) {
    Spawn(Hoop(true) + Vec2{0, 1.5f}, {0, -2});
    Steps(80);
    ASSERT_EQ(director.baskets.size(), 1u);
    EXPECT_TRUE(director.baskets[0].isEnemyBasket);
}

TEST_F(BallTest, ABallEnteringTheNetFromBelowIsNotCounted) {
    Ball& b = Spawn(Hoop() + Vec2{0, -1.f}, {0, 4});  // peaks inside the net, short of the ring
    Steps(60);
    EXPECT_TRUE(director.baskets.empty());
    EXPECT_FALSE(b.canScore);
    EXPECT_FALSE(b.didScore);
}

TEST_F(BallTest, ARimInIsReportedWithItsRimHits) {
    // Comes down onto the back edge of the ring, which knocks it into the net.
    Ball& b = Spawn(Hoop() + Vec2{0.45f, 1.2f}, {0, -1});
    ASSERT_TRUE(StepUntil([&] { return b.numRimHits > 0; }));
    EXPECT_FALSE(b.canBeBlocked);
    Steps(2);  // 0.012 s later
    EXPECT_TRUE(b.canScore);
    ASSERT_TRUE(StepUntil([&] { return b.didScore; }, 150));
    ASSERT_EQ(director.baskets.size(), 1u);
    EXPECT_GE(director.baskets[0].numRimHits, 1);
}

TEST_F(BallTest, AReboundIsRefusedByTheAboveRimTriggerButMayStillScore) {
    Ball& b = DropIntoRing(1.5f);
    b.SetLayerByName(CourtLayers::kReadyToRebound);
    Steps(10);
    EXPECT_FALSE(b.canScore);
    EXPECT_EQ(LayerOf(b), "ReadyToRebound");

    // One that could score keeps that right as a rebound and counts through the net.
    Ball& c = Spawn(Hoop() + Vec2{0, -0.05f + 0.3f}, {0, -1});
    c.canScore = true;
    c.SetLayerByName(CourtLayers::kReadyToRebound);
    Steps(30);
    EXPECT_TRUE(c.didScore);
}

TEST_F(BallTest, HangingOverTheRingTooLongMakesARebound) {
    Ball& b = Spawn({0, 3});
    Body(b).SetBodyType(BodyType::Static);
    b.SetToCanScore();
    Steps(70);  // 1.4 s
    EXPECT_EQ(LayerOf(b), "AboveRimBall");
    Steps(8);
    EXPECT_EQ(LayerOf(b), "ReadyToRebound");
    EXPECT_LT(b.aboveRimTimer, 0.2f);
    EXPECT_TRUE(b.canScore);
}

TEST_F(BallTest, LeavingTheAreaBehindTheBackboardEndsTheRightToScoreForGood) {
    Vec2 behind = Hoop() + Vec2{1.2f, 1.5f};
    Ball& b = Spawn(behind, {-9, 0});
    Body(b).SetGravityScale(0);
    b.SetToCanScore();
    ASSERT_TRUE(StepUntil([&] { return b.hitBehindBackBoard; }, 40));
    EXPECT_EQ(LayerOf(b), "Ball");
    EXPECT_FALSE(b.canScore);

    // Dropped into the ring now, the above-rim trigger no longer helps...
    b.transform().SetPosition(Hoop() + Vec2{0, 1.2f});
    Body(b).SetGravityScale(1);
    Body(b).SetVelocity({0, -2});
    Steps(60);
    EXPECT_TRUE(director.baskets.empty());
    // ...but a dunk or a high lay-up still makes it able to score.
    b.SetToCanScore();
    EXPECT_TRUE(b.canScore);
    EXPECT_EQ(LayerOf(b), "AboveRimBall");
}

TEST_F(BallTest, OnlyADunkedBallStaysBlockableWhileFalling) {
    Ball& plain = Spawn({-4, 3});
    Ball& dunked = Spawn({4, 3});
    Body(plain).SetVelocity({0, -3});
    Body(dunked).SetVelocity({0, -3});
    dunked.wasDunked = true;
    Steps(1);
    EXPECT_TRUE(plain.CanBeBlocked());
    Steps(2);  // past -4
    EXPECT_FALSE(plain.CanBeBlocked());
    EXPECT_TRUE(dunked.CanBeBlocked());
}

// ---- floor bounces ----

TEST_F(BallTest, BounceVolumesFallWithEachBounceAndStopAfterFive) {
    Ball& b = Spawn({-3, 0});
    Steps(15);  // past the silent start
    for (int i = 0; i < 7; ++i) Bounce(b);
    EXPECT_EQ(sounds->bounceVolumes, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0.25f}));
    EXPECT_EQ(director.bounceVibrations, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(BallTest, AScoringBallLosesItOnASoundingBounceButNotWhenSilent) {
    // Within 0.2 s of its creation the floor is silent and changes nothing.
    Ball& early = Spawn({-3, CourtLayout::kFloorTopY + 0.3f}, {0, -5});
    early.SetToCanScore();
    Steps(6);
    EXPECT_TRUE(sounds->bounceVolumes.empty());
    EXPECT_TRUE(early.canScore);

    // A sounding bounce resets it to the just-shot state.
    Park(early);
    Steps(10);
    Bounce(early);
    EXPECT_EQ(sounds->bounceVolumes.size(), 1u);
    EXPECT_FALSE(early.canScore);
    EXPECT_EQ(LayerOf(early), "Ball");
    EXPECT_TRUE(early.canBeBlocked);

    // After five sounding bounces the floor no longer takes the right to score.
    for (int i = 0; i < 4; ++i) Bounce(early);
    early.SetToCanScore();
    Bounce(early);
    EXPECT_EQ(sounds->bounceVolumes.size(), 5u);
    EXPECT_TRUE(early.canScore);
}

TEST_F(BallTest, AScoredBallBouncesWithSoundButWithoutVibration) {
    Ball& b = DropIntoRing();
    ASSERT_TRUE(StepUntil([&] { return b.didScore; }));
    Steps(15);
    Bounce(b);
    ASSERT_FALSE(sounds->bounceVolumes.empty());
    EXPECT_FLOAT_EQ(sounds->bounceVolumes[0], 1);
    EXPECT_TRUE(director.bounceVibrations.empty());
}

// ---- a ball stuck on the rim ----

TEST_F(BallTest, AStuckBallIsNudgedAfterTenSecondsAndLiftedOnceAfterTwenty) {
    Ball& b = Spawn({2, 3});
    Body(b).SetGravityScale(0);
    b.secondsAlive = 10.5f;
    Steps(30);
    EXPECT_GT(Body(b).velocity().x, 0.05f);
    EXPECT_FALSE(b.movedToGetUnstuck);

    b.secondsAlive = 20.5f;
    Steps(1);
    EXPECT_TRUE(b.movedToGetUnstuck);
    EXPECT_NEAR(b.transform().position().x, 0, 0.1f);
    EXPECT_NEAR(b.transform().position().y, 4, 0.1f);
    Steps(10);
    EXPECT_NEAR(b.transform().position().x, 0, 0.2f);  // once only
}

// ---- basket stars and out-of-bounds ----

TEST(BasketStarsTest, TriggerByPointsDunkAndSide) {
    struct Case { int points; bool dunk; bool own; const char* trigger; };
    const Case cases[] = {
        {3, false, true, "Score3"},      {3, false, false, "Score3Enemy"}, {2, true, true, "ScoreDunk"},
        {2, true, false, "Score2Enemy"}, {2, false, true, "Score2"},       {2, false, false, "Score2Enemy"},
        {0, false, true, "Score2"},      {0, true, true, "ScoreDunk"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(BasketTrigger::StarTrigger(c.points, c.dunk, c.own), c.trigger)
            << c.points << " " << c.dunk << " " << c.own;
}

TEST_F(BallTest, PlayerTwosThreeIsTheEnemysStarsExceptInATwoPlayerGame) {
    director.points = 3;
    Ball& first = Spawn(Hoop(true) + Vec2{0, 1.5f}, {0, -2});
    ASSERT_TRUE(StepUntil([&] { return first.didScore; }));
    Steps(1);
    EXPECT_EQ(court->left.front->lastStars, "Score3Enemy");
    EXPECT_GT(court->left.visual->shakeDuration, 0.5f);

    director.twoPlayer = true;
    Ball& second = Spawn(Hoop(true) + Vec2{0, 1.5f}, {0, -2});
    ASSERT_TRUE(StepUntil([&] { return second.didScore; }));
    Steps(1);
    EXPECT_EQ(court->left.front->lastStars, "Score3");
}

TEST_F(BallTest, OnlyAnAirBallFlyingOutDrawsThePhrase) {
    auto flyOut = [&](auto prepare) {
        voice->heard.clear();
        Ball& b = Spawn({8.8f, 3}, {8, 0});
        Body(b).SetGravityScale(0);
        prepare(b);
        Steps(20);
        return voice->heard.size();
    };
    EXPECT_EQ(flyOut([](Ball&) {}), 1u);
    EXPECT_EQ(flyOut([](Ball& b) { b.wasBlocked = true; }), 0u);
    EXPECT_EQ(flyOut([](Ball& b) { b.numRimHits = 1; }), 0u);
    EXPECT_EQ(flyOut([](Ball& b) { b.didScore = true; }), 0u);
}

}  // namespace
