#include <gtest/gtest.h>
#include <filesystem>

#include "economy/Currency.h"
#include "online/SdkController.h"
#include "screens/results/GameResults.h"
#include "state/NotificationQueue.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "state/TabChanger.h"
#include "support/ShellFixture.h"
#include "support/UiDriver.h"

namespace corvana::testing {
namespace {

// The results screen on a real store, opened the way the match opens it:
// from inside a frame, with the match's counters in Stats.
class ResultsScreen : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CreateRunLongObjects(*engine);
        PlayerPrefs::SetString("TEAM_NAME", "Hawks");
    }
    /// A won round-1 match, 11-7, 5 of 9 shooting in 40 seconds.
    static void WonRoundOne() {
        Stats::p1Score = 11;
        Stats::p2Score = 7;
        Stats::numShots = 9;
        Stats::numMakes = 5;
        Stats::numSeconds = 40;
    }
    GameResults& Open() {
        engine->Post([this] { engine->LoadScene("GameResults"); });
        engine->Frame(1 / 60.f);
        engine->Frame(1 / 60.f);
        auto* r = engine->Find(GameResults::OBJECT_NAME)->GetComponent<GameResults>();
        EXPECT_NE(r, nullptr);
        return *r;
    }
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    std::optional<UiDriver> driver;
};

TEST_F(ResultsScreen, RewardsAreStoredInTheFrameTheScreenOpens) {
    WonRoundOne();
    const int cash0 = Currency::GetCurrentCash(), xp0 = Currency::GetCurrentXp();
    engine->Post([this] { engine->LoadScene("GameResults"); });
    engine->Frame(1 / 60.f);
    ASSERT_EQ(engine->ActiveSceneName(), "GameResults");
    // 84 shooting + 90 game time + 80 margin; XP 35 for round 1.
    EXPECT_EQ(Currency::GetCurrentCash(), cash0 + 254);
    EXPECT_EQ(Currency::GetCurrentXp(), xp0 + 35);
    EXPECT_FALSE(PlayerPrefs::Store().Dirty());
    EXPECT_EQ(TabChanger::bottomNavSlideInDelay, 4);
    EXPECT_TRUE(SessionVars::Instance()->wonLastGame);
}

// The process killed outright right after the screen opened keeps the rewards.
// The dying run is the test below, in a fresh run of this binary.
TEST_F(ResultsScreen, AKillRightAfterTheScreenOpensKeepsTheRewards) {
    const int cash0 = Currency::GetCurrentCash(), xp0 = Currency::GetCurrentXp();
    PlayerPrefs::Save();
    engine.reset();
    ASSERT_TRUE(RunKilled("ResultsScreenKilledRun.OpensTheScreenAndDies", dir.string()));
    StartEngine();
    EXPECT_EQ(Currency::GetCurrentCash(), cash0 + 254);
    EXPECT_EQ(Currency::GetCurrentXp(), xp0 + 35);
}

// The killed run: opens the results screen of a won match on the data
// directory it is given, and dies at the end of that frame.
TEST(ResultsScreenKilledRun, OpensTheScreenAndDies) {
    const char* dir = KilledRunDir();
    if (dir == nullptr) GTEST_SKIP() << "started only by AKillRightAfterTheScreenOpensKeepsTheRewards";
    Device::SetClockForTests([] { return int64_t{1700000000}; });  // the fixture's pinned clock
    Engine e(EngineConfig{.headless = true, .dataDir = dir});
    e.SetAudio(CreateRecordingAudioDevice());
    RegisterShellScenes(e);
    CreateRunLongObjects(e);
    Stats::p1Score = 11;  // the won round-1 match of the fixture
    Stats::p2Score = 7;
    Stats::numShots = 9;
    Stats::numMakes = 5;
    Stats::numSeconds = 40;
    e.Post([&e] { e.LoadScene("GameResults"); });
    e.Frame(1 / 60.f);
    DieNow();
}

