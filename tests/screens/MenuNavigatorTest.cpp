/*
 * Checks how TabChanger moves the menu between tabs, full screens and scenes, and which panels,
 * backdrops and bars each move leaves visible. The current tab, screen, back action and bottom bar
 * delay are static values, so a test sets them before OpenMenu or SetToScreen to choose the
 * starting point. Moves are then made by clicks, by keys or by calling the navigator directly, and
 * are judged by those statics together with what is active in the scene.
 */
#include <gtest/gtest.h>

#include "screens/menu/TopNavBar.h"
#include "state/TabChanger.h"
#include "support/ShellFixture.h"
#include "support/UiDriver.h"

namespace corvana::testing {
namespace {

using Tab = TabChanger::tabEnum;
using Screen = TabChanger::screenEnum;

class MenuNavigator : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        TopNavBar::ResetStatics();
        PlayerPrefs::SetString("TEAM_NAME", "Hawks");
    }
    /// Opens the menu as a run that starts there does.
    void OpenMenu() {
        CreateRunLongObjects(*engine);
        engine->LoadScene("MainUI");
        Frames(2);
    }
    // A name that isn't in the scene counts as not shown, just like an inactive object.
    bool Shown(const std::string& name) {
        GameObject* o = engine->Find(name);
        return o && o->activeInHierarchy();
    }
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    std::optional<UiDriver> driver;
};

// What each tab button leaves on screen: its panel alone, the play button only
// on Tour, the court backdrop behind Home/Players/Supplies, the shop's behind
// Deals/TwoPlayer and neither on Tour.
TEST_F(MenuNavigator, EachTabButtonShowsItsPanelAndBackgrounds) {
    OpenMenu();
    struct Case {
        const char* button;
        Tab tab;
        const char* panel;
        bool play, court, shop;
    };
    // Home comes last so that its click is a real switch, coming from TwoPlayer.
    const Case cases[] = {
        {"TourTabButton", Tab::Tour, "TourTab", true, false, false},
        {"PlayersTabButton", Tab::Players, "PlayersTab", false, true, false},
        {"SuppliesTabButton", Tab::Supplies, "SuppliesTab", false, true, false},
        {"DealsTabButton", Tab::Deals, "DealsTab", false, false, true},
        {"TwoPlayerTabButton", Tab::TwoPlayer, "TwoPlayerTab", false, false, true},
        {"HomeTabButton", Tab::Home, "HomeTab", false, true, false},
    };
    const char* panels[] = {"HomeTab", "PlayersTab", "SuppliesTab", "DealsTab", "TwoPlayerTab", "TourTab"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(ui().Click(c.button)) << ui().lastError();
        EXPECT_EQ(TabChanger::currentTabNum, c.tab);
        EXPECT_EQ(TabChanger::currentScreenNum, Screen::NotSet);
        // Goes through all six panels for every button, so a panel left on from the previous tab
        // fails as surely as a missing one.
        for (const char* p : panels) EXPECT_EQ(Shown(p), std::string(p) == c.panel) << p;
        EXPECT_EQ(Shown("PlayButton"), c.play);
        EXPECT_EQ(Shown("Background0"), c.court);
        EXPECT_EQ(Shown("Background1"), c.shop);
        EXPECT_TRUE(Shown("BottomNavBarContent"));
        EXPECT_FALSE(Shown("BackButton"));
    }
}

TEST_F(MenuNavigator, SettingsOpensAsAScreenAndBackReturnsToTheTab) {
    // Deals is used because its backdrop is the shop's: the switch to Background0 below is then
    // visible, and the return to Deals can't be mistaken for a return to Home.
    TabChanger::currentTabNum = Tab::Deals;
    OpenMenu();
    ASSERT_TRUE(ui().Click("SettingsButton")) << ui().lastError();
    EXPECT_EQ(TabChanger::currentScreenNum, Screen::Settings);
    EXPECT_TRUE(Shown("SettingsScreen"));
    EXPECT_FALSE(Shown("DealsTab"));
    EXPECT_FALSE(Shown("BottomNavBarContent"));
    EXPECT_FALSE(Shown("SettingsButton"));
    EXPECT_TRUE(Shown("BackButton"));
    EXPECT_TRUE(Shown("Background0"));

    ASSERT_TRUE(ui().Click("BackButton")) << ui().lastError();
    EXPECT_EQ(TabChanger::currentScreenNum, Screen::NotSet);
    // Opening a screen leaves the tab number alone, and that is how Back knows where to return.
    EXPECT_EQ(TabChanger::currentTabNum, Tab::Deals);
    EXPECT_TRUE(Shown("DealsTab"));
    EXPECT_FALSE(Shown("SettingsScreen"));
    EXPECT_FALSE(Shown("BackButton"));
    EXPECT_TRUE(Shown("BottomNavBarContent"));
}

