#include <gtest/gtest.h>

#include "career/Tournament.h"
#include "online/EventContrl.h"
#include "online/PlayFabLeaderboard.h"
#include "online/PlayFabManager.h"
#include "online/YsPanel.h"
#include "platform/PublisherSdk.h"
#include "screens/career/AbilityReqBox.h"
#include "screens/career/BracketRoundLabels.h"
#include "screens/career/CareerScreensFixture.h"
#include "screens/career/CoachMsgBox.h"
#include "screens/career/Map.h"
#include "theme/CurrencyCollectionAnim.h"
#include "screens/career/TournamentPin.h"
#include "screens/career/TournamentWaitBox.h"
#include "team/Player.h"
#include "team/Players.h"
#include "state/VandrelUtils.h"

namespace corvana::testing {
namespace {

using TourTab = CareerScreens;

constexpr const char* kTeamSlots[] = {"slot1a", "slot2a", "slot3a", "slot4a", "slot5a", "slot6a", "slot7a", "slot8a"};

std::string Team(const CareerScreens& s, const char* slot) {
    GameObject* o = Engine::Current().Find(slot);
    Text* t = o ? o->GetComponentInChildren<Text>() : nullptr;
    return t ? t->text : "<none>";
}

// A team with a starter and tournament 0 never won: the map opens tournament
// 0's panel by itself, with the fresh bracket, its prizes and Play ready.
TEST_F(TourTab, NewCareerOpensTournamentZerosFreshBracket) {
    OpenTour();
    ASSERT_TRUE(ui().StepUntil([&] { return PanelOpen(); }, 90));
    ui().Seconds(0.3f);
    EXPECT_EQ(TextOf("TournamentName"), "明尼苏达州 锦标赛");
    const char* opponents[] = {"狂野-突破者", "曼巴队.", "3巴雷", "梦幻!", "篮球_王", "毒蛇", "马斯特", "HAWKS"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Team(*this, kTeamSlots[i]), opponents[i]) << kTeamSlots[i];
    for (const char* later : {"slot1b", "slot2b", "slot3b", "slot4b", "slot1c", "slot2c"})
        EXPECT_EQ(Team(*this, later), "") << later;
    EXPECT_EQ(TextOf("slot8aScore"), "");
    EXPECT_EQ(TextOf("CashPrize"), "800");
    EXPECT_EQ(TextOf("XpPrize"), "250");
    EXPECT_FALSE(Shown("GoldPrizeIcon"));
    EXPECT_FALSE(Shown("RibbonIcon"));
    ASSERT_NE(Play(), nullptr);
    EXPECT_FALSE(Play()->disabled);
    EXPECT_EQ(PlayLabel(), "进入比赛");
    ui().Seconds(0.8f);
    EXPECT_TRUE(Shown("MapHintArrow")) << "the arrow points a new team at its first tournament";

    ASSERT_TRUE(ui().Click("CloseTournamentButton")) << ui().lastError();
    EXPECT_FALSE(Shown("TournamentPanel"));
    // Play with the panel closed opens the selected tournament's panel.
    ASSERT_TRUE(ClickPlay());
    EXPECT_TRUE(ui().StepUntil([&] { return PanelOpen(); }, 30));
}

// Every gate before a game, as the panel sets Play up. A press on a
// disabled Play never leaves the menu.
TEST_F(TourTab, PlayGates) {
    struct Case {
        const char* name;
        int tournament;
        bool noStarter;
        const char* shownWarning;
        const char* coachHeading;
    };
    const Case cases[] = {
        {"no starter", 1, true, "WarningNoStarter", "引进新球员"},
        {"starter below the requirement", 1, false, "WarningRequirement", "升级球员"},
        {"first-visit wait", 2, false, "TournamentWaitBox", "锦标赛准备中"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
        PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_1", c.tournament == 2 ? 1 : 0);
        PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", c.tournament);
        if (c.noStarter) PlayerPrefs::SetInt("PLAYER_STARTER", -1);
        OpenTour();
        ui().Seconds(1.2f);
        if (c.noStarter) {
            EXPECT_TRUE(Shown("MapCoachMsgBox")) << "the coach greets a team without a starter";
            ASSERT_TRUE(ui().Click("CoachOkButton")) << ui().lastError();
        }
        OpenPin(c.tournament);
        EXPECT_TRUE(Shown(c.shownWarning));
        EXPECT_TRUE(Shown("CoachMsgBox"));
        auto* coach = engine->Find("CoachMsgBox")->GetComponent<CoachMsgBox>();
        EXPECT_EQ(coach->headingText->text, c.coachHeading);
        ASSERT_TRUE(ui().Click("CoachOkButton")) << ui().lastError();
        EXPECT_TRUE(Play()->disabled);
        ASSERT_TRUE(ClickPlay());
        ui().Seconds(0.5f);
        EXPECT_EQ(engine->ActiveSceneName(), "MainUI");
    }
    EXPECT_EQ(PlayerPrefs::GetInt("SHOWED_COACHMSGBOX_UPGRADEPLAYER"), 0) << "that case ran in a fresh store";
}

// The requirement box shows the truncated totals; once an upgrade lifts the
// starter to the requirement, the refreshed panel lets Play through.
TEST_F(TourTab, RequirementBoxAndUpgradeRefresh) {
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 1);
    PlayerPrefs::SetInt("SHOWED_COACHMSGBOX_UPGRADEPLAYER", 1);
    OpenTour();
    ui().Seconds(1.2f);
    OpenPin(1);
    TournamentView* view = Panel();
    ASSERT_NE(view, nullptr);
    AbilityReqBox* starterBox = view->abilityReqBoxes[0].Get();
    ASSERT_NE(starterBox, nullptr);
    EXPECT_TRUE(starterBox->gameObject().activeInHierarchy());
    EXPECT_EQ(starterBox->reqText->text, "55");
    EXPECT_FALSE(view->abilityReqBoxes[1]->gameObject().activeInHierarchy()) << "the backup needs 38";
    EXPECT_FALSE(Shown("CoachMsgBox")) << "the upgrade advice shows once per install";
    EXPECT_TRUE(Play()->disabled);

    // A finished upgrade of the starter's speed, as the notifications panel
    // tells it: the box goes, Play opens, the pin turns white.
    PlayerPrefs::SetInt("PLAYER_SPEED_0", 2);
    engine->Find("TournamentPanel")->SendMessage("UpgradeWasCompleted");
    EXPECT_FALSE(starterBox->gameObject().activeInHierarchy());
    EXPECT_FALSE(Play()->disabled);
    engine->Find("MapPanel")->SendMessage("UpgradeWasCompleted");
    auto* pin = engine->Find("Pin1")->GetComponent<TournamentPin>();
    EXPECT_FALSE(pin->upradeReqTournamentIcon->activeSelf());
}

// The end of the first-visit countdown sets the panel up again: Play opens
// only when the stat requirement passes too.
TEST_F(TourTab, WaitCountdownReopensPlayOnlyWhenEveryGatePasses) {
    struct Case {
        const char* name;
        bool meetsRequirement;
    };
    for (const Case c : {Case{"below the requirement", false}, Case{"meets it", true}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Tournament 18, a women's one, has a stat requirement and waits 5227 s.
        for (int done : {0, 1, 3, 6, 9, 11, 12, 16, 17}) PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_" + std::to_string(done), 1);
        PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 18);
        PlayerPrefs::SetInt("PLAYER_STARTER_FEMALE", 0);
        PlayerPrefs::SetInt("PLAYER_BACKUP_ACTIVE_FEMALE", 0);
        if (c.meetsRequirement)
            for (const char* stat : {"SPEED", "JUMP", "SHOOTING", "DEFENSE"}) {
                PlayerPrefs::SetInt(std::string("PLAYER_") + stat + "_2000", 5);
                PlayerPrefs::SetInt(std::string("PLAYER_") + stat + "_3000", 5);
            }
        PlayerPrefs::SetInt("SHOWED_COACHMSGBOX_UPGRADEPLAYER", 1);
        PlayerPrefs::SetInt("TOURNAMENT_WAIT_TIMESTAMP_18", static_cast<int>(kDeviceNow) - 5227 + 4);
        {
            Tournaments table;
            Players roster;
            roster.InstantiatePlayers();
            const float required = table.GetTournament(18)->GetReqAbility(0);
            const float total = roster.GetStarter(true, 0)->GetStatTotal();
            ASSERT_EQ(total >= required, c.meetsRequirement) << total << " of " << required;
            ASSERT_GE(roster.GetBackup(true, 0)->GetStatTotal() >= table.GetTournament(18)->GetReqAbility(1),
                      c.meetsRequirement);
        }
        OpenTour();
        ui().Seconds(1.2f);
        OpenPin(18);
        TournamentView* view = Panel();
        ASSERT_TRUE(Shown("TournamentWaitBox"));
        EXPECT_EQ(view->abilityReqBoxes[0]->gameObject().activeInHierarchy(), !c.meetsRequirement);
        EXPECT_TRUE(Play()->disabled);
        ui().Seconds(4.2f);
        EXPECT_FALSE(Shown("TournamentWaitBox"));
        EXPECT_EQ(Play()->disabled, !c.meetsRequirement);
        EXPECT_EQ(view->abilityReqBoxes[0]->gameObject().activeInHierarchy(), !c.meetsRequirement);
    }
}

// The countdown's text and the one stamp the panel writes.
TEST_F(TourTab, WaitBoxShowsTheRemainingTimeFromTheStamp) {
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_1", 1);
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 2);
    OpenTour();
    ui().Seconds(1.2f);
    OpenPin(2);
    EXPECT_EQ(TextOf("WaitTime"), "9:07");
    const int stamp = PlayerPrefs::GetInt("TOURNAMENT_WAIT_TIMESTAMP_2");
    EXPECT_GE(stamp, static_cast<int>(kDeviceNow));
    ASSERT_TRUE(ui().Click("CoachOkButton")) << ui().lastError();
    ui().Seconds(3);
    EXPECT_EQ(TextOf("WaitTime"), "9:04");
    // Closed and opened again later: the time left comes from the stamp.
    ASSERT_TRUE(ui().Click("CloseTournamentButton")) << ui().lastError();
    ui().Seconds(20);
    OpenPin(2);
    EXPECT_EQ(PlayerPrefs::GetInt("TOURNAMENT_WAIT_TIMESTAMP_2"), stamp);
    const int waited = SessionVars::Instance()->currentTimestamp - stamp;
    EXPECT_GE(waited, 20);
    EXPECT_EQ(TextOf("WaitTime"), VandrelUtils::GetTimeFromSeconds(547 - waited));
}

// A just-won final: the bracket shows the final, the champion and the
// ribbon counting up, then the panel closes and the map moves on to the
// next tournament with Play ready.
TEST_F(TourTab, ChampionshipSequenceSeguesToTheNextPin) {
    Tournaments table;
    table.InstantiateTournaments();
    auto t = table.GetTournament(0);
    for (int round = 1; round <= 3; ++round) t->CompleteRound(11, 4, false);
    ASSERT_EQ(Tournaments::GetCurrentRound(0), 4);
    OpenTour();
    ASSERT_TRUE(ui().StepUntil([&] { return PanelOpen(); }, 90));
    ui().Seconds(0.3f);
    EXPECT_TRUE(Play()->disabled);
    EXPECT_EQ(TextOf("slot2cScore"), "") << "the final's scores come out one by one";
    EXPECT_EQ(TextOf("XpPrize"), "250") << "the first title's prize, not 85";
    EXPECT_FALSE(Shown("RibbonIcon")) << "the ribbon counts up from 0";
    ui().Seconds(5);
    EXPECT_EQ(TextOf("slot1cScore"), "4");
    EXPECT_EQ(TextOf("slot2cScore"), "11");
    EXPECT_TRUE(Shown("ChampionMark"));
    EXPECT_EQ(TextOf("RibbonText"), "1/3");
    ASSERT_TRUE(ui().StepUntil([&] { return !Shown("TournamentPanel"); }, 240));
    EXPECT_TRUE(Tournaments::IsReigningChamp(0));
    ASSERT_TRUE(ui().StepUntil([&] { return Tournaments::GetCurrentTournamentNum() == 1; }, 180));
    ui().Seconds(0.6f);
    EXPECT_FALSE(Play()->disabled);
    EXPECT_TRUE(engine->Find("Pin1")->GetComponent<TournamentPin>()->selected());

    // Back at tournament 0 it is the reigning champion's bracket, to play again.
    OpenPin(0);
    EXPECT_TRUE(Shown("ChampionMark"));
    EXPECT_EQ(PlayLabel(), "重新参赛");
    ASSERT_TRUE(ClickPlay());
    ui().Seconds(1.2f);
    EXPECT_EQ(Tournaments::GetCurrentRound(0), 1);
    EXPECT_FALSE(Tournaments::IsReigningChamp(0));
    EXPECT_EQ(PlayLabel(), "进入比赛");
    EXPECT_EQ(TextOf("slot8aScore"), "") << "the old scores stay stored but hidden";
    EXPECT_EQ(engine->ActiveSceneName(), "MainUI");
}

// After a won round the results screen asks for the cash animation: the
// round just played stays lit 4.25 s, and the prizes fly to the top bar.
TEST_F(TourTab, WonRoundAnimatesTheBracketAndFliesThePrizes) {
    Tournaments table;
    table.InstantiateTournaments();
    table.GetTournament(0)->CompleteRound(11, 6, false);
    TournamentView::showCashAnim = true;
    OpenTour();
    ASSERT_TRUE(ui().StepUntil([&] { return PanelOpen(); }, 90));
    TournamentView* view = Panel();
    ui().Seconds(0.6f);
    EXPECT_EQ(view->bracketRoundLabels->currentRound, 1);
    EXPECT_FALSE(TournamentView::showCashAnim);
    EXPECT_EQ(engine->FindObjectsOfType<CurrencyCollectionAnim>().size(), 1u) << "cash first";
    EXPECT_EQ(TextOf("slot8aScore"), "11");
    EXPECT_EQ(Team(*this, "slot4b"), "HAWKS");
    ui().Seconds(1.3f);
    EXPECT_EQ(engine->FindObjectsOfType<CurrencyCollectionAnim>().size(), 2u) << "then XP";
    ui().Seconds(2.6f);
    EXPECT_EQ(view->bracketRoundLabels->currentRound, 2);
    ui().Seconds(2.4f);
    EXPECT_TRUE(engine->FindObjectsOfType<CurrencyCollectionAnim>().empty()) << "each icon is gone after 2.25 s";
}

// The back key closes the panel; on the map it asks about leaving, and the
// A key asks even with the panel open.
TEST_F(TourTab, ExitPrompt) {
    OpenTour();
    ASSERT_TRUE(ui().StepUntil([&] { return PanelOpen(); }, 90));
    ui().PressKey(Key::Escape);
    EXPECT_FALSE(Shown("TournamentPanel"));
    EXPECT_FALSE(Shown("ExitBox"));
    ui().PressKey(Key::Escape);
    EXPECT_TRUE(Shown("ExitBox"));
    ui().Seconds(0.7f);
    EXPECT_EQ(PublisherSdk::OpenedAds().back(), "exit_game");
    ASSERT_TRUE(ui().Click("ExitCancelButton")) << ui().lastError();
    EXPECT_FALSE(Shown("ExitBox"));

    ASSERT_TRUE(ClickPlay());
    ASSERT_TRUE(ui().StepUntil([&] { return PanelOpen(); }, 30));
    ui().PressKey(Key::A);
    EXPECT_TRUE(Shown("ExitBox"));
    PublisherSdk::SetSupportsExit(true);
    ASSERT_TRUE(ui().Click("ExitCancelButton")) << ui().lastError();
    ui().PressKey(Key::A);
    EXPECT_EQ(PublisherSdk::ExitDialogOpens(), 1) << "the SDK's own dialog when it has one";
    EXPECT_FALSE(Shown("ExitBox"));
}

// The tab's native strip comes with the tab and goes with it.
TEST_F(TourTab, NativeStripOpensWithTheTabAndClosesWithIt) {
    PublisherSdk::SetNativeData("load_msg", R"({"desc":"好礼"})");
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 1);
    OpenTour();
    ui().Seconds(0.5f);
    EXPECT_TRUE(PublisherSdk::MsgAdShowing("load_msg"));
    auto* strip = engine->Find("TourTabYsPanel")->GetComponent<YsPanel>();
    EXPECT_EQ(strip->descTxt->text, "好礼");
    ASSERT_TRUE(ui().Click("HomeTabButton")) << ui().lastError();
    ui().Frames(3);
    EXPECT_FALSE(PublisherSdk::MsgAdShowing("load_msg"));
}

