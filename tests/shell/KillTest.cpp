#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "match/HeadlessMatch.h"
#include "platform/DataDir.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

using namespace corvana;
namespace fs = std::filesystem;

namespace {

constexpr int kRowsPerFrame = 12;
constexpr const char* kModes[] = {"tournament", "practice", "scrimmage", "twoplayer", "live"};

/// What a run of the game tells the harness: the probe value every one of
/// whose writes has reached the disk (-1 before any), sent after each frame.
void Send(int fd, int value) {
    if (write(fd, &value, sizeof value) != sizeof value) _exit(3);
}

/// One run of the game on the data directory: it takes the directory as the
/// game does, counts its session as the start-up does, and plays a whole
/// headless match; after every frame it writes a probe value with a dozen
/// rows of its own, as one frame's writes.
[[noreturn]] void PlayUntilKilled(const std::string& dir, uint64_t seed, int fd) {
    Log::SetEnabled(false);
    DataDirLock lock(dir);
    Send(fd, lock.held() ? 1 : 0);
    MatchRunOptions o;
    o.mode = kModes[seed % 5];
    o.seed = seed;
    o.dataDir = dir;
    int base = 0, written = -1;
    o.onFrame = [&](long frame, const GamePlayParts&) {
        PrefStore& store = Engine::Current().prefs();
        // Clean after the frame's end: everything written before it is on disk.
        if (written >= 0 && !store.Dirty()) Send(fd, written);
        if (frame == 0) {
            base = store.GetInt("KILL_PROBE");
            store.SetInt("NUM_SESSIONS", store.GetInt("NUM_SESSIONS") + 1);
        }
        written = base + static_cast<int>(frame) + 1;
        store.SetInt("KILL_PROBE", written);
        for (int i = 0; i < kRowsPerFrame; ++i)
            store.SetString("KILL_ROW_" + std::to_string(i), std::to_string(written) + std::string(150, 'r'));
    };
    RunHeadlessMatch(o);
    _exit(0);
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return result;
}

}  // namespace

// The game killed with SIGKILL at random moments of a match and of its
// store's writes, then started again: every time the store passes the full
// integrity check, nothing is moved aside, and no write that had reached the
// disk before the kill is lost; a frame's writes are there whole or not at
// all. CORVANA_KILL_ROUNDS sets the number of kills (scripts/kill-test.sh
// runs 100); CORVANA_KILL_SEED repeats a run.
TEST(KillTest, KilledAtRandomMomentsTheSaveStaysWholeAndKeepsEveryCompletedWrite) {
    const char* roundsEnv = std::getenv("CORVANA_KILL_ROUNDS");
    const int rounds = roundsEnv ? std::atoi(roundsEnv) : 6;
    const char* seedEnv = std::getenv("CORVANA_KILL_SEED");
    const uint64_t seed = seedEnv ? std::strtoull(seedEnv, nullptr, 10)
                                  : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    SCOPED_TRACE("CORVANA_KILL_SEED=" + std::to_string(seed));
    std::mt19937_64 rng(seed);
    const fs::path dir = fs::temp_directory_path() / ("corvana-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.sqlite3").string();
    // What a run makes once per process (the court's clips and tables) is
    // made here, so the runs forked below reach their match at once.
    {
        Log::SetEnabled(false);
        MatchRunOptions warm;
        warm.timeCapSeconds = 0.1f;
        RunHeadlessMatch(warm);
        Log::SetEnabled(true);
    }

    int durable = -1, sessions = 0, killedInPlay = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayUntilKilled(dir.string(), rng(), fds[1]);
        }
        close(fds[1]);
        // Anywhere from the engine's start to well into the match.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(5'000, 700'000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int value = 0, held = -1, reports = 0;
        while (read(fds[0], &value, sizeof value) == sizeof value) {
            if (held < 0) {
                held = value;
                continue;
            }
            durable = std::max(durable, value);
            ++reports;
        }
        close(fds[0]);
        if (held >= 0) EXPECT_EQ(held, 1) << "a killed run let go of the data directory";
        if (reports > 0) {
            ++sessions;  // its session count was on disk with its first probe
            ++killedInPlay;
        }

        if (fs::exists(path)) ASSERT_EQ(IntegrityCheck(path), "ok");
        PrefStore store(path);
        ASSERT_EQ(store.saving(), PrefStore::Saving::Saved);
        const int probe = store.GetInt("KILL_PROBE");
        EXPECT_GE(probe, durable) << "a write that had reached the disk is lost";
        EXPECT_GE(store.GetInt("NUM_SESSIONS"), sessions);
        for (int i = 0; i < kRowsPerFrame && probe > 0; ++i)
            ASSERT_EQ(store.GetString("KILL_ROW_" + std::to_string(i)).substr(0, std::to_string(probe).size() + 1),
                      std::to_string(probe) + "r")
                << "a frame's writes are split";
        durable = std::max(durable, probe);
    }
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << e.path();
    EXPECT_GT(killedInPlay, 0) << "no kill landed in a match";
    fs::remove_all(dir);
}
