/*
 * Plays the start-up scene on prepared preferences and checks what it leaves behind: the scene it
 * opens, the session flags, the balances and the stored keys. Tests put their preferences in place
 * first, then run the scene through RunStartup or by stepping the engine by hand. A later launch
 * is played by calling StartEngine again within the same test, so the stored values carry over
 * into a new engine. Where a random draw matters, it is queued ahead of the run.
 */
#include <functional>

#include "economy/Currency.h"
#include "state/AppData.h"
#include "state/SessionVars.h"
#include "support/ShellFixture.h"
#include "team/Players.h"

namespace corvana::testing {
namespace {

using TolvinStudio::AppData;

class LoadAppTest : public ShellTest {
protected:
    // A stored app data record with these tutorial flags.
    static void StoreTutorialFlags(bool first, bool second) {
        AppData& d = AppData::Instance();
        d.IsTutorial = first;
        d.IsTutorial2 = second;
        // Without the save the flags would stay in this object, and the engine started next, which
        // reads the stored record, would not see them.
        d.SaveData();
    }
    // FirstLaunchIntro opens for the full tutorial and for the scrimmage alike, so only
    // goToScrimmage tells the two apart.
    bool GoToTutorial() { return SessionVars::Instance()->goToTutorial; }
    bool GoToScrimmage() { return SessionVars::Instance()->goToScrimmage; }
};

TEST_F(LoadAppTest, FirstSessionSetsUpTheInstallAndOpensTheTutorialAfterOneSecond) {
    // The queued 4 is the value LEAGUE_NUM must hold below, so that check does not rest on chance.
    Random::QueueInts({4});
    engine->LoadScene(kStartupScene);
    engine->RunFor(0.9f);
    EXPECT_EQ(engine->ActiveSceneName(), kStartupScene) << "the wait is one second";
    // Decided before the wait.
    EXPECT_EQ(Pref("NUM_SESSIONS"), 1);
    EXPECT_EQ(Pref("LEAGUE_NUM"), 4);
    // HasKey tells a stored 0 from a key that was never written.
    EXPECT_TRUE(PlayerPrefs::HasKey("LB_VERSION"));
    EXPECT_EQ(Pref("LB_VERSION"), 0);
    EXPECT_EQ(Players::GetActiveStarterNum(false), -1);
    EXPECT_EQ(Players::GetActiveStarterNum(true), -1);
    EXPECT_EQ(Pref("FEMALES_AND_CUSTOMIZATIONS_ARE_SETUP"), 1);
    EXPECT_EQ(Currency::GetCurrentXp(), 225);
    EXPECT_EQ(Currency::GetCurrentCash(), 500);
    EXPECT_EQ(Currency::GetCurrentGold(), 6);
    EXPECT_FALSE(engine->Find("HintMsg")) << "the hint is hidden on the first session";
    ASSERT_FALSE(AnalyticsSink::Events().empty());
    EXPECT_EQ(AnalyticsSink::Events().front().name, "app_loading_show");

    // 0.9 + 0.2 = 1.1 seconds, just past the wait.
    engine->RunFor(0.2f);
    EXPECT_EQ(engine->ActiveSceneName(), "FirstLaunchIntro");
    EXPECT_TRUE(GoToTutorial());
    EXPECT_FALSE(GoToScrimmage());
    EXPECT_EQ(Pref("STARTED_TUTORIAL"), 0);
    EXPECT_EQ(TabChanger::currentTabNum, TabChanger::tabEnum::Home);
    EXPECT_FALSE(Sent("app_home_show"));
    EXPECT_EQ(Audio::listenerVolume(), 10);
}

TEST_F(LoadAppTest, SessionCasesChooseTheFirstScene) {
    struct Case {
        const char* name;
        // Stored before the run, which adds one: 0 makes the run a first session, 3 becomes 4.
        int sessions;
        bool tutorial, tutorial2;
        const char* teamName;
        int wins;
        const char* scene;
        bool goToTutorial, goToScrimmage;
        bool tourPreset;  // Tour tab and "app_home_show"
        int startedTutorialAfter;  // stored as 1 before the run
    };
    // The rows step through what decides the scene: a session count of 0, then the tutorial flags
    // even with a team name and 5 wins, then an empty team name. Past all of these MainUI opens,
    // and 1 win presets the Tour tab while 2 do not.
    const Case cases[] = {
        // The first-session branch sends to the tutorial whatever the record says.
        {"first session, tutorials done", 0, false, false, "", 0, "FirstLaunchIntro", true, false, false, 1},
        {"only the scrimmage due", 3, false, true, "KINGS", 5, "FirstLaunchIntro", true, true, false, 0},
        {"both tutorials due", 3, true, true, "KINGS", 5, "FirstLaunchIntro", true, false, false, 0},
        {"no team name", 3, false, false, "", 0, "NameTeam", false, false, false, 1},
        {"one win", 3, false, false, "KINGS", 1, "MainUI", false, false, true, 1},
        {"two wins", 3, false, false, "KINGS", 2, "MainUI", false, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftovers of the previous row go first; wiping any later would also remove the values
        // this row stores.
        ResetStatics();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("NUM_SESSIONS", c.sessions);
        PlayerPrefs::SetInt("NUM_WINS", c.wins);
        PlayerPrefs::SetInt("STARTED_TUTORIAL", 1);
        PlayerPrefs::SetInt("COMPLETED_SCRIM", 1);
        PlayerPrefs::SetString("TEAM_NAME", c.teamName);
        StoreTutorialFlags(c.tutorial, c.tutorial2);
        StartEngine();  // a new run reads the stored record

        EXPECT_EQ(RunStartup(), c.scene);
        EXPECT_EQ(Pref("NUM_SESSIONS"), c.sessions + 1);
        EXPECT_EQ(GoToTutorial(), c.goToTutorial);
        EXPECT_EQ(GoToScrimmage(), c.goToScrimmage);
        EXPECT_EQ(TabChanger::currentTabNum == TabChanger::tabEnum::Tour, c.tourPreset);
        EXPECT_EQ(Sent("app_home_show"), c.tourPreset);
        // Only the rows whose record has a tutorial due expect both keys back at 0. The
        // first-session row opens the same scene yet leaves them at 1.
        EXPECT_EQ(Pref("STARTED_TUTORIAL"), c.startedTutorialAfter);
        EXPECT_EQ(Pref("COMPLETED_SCRIM"), c.startedTutorialAfter);
        // Only a first session is granted the starting amounts.
        EXPECT_EQ(Currency::GetCurrentCash(), c.sessions == 0 ? 500 : 0);
    }
}

TEST_F(LoadAppTest, LaterRunsKeepTheLeagueAndGrantNothingAgain) {
    Random::QueueInts({2});
    ASSERT_EQ(RunStartup(), "FirstLaunchIntro");
    // Values the first-session set-up would overwrite, with 0 and -1, if it ran again.
    PlayerPrefs::SetInt("LB_VERSION", 7);
    PlayerPrefs::SetInt("PLAYER_STARTER", 3);
    StartEngine();
    // A second league draw would turn LEAGUE_NUM from 2 into 5.
    Random::QueueInts({5});
    RunStartup();
    EXPECT_EQ(Pref("NUM_SESSIONS"), 2);
    EXPECT_EQ(Pref("LEAGUE_NUM"), 2);
    EXPECT_EQ(Pref("LB_VERSION"), 7);
    EXPECT_EQ(Players::GetActiveStarterNum(false), 3);
    EXPECT_EQ(Currency::GetCurrentGold(), 6);
    EXPECT_EQ(Currency::GetCurrentXp(), 225);
}

TEST_F(LoadAppTest, AnInstallWithoutTheFemaleSetupClearsTheFemaleStarterOnce) {
    // With 4 sessions stored the first-session set-up stays out, so the female starter's change
    // from 5 to -1 comes from the missing set-up key alone.
    PlayerPrefs::SetInt("NUM_SESSIONS", 4);
    PlayerPrefs::SetInt("PLAYER_STARTER", 2);
    PlayerPrefs::SetInt("PLAYER_STARTER_FEMALE", 5);
    RunStartup();
    EXPECT_EQ(Players::GetActiveStarterNum(true), -1);
    EXPECT_EQ(Players::GetActiveStarterNum(false), 2);
    EXPECT_EQ(Pref("FEMALES_AND_CUSTOMIZATIONS_ARE_SETUP"), 1);

    // The key is stored by now, so a starter chosen after the clearing has to survive the next
    // launch.
    Players::SetActiveStarterNum(true, 1);
    StartEngine();
    RunStartup();
    EXPECT_EQ(Players::GetActiveStarterNum(true), 1);
}

TEST_F(LoadAppTest, MasterVolumeFollowsTheSoundSetting) {
    // Only the value 1 silences; 2 gives full volume just as 0 does.
    const std::pair<int, float> cases[] = {{1, 0.f}, {0, 10.f}, {2, 10.f}};
    for (auto [soundOff, volume] : cases) {
        SCOPED_TRACE(soundOff);
        PlayerPrefs::SetInt("SOUND_OFF", soundOff);
        StartEngine();
        engine->LoadScene(kStartupScene);
        engine->Frame(1 / 60.f);
        EXPECT_EQ(Audio::listenerVolume(), volume);
    }
}

TEST_F(LoadAppTest, ChannelBuildsGetTheirFixedBalancesOnEveryLaunch) {
    PublisherSdk::SetChannel("common");
    RunStartup();
    // The fixed balance is in place before the first-session grant is added; in the other order
    // the 6 gold would be overwritten.
    EXPECT_EQ(Currency::GetCurrentGold(), 500000 + 6);
    EXPECT_EQ(Currency::GetCurrentCash(), 3000000 + 500);

    // Leaves 400006 gold. The next launch sets the balance instead of adding to it, so it ends at
    // exactly 500000, and the cash drops its extra 500.
    Currency::AddGold(-100000, "test");
    StartEngine();
    RunStartup();
    EXPECT_EQ(Currency::GetCurrentGold(), 500000);
    EXPECT_EQ(Currency::GetCurrentCash(), 3000000);
}

TEST_F(LoadAppTest, TheSessionObjectOutlivesTheStartupScene) {
    RunStartup();
    SessionVars* session = SessionVars::Instance();
    ASSERT_NE(session, nullptr);
    session->goToPractice = true;
    engine->LoadScene("MainUI");
    engine->Frame(1 / 60.f);
    // The same pointer and the kept flag together show that the object itself survived, not a
    // fresh one made for the new scene.
    ASSERT_EQ(SessionVars::Instance(), session);
    EXPECT_TRUE(session->goToPractice);
    EXPECT_FALSE(engine->Find("LoadApp")) << "the start-up component dies with its scene";
}

}  // namespace
}  // namespace corvana::testing
