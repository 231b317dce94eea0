/*
 * Builds the Deals tab in code: a column of six type buttons and a video button on the left, and a
 * bag panel and a pack panel that share the area beside it. BuildDealsTab creates the DealsScreen
 * first, because the type buttons and both panel builders store their objects in it.
 * BuildBagsPanel and BuildPacksPanel then fill their panels and hand the labels, icons and buttons
 * to DealBagCard or DealPack. Texts that depend on the selection are written later by those two
 * components.
 */
#include <string>

#include "economy/DealBag.h"
#include "economy/PurchaseGiver.h"
#include "economy/Supplies.h"
#include "economy/SupplyIcons.h"
#include "economy/SupplyShop.h"
#include "economy/VideoPacks.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/economy/BagCard.h"
#include "screens/economy/CurrencyExchangeBox.h"
#include "screens/economy/DealBagCard.h"
#include "screens/economy/DealPack.h"
#include "screens/economy/DealsScreen.h"
#include "screens/economy/MessageBox.h"
#include "screens/economy/WatchVideoButton.h"
#include "screens/menu/MenuScreens.h"
#include "screens/team/PlayerFigure.h"
#include "team/Players.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::Place;
using theme::TextSize;

// Indexed by bag kind: 0 standard, 1 premium, 2 daily. The type buttons and the large picture both
// read it, so a kind keeps one colour across the tab.
constexpr std::array<Color, 3> kBagColors{theme::kSecondary, Color::RGB(0x8A, 0x4C, 0xE0), theme::kCash};
// The left column is 420 wide with a gap of 36 after it, and the panels take the rest up to the
// right margin. With a margin of 40 and a canvas of 1920, for example, the area would start at 496
// and be 1384 wide.
constexpr float kAreaLeft = theme::kSafeMargin + 420 + 36;
constexpr float kPanelWidth = theme::kCanvasWidth - kAreaLeft - theme::kSafeMargin;
constexpr float kPanelHeight = 730;

GameObject& AreaPanel(Engine& engine, GameObject& parent, const char* name) {
    Image& panel = theme::Panel(engine, parent, name);
    // The position given is the panel's centre, so half the width is added to the left edge. Both
    // panels get the same rectangle, which works because DealsScreen keeps only one of them
    // active.
    Place(panel.gameObject(), {0, 0.5f}, {kAreaLeft + kPanelWidth / 2, 0}, {kPanelWidth, kPanelHeight});
    return panel.gameObject();
}

