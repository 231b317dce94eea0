/*
 * Lays out the bag-opening screen and connects it to the OpenBag component that runs it. The bag,
 * arrow and confetti are drawn by functions that work out their motion from the engine's clock, so
 * they need no tween or update step. Parts that belong to a later stage start hidden, and OpenBag
 * shows and hides them through the refs filled in here. The last step links the screen with the
 * Deals tab's bag card in both directions, so that card must exist before this is built.
 */
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/economy/BagCard.h"
#include "screens/economy/DealBagCard.h"
#include "screens/economy/OpenBag.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/ScreenButton.h"
#include "state/TabChanger.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::Place;
using theme::TextSize;

// Paper bits falling over the opened bag.
void DrawConfetti(Painter& p, const Rect& r, Color c) {
    // Positions come from time and index alone, so no state is kept between frames; without an
    // engine the bits stand still at time 0.
    const float t = Engine::HasCurrent() ? Engine::Current().time() : 0;
    const Color colours[4] = {theme::kGold, theme::kPrimary, theme::kCash, theme::kXp};
    for (int i = 0; i < 60; ++i) {
        // The wide step, wrapped at the width, scatters neighbouring bits: on a width of 1920, bit
        // 1 lands at 137.5 and bit 14, at 1925, wraps round to 5.
        const float x = r.x + std::fmod(float(i) * 137.5f, r.w);
        // Seven speeds, from 90 to 240 units a second, keep the bits from falling as one sheet.
        const float speed = 90 + float(i % 7) * 25;
        // y grows upwards, so the bits fall from the top edge. The extra 40 lets a bit sink below
        // the bottom edge before it starts again at the top, and the offset of 61 per bit spreads
        // the starting heights.
        const float y = r.yMax() - std::fmod(t * speed + float(i) * 61, r.h + 40);
        p.FillRotatedRect({x + 20 * std::sin(t * 2 + float(i)), y}, {18, 10}, t * 180 + float(i) * 40,
                          colours[i % 4].WithAlpha(0.85f * c.a));
    }
}

}  // namespace

