#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string NewDataDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "corvana-start-XXXXXX").string();
    return mkdtemp(templ.data());
}

// Runs the game executable with args (in the data directory, when given) and
// returns the wall seconds from spawn to exit, or -1 when it failed.
double TimeGame(const std::string& dir, std::vector<std::string> args, std::string* out = nullptr) {
    if (!dir.empty()) args.insert(args.begin(), {"--data-dir", dir});
    args.insert(args.begin(), CORVANA_GAME_EXE);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
    auto start = Clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFd[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; rc == 0 && (n = read(pipeFd[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    if (rc == 0) waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (out) *out = text;
    return rc == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void RemoveDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// Times args; a first launch gets a fresh data directory every time, a
// returning player's start one a first launch has already filled.
void Run(benchmark::State& state, const std::vector<std::string>& args) {
    const bool firstLaunch = state.range(0) == 0;
    std::string dir = NewDataDir();
    if (!firstLaunch) TimeGame(dir, {"--headless", "--seconds", "2"});
    for (auto _ : state) {
        if (firstLaunch) {
            state.PauseTiming();
            RemoveDir(dir);
            dir = NewDataDir();
            state.ResumeTiming();
        }
        double s = TimeGame(dir, args);
        if (s < 0) {
            state.SkipWithError("the game did not run");
            break;
        }
        state.SetIterationTime(s);
    }
    RemoveDir(dir);
    state.SetLabel(firstLaunch ? "first launch" : "returning");
}

// A whole process, from exec to exit, that starts the game and stops after
// its first frame: headless, and drawn offscreen (a small picture, so saving
// it costs little).
void BM_StartToFirstFrame_Headless(benchmark::State& state) { Run(state, {"--headless", "--seconds", "0.016"}); }
void BM_StartToFirstFrame_Drawn(benchmark::State& state) {
    Run(state, {"--screenshot", "/tmp/corvana-start.png", "--frames", "1", "--width", "320", "--height", "180"});
}
// Through the start-up scene's one-second wait (game time, so no wall time
// headless) to the first frame of the first real scene.
void BM_StartToFirstRealScene_Headless(benchmark::State& state) { Run(state, {"--headless", "--seconds", "1.05"}); }
void BM_StartToFirstRealScene_Drawn(benchmark::State& state) {
    Run(state, {"--screenshot", "/tmp/corvana-start.png", "--frames", "64", "--width", "320", "--height", "180"});
}
// Straight into the match scene, drawn.
void BM_StartToFirstMatchFrame_Drawn(benchmark::State& state) {
    Run(state, {"--screenshot", "/tmp/corvana-start.png", "--scene", "GamePlay", "--frames", "1", "--width", "320",
                "--height", "180"});
}
BENCHMARK(BM_StartToFirstFrame_Headless)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartToFirstFrame_Drawn)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartToFirstRealScene_Headless)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartToFirstRealScene_Drawn)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartToFirstMatchFrame_Drawn)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// A whole `--headless --autoplay` process, start to exit, on its own fresh
// in-memory store; x_realtime is the match's scene seconds (frames x 1/60)
// per wall second.
void BM_AutoplayProcess(benchmark::State& state) {
    double wall = 0, scene = 0;
    long seed = 6;
    for (auto _ : state) {
        std::string out;
        double s = TimeGame("", {"--headless", "--autoplay", "--seed", std::to_string(seed++)}, &out);
        if (s < 0) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(s);
        wall += s;
        auto at = out.find("\"frames\":");
        if (at != std::string::npos) scene += std::stod(out.substr(at + 9)) / 60.0;
    }
    if (wall > 0) state.counters["x_realtime"] = scene / wall;
}
BENCHMARK(BM_AutoplayProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