void BuildBagsPanel(Engine& engine, GameObject& panel, DealsScreen& screen) {
    DealBagCard& card = panel.AddComponent<DealBagCard>();
    card.colors = kBagColors;
    const float left = -kPanelWidth / 4;
    GameObject& bagPic = CreateUiObject(engine, "BagPicture", &panel);
    Place(bagPic, {0.5f, 0.5f}, {left, 110}, {330, 330});
    Image& bagImg = bagPic.AddComponent<Image>();
    bagImg.raycastTarget = false;
    Ref<DealBagCard> ref(card);
    // The colour is looked up at every draw, so the picture follows num after SetItem with no
    // further call. The Ref makes it draw nothing once the card is gone.
    bagImg.draw = [ref](Painter& p, const Rect& r, Color c) {
        if (DealBagCard* k = ref.Get()) DrawBagPicture(p, r, k->colors[static_cast<size_t>(k->num)], c.a);
    };
    Text& title = theme::Label(engine, panel, "BagTitle", "", TextSize::Title, theme::kGold, true);
    Place(title.gameObject(), {0.5f, 0.5f}, {left, -90}, {560, 80});
    title.outline = Color{0, 0, 0, 0.5f};
    card.titleLabel = &title;
    Text& desc = theme::Label(engine, panel, "BagDesc", "4张卡片: 金币、现金、补给或装扮", TextSize::Caption,
                              theme::kTextSecondary);
    Place(desc.gameObject(), {0.5f, 0.5f}, {left, -150}, {560, 44});
    card.descLabel = &desc;

    auto buy = theme::PrimaryButton(engine, panel, "BuyBagButton", "", {380, 140});
    Place(*buy.object, {0.5f, 0}, {left, 96}, {380, 140});
    theme::BindClick(*buy.button, [&card] { card.Buy(false); }, false);
    card.buyButton = buy.object;
    Image& coin = theme::IconImage(engine, *buy.object, "GoldPriceIcon", theme::Icon::Gold, 72);
    Place(coin.gameObject(), {0, 0.5f}, {80, 4}, {72, 72});
    card.goldPriceIcon = &coin.gameObject();
    Image& note = theme::IconImage(engine, *buy.object, "CashPriceIcon", theme::Icon::Cash, 72);
    Place(note.gameObject(), {0, 0.5f}, {80, 4}, {72, 72});
    card.cashPriceIcon = &note.gameObject();
    Text& price = theme::Label(engine, *buy.object, "Price", "", TextSize::Title, theme::kText, true);
    // The currency icon is centred at 80 and 72 wide, so it ends at 116; the left inset of 120
    // keeps the price clear of it. The open and timer labels have no icon beside them and need
    // only 16.
    price.GetComponent<RectTransform>()->Stretch(120, 12, 24, 4);
    price.outline = Color::RGB(0x80, 0x40, 0x06);
    card.priceLabel = &price;
    Text& open = theme::Label(engine, *buy.object, "OpenLabel", "打开", TextSize::Title, theme::kText, true);
    open.GetComponent<RectTransform>()->Stretch(16, 12, 16, 4);
    open.outline = Color::RGB(0x80, 0x40, 0x06);
    card.openLabel = &open;
    Text& timer = theme::Label(engine, *buy.object, "DailyTimer", "", TextSize::Body, theme::kText, true);
    timer.GetComponent<RectTransform>()->Stretch(16, 12, 16, 4);
    timer.outline = Color::RGB(0x80, 0x40, 0x06);
    card.timerLabel = &timer;
    GameObject& badge = CreateUiObject(engine, "NumBagsIcon", buy.object);
    Place(badge, {1, 1}, {-6, -6}, {64, 64});
    Image& dot = badge.AddComponent<Image>();
    dot.raycastTarget = false;
    dot.draw = [](Painter& p, const Rect& r, Color c) {
        p.FillCircle(r.center(), r.w / 2, theme::kDanger.WithAlpha(c.a));
        p.StrokeCircle(r.center(), r.w / 2, theme::kText.WithAlpha(c.a), 3);
    };
    Text& count = theme::Label(engine, badge, "Count", "0", TextSize::Caption, theme::kText, true);
    count.GetComponent<RectTransform>()->Stretch();
    card.countBadge = &badge;
    card.countLabel = &count;

    const float right = kPanelWidth / 4;
    Text& may = theme::Label(engine, panel, "ExampleHeading", "可能获得", TextSize::Heading, theme::kText, true);
    Place(may.gameObject(), {0.5f, 1}, {right, -70}, {500, 64});
    for (int i = 0; i < 2; ++i) {
        BagCard& example = BuildBagCard(engine, panel, "ExampleCard" + std::to_string(i), true);
        // Two cards 300 wide, placed 165 either side of the column's centre, leave a gap of 30.
        Place(example.gameObject(), {0.5f, 0.5f}, {right + (i == 0 ? -165.f : 165.f), -30}, {300, 420});
        // SetItem walks this list, so every card added here gets a new example whenever the bag
        // kind is set.
        card.exampleCards.push_back(&example);
    }
    screen.dealBag = &card;
    screen.bagsPanel = &panel;
}

