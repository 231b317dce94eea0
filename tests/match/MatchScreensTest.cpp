/*
 * Plays the gameplay scene through its on-screen controls and checks what timeouts, halftime,
 * pauses and hints do to the screens, the time scale, the roster and the supplies. The fixture
 * tests set their session flags, build the scene with BuildCourt, bring the play live and then
 * click controls by object name. Time spent through the ui driver keeps screens and their
 * animations moving even while a stop holds the engine's time scale at 0. The pause-dialog and
 * hint-roll tests create their own engines, because the first needs a new scene for each mode and
 * the second needs only a text and a hint component. Ads, SDK state, preferences and the tutorial
 * flags live outside the scene, so tests set or reset the ones they depend on.
 */
#include <gtest/gtest.h>

#include <string>

#include "MatchFixture.h"
#include "economy/Supplies.h"
#include "match/GameController.h"
#include "match/GameHintMsg.h"
#include "match/GameRoster.h"
#include "match/GameScore.h"
#include "match/PauseButton.h"
#include "match/TimeoutButton.h"
#include "match/TimeoutScreen.h"
#include "mechanics/PlayerController.h"
#include "mechanics/SprintBar.h"
#include "online/EventContrl.h"
#include "online/SdkController.h"
#include "platform/PublisherSdk.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "state/AppData.h"
#include "theme/Theme.h"

using namespace corvana;
using namespace corvana::testing_match;

namespace {

/// The whole gameplay scene with the on-screen controls (a person's match),
/// the user's character given the ball where a test needs it.
struct MatchScreens : DirectorFixture {
    // Session flags such as goToPractice or twoPlayerMode must be set before this call, since the
    // scene is built from them here. The static SDK state and the tutorial flags are cleared first
    // so that an earlier test cannot turn this into a lesson. The accessors below read parts, so
    // they are usable only afterwards.
    void BuildCourt(int tournamentNum = 0) {
        PublisherSdk::Reset();
        SdkController::Reset();
        TolvinStudio::AppData::Instance().IsTutorial = false;
        TolvinStudio::AppData::Instance().IsTutorial2 = false;
        Tournaments::SetCurrentTournamentNum(tournamentNum);
        parts = BuildGamePlay(engine);
        engine.Frame(kDt);
    }
    // A test may leave an ad delay or an ad marked as not ready; that state is static and outlives
    // the fixture's engine.
    void TearDown() override {
        PublisherSdk::Reset();
        SdkController::Reset();
    }

    PlayerController& P1() { return *parts.player1; }
    GameRoster& Roster() { return *parts.roster; }
    TimeoutScreen& Screen() { return *parts.timeoutScreen; }
    std::string Shown(const Ref<Text>& t) { return t ? t->text : std::string("<none>"); }
    bool Active(const char* name) { return ui.Object(name) != nullptr; }

