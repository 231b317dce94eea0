/*
 * Lays out the Home tab as four columns: starter card, team card, way into the tour, and daily bag
 * above two-player. BuildHomeTab puts a HomeScreen on the panel and hands it references to the
 * level text, gender tab, timer and ready label as it creates them; HomeScreen then refreshes them
 * when the tab shows. The team's record is filled in the same way by a small component on the team
 * card. Navigation is left to ScreenButton and TabButton components, which are given only their
 * destination here.
 */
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
#include "screens/team/PlayerCard.h"
#include "screens/team/PlayerDetails.h"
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
    // Anchor and pivot are both at the left middle, so pos.x is the card's left edge while pos.y
    // moves its centre up or down from the panel's middle. The column arithmetic in BuildHomeTab
    // relies on this.
    Place(card.gameObject(), {0, 0.5f}, pos, size, {0, 0.5f});
    Text& h = theme::Label(engine, card.gameObject(), "Heading", heading, TextSize::Heading, theme::kText, true);
    Place(h.gameObject(), {0.5f, 1}, {0, -56}, {size.x - 64, 64});
    return card.gameObject();
}

// A figure of the team's record: a big number over its caption.
Text& Figure(Engine& engine, GameObject& parent, const char* name, const char* caption, float x, Color color) {
    constexpr float w = 140;
    GameObject& f = CreateUiObject(engine, name, &parent);
    // x is measured from the card's centre line. The callers use -150, 0 and 150, so figures 140
    // wide stand 10 apart; a wider figure would need wider steps.
    Place(f, {0.5f, 0}, {x, 240}, {w, 120});
    Text& num = theme::Label(engine, f, "Num", "0", TextSize::Title, color, true);
    Place(num.gameObject(), {0.5f, 1}, {0, -36}, {w, 72});
    Text& cap = theme::Label(engine, f, "Caption", caption, TextSize::Caption, theme::kTextSecondary);
    Place(cap.gameObject(), {0.5f, 0}, {0, 18}, {w, 36});
    return num;
}

// Fills the record each time the tab shows.
class TeamRecord : public Component {
public:
    Ref<Text> name, wins, losses, streak;
    void OnEnable() override {
        // An empty reference skips its line, so the component can exist before BuildHomeTab has
        // handed it its labels.
        if (Text* t = name.Get()) t->SetText(TeamDetails::GetTeamName());
        if (Text* t = wins.Get()) t->SetText(FormatN0(Stats::GetNumWins()));
        if (Text* t = losses.Get()) t->SetText(FormatN0(Stats::GetNumLosses()));
        if (Text* t = streak.Get()) t->SetText(FormatN0(Stats::GetBestWinStreak()));
    }
};

}  // namespace

