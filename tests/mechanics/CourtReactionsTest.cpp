/*
 * Checks how the court answers balls and direct calls: the sounds of rim and board, the net, the
 * hoop's pull-down, the drawn ball, the ball that follows a hand, and the shadow. The tests set a
 * part's timer or flag where the starting state matters, advance the fixture's court frame by
 * frame, and read back triggers, colours, transforms or sound counts. A fixed step is 0.02 s, and
 * several step counts sit just before or after a time limit, so changing one can move a check
 * across that limit.
 */
#include "CourtFixture.h"

#include "mechanics/BallVisual.h"
#include "mechanics/CourtLayout.h"
#include "platform/Animator.h"
#include "platform/Renderer.h"

using namespace corvana;
using namespace corvana::test;

namespace {

struct CourtReactionsTest : CourtFixture {
    // Fires the rim's collision handler as the physics would.
    void HitRim() { court->right.rim->OnCollisionEnter2D(Collision2D{}); }
};

TEST_F(CourtReactionsTest, RimHitsCloserThanATenthOfASecondRattleOnce) {
    HitRim();
    Steps(2);  // 0.04 s
    HitRim();
    EXPECT_EQ(sounds->rattles, 1);
    Steps(6);  // 0.12 s after the counted hit
    // This hit comes more than a tenth of a second after both earlier ones, so it counts whichever
    // of them the limit runs from.
    HitRim();
    EXPECT_EQ(sounds->rattles, 2);
    EXPECT_GT(court->right.visual->shakeDuration, 1.5f);
}

TEST_F(CourtReactionsTest, ARealBallOnTheRimAndBackboardRattlesAndThuds) {
    Spawn(Hoop() + Vec2{0.55f, 1}, {0, -2});  // straight onto the back edge
    Steps(40);
    // A ball may bounce on the rim more than once, so only a minimum is fixed.
    EXPECT_GE(sounds->rattles, 1);
    Spawn(Hoop() + Vec2{0.2f, 0.8f}, {8, 0});
    Steps(20);
    EXPECT_GE(sounds->thuds, 1);
}

// A ball dropped between the back of the ring and the board, from anywhere
// across the gap and at the speeds a rebound has there, never rests in it.
TEST_F(CourtReactionsTest, NoBallStaysWedgedBetweenTheRingAndTheBoard) {
    using namespace CourtLayout;
    struct Drop { float x; Vec2 v; };
    const Drop drops[] = {{0.5f, {0, -1}}, {0.56f, {0, 0}}, {0.6f, {0.5f, -2}}, {0.66f, {-0.5f, -3}},
                          {0.56f, {1.5f, -0.5f}}};
    for (const Drop& d : drops) {
        Ball& b = Spawn(Hoop() + Vec2{d.x, 0.45f}, d.v);
        GameObject& obj = b.gameObject();
        auto inGap = [&] {
            Vec2 p = obj.transform().position() - Hoop();
            return p.x > kRimHalfWidth && p.x < kBackboardFrontX && p.y > -0.1f && p.y < 0.5f;
        };
        // Counts the steps of the current stay and drops to 0 whenever the ball leaves the gap.
        // After the loop it holds the length of the last stay, which must be under 50 steps (1 s).
        int stillInGap = 0;
        for (int i = 0; i < 250; ++i) {  // 5 s
            Steps(1);
            stillInGap = inGap() ? stillInGap + 1 : 0;
        }
        EXPECT_LT(stillInGap, 50) << "dropped at " << d.x << ": still in the gap after 5 s";
        engine.Destroy(obj);
        Steps(1);
    }
}

TEST_F(CourtReactionsTest, TheNetSwishesOnceInTwoSecondsButTheBackZoneAlways) {
    Net& net = *court->right.net;
    // 3 s is past the two-second limit, so the first swish plays. ConsumeTrigger also clears the
    // trigger, so the later readings show only new ones.
    net.timeSinceSwish = 3;
    net.SwishMiddle();
    EXPECT_TRUE(net.anim->ConsumeTrigger("SwishMiddle"));
    Steps(50);  // 1 s
    net.SwishForward();
    EXPECT_FALSE(net.anim->IsTriggerSet("SwishMiddle"));
    net.Shake();
    EXPECT_FALSE(net.anim->IsTriggerSet("Shake"));
    // The back zone ignores the limit but still restarts it, which is why the last Shake needs
    // another 105 steps (2.1 s) before it.
    net.SwishBack();
    EXPECT_TRUE(net.anim->IsTriggerSet("SwishBack"));
    EXPECT_FLOAT_EQ(net.timeSinceSwish, 0);
    Steps(105);
    net.Shake();
    EXPECT_TRUE(net.anim->IsTriggerSet("Shake"));
}

TEST_F(CourtReactionsTest, ABallThroughTheNetSwishesIt) {
    // Puts the net past its two-second limit, so the swish of this ball is not held back.
    court->right.net->timeSinceSwish = 5;
    court->right.front->SetEnabled(false);  // keep the triggers for reading
    Ball& b = Spawn(Hoop() + Vec2{0, 1.2f}, {0, -2});
    ASSERT_TRUE(StepUntil([&] { return b.didScore; }));
    Steps(5);
    EXPECT_TRUE(court->right.net->anim->IsTriggerSet("SwishMiddle"));
}

TEST_F(CourtReactionsTest, PullDownRunsInRealTimeAndHoldsForSevenTenths) {
    // At quarter speed, 0.5 s of real frames is only 0.125 s of game time, so a pull-down driven
    // by game time would fall short at the first check.
    engine.SetTimeScale(0.25f);
    HoopVisualAnchor& anchor = *court->right.anchor;
    anchor.PullDownHoop();
    for (int i = 0; i < 30; ++i) engine.Frame(1.f / 60);  // 0.5 s of real time
    EXPECT_NEAR(anchor.transform().localRotation(), 4, 0.01f);
    EXPECT_TRUE(anchor.isPulledDown);
    // Ends as soon as the hoop is released; the 400 frames (about 6.7 s) only keep the wait from
    // running forever.
    for (int i = 0; i < 400 && anchor.isPulledDown; ++i) engine.Frame(1.f / 60);
    EXPECT_FALSE(anchor.isPulledDown);
    for (int i = 0; i < 30; ++i) engine.Frame(1.f / 60);
    EXPECT_NEAR(anchor.transform().localRotation(), 0, 0.01f);
    // The left hoop is mirrored, so the same pull turns it by -4 instead of 4.
    court->left.anchor->PullDownHoop();
    for (int i = 0; i < 30; ++i) engine.Frame(1.f / 60);
    EXPECT_NEAR(court->left.anchor->transform().localRotation(), -4, 0.01f);
}

// ---- the drawn ball ----

TEST_F(CourtReactionsTest, FlickerTimesAddUpAndStartBright) {
    BallVisual& v = *court->ballVisual;
    v.StopFlicker();
    v.flickerStopped = false;
    v.StopFlicker();  // a stop sets the next first phase to show at once
    v.Flicker();
    Steps(1);
    EXPECT_EQ(v.ball->color, v.flickeringColor);
    EXPECT_EQ(v.ball->sprite.texture, v.ballBlocked.texture);
    Steps(9);  // 0.2 s after the block
    // The second flicker starts while the first still runs. Running at 1.16 s and stopped at 1.24
    // s puts the end near 1.2 s, so the times add up instead of the later one replacing the
    // earlier.
    v.ShortFlicker();
    Steps(48);  // 1.16 s after the block
    EXPECT_FALSE(v.flickerStopped);
    Steps(4);  // 1.24 s
    EXPECT_TRUE(v.flickerStopped);
    EXPECT_EQ(v.ball->color, v.nonFlickeringColor);
}

TEST_F(CourtReactionsTest, ARedFlickerAlternatesWhiteAndRed) {
    BallVisual& v = *court->ballVisual;
    v.flickerStopped = false;
    v.StopFlicker();
    std::vector<Color> seen;
    v.FlickerRed();
    for (int i = 0; i < 15; ++i) {
        engine.Frame(Engine::kFixedStep);
        // Stores a colour only when it changes, so the list holds the phases in order and not one
        // entry per frame.
        if (seen.empty() || !(seen.back() == v.ball->color)) seen.push_back(v.ball->color);
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], v.flickeringColor);
    EXPECT_EQ(seen[1], v.flickeringColorRed);
    EXPECT_EQ(seen[2], v.flickeringColor);
}

