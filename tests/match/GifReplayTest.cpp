#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "match/BasketballReplayRecorder.h"
#include "match/GameController.h"
#include "match/GamePlayScene.h"
#include "match/GifRecorder.h"
#include "match/HeadlessMatch.h"
#include "match/ReplayCamera.h"
#include "platform/Engine.h"
#include "platform/GifEncoder.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "platform/Video.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "support/TempDir.h"

namespace corvana {
namespace {

using testing_support::TempDir;

// A queue of n one-pixel frames whose red channel is the frame's number.
struct TurnFixture {
    Engine engine{EngineConfig{true, "", 3}};
    GifRecorder* recorder = nullptr;
    BasketballReplayRecorder* hook = nullptr;

    explicit TurnFixture(int n) {
        GameObject& cam = engine.CreateObject("RecordCamera");
        recorder = &cam.AddComponent<GifRecorder>();
        hook = &cam.AddComponent<BasketballReplayRecorder>();
        hook->m_Recorder = recorder;
        for (int i = 0; i < n; ++i)
            recorder->frames.push_back(std::make_shared<PixelBuffer>(1, 1, Color32{uint8_t(i), 0, 0, 255}));
    }
    int First() const { return recorder->frames.front()->pixels[0].r; }
    int Last() const { return recorder->frames.back()->pixels[0].r; }
};

TEST(GifReplay, TurnsTheQueueSoTheGifStartsAtTheMarkedMoment) {
    struct Case {
        int queued, counter, first, last;
    };
    // 100 frames, 40 stored since a lay-up: frame 60 is the first after the
    // release. A dunk marks one frame earlier, a jump shot one later; a mark
    // older than the queue starts 10 frames before the end; 0, 1 and a jump
    // shot in the very last frame keep the order.
    const Case cases[] = {
        {100, 40, 60, 59}, {100, 41, 59, 58}, {100, 39, 61, 60}, {100, 250, 90, 89},
        {5, 7, 0, 4},      {100, 1, 0, 99},   {100, 0, 0, 99},   {100, -1, 0, 99},
    };
    for (const Case& c : cases) {
        TurnFixture f(c.queued);
        int k = c.counter;
        if (f.recorder->numStoredFrames() < k) k = 10;
        f.hook->SetToThisNumFramesFromEnd(k);
        EXPECT_EQ(f.First(), c.first) << c.queued << " frames, counter " << c.counter;
        EXPECT_EQ(f.Last(), c.last) << c.queued << " frames, counter " << c.counter;
        EXPECT_EQ(f.recorder->numStoredFrames(), c.queued);
    }
}

TEST(GifReplay, ASaveThatCannotStartFailsAtOnce) {
    TurnFixture f(0);
    EXPECT_FALSE(f.hook->SaveGif());
    EXPECT_TRUE(f.hook->saveFailed);
    EXPECT_FALSE(f.hook->m_SaveError.empty());
}

TEST(GifReplay, FrameRateMeterDropsPausedIntervalsAndHasNoAverageBeforeTheFirst) {
    Engine engine{EngineConfig{true, "", 3}};
    Fps& fps = engine.CreateObject("Fps").AddComponent<Fps>();
    engine.Frame(1.f / 30);
    EXPECT_TRUE(std::isnan(fps.GetFpsTotAverage()));  // so the match does not record
    for (int i = 0; i < 40; ++i) engine.Frame(1.f / 30);
    EXPECT_EQ(fps.GetFpsTotAverage(), 30);
    // A paused stretch spoils its interval, which then leaves the average alone.
    engine.SetTimeScale(0);
    for (int i = 0; i < 5; ++i) engine.Frame(1.f / 60);
    engine.SetTimeScale(1);
    for (int i = 0; i < 110; ++i) engine.Frame(1.f / 60);
    EXPECT_EQ(fps.GetFpsTotAverage(), 45);  // (30 + 60) / 2: the spoiled interval is not counted
    EXPECT_EQ(Fps::GetFpsAverageForAnalytics(), 40);
}

// A seeded autoplay match drawn offscreen: the recorder keeps its last
// moments, and the results side's replay box saves them as a GIF on the
// background encoder, which giflib reads back frame for frame.
TEST(GifReplay, RecordedMatchSavesAGifThatReadsBack) {
    TempDir dir("corvana-gif");
    Engine engine{EngineConfig{true, "", 11}};
    Random::Seed(11);
    Stats::ResetMatchCounters();
    engine.CreateObject("SessionVars").AddComponent<SessionVars>();
    GamePlayParts parts = BuildGamePlay(engine, true);
    parts.recorder->saveFolder = dir.path();
    GameController& gc = *parts.director;
    ControlPresser presser(engine);
    for (int f = 0; f < 60 * 600 && !gc.gameIsOver; ++f) {
        // Drawn only from the moment the recording starts: nothing else needs the picture.
        if (parts.recorder->recording && !engine.video()) engine.SetVideo(CreateOffscreenRenderer(320, 180));
        presser.BeforeFrame();
        engine.Frame(1.f / 60);
        // Stop screens are left through their own controls.
        if (gc.showingMsg && !presser.Busy())
            if (const char* control = ControlToLeave(parts)) presser.Press(control);
    }
    ASSERT_TRUE(gc.gameIsOver);
    GifRecorder* recorder = parts.recorder;
    ASSERT_NE(engine.Find("RecordCamera"), nullptr);
    ASSERT_GT(recorder->numStoredFrames(), 20);
    EXPECT_FALSE(recorder->recording);  // the end of the match pauses it
    const int recorded = recorder->numStoredFrames();
    const int width = recorder->frames.front()->width, height = recorder->frames.front()->height;
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 180);