void BuildPacksPanel(Engine& engine, GameObject& panel, DealsScreen& screen) {
    // Replaces the name AreaPanel gave, so that a lookup by DealPack::OBJECT_NAME finds this
    // panel.
    panel.SetName(DealPack::OBJECT_NAME);
    // DealPack::SetItem asks its own object for Players; without this component the player's name
    // would be blank and the figure would not be set.
    panel.AddComponent<Players>();
    DealPack& pack = panel.AddComponent<DealPack>();
    Text& title = theme::Label(engine, panel, "PackTitle", "", TextSize::Title, theme::kGold, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -64}, {800, 80});
    title.outline = Color{0, 0, 0, 0.5f};
    pack.titleText = &title;
    Text& how = theme::Label(engine, panel, "PackHow", "看视频领取奖励", TextSize::Caption, theme::kTextSecondary);
    Place(how.gameObject(), {0.5f, 1}, {0, -118}, {800, 40});

    // The supply rows, in the deal table's order.
    const int order[5] = {Supplies::GRIP, Supplies::CHALK, Supplies::PROTEIN, Supplies::DRINK, Supplies::OXYGEN};
    for (int i = 0; i < 5; ++i) {
        // type is the supply's id, while i is its place in the deal table. Names and icons go by
        // type, but the references are stored by i, because SetItem matches rows to amounts by
        // position.
        const int type = order[i];
        GameObject& row = CreateUiObject(engine, "SupplyRow" + std::to_string(i), &panel);
        Place(row, {0.5f, 1}, {kPanelWidth * 0.18f, -210.f - 100.f * float(i)}, {420, 90});
        GameObject& icon = CreateUiObject(engine, "Icon", &row);
        Place(icon, {0, 0.5f}, {45, 0}, {86, 86});
        Image& img = icon.AddComponent<Image>();
        img.raycastTarget = false;
        img.draw = [type](Painter& p, const Rect& r, Color c) { DrawSupplyIcon(p, type, r, c.a); };
        Text& name = theme::Label(engine, row, "Name", SupplyShop::names[type], TextSize::Body, theme::kText);
        Place(name.gameObject(), {0, 0.5f}, {110, 0}, {200, 60}, {0, 0.5f});
        name.alignment = TextAnchor::MiddleLeft;
        Text& amount = theme::Label(engine, row, "Amount", "", TextSize::Heading, theme::kGold, true);
        Place(amount.gameObject(), {1, 0.5f}, {0, 0}, {130, 60}, {1, 0.5f});
        amount.alignment = TextAnchor::MiddleRight;
        pack.supplyRows[static_cast<size_t>(i)] = &row;
        pack.supplyAmounts[static_cast<size_t>(i)] = &amount;
    }

    // The star packs' player.
    Image& player = theme::Panel(engine, panel, "PlayerCard", true);
    Place(player.gameObject(), {0.5f, 1}, {-kPanelWidth * 0.24f, -370}, {440, 400});
    PlayerFigure& figure = PlayerFigure::Make(engine, player.gameObject(), "Portrait");
    Place(figure.gameObject(), {0.5f, 1}, {0, -140}, {280, 210});
    pack.playerFigure = &figure;
    Text& name = theme::Label(engine, player.gameObject(), "PlayerName", "", TextSize::Heading, theme::kText);
    Place(name.gameObject(), {0.5f, 0}, {0, 120}, {400, 60});
    pack.playerName = &name;
    Text& note = theme::Label(engine, player.gameObject(), "PlayerNote", "", TextSize::Caption, theme::kTextSecondary);
    Place(note.gameObject(), {0.5f, 0}, {0, 60}, {400, 40});
    pack.playerNote = &note;
    pack.playerCard = &player.gameObject();

    auto watch = theme::PrimaryButton(engine, panel, "WatchPackVideo", "", {400, 140});
    Place(*watch.object, {0.5f, 0}, {kPanelWidth * 0.18f, 90}, {400, 140});
    watch.label->GetComponent<RectTransform>()->Stretch(96, 12, 20, 4);
    Image& play = theme::IconImage(engine, *watch.object, "PlayIcon", theme::Icon::Ball, 72);
    Place(play.gameObject(), {0, 0.5f}, {70, 4}, {72, 72});
    // Replaces the ball with a play sign, a disc and a triangle. At a width of 72, s is 15.84, so
    // the triangle reaches about 11 to the left of the centre and 17 to the right.
    play.draw = [](Painter& p, const Rect& r, Color c) {
        p.FillCircle(r.center(), r.w / 2, theme::kText.WithAlpha(0.95f * c.a));
        const Vec2 o = r.center();
        const float s = r.w * 0.22f;
        p.FillPolygon({{o.x - s * 0.7f, o.y - s}, {o.x + s * 1.1f, o.y}, {o.x - s * 0.7f, o.y + s}},
                      theme::kPrimaryPressed.WithAlpha(c.a));
    };
    theme::BindClick(*watch.button, [&pack] { pack.Buy(); }, false);
    pack.buyButton = watch.object;
    pack.clickText = watch.label;
    // A child of the watch button, so the badge is visible only while the button is: with no video
    // ready it is hidden whatever its own state.
    GameObject& done = CreateUiObject(engine, "AwarkButton", watch.object);
    Place(done, {1, 1}, {-10, 6}, {150, 56});
    Image& doneImg = done.AddComponent<Image>();
    doneImg.color = theme::kCash;
    doneImg.cornerRadius = 20;
    doneImg.raycastTarget = false;
    Text& doneText = theme::Label(engine, done, "Text", "已完成", TextSize::Caption, theme::kText, true);
    doneText.GetComponent<RectTransform>()->Stretch();
    pack.completedBadge = &done;

    auto store = theme::SecondaryButton(engine, panel, "BuyDealButton", "", {400, 110});
    Place(*store.object, {0.5f, 0}, {-kPanelWidth * 0.24f, 76}, {400, 110});
    theme::BindClick(*store.button, [&pack] { pack.BuyFromStore(); }, false);
    pack.storeButton = store.object;
    pack.storePrice = store.label;

    screen.dealPack = &pack;
    screen.packsPanel = &panel;
}

}  // namespace

