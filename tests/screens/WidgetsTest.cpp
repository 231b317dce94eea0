/*
 * Exercises the shared menu widgets one at a time on an otherwise bare canvas: countdown, modal
 * dialogs, lock overlays, attention pulse, reward notice and buttons. A test builds a widget under
 * the common root, drives it through activation, clicks or elapsed time, and reads back its public
 * fields. Settings that a widget reads when it becomes active have to be in place before that
 * moment, so several helpers build their objects switched off.
 */
#include <gtest/gtest.h>

#include "economy/Currency.h"
#include "platform/Tween.h"
#include "screens/menu/LockedButton.h"
#include "screens/menu/ShowDialogButton.h"
#include "state/Stats.h"
#include "state/Timer.h"
#include "support/ShellFixture.h"
#include "support/UiDriver.h"
#include "theme/AnimIfNeverClicked.h"
#include "theme/ModalDialog.h"
#include "theme/PlayeAgainVideGetAwark.h"
#include "theme/Theme.h"

namespace corvana::testing {
namespace {

// The shared widgets on a canvas of a bare scene.
class Widgets : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CreateRunLongObjects(*engine);
        // The count of open modals is static, so a test that stopped with a dialog open would
        // otherwise pass its count to the next one.
        ModalDialog::numModalsShowing = 0;
        root = &CreateCanvas(*engine, "Canvas").gameObject();
    }
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    GameObject* root = nullptr;
    std::optional<UiDriver> driver;
};

// Stands on the object a Timer notifies and keeps the number sent with each message, so a test can
// check both how often it was told and with what value.
class Listener : public Component {
public:
    std::vector<int> got;
    Listener() { OnMessageInt("TimerComplete", [this](int v) { got.push_back(v); }); }
};

TEST_F(Widgets, CountdownLabelTicksThenKeepsTellingItsOwner) {
    GameObject& owner = engine->CreateObject("Owner");
    auto& listener = owner.AddComponent<Listener>();
    Text& label = theme::Label(*engine, *root, "Countdown", "");
    Timer& timer = label.gameObject().AddComponent<Timer>();
    timer.notifyObject = &owner;
    // Counts down from 3 s; the 2 is the value the owner receives with TimerComplete.
    timer.SetSecondsToWait(3, 2);
    EXPECT_EQ(label.text, "0:03");
    // The extra 0.02 s carries the clock just past a tick, and the whole seconds that follow keep
    // that margin.
    ui().Seconds(1.02f);
    EXPECT_EQ(label.text, "0:02");
    ui().Seconds(1);
    EXPECT_EQ(label.text, "0:01");
    ui().Seconds(1);
    EXPECT_EQ(listener.got, std::vector<int>{2});
    // At 3.02 s the message goes out while the label stays at 0:01, not 0:00. One second later the
    // owner is told again, since the timer repeats its message until it is hidden.
    EXPECT_EQ(label.text, "0:01");
    ui().Seconds(1);
    EXPECT_EQ(listener.got, (std::vector<int>{2, 2}));

    // Hidden, it pauses; an unset label never sends anything.
    label.gameObject().SetActive(false);
    ui().Seconds(3);
    EXPECT_EQ(listener.got.size(), 2u);
    Text& idle = theme::Label(*engine, *root, "Idle", "");
    idle.gameObject().AddComponent<Timer>().notifyObject = &owner;
    ui().Seconds(3);
    EXPECT_EQ(listener.got.size(), 2u);
}

