/*
 * Times one fixed physics step of the live court through the engine's wrapper and on a bare copy
 * of it.
 */
#include <benchmark/benchmark.h>

#include "BareCourt.h"

using namespace corvana;

namespace {

void BM_CourtStepWrapper(benchmark::State& state) {
    auto engine = bench::LiveCourt();
    PhysicsWorld& world = engine->physics();
    for (auto _ : state) world.Step(Engine::kFixedStep);
}
BENCHMARK(BM_CourtStepWrapper);

void BM_CourtStepBareBox2D(benchmark::State& state) {
    auto engine = bench::LiveCourt();
    // The bare world keeps only a pointer to this filter, so it must outlive every step.
    bench::LayerFilter filter;
    auto bare = bench::CloneBare(*engine, filter);
    for (auto _ : state) bare->Step(Engine::kFixedStep, 8, 3);
    state.counters["bodies"] = static_cast<double>(bare->GetBodyCount());
}
BENCHMARK(BM_CourtStepBareBox2D);

}  // namespace

BENCHMARK_MAIN();
