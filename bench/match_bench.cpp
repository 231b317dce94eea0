#include <benchmark/benchmark.h>

#include <chrono>

#include "match/HeadlessMatch.h"
#include "sound/SoundClips.h"

using namespace corvana;

namespace {

// A whole headless autoplay match (both sides played by the brain) at 1/60 s
// frames. The counters say how many times faster than real time it runs:
// scene seconds simulated (frames x 1/60) and match clock seconds, each per
// wall second.
void BM_WholeMatch(benchmark::State& state) {
    static constexpr const char* kModes[] = {"tournament", "practice", "twoplayer"};
    // The game's clips are synthesised once per process; keep that out of the timing.
    SoundClips::Get(SoundClip{});
    MatchRunOptions options;
    options.mode = kModes[state.range(0)];
    options.frameTime = 1.f / 60.f;
    double sceneSeconds = 0, matchSeconds = 0, wallSeconds = 0;
    long matches = 0, finished = 0;
    for (auto _ : state) {
        options.seed = 6 + static_cast<uint64_t>(matches % 4);
        auto start = std::chrono::steady_clock::now();
        MatchResult r = RunHeadlessMatch(options);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(r);
        sceneSeconds += static_cast<double>(r.frames) * options.frameTime;
        matchSeconds += r.gameSeconds;
        ++matches;
        if (r.gameOver) ++finished;
    }
    if (wallSeconds > 0) {
        state.counters["sim_x_realtime"] = sceneSeconds / wallSeconds;
        state.counters["game_x_realtime"] = matchSeconds / wallSeconds;
    }
    state.counters["finished"] = static_cast<double>(finished) / static_cast<double>(matches);
    state.SetLabel(options.mode);
}
BENCHMARK(BM_WholeMatch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
