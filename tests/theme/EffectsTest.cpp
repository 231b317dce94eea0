/*
 * Checks the easing formulas, the scroller, the shake, the bubble pop and the panel slide by
 * stepping a headless engine and reading positions and scales in between. The checkpoints are
 * chosen to fall clearly before or after a change, so altering a duration in an effect usually
 * means altering the times here too. The scroller tests extend the common fixture with a
 * scrollable view.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "theme/BubbleEffect.h"
#include "theme/ScrollRectScroller.h"
#include "theme/ShakeEffect.h"
#include "theme/SlideInEffect.h"

namespace corvana {
namespace {

class Effects : public ::testing::Test {
protected:
    Engine engine{EngineConfig{.headless = true}};
    void Seconds(float s, float dt = 1 / 60.f) {
        // A remainder shorter than a frame still costs a whole frame, so 0.25 s is 15 frames and
        // 0.26 s is 16.
        for (float t = 0; t < s - 1e-4f; t += dt) engine.Frame(dt);
    }
};

TEST_F(Effects, EasingEquations) {
    EXPECT_FLOAT_EQ(ScrollRectScroller::LinearTween(0.5f, 0, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(ScrollRectScroller::EaseInQuad(0.5f, 0, 1, 1), 0.25f);
    EXPECT_FLOAT_EQ(ScrollRectScroller::EaseOutQuad(0.5f, 0, 1, 1), 0.75f);
    // The in-out curve is two halves that meet in the middle: 2 x 0.25 squared is 0.125, and at
    // 0.75 it mirrors that as 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(ScrollRectScroller::EaseInOutQuad(0.25f, 0, 1, 1), 0.125f);
    EXPECT_FLOAT_EQ(ScrollRectScroller::EaseInOutQuad(0.75f, 0, 1, 1), 0.875f);
    // The arguments are time, start, change and duration. The third is a change and not an end
    // value, so the curve ends at 0.2 + 0.5 = 0.7.
    EXPECT_FLOAT_EQ(ScrollRectScroller::EaseInOutQuad(1, 0.2f, 0.5f, 1), 0.7f);
}

class Scroller : public Effects {
protected:
    void SetUp() override {
        Canvas& canvas = CreateCanvas(engine, "Canvas");
        GameObject& view = CreateUiObject(engine, "View", &canvas.gameObject());
        view.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
        scroll = &view.AddComponent<ScrollRect>();
        scroll->horizontal = true;
        scroll->vertical = true;
        GameObject& content = CreateUiObject(engine, "Content", &view);
        // The content is larger than the 400 x 300 view both ways, leaving 1600 x 1200 to scroll,
        // so both normalized positions have a real range.
        content.GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, {0, 0}, {2000, 1500});
        scroll->content = content.GetComponent<RectTransform>();
        scroller = &view.AddComponent<ScrollRectScroller>();
        scroller->scrollRect = scroll;
        engine.Frame(1 / 60.f);
    }
    ScrollRect* scroll = nullptr;
    ScrollRectScroller* scroller = nullptr;
};

TEST_F(Scroller, JumpsWhileYoungThenEasesAndAlwaysLands) {
    scroller->SetPos(0.8f, 0.3f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.8f, 1e-3f);
    EXPECT_FALSE(scroller->scrollingToDest);
    // Lets the scroller grow old enough that the next SetPos eases instead of jumping.
    Seconds(0.6f);

    // Long frames step over the 0.002 window: the scroll still ends, on its place.
    scroller->SetPos(0.1f, 0.9f);
    for (int i = 0; i < 4; ++i) engine.Frame(0.1f);
    EXPECT_FALSE(scroller->scrollingToDest);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.1f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.9f, 1e-3f);

    // A scroll with no horizontal part goes on to its vertical place.
    scroller->SetPos(0.1f, 0.2f);
    // The horizontal place is already 0.1, so only the vertical one, from 0.9 to 0.2, has any way
    // to go.
    EXPECT_TRUE(scroller->scrollingToDest);
    Seconds(0.15f);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.2f) << "still on its way";
    Seconds(0.3f);
    EXPECT_FALSE(scroller->scrollingToDest);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.2f, 1e-3f);
}

TEST_F(Effects, ShakeStaysNearItsPlaceAndReturnsExactly) {
    // A fixed seed makes the shake the same on each run.
    Random::Seed(7);
    GameObject& hoop = engine.CreateObject("Hoop");
    // A place away from the origin shows up a shake that returns to zero instead of to where it
    // began.
    hoop.transform().SetLocalPosition({3, 2});
    auto& shake = hoop.AddComponent<ShakeEffect>();
    shake.Shake(1, 0.045f);
    float furthest = 0;
    for (int i = 0; i < 50; ++i) {
        engine.Frame(1 / 60.f);
        furthest = std::max(furthest, Vec2::Distance(hoop.transform().localPosition(), {3, 2}));
    }
    EXPECT_GT(furthest, 0);
    EXPECT_LE(furthest, 0.045f + 1e-5f);
    // The 50 frames were 0.83 s, so this brings the total to 1.33 s. The place is then compared
    // with no tolerance, because a small error left by each shake would add up.
    Seconds(0.5f);
    EXPECT_EQ(hoop.transform().localPosition(), (Vec2{3, 2}));
}

TEST_F(Effects, BubbleGrowsSettlesAndGoesAfterFiftyFrames) {
    GameObject& badge = engine.CreateObject("Badge");
    badge.AddComponent<BubbleEffect>();
    Seconds(0.25f);
    EXPECT_NEAR(badge.transform().localScale().x, 1.1f, 0.01f);
    // 15 frames have run so far and 30 more make 45, short of the 51st on which the badge hides.
    // The 10 after that make 55.
    for (int i = 0; i < 30 && badge.activeSelf(); ++i) engine.Frame(1 / 60.f);
    EXPECT_TRUE(badge.activeSelf());
    for (int i = 0; i < 10; ++i) engine.Frame(1 / 60.f);
    EXPECT_FALSE(badge.activeSelf());
}

TEST_F(Effects, SlideInTwiceBacksOutAndInAgainAndIgnoresAThird) {
    GameObject& panel = engine.CreateObject("Panel");
    panel.transform().SetLocalPosition({0, 0});
    auto& slide = panel.AddComponent<SlideInEffect>();
    slide.xOffset = 100;
    slide.time = 0.4f;
    slide.slideOutAndInIfAlreadyShowing = true;
    // Keeps the panel active, so it goes on getting frames and messages before its first slide.
    slide.dontDeactivateAtTheStart = true;
    engine.Frame(1 / 60.f);
    EXPECT_EQ(panel.transform().localPosition(), (Vec2{100, 0}));
    panel.SendMessage("SlideIn");
    Seconds(0.5f);
    EXPECT_NEAR(panel.transform().localPosition().x, 0, 1);
    panel.SendMessage("SlideIn");
    EXPECT_TRUE(slide.slideOutAndInBecauseAlreadyShowing);
    float furthest = 0;
    // These 15 frames are 0.25 s, long enough to see the panel back out but not to finish the
    // whole re-slide.
    for (int i = 0; i < 15; ++i) {
        engine.Frame(1 / 60.f);
        furthest = std::max(furthest, panel.transform().localPosition().x);
        if (i == 5) panel.SendMessage("SlideIn");  // ignored during the re-slide
    }
    EXPECT_GT(furthest, 90) << "backed out to its start offset";
    Seconds(0.45f);
    EXPECT_FALSE(slide.slideOutAndInBecauseAlreadyShowing);
    EXPECT_NEAR(panel.transform().localPosition().x, 0, 1);

    slide.slideOutOtherSide = true;
    panel.SendMessage("SlideOut");
    Seconds(0.35f);
    EXPECT_EQ(panel.transform().localPosition(), (Vec2{100, 0})) << "left the other way, back at the start unseen";
    EXPECT_TRUE(panel.activeSelf());
    // The panel is switched off some time after it has left, so it is checked both before and
    // after that moment.
    Seconds(2);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace corvana
