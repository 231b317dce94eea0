#include <benchmark/benchmark.h>

#include <time.h>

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

// Seconds of this thread's CPU: steadier than the wall clock on a busy machine.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The cost of a whole tournament match per fixed physics step (everything a
// headless frame does, shared out over the frame's steps) beside bare Box2D
// stepping the same world: once a second of the match, its world is copied
// into a bare Box2D world (same bodies, shapes, velocities and layer matrix)
// and that copy stepped a few times. The wrapper alone is the engine's
// physics step against bare Box2D on one copy of the court. All in thread CPU
// time, so a busy machine skews the figures alike.
void BM_MatchPerFixedStep(benchmark::State& state) {
    constexpr int kSampleEvery = 50, kWarmSteps = 5, kTimedSteps = 20, kCourtSteps = 2000;
    double matchSeconds = 0, sampleSeconds = 0, bareSeconds = 0, courtBareSeconds = 0, wrapperSeconds = 0;
    long matchSteps = 0, bareSteps = 0, courtSteps = 0, matches = 0;
    MatchRunOptions options;
    options.mode = "tournament";
    long steps = 0, nextSample = 0;
    options.onFrame = [&](long, const GamePlayParts& parts) {
        Engine& engine = parts.director->gameObject().engine();
        steps = engine.fixedStepCount();
        if (steps < nextSample) return;
        nextSample = steps + kSampleEvery;
        const double t0 = ThreadSeconds();
        bench::LayerFilter filter;
        auto bare = bench::CloneBare(engine, filter);
        for (int i = 0; i < kWarmSteps; ++i) bare->Step(Engine::kFixedStep, 8, 3);
        const double t1 = ThreadSeconds();
        for (int i = 0; i < kTimedSteps; ++i) bare->Step(Engine::kFixedStep, 8, 3);
        const double t2 = ThreadSeconds();
        bareSeconds += t2 - t1;
        bareSteps += kTimedSteps;
        bare.reset();
        sampleSeconds += ThreadSeconds() - t0;
    };
    for (auto _ : state) {
        {
            // One engine at a time: the court goes before the match starts.
            auto court = bench::LiveCourt();
            bench::LayerFilter filter;
            auto bare = bench::CloneBare(*court, filter);
            PhysicsWorld& world = court->physics();
            for (int i = 0; i < kCourtSteps / 10; ++i) {  // warm both
                bare->Step(Engine::kFixedStep, 8, 3);
                world.Step(Engine::kFixedStep);
            }
            const double t0 = ThreadSeconds();
            for (int i = 0; i < kCourtSteps; ++i) bare->Step(Engine::kFixedStep, 8, 3);
            const double t1 = ThreadSeconds();
            for (int i = 0; i < kCourtSteps; ++i) world.Step(Engine::kFixedStep);
            courtBareSeconds += t1 - t0;
            wrapperSeconds += ThreadSeconds() - t1;
            courtSteps += kCourtSteps;
        }
        options.seed = 6 + static_cast<uint64_t>(matches++ % 4);
        nextSample = 0;
        const double sampledBefore = sampleSeconds;
        const double t0 = ThreadSeconds();
        benchmark::DoNotOptimize(RunHeadlessMatch(options));
        matchSeconds += ThreadSeconds() - t0 - (sampleSeconds - sampledBefore);
        matchSteps += steps;
    }
    auto perStep = [](double seconds, long n) { return n > 0 ? seconds * 1e6 / static_cast<double>(n) : 0.0; };
    const double matchUs = perStep(matchSeconds, matchSteps), bareUs = perStep(bareSeconds, bareSteps);
    const double courtBareUs = perStep(courtBareSeconds, courtSteps), wrapperUs = perStep(wrapperSeconds, courtSteps);
    state.counters["match_us_per_step"] = matchUs;
    state.counters["bare_us_per_step"] = bareUs;
    state.counters["match_x_bare"] = bareUs > 0 ? matchUs / bareUs : 0;
    state.counters["court_wrapper_us_per_step"] = wrapperUs;
    state.counters["court_bare_us_per_step"] = courtBareUs;
    state.counters["wrapper_x_bare"] = courtBareUs > 0 ? wrapperUs / courtBareUs : 0;
}
BENCHMARK(BM_MatchPerFixedStep)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