// The screen switch leaves the Tour tab's play button as it was; every full
// screen opened from Tour lies over it, so it can be neither seen nor pressed.
TEST_F(MenuNavigator, FullScreensCoverTheTourPlayButton) {
    TabChanger::currentTabNum = Tab::Tour;
    OpenMenu();
    // Proves that the button can be pressed before anything covers it; without this the negative
    // checks below would pass for a button that was never reachable.
    ASSERT_TRUE(ui().CanClick("进入比赛")) << ui().lastError();
    ASSERT_TRUE(ui().Click("SettingsButton")) << ui().lastError();
    EXPECT_FALSE(ui().CanClick("进入比赛")) << "covered by the settings screen";
    TabChanger* nav = TabChanger::Find();
    ASSERT_NE(nav, nullptr);
    for (int s = 0; s < TabChanger::kScreenCount; ++s) {
        SCOPED_TRACE(s);
        // Going back to Tour first puts the play button on again, so every screen is tested
        // against a visible button and not against the state the previous screen left.
        nav->SetToTab(Tab::Tour);
        nav->SetToScreen(static_cast<Screen>(s));
        Frames(2);
        EXPECT_FALSE(ui().CanClick("进入比赛")) << s;
    }
}

// The back button's table: each action at the press, and what follows it.
TEST_F(MenuNavigator, BackActionsTable) {
    using Back = TabChanger::backAction;
    struct Case {
        Back action;
        Screen screenAfter;
        Tab tabAfter;
        Back actionAfter;
        bool backShownAfter;
    };
    // The first row lands on another screen, so Back stays visible with CurrentTab as its next
    // action. The other two end on a tab, which clears the action and hides the button.
    const Case cases[] = {
        {Back::Settings, Screen::Settings, Tab::Home, Back::CurrentTab, true},
        {Back::CurrentTab, Screen::NotSet, Tab::Home, Back::None, false},
        {Back::StartingPlayers, Screen::NotSet, Tab::Players, Back::None, false},
    };
    OpenMenu();
    auto* nav = TabChanger::Find();
    ASSERT_NE(nav, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        TabChanger::currentTabNum = Tab::Home;
        // Set before SetToScreen, because the back button is hidden on a screen opened with no
        // back action and the click below would then fail.
        TabChanger::currentBackAction = c.action;
        nav->SetToScreen(Screen::Stats);
        Frames(1);
        ASSERT_TRUE(ui().Click("BackButton")) << ui().lastError();
        EXPECT_EQ(TabChanger::currentScreenNum, c.screenAfter);
        EXPECT_EQ(TabChanger::currentTabNum, c.tabAfter);
        EXPECT_EQ(TabChanger::currentBackAction, c.actionAfter);
        EXPECT_EQ(Shown("BackButton"), c.backShownAfter);
    }
    // Kept out of the table and run last because this action loads another scene, which takes a
    // further frame and leaves the menu behind.
    TabChanger::currentBackAction = Back::Matchup;
    nav->SetToScreen(Screen::Upgrade);
    Frames(1);
    ASSERT_TRUE(ui().Click("BackButton")) << ui().lastError();
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), "Matchup");
    EXPECT_EQ(TabChanger::currentBackAction, Back::None);
}

TEST_F(MenuNavigator, EscapeGoesToTourOnlyFromATabAndTheAKeyAlways) {
    OpenMenu();
    ui().PressKey(Key::Escape);
    EXPECT_EQ(TabChanger::currentTabNum, Tab::Tour);

    ASSERT_TRUE(ui().Click("HomeTabButton")) << ui().lastError();
    // Opened directly, without setting a back action, so Escape has nothing to trigger.
    TabChanger::Find()->SetToScreen(Screen::Stats);
    ui().PressKey(Key::Escape);  // no back action: the back button is hidden, the navigator ignores it
    EXPECT_EQ(TabChanger::currentScreenNum, Screen::Stats);
    EXPECT_EQ(TabChanger::currentTabNum, Tab::Home);

    // Unlike Escape, this key also works from a full screen: it closes Stats and goes to Tour in
    // one step.
    ui().PressKey(Key::A);
    EXPECT_EQ(TabChanger::currentTabNum, Tab::Tour);
    EXPECT_EQ(TabChanger::currentScreenNum, Screen::NotSet);
    EXPECT_TRUE(Shown("TourTab"));
}

