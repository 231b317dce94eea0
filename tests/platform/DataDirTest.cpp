/*
 * Tests the lock that gives one run sole use of a data directory, and the file reader that refuses
 * input above a size limit. The lock is tried within one process and against a forked child that
 * gets killed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DataDir.h"

namespace corvana {
namespace {

namespace fs = std::filesystem;

struct DataDirFixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("corvana-datadir-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

// Two runs on one directory once lost half of each other's session counts.
TEST_F(DataDirFixture, OneRunHoldsADirectoryUntilItEndsHoweverItEnds) {
    {
        DataDirLock first(dir.string());
        EXPECT_EQ(first.state(), DataDirLock::State::Held);
        // The lock must be refused even to a second holder in the same process.
        DataDirLock second(dir.string());
        EXPECT_EQ(second.state(), DataDirLock::State::HeldElsewhere);
    }
    DataDirLock again(dir.string());
    EXPECT_EQ(again.state(), DataDirLock::State::Held);
}

TEST_F(DataDirFixture, AKilledRunLetsGoOfItsDirectory) {
    // The child reports through this pipe once it has tried the lock. Without it the parent could
    // probe the directory before the child got there.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataDirLock lock(dir.string());
        const char c = lock.held() ? 'y' : 'n';
        if (write(ready[1], &c, 1) != 1) _exit(1);
        // Holds the lock until the signal arrives, so no destructor gets to release it.
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_EQ(DataDirLock(dir.string()).state(), DataDirLock::State::HeldElsewhere);
    kill(child, SIGKILL);
    // kill only sends the signal. Waiting makes sure the child has ended before the lock is tried
    // again.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(DataDirLock(dir.string()).state(), DataDirLock::State::Held);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(DataDirFixture, NoDirectoryNoLock) {
    EXPECT_EQ(DataDirLock("").state(), DataDirLock::State::Unavailable);
    // A missing directory is reported as unavailable, distinct from one held by another run.
    EXPECT_EQ(DataDirLock((dir / "missing").string()).state(), DataDirLock::State::Unavailable);
}

TEST_F(DataDirFixture, ReadFileStopsAtItsLimit) {
    using Status = DataDir::ReadResult::Status;
    const std::string path = (dir / "f").string();
    EXPECT_EQ(DataDir::ReadFile(path, 10).status, Status::Missing);
    std::ofstream(path) << "0123456789";
    // The limit is inclusive: ten bytes pass at 10, while at 9 the result is TooBig with no
    // partial text.
    auto exact = DataDir::ReadFile(path, 10);
    EXPECT_EQ(exact.status, Status::Ok);
    EXPECT_EQ(exact.text, "0123456789");
    auto over = DataDir::ReadFile(path, 9);
    EXPECT_EQ(over.status, Status::TooBig);
    EXPECT_TRUE(over.text.empty());
    // Devices and pipes report no size: the limit holds by reading.
    EXPECT_EQ(DataDir::ReadFile("/dev/zero", 1 << 16).status, Status::TooBig);
}

}  // namespace
}  // namespace corvana
