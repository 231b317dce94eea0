/*
 * Drives the menu scene with simulated clicks, keys and elapsed time, and checks the daily bag
 * countdown, the two-player lock, the starter card and the team rename. Tests put state straight
 * into PlayerPrefs, Stats or SessionVars, and the menu has to pick it up when it opens or when a
 * tab is entered again. That is why several tests click over to Tour and back to Home after
 * changing a value. Results are read both from what is active on screen and from the stored
 * preferences and TabChanger statics.
 */
#include <gtest/gtest.h>

#include "career/Tournament.h"
#include "screens/menu/TopNavBar.h"
#include "screens/team/PlayerDetails.h"
#include "team/Player.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "state/TabChanger.h"
#include "support/ShellFixture.h"
#include "support/UiDriver.h"

namespace corvana::testing {
namespace {

class HomeAndSettings : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        TopNavBar::ResetStatics();
        PlayerPrefs::SetString("TEAM_NAME", "hawks");
        CreateRunLongObjects(*engine);
    }
    void OpenMenu() {
        engine->LoadScene("MainUI");
        Frames(2);
    }
    // False for a missing object as well as for one switched off itself or through a parent, so
    // callers need no null check.
    bool Shown(const std::string& name) {
        GameObject* o = engine->Find(name);
        return o && o->activeInHierarchy();
    }
    // Built at first use, when the engine already exists, then kept so that one driver serves the
    // whole test.
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    std::optional<UiDriver> driver;
};

// The daily bag's card counts down to the bag and then says it is ready.
TEST_F(HomeAndSettings, DailyBagCountdownTurnsIntoReady) {
    Frames(1);  // the game clock reads the device
    // Four seconds ahead gives the 0:04 read below. The 3.2 s step leaves the countdown running,
    // and one more second makes 4.2 s, just past the end.
    PlayerPrefs::SetInt("NEXT_DAILY_BAG_TS", SessionVars::Instance()->currentTimestamp + 4);
    OpenMenu();
    ASSERT_TRUE(Shown("DailyBagTimer"));
    EXPECT_FALSE(Shown("DailyBagReady"));
    EXPECT_EQ(engine->Find("DailyBagTimer")->GetComponent<Text>()->text, "0:04");
    ui().Seconds(3.2f);
    EXPECT_TRUE(Shown("DailyBagTimer"));
    ui().Seconds(1);
    EXPECT_TRUE(Shown("DailyBagReady")) << "the countdown's end turns the card";
    EXPECT_FALSE(Shown("DailyBagTimer"));
    ASSERT_TRUE(ui().Click("去看看")) << ui().lastError();
    EXPECT_EQ(TabChanger::currentTabNum, TabChanger::tabEnum::Deals);
}

TEST_F(HomeAndSettings, TwoPlayerStaysLockedUntilTheFirstWin) {
    OpenMenu();
    EXPECT_FALSE(ui().CanClick("TwoPlayerButton"));
    ASSERT_TRUE(ui().Click("Locked")) << ui().lastError();
    EXPECT_TRUE(Shown("LockMsg"));
    // The win goes straight into Stats while Home is open, so the test leaves the tab and returns
    // before it expects the button to be unlocked.
    Stats::SetNumWins(1);
    ASSERT_TRUE(ui().Click("TourTabButton")) << ui().lastError();
    ASSERT_TRUE(ui().Click("HomeTabButton")) << ui().lastError();
    ASSERT_TRUE(ui().Click("TwoPlayerButton")) << ui().lastError();
    EXPECT_EQ(TabChanger::currentTabNum, TabChanger::tabEnum::TwoPlayer);
}