    /// A live play with the ball in the user's hands, then the timeout control.
    void TakeTimeoutWithTheBall() {
        ASSERT_TRUE(PlayUntilLive());
        // Possession is set by hand because the timeout button refuses a user without the ball.
        P1().hasBall = true;
        ASSERT_TRUE(ui.Click("TimeoutButton")) << ui.lastError();
        ui.Seconds(0.1f);
        ASSERT_TRUE(gc().showingMsg);
        ASSERT_TRUE(Screen().gameObject().activeSelf());
    }
    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // line.
    void Click(const std::string& name) { ASSERT_TRUE(ui.Click(name)) << ui.lastError(); }
};

// ---------------------------------------------------------------- timeouts

TEST_F(MatchScreens, ATimeoutGivesDrinksAndPutsTheBenchPlayerIn) {
    BuildCourt();
    Supplies::AddItem(Supplies::DRINK, 2);
    PlayerPrefs::SetInt("USED_DRINK", 0);
    // Both levels leave room for a whole drink of 0.5, so the sums below, 0.05 + 0.5 and 0.3 +
    // 0.5, are not cut off at 1.
    Roster().playerHydration = {0.05f, 0.3f};
    P1().sprintBar->fillPercent = 0.2f;

    TakeTimeoutWithTheBall();
    EXPECT_EQ(engine.timeScale(), 0);
    // One of three timeouts is spent; the counter, the heading and the scoreboard lights must all
    // say 2.
    EXPECT_EQ(gc().timeouts, 2);
    EXPECT_EQ(Shown(Screen().leftHeading), "使用比赛中暂停");
    EXPECT_EQ(Shown(Screen().rightHeadingText), "剩余 2 次机会");
    EXPECT_EQ(Shown(Screen().resumeButtonText), "继续比赛");
    EXPECT_EQ(parts.timeoutLights->numLit, 2);
    EXPECT_GT(P1().sprintBar->GetFillPercent(), 0.99f) << "every stop refills the energy";
    // Neither player is full, so both drink buttons pulse until the first drink.
    ui.Seconds(0.2f);
    // The pulse is a change of scale, so any value other than 1 at this moment shows it running.
    EXPECT_NE(Screen().useDrinkButtons[0]->transform().localScale().x, 1.f);

    Click("UseDrinkButton0");
    EXPECT_FLOAT_EQ(Roster().GetPlayerHydration(0), 0.55f);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 1);
    EXPECT_EQ(Shown(Screen().drinkAmounts[0]), "1");
    EXPECT_EQ(PlayerPrefs::GetInt("USED_DRINK"), 1);
    EXPECT_EQ(EventContrl::context().drinks_id, "1");
    // The bar grows over 0.45 s of real time while the game stands still.
    Image& bar = *Screen().hydrationBarFill[0];
    // The level is already 0.55 here, so a bar still under 0.5 proves that it grows instead of
    // jumping.
    EXPECT_LT(bar.transform().localScale().x, 0.5f);
    ui.Seconds(0.5f);
    EXPECT_NEAR(bar.transform().localScale().x, 0.55f, 1e-3f);
    EXPECT_FLOAT_EQ(Screen().useDrinkButtons[1]->transform().localScale().x, 1.f) << "no pulse after a drink";

    // The second drink takes player 1 from 0.3 to 0.8 and empties the bag, which sets up the next
    // click.
    Click("UseDrinkButton1");
    EXPECT_FLOAT_EQ(Roster().GetPlayerHydration(1), 0.8f);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 0);
    // None left: the quick purchase opens on drinks and nothing changes; its close comes back here.
    Click("UseDrinkButton1");
    EXPECT_FLOAT_EQ(Roster().GetPlayerHydration(1), 0.8f);
    EXPECT_EQ(EventContrl::context().drinks_id, "0");
    ASSERT_TRUE(Screen().hotPurchaseBox->activeSelf());
    Click("CloseHotPurchase");
    EXPECT_FALSE(Screen().hotPurchaseBox->activeSelf());

    // The bench player goes in: the marks move and the drain follows him.
    Click("PutInButton1");
    EXPECT_EQ(Roster().GetPlayerInGame(), 1);
    EXPECT_TRUE(Screen().ballOutlines[1]->activeSelf());
    EXPECT_FALSE(Screen().ballOutlines[0]->activeSelf());
    EXPECT_FALSE(Screen().putInGameButtons[1]->activeSelf());
    EXPECT_TRUE(Screen().putInGameButtons[0]->activeSelf());
    Click("ResumeButton");
    EXPECT_FLOAT_EQ(engine.timeScale(), gc().GetGamePlayTimeScale());
    EXPECT_FALSE(Screen().gameObject().activeSelf());
    ASSERT_EQ(Basket(true, false), 2);  // the computer scores: 2 x 0.15 or 2 x 0.05 from the player on court
    // Player 0 now sits on the bench and keeps his 0.55, while player 1 falls from 0.8 to 0.5 or
    // 0.7, depending on which of the two rates applies.
    EXPECT_FLOAT_EQ(Roster().GetPlayerHydration(0), 0.55f);
    EXPECT_LT(Roster().GetPlayerHydration(1), 0.8f);
}

