/*
 * Checks SdkController and the screens built on it against PublisherSdk, whose channel, ad results
 * and readiness the tests script. The channel set before a call decides its path: some builds
 * answer at once without an ad, others open one and run the callback on a later frame. The tests
 * then compare the callback values with what PublisherSdk recorded as opened. OverlayTest adds an
 * SDKUseUI with its button, exit panel and save hook on top of the same fixture.
 */
#include <gtest/gtest.h>

#include "online/ExitBox.h"
#include "online/OnlineFixture.h"
#include "online/SDKUseUI.h"
#include "online/SettingScreen.h"
#include "online/ShowRemoveAdsButton.h"
#include "online/UserAndPrivacyButton.h"

namespace corvana::testing {
namespace {

using SdkTest = OnlineTest;

TEST_F(SdkTest, ChannelTests) {
    struct Case {
        const char* channel;
        bool oppo, common, sucai, isTest;
    };
    // Channel names are compared with their case, so "OPPO" is not oppo. "bh" counts as common
    // just like "common", and "sucai" alone among these is both a channel build and a test build.
    const Case cases[] = {
        {"oppo", true, false, false, false}, {"OPPO", false, false, false, false},
        {"bh", false, true, false, false},   {"common", false, true, false, false},
        {"sucai", false, false, true, true}, {"", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        PublisherSdk::SetChannel(c.channel);
        EXPECT_EQ(SdkController::GetchannelType(channelType::oppo), c.oppo);
        EXPECT_EQ(SdkController::IsCommon(), c.common);
        EXPECT_EQ(SdkController::IsChannel(), c.sucai);
        EXPECT_EQ(SdkController::IsTest(), c.isTest);
        // Must be false for the empty channel as well, so that "no channel" is not taken for a
        // match with none. The raw value 9 has to be turned down rather than index or match
        // anything.
        EXPECT_FALSE(SdkController::GetchannelType(channelType::none));
        EXPECT_FALSE(SdkController::GetchannelType(static_cast<channelType>(9)));
    }
    PublisherSdk::SetChannel("vivo");
    // The second way to be a test build: vivo is not one by its channel, but a listed project id
    // makes it one.
    PublisherSdk::SetProjectId(SdkController::kTestProjectIds[2]);
    EXPECT_TRUE(SdkController::IsTest());
}

TEST_F(SdkTest, RewardedVideoResultArrivesOnceOnALaterFrame) {
    PublisherSdk::SetChannel("vivo");
    // Results for a place are used up in order: the first video succeeds with the second flag set,
    // the next one fails.
    PublisherSdk::ScriptAdResult("item_mfzs", Kq::ADResult::Success, true);
    PublisherSdk::ScriptAdResult("item_mfzs", Kq::ADResult::Failed);
    std::vector<std::pair<bool, bool>> results;
    SdkController::creatVideoAd("item_mfzs", [&](bool ok, bool again) { results.emplace_back(ok, again); });
    EXPECT_TRUE(results.empty()) << "the SDK reports on a later frame";
    Frames(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(true, true));
    Frames(5);
    EXPECT_EQ(results.size(), 1u) << "delivered once";

    SdkController::creatVideoAd("item_mfzs", [&](bool ok, bool again) { results.emplace_back(ok, again); });
    // An unready place opens no video but still has to call back, otherwise the caller would wait
    // for ever.
    PublisherSdk::SetAdReady("box_mfzs", false);
    SdkController::creatVideoAd("box_mfzs", [&](bool ok, bool again) { results.emplace_back(ok, again); });
    Frames(2);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1], std::make_pair(false, false)) << "a failed video grants nothing";
    EXPECT_EQ(results[2], std::make_pair(false, false)) << "an unready place reports NotReady";
}

TEST_F(SdkTest, NoAdBuildsAndDebugSwitchAnswerAtOnce) {
    struct Case {
        const char* channel;
        bool isAd;
        std::pair<bool, bool> expected;
    };
    // The second value tells the two reasons apart: {true, false} for builds without ads, {true,
    // true} when isAd is off. The switch gives {true, true} even for "bh", which IsCommon accepts.
    const Case cases[] = {{"common", true, {true, false}}, {"sucai", true, {true, false}},
                          {"bh", false, {true, true}}, {"oppo", false, {true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        PublisherSdk::SetChannel(c.channel);
        SdkController::state().isAd = c.isAd;
        // Stays empty unless the callback runs inside creatVideoAd; no frame is run before the
        // check.
        std::optional<std::pair<bool, bool>> got;
        SdkController::creatVideoAd("skin", [&](bool ok, bool again) { got = {ok, again}; });
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.expected);
    }
    EXPECT_TRUE(PublisherSdk::OpenedAds().empty());
}

TEST_F(SdkTest, OneInterstitialAtATimeAndCloseActionOnlyWhenShown) {
    PublisherSdk::SetChannel("csj");
    int closed = 0;
    SdkController::creatCPAd("pause", 999, [&] { ++closed; });
    // Asked for while "pause" is still open, so it is dropped together with its close action: one
    // frame later closed is 1, not 2.
    SdkController::creatCPAd("game_in", 999, [&] { ++closed; });
    EXPECT_EQ(PublisherSdk::OpenedAds(), std::vector<std::string>{"pause"});
    Frames(1);
    EXPECT_EQ(closed, 1);
    SdkController::creatCPAd("game_in", 999, [&] { ++closed; });
    Frames(1);
    EXPECT_EQ(closed, 2);

    // Three requests that must show nothing: a place not ready, one not allowed at this level, and
    // a channel without ads. Neither closed nor the list of opened ads may move from 2.
    PublisherSdk::SetAdReady("game_win", false);
    PublisherSdk::SetAllowedInLevel("level_up", false);
    SdkController::creatCPAd("game_win", 999, [&] { ++closed; });
    SdkController::creatCPAd("level_up", 999, [&] { ++closed; });
    PublisherSdk::SetChannel("common");
    SdkController::creatCPAd("pause", 999, [&] { ++closed; });
    Frames(3);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(PublisherSdk::OpenedAds().size(), 2u);
}

// Builds the overlay for the oppo channel, with both child objects hidden at first, and counts
// saves through the hook.
class OverlayTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        PublisherSdk::SetChannel("oppo");
        GameObject& root = engine->CreateObject("SDKUseUI");
        more = &engine->CreateObject("MoreBtn", &root);
        panel = &engine->CreateObject("PanelExit", &root);
        more->SetActive(false);
        panel->SetActive(false);
        overlay = &root.AddComponent<SDKUseUI>();
        overlay->MoreBtn_op = more;
        overlay->panelExit = panel;
        SDKUseUI::SetSaveHook([this] { ++saves; });
    }
    void TearDown() override {
        // The hook is static and captures this, so it has to be cleared before the fixture is
        // destroyed; a later save would otherwise call into a dead object.
        SDKUseUI::SetSaveHook({});
        SdkTest::TearDown();
    }
    SDKUseUI* overlay = nullptr;
    GameObject* more = nullptr;
    GameObject* panel = nullptr;
    int saves = 0;
};

