#include <benchmark/benchmark.h>

#include "BareCourt.h"
#include "platform/Video.h"

using namespace corvana;

namespace {

// Frames of the match scene through the offscreen software renderer (what
// screenshots and scene walks draw with), the game running underneath with
// both sides played by the brain. x_realtime is how many 1/60 s frames it
// draws per wall second of 1/60.
void BM_OffscreenMatchFrame(benchmark::State& state) {
    auto engine = bench::LiveCourt();
    engine->SetVideo(CreateOffscreenRenderer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    // Half a second first, as any screen is on for: the unchanging part of
    // the picture is kept by then.
    for (int i = 0; i < 30; ++i) engine->Frame(1.f / 60.f);
    for (auto _ : state) engine->Frame(1.f / 60.f);
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OffscreenMatchFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
