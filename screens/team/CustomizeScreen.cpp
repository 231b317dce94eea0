/*
 * Builds the customise screen in code: a pared-down player card with gender tabs on the left and,
 * on the right, a list with five type tabs above a scrolling grid. The grid's forty cards are made
 * up front, hidden, and handed to the CustomItemDisplay together with the tab images and the
 * scroll area. A click on a type tab goes to the display's SetType, and a click on a card's button
 * goes to that card's ActivateItem. Every card also points at the PlayerDetails on the left, so
 * they share one preview.
 */
#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/menu/MenuScreens.h"
#include "screens/team/CustomItemDisplay.h"
#include "screens/team/CustomItemVisual.h"
#include "screens/team/PlayerCard.h"
#include "screens/team/PlayerDetails.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

/// Marks the customise screen.
class CustomizeScreen : public Component {};

namespace {

using namespace theme;

constexpr int kCards = 40;
constexpr int kColumns = 5;
constexpr const char* kTypeTabs[] = {"篮球", "球衣", "护腕", "短裤", "球鞋"};

}  // namespace

void BuildCustomizeScreen(Engine& engine, GameObject& panel) {
    Backdrop(engine, panel);
    panel.AddComponent<CustomizeScreen>();

    // The worn look on the active starter, on the left.
    PlayerCardParts parts;
    parts.stars = parts.stats = parts.buttons = false;
    const Vec2 cardSize{480, 764};
    PlayerDetails& preview = MakePlayerCard(engine, panel, "PlayerDetails", cardSize, parts);
    Place(preview.gameObject(), {0, 1}, {kSafeMargin + cardSize.x / 2, -24 - cardSize.y / 2}, cardSize);

    // The items are worn by both rosters: one tab in the same place under the
    // card turns it to the other gender's starter.
    GenderTabs tabs = MakeGenderTabs(engine, panel, {&preview}, {cardSize.x, 120});
    Place(*tabs.holder, {0, 0}, {kSafeMargin + cardSize.x / 2, 24 + 60}, {cardSize.x, 120});

    const float left = kSafeMargin + cardSize.x + kGap;
    const float width = kCanvasWidth - kSafeMargin - left;
    GameObject& listObj = CreateUiObject(engine, "CustomItemDisplay", &panel);
    Place(listObj, {0, 0.5f}, {left + width / 2, 0}, {width, 912});
    auto& display = listObj.AddComponent<CustomItemDisplay>();
    // The tabs tint their own themed fill: the shown type at full strength, the others dimmed.
    display.activeColor = Colors::White;
    display.notActiveColor = Color{0.55f, 0.6f, 0.72f, 1};

    // Five tabs share the width with four gaps of 16, so tab t starts at t * (tabW + 16). With a
    // width of 1064, tabW is (1064 - 64) / 5 = 200 and the last tab ends at 4 * 216 + 200 = 1064.
    const float tabW = (width - 4 * 16) / 5;
    for (int t = 0; t < 5; ++t) {
        ThemedButton tab = SecondaryButton(engine, listObj, std::string("TypeTab") + std::to_string(t), kTypeTabs[t], {tabW, 120});
        Place(*tab.object, {0, 1}, {tabW / 2 + t * (tabW + 16), -60}, {tabW, 120});
        // t is copied because it changes with each pass; display names a component, so the capture
        // does not depend on this function's locals.
        BindClick(*tab.button, [&display, t] { display.SetType(t); });
        display.tabImages.push_back(tab.image);
    }

    Image& view = Panel(engine, listObj, "ScrollView");
    // The view gets the list's 912 less 144, which is the tabs' 120 and a gap of 24.
    Place(view.gameObject(), {0.5f, 0}, {0, (912 - 144) / 2}, {width, 912 - 144});
    view.gameObject().AddComponent<RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    GameObject& content = CreateUiObject(engine, "Content", &view.gameObject());
    auto* crt = content.GetComponent<RectTransform>();
    // The content hangs from the view's top edge at full width, so a change of height extends it
    // downward and the first row stays put. Three rows is just the starting height.
    crt->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 3 * CustomItemDisplay::ROW_HEIGHT});
    crt->SetAnchoredPosition({0, 0});
    scroll.content = crt;
    scroll.horizontal = false;
    display.scrollRect = &scroll;
    display.scrollSize = crt;

    const float cellW = (width - 40 - (kColumns - 1) * 16) / kColumns;
    for (int i = 0; i < kCards; ++i) {
        const int row = i / kColumns, col = i % kColumns;
        Image& cardBg = Panel(engine, content, "CustomItemCard" + std::to_string(i), true);
        const Vec2 size{cellW, CustomItemDisplay::ROW_HEIGHT - 20};
        // Cards are 20 shorter than the row pitch, which leaves 10 above and below. Card 7 has row
        // 1 and column 2, so its left edge is at 20 + 2 * (cellW + 16).
        Place(cardBg.gameObject(), {0, 1}, {20 + cellW / 2 + col * (cellW + 16), -10 - size.y / 2 - row * CustomItemDisplay::ROW_HEIGHT}, size);
        GameObject& c = cardBg.gameObject();
        auto& card = c.AddComponent<CustomItemCard>();
        card.display = &display;
        card.playerDetails = &preview;
        card.front = &c;
        GameObject& ribbon = CreateUiObject(engine, "Rarity", &c);
        Place(ribbon, {0.5f, 1}, {0, -14}, {size.x - 40, 10});
        Image& rib = ribbon.AddComponent<Image>();
        rib.cornerRadius = 5;
        rib.raycastTarget = false;
        card.rarity = &rib;
        // The picture above the button, clear of it.
        CustomItemVisual& visual = CustomItemVisual::Make(engine, c, "CustomItemVisual", 130);
        Place(visual.gameObject(), {0.5f, 1}, {0, -90}, {130, 130});
        card.visual = &visual;
        ThemedButton wear = PrimaryButton(engine, c, "ActivateButton", "穿戴", {std::max(cellW - 16, kButtonMinWidth), 120});
        Place(*wear.object, {0.5f, 0}, {0, 70}, {std::max(cellW - 16, kButtonMinWidth), 120});
        BindClick(*wear.button, [&card] { card.ActivateItem(); }, false);
        card.activateButton = wear.object;
        // The label sits where the button is, both centred 70 above the card's lower edge, so just
        // one of the two should show at a time.
        GameObject& worn = CreateUiObject(engine, "ActiveLabel", &c);
        Place(worn, {0.5f, 0}, {0, 70}, {cellW - 16, 100});
        Image& pill = worn.AddComponent<Image>();
        pill.color = kCash;
        pill.cornerRadius = kButtonRadius;
        pill.raycastTarget = false;
        Label(engine, worn, "Label", "已穿戴", TextSize::Body, kText, true);
        worn.SetActive(false);
        card.activeLabel = &worn;
        c.SetActive(false);
        display.bagCards.push_back(&card);
    }
}

}  // namespace corvana
