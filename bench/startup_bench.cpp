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

struct Run {
    double toOutput = -1;  // seconds from spawn to the game's output line (its work done, before teardown)
    double toExit = -1;    // and to its exit
    std::string output;
};

// Runs the game executable with args (in the data directory, when given).
Run TimeGame(const std::string& dir, std::vector<std::string> args) {
    if (!dir.empty()) args.insert(args.begin(), {"--data-dir", dir});
    args.insert(args.begin(), CORVANA_GAME_EXE);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Run run;
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return run;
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
    char buf[4096];
    for (ssize_t n; rc == 0 && (n = read(pipeFd[0], buf, sizeof buf)) > 0;) {
        if (run.output.empty()) run.toOutput = std::chrono::duration<double>(Clock::now() - start).count();
        run.output.append(buf, static_cast<size_t>(n));
    }
    close(pipeFd[0]);
    int status = 0;
    if (rc == 0) waitpid(pid, &status, 0);
    const bool ok = rc == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !run.output.empty();
    run.toExit = ok ? std::chrono::duration<double>(Clock::now() - start).count() : -1;
    if (!ok) run.toOutput = -1;
    return run;
}

void RemoveDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// Times args to the game's output, which it prints once its frames are done
// (exit_ms adds the teardown and its final save); a first launch gets a fresh
// data directory every time, a returning player's start one a first launch
// has already filled.
void Measure(benchmark::State& state, const std::vector<std::string>& args) {
    const bool firstLaunch = state.range(0) == 0;
    std::string dir = NewDataDir();
    if (!firstLaunch) TimeGame(dir, {"--headless", "--seconds", "2"});
    double exitSeconds = 0;
    for (auto _ : state) {
        if (firstLaunch) {
            state.PauseTiming();
            RemoveDir(dir);
            dir = NewDataDir();
            state.ResumeTiming();
        }
        Run run = TimeGame(dir, args);
        if (run.toOutput < 0) {
            state.SkipWithError("the game did not run");
            break;
        }
        state.SetIterationTime(run.toOutput);
        exitSeconds += run.toExit;
    }
    RemoveDir(dir);
    if (state.iterations() > 0) state.counters["exit_ms"] = exitSeconds * 1e3 / static_cast<double>(state.iterations());
    state.SetLabel(firstLaunch ? "first launch" : "returning");
}

// A process that starts the game and stops after its first frame: headless,
// and drawn offscreen (a small picture, so saving it costs little).
void BM_StartToFirstFrame_Headless(benchmark::State& state) { Measure(state, {"--headless", "--seconds", "0.016"}); }
void BM_StartToFirstFrame_Drawn(benchmark::State& state) {
    Measure(state, {"--screenshot", "/tmp/corvana-start.png", "--frames", "1", "--width", "320", "--height", "180"});
}
// Through the start-up scene's one-second wait (game time, so no wall time
// headless) to the first frame of the first real scene.
void BM_StartToFirstRealScene_Headless(benchmark::State& state) { Measure(state, {"--headless", "--seconds", "1.05"}); }
void BM_StartToFirstRealScene_Drawn(benchmark::State& state) {
    Measure(state, {"--screenshot", "/tmp/corvana-start.png", "--frames", "64", "--width", "320", "--height", "180"});
}
// Straight into the match scene, drawn.
void BM_StartToFirstMatchFrame_Drawn(benchmark::State& state) {
    Measure(state, {"--screenshot", "/tmp/corvana-start.png", "--scene", "GamePlay", "--frames", "1", "--width", "320",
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
        Run run = TimeGame("", {"--headless", "--autoplay", "--seed", std::to_string(seed++)});
        if (run.toExit < 0) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.toExit);
        wall += run.toExit;
        auto at = run.output.find("\"frames\":");
        if (at != std::string::npos) scene += std::stod(run.output.substr(at + 9)) / 60.0;
    }
    if (wall > 0) state.counters["x_realtime"] = scene / wall;
}
BENCHMARK(BM_AutoplayProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
