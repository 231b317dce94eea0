#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "career/ArenaSkinController.h"
#include "match/GamePlayScene.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Video.h"

using namespace corvana;

namespace {

constexpr int kW = 640, kH = 360;

PixelBuffer Picture(VideoBackend& video) {
    PixelBuffer out;
    EXPECT_TRUE(video.ReadPixels(out));
    return out;
}

// What a renderer with nothing kept draws of the same scene at this moment.
PixelBuffer Fresh(Engine& engine) {
    auto fresh = CreateOffscreenRenderer(kW, kH);
    fresh->Render(engine);
    return Picture(*fresh);
}

}  // namespace

// The match scene drawn offscreen keeps its backdrop and court in one
// picture; through play and after the arena is repainted, every frame must
// be the picture that drawing everything gives.
TEST(KeptPicture, MatchFramesEqualDrawingEverythingThroughPlayAndARepaint) {
    Log::SetEcho(false);
    Engine engine(EngineConfig{.headless = true, .dataDir = "", .seed = 5});
    engine.SetAudio(CreateRecordingAudioDevice());
    engine.SetVideo(CreateOffscreenRenderer(kW, kH));
    BuildGamePlay(engine, true);
    // Frames that matter: the picture first kept (an item joins after ten
    // still frames), kept for a while, and made again after the repaint.
    auto checkFrames = [&](int frames, std::initializer_list<int> checked, const char* when) {
        for (int i = 1; i <= frames; ++i) {
            engine.Frame(1.f / 60.f);
            if (std::find(checked.begin(), checked.end(), i) != checked.end())
                ASSERT_TRUE(Picture(*engine.video()).pixels == Fresh(engine).pixels) << when << " frame " << i;
        }
    };
    checkFrames(90, {12, 45, 90}, "in play");
    ASSERT_NE(ArenaSkinController::Instance, nullptr);
    ArenaSkinController::Instance->UpdateArenaSkin(7);
    checkFrames(30, {1, 2, 12, 13, 30}, "after the repaint");
}
