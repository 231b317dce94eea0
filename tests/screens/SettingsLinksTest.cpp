/*
 * Taps through the settings screen and checks the links its buttons open, the replay switch and
 * the taps that lead to the developer scene. The fixture records URLs instead of opening them.
 * OpenSettings builds an engine, loads the menu, switches to the settings screen and hands back a
 * driver for the presses. The URL opener, publisher channel and tab state are static, so they are
 * reset around each test.
 */
#include <gtest/gtest.h>

#include "online/DeveloperBuild.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/PublisherSdk.h"
#include "platform/Ui.h"
#include "shell/Scenes.h"
#include "state/Stats.h"
#include "state/TabChanger.h"
#include "support/UiDriver.h"

namespace corvana {
namespace {

// The settings screen's support card, pressed through the menu.
class SettingsLinks : public ::testing::Test {
protected:
    std::optional<Engine> engine;
    std::vector<std::string> opened;

    void SetUp() override {
        TabChanger::ResetStatics();
        PublisherSdk::Reset();
        Device::SetUrlOpenerForTests([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine.reset();
        // The opener captures this; left installed, a later call would write into the vector of a
        // destroyed fixture.
        Device::SetUrlOpenerForTests({});
        PublisherSdk::Reset();
        TabChanger::ResetStatics();
    }
    testing::UiDriver OpenSettings(std::function<void()> prefs = {}) {
        // A second call in one test destroys the earlier engine here, so objects found through
        // that one must not be used afterwards.
        engine.emplace(EngineConfig{true, "", 6});
        PlayerPrefs::SetString("PLAYFAB_RESULT_ID", "C0FFEE12");
        // Runs before the scene is built, so a test's stored values are there when the screen
        // first reads them.
        if (prefs) prefs();
        CreateRunLongObjects(*engine);
        RegisterShellScenes(*engine);
        engine->LoadScene("MainUI");
        testing::UiDriver ui(*engine);
        ui.Frames(3);
        engine->Find("BottomNavBar")->GetComponent<TabChanger>()->SetToScreen(TabChanger::screenEnum::Settings);
        ui.Frames(30);
        return ui;
    }
};

TEST_F(SettingsLinks, StoreReviewAndMailButtonsOpenTheirLinks) {
    testing::UiDriver ui = OpenSettings();
    // Set after the screen is built, yet the subject below carries the 3, so the record is not
    // fixed at load time.
    Stats::SetNumWins(3);
    ASSERT_TRUE(ui.Click("给游戏评分")) << ui.lastError();
    ASSERT_TRUE(ui.Click("玩家社区")) << ui.lastError();
    ASSERT_TRUE(ui.Click("联系客服")) << ui.lastError();
    ASSERT_TRUE(ui.Click("意见反馈")) << ui.lastError();
    ASSERT_TRUE(ui.Click("写评价")) << ui.lastError();
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], "https://corvana.example/store/android");
    EXPECT_EQ(opened[1], "https://corvana.example/community");
    EXPECT_EQ(opened[2], "mailto:support@corvana.example?Subject=Corvana%20(ID:C0FFEE12)(3%200%20t0)");
    EXPECT_EQ(opened[3].rfind("mailto:support@corvana.example?Subject=SUGGESTION%20(ID:C0FFEE12)", 0), 0u);
    EXPECT_NE(ui.FindButton("联系客服"), nullptr);
    EXPECT_EQ(engine->Find("SupportIdText")->GetComponent<Text>()->text, "ID: C0FFEE12");
}

TEST_F(SettingsLinks, ReplaySwitchFlipsTheStoredSettingAndSaysSo) {
    // The key stores the negative: 1 means replays are off. The first label offers an action;
    // after a tap it reports the new state.
    testing::UiDriver ui = OpenSettings([] { PlayerPrefs::SetInt("DISABLE_REPLAYS", 1); });
    Text* label = engine->Find("ToggleRecordingGameWinners")->GetComponentInChildren<Text>();
    EXPECT_EQ(label->text, "ENABLE GAME WINNER REPLAYS");
    ASSERT_TRUE(ui.Click("ToggleRecordingGameWinners")) << ui.lastError();
    EXPECT_EQ(PlayerPrefs::GetInt("DISABLE_REPLAYS"), 0);
    EXPECT_EQ(label->text, "GAME WINNER REPLAYS ENABLED!");
    ASSERT_TRUE(ui.Click("ToggleRecordingGameWinners")) << ui.lastError();
    EXPECT_EQ(PlayerPrefs::GetInt("DISABLE_REPLAYS"), 1);
    EXPECT_EQ(label->text, "GAME WINNER REPLAYS DISABLED");
}

TEST_F(SettingsLinks, HiddenDeveloperButtonOnlyWhereTheToolsMayBeReached) {
    {
        testing::UiDriver ui = OpenSettings();
        EXPECT_EQ(ui.FindButton("DevScreenButton") != nullptr, DeveloperBuild::kCompiledIn);
    }
    PublisherSdk::SetChannel("sucai");  // a publisher test build
    testing::UiDriver ui = OpenSettings();
    // The button accepts taps from the first one, but two leave MainUI active and the third loads
    // Dev.
    ASSERT_TRUE(ui.Click("DevScreenButton")) << ui.lastError();
    ASSERT_TRUE(ui.Click("DevScreenButton")) << ui.lastError();
    ui.Frames(2);
    EXPECT_EQ(engine->ActiveSceneName(), "MainUI") << "two taps do nothing";
    ASSERT_TRUE(ui.Click("DevScreenButton")) << ui.lastError();
    ui.Frames(2);
    EXPECT_EQ(engine->ActiveSceneName(), "Dev");
}

}  // namespace
}  // namespace corvana
