/*
 * Checks queued notifications from their stored form in PlayerPrefs up to the tab badges and the
 * message box of the menu. The fixture chooses a tab and loads the MainUI scene; the tests then
 * add entries and call CheckForNotifications, which drops an entry, keeps it behind a badge, or
 * keeps it with no badge. Entries live both in the queue object and in parallel int arrays in
 * PlayerPrefs, so the table test compares the two. The count badges at the end are separate: they
 * take their numbers straight from PlayerPrefs.
 */
#include <gtest/gtest.h>

#include "screens/menu/NotificationsPanel.h"
#include "state/NotificationQueue.h"
#include "state/SessionVars.h"
#include "state/TabChanger.h"
#include "support/ShellFixture.h"
#include "team/Player.h"
#include "support/UiDriver.h"

namespace corvana::testing {
namespace {

using Tab = TabChanger::tabEnum;

class Notifications : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        PlayerPrefs::SetString("TEAM_NAME", "Hawks");
        CreateRunLongObjects(*engine);
    }
    // The tab is a static, so it is set before the scene loads and the menu comes up on it. The
    // two frames let the new scene's objects run before a test looks at them.
    void OpenMenu(Tab tab) {
        TabChanger::currentTabNum = tab;
        engine->LoadScene("MainUI");
        Frames(2);
    }
    int Now() const { return SessionVars::Instance()->currentTimestamp; }
    // Dereferences the result of Find, so a queue must exist by then; the tests that never open
    // the menu call EnsureExists first.
    NotificationQueue& Queue() { return *NotificationQueue::Find(); }
    // False both for a badge that does not exist and for one that is hidden. The number is part of
    // the object's name, so a tab notification type can be passed as it is: TAB_STORE is 2 and
    // lights TabNotification2.
    bool Badge(int tab) {
        GameObject* b = engine->Find("TabNotification" + std::to_string(tab));
        return b && b->activeInHierarchy();
    }
    // Built on first use because it needs the engine, and kept so that later calls in a test share
    // one driver and its last error.
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    std::optional<UiDriver> driver;
};

TEST_F(Notifications, StoredFormRoundTripsAndSkipsWhatCannotBeBuilt) {
    NotificationQueue::EnsureExists();
    NotificationQueue& q = Queue();
    q.RemovePersistedNotifications();
    // An emptied store is not a missing key: it holds an array with a single 0. Real entries start
    // at index 1 behind that placeholder.
    EXPECT_EQ(PlayerPrefs::GetString(NotificationQueue::PREF_TIME), PackedIntArray::Encode({0}));
    EXPECT_TRUE(NotificationQueue::GetPersistedNotifications().empty());

    // The three arrays are read index by index. Index 1 gives time 500, type 5, num 0; index 2
    // gives 600, 6, 1003; index 3 has a time and a num but no type, so it is skipped.
    PlayerPrefs::SetIntArray(NotificationQueue::PREF_TIME, {0, 500, 600, 700});
    PlayerPrefs::SetIntArray(NotificationQueue::PREF_TYPE, {0, 5, 6});
    PlayerPrefs::SetIntArray(NotificationQueue::PREF_NUM, {0, 0, 1003, 9});
    auto loaded = NotificationQueue::GetPersistedNotifications();
    ASSERT_EQ(loaded.size(), 2u) << "the third entry has no type";
    EXPECT_EQ(loaded[1].time, 600);
    EXPECT_EQ(loaded[1].num, 1003);
    // One unreadable array is enough to give an empty list, although the times and nums are still
    // in place.
    PlayerPrefs::SetString(NotificationQueue::PREF_TYPE, "not an array");
    EXPECT_TRUE(NotificationQueue::GetPersistedNotifications().empty());
}

// An entry added outside the menu is stored at once, before any check.
TEST_F(Notifications, AddStoresTheEntryAtOnce) {
    NotificationQueue::EnsureExists();
    Frames(1);
    Queue().Add(100, Notification::TAB_STORE, 0);
    EXPECT_EQ(PlayerPrefs::GetIntArray(NotificationQueue::PREF_TIME), (std::vector<int>{0, 100}));
    EXPECT_EQ(PlayerPrefs::GetIntArray(NotificationQueue::PREF_TYPE), (std::vector<int>{0, 2}));
    StartEngine();
    EXPECT_EQ(NotificationQueue::GetPersistedNotifications().size(), 1u);
}

