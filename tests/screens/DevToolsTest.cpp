/*
 * Checks how the hidden developer scene is reached and what its tools do to the stored values. The
 * entry and the login panel are driven by mouse and keyboard input, while the balance, stepping
 * and reset tools are attached to bare objects and called directly, without loading the scene.
 * Whether the scene exists depends on a compile-time flag and on the publisher channel, so a test
 * that needs it sets the channel before registering the scenes.
 */
#include <gtest/gtest.h>

#include "career/Tournaments.h"
#include "online/DeveloperBuild.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/PublisherSdk.h"
#include "platform/Ui.h"
#include "screens/dev/DevTools.h"
#include "shell/Scenes.h"
#include "platform/Log.h"
#include "state/Stats.h"
#include "support/UiDriver.h"

namespace corvana {
namespace {

class DevTools : public ::testing::Test {
protected:
    Engine engine{EngineConfig{true, "", 5}};
    // The channel is static and outlives the fixture. Left set, it would make the Dev scene exist
    // in the test that expects the compile-time flag alone to decide.
    void TearDown() override { PublisherSdk::Reset(); }

    // Three taps on a hidden button that opens the developer scene.
    void TapDevButtonThrice() {
        Canvas& canvas = CreateCanvas(engine, "Canvas");
        GameObject& b = CreateUiObject(engine, "DevScreenButton", &canvas.gameObject());
        // Centred on the canvas, so that the taps at (960, 540), the middle of a 1920 by 1080
        // screen, land on it.
        b.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 120});
        b.AddComponent<Image>().color = Colors::Clear;
        DevScreenButton& dev = b.AddComponent<DevScreenButton>();
        Ref<DevScreenButton> ref(dev);
        b.AddComponent<Button>().onClick.AddListener([ref] { ref->OnClick(); });
        engine.Frame(1.f / 60);
        for (int i = 0; i < 3; ++i) {
            // Press and release each get a frame of their own; with both in the same frame the
            // button would see no press.
            engine.input().SetMouse({960, 540}, true);
            engine.Frame(1.f / 60);
            engine.input().SetMouse({960, 540}, false);
            engine.Frame(1.f / 60);
            // Runs after the second release, when the active scene must still be unchanged.
            if (i == 1) EXPECT_EQ(engine.ActiveSceneName(), "") << "two taps do nothing";
        }
        // One more frame lets the scene change asked for by the third tap take effect.
        engine.Frame(1.f / 60);
    }
};

TEST_F(DevTools, DevSceneExistsOnlyInDeveloperBuilds) {
    RegisterShellScenes(engine);
    // Compared with the flag rather than with true or false, so the test holds in both kinds of
    // build: the scene and the button must agree with the flag.
    EXPECT_EQ(engine.HasScene("Dev"), DeveloperBuild::kCompiledIn);
    TapDevButtonThrice();
    EXPECT_EQ(engine.ActiveSceneName() == "Dev", DeveloperBuild::kCompiledIn);
}

TEST_F(DevTools, PublisherTestBuildsReachTheDevSceneOnTheThirdTap) {
    PublisherSdk::SetChannel("sucai");
    RegisterShellScenes(engine);
    ASSERT_TRUE(engine.HasScene("Dev"));
    TapDevButtonThrice();
    EXPECT_EQ(engine.ActiveSceneName(), "Dev");
    EXPECT_NE(engine.Find("DevCanvas"), nullptr);
}

// The login-id panel: it shows the stored id, and a typed one wipes the store
// and waits for the next login, never written to the log.
TEST_F(DevTools, LoginIdPanelWipesTheStoreForTheTypedId) {
    PublisherSdk::SetChannel("sucai");
    PlayerPrefs::SetString("PLAYFAB_LOGIN_ID", "OLD-LOGIN");
    PlayerPrefs::SetInt("GOLD", 77);
    RegisterShellScenes(engine);
    engine.LoadScene("Dev");
    testing::UiDriver ui(engine);
    ui.Frames(3);
    EXPECT_EQ(engine.Find("LoginIdInput")->GetComponent<InputField>()->text(), "OLD-LOGIN");
    ASSERT_TRUE(ui.Click("LoginIdInput")) << ui.lastError();
    // Nine presses, one for each character of "OLD-LOGIN"; with fewer, the typed id would be
    // joined to what is left of the old one.
    for (int i = 0; i < 9; ++i) ui.PressKey(Key::Backspace);
    ui.Type("SECRET-42");
    // Capture starts after the typing, so the log check covers what the confirm click writes.
    Log::SetCapture(true);
    Log::ClearCaptured();
    ASSERT_TRUE(ui.Click("使用此登录ID")) << ui.lastError();
    // The typed id goes under a key of its own and must be there after the wipe, so it has to be
    // stored once the wipe is done. The old PLAYFAB_LOGIN_ID key does not come back.
    EXPECT_EQ(PlayerPrefs::GetString("LOAD_PLAYFAB_LOGIN_ID"), "SECRET-42");
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 0) << "the store is wiped";
    EXPECT_FALSE(PlayerPrefs::HasKey("PLAYFAB_LOGIN_ID"));
    EXPECT_EQ(Log::Captured().find("SECRET-42"), std::string::npos);
    Log::SetCapture(false);
}

