/*
 * Runs tweens in real engines at a steady 60 frames a second and checks where they stand after a
 * counted number of frames. The easing curves are tested on their own first, since later positions
 * are worked out from them. Tweens are started through static calls that take no engine, advance
 * as the engine runs frames, and are watched through object poses, callbacks and handles. The
 * active count shows whether ended tweens have left the system.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"

using namespace corvana;

namespace {

// Frame counts below turn into seconds by this step: 60 frames are one second, 15 a quarter.
constexpr float kFrame = 1.f / 60;

void Frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        // The cast relies on the enumerators running without gaps from 0 to kEaseCount - 1; a new
        // curve inside that range is tested without further work here.
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(ApplyEase(e, 0), 0.f, 1e-6f) << "ease " << i;
        EXPECT_NEAR(ApplyEase(e, 1), 1.f, 1e-6f) << "ease " << i;
        // Progress outside 0 to 1 must be clamped before the formula, or a curve such as InQuad
        // would give 9 at -3.
        EXPECT_NEAR(ApplyEase(e, -3), 0.f, 1e-6f) << "ease " << i << " below range";
        EXPECT_NEAR(ApplyEase(e, 7), 1.f, 1e-6f) << "ease " << i << " above range";
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // Values worked out from the formulas: InExpo at 0.5 is 2^-5 = 0.03125, and InBounce is 1 -
    // 0.765625, the mirror of OutBounce. OutBounce at 1 / 2.75 is the first touch of the target.
    // The Back and Elastic rows lie outside 0 to 1 because those curves overshoot.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},   {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)}, {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutBounce, 1 / 2.75f, 1.f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.value, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, InOutCurvesArePointSymmetric) {
    const Ease inOut[] = {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                          Ease::InOutSine, Ease::InOutExpo,  Ease::InOutCirc,  Ease::InOutBack,
                          Ease::InOutElastic, Ease::InOutBounce};
    for (Ease e : inOut) {
        EXPECT_NEAR(ApplyEase(e, 0.5f), 0.5f, 1e-5f) << static_cast<int>(e);
        // The second half is the first turned about the middle point, so the values at 0.1 and 0.9
        // must add up to 1, even where a curve overshoots.
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(ApplyEase(e, t) + ApplyEase(e, 1 - t), 1.f, 1e-4f) << static_cast<int>(e) << " at " << t;
    }
}

TEST(TweenTest, MoveReachesTargetOnTimeAndCompletesOnce) {
    Engine engine;
    GameObject& ball = engine.CreateObject("ball");
    ball.transform().SetPosition({2, 1});
    int completed = 0;
    // No ease is given and the default is linear: after 30 of 60 frames x is 2 + 10 × 0.5 = 7.
    Tween::Move(ball, {12, 1}, 1).OnComplete([&] { ++completed; });

    Frames(engine, 30);
    EXPECT_NEAR(ball.transform().position().x, 7.f, 1e-3f);
    Frames(engine, 29);
    EXPECT_LT(ball.transform().position().x, 12.f);
    EXPECT_EQ(completed, 0);
    Frames(engine, 1);
    // Compared exactly, because the end must set the target itself and not a value close to it.
    // The sixtieth step has to count as the end although 1/60 has no exact float.
    EXPECT_EQ(ball.transform().position(), (Vec2{12, 1}));
    EXPECT_EQ(completed, 1);
    // A further second shows that a finished tween does not call back again.
    Frames(engine, 60);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::System().ActiveCount(), 0);
}

TEST(TweenTest, LocalMoveScaleAndRotateFollowTheirEase) {
    Engine engine;
    GameObject& parent = engine.CreateObject("panel");
    parent.transform().SetPosition({100, 0});
    GameObject& child = engine.CreateObject("icon", &parent);
    // Half a second in, InQuad gives 0.25, so y is 2.5. The parent's offset of 100 would show up
    // in x if the move worked on world positions.
    Tween::MoveLocal(child, {0, 10}, 1, Ease::InQuad);
    Tween::Scale(child, {3, 3}, 1, Ease::OutQuad);
    Tween::RotateLocal(child, 720, 2);
    Frames(engine, 30);
    EXPECT_NEAR(child.transform().localPosition().y, 2.5f, 1e-3f);
    EXPECT_NEAR(child.transform().position().x, 100.f, 1e-3f);
    EXPECT_NEAR(child.transform().localScale().x, 2.5f, 1e-3f);  // 1 + 2 × 0.75
    // A quarter of two seconds turns a quarter of 720 degrees. The angle must be kept unwrapped,
    // or the two full turns would end at 0 and not at 720.
    EXPECT_NEAR(child.transform().localRotation(), 180.f, 1e-2f);
    Frames(engine, 90);
    EXPECT_NEAR(child.transform().localRotation(), 720.f, 1e-3f);
}

TEST(TweenTest, ScaledTweenStandsStillAtTimeScaleZeroUnscaledGoesOn) {
    Engine engine;
    GameObject& scaled = engine.CreateObject("scaled");
    GameObject& real = engine.CreateObject("real");
    Tween::Move(scaled, {10, 0}, 1);
    Tween::Move(real, {10, 0}, 1).SetUnscaled();
    Frames(engine, 15);
    // Both tweens are at 2.5 here. The next 30 frames add nothing to the scaled one and half a
    // second, or 5 units, to the other.
    engine.SetTimeScale(0);
    Frames(engine, 30);
    EXPECT_NEAR(scaled.transform().position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(real.transform().position().x, 7.5f, 1e-3f);
    // At double speed 15 frames count as half a second for the scaled tween, taking it from 2.5 to
    // 7.5. The unscaled one gets its last quarter second and ends.
    engine.SetTimeScale(2);
    Frames(engine, 15);
    EXPECT_NEAR(scaled.transform().position().x, 7.5f, 1e-3f);
    EXPECT_EQ(real.transform().position().x, 10.f);
}

TEST(TweenTest, PingPongGoesThereAndBack) {
    Engine engine;
    GameObject& arrow = engine.CreateObject("arrow");
    int completed = 0;
    // The duration is for one way, so both loops take a second together. OutQuad halfway is 0.75,
    // which puts x at 3.
    Tween::Move(arrow, {4, 0}, 0.5f, Ease::OutQuad).SetLoops(2, LoopType::PingPong).OnComplete([&] { ++completed; });
    Frames(engine, 15);
    EXPECT_NEAR(arrow.transform().position().x, 3.f, 1e-3f);
    Frames(engine, 15);
    EXPECT_NEAR(arrow.transform().position().x, 4.f, 1e-3f);
    Frames(engine, 15);  // backwards along the same curve
    // Easing the way back afresh would give 4 × (1 - 0.75) = 1 here; 3 shows that the curve itself
    // is run in reverse.
    EXPECT_NEAR(arrow.transform().position().x, 3.f, 1e-3f);
    Frames(engine, 15);
    EXPECT_EQ(arrow.transform().position().x, 0.f);
    // The callback belongs to the whole tween: one call after the last loop, none at the turn.
    EXPECT_EQ(completed, 1);
}

TEST(TweenTest, InfiniteRestartLoopsUntilKilled) {
    Engine engine;
    GameObject& glow = engine.CreateObject("glow");
    TweenHandle h = Tween::Scale(glow, {2, 2}, 0.5f).SetLoops(-1);
    // 615 frames are 10.25 s, or twenty loops and a half, so the scale is halfway from 1 to 2. The
    // tolerance is wider because rounding adds up over so many frames.
    Frames(engine, 60 * 10 + 15);
    EXPECT_TRUE(h.IsActive());
    EXPECT_NEAR(glow.transform().localScale().x, 1.5f, 1e-2f);
    // A plain kill leaves the object where it is, neither at the start nor at the target.
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    Frames(engine, 15);
    EXPECT_NEAR(glow.transform().localScale().x, 1.5f, 1e-2f);
    EXPECT_EQ(Tween::System().ActiveCount(), 0);
}

TEST(TweenTest, DelayPauseAndKillWithComplete) {
    Engine engine;
    std::vector<float> values;
    int completed = 0;
    TweenHandle h = Tween::Value(0, 100, 1, [&](float v) { values.push_back(v); })
                        .SetDelay(0.5f)
                        .OnComplete([&] { ++completed; });
    // 29 frames are about 0.483 s, still within the delay, in which not even the starting value is
    // reported.
    Frames(engine, 29);
    EXPECT_TRUE(values.empty());
    Frames(engine, 31);  // half a second in
    EXPECT_NEAR(values.back(), 50.f, 0.2f);
    h.Pause();
    // Counting the calls shows that a paused tween stops calling its setter, which a look at the
    // last value could not tell.
    size_t seen = values.size();
    Frames(engine, 60);
    EXPECT_EQ(values.size(), seen);
    EXPECT_TRUE(h.IsPaused());
    h.Resume();
    Frames(engine, 6);
    // Six frames add 0.1 s to the half second already run. The second spent paused must not count,
    // or the tween would be over by now.
    EXPECT_NEAR(values.back(), 60.f, 0.2f);
    // Killing with completion passes the end value to the setter and runs the callback at once,
    // without waiting for a frame.
    h.Kill(true);
    EXPECT_EQ(values.back(), 100.f);
    EXPECT_EQ(completed, 1);
    h.Kill(true);  // already over: nothing more
    Frames(engine, 60);
    EXPECT_EQ(completed, 1);
}

TEST(TweenTest, DestroyedObjectEndsItsTweensWithoutCallback) {
    Engine engine;
    GameObject& coin = engine.CreateObject("coin");
    bool completed = false;
    TweenHandle move = Tween::Move(coin, {10, 0}, 1).OnComplete([&] { completed = true; });
    // A value tween knows no object of its own, yet this callback uses the coin. The link ends the
    // tween along with the coin, so the callback is not run on a destroyed object.
    TweenHandle linked = Tween::Value(0, 1, 1, [&](float) { coin.transform().SetLocalRotation(1); }).SetLink(coin);
    Frames(engine, 30);
    engine.Destroy(coin);
    Frames(engine, 60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(completed);
    move.SetEase(Ease::OutBack).Kill(true);  // handles to gone tweens are harmless
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::System().ActiveCount(), 0);
}

TEST(TweenTest, CallbacksMayChainTweens) {
    Engine engine;
    GameObject& card = engine.CreateObject("card");
    std::vector<int> order;
    // The second move is started while the first one's callback is running, so the system has to
    // accept new tweens in the middle of an update. The delayed call at 0.1 s comes before the
    // moves end at 0.25 s and about 0.5 s, which gives the order 0, 1, 2.
    Tween::Move(card, {1, 0}, 0.25f).OnComplete([&] {
        order.push_back(1);
        Tween::Move(card, {1, 1}, 0.25f).OnComplete([&] { order.push_back(2); });
    });
    Tween::DelayedCall(0.1f, [&] { order.push_back(0); });
    Frames(engine, 60);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(card.transform().position(), (Vec2{1, 1}));

    // A kill from inside a callback also reaches the tweens that callback started.
    Tween::Move(card, {0, 0}, 0.25f).OnComplete([&] {
        Tween::Move(card, {5, 5}, 0.25f);
        Tween::Kill(card);
    });
    Frames(engine, 60);
    // The first move had already landed here before its callback ran; any step of the killed one
    // would have pulled the card towards (5, 5).
    EXPECT_EQ(card.transform().position(), (Vec2{0, 0}));
}

TEST(TweenTest, RunnerSurvivesSceneLoadsAndEachEngineGetsItsOwn) {
    {
        Engine engine;
        engine.RegisterScene("Match", [](Engine&) {});
        GameObject& kept = engine.CreateObject("kept");
        // The object has to outlive the scene change as well, since a tween ends when its object
        // is destroyed.
        engine.DontDestroyOnLoad(kept);
        Tween::Move(kept, {5, 0}, 1);
        Frames(engine, 30);
        engine.LoadScene("Match");
        Frames(engine, 30);
        // Thirty frames on each side of the load make exactly the one second needed, so the load
        // may not cost the tween a frame.
        EXPECT_EQ(kept.transform().position().x, 5.f);
    }
    // The first engine is gone by now. The static calls must find this one, or the value would
    // stay at 0.
    Engine second;
    float v = 0;
    Tween::Value(0, 1, 0.5f, [&](float x) { v = x; });
    Frames(second, 30);
    EXPECT_EQ(v, 1.f);
}

}  // namespace