void BuildDealsTab(Engine& engine, GameObject& panel) {
    RegisterEconomyTerms();
    // The screen's selection applies as the panel is first shown.
    DealsScreen& screen = panel.AddComponent<DealsScreen>();
    // Set before the loop, which paints each button in unselectedColor. The two colours have to
    // differ, because the buttons tell their state by comparing colours.
    screen.selectedColor = theme::kSecondary;
    screen.unselectedColor = theme::kPanel;

    struct TypeSpec {
        const char* name;
        const char* label;
        int num;
        bool bag;
    };
    // The order is fixed by SelectItem, which lights button num for a bag and num + 3 for a pack:
    // the super star pack is number 1 and must stand at index 4.
    const TypeSpec types[6] = {
        {"StandardBagType", "普通礼包", 0, true},   {"PremiumBagType", "高级礼包", 1, true},
        {"DailyBagType", "免费礼包", 2, true},      {"AllStarPackType", "全明星", 0, false},
        {"SuperStarPackType", "超级明星", 1, false}, {"PropsPackType", "道具套餐", 2, false},
    };
    for (int i = 0; i < 6; ++i) {
        const TypeSpec t = types[i];
        GameObject& b = CreateUiObject(engine, t.name, &panel);
        // Buttons are 96 high and 106 apart, which leaves 10 between them. Positions are fixed, so
        // a pack button hidden by DealsScreen::OnEnable leaves its place empty.
        Place(b, {0, 1}, {theme::kSafeMargin, -16.f - 106.f * float(i)}, {420, 96}, {0, 1});
        Image& img = b.AddComponent<Image>();
        img.color = screen.unselectedColor;
        img.draw = [&screen](Painter& p, const Rect& r, Color c) {
            // The selection is read from the image's colour, which SelectItem sets. Alpha is left
            // out of the comparison, so a faded button keeps its highlight.
            const bool on = c.r == screen.selectedColor.r && c.g == screen.selectedColor.g && c.b == screen.selectedColor.b;
            theme::DrawShadowedRoundedRect(p, r, theme::kButtonRadius, c, 1);
            if (on) p.FillRoundedRect({r.x + 10, r.y + r.h * 0.52f, r.w - 20, r.h * 0.4f}, 14, Color{1, 1, 1, 0.12f});
        };
        auto& button = b.AddComponent<theme::PressButton>();
        button.targetGraphic = &img;
        button.clickMessage = theme::kClickMessage;
        // t is copied because it ends with this pass of the loop, long before a click.
        button.onClick.AddListener([&screen, t] { screen.SelectItem(t.num, t.bag); });
        screen.typeButtonImages[static_cast<size_t>(i)] = &img;
        GameObject& icon = CreateUiObject(engine, "Icon", &b);
        Place(icon, {0, 0.5f}, {58, 0}, {76, 76});
        Image& iconImg = icon.AddComponent<Image>();
        iconImg.raycastTarget = false;
        if (t.bag) {
            const Color col = kBagColors[static_cast<size_t>(t.num)];
            iconImg.draw = [col](Painter& p, const Rect& r, Color c) { DrawBagPicture(p, r, col, c.a); };
        } else {
            const int shown = t.num == 2 ? Supplies::DRINK : Supplies::GRIP;
            iconImg.draw = [t, shown](Painter& p, const Rect& r, Color c) {
                if (t.num == 2)
                    DrawSupplyIcon(p, shown, r, c.a);
                else
                    theme::DrawIcon(p, t.num == 0 ? theme::Icon::Player : theme::Icon::Trophy, r, c.a);
            };
        }
        Text& label = theme::Label(engine, b, "Label", t.label, TextSize::Body, theme::kText);
        Place(label.gameObject(), {0, 0.5f}, {124, 0}, {280, 60}, {0, 0.5f});
        label.alignment = TextAnchor::MiddleLeft;
        // Indexed by pack number, because DealsScreen::OnEnable uses the index to ask VideoPacks
        // whether that pack is completed.
        if (!t.bag) screen.packTypeButtons[static_cast<size_t>(t.num)] = &b;
    }

    WatchVideoButton& video = BuildWatchVideoButton(engine, panel);
    // Centred on the 420 wide column, with its lower edge 16 above the panel's: the 60 is half its
    // height.
    Place(video.gameObject(), {0, 0}, {theme::kSafeMargin + 210, 16 + 60}, {420, 120});

    GameObject& bags = AreaPanel(engine, panel, "BagsPanel");
    BuildBagsPanel(engine, bags, screen);
    GameObject& packs = AreaPanel(engine, panel, "PacksPanel");
    BuildPacksPanel(engine, packs, screen);
    // The bags panel is the one on view until a selection is made; from then on
    // ShowPacksWithNoDelay switches both.
    packs.SetActive(false);
}

}  // namespace corvana