TEST_F(Widgets, TwoModalsKeepTheirObjectsHiddenUntilBothClose) {
    GameObject& bar = CreateUiObject(*engine, "Bar", root);
    GameObject& inModal = CreateUiObject(*engine, "InModal", root);
    auto make = [&](const char* name) -> GameObject& {
        GameObject& d = CreateUiObject(*engine, name, root);
        // The dialog starts inactive so that its lists are filled before it is first shown;
        // activating it is what hides the objects.
        d.SetActive(false);
        auto& m = d.AddComponent<ModalDialog>();
        m.objectsToHideWhenShown = {&bar};
        // The empty second entry checks that a list may hold a slot with no object.
        m.inModalObjectsToHideWhenShown = {&inModal, {}};
        return d;
    };
    GameObject& first = make("First");
    GameObject& second = make("Second");
    first.SetActive(true);
    EXPECT_FALSE(bar.activeSelf());
    // One open dialog hides the bar but leaves the in-modal object alone; that one goes only when
    // a second dialog opens on top.
    EXPECT_TRUE(inModal.activeSelf());
    second.SetActive(true);
    EXPECT_FALSE(inModal.activeSelf());
    second.SetActive(false);
    EXPECT_TRUE(inModal.activeSelf());
    // Closing the second dialog gives back the in-modal object, but the first is still open, so
    // the bar must stay hidden.
    EXPECT_FALSE(bar.activeSelf());
    first.SetActive(false);
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_EQ(ModalDialog::numModalsShowing, 0);
}