TEST_F(CourtReactionsTest, SetVisualTakesTheItemColoursAndKeepsTheBallSprite) {
    BallVisual& v = *court->ballVisual;
    std::vector<Color> colours = {Colors::White, Colors::Red, Colors::Green, Color::RGB(10, 20, 30), Colors::Yellow};
    auto sprite = v.ball->sprite.texture;
    // The three indexes pick the ball's colour (3), the fill's sprite (2) and the fill's colour
    // (4).
    v.SetVisual(colours, BallSprites::Fills(), {3, 2, 4});
    EXPECT_EQ(v.ball->color, colours[3]);
    EXPECT_EQ(v.ball->sprite.texture, sprite);
    EXPECT_EQ(v.ballFill->color, colours[4]);
    EXPECT_EQ(v.ballFill->sprite.texture, BallSprites::Fills()[2].texture);
    // An item out of the tables changes nothing it cannot look up.
    v.SetVisual(colours, BallSprites::Fills(), {99, -1, 1});
    EXPECT_EQ(v.ball->color, colours[3]);
    // Each index is looked up on its own: 99 leaves the ball's colour alone, while the valid 1
    // still recolours the fill.
    EXPECT_EQ(v.ballFill->color, colours[1]);
}

TEST_F(CourtReactionsTest, AFollowingIkBallLagsAFastTargetAndAFixedOneNever) {
    GameObject& target = engine.CreateObject("Hand");
    target.transform().SetPosition({-5, 0});
    IkBall& ik = *court->ikBall;
    ik.transform().SetPosition({-5, 0});
    ik.FollowTarget(target);
    for (int i = 0; i < 60; ++i) {
        // The target moves at 12 units a second and the ball at 9, so the gap grows by 3 a second,
        // to about 3.6 after 60 steps (1.2 s). The bound of 2.5 leaves some room.
        target.transform().SetPosition(target.transform().position() + Vec2{12 * Engine::kFixedStep, 0});
        engine.Frame(Engine::kFixedStep);
    }
    EXPECT_FLOAT_EQ(ik.moveSpeed, 9);
    float lag = target.transform().position().x - ik.transform().position().x;
    EXPECT_GT(lag, 2.5f);
    ik.FixToTarget(target);
    engine.Frame(Engine::kFixedStep);
    EXPECT_EQ(ik.transform().position(), target.transform().position());
}

TEST_F(CourtReactionsTest, TheShadowFollowsOnTheFloorAndShrinksWithoutClamp) {
    Shadow& s = *court->ballShadow;
    GameObject& ik = *court->ikBallObject;
    ik.transform().SetPosition({3, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(s.transform().position().x, 3);
    EXPECT_FLOAT_EQ(s.transform().position().y, s.startingY);
    ik.transform().SetPosition({3, 40});
    Steps(1);
    // At height 40 the scale has fallen to zero or below; a small positive minimum on it would
    // fail here.
    EXPECT_LE(s.transform().localScale().y, 0);
}

}  // namespace