// Which entries fall due and what the tabs then show, by the tab on screen.
TEST_F(Notifications, DueTimesAndBadgesTable) {
    struct Case {
        const char* name;
        Tab tab;
        int dueIn;  // seconds from now
        int type;
        bool badgeShown;
        bool kept;
    };
    // "Tour on home" is added at Now() - 5, so it is due, and its badge stays while another tab is
    // open; the same entry on its own tab is dropped unseen. The players row is due in 0 seconds,
    // which shows that an entry due exactly now already counts.
    const Case cases[] = {
        {"tour on tour", Tab::Tour, -5, Notification::TAB_TOUR, false, false},
        {"tour on home", Tab::Home, -5, Notification::TAB_TOUR, true, true},
        {"tour not yet due", Tab::Home, 600, Notification::TAB_TOUR, false, true},
        {"players on players", Tab::Players, 0, Notification::TAB_PLAYERS, false, false},
        {"store before the free drink", Tab::Supplies, -1, Notification::TAB_STORE, true, true},
        {"deals is kept for good", Tab::Deals, -1, Notification::TAB_DEALS, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tab statics, the stored arrays and the live list would carry over from the previous
        // case. Clearing the stored form does not stand in for clearing the live list, so both are
        // done.
        TabChanger::ResetStatics();
        NotificationQueue::EnsureExists().RemovePersistedNotifications();
        Queue().notifications.clear();
        OpenMenu(c.tab);
        Queue().Add(Now() + c.dueIn, c.type, 0);
        Queue().CheckForNotifications();
        EXPECT_EQ(Badge(c.type), c.badgeShown);
        EXPECT_EQ(Queue().notifications.size(), c.kept ? 1u : 0u);
        EXPECT_EQ(NotificationQueue::GetPersistedNotifications().size(), c.kept ? 1u : 0u);
    }
}

TEST_F(Notifications, TheStoreBadgeLeavesOnceTheFreeDrinkIsClaimed) {
    OpenMenu(Tab::Home);
    Queue().Add(100, Notification::TAB_STORE, 0);
    Queue().CheckForNotifications();
    EXPECT_TRUE(Badge(2));
    ASSERT_TRUE(ui().Click("SuppliesTabButton")) << ui().lastError();
    EXPECT_TRUE(Badge(2)) << "still there until the free drink is claimed";
    // Setting the pref plays the part of the claim. The test then leaves the supplies tab and
    // opens it again, since opening that tab is what should retire the entry.
    PlayerPrefs::SetInt("RECEIVED_SAMPLE_4", 1);
    ASSERT_TRUE(ui().Click("HomeTabButton")) << ui().lastError();
    ASSERT_TRUE(ui().Click("SuppliesTabButton")) << ui().lastError();
    EXPECT_FALSE(Badge(2));
    EXPECT_TRUE(Queue().notifications.empty());
}

// A finished upgrade opens the box once, leads to the upgrade screen, and
// is dropped without a box while that screen is open.
TEST_F(Notifications, UpgradeFinishedBoxAndItsAction) {
    OpenMenu(Tab::Home);
    // Two equal entries fall due together; one check must empty the queue of both. Number 3001
    // belongs to a female backup player, which gives the session flags below something to prove.
    Queue().Add(Now() - 1, Notification::UPGRADE_FINISHED, 3001);
    Queue().Add(Now() - 1, Notification::UPGRADE_FINISHED, 3001);
    Queue().CheckForNotifications();
    EXPECT_TRUE(Queue().notifications.empty());
    auto* panel = engine->Find(NotificationsPanel::OBJECT_NAME)->GetComponent<NotificationsPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->player);
    EXPECT_TRUE(panel->player->isFemale && panel->player->isBackup);
    EXPECT_NE(panel->alertMessage->text.find(panel->player->fullName), std::string::npos);
    ASSERT_TRUE(ui().Click("NotificationActionButton")) << ui().lastError();
    EXPECT_EQ(TabChanger::currentScreenNum, TabChanger::screenEnum::Upgrade);
    EXPECT_EQ(TabChanger::currentBackAction, TabChanger::backAction::CurrentTab);
    SessionVars* s = SessionVars::Instance();
    EXPECT_TRUE(s->showingBackups && s->showingFemales);
    EXPECT_EQ(s->selectedBackupFemaleNum, panel->player->num);

    GameObject* box = panel->alertMessagePanel.Get();
    // The click above left the upgrade screen open, so this due entry meets the case where no box
    // may appear.
    Queue().Add(Now() - 1, Notification::UPGRADE_FINISHED, 2);
    Queue().CheckForNotifications();
    EXPECT_FALSE(box->activeSelf()) << "no box over the upgrade screen";
    EXPECT_TRUE(Queue().notifications.empty());
}

TEST_F(Notifications, CountBadgesShowOnlyAboveZero) {
    OpenMenu(Tab::Home);
    GameObject& icon = *engine->Find("HomeTab");
    auto& badge = AddCountBadge<NumItemIcon>(*engine, icon, "TestBadge");
    // The pref key is set before the badge becomes active, so the key is in place when it first
    // counts. SOME_COUNT is still unset there and reads as 0, which hides the background and
    // blanks the text instead of showing "0".
    badge.playerPref = "SOME_COUNT";
    badge.gameObject().SetActive(true);
    EXPECT_FALSE(badge.bg->activeSelf());
    EXPECT_EQ(badge.num->text, "");
    PlayerPrefs::SetInt("SOME_COUNT", 3);
    badge.gameObject().SendMessage("UpdateNum");
    EXPECT_TRUE(badge.bg->activeSelf());
    EXPECT_EQ(badge.num->text, "3");

    auto& bags = AddCountBadge<NumBagsIcon>(*engine, icon, "BagsBadge");
    bags.gameObject().SetActive(true);
    // Two bags are owned, yet the text stays empty until a kind is switched on. This badge follows
    // the pref after a frame, with no UpdateNum message.
    PlayerPrefs::SetInt("NUM_STANDARD_BAGS", 2);
    Frames(1);
    EXPECT_EQ(bags.num->text, "") << "no kind chosen counts nothing";
    bags.includeStandardBags = true;
    Frames(1);
    EXPECT_EQ(bags.num->text, "2");
}

}  // namespace
}  // namespace corvana::testing
