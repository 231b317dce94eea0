#include <benchmark/benchmark.h>

#include <vector>

#include "economy/ombrel/Ombrel.h"
#include "economy/ombrel/OmbrelBoard.h"
#include "economy/ombrel/OmbrelBoardHooks.h"
#include "economy/ombrel/PrizeSlotHolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"

using namespace corvana;

namespace {

struct CountingHooks : OmbrelBoardHooks {
    int reached = 0;
    void ReachedSlot(const PrizeSlot&) override { ++reached; }
};

// 1,000 seeded drops from random moments of the swing, each stepped until a
// slot trigger reports. A drop that needed the nearest-slot fallback, or
// found no slot at all, fails the run: the board must never hold a ball.
void BM_OmbrelThousandDrops(benchmark::State& state) {
    Log::SetEcho(false);
    constexpr int kDrops = 1000;
    for (auto _ : state) {
        Engine engine({.headless = true, .dataDir = "", .seed = 9});
        CountingHooks hooks;
        OmbrelBoardParts board = BuildOmbrelBoard(engine, &hooks);
        Random::Seed(9);
        int natural = 0;
        for (int i = 0; i < kDrops; ++i) {
            board.ball->Reset();
            board.prizeSlotHolder->GenerateSlots(i + 1);
            const float wait = Random::Range(0.f, OmbrelBoardLayout::kHoverPeriod);
            for (float t = 0; t < wait; t += Engine::kFixedStep) engine.Frame(Engine::kFixedStep);
            board.ball->Drop();
            const int before = hooks.reached;
            while (hooks.reached == before && board.ball->secondsSinceDrop() < Ombrel::kAwardAfterDrop + 1)
                engine.Frame(Engine::kFixedStep);
            if (hooks.reached == before + 1 && board.ball->secondsSinceDrop() < Ombrel::kAwardAfterDrop) ++natural;
        }
        if (natural != kDrops) {
            state.SkipWithError("a drop did not reach a slot by itself");
            break;
        }
        state.counters["drops"] = natural;
    }
}
BENCHMARK(BM_OmbrelThousandDrops)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