TEST_F(MatchScreens, ADrinkForAFullPlayerStaysInTheBag) {
    BuildCourt();
    Supplies::AddItem(Supplies::DRINK, 1);
    TakeTimeoutWithTheBall();
    // Hydration starts at 1, so there is nothing to fill: the click must cost no drink and leave
    // the level alone.
    Click("UseDrinkButton0");
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 1);
    EXPECT_FLOAT_EQ(Roster().GetPlayerHydration(0), 1.f);
}

// What moved when a stop began moves on once it ends.
TEST_F(MatchScreens, TweensPausedByAStopResumeWithThePlay) {
    BuildCourt();
    GameObject& mover = engine.CreateObject("Mover");
    // The tween ignores the time scale, so setting that to 0 would not hold it; the stop has to
    // pause the tween itself. Its 20 s keep it unfinished until the final check.
    Tween::Move(mover, {100, 0}, 20, Ease::Linear).SetUnscaled();
    TakeTimeoutWithTheBall();
    const float stopped = mover.transform().position().x;
    ui.Seconds(1);
    EXPECT_FLOAT_EQ(mover.transform().position().x, stopped);
    Click("ResumeButton");
    ui.Seconds(1);
    // The speed is 100 / 20 = 5 units a second, so one second of play gives about 5, and 3 leaves
    // some slack.
    EXPECT_GT(mover.transform().position().x, stopped + 3);
}

TEST_F(MatchScreens, DrinkButtonsOfferTheFreeSampleUntilItIsClaimed) {
    BuildCourt();
    struct Case { int owned; int sampleClaimed; bool addIcon; };
    // The add icon needs both an empty bag and an unclaimed sample. With none owned and the sample
    // claimed the amount is shown, and owning 2 shows the amount although the sample is still
    // unclaimed.
    for (Case c : {Case{0, 0, true}, Case{0, 1, false}, Case{2, 0, false}}) {
        PlayerPrefs::SetInt(std::string(Supplies::ITEM_KEY) + "4", c.owned);
        PlayerPrefs::SetInt(std::string(Supplies::COLLECTED_FREE_KEY) + "4", c.sampleClaimed);
        // The preferences were written directly, so the buttons have to be refreshed before they
        // are read.
        Screen().UpdateSupplyAmounts();
        Transform& button = Screen().useDrinkButtons[0]->transform();
        EXPECT_EQ(button.Find("addIcon")->gameObject().activeSelf(), c.addIcon) << c.owned << c.sampleClaimed;
        EXPECT_EQ(button.Find("Amount")->gameObject().activeSelf(), !c.addIcon) << c.owned << c.sampleClaimed;
    }
}

// Asking without the ball or without timeouts shows the matching top hint,
// leaves the game running and the button coloured as the play has it.
TEST_F(MatchScreens, RefusedTimeoutsExplainAndDoNotPause) {
    BuildCourt();
    ASSERT_TRUE(PlayUntilLive());
    struct Case { bool ball; int timeouts; const char* hint; Color colour; };
    const Case cases[] = {
        {false, 3, "只有篮球在你手中时才可以申请暂停调整", theme::kPanelRaised},
        {true, 0, "三次暂停机会已用完", theme::kPrimary},
    };
    // Each case lacks exactly one condition, the ball or a remaining timeout, so the hint can come
    // only from that one. The colour follows possession: with the ball the button stays primary
    // even at 0 timeouts.
    for (const Case& c : cases) {
        P1().hasBall = c.ball;
        gc().timeouts = c.timeouts;
        Click("TimeoutButton");
        EXPECT_FALSE(gc().showingMsg) << c.hint;
        EXPECT_GT(engine.timeScale(), 0) << c.hint;
        EXPECT_EQ(gc().hintMessageTopOfScreen->Shown(), c.hint);
        EXPECT_TRUE(gc().hintMessageTopOfScreen->gameObject().activeSelf());
        EXPECT_EQ(gc().timeoutButton->image->color, c.colour) << c.hint;
    }
}

// ---------------------------------------------------------------- halftime

