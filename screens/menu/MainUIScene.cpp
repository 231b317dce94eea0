/*
 * Builds the whole menu scene in one pass and ties its pieces to a single navigator, the
 * TabChanger. The main containers are created in back-to-front order, then the builders in the two
 * tables fill the tab and screen panels, which are pushed into the navigator's lists in enum
 * order. The bottom bar, the economy dialogs, the top bar and the overlay canvas come after that,
 * because several of them need panels or buttons that already exist. The opening state is read
 * from TabChanger's static members, so the first frame matches the tab the navigator starts on.
 * Later work happens in the components and callbacks wired here.
 */
#include "screens/menu/MainUIScene.h"

#include <array>
#include <string>

#include "online/AdMediation.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/career/TourTab.h"
#include "screens/economy/EconomyOverlays.h"
#include "screens/menu/BackButton.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/NotificationsPanel.h"
#include "screens/menu/SceneChanger.h"
#include "screens/menu/ScreenButton.h"
#include "screens/menu/TabButton.h"
#include "screens/menu/TopNavBar.h"
#include "screens/online/OnlineMenuPanels.h"
#include "state/NotificationQueue.h"
#include "state/TabChanger.h"
#include "theme/PlayeAgainVideGetAwark.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {
namespace {

using theme::Icon;
using theme::Place;
using theme::TextSize;
using Tab = TabChanger::tabEnum;
using Screen = TabChanger::screenEnum;

using TabBuilder = void (*)(Engine&, GameObject&);

// A row's position in the table is its tab number. MakeTabButton casts that index to the tab enum,
// and the scene pushes panels and button images in the same order.
struct TabSpec {
    const char* objectName;
    Icon icon;
    TabBuilder build;
};
// The order must follow TabChanger::tabEnum and the list in TabTitle: row 3 is DealsTab, and
// TabTitle(3) gives "优惠". If kTabCount grows without a new row here, the code still compiles, but
// the extra entry has a null builder that the scene would call.
constexpr std::array<TabSpec, TabChanger::kTabCount> kTabs{{
    {"HomeTab", Icon::Home, BuildHomeTab},
    {"PlayersTab", Icon::Player, BuildPlayersTab},
    {"SuppliesTab", Icon::Drink, BuildSuppliesTab},
    {"DealsTab", Icon::Bag, BuildDealsTab},
    {"TwoPlayerTab", Icon::TwoPlayer, BuildTwoPlayerTab},
    {"TourTab", Icon::Trophy, BuildTourTab},
}};

struct ScreenSpec {
    const char* objectName;
    TabBuilder build;
};
// Rows follow TabChanger::screenEnum, since the finished panels are looked up by enum value, as
// with Screen::Settings below. Moving a row without changing the enum would open the wrong screen.
constexpr std::array<ScreenSpec, TabChanger::kScreenCount> kScreens{{
    {"StatsScreen", BuildStatsScreen},
    {"SettingsScreen", BuildSettingsScreen},
    {"CustomizeScreen", BuildCustomizeScreen},
    {"UpgradeScreen", BuildUpgradeScreen},
    {"TeamDetailsScreen", BuildTeamDetailsScreen},
    {"PlayersScreen", BuildPlayersScreen},
    {"OpenBagScreen", BuildOpenBagScreen},
}};

// The tab buttons' tints: the selected one raised in the secondary colour.
constexpr Color kTabSelected = theme::kSecondary;
// Must differ from kTabSelected in red, green or blue, because a tab's drawing tells the selected
// state from its tint alone.
constexpr Color kTabUnselected = theme::kPanel;

// Background 0: the wooden floor of a practice court under the tabs.
GameObject& CourtBackground(Engine& engine, GameObject& parent) {
    GameObject& obj = CreateUiObject(engine, "Background0", &parent);
    Image& img = obj.AddComponent<Image>();
    // The backdrop is decoration only and must not take presses.
    img.raycastTarget = false;
    img.draw = [](Painter& p, const Rect& r, Color c) {
        // The floor takes the lower 42% of the area, as y grows upwards: in an area 1000 high it
        // ends at 420, and the wall band starts there.
        Rect floor{r.x, r.y, r.w, r.h * 0.42f};
        // Each alpha here is multiplied by the tint's alpha, so fading the image fades the whole
        // drawing evenly.
        theme::FillBandedGradient(p, floor, Color::RGB(0x8A, 0x55, 0x2A, int(255 * c.a)), Color::RGB(0xC2, 0x84, 0x4A, int(255 * c.a)), 12);
        // Starting at 1 and stopping before 12 gives eleven seams between twelve boards, with none
        // drawn on the floor's outer edges.
        for (int i = 1; i < 12; ++i) {
            float y = floor.y + floor.h * float(i) / 12.f;
            p.DrawLine({floor.x, y}, {floor.xMax(), y}, Color{0.35f, 0.2f, 0.08f, 0.18f * c.a}, 2);
        }
        Color line{1, 1, 1, 0.55f * c.a};
        p.DrawLine({floor.x, floor.yMax()}, {floor.xMax(), floor.yMax()}, line, 6);
        p.StrokeEllipse({r.center().x, floor.yMax()}, {260, 90}, line, 6);
        p.StrokeRect({r.center().x - 520, floor.y - 10, 1040, floor.h + 10}, Color{1, 1, 1, 0.25f * c.a}, 4);
        // The far wall of the gym: a dark band with a thin trim over the floor.
        theme::FillBandedGradient(p, {r.x, floor.yMax(), r.w, 90}, Color{0.05f, 0.09f, 0.18f, 0.55f * c.a}, Color{0.05f, 0.09f, 0.18f, 0}, 6);
    };
    return obj;
}

// Background 1: the shop's spotlight rays behind the Deals, TwoPlayer and bag screens.
GameObject& ShopBackground(Engine& engine, GameObject& parent) {
    GameObject& obj = CreateUiObject(engine, "Background1", &parent);
    Image& img = obj.AddComponent<Image>();
    img.raycastTarget = false;
    img.draw = [](Painter& p, const Rect& r, Color c) {
        theme::FillBandedGradient(p, r, Color::RGB(0x1A, 0x16, 0x3C, int(255 * c.a)), Color::RGB(0x3A, 0x2A, 0x6E, int(255 * c.a)), 24);
        Vec2 o{r.center().x, r.y + r.h * 0.45f};
        // Stepping by two leaves gaps between the rays: i = 0, 2, ... 14 gives eight rays at
        // angles 0, 45, ... 315. The radius is the full width, measured from the middle, so the
        // rays run past both sides.
        for (int i = 0; i < 16; i += 2)
            p.FillArc(o, r.w, 22.5f * float(i), 11.25f, Color{1, 0.85f, 0.5f, 0.045f * c.a});
        p.FillCircle(o, 260, Color{1, 0.8f, 0.4f, 0.06f * c.a});
    };
    return obj;
}

// One of the six equal tabs of the bottom bar; its background is the tinted image.
Image& MakeTabButton(Engine& engine, GameObject& bar, int index, const TabSpec& spec, float width) {
    const Tab tab = static_cast<Tab>(index);
    GameObject& obj = CreateUiObject(engine, std::string(spec.objectName) + "Button", &bar);
    // The half step centres the button in its share of the bar. With a width of 300, tab 2 is
    // centred at 750 and is 288 wide, leaving 12 units between neighbours.
    Place(obj, {0, 0}, {width * (float(index) + 0.5f), theme::kBottomBarHeight / 2},
          {width - 12, theme::kBottomBarHeight - 16});
    Image& img = obj.AddComponent<Image>();
    img.color = kTabUnselected;
    img.draw = [](Painter& p, const Rect& r, Color c) {
        // The tint doubles as the selected flag, so there is no separate state to keep in step.
        // The comparison is exact: a slightly different red, green or blue draws as unselected,
        // while alpha is ignored and may fade freely.
        bool selected = c.r == kTabSelected.r && c.g == kTabSelected.g && c.b == kTabSelected.b;
        // The selected tab grows 14 units upwards only, so its foot stays in line with the others.
        Rect body = selected ? Rect{r.x, r.y, r.w, r.h + 14} : r;
        theme::DrawShadowedRoundedRect(p, body, theme::kButtonRadius, c, selected ? 1.f : 0.6f);
        if (selected) {
            theme::FillRoundRect(p, {body.x + 24, body.yMax() - 10, body.w - 48, 6}, 3, theme::kPrimary);
            theme::FillRoundRect(p, {body.x + 8, body.y + body.h * 0.5f, body.w - 16, body.h * 0.44f}, theme::kButtonRadius,
                              Color{1, 1, 1, 0.12f});
        }
    };
    auto& button = obj.AddComponent<theme::PressButton>();
    button.targetGraphic = &img;
    auto& tb = obj.AddComponent<TabButton>();
    tb.tabType = tab;
    Image& icon = theme::IconImage(engine, obj, "Icon", spec.icon, 64);
    Place(icon.gameObject(), {0.5f, 1}, {0, -46}, {64, 64});
    Text& label = theme::Label(engine, obj, "Label", TabTitle(index), TextSize::Caption, theme::kText, true);
    Place(label.gameObject(), {0.5f, 0}, {0, 30}, {width - 24, 40});
    label.outline = Color{0, 0, 0, 0.35f};
    return img;
}

// A top-bar button: a themed button with an icon beside its label.
theme::ThemedButton TopBarButton(Engine& engine, GameObject& bar, const std::string& name, const std::string& text,
                                 Icon icon, Vec2 anchor, Vec2 pos) {
    auto b = theme::MakeButton(engine, bar, name, text, theme::ButtonKind::Secondary,
                               {theme::kButtonMinWidth, theme::kButtonMinHeight}, 10);
    Place(*b.object, anchor, pos, {theme::kButtonMinWidth, theme::kButtonMinHeight});
    // The left inset of 100 keeps the label clear of the icon, which is centred at 60 and 56 wide
    // and so spans 32 to 88.
    b.label->GetComponent<RectTransform>()->Stretch(100, 20, 24, 14);
    Image& img = theme::IconImage(engine, *b.object, "Icon", icon, 56);
    Place(img.gameObject(), {0, 0.5f}, {60, 4}, {56, 56});
    return b;
}

// Fills in references on both sides: the bar's own texts, icons and level bar, and the navigator's
// back and settings buttons. It must therefore run before the end of BuildMainUIScene, which uses
// those two buttons.
TopNavBar& BuildTopBar(Engine& engine, GameObject& root, TabChanger& nav) {
    GameObject& barObj = CreateUiObject(engine, TopNavBar::OBJECT_NAME, &root);
    auto* rt = barObj.GetComponent<RectTransform>();
    // Anchored to both upper corners with no extra width, the bar follows the canvas width and has
    // only its height fixed. The pivot on its upper edge makes it hang down from the top.
    rt->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, theme::kTopBarHeight}).SetAnchoredPosition({0, 0});
    Image& bg = barObj.AddComponent<Image>();
    bg.draw = [](Painter& p, const Rect& r, Color c) {
        p.FillRect({r.x, r.y - 10, r.w, 10}, Color{0, 0, 0, 0.25f * c.a});
        theme::FillBandedGradient(p, r, Color::RGB(0x10, 0x1C, 0x36, int(245 * c.a)), Color::RGB(0x1E, 0x2F, 0x52, int(245 * c.a)), 6);
        p.FillRect({r.x, r.y, r.w, 3}, theme::kPanelBorder.WithAlpha(c.a));
    };
    TopNavBar& bar = barObj.AddComponent<TopNavBar>();

    const float m = theme::kSafeMargin;
    auto back = TopBarButton(engine, barObj, "BackButton", "返回", Icon::Back, {0, 0.5f}, {m + 120, 0});
    // Its settings reference is still unset here; BuildMainUIScene fills it in once the bar is
    // returned.
    back.object->AddComponent<BackButton>();
    nav.topNavBackButton = back.object;
    auto settings = TopBarButton(engine, barObj, "SettingsButton", "设置", Icon::Gear, {1, 0.5f}, {-m - 120, 0});
    auto& sb = settings.object->AddComponent<ScreenButton>();
    sb.screenType = Screen::Settings;
    // Leaving the settings screen goes back to the current tab, not to a fixed one.
    sb.backActionType = TabChanger::backAction::CurrentTab;
    nav.topNavSettingsButton = settings.object;

    // Team name over the level bar, right of the back button's place.
    GameObject& team = CreateUiObject(engine, "TeamInfo", &barObj);
    Place(team, {0, 0.5f}, {m + 260, 0}, {560, 104}, {0, 0.5f});
    Image& star = theme::IconImage(engine, team, "XpIcon", Icon::Xp, 96);
    Place(star.gameObject(), {0, 0.5f}, {48, 0}, {96, 96});
    Text& level = theme::Label(engine, star.gameObject(), "XpLevelNum", "1", TextSize::Body, theme::kText, true);
    level.GetComponent<RectTransform>()->Stretch(0, 6, 0, 0);
    level.outline = theme::kSecondaryPressed;
    bar.xpLevelNum = &level;
    Text& name = theme::Label(engine, team, "TeamName", "", TextSize::Body, theme::kText, true);
    Place(name.gameObject(), {0, 1}, {112, -4}, {440, 48}, {0, 1});
    name.alignment = TextAnchor::MiddleLeft;
    name.outline = Color{0, 0, 0, 0.5f};
    bar.teamName = &name;
    GameObject& barBg = CreateUiObject(engine, "XpLevelBarBg", &team);
    Place(barBg, {0, 0}, {112, 14}, {420, 30}, {0, 0});
    Image& barBgImg = barBg.AddComponent<Image>();
    barBgImg.color = Color{0.02f, 0.05f, 0.12f, 0.85f};
    theme::Rounded(barBgImg, 15, theme::kPanelBorder, 2);
    bar.xpLevelBarBg = barBg.GetComponent<RectTransform>();
    GameObject& fill = CreateUiObject(engine, "XpLevelBarFill", &barBg);
    // The pivot on the left edge keeps that end in place when the fill is scaled or resized, so
    // the bar grows to the right. The inset of 3 leaves the track's border visible.
    fill.GetComponent<RectTransform>()->SetPivot({0, 0.5f}).Stretch(3, 3, 3, 3);
    Image& fillImg = fill.AddComponent<Image>();
    fillImg.color = theme::kXp;
    theme::Rounded(fillImg, 12);
    bar.xpLevelBarFill = &fill;

    // Balances, between the team and the settings button.
    auto gold = theme::MakeCounterBox(engine, barObj, "GoldBox", Icon::Gold, {300, 84});
    // The offsets add up from the right edge: 240 kept for the settings button, a gap of 40, half
    // the cash box (150), then 300 and 40 more for this box. The centres lie at -m - 770 and -m -
    // 430, which leaves 40 between two boxes 300 wide. Changing a box's width means changing both
    // sums.
    Place(*gold.object, {1, 0.5f}, {-m - 240 - 40 - 150 - 300 - 40, 0}, {300, 84});
    gold.number->color = theme::kGold;
    bar.goldNum = gold.number;
    bar.goldIcon = gold.icon;
    auto cash = theme::MakeCounterBox(engine, barObj, "CashBox", Icon::Cash, {300, 84});
    Place(*cash.object, {1, 0.5f}, {-m - 240 - 40 - 150, 0}, {300, 84});
    cash.number->color = theme::kCash;
    bar.cashNum = cash.number;
    bar.cashIcon = cash.icon;

    // The title some screens set covers the team's place while it shows.
    GameObject& titleObj = CreateUiObject(engine, "Title", &barObj);
    Place(titleObj, {0, 0.5f}, {m + 260, 0}, {560, 96}, {0, 0.5f});
    Image& titleBg = titleObj.AddComponent<Image>();
    titleBg.color = theme::kPanelRaised;
    theme::Rounded(titleBg, theme::kButtonRadius);
    Text& title = titleObj.AddComponent<Text>();
    title.fontSize = theme::kHeadingSize;
    title.bestFit = true;
    title.minSize = theme::kCaptionSize;
    title.outline = Color{0, 0, 0, 0.5f};
    // Hidden until a screen sets a title. It has the same place and width as TeamInfo and is
    // created after it, so it lies on top when shown.
    titleObj.SetActive(false);
    bar.title = &title;
    return bar;
}

}  // namespace

