/*
 * Checks the replay box, from showing recorded frames in a loop to saving them as a GIF, sharing
 * it and cancelling. Frames are put straight into a GifRecorder on the RecordCamera object;
 * ReplayCamera takes them up when the box becomes active and hands them to an encoder that runs on
 * its own thread. A save may therefore end between any two frames, and the tests accept either
 * state until GifWorker::WaitIdle returns and a few frames have let the box notice the result.
 */
#include <gtest/gtest.h>

#include "match/BasketballReplayRecorder.h"
#include "match/GifRecorder.h"
#include "match/ReplayCamera.h"
#include "platform/Engine.h"
#include "platform/GifEncoder.h"
#include "platform/Ui.h"
#include "screens/replay/ReplayBox.h"
#include "shell/Scenes.h"
#include "state/Stats.h"
#include "state/TabChanger.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

namespace corvana {
namespace {

using testing_support::TempDir;

// The results screen's replay box over a recording of frames frames.
struct ReplayBoxFixture {
    // Members are destroyed in reverse order, so the engine with its recorder goes before the
    // folder it saves into.
    TempDir dir;
    Engine engine{EngineConfig{true, "", 7}};
    GifRecorder* recorder = nullptr;
    ReplayCamera* replay = nullptr;
    GameObject* box = nullptr;

