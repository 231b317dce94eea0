#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "match/GameController.h"
#include "match/GamePlayScene.h"
#include "platform/Engine.h"
#include "platform/GifEncoder.h"
#include "platform/Random.h"
#include "platform/Video.h"
#include "state/SessionVars.h"

using namespace corvana;

namespace {

constexpr int kFrames = 100, kWidth = 400, kHeight = 225;

// The replay's frames: a seeded autoplay match drawn offscreen at the GIF's
// size, one picture every fourth frame (the recorder's pace at 60 Hz). When
// CORVANA_GIF_FRAMES_DIR is set the same pictures are written there as PNGs,
// for the comparison with ImageMagick (bench/gif_vs_imagemagick.sh).
const GifFrames& ReplayFrames() {
    static GifFrames frames = [] {
        GifFrames out;
        Engine engine{EngineConfig{true, "", 7}};
        Random::Seed(7);
        engine.SetVideo(CreateOffscreenRenderer(kWidth, kHeight));
        engine.CreateObject("SessionVars").AddComponent<SessionVars>();
        BuildGamePlay(engine, true);
        const char* dir = std::getenv("CORVANA_GIF_FRAMES_DIR");
        for (int f = 0; static_cast<int>(out.size()) < kFrames && f < 60 * 120; ++f) {
            engine.Frame(1.f / 60);
            if (f < 120 || f % 4 != 0) continue;
            PixelBuffer px;
            if (!engine.video()->ReadPixels(px)) continue;
            if (dir) {
                char name[32];
                std::snprintf(name, sizeof name, "/frame_%03d.png", static_cast<int>(out.size()));
                engine.video()->SaveScreenshot(dir + std::string(name));
            }
            out.push_back(std::make_shared<PixelBuffer>(std::move(px)));
        }
        return out;
    }();
    return frames;
}

// Encoding the replay's 100 frames into an animated GIF, as the save does.
void BM_GifExport(benchmark::State& state) {
    const GifFrames& frames = ReplayFrames();
    const std::string path = (std::filesystem::temp_directory_path() / "corvana-bench.gif").string();
    for (auto _ : state) {
        std::string error;
        if (!GifEncoder::Write(path, frames, 6, {}, nullptr, &error)) state.SkipWithError(error.c_str());
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_GifExport)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
