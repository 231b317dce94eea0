#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "sound/SoundClips.h"

using namespace corvana;

namespace {

// Synthesising every effect clip once, as a heard run's warm-up thread does;
// slowest_ms is the longest any one clip takes, which is what a first play
// waits for when the warm-up has not reached that clip yet.
void BM_MakeEveryClip(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        for (int i = 0; i < SoundClips::kCount; ++i) {
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(SoundClips::Make(static_cast<SoundClip>(i)));
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_MakeEveryClip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
