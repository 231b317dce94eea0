#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace corvana::testing {

// A test that kills the game hard runs its dying half in a fresh run of this
// test binary rather than a fork: a fork of a process with worker threads can
// deadlock in the child.
inline constexpr const char* kKilledRunDirVar = "CORVANA_KILLED_RUN_DIR";

/// The data directory to work on when this process is such a dying run, else nullptr.
inline const char* KilledRunDir() { return std::getenv(kKilledRunDirVar); }

/// Runs the one test `test` ("Suite.Name") of this binary on dir, and checks
/// that it ended killed by SIGKILL.
inline ::testing::AssertionResult RunKilled(const std::string& test, const std::string& dir) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + test;
    char* argv[] = {self.data(), filter.data(), nullptr};
    if (::setenv(kKilledRunDirVar, dir.c_str(), 1) != 0) return ::testing::AssertionFailure() << "setenv";
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ);
    ::unsetenv(kKilledRunDirVar);
    if (spawned != 0) return ::testing::AssertionFailure() << "posix_spawn: " << spawned;
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return ::testing::AssertionFailure() << "waitpid";
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return ::testing::AssertionFailure() << test << " ended without being killed (status " << status << ")";
    return ::testing::AssertionSuccess();
}

/// What a dying run saw before it died, for the test that started it.
inline void WriteKilledRunReport(const std::string& dir, const std::vector<int>& values) {
    std::ofstream out(std::filesystem::path(dir) / "killed-run-report");
    for (int v : values) out << v << '\n';
}
inline std::vector<int> ReadKilledRunReport(const std::string& dir) {
    std::ifstream in(std::filesystem::path(dir) / "killed-run-report");
    std::vector<int> values;
    for (int v; in >> v;) values.push_back(v);
    return values;
}

/// Dies at once, as a killed game does: no handler, no flush.
[[noreturn]] inline void DieNow() {
    ::raise(SIGKILL);
    for (;;) ::pause();
}

}  // namespace corvana::testing
