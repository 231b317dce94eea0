/*
 * Drives YsPanel, the native ad frame attached to a dialog, against the scripted publisher SDK.
 * Activating the dialog starts a delay, after which the panel reads the ad record, shows its frame
 * and asks the SDK for the ad; the SDK reports opening and closing some frames later. Most of the
 * tests concern the gaps between those steps: a close before the request, before the open report,
 * or before the close is confirmed. The panel must end hidden with no ad left on screen, and close
 * callbacks must run once.
 */
#include <gtest/gtest.h>

#include "online/OnlineFixture.h"
#include "online/SDKUseUI.h"
#include "online/YsPanel.h"
#include "platform/Ui.h"

namespace corvana::testing {
namespace {

constexpr const char* kAd = R"({"id":7,"title":"T","desc":"限时好礼","button":"go"})";

class YsPanelTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        PublisherSdk::SetNativeData(YsPanel::PLACE, kAd);
        Canvas& canvas = CreateCanvas(*engine, "Canvas");
        dialog = &CreateUiObject(*engine, "Dialog", &canvas.gameObject());
        // Hidden before the panel is attached, so the delay starts when a test activates the
        // dialog and not during setup. The 0.5 passed to AttachTo is that delay in seconds.
        dialog->SetActive(false);
        panel = &YsPanel::AttachTo(*dialog, 0.5f, {0.5f, 0}, {0.5f, 0}, {0, 40}, {900, 260});
    }
    // Asks for activity in the hierarchy, so a frame under a hidden dialog counts as hidden
    // whatever its own flag says.
    bool FrameShown() const { return panel->showRect->gameObject().activeInHierarchy(); }
    void Seconds(float s) { engine->RunFor(s); }

    GameObject* dialog = nullptr;
    YsPanel* panel = nullptr;
};

TEST_F(YsPanelTest, DialogHookOpensAfterTheDelayAndClosesWithTheDialog) {
    dialog->SetActive(true);
    EXPECT_FALSE(FrameShown());
    Seconds(0.4f);
    EXPECT_EQ(PublisherSdk::MsgAdRequests(YsPanel::PLACE), 0) << "not before the delay";
    Seconds(0.2f);
    EXPECT_EQ(PublisherSdk::MsgAdRequests(YsPanel::PLACE), 1);
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(panel->descTxt->text, "限时好礼");
    // The frame is up as soon as the request is made, but isOpen waits for the SDK's report, hence
    // the extra frames.
    Frames(3);
    EXPECT_TRUE(panel->isOpen);
    ASSERT_TRUE(PublisherSdk::MsgAdShowing(YsPanel::PLACE));
    EXPECT_GT(PublisherSdk::MsgAdRect(YsPanel::PLACE).width, 0) << "the SDK gets the frame's screen rectangle";

    dialog->SetActive(false);
    Frames(3);
    EXPECT_FALSE(PublisherSdk::MsgAdShowing(YsPanel::PLACE));
    EXPECT_FALSE(panel->isOpen);
    EXPECT_FALSE(FrameShown());
}

TEST_F(YsPanelTest, DelayRunsInRealTimeEvenWhilePaused) {
    engine->SetTimeScale(0);
    dialog->SetActive(true);
    // Steps frames directly because RunFor counts scaled time, which stands still at scale 0.
    // Forty frames make about 0.67 s of real time, past the 0.5 s delay.
    for (int i = 0; i < 40; ++i) engine->Frame(1 / 60.f);
    EXPECT_EQ(PublisherSdk::MsgAdRequests(YsPanel::PLACE), 1);
}

TEST_F(YsPanelTest, OpenWithoutDelayAsksAtOnce) {
    dialog->SetActive(true);
    // Activating the dialog has already started the 0.5 s wait; an explicit delay of 0 sends the
    // request within this call, with no frame in between.
    panel->OpenNativePanel(0);
    EXPECT_EQ(PublisherSdk::MsgAdRequests(YsPanel::PLACE), 1);
    EXPECT_TRUE(FrameShown());
}

