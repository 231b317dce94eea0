#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "career/Tournaments.h"
#include "economy/Currency.h"
#include "match/GameController.h"
#include "match/GamePlayScene.h"
#include "screens/menu/TopNavBar.h"
#include "screens/economy/RewardBoxes.h"
#include "screens/results/GameResults.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "state/TabChanger.h"
#include "support/ShellFixture.h"
#include "support/UiDriver.h"
#include "team/TeamName.h"

namespace corvana::testing {
namespace {

// A fresh install tried as a new player would, by mouse alone: every step
// through the real buttons, the tutorial match played by the autoplay brain as the headless
// run plays it (the tutorial part skipped through the pause menu, so the
// scrimmage decides the match; timeouts and halftime left after a second
// through their own controls), and the stored state checked at each step.
class FirstLaunchWalk : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        TopNavBar::ResetStatics();
        engine->RegisterScene("GamePlay", [this](Engine& e) {
            GamePlayParts parts = BuildGamePlay(e, true);
            director = parts.director;
            if (SessionVars* s = SessionVars::Instance(); s && !s->currentTournament && parts.tournaments)
                s->currentTournament = parts.tournaments->GetTournament(Tournaments::GetCurrentTournamentNum());
        });
    }
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    bool InScene(const char* name) const { return engine->ActiveSceneName() == name; }
    /// Plays frames until the match has loaded the results screen, pressing
    /// what a person presses: the pause menu's skip, the completion panel's
    /// start, and the stop screens' controls a second after they show.
    bool PlayMatchToResults() {
        float onScreen = 0;
        bool skipped = false;
        for (int i = 0; i < 60 * 60 * 8 && !InScene("GameResults"); ++i) {
            engine->Frame(1 / 60.f);
            if (!InScene("GamePlay") || !director) continue;
            if (!skipped && director->playingGame && ui().CanClick("PauseButton")) {
                EXPECT_TRUE(ui().Click("PauseButton")) << ui().lastError();
                EXPECT_TRUE(ui().Click("SkipButton")) << ui().lastError();
                skipped = true;
            }
            if (ui().CanClick("StartScrimmageButton")) EXPECT_TRUE(ui().Click("StartScrimmageButton"));
            if (director->showingMsg && (onScreen += 1 / 60.f) >= 1) {
                if (ui().CanClick("OutCountineButton")) ui().Click("OutCountineButton");
                if (ui().CanClick("ResumeButton")) ui().Click("ResumeButton");
                onScreen = 0;
            }
        }
        return InScene("GameResults");
    }

    std::optional<UiDriver> driver;
    GameController* director = nullptr;
};

TEST_F(FirstLaunchWalk, IntroTutorialResultsNamingAndTheMenu) {
    ASSERT_EQ(RunStartup(), "FirstLaunchIntro");
    EXPECT_EQ(Currency::GetCurrentXp(), 225);
    EXPECT_EQ(Currency::GetCurrentCash(), 500);
    EXPECT_EQ(Currency::GetCurrentGold(), 6);
    ASSERT_TRUE(SessionVars::Instance()->goToTutorial);
    ui().Frames(2);

    ASSERT_TRUE(ui().Click("开始教学赛")) << ui().lastError();
    ui().Frames(1);
    ASSERT_TRUE(InScene("GamePlay"));
    ASSERT_TRUE(PlayMatchToResults()) << engine->ActiveSceneName();

    // The rewards are in the store as the screen opens, before anything is claimed.
    auto* results = engine->Find(GameResults::OBJECT_NAME)->GetComponent<GameResults>();
    ASSERT_NE(results, nullptr);
    const int xp = results->totalXpNum, cash = results->totalCashNum;
    EXPECT_EQ(xp, 35) << "the tutorial counts as round 1";
    EXPECT_GT(cash, 0);
    EXPECT_EQ(Currency::GetCurrentXp(), 225 + xp);
    EXPECT_EQ(Currency::GetCurrentCash(), 500 + cash);
    EXPECT_EQ(PlayerPrefs::Store().Dirty(), false) << "durable at the end of the frame that opened the screen";

    // Claim once the count-ups are done. The scrimmage has ended the tutorial,
    // so no tutorial bonus follows, and without a name the naming comes next.
    // A won match shows its game-winner replay first, when one was recorded.
    ui().Frames(2);
    if (ui().CanClick("ReplayContinueButton")) ASSERT_TRUE(ui().Click("ReplayContinueButton"));
    ASSERT_TRUE(ui().StepUntil([&] { return ui().CanClick("领取"); }, 60 * 20)) << ui().lastError();
    ASSERT_TRUE(ui().Click("领取")) << ui().lastError();
    ASSERT_TRUE(ui().StepUntil([&] { return InScene("NameTeam"); }, 60 * 3));
    EXPECT_EQ(Currency::GetCurrentCash(), 500 + cash);
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), "");

    // Naming: a suggestion is on offer; another one is a tap away, and the
    // confirm stores the one shown and opens the menu on it.
    ui().Frames(2);
    ASSERT_TRUE(ui().Click("随机")) << ui().lastError();
    const std::string offered = engine->Find("ShownName")->GetComponent<Text>()->text;
    ASSERT_NE(std::find(TeamName::TeamNames.begin(), TeamName::TeamNames.end(), offered), TeamName::TeamNames.end());
    ASSERT_TRUE(ui().Click("确定")) << ui().lastError();
    ASSERT_TRUE(ui().StepUntil([&] { return InScene("MainUI"); }, 10));
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), offered);
    ui().Frames(2);
    EXPECT_EQ(TabChanger::currentTabNum, TabChanger::tabEnum::Tour);
    EXPECT_TRUE(engine->Find("TourTab") != nullptr);
    TopNavBar* bar = TopNavBar::Find();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->teamName->text, offered);
    EXPECT_EQ(Currency::GetCurrentCash(), 500 + cash);

    // All of it outlives the process.
    StartEngine();
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), offered);
    EXPECT_EQ(Currency::GetCurrentCash(), 500 + cash);
    EXPECT_EQ(Currency::GetCurrentXp(), 225 + xp);
}

}  // namespace
}  // namespace corvana::testing