// The pins' states from the stored records and the roster.
TEST_F(TourTab, PinStates) {
    PlayerPrefs::SetInt("NUM_WINS", 2);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 3);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_4", 1);
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_ROUND_4", 3);
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 4);
    OpenTour();
    ui().Seconds(1.2f);
    const auto pin = [&](const std::string& name) { return engine->Find(name)->GetComponent<TournamentPin>(); };
    EXPECT_TRUE(Shown("PracticePin")) << "from the second win on";
    EXPECT_EQ(pin("Pin0")->unselectedGraphic, TournamentPin::LOOK_WON_3);
    EXPECT_EQ(pin("Pin4")->unselectedGraphic, TournamentPin::LOOK_WON_1);
    EXPECT_TRUE(pin("Pin4")->continueTournamentIcon->activeSelf());
    EXPECT_FALSE(pin("Pin4")->upradeReqTournamentIcon->activeSelf()) << "won once: no requirement";
    EXPECT_TRUE(pin("Pin1")->upradeReqTournamentIcon->activeSelf()) << "54 of 55";
    EXPECT_EQ(pin("Pin1")->button->GetComponent<Graphic>()->color, TournamentPin::kShortTint);
    EXPECT_TRUE(Shown("Pin13")) << "tournament 4's title shows 13";
    EXPECT_FALSE(Shown("Pin2")) << "tournament 1 was never won";
    EXPECT_TRUE(Shown("TournamentPanel")) << "a bracket under way opens by itself";
    EXPECT_TRUE(pin("Pin4")->selected());
}