TEST_F(OverlayTest, SavesOnFocusLossAndQuitOnly) {
    engine->SendApplicationFocus(false);
    EXPECT_EQ(saves, 1);
    // Regaining focus must not save, so the count stays at 1 until the quit adds the second.
    engine->SendApplicationFocus(true);
    EXPECT_EQ(saves, 1);
    engine->SendApplicationQuit();
    EXPECT_EQ(saves, 2);
}

TEST_F(OverlayTest, ExitPanelCancelReopensMiniVideoOnlyIfItWasOpen) {
    for (bool miniOpen : {true, false}) {
        SCOPED_TRACE(miniOpen);
        // The first argument opens or closes the mini video. The exit panel hides it in either
        // case and has to remember which it was, because cancelling brings back just what was
        // open.
        SdkController::OpenYsAdWhenRead(miniOpen, false);
        overlay->openExitPanel();
        EXPECT_EQ(engine->timeScale(), 0);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_TRUE(PublisherSdk::IsOpen("load_msg"));
        EXPECT_FALSE(PublisherSdk::IsOpen("mini_video"));
        Frames(2);
        overlay->OnExitPanelClick(false);
        EXPECT_EQ(engine->timeScale(), 1);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(PublisherSdk::IsOpen("load_msg"));
        EXPECT_EQ(PublisherSdk::IsOpen("mini_video"), miniOpen);
        // Closes the mini video again so that the second round starts without one.
        SdkController::OpenYsAdWhenRead(false, false);
    }
    // Confirming has to reach both sides: the SDK is told to exit and the engine to quit.
    overlay->OnExitPanelClick(true);
    EXPECT_TRUE(PublisherSdk::ExitRequested());
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(OverlayTest, MoreGamesButtonOnlyInOppoBuilds) {
    overlay->ShowMoreBtn(true);
    EXPECT_TRUE(more->activeSelf());
    // Hidden first, so that the last check shows the vivo build refusing to show it rather than an
    // earlier state.
    overlay->ShowMoreBtn(false);
    PublisherSdk::SetChannel("vivo");
    overlay->ShowMoreBtn(true);
    EXPECT_FALSE(more->activeSelf());
}

TEST_F(OverlayTest, SettingScreenAndTips) {
    // The settings screen gets no reference to the overlay, yet its calls have to switch the
    // overlay's button; the button appears because SetUp chose oppo.
    auto& settings = engine->CreateObject("Settings").AddComponent<SettingScreen>();
    settings.ShowYsMsg();
    EXPECT_TRUE(more->activeSelf());
    EXPECT_TRUE(PublisherSdk::IsOpen("mini_video"));
    settings.CloseYsmsg();
    EXPECT_FALSE(more->activeSelf());
    EXPECT_FALSE(PublisherSdk::IsOpen("mini_video"));

    overlay->creatShowTips("改名字不可用");
    EXPECT_NE(engine->Find("ShowTips"), nullptr);
    // The tip removes itself after a while of engine time, which has passed after 1.2 seconds.
    engine->RunFor(1.2f);
    EXPECT_EQ(engine->Find("ShowTips"), nullptr);
}

TEST_F(SdkTest, PagesExitPromptAndRemoveAdsButton) {
    std::vector<std::string> opened;
    PublisherSdk::SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
    PublisherSdk::SetPageUrl("privacy_policy", "https://corvana.example/privacy");
    auto& button = engine->CreateObject("Privacy").AddComponent<UserAndPrivacyButton>();
    button.m_type = ButttonState::隐私政策;
    button.OnClick();
    // NONE has no page, so the second click must leave opened with its single entry.
    button.m_type = ButttonState::NONE;
    button.OnClick();
    EXPECT_EQ(opened, std::vector<std::string>{"https://corvana.example/privacy"});

    PublisherSdk::SetChannel("csj");
    auto& box = engine->CreateObject("ExitBox").AddComponent<ExitBox>();
    box.OpenExitPrompt();
    // Without an exit dialog in the SDK the prompt falls back to the "exit_game" ad, which may
    // come after a short delay. Once SetSupportsExit is on, the dialog opens during the call and
    // needs no wait.
    engine->RunFor(0.6f);
    EXPECT_EQ(PublisherSdk::OpenedAds(), std::vector<std::string>{"exit_game"});
    PublisherSdk::SetSupportsExit(true);
    box.OpenExitPrompt();
    EXPECT_EQ(PublisherSdk::ExitDialogOpens(), 1);

    struct Case {
        int purchases, devmode;
        bool shown;
    };
    // A purchase hides the button, and DEVMODE brings it back: {2, 0} is hidden, {2, 1} shown. The
    // prefs are set before the component is added, since it decides within its first frame.
    for (const Case c : {Case{0, 0, true}, Case{2, 0, false}, Case{2, 1, true}}) {
        PlayerPrefs::SetInt("NUM_PURCHASES", c.purchases);
        PlayerPrefs::SetInt("DEVMODE", c.devmode);
        GameObject& obj = engine->CreateObject("RemoveAds");
        obj.AddComponent<ShowRemoveAdsButton>();
        Frames(1);
        EXPECT_EQ(obj.activeSelf(), c.shown) << c.purchases << " " << c.devmode;
    }
}

}  // namespace
}  // namespace corvana::testing
