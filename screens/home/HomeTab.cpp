#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/Ui.h"
#include "screens/home/HomeScreen.h"
#include "screens/menu/LockedButton.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/ScreenButton.h"
#include "screens/menu/TabButton.h"
#include "screens/menu/XpLevelBar.h"
#include "state/Stats.h"
#include "state/TabChanger.h"
#include "state/Timer.h"
#include "team/TeamDetails.h"
#include "theme/AnimIfNeverClicked.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::Icon;
using theme::Place;
using theme::TextSize;
using Tab = TabChanger::tabEnum;
using Screen = TabChanger::screenEnum;

// A card of the tab: a panel with a heading along its top.
GameObject& Card(Engine& engine, GameObject& panel, const char* name, const char* heading, Vec2 pos, Vec2 size) {
    Image& card = theme::Panel(engine, panel, name);
    Place(card.gameObject(), {0, 0.5f}, pos, size, {0, 0.5f});
    Text& h = theme::Label(engine, card.gameObject(), "Heading", heading, TextSize::Heading, theme::kText, true);
    Place(h.gameObject(), {0.5f, 1}, {0, -56}, {size.x - 64, 64});
    return card.gameObject();
}

// A figure of the team's record: a big number over its caption.
Text& Figure(Engine& engine, GameObject& parent, const char* name, const char* caption, float x, Color color) {
    GameObject& f = CreateUiObject(engine, name, &parent);
    Place(f, {0.5f, 0}, {x, 240}, {170, 120});
    Text& num = theme::Label(engine, f, "Num", "0", TextSize::Title, color, true);
    Place(num.gameObject(), {0.5f, 1}, {0, -36}, {170, 72});
    Text& cap = theme::Label(engine, f, "Caption", caption, TextSize::Caption, theme::kTextSecondary);
    Place(cap.gameObject(), {0.5f, 0}, {0, 18}, {170, 36});
    return num;
}

// Fills the record each time the tab shows.
class TeamRecord : public Component {
public:
    Ref<Text> name, wins, losses, streak;
    void OnEnable() override {
        if (Text* t = name.Get()) t->SetText(TeamDetails::GetTeamName());
        if (Text* t = wins.Get()) t->SetText(FormatN0(Stats::GetNumWins()));
        if (Text* t = losses.Get()) t->SetText(FormatN0(Stats::GetNumLosses()));
        if (Text* t = streak.Get()) t->SetText(FormatN0(Stats::GetBestWinStreak()));
    }
};

}  // namespace