TEST_F(DevTools, BalanceToolsTakeWholeNumbersOnly) {
    engine.CreateObject("TopNavBar");
    Canvas& canvas = CreateCanvas(engine, "Canvas");
    GameObject& o = CreateUiObject(engine, "Input", &canvas.gameObject());
    InputField& field = o.AddComponent<InputField>();
    GmOkButton& ok = engine.CreateObject("Ok").AddComponent<GmOkButton>();
    ok.inputField = &field;
    // A starting value, so that the "-100" case shows a negative number being added: 1000 - 100 =
    // 900.
    PlayerPrefs::SetInt("XP", 1000);
    struct Case {
        GmOkButton::EnumButtonType type;
        const char* input;
        const char* key;
        int expected;
    };
    // The cases share one store and depend on their order. The last two expect 250 because the
    // first put it there, which shows that "abc" and an empty field leave the value alone.
    const Case cases[] = {
        {GmOkButton::EnumButtonType::Gold, "250", "GOLD", 250},
        {GmOkButton::EnumButtonType::Cash, "12345", "CASH", 12345},
        {GmOkButton::EnumButtonType::Experience, "-100", "XP", 900},
        {GmOkButton::EnumButtonType::Gold, "abc", "GOLD", 250},
        {GmOkButton::EnumButtonType::Gold, "", "GOLD", 250},
    };
    for (const Case& c : cases) {
        ok._buttonType = c.type;
        field.SetText(c.input);
        ok.OnClick();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.expected) << c.input;
    }
}

TEST_F(DevTools, SteppingWrapsInsideTheTournamentsAndTheArenas) {
    Tournaments& t = engine.CreateObject("Tournaments").AddComponent<Tournaments>();
    engine.Frame(1.f / 60);
    NextArenaButton& next = engine.CreateObject("Next").AddComponent<NextArenaButton>();
    next.tournaments = &t;
    next.changeActualTournament = true;
    // num is static and shared by the buttons, so each walk starts from a value set here.
    // OnClick(true) steps back and OnClick(false) steps forward: from 0, back gives the last
    // tournament and forward returns to 0.
    NextArenaButton::num = 0;
    next.OnClick(true);
    EXPECT_EQ(NextArenaButton::num, Tournaments::NUM_TOURNAMENTS - 1);
    EXPECT_EQ(Tournaments::GetCurrentTournamentNum(), Tournaments::NUM_TOURNAMENTS - 1);
    next.OnClick(false);
    EXPECT_EQ(Tournaments::GetCurrentTournamentNum(), 0);
    // With the flag off, the same counter wraps at NUM_ARENAS instead of NUM_TOURNAMENTS.
    next.changeActualTournament = false;
    NextArenaButton::num = NextArenaButton::NUM_ARENAS - 1;
    next.OnClick(false);
    EXPECT_EQ(NextArenaButton::num, 0);
    next.OnClick(true);
    EXPECT_EQ(NextArenaButton::num, NextArenaButton::NUM_ARENAS - 1);
}

TEST_F(DevTools, ResetsClearWhatTheySay) {
    ResetButton& reset = engine.CreateObject("Reset").AddComponent<ResetButton>();
    PlayerPrefs::SetInt("CUSTOM_ITEM_OWNED_1_500", 1);
    PlayerPrefs::SetInt("CUSTOM_ITEM_OWNED_4_99", 1);
    PlayerPrefs::SetInt("CUSTOM_ITEM_0_ACTIVE", 7);
    reset.DeleteCustomItems();
    EXPECT_EQ(PlayerPrefs::GetInt("CUSTOM_ITEM_OWNED_1_500"), 0) << "items past 99 too";
    EXPECT_EQ(PlayerPrefs::GetInt("CUSTOM_ITEM_OWNED_4_99"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CUSTOM_ITEM_0_ACTIVE"), 0);

    PlayerPrefToggle& toggle = engine.CreateObject("Toggle").AddComponent<PlayerPrefToggle>();
    toggle.pref = "DEVMODE";
    // numOptions is the highest value, not the number of states: with 2 the setting runs 1, 2, 0
    // and then 1 again.
    toggle.numOptions = 2;
    int seen[4];
    for (int& v : seen) {
        toggle.OnClick();
        v = PlayerPrefs::GetInt("DEVMODE");
    }
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[2], 0);
    EXPECT_EQ(seen[3], 1);

    Stats::SetNumWins(4);
    engine.CreateObject("Wins").AddComponent<DevButtonIncrementWins>().OnClick();
    EXPECT_EQ(Stats::GetNumWins(), 5);

    PlayerPrefs::SetString("TEAM_NAME", "X");
    // Comes last because it empties the store that the earlier checks read. DEVMODE is still 1
    // from the fourth toggle click, so its absence afterwards proves something.
    reset.DeleteAllPrefs(false);
    EXPECT_FALSE(PlayerPrefs::HasKey("TEAM_NAME"));
    EXPECT_FALSE(PlayerPrefs::HasKey("DEVMODE"));
}

}  // namespace
}  // namespace corvana