// Expects the panel of the OpenBag menu screen. The click handlers hold plain references to the
// component on this panel, so the buttons must not outlive it; they are built beneath the same
// panel.
void BuildOpenBagScreen(Engine& engine, GameObject& panel) {
    theme::Backdrop(engine, panel);
    OpenBag& screen = panel.AddComponent<OpenBag>();
    Text& title = theme::Label(engine, panel, "BagTitle", "", TextSize::Title, theme::kGold, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -70}, {900, 90});
    title.outline = Color{0, 0, 0, 0.5f};
    screen.title = &title;

    GameObject& confetti = CreateUiObject(engine, "Confetti", &panel);
    Image& bits = confetti.AddComponent<Image>();
    // The confetti must not take the taps meant for the cards.
    bits.raycastTarget = false;
    bits.draw = DrawConfetti;
    confetti.SetActive(false);
    screen.confetti = &confetti;

    GameObject& bag = CreateUiObject(engine, "BagButton", &panel);
    Place(bag, {0.5f, 0.5f}, {0, 40}, {420, 420});
    Image& bagImg = bag.AddComponent<Image>();
    // The drawing function goes through a Ref and tests it, so it still draws a bag in the
    // ordinary colour if the component is gone.
    Ref<OpenBag> ref(screen);
    bagImg.draw = [ref](Painter& p, const Rect& r, Color c) {
        OpenBag* s = ref.Get();
        // Premium is tested before daily, so a bag flagged as both is drawn purple. The flags are
        // read at each draw, which lets one button picture serve every kind of bag.
        const Color col = s && s->isPremium ? Color::RGB(0x8A, 0x4C, 0xE0) : s && s->isDaily ? theme::kCash : theme::kSecondary;
        // Swells and shrinks by 3 percent: the 420 wide bag moves between about 407 and 433, on
        // unscaled time.
        const float pulse = 1 + 0.03f * std::sin((Engine::HasCurrent() ? Engine::Current().unscaledTime() : 0) * 5);
        DrawBagPicture(p, Rect::FromCenter(r.center(), r.size() * pulse), col, c.a);
    };
    auto& bagButton = bag.AddComponent<Button>();
    bagButton.targetGraphic = &bagImg;
    // Repeated taps are harmless, as BagOnClick acts on the first one for each bag.
    bagButton.onClick.AddListener([&screen] { screen.BagOnClick(); });
    screen.bag = &bag;
    Text& tap = theme::Label(engine, panel, "OpenLabel", "点击礼包打开", TextSize::Heading, theme::kText, true);
    Place(tap.gameObject(), {0.5f, 0.5f}, {0, -270}, {700, 70});
    screen.openLabel = &tap.gameObject();
    GameObject& arrow = CreateUiObject(engine, "OpenArrow", &panel);
    Place(arrow, {0.5f, 0.5f}, {0, 300}, {90, 80});
    Image& arrowImg = arrow.AddComponent<Image>();
    arrowImg.raycastTarget = false;
    arrowImg.draw = [](Painter& p, const Rect& r, Color c) {
        const float bob = 10 * std::sin((Engine::HasCurrent() ? Engine::Current().unscaledTime() : 0) * 6);
        const Rect a{r.x, r.y + bob, r.w, r.h};
        // With y growing upwards the tip, at a.y, is the lowest point, so the arrow points down at
        // the bag beneath it. The head takes the upper corners of the lower half; the shaft above
        // it is 0.36 of the width, about 32 of 90.
        p.FillPolygon({{a.x + a.w * 0.5f, a.y}, {a.xMax(), a.y + a.h * 0.5f}, {a.x + a.w * 0.68f, a.y + a.h * 0.5f},
                       {a.x + a.w * 0.68f, a.yMax()}, {a.x + a.w * 0.32f, a.yMax()}, {a.x + a.w * 0.32f, a.y + a.h * 0.5f},
                       {a.x, a.y + a.h * 0.5f}},
                      theme::kGold.WithAlpha(c.a));
    };
    screen.openArrow = &arrow;

    for (int i = 0; i < DealBag::kCardsPerBag; ++i) {
        BagCard& card = BuildBagCard(engine, panel, "BagCard" + std::to_string(i), false);
        // Centres the row for four cards: indexes 0 to 3 give x of -510, -170, 170 and 510. At 300
        // wide, 340 apart leaves gaps of 40. Another value of kCardsPerBag would need another
        // midpoint than 1.5.
        Place(card.gameObject(), {0.5f, 0.5f}, {(float(i) - 1.5f) * 340.f, 90}, {300, 420});
        // Lets the card report its flip to this screen; the end buttons wait for those reports.
        card.openBag = &screen;
        card.gameObject().SetActive(false);
        // The size of this list is also the number of flips that OpenBag waits for.
        screen.cards.push_back(&card);
    }
    Text& collect = theme::Label(engine, panel, "CollectLabel", "点击卡片翻开", TextSize::Heading, theme::kText, true);
    Place(collect.gameObject(), {0.5f, 0}, {0, 110}, {700, 70});
    collect.gameObject().SetActive(false);
    screen.collectLabel = &collect.gameObject();

    auto close = theme::SecondaryButton(engine, panel, "CloseBagButton", "关闭", {300, 130});
    Place(*close.object, {0.5f, 0}, {-520, 100}, {300, 130});
    theme::BindClick(*close.button, [&screen] { screen.CloseButtonOnClick(); });
    screen.closeButton = close.object;
    auto dress = theme::SecondaryButton(engine, panel, "CustomizeFromBag", "装扮球员", {300, 130});
    Place(*dress.object, {0.5f, 0}, {-180, 100}, {300, 130});
    // This button has no handler in OpenBag: ScreenButton opens the customise screen, with its
    // back action set to the current tab.
    auto& toCustomize = dress.object->AddComponent<ScreenButton>();
    toCustomize.screenType = TabChanger::screenEnum::Customize;
    toCustomize.backActionType = TabChanger::backAction::CurrentTab;
    screen.customizeButton = dress.object;
    auto more = theme::PrimaryButton(engine, panel, "BuyOneMoreButton", "再来一个", {520, 130});
    Place(*more.object, {0.5f, 0}, {310, 100}, {520, 130});
    theme::BindClick(*more.button, [&screen] { screen.BuyOneMoreOnClick(); });
    screen.buyOneMoreButton = more.object;
    screen.buyOneMoreButtonLabel = more.label;
    // The end buttons stay hidden until the last card is turned, when AfterLastFlip shows them
    // together.
    for (GameObject* o : {close.object, dress.object, more.object}) o->SetActive(false);

    // The buy-one-more dialog.
    GameObject& dialog = CreateUiObject(engine, "BuyOneMoreDialog", &panel);
    dialog.AddComponent<Image>().color = theme::kScrim;
    Image& box = theme::Panel(engine, dialog, "Panel");
    Place(box.gameObject(), {0.5f, 0.5f}, {0, 0}, {820, 640});
    GameObject& d = box.gameObject();
    Text& heading = theme::Label(engine, d, "Heading", "", TextSize::Title, theme::kDanger, true);
    Place(heading.gameObject(), {0.5f, 1}, {0, -70}, {740, 80});
    screen.dialogHeading = &heading;
    Text& bagName = theme::Label(engine, d, "BagName", "", TextSize::Heading, theme::kText, true);
    Place(bagName.gameObject(), {0.5f, 1}, {0, -150}, {740, 64});
    screen.dialogTitle = &bagName;
    Text& was = theme::Label(engine, d, "FullPrice", "", TextSize::Heading, theme::kTextDisabled);
    Place(was.gameObject(), {0.5f, 0.5f}, {-150, 10}, {200, 70});
    GameObject& strike = CreateUiObject(engine, "Strike", &was.gameObject());
    // The insets leave a thin bar across the 70 high old price, and as its child the bar moves
    // with it.
    strike.GetComponent<RectTransform>()->Stretch(40, 30, 40, 30);
    strike.AddComponent<Image>().color = theme::kDanger;
    screen.dialogFullPrice = &was;
    Image& coin = theme::IconImage(engine, d, "GoldIcon", theme::Icon::Gold, 90);
    Place(coin.gameObject(), {0.5f, 0.5f}, {20, 10}, {90, 90});
    Text& now = theme::Label(engine, d, "DiscountPrice", "", TextSize::Title, theme::kGold, true);
    Place(now.gameObject(), {0.5f, 0.5f}, {160, 10}, {180, 90});
    now.alignment = TextAnchor::MiddleLeft;
    screen.dialogDiscountPrice = &now;
    auto buy = theme::PrimaryButton(engine, d, "BuyDiscountedButton", "购买", {320, 130});
    Place(*buy.object, {0.5f, 0}, {-180, 100}, {320, 130});
    theme::BindClick(*buy.button, [&screen] { screen.BuyDiscountedOnClick(); }, false);
    auto no = theme::SecondaryButton(engine, d, "CloseDialogButton", "关闭", {280, 130});
    Place(*no.object, {0.5f, 0}, {180, 100}, {280, 130});
    // Closes the dialog alone; the opened cards and the end buttons stay, so the offer can be
    // looked at again.
    theme::BindClick(*no.button, [&dialog] { dialog.SetActive(false); });
    dialog.SetActive(false);
    screen.buyOneMoreDialog = &dialog;

    // The Deals tab is built first: its bag card opens bags here and makes the one-more purchases.
    for (GameObject* o : engine.AllObjects())
        if (auto* card = o->GetComponent<DealBagCard>()) {
            // Each bag card found is pointed at this screen, but the screen keeps a single one:
            // were there several, the last found would make the one-more purchases.
            card->openBag = &screen;
            screen.dealBag = card;
        }
}

}  // namespace corvana
