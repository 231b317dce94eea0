#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Video.h"
#include "shell/Scenes.h"
#include "state/TabChanger.h"

namespace {

using namespace corvana;

std::string NewDataDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "corvana-menu-XXXXXX").string();
    return mkdtemp(templ.data());
}

// A cold start of the menu: a new engine on a fresh data directory (a new
// SQLite store), the run-long services, the "MainUI" scene built, and its
// first frame drawn offscreen at 1920x1080. The start-up scene's one-second
// wait is left out: the run starts at the menu, as `--scene MainUI` does.
// range(0) 1: a returning player's store (team named, balances, a win).
void BM_ColdStartToFirstMenuFrame(benchmark::State& state) {
    Log::SetEcho(false);
    const bool returning = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = NewDataDir();
        if (returning) {
            Engine seed(EngineConfig{.headless = true, .dataDir = dir});
            PlayerPrefs::SetString("TEAM_NAME", "hawks");
            PlayerPrefs::SetInt("CASH", 12345);
            PlayerPrefs::SetInt("NUM_WINS", 3);
            PlayerPrefs::Save();
        }
        TabChanger::ResetStatics();
        state.ResumeTiming();
        {
            Engine engine(EngineConfig{.headless = true, .dataDir = dir});
            engine.SetVideo(CreateOffscreenRenderer(1920, 1080));
            engine.SetAudio(CreateRecordingAudioDevice());
            RegisterShellScenes(engine);
            CreateRunLongObjects(engine);
            engine.LoadScene("MainUI");
            engine.Frame(1.f / 60.f);
            benchmark::DoNotOptimize(engine.frameCount());
            state.PauseTiming();
        }
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        state.ResumeTiming();
    }
    state.SetLabel(returning ? "returning" : "first launch");
}
BENCHMARK(BM_ColdStartToFirstMenuFrame)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(15);

// A menu frame once the menu is up (tab drawn, top and bottom bars), offscreen.
void BM_MenuFrameDrawn(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine(EngineConfig{.headless = true});
    engine.SetVideo(CreateOffscreenRenderer(1920, 1080));
    engine.SetAudio(CreateRecordingAudioDevice());
    TabChanger::ResetStatics();
    RegisterShellScenes(engine);
    CreateRunLongObjects(engine);
    engine.LoadScene("MainUI");
    for (int i = 0; i < 10; ++i) engine.Frame(1.f / 60.f);
    for (auto _ : state) engine.Frame(1.f / 60.f);
}
BENCHMARK(BM_MenuFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