void BuildHomeTab(Engine& engine, GameObject& panel) {
    HomeScreen& home = panel.AddComponent<HomeScreen>();
    // Columns run from left to right, each starting where the last one ended plus the gap. With
    // widths 360, 480 and 424, the team starts at m + 400, the tour at m + 920 and the right
    // column at m + 1384. The right column takes what is left, the canvas width less 1384 and both
    // margins, so widening an earlier column narrows it.
    const float m = theme::kSafeMargin, gap = 40;
    constexpr float kStarterW = 360, kTeamW = 480, kPlayW = 424;

    // The active starter in the worn items, with the tab that turns the card
    // to the other roster (the women's once a woman starts).
    PlayerCardParts parts;
    parts.stats = parts.buttons = false;
    PlayerDetails& starter = MakePlayerCard(engine, panel, "StarterCard", {kStarterW, 576}, parts);
    // The starter card and the tabs below it fill the same height as the 720 team card. The card
    // spans 360 down to -216 and the tabs -240 down to -360, which leaves 24 between them.
    Place(starter.gameObject(), {0, 0.5f}, {m, 72}, {kStarterW, 576}, {0, 0.5f});
    GenderTabs genders = MakeGenderTabs(engine, panel, {&starter}, {kStarterW, 120});
    Place(*genders.holder, {0, 0.5f}, {m, -300}, {kStarterW, 120}, {0, 0.5f});
    home.femaleGenderTab = genders.female;

    // The team: name, level bar, record and the ways to its details and statistics.
    const float teamX = m + kStarterW + gap;
    GameObject& team = Card(engine, panel, "TeamCard", "我的球队", {teamX, 0}, {kTeamW, 720});
    Text& teamName = theme::Label(engine, team, "TeamName", "", TextSize::Title, theme::kGold, true);
    Place(teamName.gameObject(), {0.5f, 1}, {0, -140}, {kTeamW - 40, 80});
    XpLevelBar& xp = BuildXpLevelBar(engine, team, kTeamW - 60);
    Place(xp.gameObject(), {0.5f, 1}, {0, -250}, {kTeamW - 60, 110});
    // The level text belongs to the bar; HomeScreen only keeps a reference and writes the number
    // into it when enabled.
    home.xpLevelNum = xp.xpLevelNum;
    auto& record = team.AddComponent<TeamRecord>();
    record.name = &teamName;
    record.wins = &Figure(engine, team, "Wins", "胜场", -150, theme::kCash);
    record.losses = &Figure(engine, team, "Losses", "负场", 0, theme::kDanger);
    record.streak = &Figure(engine, team, "BestStreak", "最佳连胜", 150, theme::kPrimary);
    auto details = theme::SecondaryButton(engine, team, "TeamDetailsButton", "球队详情", {200, 120});
    Place(*details.object, {0.5f, 0}, {-110, 80}, {200, 120});
    auto& db = details.object->AddComponent<ScreenButton>();
    db.screenType = Screen::TeamDetails;
    // CurrentTab is the back action for which BackButton returns to TabChanger::currentTabNum, so
    // leaving the details leads back to a tab and not to another screen.
    db.backActionType = TabChanger::backAction::CurrentTab;
    auto stats = theme::SecondaryButton(engine, team, "StatsButton", "数据统计", {200, 120});
    Place(*stats.object, {0.5f, 0}, {110, 80}, {200, 120});
    auto& sb = stats.object->AddComponent<ScreenButton>();
    sb.screenType = Screen::Stats;
    sb.backActionType = TabChanger::backAction::CurrentTab;

    // Over the tour card, a place for the questionnaire's button while it is offered.
    const float midX = teamX + kTeamW + gap;
    GameObject& slot = CreateUiObject(engine, kQuestionnaireSlot, &panel);
    // The slot spans 360 down to 240 and the tour card below it 216 down to -360, so the column
    // keeps its outline whether or not the slot is filled.
    Place(slot, {0, 0.5f}, {midX, 300}, {kPlayW, 120}, {0, 0.5f});

    // The way into the tour: a court card with the one big action.
    GameObject& play = Card(engine, panel, "PlayCard", "巡回赛", {midX, -72}, {kPlayW, 576});
    Image& cup = theme::IconImage(engine, play, "Trophy", Icon::Trophy, 160);
    Place(cup.gameObject(), {0.5f, 0.5f}, {0, 112}, {160, 160});
    Text& lead = theme::Label(engine, play, "Lead", "挑战各地锦标赛\n赢取奖金和奖杯", TextSize::Body, theme::kTextSecondary);
    Place(lead.gameObject(), {0.5f, 0.5f}, {0, -34}, {kPlayW - 60, 100});
    auto go = theme::PrimaryButton(engine, play, "GoToTourButton", "开始比赛", {kPlayW - 64, 150});
    Place(*go.object, {0.5f, 0}, {0, 118}, {kPlayW - 64, 150});
    go.label->fontSize = theme::kHeadingSize;
    go.object->AddComponent<TabButton>().tabType = Tab::Tour;

    // The daily bag: its countdown, or ready to open in the Deals tab.
    const float rightX = midX + kPlayW + gap;
    // The margin is subtracted again here because rightX already contains the left one.
    const float rightW = theme::kCanvasWidth - rightX - m;
    // The bag card spans 360 down to -20 and the two-player card -60 down to -360, so the pair
    // lines up with the other columns, with the usual 40 between.
    GameObject& bag = Card(engine, panel, "DailyBagCard", "每日礼包", {rightX, 170}, {rightW, 380});
    Image& bagIcon = theme::IconImage(engine, bag, "Bag", Icon::Bag, 120);
    Place(bagIcon.gameObject(), {0, 0.5f}, {90, 30}, {120, 120});
    Text& countdown = theme::Label(engine, bag, "DailyBagTimer", "", TextSize::Heading, theme::kText, true);
    // Same place and size as the ready label below: HomeScreen shows one of the two at a time, so
    // they never need room side by side.
    Place(countdown.gameObject(), {0.5f, 0.5f}, {60, 30}, {rightW - 200, 70});
    Timer& timer = countdown.gameObject().AddComponent<Timer>();
    // The timer's message must go to the panel, because that is where HomeScreen listens for
    // TimerComplete.
    timer.notifyObject = &panel;
    Text& ready = theme::Label(engine, bag, "DailyBagReady", "可以领取!", TextSize::Heading, theme::kGold, true);
    Place(ready.gameObject(), {0.5f, 0.5f}, {60, 30}, {rightW - 200, 70});
    auto open = theme::PrimaryButton(engine, bag, "DailyBagButton", "去看看", {300, 120});
    Place(*open.object, {0.5f, 0}, {0, 76}, {300, 120});
    open.object->AddComponent<TabButton>().tabType = Tab::Deals;
    auto& pulse = open.object->AddComponent<AnimIfNeverClicked>();
    pulse.playerPrefName = "CLICKED_HOME_DAILY_BAG";
    pulse.minWins = 2;
    // pulse is captured by reference; it sits on the same object as the button that calls it, so
    // the two share a lifetime as long as the component is not removed on its own.
    open.button->onClick.AddListener([&pulse] { pulse.OnClick(); });
    home.dailyBagTimer = &timer;
    home.dailyBagReadyText = &ready.gameObject();

    // Two players on one device, once the first game is won.
    GameObject& two = Card(engine, panel, "TwoPlayerCard", "双人对战", {rightX, -210}, {rightW, 300});
    auto duel = theme::SecondaryButton(engine, two, "TwoPlayerButton", "和朋友对战", {rightW - 96, 120});
    Place(*duel.object, {0.5f, 0}, {0, 70}, {rightW - 96, 120});
    duel.object->AddComponent<TabButton>().tabType = Tab::TwoPlayer;
    // Only minWins is named, so the other conditions of the rule keep their defaults.
    AddLockOverlay(engine, *duel.object, "赢得1场比赛解锁", {.minWins = 1});
}

}  // namespace corvana
