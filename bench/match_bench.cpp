#include <benchmark/benchmark.h>

#include <chrono>

#include "BareCourt.h"
#include "match/GameController.h"
#include "match/HeadlessMatch.h"

using namespace corvana;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// A whole headless autoplay match (both sides played by the brain) at 1/60 s
// frames. The counters say how many times faster than real time it runs:
// scene seconds simulated (frames x 1/60) and match clock seconds, each per
// wall second.
void BM_WholeMatch(benchmark::State& state) {
    static constexpr const char* kModes[] = {"tournament", "practice", "twoplayer"};
    MatchRunOptions options;
    options.mode = kModes[state.range(0)];
    options.frameTime = 1.f / 60.f;
    double sceneSeconds = 0, matchSeconds = 0, wallSeconds = 0;
    long matches = 0, finished = 0;
    for (auto _ : state) {
        options.seed = 6 + static_cast<uint64_t>(matches % 4);
        auto start = Clock::now();
        MatchResult r = RunHeadlessMatch(options);
        wallSeconds += Seconds(start);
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

// Microseconds per step of fn, over enough steps to time well.
template <class F>
double MicrosPerStep(F&& fn, int steps = 20000) {
    for (int i = 0; i < steps / 10; ++i) fn();  // warm
    auto start = Clock::now();
    for (int i = 0; i < steps; ++i) fn();
    return Seconds(start) * 1e6 / steps;
}

// The cost of a whole tournament match per fixed physics step (everything a
// headless frame does, shared out over the frame's steps) beside, in the
// same run, bare Box2D stepping a copy of the court's world and the engine's
// physics wrapper stepping the court alone.
void BM_MatchPerFixedStep(benchmark::State& state) {
    double bareUs = 0, wrapperUs = 0;
    {
        auto court = bench::LiveCourt();
        bench::LayerFilter filter;
        auto bare = bench::CloneBare(*court, filter);
        bareUs = MicrosPerStep([&] { bare->Step(Engine::kFixedStep, 8, 3); });
        PhysicsWorld& world = court->physics();
        wrapperUs = MicrosPerStep([&] { world.Step(Engine::kFixedStep); });
    }
    MatchRunOptions options;
    options.mode = "tournament";
    long steps = 0, matches = 0;
    options.onFrame = [&](long, const GamePlayParts& parts) {
        steps = parts.director->gameObject().engine().fixedStepCount();
    };
    double wallSeconds = 0;
    long totalSteps = 0;
    for (auto _ : state) {
        options.seed = 6 + static_cast<uint64_t>(matches++ % 4);
        auto start = Clock::now();
        benchmark::DoNotOptimize(RunHeadlessMatch(options));
        wallSeconds += Seconds(start);
        totalSteps += steps;
    }
    const double matchUs = totalSteps > 0 ? wallSeconds * 1e6 / static_cast<double>(totalSteps) : 0;
    state.counters["match_us_per_step"] = matchUs;
    state.counters["bare_us_per_step"] = bareUs;
    state.counters["wrapper_us_per_step"] = wrapperUs;
    state.counters["match_x_bare"] = bareUs > 0 ? matchUs / bareUs : 0;
    state.counters["wrapper_x_bare"] = bareUs > 0 ? wrapperUs / bareUs : 0;
}
BENCHMARK(BM_MatchPerFixedStep)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