TEST_F(MatchScreens, HalftimeGoesThroughItsOverlayAndTheAdNoticeToTheSecondHalf) {
    BuildCourt();
    PublisherSdk::SetResultDelayFrames(100000);  // the interstitial never reports back
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Basket(false, false), 2);  // 6-0: halftime
    EXPECT_TRUE(parts.halfTime->gameObject().activeSelf());
    EXPECT_GT(engine.timeScale(), 0) << "the overlay runs on game time until the screen is up";
    // The overlay needs game time to finish, so frames are stepped until the screen replaces it;
    // only then is the time scale expected to be 0.
    ASSERT_TRUE(ui.StepUntil([&] { return Screen().gameObject().activeSelf(); }, 120));
    ui.Frames(5);
    EXPECT_EQ(engine.timeScale(), 0);
    EXPECT_FALSE(parts.halfTime->gameObject().activeSelf());
    // "game_in" is ready: the notice first, its continue 3 s of real time later.
    EXPECT_TRUE(Screen().outcpBox->activeSelf());
    EXPECT_FALSE(ui.CanClick("OutCountineButton"));
    // These 2.8 s stay short of the 3 s wait, and the 0.4 s after them carry it past.
    ui.Seconds(2.8f);
    EXPECT_FALSE(ui.CanClick("OutCountineButton"));
    ui.Seconds(0.4f);
    // Since the ad never reports, this click alone has to lead to the main panel.
    Click("OutCountineButton");
    EXPECT_EQ(Shown(Screen().leftHeading), "中场休息");
    EXPECT_EQ(Shown(Screen().rightHeadingText), "比分 6 - 0 : 达 11分获胜");
    EXPECT_EQ(Shown(Screen().resumeButtonText), "开始下半场");
    EXPECT_EQ(parts.timeoutLights->numLit, 3);
    Click("ResumeButton");
    ui.Seconds(1.6f);
    EXPECT_TRUE(gc().playingGame);
    EXPECT_EQ(gc().numPlaysInSecondHalf, 1);
    // The first timeout of the half shows its own texts again.
    P1().hasBall = true;
    Click("TimeoutButton");
    ui.Seconds(0.1f);
    EXPECT_EQ(Shown(Screen().leftHeading), "使用比赛中暂停");
    EXPECT_EQ(Shown(Screen().rightHeadingText), "剩余 2 次机会");
}

TEST_F(MatchScreens, WithoutTheInterstitialHalftimeOpensTheMainPanelAtOnce) {
    BuildCourt();
    // With no ad ready there is no notice to click away, so the resume button must become
    // clickable by itself.
    PublisherSdk::SetAdReady("game_in", false);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Basket(false, false), 2);
    ASSERT_TRUE(ui.StepUntil([&] { return ui.CanClick("ResumeButton"); }, 120));
    EXPECT_FALSE(Screen().outcpBox->activeSelf());
}

// ---------------------------------------------------------------- pause

TEST_F(MatchScreens, PauseResumesTheTimeScaleOfItsMoment) {
    BuildCourt();
    ASSERT_TRUE(PlayUntilLive());
    // A scale other than 1 shows that the resume restores the value of the moment and not a fixed
    // one.
    gc().gamePlayTimeScale = 1.2f;
    engine.SetTimeScale(1.2f);
    Click("PauseButton");
    EXPECT_EQ(engine.timeScale(), 0);
    EXPECT_TRUE(gc().pauseDialog->activeSelf());
    EXPECT_FALSE(gc().gameControls->activeSelf());
    Click("ResumeFromPause");
    EXPECT_FLOAT_EQ(engine.timeScale(), 1.2f);
    EXPECT_TRUE(gc().gameControls->activeSelf());
    // Paused behind a timeout screen, the game stays stopped after the resume.
    TakeTimeoutWithTheBall();
    // The handler is called directly, once to pause and once to resume. The timeout screen still
    // holds the game, so neither the time scale nor the controls may come back.
    parts.pauseButton->OnClick();
    parts.pauseButton->OnClick();
    EXPECT_EQ(engine.timeScale(), 0);
    EXPECT_FALSE(gc().gameControls->activeSelf());
    EXPECT_TRUE(Screen().gameObject().activeSelf());
}

