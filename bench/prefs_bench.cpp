/*
 * Times PrefStore::Flush alone on a temporary SQLite file: each iteration first rewrites 3,000
 * integer, float and string keys with the timer paused.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/PrefStore.h"

using namespace corvana;

// One end-of-frame flush after a frame that changed 3,000 keys (a fresh
// install's first save, or a delete-all followed by a rebuild of the roster).
static void BM_PrefStoreFlush3000ChangedKeys(benchmark::State& state) {
    Log::SetEcho(false);
    std::string templ = (std::filesystem::temp_directory_path() / "corvana-bench-XXXXXX").string();
    const std::string dir = mkdtemp(templ.data());
    {
        // The inner scope destroys the store before its directory is removed.
        PrefStore store(dir + "/prefs.sqlite3");
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // A new round changes every value, so no key repeats what was last flushed: key 3
            // holds 4 in round 1 and 5 in round 2, key 4 holds 0.5 and then 1.
            ++round;
            for (int i = 0; i < 3000; ++i) {
                const std::string key = "PLAYER_OWNED_" + std::to_string(i);
                if (i % 3 == 0) store.SetInt(key, round + i);
                else if (i % 3 == 1) store.SetFloat(key, round * 0.5f);
                else store.SetString(key, "AQAAAABkAAAA" + std::to_string(round));
            }
            state.ResumeTiming();
            store.Flush();
        }
        state.SetItemsProcessed(state.iterations() * 3000);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefStoreFlush3000ChangedKeys)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