    Canvas& canvas = CreateCanvas(engine, "Canvas");
    GameObject& box = engine.CreateObject("ReplayCamera", &canvas.gameObject());
    ReplayCamera& replay = box.AddComponent<ReplayCamera>();
    replay.replayImage = &CreateUiObject(engine, "Replay", &canvas.gameObject()).AddComponent<Image>();
    replay.savingGifResult = &CreateUiObject(engine, "Result", &canvas.gameObject()).AddComponent<Text>();
    engine.Frame(1.f / 60);
    ASSERT_EQ(static_cast<int>(replay.recordedRenderTextures.size()), recorded);

    replay.SaveGif();
    EXPECT_TRUE(replay.savingGif);
    long framesWhileSaving = 0;
    for (int i = 0; i < 3000 && !replay.calledSaveGifCompleted && replay.savingGif; ++i) {
        engine.Frame(1.f / 60);
        ++framesWhileSaving;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(replay.calledSaveGifCompleted) << replay.savingGifResult->text;
    auto* hook = engine.Find("RecordCamera")->GetComponent<BasketballReplayRecorder>();
    EXPECT_NE(hook->m_EncoderThread, std::thread::id());
    EXPECT_NE(hook->m_EncoderThread, std::this_thread::get_id());  // never on the frame
    EXPECT_GT(framesWhileSaving, 0);

    const std::string path = ReplayCamera::gifFilePath;
    EXPECT_EQ(path.rfind(dir.path(), 0), 0u);
    EXPECT_NE(path.find("/Corvana_"), std::string::npos);
    std::optional<GifInfo> info = GifEncoder::Read(path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->frameCount, recorded);
    EXPECT_EQ(info->width, width);
    EXPECT_EQ(info->height, height);
    EXPECT_EQ(info->loopCount, 0);
    EXPECT_EQ(info->delaysCs.front(), 6);

    // Saving again shares the same file without a new encoding.
    replay.SaveGif();
    EXPECT_FALSE(replay.savingGif);
    EXPECT_EQ(ReplayCamera::gifFilePath, path);
}

TEST(GifReplay, FileNameCarriesTheLocalDateAndTime) {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    t.tm_isdst = -1;
    EXPECT_EQ(GifRecorder::FileNameFor(std::mktime(&t)), "Corvana_2024_03_07_090503.gif");
}

}  // namespace
}  // namespace corvana