// From the second win the practice court's pin opens the practice view,
// which holds Play back while it shows.
TEST_F(TourTab, PracticePinOpensThePracticeView) {
    PlayerPrefs::SetInt("NUM_WINS", 2);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 1);
    OpenTour();
    ui().Seconds(1.2f);
    // With wins, the coach's video reward may greet the first map view: close it first.
    if (Shown("CoachRewardBox")) {
        ui().Seconds(1.8f);
        ASSERT_TRUE(ui().Click("CoachCloseButton")) << ui().lastError();
    }
    ASSERT_TRUE(ui().Click("PracticePin")) << ui().lastError();
    ASSERT_TRUE(ui().StepUntil([&] { return Shown("PracticeView"); }, 60));
    EXPECT_TRUE(Play()->disabled);
    EXPECT_FALSE(PanelOpen());
}

// The live event shows its entries; with none left a ready video earns one
// more, and only a live-event start spends the video-earned entry.
TEST_F(TourTab, LiveEventEntriesAndTheVideoForMore) {
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_1", 1);
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 125);
    PlayerPrefs::SetInt("ENTRIES_REMAINING", 0);
    OpenTour();
    // Offline, so no new season refills the entries meanwhile.
    PlayFabManager::Instance()->backend().SetOffline(true);
    ui().Seconds(1.2f);
    OpenPin(125);
    EXPECT_TRUE(Shown("LiveEventBox"));
    EXPECT_FALSE(Shown("BracketBox"));
    PlayButton* play = Play();
    EXPECT_TRUE(play->isVido) << "no entries, a ready video";
    EXPECT_FALSE(play->text->gameObject().activeSelf());
    ASSERT_TRUE(ClickPlay());
    ui().Frames(3);
    EXPECT_EQ(PlayerPrefs::GetInt("ENTRIES_REMAINING"), 1);
    EXPECT_EQ(PlayLabel(), "1次机会");
    EXPECT_EQ(TolvinStudio::AppData::Instance().liveEventVideoNum, 1);

    // Another tournament's start leaves the earned entry for the live event.
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 0);
    engine->LoadScene("MainUI");
    ASSERT_TRUE(ui().StepUntil([&] { return PanelOpen(); }, 90)) << "tournament 0 opens by itself";
    ui().Seconds(0.3f);
    ASSERT_TRUE(ClickPlay());
    ui().Frames(2);
    EXPECT_EQ(engine->ActiveSceneName(), "Matchup");
    EXPECT_EQ(EventContrl::context().event_inway, "0");
    EXPECT_EQ(TolvinStudio::AppData::Instance().liveEventVideoNum, 1);

    TabChanger::currentTabNum = TabChanger::tabEnum::Tour;
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 125);
    engine->LoadScene("MainUI");
    ui().Seconds(1.2f);
    OpenPin(125);
    ASSERT_TRUE(ClickPlay());
    ui().Frames(2);
    EXPECT_EQ(engine->ActiveSceneName(), "Matchup");
    EXPECT_EQ(EventContrl::context().event_inway, "1");
    EXPECT_EQ(TolvinStudio::AppData::Instance().liveEventVideoNum, 0);
}