    explicit ReplayBoxFixture(int frames) {
        GameObject& cam = engine.CreateObject("RecordCamera");
        recorder = &cam.AddComponent<GifRecorder>();
        cam.AddComponent<BasketballReplayRecorder>();
        recorder->saveFolder = dir.path();
        // A paused recorder adds no frames of its own, which keeps the count at exactly what is
        // pushed below. The red value i * 20 tells the frames apart and fits a byte up to 13
        // frames (12 * 20 = 240); the next would wrap to 4.
        recorder->Pause();
        for (int i = 0; i < frames; ++i)
            recorder->frames.push_back(std::make_shared<PixelBuffer>(64, 36, Color32{uint8_t(i * 20), 80, 160, 255}));
        Canvas& canvas = CreateCanvas(engine, "Canvas");
        box = &CreateUiObject(engine, "ReplayBox", &canvas.gameObject());
        // The box is built while inactive, and each test switches it on when its recording is
        // ready.
        box->SetActive(false);
        replay = &BuildReplayBox(engine, *box);
    }
    // Copes with an unset reference as well as a hidden object.
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeInHierarchy(); }
};

TEST(ReplayBox, SavesTheLoopingReplayAsAGifWhileTheBarFills) {
    ReplayBoxFixture f(12);
    f.box->SetActive(true);
    testing::UiDriver ui(f.engine);
    ui.Frames(2);
    ASSERT_EQ(f.replay->recordedRenderTextures.size(), 12u);
    EXPECT_TRUE(f.replay->replayImage->sprite.texture != nullptr) << "a frame is on show";
    EXPECT_TRUE(f.Shown(f.replay->saveGifButton));
    EXPECT_FALSE(f.Shown(f.replay->cancelButton));
    ui.Seconds(0.5f);
    EXPECT_GT(f.replay->currentFrame, 3) << "the replay plays on";

    ASSERT_TRUE(ui.Click("保存GIF")) << ui.lastError();
    // The encoder may already have finished, so either state is right here.
    EXPECT_TRUE(f.replay->savingGif || f.replay->calledSaveGifCompleted);
    bool sawBar = false;
    // Watches up to 20 frames of saving. The bar's size runs from -640 when empty to 0 when full,
    // so anything above -640 means it has moved.
    for (int i = 0; i < 20 && !f.replay->calledSaveGifCompleted; ++i) {
        if (f.replay->savingGif) {
            EXPECT_TRUE(f.Shown(f.replay->savingGifMsgBox));
            EXPECT_TRUE(f.Shown(f.replay->cancelButton));
            EXPECT_FALSE(f.Shown(f.replay->saveGifButton));
            sawBar = sawBar || f.replay->savingGifProgressBar->sizeDelta().x > -640;
        }
        ui.Frames(1);
    }
    // The file is done once the worker is idle, but the box learns of it only in a later frame,
    // hence the three frames.
    GifWorker::WaitIdle();
    ui.Frames(3);
    ASSERT_TRUE(f.replay->calledSaveGifCompleted) << f.replay->savingGifResult->text;
    // A quick encoder can finish before the loop sees the bar part-way; then the bar must at least
    // stand at full.
    EXPECT_TRUE(sawBar || f.replay->savingGifProgressBar->sizeDelta().x == 0);
    EXPECT_FALSE(f.Shown(f.replay->savingGifMsgBox));
    EXPECT_TRUE(f.Shown(f.replay->saveGifButton));
    // The text is static; clearing it makes sure that what is found below comes from this click.
    ReplayCamera::lastShareText.clear();
    ASSERT_TRUE(ui.Click("分享GIF")) << "the button shares the file now: " << ui.lastError();
    EXPECT_NE(ReplayCamera::lastShareText.find(ReplayCamera::shareStoreLink), std::string::npos);
    const std::string path = ReplayCamera::gifFilePath;
    EXPECT_NE(f.replay->savingGifResult->text.find(path), std::string::npos);
    // Reading the file back proves that the whole recording was written: 12 frames, 64 pixels
    // wide, as the fixture made them.
    std::optional<GifInfo> info = GifEncoder::Read(path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->frameCount, 12);
    EXPECT_EQ(info->width, 64);
}

TEST(ReplayBox, CancelStopsWaitingAndASaveThatCannotStartSaysSo) {
    ReplayBoxFixture f(6);
    f.box->SetActive(true);
    testing::UiDriver ui(f.engine);
    ui.Frames(2);
    ASSERT_TRUE(ui.Click("保存GIF")) << ui.lastError();
    // Six small frames may be encoded before this line, and then there is nothing left to cancel.
    if (f.replay->savingGif) {
        ASSERT_TRUE(ui.Click("取消")) << ui.lastError();
        EXPECT_EQ(f.replay->savingGifResult->text, "CANCELLED Preparing GIF");
        EXPECT_FALSE(f.Shown(f.replay->savingGifMsgBox));
    }
    // The recording went meanwhile (the box outlived it): the next save fails at once.
    f.replay->calledSaveGifCompleted = false;
    // The recorder is a component of this object, so f.recorder must not be used from here on.
    f.engine.Destroy(*f.engine.Find("RecordCamera"));
    ui.Frames(2);
    // Called directly because the button's label depends on whether the first save was finished or
    // cancelled.
    f.replay->SaveGif();
    EXPECT_EQ(f.replay->savingGifResult->text, "ERROR: CONTACT SUPPORT FOR HELP");
    EXPECT_FALSE(f.replay->savingGif);
    EXPECT_FALSE(f.Shown(f.replay->savingGifMsgBox));
    EXPECT_FALSE(f.Shown(f.replay->cancelButton));
}

TEST(ReplayBox, NoRecordingShowsNoReplay) {
    ReplayBoxFixture f(0);
    f.box->SetActive(true);
    f.engine.Frame(1.f / 60);
    EXPECT_FALSE(f.replay->replayImage->gameObject().activeSelf());
    EXPECT_FALSE(f.replay->replayBorder->gameObject().activeSelf());
}

// After a won match the results screen opens on the replay; saving works
// there, and continuing ends the recording.
TEST(ReplayBox, ResultsScreenOpensOnTheReplayAfterAWin) {
    // Tab and match counters are static, so they are put back at both the start and the end of the
    // test.
    TabChanger::ResetStatics();
    TempDir dir;
    Engine engine{EngineConfig{true, "", 8}};
    CreateRunLongObjects(engine);
    RegisterShellScenes(engine);
    GameObject& cam = engine.CreateObject("RecordCamera");
    GifRecorder& recorder = cam.AddComponent<GifRecorder>();
    cam.AddComponent<BasketballReplayRecorder>();
    recorder.saveFolder = dir.path();
    recorder.Record();
    // Recording is started and paused at once, so the eight frames pushed next are the only ones.
    recorder.Pause();
    for (int i = 0; i < 8; ++i) recorder.frames.push_back(std::make_shared<PixelBuffer>(40, 24, Color32{90, 90, uint8_t(i), 255}));
    Stats::ResetMatchCounters();
    // 11 to 4 is a win, and it must be in place before GameResults loads, because the opening view
    // depends on it.
    Stats::p1Score = 11;
    Stats::p2Score = 4;
    engine.LoadScene("GameResults");
    testing::UiDriver ui(engine);
    ui.Frames(3);
    ASSERT_TRUE(ui.CanClick("保存GIF")) << ui.lastError();
    ReplayCamera* replay = engine.FindObjectOfType<ReplayCamera>();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->recordedRenderTextures.size(), 8u);
    ASSERT_TRUE(ui.Click("保存GIF")) << ui.lastError();
    // The encoder runs on its own thread; wait for it to go idle rather than
    // for wall time, then let the box see the finished job.
    GifWorker::WaitIdle();
    ui.Frames(3);
    ASSERT_TRUE(replay->calledSaveGifCompleted) << replay->savingGifResult->text;
    EXPECT_TRUE(GifEncoder::Read(ReplayCamera::gifFilePath).has_value());
    ASSERT_TRUE(ui.Click("ReplayContinueButton")) << ui.lastError();
    ui.Frames(2);
    // Continuing removes the camera object and the recorder with it, so the replay cannot be saved
    // any more.
    EXPECT_EQ(engine.Find("RecordCamera"), nullptr);
    EXPECT_FALSE(ui.CanClick("保存GIF"));
    Stats::ResetMatchCounters();
    TabChanger::ResetStatics();
}

}  // namespace
}  // namespace corvana