// Going to the background pauses a running play and nothing else; coming back keeps it paused.
TEST_F(MatchScreens, TheBackgroundPausesOnlyARunningPlay) {
    BuildCourt();
    ASSERT_TRUE(PlayUntilLive());
    engine.SendApplicationPause(true);
    EXPECT_EQ(engine.timeScale(), 0);
    EXPECT_TRUE(gc().pauseDialog->activeSelf());
    engine.SendApplicationPause(false);
    // A few frames pass so that a resume arriving late would be noticed too.
    ui.Frames(3);
    EXPECT_EQ(engine.timeScale(), 0);
    Click("ResumeFromPause");
    TakeTimeoutWithTheBall();
    // The timeout has already stopped the game, so no pause dialog may open over its screen.
    engine.SendApplicationPause(true);
    EXPECT_FALSE(gc().pauseDialog->activeSelf());
    EXPECT_TRUE(Screen().gameObject().activeSelf());
}

TEST(MatchPauseDialog, ShowsWhatTheModeOffers) {
    struct Case { const char* mode; bool tutorialFlag; bool skip, quit, restart, pauseAd; };
    const Case cases[] = {
        {"tournament", false, false, true, false, true},
        {"practice", false, false, true, true, true},
        {"tutorial", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Engine e{EngineConfig{true, "", 7}};
        corvana::testing::UiDriver drive(e, kDt);
        PublisherSdk::Reset();
        SdkController::Reset();
        SessionVars& s = e.CreateObject("SessionVars").AddComponent<SessionVars>();
        // The mode is fixed before the scene is built; "tournament" is the case with neither flag
        // set.
        s.goToPractice = std::string(c.mode) == "practice";
        s.goToTutorial = std::string(c.mode) == "tutorial";
        TolvinStudio::AppData::Instance().IsTutorial = c.tutorialFlag;
        TolvinStudio::AppData::Instance().IsTutorial2 = c.tutorialFlag;
        Tournaments::SetCurrentTournamentNum(0);
        BuildGamePlay(e);
        drive.Frames(100);
        ASSERT_TRUE(drive.Click("PauseButton")) << drive.lastError();
        EXPECT_EQ(drive.CanClick("SkipButton"), c.skip);
        EXPECT_EQ(drive.CanClick("QuitButton"), c.quit);
        EXPECT_EQ(drive.CanClick("RestartButton"), c.restart);
        bool asked = false;
        // The SDK was reset at the top of the loop, so the list holds only ads opened in this
        // mode.
        for (const std::string& place : PublisherSdk::OpenedAds()) asked |= place == "pause";
        EXPECT_EQ(asked, c.pauseAd);
    }
    // The last case leaves the tutorial flags on, and AppData is shared by the whole process.
    TolvinStudio::AppData::Instance().IsTutorial = false;
    TolvinStudio::AppData::Instance().IsTutorial2 = false;
}

TEST_F(MatchScreens, ARestartStartsFreshFromTheFirstHalf) {
    // Of the modes tried in ShowsWhatTheModeOffers, practice is the one whose pause dialog has a
    // restart button.
    session->goToPractice = true;
    BuildCourt();
    ASSERT_EQ(Basket(false, false), 2);
    // Score, hydration and the player on court are all moved off their starting values, so each
    // reset below is a visible change.
    Roster().playerHydration = {0.3f, 0.6f};
    Roster().SetPlayerInGame(1);
    ASSERT_TRUE(PlayUntilLive());
    Click("PauseButton");
    Click("RestartButton");
    // The restart takes effect while the dialog is still open; play begins again only after the
    // resume.
    EXPECT_EQ(gc().Player1Score(), 0);
    EXPECT_EQ(Roster().GetPlayerInGame(), 0);
    EXPECT_FLOAT_EQ(Roster().GetPlayerHydration(0), 1.f);
    EXPECT_EQ(Screen().currentHalf, 1);
    Click("ResumeFromPause");
    ui.Seconds(1.6f);
    EXPECT_TRUE(gc().playingGame);
    EXPECT_FLOAT_EQ(gc().lastTipOff.yDir, 18);
}

// ---------------------------------------------------------------- hints

TEST(MatchHints, DontSwipeRollsAndTipBoxesWrap) {
    Engine engine;
    GameObject& o = engine.CreateObject("Hint");
    Text& text = o.AddComponent<Text>();
    GameHintMsg& hint = o.AddComponent<GameHintMsg>();
    hint.msg_test = &text;
    int next = 0;
    // The random draw is replaced so that the test chooses the number.
    hint.roll = [&](int, int) { return next; };
    const std::pair<int, const char*> rolls[] = {
        {66, "滑动或轻点跳跃键无法投篮（长按投篮）"}, {65, "长按右侧按键跳跃投球"},
        {33, "长按右侧按键跳跃投球"}, {32, "在同一位置点击和释放跳跃按钮"}};
    // The values sit on both sides of each border: 66 gives the first text, 65 and 33 the second,
    // 32 the third.
    for (auto [r, expected] : rolls) {
        next = r;
        hint.DontSwipe();
        EXPECT_EQ(text.text, expected) << r;
    }
    EXPECT_EQ(GameHintMsg::Hints().size(), 26u);
    EXPECT_EQ(std::string(GameHintMsg::Hints()[5]).back(), ' ');
    // A tip box enabled on index 25 shows tip 0; back from 0 shows 25.
    GameObject& tipObj = engine.CreateObject("TipBox");
    // The object stays inactive until its text, mode and roll are set, because enabling it is what
    // picks the first tip.
    tipObj.SetActive(false);
    Text& tipText = tipObj.AddComponent<Text>();
    GameHintMsg& tips = tipObj.AddComponent<GameHintMsg>();
    tips.msg_test = &tipText;
    tips.isLoadScreen = true;
    // 25 is the last of the 26 indexes, so the step to the following tip wraps to 0.
    tips.roll = [](int, int) { return 25; };
    tipObj.SetActive(true);
    EXPECT_EQ(tips.currentHintNum, 0);
    EXPECT_EQ(tipText.text, GameHintMsg::Hints()[0]);
    // Passing true steps backwards, here from 0 round to 25.
    tips.NextHint(true);
    EXPECT_EQ(tipText.text, GameHintMsg::Hints()[25]);
}

TEST_F(MatchScreens, SituationalHintsSpeakChinese) {
    BuildCourt();
    PlayerPrefs::SetInt("SHOWED_THREES", 0);
    gc().ShowHint(true);
    gc().hintMessageTopOfScreen->Threes();
    EXPECT_EQ(gc().hintMessageTopOfScreen->Shown(), "红色弧线后可投3分球");
    // Both calls below use the same box, so the second text has to replace the first at once.
    gc().hintMessage->PumpFake();
    EXPECT_EQ(gc().hintMessage->Shown(), "快速点击跳跃投球时，会做出投篮假动作");
    gc().hintMessage->DoubleDribble();
    EXPECT_EQ(gc().hintMessage->Shown(), " 无法移动 您已停止运球\n禁止二次运球");
}

// ---------------------------------------------------------------- two players

TEST_F(MatchScreens, TwoPlayersGetNeitherTheOnePlayerHudNorItsTimeouts) {
    session->twoPlayerMode = true;
    BuildCourt();
    // The wait gives the controls time to appear; the clickable pause button below shows that they
    // did, so the missing timeout button is not merely late.
    ui.Frames(100);
    EXPECT_FALSE(ui.CanClick("TimeoutButton"));
    EXPECT_FALSE(Active("Hydration"));
    EXPECT_FALSE(Active("TimeoutPointer"));
    EXPECT_TRUE(ui.CanClick("PauseButton"));
    EXPECT_EQ(parts.score->score1Name->text, "绿队");
    EXPECT_EQ(parts.score->score2Name->text, "粉队");
}

}  // namespace