TEST_F(YsPanelTest, CloseBeforeTheDelayAsksNothingAndRunsTheCallbackAtOnce) {
    dialog->SetActive(true);
    Seconds(0.2f);
    int ran = 0;
    // No ad was requested yet, so there is no confirmation to wait for. The close must also cancel
    // the pending open, which the following second would otherwise let through.
    panel->CloseNativePanel([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    Seconds(1);
    EXPECT_EQ(PublisherSdk::MsgAdRequests(YsPanel::PLACE), 0);
}

TEST_F(YsPanelTest, CloseCallbacksWaitForTheSdksConfirmation) {
    dialog->SetActive(true);
    panel->OpenNativePanel(0);
    Frames(3);
    ASSERT_TRUE(panel->isOpen);
    int first = 0, second = 0;
    panel->CloseNativePanel([&] { ++first; });
    panel->CloseNativePanel([&] { ++second; });
    EXPECT_EQ(first + second, 0) << "the ad is still on screen";
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Callbacks are dropped once run: later frames must not call them again.
    Frames(3);
    EXPECT_EQ(first, 1);
}

TEST_F(YsPanelTest, DialogClosedWhileTheAdIsOnItsWayTakesItAway) {
    PublisherSdk::SetResultDelayFrames(4);
    dialog->SetActive(true);
    panel->OpenNativePanel(0);
    dialog->SetActive(false);
    // Long enough for the open report after 4 frames and for a close of the same delay after it.
    Frames(12);
    EXPECT_FALSE(PublisherSdk::MsgAdShowing(YsPanel::PLACE)) << "no ad left without its dialog";
    EXPECT_FALSE(panel->isOpen);
}

TEST_F(YsPanelTest, UserCloseBeforeTheOpenReportClosesOnArrival) {
    dialog->SetActive(true);
    PublisherSdk::SetResultDelayFrames(4);
    panel->OpenNativePanel(0);
    // The open report is already on its way with 4 frames to go, so a close report sent with 1
    // frame overtakes it. The panel has to remember the close and act on it when the opening
    // arrives.
    PublisherSdk::SetResultDelayFrames(1);
    PublisherSdk::UserClosesMsgAd(YsPanel::PLACE);
    Frames(2);
    EXPECT_TRUE(panel->isClickClosebtn) << "the close report came first";
    Frames(6);
    EXPECT_FALSE(PublisherSdk::MsgAdShowing(YsPanel::PLACE));
    EXPECT_FALSE(panel->isOpen);
    EXPECT_FALSE(FrameShown());
}

TEST_F(YsPanelTest, NoAdOrABadRecordLeavesThePanelHidden) {
    struct Case {
        const char* name;
        bool ready;
        const char* data;
        const char* logged;
    };
    // The first case has a good record, so readiness alone must stop the request. It expects no
    // log line; the other two do.
    const Case cases[] = {
        {"not ready", false, kAd, nullptr},
        {"no record", true, "", "_nativeData is null"},
        {"not json", true, "{desc:", "_nativeData is null"},
    };
    dialog->SetActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both bad records log the same text, so without clearing the second message would satisfy
        // the third case.
        Log::ClearCaptured();
        PublisherSdk::SetAdReady(YsPanel::PLACE, c.ready);
        PublisherSdk::SetNativeData(YsPanel::PLACE, c.data);
        panel->OpenNativePanel(0);
        Frames(3);
        EXPECT_FALSE(FrameShown());
        EXPECT_EQ(PublisherSdk::MsgAdRequests(YsPanel::PLACE), 0);
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
        int ran = 0;
        // With nothing opened, the callback runs inside the call.
        panel->CloseNativePanel([&] { ++ran; });
        EXPECT_EQ(ran, 1);
    }
}

TEST_F(YsPanelTest, BannerMakesWayAndComesBack) {
    auto& ui = engine->CreateObject("SDKUseUI").AddComponent<SDKUseUI>();
    ui.isshowBanner = true;
    Kq::ADManager::Instance().OpenAd("banner");
    // With no native ad available, the banner's return cannot hang on an ad having been shown or
    // confirmed closed.
    PublisherSdk::SetAdReady(YsPanel::PLACE, false);
    dialog->SetActive(true);
    panel->OpenNativePanel(0);
    EXPECT_FALSE(PublisherSdk::IsOpen("banner"));
    panel->CloseYsNativePanel();
    EXPECT_TRUE(PublisherSdk::IsOpen("banner")) << "even though no native ad showed";
}

TEST_F(YsPanelTest, MessagesReachThePanel) {
    dialog->SetActive(true);
    // The methods are found by name at run time, so renaming one without its message would still
    // compile.
    panel->gameObject().SendMessage("OpenNativePanel", 0.0f);
    Frames(3);
    EXPECT_TRUE(panel->isOpen);
    panel->gameObject().SendMessage("CloseYsNativePanel");
    Frames(3);
    EXPECT_FALSE(PublisherSdk::MsgAdShowing(YsPanel::PLACE));
}

TEST(NativeDataTest, AbsentKeysKeepDefaults) {
    // A value of the wrong type is treated like an absent key: id stays 0 and the rest of the
    // record is used. Valid JSON that is not an object gives no record at all.
    auto d = NativeData::FromJson(R"({"desc":"x","id":"not a number"})");
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->desc, "x");
    EXPECT_EQ(d->id, 0);
    EXPECT_FALSE(NativeData::FromJson("[1,2]").has_value());
}

}  // namespace
}  // namespace corvana::testing