// The Home tab's starter card turns between the rosters, and opens on the
// women's while the current tournament is a women's one.
TEST_F(HomeAndSettings, TheStarterCardTurnsBetweenTheRosters) {
    // 0 is a picked starter and -1 means none, so the card opens on the men's roster and the
    // women's tab can't be pressed.
    PlayerPrefs::SetInt("PLAYER_STARTER", 0);
    PlayerPrefs::SetInt("PLAYER_STARTER_FEMALE", -1);
    OpenMenu();
    PlayerDetails& card = *engine->Find("StarterCard")->GetComponent<PlayerDetails>();
    ASSERT_TRUE(card.GetPlayer());
    EXPECT_FALSE(card.GetPlayer()->isFemale);
    EXPECT_FALSE(ui().CanClick("FemaleGenderTab")) << "no women's starter yet";

    PlayerPrefs::SetInt("PLAYER_STARTER_FEMALE", 0);
    ASSERT_TRUE(ui().Click("TourTabButton")) << ui().lastError();
    ASSERT_TRUE(ui().Click("HomeTabButton")) << ui().lastError();
    ASSERT_TRUE(ui().Click("FemaleGenderTab")) << ui().lastError();
    ui().Frames(1);
    EXPECT_TRUE(card.GetPlayer()->isFemale);
    ASSERT_TRUE(ui().Click("MaleGenderTab")) << ui().lastError();
    ui().Frames(1);
    EXPECT_FALSE(card.GetPlayer()->isFemale);

    // The card was last turned to the men's side, so finding a woman on it after the tab change
    // must come from the tournament and not from the earlier click.
    auto womens = std::make_shared<Tournament>();
    womens->isFemale = true;
    SessionVars::Instance()->currentTournament = womens;
    ASSERT_TRUE(ui().Click("TourTabButton")) << ui().lastError();
    ASSERT_TRUE(ui().Click("HomeTabButton")) << ui().lastError();
    ui().Frames(1);
    EXPECT_TRUE(card.GetPlayer()->isFemale);
    EXPECT_TRUE(ui().CanClick("MaleGenderTab"));
}

// Renaming from the settings: the dialog stores the name and the top bar shows it.
TEST_F(HomeAndSettings, RenameFromTheSettingsScreen) {
    OpenMenu();
    ASSERT_TRUE(ui().Click("SettingsButton")) << ui().lastError();
    ASSERT_TRUE(ui().Click("RenameButton")) << ui().lastError();
    ASSERT_TRUE(ui().Click("RenameInput")) << ui().lastError();
    // Sixteen presses are more than the five letters of "hawks", so the field is empty before
    // typing and the new name isn't appended to the old one.
    for (int i = 0; i < 16; ++i) ui().PressKey(Key::Backspace);
    ui().Type("eagles");
    ASSERT_TRUE(ui().Click("RenameConfirmButton")) << ui().lastError();
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), "eagles");
    EXPECT_FALSE(Shown("RenameDialog"));
    // The name is stored as typed, in small letters; the capitals belong to the bar's display.
    EXPECT_EQ(TopNavBar::Find()->teamName->text, "EAGLES");
    ui().Frames(1);
    EXPECT_EQ(engine->Find("TeamName")->GetComponent<Text>()->text, "EAGLES");

    // Backing out stores nothing and puts the saved name back on the bar.
    ASSERT_TRUE(ui().Click("RenameButton")) << ui().lastError();
    // The random button offers another name, which gives the cancel something to discard.
    ASSERT_TRUE(ui().Click("RenameRandomButton")) << ui().lastError();
    ASSERT_TRUE(ui().Click("RenameCancelButton")) << ui().lastError();
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), "eagles");
    EXPECT_EQ(TopNavBar::Find()->teamName->text, "EAGLES");

    ASSERT_TRUE(ui().Click("SettingsStatsButton")) << ui().lastError();
    EXPECT_EQ(TabChanger::currentScreenNum, TabChanger::screenEnum::Stats);
    ASSERT_TRUE(ui().Click("BackButton")) << ui().lastError();
    EXPECT_EQ(TabChanger::currentScreenNum, TabChanger::screenEnum::Settings) << "back to where it was opened from";
}

}  // namespace
}  // namespace corvana::testing
