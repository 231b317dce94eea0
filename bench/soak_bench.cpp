#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "match/GameController.h"
#include "match/HeadlessMatch.h"
#include "mechanics/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics.h"

using namespace corvana;

namespace {

constexpr const char* kModes[] = {"tournament", "live", "practice", "scrimmage", "twoplayer"};

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool BodyFinite(const GameObject* o) {
    if (!o) return true;
    const Rigidbody2D* rb = o->GetComponent<Rigidbody2D>();
    return Finite(o->transform().position()) && (!rb || Finite(rb->velocity()));
}

/// Resident memory of the process now, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The most the process has held resident, in MiB.
double PeakMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

double Mean(const std::vector<double>& v, size_t from, size_t to) {
    to = std::min(to, v.size());
    if (from >= to) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += v[i];
    return sum / static_cast<double>(to - from);
}

// 1,000 seeded headless matches (CORVANA_SOAK_MATCHES to change) over every
// mode and the tournaments in turn, both sides played by the brain: how many
// end, how many ever hold a position or velocity that is not finite, how
// often the director's set-up watchdog had to restart a play, and the
// resident memory at its peak and from the first hundred matches to the last.
void BM_Soak(benchmark::State& state) {
    Log::SetEcho(false);
    const char* env = std::getenv("CORVANA_SOAK_MATCHES");
    const int matches = env ? std::max(1, std::atoi(env)) : 1000;
    for (auto _ : state) {
        int ended = 0, nanMatches = 0, watchdog = 0;
        long frames = 0;
        std::vector<double> resident;
        std::vector<std::string> unended;
        for (int i = 0; i < matches; ++i) {
            MatchRunOptions o;
            o.mode = kModes[i % 5];
            o.tournament = o.mode == std::string("tournament") ? (i / 5) % 125 : 0;
            o.seed = static_cast<uint64_t>(i + 1);
            bool nan = false, settingUp = false;
            float setUpTime = 0;
            o.onFrame = [&](long, const GamePlayParts& parts) {
                const GameController& gc = *parts.director;
                // Set-up time only grows while a play is set up, unless the watchdog starts it over.
                if (settingUp && gc.settingUpNewPlay && gc.settingUpNewPlayTime < setUpTime) ++watchdog;
                settingUp = gc.settingUpNewPlay;
                setUpTime = gc.settingUpNewPlayTime;
                if (!nan)
                    nan = !BodyFinite(gc.ball.Get()) ||
                          !BodyFinite(parts.player1 ? &parts.player1->gameObject() : nullptr) ||
                          !BodyFinite(parts.player2 ? &parts.player2->gameObject() : nullptr);
            };
            const MatchResult r = RunHeadlessMatch(o);
            frames += r.frames;
            if (r.gameOver)
                ++ended;
            else if (unended.size() < 10)
                unended.push_back(o.mode + " seed " + std::to_string(o.seed));
            if (nan) ++nanMatches;
            resident.push_back(ResidentMiB());
        }
        const size_t n = resident.size(), hundred = std::min<size_t>(100, n);
        state.counters["matches"] = matches;
        state.counters["ended"] = ended;
        state.counters["nan_matches"] = nanMatches;
        state.counters["watchdog_restarts"] = watchdog;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["peak_rss_mib"] = PeakMiB();
        state.counters["rss_first100_mib"] = Mean(resident, 0, hundred);
        state.counters["rss_last100_mib"] = Mean(resident, n - hundred, n);
        state.counters["rss_growth_mib"] = Mean(resident, n - hundred, n) - Mean(resident, 0, hundred);
        for (const auto& u : unended) std::fprintf(stderr, "soak: did not end: %s\n", u.c_str());
    }
}
BENCHMARK(BM_Soak)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