// Once the season is over (300 s before the board's reset) Play stays locked,
// whatever entries are left.
TEST_F(TourTab, EndedSeasonLocksTheLiveEvent) {
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_1", 1);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 125);
    PlayerPrefs::SetInt("ENTRIES_REMAINING", 2);
    OpenTour();
    PlayFabManager::Instance()->backend().SetOffline(true);
    PlayFabLeaderboard::leaderboardNextReset = PlayFabLeaderboard::ServerNow() + 100;
    ui().Seconds(1.2f);
    OpenPin(125);
    EXPECT_TRUE(Shown("SeasonOver"));
    EXPECT_TRUE(Play()->disabled);
}

// Back from a live-event game the map reopens the live event and, logged
// in, shows its full leaderboard.
TEST_F(TourTab, AfterALiveEventGameTheFullBoardOpens) {
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_1", 1);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 125);
    OpenTour();
    PlayFabManager::Instance()->LoginAsGuest(true);
    ASSERT_TRUE(ui().StepUntil([] { return PlayFabManager::Instance()->IsClientLoggedIn(); }, 60));
    TournamentView::showLeaderboardPanel = true;
    engine->LoadScene("MainUI");
    ASSERT_TRUE(ui().StepUntil([&] { return PanelOpen(); }, 90)) << "the live event opens by itself";
    ASSERT_TRUE(ui().StepUntil([&] { return Shown("LeaderboardPanel"); }, 30));
    EXPECT_FALSE(TournamentView::showLeaderboardPanel) << "one request, one showing";
}

TEST_F(TourTab, NoEntriesAndNoVideoLocksPlay) {
    PublisherSdk::SetAdReady(PlayButton::VIDEO_PLACE, false);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_1", 1);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", 125);
    PlayerPrefs::SetInt("ENTRIES_REMAINING", 0);
    OpenTour();
    ui().Seconds(1.2f);
    OpenPin(125);
    EXPECT_TRUE(Play()->disabled);
    EXPECT_EQ(PlayLabel(), "机会用尽");
}

}  // namespace
}  // namespace corvana::testing