// The video's callback and the ad hub's message both reach the doubling: it pays once.
TEST_F(ResultsScreen, DoubledRewardsArePaidOnce) {
    WonRoundOne();
    GameResults& r = Open();
    const int cash = Currency::GetCurrentCash(), xp = Currency::GetCurrentXp();
    SdkController::state().isAd = false;  // the SDK grants at once, with the play-again bonus
    r.DoubleRewardsOnClick();
    EXPECT_EQ(Currency::GetCurrentCash(), cash + 254 + 500);
    EXPECT_EQ(Currency::GetCurrentXp(), xp + 35);
    EXPECT_TRUE(r.isCatchWideo);
    engine->Find(GameResults::OBJECT_NAME)->SendMessage("AdComplete");
    r.DoubleRewardsOnClick();
    EXPECT_EQ(Currency::GetCurrentCash(), cash + 254 + 500 + 500) << "only the play-again bonus comes again";
    EXPECT_EQ(Currency::GetCurrentXp(), xp + 35);
    EXPECT_EQ(r.cashDoubledNum->text, "508");
}

TEST_F(ResultsScreen, CrossingALevelGrantsItsRewardOnceAndLeadsThroughTheLevelUpBox) {
    WonRoundOne();
    Currency::AddXp(490 - Currency::GetCurrentXp());
    GameResults& r = Open();
    EXPECT_TRUE(r.leveledUp);
    EXPECT_EQ(Currency::GetNumOmbrels(), 1);
    r.AdComplete();  // the doubled XP crosses no second reward
    EXPECT_EQ(Currency::GetNumOmbrels(), 1);

    ASSERT_TRUE(ui().StepUntil([&] { return ui().CanClick("ClaimButton"); }, 60 * 8)) << ui().lastError();
    ASSERT_TRUE(ui().Click("ClaimButton")) << ui().lastError();
    ASSERT_TRUE(ui().StepUntil([&] { return ui().CanClick("LevelUpContinueButton"); }, 60 * 5)) << ui().lastError();
    ASSERT_TRUE(ui().Click("LevelUpContinueButton")) << ui().lastError();
    EXPECT_EQ(engine->ActiveSceneName(), "Ombrel");
}

// Where the claim leads without a level-up.
TEST_F(ResultsScreen, NextSceneTable) {
    struct Case {
        int ombrels;
        const char* teamName;
        const char* scene;
    };
    const Case cases[] = {{1, "Hawks", "Ombrel"}, {0, "", "NameTeam"}, {0, "Hawks", "MainUI"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Currency::AddOmbrels(c.ombrels - Currency::GetNumOmbrels(), "test");
        PlayerPrefs::SetString("TEAM_NAME", c.teamName);
        Stats::ResetMatchCounters();
        Stats::p1Score = 3;
        Stats::p2Score = 7;
        Open();
        ASSERT_TRUE(ui().StepUntil([&] { return ui().CanClick("ClaimButton"); }, 60 * 8)) << ui().lastError();
        ASSERT_TRUE(ui().Click("ClaimButton")) << ui().lastError();
        ui().Seconds(0.5f);
        EXPECT_EQ(engine->ActiveSceneName(), c.scene);
    }
}

TEST_F(ResultsScreen, PracticeOffersThePlainClaimAndTheFourthWinQueuesTheSuppliesBadge) {
    SessionVars::Instance()->goToPractice = true;
    Stats::numSeconds = 30;
    Open();
    ASSERT_TRUE(ui().StepUntil([&] { return ui().CanClick("PlainClaimButton"); }, 60 * 8)) << ui().lastError();
    EXPECT_FALSE(ui().CanClick("DoubleRewardsButton"));
    SessionVars::Instance()->goToPractice = false;

    Stats::SetNumWins(4);
    WonRoundOne();
    Open();
    // Stored at once, though the menu's first check is still to come.
    const std::vector<int> types = PlayerPrefs::GetIntArray(NotificationQueue::PREF_TYPE);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[1], Notification::TAB_STORE);
    EXPECT_EQ(PlayerPrefs::GetIntArray(NotificationQueue::PREF_TIME)[1], 100);
}

}  // namespace
}  // namespace corvana::testing
