/*
 * Opens the menu scene and checks how its top bar shows gold, XP and the end of a season over
 * simulated time. A test sets balances, preferences or static fields first, then opens the menu,
 * then steps time and reads the bar's widgets. The order matters because the bar picks up its
 * starting state as it opens.
 */
#include <gtest/gtest.h>

#include "economy/Currency.h"
#include "online/PlayFabLeaderboard.h"
#include "screens/menu/TopNavBar.h"
#include "support/ShellFixture.h"
#include "support/UiDriver.h"

namespace corvana::testing {
namespace {

class TopBar : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The last shown XP progress is static and passes from one bar to the next, so a leftover
        // value would change where this bar starts.
        TopNavBar::ResetStatics();
        PlayFabLeaderboard::Reset();
        PlayerPrefs::SetString("TEAM_NAME", "hawks");
        CreateRunLongObjects(*engine);
    }
    void TearDown() override {
        PlayFabLeaderboard::Reset();
        ShellTest::TearDown();
    }
    TopNavBar& OpenMenu() {
        engine->LoadScene("MainUI");
        Frames(1);
        TopNavBar* bar = TopNavBar::Find();
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    std::optional<UiDriver> driver;
};

TEST_F(TopBar, TheFirstBarOfAProcessShowsTheBalancesWithoutAnimating) {
    // AddGold takes a change, so subtracting the current amount gives 1,200 whatever the store
    // began with.
    Currency::AddGold(1200 - Currency::GetCurrentGold(), "test");
    Currency::AddXp(250);
    TopNavBar& bar = OpenMenu();
    Frames(1);
    EXPECT_EQ(bar.goldNum->text, "1,200");
    EXPECT_EQ(bar.teamName->text, "HAWKS");
    EXPECT_TRUE(bar.animXpCompleted);
    EXPECT_FLOAT_EQ(TopNavBar::lastShownXpProgress, 0.5f);
}

// A rise shows the old value for 2.5 s and then the new one; a later
// immediate update wins over a count still pending.
TEST_F(TopBar, CountUpsAndAnImmediateUpdateThatOvertakesThem) {
    Currency::AddGold(1200 - Currency::GetCurrentGold(), "test");
    TopNavBar& bar = OpenMenu();
    Currency::AddGold(500, "test");
    engine->Find(TopNavBar::OBJECT_NAME)->SendMessage("UpdateGoldDisplay");
    // 2.3 s is still inside the 2.5 s delay, so 1,200 stands; one more second makes 3.3 s and
    // shows 1,700.
    ui().Seconds(2.3f);
    EXPECT_EQ(bar.goldNum->text, "1,200");
    ui().Seconds(1);
    EXPECT_EQ(bar.goldNum->text, "1,700");

    Currency::AddGold(300, "test");
    // This count heads for 1,700 + 300 = 2,000 when the balance drops to 1,000. The 4 s wait below
    // outlasts the delay, so a count left running would show 2,000.
    bar.UpdateGoldDisplay();
    Currency::AddGold(-1000, "test");
    bar.UpdateGoldWithNoAnimationOrAnyDelay();
    EXPECT_EQ(bar.goldNum->text, "1,000");
    ui().Seconds(4);
    EXPECT_EQ(bar.goldNum->text, "1,000") << "the pending count must not write its old target";
    EXPECT_EQ(bar.goldNum->transform().localScale().x, 1);

    // A fall changes at once.
    Currency::AddGold(-400, "test");
    bar.UpdateGoldDisplay();
    EXPECT_EQ(bar.goldNum->text, "600");
}

// The level bar's animation from what the last bar showed to the stored XP.
TEST_F(TopBar, XpBarWrapsOneLevelAndSendsTheLevelEvent) {
    struct Case {
        int fromXp, toXp;
        const char* levelDuring;
        const char* levelAfter;
        bool sendsLevel;
        float endsNear;
    };
    // The level is XP / 500 + 1, so 450 to 520 passes from level 1 to 2, while 300 ends at 300 /
    // 500 = 0.6. 1,500 lies exactly on a boundary: its share is 0, yet the bar must end near 0.05.
    const Case cases[] = {
        {450, 520, "1", "2", true, 0.05f},
        {100, 300, "1", "1", false, 0.6f},
        {1450, 1500, "3", "4", true, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toXp);
        // The first row sends a level event, which would otherwise still be there for the second
        // row, where none is expected.
        AnalyticsSink::Reset();
        Currency::AddXp(c.toXp - Currency::GetCurrentXp());
        // Plays the part of an earlier bar: 450 % 500 / 500 starts the first row at 0.9.
        TopNavBar::lastShownXpProgress = float(c.fromXp % 500) / 500.f;
        TopNavBar& bar = OpenMenu();
        EXPECT_EQ(bar.xpLevelNum->text, c.levelDuring);
        EXPECT_FALSE(bar.animXpCompleted);
        ASSERT_TRUE(ui().StepUntil([&] { return bar.animXpCompleted; }, 60 * 30));
        EXPECT_EQ(bar.xpLevelNum->text, c.levelAfter);
        EXPECT_NEAR(bar.animXpPct, c.endsNear, 0.01f);
        EXPECT_EQ(bar.xpLevelBarFillImage->color.a, bar.origXpColor.a) << "back to its colour";
        EXPECT_EQ(Sent("self_level"), c.sendsLevel);
    }
}

TEST_F(TopBar, SeasonResultsDueOpenThePanelOnceOnTheNextCheck) {
    PlayerPrefs::SetInt(TopNavBar::SHOW_SEASON_RESULTS_KEY, 1);
    TopNavBar& bar = OpenMenu();
    GameObject* panel = bar.seasonCompletePanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeInHierarchy());
    ui().Seconds(1.7f);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(bar.showedSeasonCompletePanel);
}

// With the season's reset passed, a check asks the back-end and retries,
// waiting longer each time; no second check starts while one is still
// waiting, and the next comes later after one that found nothing.
TEST_F(TopBar, OneSeasonCheckInFlightWithBackOff) {
    PlayFabLeaderboard::leaderboardNextReset = -1000;
    TopNavBar& bar = OpenMenu();
    ui().Seconds(1.7f);
    EXPECT_TRUE(bar.seasonCheckRunning());
    // The check began within the first 1.7 s and its waits add up to 70 s, so it still runs at
    // 61.7 s and is over by 72.2 s.
    ui().Seconds(60);
    EXPECT_TRUE(bar.seasonCheckRunning()) << "10 + 20 + 40 s of retries";
    ui().Seconds(10.5f);
    EXPECT_FALSE(bar.seasonCheckRunning());
    EXPECT_FLOAT_EQ(bar.refreshTime, 3);
    ui().Seconds(3.2f);
    EXPECT_TRUE(bar.seasonCheckRunning());
}

}  // namespace
}  // namespace corvana::testing