void BuildHomeTab(Engine& engine, GameObject& panel) {
    HomeScreen& home = panel.AddComponent<HomeScreen>();
    const float m = theme::kSafeMargin;

    // The team: name, level bar, record and the ways to its details and statistics.
    GameObject& team = Card(engine, panel, "TeamCard", "我的球队", {m, 0}, {660, 720});
    Text& teamName = theme::Label(engine, team, "TeamName", "", TextSize::Title, theme::kGold, true);
    Place(teamName.gameObject(), {0.5f, 1}, {0, -140}, {600, 80});
    XpLevelBar& xp = BuildXpLevelBar(engine, team, 560);
    Place(xp.gameObject(), {0.5f, 1}, {0, -250}, {560, 110});
    home.xpLevelNum = xp.xpLevelNum;
    auto& record = team.AddComponent<TeamRecord>();
    record.name = &teamName;
    record.wins = &Figure(engine, team, "Wins", "胜场", -190, theme::kCash);
    record.losses = &Figure(engine, team, "Losses", "负场", 0, theme::kDanger);
    record.streak = &Figure(engine, team, "BestStreak", "最佳连胜", 190, theme::kPrimary);
    auto details = theme::SecondaryButton(engine, team, "TeamDetailsButton", "球队详情", {280, 120});
    Place(*details.object, {0.5f, 0}, {-150, 80}, {280, 120});
    auto& db = details.object->AddComponent<ScreenButton>();
    db.screenType = Screen::TeamDetails;
    db.backActionType = TabChanger::backAction::CurrentTab;
    auto stats = theme::SecondaryButton(engine, team, "StatsButton", "数据统计", {280, 120});
    Place(*stats.object, {0.5f, 0}, {150, 80}, {280, 120});
    auto& sb = stats.object->AddComponent<ScreenButton>();
    sb.screenType = Screen::Stats;
    sb.backActionType = TabChanger::backAction::CurrentTab;

    // Over the tour card, a place for the questionnaire's button while it is offered.
    const float midX = m + 660 + 40;
    GameObject& slot = CreateUiObject(engine, kQuestionnaireSlot, &panel);
    Place(slot, {0, 0.5f}, {midX, 300}, {620, 120}, {0, 0.5f});

    // The way into the tour: a court card with the one big action.
    GameObject& play = Card(engine, panel, "PlayCard", "巡回赛", {midX, -72}, {620, 576});
    Image& cup = theme::IconImage(engine, play, "Trophy", Icon::Trophy, 160);
    Place(cup.gameObject(), {0.5f, 0.5f}, {0, 112}, {160, 160});
    Text& lead = theme::Label(engine, play, "Lead", "挑战各地锦标赛\n赢取奖金和奖杯", TextSize::Body, theme::kTextSecondary);
    Place(lead.gameObject(), {0.5f, 0.5f}, {0, -34}, {540, 100});
    auto go = theme::PrimaryButton(engine, play, "GoToTourButton", "开始比赛", {440, 150});
    Place(*go.object, {0.5f, 0}, {0, 118}, {440, 150});
    go.label->fontSize = theme::kHeadingSize;
    go.object->AddComponent<TabButton>().tabType = Tab::Tour;

    // The daily bag: its countdown, or ready to open in the Deals tab.
    const float rightX = m + 660 + 40 + 620 + 40;
    const float rightW = theme::kCanvasWidth - rightX - m;
    GameObject& bag = Card(engine, panel, "DailyBagCard", "每日礼包", {rightX, 170}, {rightW, 380});
    Image& bagIcon = theme::IconImage(engine, bag, "Bag", Icon::Bag, 120);
    Place(bagIcon.gameObject(), {0, 0.5f}, {90, 30}, {120, 120});
    Text& countdown = theme::Label(engine, bag, "DailyBagTimer", "", TextSize::Heading, theme::kText, true);
    Place(countdown.gameObject(), {0.5f, 0.5f}, {60, 30}, {rightW - 200, 70});
    Timer& timer = countdown.gameObject().AddComponent<Timer>();
    timer.notifyObject = &panel;
    Text& ready = theme::Label(engine, bag, "DailyBagReady", "可以领取!", TextSize::Heading, theme::kGold, true);
    Place(ready.gameObject(), {0.5f, 0.5f}, {60, 30}, {rightW - 200, 70});
    auto open = theme::PrimaryButton(engine, bag, "DailyBagButton", "去看看", {300, 120});
    Place(*open.object, {0.5f, 0}, {0, 76}, {300, 120});
    open.object->AddComponent<TabButton>().tabType = Tab::Deals;
    auto& pulse = open.object->AddComponent<AnimIfNeverClicked>();
    pulse.playerPrefName = "CLICKED_HOME_DAILY_BAG";
    pulse.minWins = 2;
    open.button->onClick.AddListener([&pulse] { pulse.OnClick(); });
    home.dailyBagTimer = &timer;
    home.dailyBagReadyText = &ready.gameObject();

    // Two players on one device, once the first game is won.
    GameObject& two = Card(engine, panel, "TwoPlayerCard", "双人对战", {rightX, -210}, {rightW, 300});
    auto duel = theme::SecondaryButton(engine, two, "TwoPlayerButton", "和朋友对战", {rightW - 96, 120});
    Place(*duel.object, {0.5f, 0}, {0, 70}, {rightW - 96, 120});
    duel.object->AddComponent<TabButton>().tabType = Tab::TwoPlayer;
    AddLockOverlay(engine, *duel.object, "赢得1场比赛解锁", {.minWins = 1});
}

}  // namespace corvana