TEST_F(Widgets, LockOverlaysByWinsFemaleStarterAndLevel) {
    struct Case {
        const char* name;
        LockRule rule;
        int wins, xp;
        bool femaleStarter;
        bool locked;
        const char* message;
    };
    // In the second row 3 wins meet the minimum of 3, so the missing starter alone locks the
    // button. For the level rule, 1,000 XP is level 1000 / 500 + 1 = 3, the number in the message.
    // The last row sits exactly on both limits, which count as met, and the label keeps the text
    // passed in.
    const Case cases[] = {
        {"too few wins", {.minWins = 3}, 2, 0, true, true, "锁定"},
        {"no female starter", {.minWins = 3, .mustHaveFemaleStarterSigned = true}, 3, 0, false, true,
         "参加夏洛特锦标赛解锁"},
        {"level too low", {.minXP = 1000}, 0, 900, true, true, "球队3级解锁"},
        {"open", {.minWins = 1, .minXP = 1000}, 1, 1000, true, false, "锁定"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stats::SetNumWins(c.wins);
        Currency::AddXp(c.xp - Currency::GetCurrentXp());
        // 0 is a signed starter and -1 means none.
        PlayerPrefs::SetInt("PLAYER_STARTER_FEMALE", c.femaleStarter ? 0 : -1);
        auto b = theme::PrimaryButton(*engine, *root, std::string("Locked") + c.name, "双人");
        LockedButton& lock = AddLockOverlay(*engine, *b.object, "锁定", c.rule);
        EXPECT_EQ(lock.gameObject().activeSelf(), c.locked);
        EXPECT_EQ(lock.msgText->text, c.message);
        engine->Destroy(*b.object);
        Frames(1);
    }
    // With DEVMODE set the overlay stays away although 0 wins fall short of 5.
    PlayerPrefs::SetInt("DEVMODE", 1);
    Stats::SetNumWins(0);
    auto b = theme::PrimaryButton(*engine, *root, "DevOpen", "双人");
    EXPECT_FALSE(AddLockOverlay(*engine, *b.object, "锁定", {.minWins = 5}).gameObject().activeSelf());
}

TEST_F(Widgets, ALockedButtonShowsWhyForASecond) {
    Stats::SetNumWins(0);
    auto b = theme::PrimaryButton(*engine, *root, "Target", "双人");
    LockedButton& lock = AddLockOverlay(*engine, *b.object, "赢得1场比赛解锁", {.minWins = 1});
    Frames(1);
    // The click goes to the overlay, not to the Target button it covers.
    ASSERT_TRUE(ui().Click("Locked")) << ui().lastError();
    EXPECT_TRUE(lock.msg->activeSelf());
    ui().Seconds(1.1f);
    EXPECT_FALSE(lock.msg->activeSelf());
}

TEST_F(Widgets, NeverClickedPulseStopsForGood) {
    auto make = [&](const char* name, int minWins) -> AnimIfNeverClicked& {
        auto b = theme::SecondaryButton(*engine, *root, name, name);
        // Kept inactive until the preference name, win limit and icon are set, because the pulse
        // decides whether to run when it is switched on.
        b.object->SetActive(false);
        auto& pulse = b.object->AddComponent<AnimIfNeverClicked>();
        pulse.playerPrefName = "CLICKED_TEST";
        pulse.minWins = minWins;
        GameObject& icon = CreateUiObject(*engine, "Icon", b.object);
        pulse.exclamationIcon = &icon;
        b.button->onClick.AddListener([&pulse] { pulse.OnClick(); });
        b.object->SetActive(true);
        return pulse;
    };
    Stats::SetNumWins(1);
    AnimIfNeverClicked& early = make("Early", 2);
    EXPECT_FALSE(early.animating());
    EXPECT_FALSE(early.exclamationIcon->activeSelf());
    AnimIfNeverClicked& pulse = make("Pulse", 0);
    EXPECT_TRUE(pulse.animating());
    ui().Seconds(0.3f);
    EXPECT_NE(pulse.transform().localScale().x, 1);
    ASSERT_TRUE(ui().Click("Pulse")) << ui().lastError();
    ui().Seconds(0.2f);
    EXPECT_FALSE(pulse.animating());
    EXPECT_EQ(pulse.transform().localScale().x, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CLICKED_TEST"), 1);
    // Switching the object off and on makes the pulse decide again; the stored click must keep it
    // still.
    pulse.gameObject().SetActive(false);
    pulse.gameObject().SetActive(true);
    EXPECT_FALSE(pulse.animating());
}

TEST_F(Widgets, RewardNoticeRunsItsActionOnceThenHides) {
    PlayeAgainVideGetAwark& box = BuildRewardNoticeBox(*engine, *root);
    int ran = 0;
    box.gameObject().SetActive(true);
    box.InitUI("500现金", [&] { ++ran; });
    Frames(1);
    EXPECT_EQ(box.titleText->text, "500现金");
    ASSERT_TRUE(ui().Click("OkButton")) << ui().lastError();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(box.gameObject().activeSelf());
    // Shown again without InitUI, the box has no action left: the first click used it up, so this
    // one just hides the box.
    box.gameObject().SetActive(true);
    ASSERT_TRUE(ui().Click("OkButton")) << ui().lastError();
    EXPECT_EQ(ran, 1) << "an action runs once; a box with none only hides";
    EXPECT_FALSE(box.gameObject().activeSelf());
}

TEST_F(Widgets, ADialogButtonWithoutItsNavigatorStillOpensTheDialog) {
    GameObject& dialog = CreateUiObject(*engine, "Dialog", root);
    dialog.SetActive(false);
    auto b = theme::SecondaryButton(*engine, *root, "Open", "打开");
    b.object->AddComponent<ShowDialogButton>().objectToShow = &dialog;
    Frames(1);
    ASSERT_TRUE(ui().Click("Open")) << ui().lastError();
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_TRUE(Logged("ShowDialogButton.OnClick: no tabchanger"));
}

TEST_F(Widgets, ThemedButtonsShrinkWhilePressedAndClick) {
    auto* device = static_cast<RecordingAudioDevice*>(engine->audio());
    auto b = theme::PrimaryButton(*engine, *root, "Press", "领取");
    int clicks = 0;
    b.button->onClick.AddListener([&] { ++clicks; });
    Frames(1);
    // Taken as a baseline, so the check below counts the sound of this press alone.
    const int selects = device->CountOf("select");
    ASSERT_TRUE(ui().Hold("Press", 2)) << ui().lastError();
    EXPECT_FLOAT_EQ(b.object->transform().localScale().x, theme::kPressScale);
    // The sound belongs to the press, while the click is counted once the button is released.
    EXPECT_EQ(device->CountOf("select"), selects + 1);
    ui().Release();
    EXPECT_EQ(clicks, 1);
    ui().Seconds(theme::kPressTime + 0.02f);
    EXPECT_FLOAT_EQ(b.object->transform().localScale().x, 1);
}

}  // namespace
}  // namespace corvana::testing