TEST_F(MenuNavigator, DelayedBottomBarSlidesInThenTheNextSwitchShowsItAtOnce) {
    TabChanger::currentTabNum = Tab::Tour;
    // Set before the menu opens, since the opening switch is what starts the wait.
    TabChanger::bottomNavSlideInDelay = 4;
    OpenMenu();
    EXPECT_FALSE(Shown("BottomNavBarContent"));
    EXPECT_FALSE(Shown("SettingsButton"));
    // The steps bracket the timing: nothing at 3.9 s, the bar at 4.1 s with the settings button
    // still hidden, and the button by 4.6 s.
    ui().Seconds(3.9f);
    EXPECT_FALSE(Shown("BottomNavBarContent"));
    ui().Seconds(0.2f);
    EXPECT_TRUE(Shown("BottomNavBarContent"));
    EXPECT_FALSE(Shown("SettingsButton"));
    ui().Seconds(0.5f);
    EXPECT_TRUE(Shown("SettingsButton"));
    // The delay is used up by one slide-in; left at 4, it would hold the bar back again at the
    // next switch.
    EXPECT_EQ(TabChanger::bottomNavSlideInDelay, 0);
    ASSERT_TRUE(ui().Click("HomeTabButton")) << ui().lastError();
    EXPECT_TRUE(Shown("BottomNavBarContent"));
}

// A screen opened while the bar waits keeps the bar hidden for good: the
// wait ends with the switch instead of showing the bar over the screen.
TEST_F(MenuNavigator, ASwitchCancelsTheWaitingSlideIn) {
    TabChanger::currentTabNum = Tab::Tour;
    TabChanger::bottomNavSlideInDelay = 4;
    OpenMenu();
    TabChanger* nav = TabChanger::Find();
    ASSERT_TRUE(nav->slideInPending());
    TabChanger::currentBackAction = TabChanger::backAction::CurrentTab;
    nav->SetToScreen(Screen::Upgrade);
    // Checked with no frame in between: the switch itself must end the wait.
    EXPECT_FALSE(nav->slideInPending());
    // Six seconds outlast the four-second delay, so a wait that had survived the switch would have
    // shown the bar by now.
    ui().Seconds(6);
    EXPECT_FALSE(Shown("BottomNavBarContent"));
    EXPECT_FALSE(Shown("SettingsButton"));
    // Back must bring the bar and the settings button at once, with no new delay.
    ASSERT_TRUE(ui().Click("BackButton")) << ui().lastError();
    EXPECT_TRUE(Shown("BottomNavBarContent"));
    EXPECT_TRUE(Shown("SettingsButton"));

    // A second tab switch during a wait leaves one wait, not two.
    TabChanger::bottomNavSlideInDelay = 4;
    // The first switch starts a wait, and the second has to end it and show the bar immediately.
    // No frame runs between them or before the checks.
    nav->SetToTab(Tab::Home);
    nav->SetToTab(Tab::Tour);
    EXPECT_TRUE(Shown("BottomNavBarContent"));
    EXPECT_FALSE(nav->slideInPending());
}

TEST_F(MenuNavigator, MissingNotificationQueueStillOpensTheFirstTab) {
    TabChanger::currentTabNum = Tab::Players;
    CreateRunLongObjects(*engine);
    engine->LoadScene("MainUI");
    // The steps of OpenMenu are written out here so that the queue can be destroyed after the
    // first frame, while the menu is still opening. The queue has to exist at that point, as the
    // result of Find is dereferenced.
    Frames(1);
    engine->Destroy(*engine->Find("NotificationQueue"));
    Frames(2);
    EXPECT_TRUE(Shown("PlayersTab"));
    ASSERT_TRUE(ui().Click("TourTabButton")) << ui().lastError();
    EXPECT_TRUE(Shown("TourTab"));
}

}  // namespace
}  // namespace corvana::testing