void BuildMainUIScene(Engine& engine) {
    NotificationQueue::EnsureExists();
    Canvas& canvas = CreateCanvas(engine, "MenuCanvas");
    GameObject& root = canvas.gameObject();
    // Siblings created later lie over earlier ones, so the order of these calls is also the
    // drawing order. Moving one changes what covers what.
    theme::Backdrop(engine, root);
    GameObject& bg0 = CourtBackground(engine, root);
    GameObject& bg1 = ShopBackground(engine, root);

    // The navigator sits on "BottomNavBar", made first so the panels' components can find it.
    GameObject& tabsRoot = CreateUiObject(engine, "Tabs", &root);
    tabsRoot.GetComponent<RectTransform>()->Stretch(0, theme::kBottomBarHeight, 0, theme::kTopBarHeight);
    // The Tour tab's play button, over the tab's lower right and under the
    // full screens, which cover it while they are open.
    GameObject& play = CreateUiObject(engine, "PlayButton", &root);
    GameObject& screensRoot = CreateUiObject(engine, "Screens", &root);
    screensRoot.GetComponent<RectTransform>()->Stretch(0, 0, 0, theme::kTopBarHeight);
    GameObject& navObj = CreateUiObject(engine, TabChanger::OBJECT_NAME, &root);
    navObj.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta(
        {0, theme::kBottomBarHeight}).SetAnchoredPosition({0, 0});
    TabChanger& nav = navObj.AddComponent<TabChanger>();
    nav.tabButtonImageSelectedColor = kTabSelected;
    nav.tabButtonImageUnselectedColor = kTabUnselected;
    // The order gives the background numbers: 0 is the court, 1 the shop.
    nav.backgrounds = {&bg0, &bg1};
    // Asks for the offer placement that belongs to a tab. It does nothing when there is no
    // AdMediation instance, or for a tab without a case, such as Tour.
    nav.showOfferPlacement = [](Tab tab) {
        AdMediation* ad = AdMediation::Instance();
        if (!ad) return;
        switch (tab) {
            case Tab::Home: ad->ShowTjpHomeScreen(); break;
            case Tab::Players: ad->ShowTjpPlayersScreen(); break;
            case Tab::Supplies: ad->ShowTjpStoreScreen(); break;
            case Tab::Deals: ad->ShowTjpDealsScreen(); break;
            case Tab::TwoPlayer: ad->ShowTjpTwoPlayerScreen(); break;
            default: break;
        }
    };
    // The first frame already shows what the navigator's start will pick.
    const Tab first = TabChanger::currentTabNum;
    // Home, Players and Supplies show the court, Deals and TwoPlayer the shop. On Tour both are
    // hidden and the plain backdrop shows.
    bg0.SetActive(first == Tab::Home || first == Tab::Players || first == Tab::Supplies);
    bg1.SetActive(first == Tab::Deals || first == Tab::TwoPlayer);

    const int opening = static_cast<int>(TabChanger::currentTabNum);
    for (size_t i = 0; i < kTabs.size(); ++i) {
        GameObject& panel = CreateUiObject(engine, kTabs[i].objectName, &tabsRoot);
        // Built hidden, so its components wake with their fields set; the
        // opening tab then shows in the very first frame.
        panel.SetActive(false);
        kTabs[i].build(engine, panel);
        // Only the panel whose index equals the opening tab is shown; the others stay hidden until
        // the navigator picks them.
        panel.SetActive(int(i) == opening);
        nav.tabs.push_back(&panel);
        // One empty entry per tab keeps this list the same length as nav.tabs, so both can be
        // indexed by tab number.
        nav.tab_ysMsg.push_back({});
    }
    for (const ScreenSpec& s : kScreens) {
        GameObject& panel = CreateUiObject(engine, s.objectName, &screensRoot);
        panel.SetActive(false);
        // A screen takes every press over it, drawn backdrop or not: none
        // reaches the play button it covers.
        Image& blocker = CreateUiObject(engine, "PressBlocker", &panel).AddComponent<Image>();
        blocker.color = Colors::Clear;
        // Runs after the blocker is created, so the screen's own controls lie over it and still
        // receive their presses.
        s.build(engine, panel);
        nav.screens.push_back(&panel);
    }
    // Valid only after the loop above has pushed every screen.
    nav.screen_Setting = nav.screens[static_cast<size_t>(Screen::Settings)];

    // The play object was created earlier to fix its depth and is filled only now. Its offsets
    // include half its size (200 of 400, 80 of 160), so its right edge meets the safe margin and
    // its foot sits one gap above the bottom bar.
    Place(play, {1, 0}, {-theme::kSafeMargin - 200, theme::kBottomBarHeight + theme::kGap + 80}, {400, 160});
    auto playButton = theme::PrimaryButton(engine, play, "Button", "进入比赛", {400, 160});
    playButton.object->GetComponent<RectTransform>()->Stretch();
    playButton.label->fontSize = theme::kHeadingSize;
    WireTourPlayButton(engine, playButton);
    play.SetActive(opening == static_cast<int>(Tab::Tour));
    nav.playButton = &play;

    // The bottom bar of six equal tabs.
    GameObject& content = CreateUiObject(engine, "BottomNavBarContent", &navObj);
    Image& barBg = content.AddComponent<Image>();
    barBg.draw = [](Painter& p, const Rect& r, Color c) {
        p.FillRect({r.x, r.yMax(), r.w, 10}, Color{0, 0, 0, 0.22f * c.a});
        theme::FillBandedGradient(p, r, Color::RGB(0x0C, 0x16, 0x2C, int(250 * c.a)), Color::RGB(0x17, 0x25, 0x45, int(250 * c.a)), 6);
        p.FillRect({r.x, r.yMax() - 3, r.w, 3}, theme::kPanelBorder.WithAlpha(c.a));
    };
    // The width is divided by the theme's tab count while the loop runs over kTabs, so the two
    // counts must agree for the buttons to fill the bar exactly.
    const float tabWidth = theme::kCanvasWidth / float(theme::kTabCount);
    for (size_t i = 0; i < kTabs.size(); ++i) {
        Image& img = MakeTabButton(engine, content, int(i), kTabs[i], tabWidth);
        if (int(i) == opening) img.color = kTabSelected;
        // Pushed in tab order, because the notification badges and the bag counter below find
        // their tab by index.
        nav.tabButtonImages.push_back(&img);
    }
    nav.bottomNavBarContent = &content;

    BuildEconomyDialogs(engine, root);
    TopNavBar& bar = BuildTopBar(engine, root, nav);
    nav.topNavBar = &bar.gameObject();

    // Over everything: the notices and the reward box, which the economy
    // then registers as the scene's reward notice.
    Canvas& over = CreateCanvas(engine, "MenuOverlay", 5);
    // Needs the tab button images pushed above, since the "NEW" badges become their children.
    BuildNotificationsPanel(engine, over.gameObject(), nav);
    if (Graphic* deals = nav.tabButtonImages[static_cast<size_t>(Tab::Deals)].Get()) {
        auto& bags = AddCountBadge<NumBagsIcon>(engine, deals->gameObject(), "NumBagsIcon");
        // Set while the badge is still hidden, because kinds that are not included are left out of
        // the count. With all three on, 1 daily, 2 standard and 0 premium bags show as 3.
        bags.includeDailyBags = bags.includeStandardBags = bags.includePremiumBags = true;
        bags.gameObject().SetActive(true);
    }
    // Stored in the bar before the economy is attached, as that call is handed the bar and not the
    // box.
    bar.getawakeBox = &BuildRewardNoticeBox(engine, over.gameObject());
    AttachEconomyToTopBar(engine, bar);
    nav.objectsToHideWhenNoNav = {nav.topNavSettingsButton};
    // The back button shows at the start only if a back action is already set, that is, one
    // ordered after None in the enum.
    nav.topNavBackButton->SetActive(TabChanger::currentBackAction > TabChanger::backAction::None);
    if (auto* back = nav.topNavBackButton->GetComponent<BackButton>()) back->settings = nav.screen_Setting;
    // Takes the Home panel from nav.tabs, so it has to follow the loop that fills that list.
    AddOnlinePanels(engine, root, *nav.tabs[static_cast<size_t>(Tab::Home)]);
}

}  // namespace corvana
