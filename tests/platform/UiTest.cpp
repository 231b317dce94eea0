/*
 * Drives a real Engine through layout, pointer, touch and keyboard input and checks what the UI
 * reports back. The layout tests compare rectangles with worked numbers, with y growing upward.
 * The Clicks tests share a fixture with one canvas and a centred button on a 1920x1080 screen;
 * input is set first and acted on when the next Frame runs, so the two calls go in that order. The
 * toggle, input field and scroll list are placed clear of that button. The last test holds the
 * kept canvas list against a full search after each change.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/Ui.h"

using namespace corvana;

namespace {

struct LayoutCase {
    const char* what;
    Rect parent;
    Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
    Rect expected;
};

// Size is the parent's size times the anchor span, plus sizeDelta. The pivot picks a point between
// the anchors, pos shifts it, and the box is laid so that its own pivot falls there. In the
// offset-parent row the anchors span x 200 to 400 at y 350, so the width is 200 + 0 and the height
// 0 + 60.
TEST(RectTransformLayout, AnchorPivotTable) {
    const Rect screen{0, 0, 1920, 1080};
    const LayoutCase cases[] = {
        {"centred box", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}},
        {"stretch with inset", screen, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1900, 1040}},
        {"top-left corner", screen, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 950, 200, 100}},
        {"bottom-right corner", screen, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50}, {1860, 10, 50, 50}},
        {"horizontal stretch", screen, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 100}, {-100, 80}, {50, 600, 1820, 80}},
        {"pivot at lower-left", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {100, 100}, {970, 550, 100, 100}},
        {"offset parent, partial anchors", {100, 200, 400, 300}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0}, {0, 0},
         {0, 60}, {200, 350, 200, 60}},
        {"stretch, pivot moves the reference", screen, {0, 0}, {1, 1}, {1, 1}, {-5, -5}, {0, 0}, {-5, -5, 1920, 1080}},
    };
    for (const auto& c : cases) {
        Rect r = RectTransform::Layout(c.parent, c.anchorMin, c.anchorMax, c.pivot, c.pos, c.sizeDelta);
        EXPECT_EQ(r, c.expected) << c.what << ": got " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST(RectTransformLayout, NestedUnderScaledCanvasWithTransformScale) {
    Engine engine;
    engine.input().SetScreenSize(960, 540);  // half the reference: the canvas scales by 0.5
    Canvas& canvas = CreateCanvas(engine, "Canvas");
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    EXPECT_EQ(canvas.size(), (Vec2{1920, 1080}));

    GameObject& panel = CreateUiObject(engine, "panel", &canvas.gameObject());
    // In canvas units the box's top-right corner lands on (1820, 980), so it starts at (1420,
    // 780); the 0.5 scale turns that into the screen rectangle below.
    panel.GetComponent<RectTransform>()->Place({1, 1}, {1, 1}, {-100, -100}, {400, 200});
    EXPECT_EQ(panel.GetComponent<RectTransform>()->screenRect(), (Rect{710, 390, 200, 100}));

    GameObject& child = CreateUiObject(engine, "child", &panel);
    auto* rt = child.GetComponent<RectTransform>();
    // The insets run left, bottom, right, top: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140
    // high. On screen the corner is the panel's (710, 390) plus half of (10, 20).
    rt->Stretch(10, 20, 30, 40);
    EXPECT_EQ(rt->rect().size(), (Vec2{360, 140}));
    EXPECT_EQ(rt->screenRect(), (Rect{715, 400, 180, 70}));

    // Scale from the object's transform grows the box about its pivot.
    child.transform().SetLocalScale({2, 2});
    // About its centre (805, 435) the 180x70 box becomes 360x140, covering x 625 to 985 and y 365
    // to 505. So (630, 385) is inside the child yet left of the panel, which starts at x 710: a
    // child may be hit outside its parent.
    Rect grown = rt->screenRect();
    EXPECT_FLOAT_EQ(grown.w, 360);
    EXPECT_FLOAT_EQ(grown.center().x, 805);
    EXPECT_TRUE(rt->ContainsScreenPoint({630, 385}));
    EXPECT_FALSE(panel.GetComponent<RectTransform>()->ContainsScreenPoint({630, 385}));
}

// A canvas with one button in the middle of the screen.
struct Clicks : ::testing::Test {
    Engine engine;
    // Both point at components of the engine's objects and are null until SetUp has run.
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    const Vec2 center{960, 540};

    void SetUp() override {
        canvas = &CreateCanvas(engine, "Canvas");
        GameObject& b = CreateUiObject(engine, "Play", &canvas->gameObject());
        // Covers x 810 to 1110 and y 490 to 590, which decides what the offsets used in the tests
        // hit or miss.
        b.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
        b.AddComponent<Image>();
        button = &b.AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        engine.Frame(1.f / 60);
    }
    // One pointer state and the frame that reads it; a press and its release take two calls when
    // the held state between them matters.
    void Mouse(Vec2 p, bool down) {
        engine.input().SetMouse(p, down);
        engine.Frame(1.f / 60);
    }
    // The pointer jumps to the second point together with the release, so no frame sees it held
    // there.
    void Tap(Vec2 down, Vec2 up) {
        Mouse(down, true);
        Mouse(up, false);
    }
};

TEST_F(Clicks, PressAndReleaseOnTheButtonClicksOnce) {
    Mouse(center, true);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(clicks, 0);
    Mouse(center, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    // Press and release inside one frame still counts.
    engine.input().SetMouse(center + Vec2{100, 0}, true);
    // This replaces the pressed state before any frame has read it, so the input must remember the
    // press itself and not just the latest state.
    engine.input().SetMouse(center + Vec2{100, 0}, false);
    engine.Frame(1.f / 60);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Clicks, NoClickWhenReleasedElsewhereMissedOrNotInteractable) {
    // The release at x 1360 is right of the button's edge at 1110. The next tap starts at y 840,
    // above its top at 590, so a release on the button is not enough without the press.
    Tap(center, center + Vec2{400, 0});
    Tap(center + Vec2{0, 300}, center);
    button->interactable = false;
    Tap(center, center);
    // Switched back on so that only the group can refuse the last tap.
    button->interactable = true;
    // The parent is the canvas object, so the group acts on the button from above it.
    GameObject& group = *button->gameObject().parent();
    group.AddComponent<CanvasGroup>().interactable = false;
    Tap(center, center);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, OverlayBlocksUnlessItLetsRaycastsThrough) {
    // A full-screen panel on a higher canvas covers the button.
    Canvas& top = CreateCanvas(engine, "Popup", 10);
    GameObject& cover = CreateUiObject(engine, "cover", &top.gameObject());
    // Being half transparent does not let a tap through; only the group's flag below does.
    cover.AddComponent<Image>().color = Colors::Black.WithAlpha(0.5f);
    Tap(center, center);
    EXPECT_EQ(clicks, 0);
    cover.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Tap(center, center);
    EXPECT_EQ(clicks, 1);
    cover.SetActive(false);
    Tap(center, center);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Clicks, TouchTapClicks) {
    engine.input().SetTouches({Touch{3, center, TouchPhase::Began}});
    engine.Frame(1.f / 60);
    // The same 3 as in the Began touch ties the two together as one finger.
    engine.input().SetTouches({Touch{3, center, TouchPhase::Ended}});
    engine.Frame(1.f / 60);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, ToggleFlipsAndShowsItsMark) {
    GameObject& t = CreateUiObject(engine, "Sound", &canvas->gameObject());
    t.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {0, 0}, {100, 100});
    t.AddComponent<Image>();
    Toggle& toggle = t.AddComponent<Toggle>();
    GameObject& mark = CreateUiObject(engine, "mark", &t);
    toggle.graphic = &mark.AddComponent<Image>();
    // Starts on, and before the listener is added, so the two taps must report exactly off and
    // then on.
    toggle.SetIsOnWithoutNotify(true);
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Tap({50, 50}, {50, 50});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.graphic->enabled());
    Tap({50, 50}, {50, 50});
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle.graphic->enabled());
}

TEST_F(Clicks, InputFieldTakesChineseTextUpToItsLimit) {
    GameObject& f = CreateUiObject(engine, "TeamName", &canvas->gameObject());
    // Covers x 660 to 1260 and y 100 to 180, so the tap at (960, 140) lands in its middle.
    f.GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {0, 100}, {600, 80});
    f.AddComponent<Image>();
    InputField& field = f.AddComponent<InputField>();
    GameObject& label = CreateUiObject(engine, "text", &f);
    field.textComponent = &label.AddComponent<Text>();
    field.characterLimit = 4;
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    engine.input().TypeText("ignored");  // nothing is focused yet
    Tap({960, 140}, {960, 140});
    ASSERT_TRUE(field.isFocused());
    EXPECT_TRUE(InputField::AnyFocused(engine));
    engine.input().TypeText("飞龙\n队");  // the newline is dropped
    engine.Frame(1.f / 60);
    EXPECT_EQ(field.text(), "飞龙队");
    // Three characters are in already, so only the first of these two fits the limit of 4.
    engine.input().TypeText("长风");
    engine.Frame(1.f / 60);
    EXPECT_EQ(field.text(), "飞龙队长");  // four characters, not bytes
    engine.input().PressKey(Key::Backspace);
    engine.Frame(1.f / 60);
    // Let go before Return is pressed, so the next frame does not also see Backspace held.
    engine.input().ReleaseKey(Key::Backspace);
    EXPECT_EQ(field.text(), "飞龙队");
    engine.input().PressKey(Key::Return);
    engine.Frame(1.f / 60);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"飞龙队"}));
    EXPECT_EQ(field.textComponent->text, "飞龙队");
}

TEST_F(Clicks, DraggingAScrollListMovesItWithinBoundsAndCancelsTheClick) {
    GameObject& view = CreateUiObject(engine, "Scroll", &canvas->gameObject());
    view.GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {0, 0}, {400, 300});
    view.AddComponent<Image>();
    view.AddComponent<RectMask2D>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = CreateUiObject(engine, "Content", &view);
    auto* crt = content.GetComponent<RectTransform>();
    // Hangs from the view's top edge at the view's width. With 1000 of content in a 300 high view,
    // anchored y can run from 0 at the top to 700 at the end.
    crt->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 1000}).SetAnchoredPosition({0, 0});
    scroll.content = crt;
    // With inertia the list could glide on after the release, and the exact positions below would
    // not hold.
    scroll.inertia = false;
    GameObject& item = CreateUiObject(engine, "Item", &content);
    item.GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 100});
    item.AddComponent<Image>();
    int itemClicks = 0;
    item.AddComponent<Button>().onClick.AddListener([&] { ++itemClicks; });
    engine.Frame(1.f / 60);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);

    // Press on the item at the top, drag up 200 px: the list follows, no click.
    Mouse({200, 250}, true);
    Mouse({200, 350}, true);
    Mouse({200, 450}, true);
    Mouse({200, 450}, false);
    EXPECT_EQ(itemClicks, 0);
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 200);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 200.f / 700.f, 1e-4);

    // Far past the end it stops with the content's bottom on the view's bottom.
    Mouse({200, 100}, true);
    // 900 px more on top of 200 would give 1100; the list is held at 700.
    Mouse({200, 1000}, true);
    Mouse({200, 1000}, false);
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 700);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4);

    // The item has scrolled out of the masked view: a tap there hits the view, not the item.
    Tap({200, 250}, {200, 250});
    EXPECT_EQ(itemClicks, 0);
    // 1 is the top of the list and 0 its end, so the item is back at y 200 to 300, under the next
    // tap.
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(crt->anchoredPosition().y, 0);
    Tap({200, 250}, {200, 250});
    EXPECT_EQ(itemClicks, 1);
}


// The kept list of canvases must find exactly what a search of every object
// finds, in the same order: creation order even when objects wake later than
// they were made, each object once, nothing destroyed, hidden or of another engine.
TEST(CanvasList, FindsWhatASearchOfAllObjectsFinds) {
    Engine engine;
    Engine other;
    CreateCanvas(other, "Elsewhere");
    // Compares contents and order, then returns the count so each step can also check how many
    // there are.
    auto same = [&] {
        std::vector<Canvas*> kept = Canvas::AllOf(engine);
        EXPECT_EQ(kept, engine.FindObjectsOfType<Canvas>());
        return kept.size();
    };
    // Made first but woken after the others, so it must come to the front of the list, not the
    // back.
    GameObject& late = engine.CreateObject("WokenLate");
    late.SetActive(false);
    late.AddComponent<Canvas>();
    Canvas& first = CreateCanvas(engine, "First");
    GameObject& two = engine.CreateObject("TwoCanvases");
    Canvas& a = two.AddComponent<Canvas>();
    two.AddComponent<Canvas>();
    // Components are counted, not objects: one on First and two on TwoCanvases, while the sleeping
    // one is left out.
    EXPECT_EQ(same(), 3u);
    late.SetActive(true);
    EXPECT_EQ(same(), 4u);
    EXPECT_EQ(Canvas::AllOf(engine).front()->gameObject().name(), "WokenLate");
    first.gameObject().SetActive(false);
    EXPECT_EQ(same(), 3u);
    engine.DestroyComponent(a);  // goes at the end of the frame
    EXPECT_EQ(same(), 3u);
    // Unlike a single destroyed component, a destroyed object's canvas leaves the list at once,
    // before the frame ends.
    engine.Destroy(late);
    EXPECT_EQ(same(), 2u);
    // Now the component is gone too, leaving the second canvas of TwoCanvases; `a` must not be
    // used from here on.
    engine.Frame(1.f / 60);
    EXPECT_EQ(same(), 1u);
    first.gameObject().SetActive(true);
    EXPECT_EQ(same(), 2u);
    EXPECT_EQ(Canvas::AllOf(other).size(), 1u);
}

}  // namespace
