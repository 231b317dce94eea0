/*
 * Tests the device id, the clock, link opening and the choice of data directory on a machine
 * without special hardware. Clock and link opener are replaced through test hooks that outlast a
 * test, so each test puts the default back by passing an empty function. Files go to scratch
 * directories that delete themselves.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/DataDir.h"
#include "platform/Device.h"
#include "platform/Engine.h"

using namespace corvana;
namespace fs = std::filesystem;

namespace {
struct Scratch {
    std::string path;
    Scratch() {
        std::string templ = (fs::temp_directory_path() / "corvana-device-XXXXXX").string();
        // mkdtemp writes the generated name over the X characters, so it needs a writable buffer.
        path = mkdtemp(templ.data());
    }
    ~Scratch() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}
}  // namespace

TEST(Device, IdIsMadeOnceAndKeptInTheDataDirectory) {
    Scratch dir;
    const std::string id = Device::UniqueIdIn(dir.path);
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(Device::UniqueIdIn(dir.path), id);
    {
        // An engine given this directory makes the plain UniqueId read the same stored id.
        Engine engine({.headless = true, .dataDir = dir.path});
        EXPECT_EQ(Device::UniqueId(), id);
    }
    Scratch other;
    EXPECT_NE(Device::UniqueIdIn(other.path), id);

    // A damaged id file is replaced by a fresh id.
    std::ofstream(dir.path + "/device_id") << "not-an-id";
    const std::string fresh = Device::UniqueIdIn(dir.path);
    EXPECT_TRUE(IsHexId(fresh));
    EXPECT_NE(fresh, id);
    EXPECT_EQ(Device::UniqueIdIn(dir.path), fresh);
}

TEST(Device, ClockCanBeReplaced) {
    const int64_t real = Device::UtcNow();
    EXPECT_GT(real, 1700000000);
    Device::SetClockForTests([] { return int64_t{1430418838}; });
    EXPECT_EQ(Device::UtcNow(), 1430418838);
    Device::SetClockForTests({});
    // Both readings may fall within the same second, so equality has to pass.
    EXPECT_GE(Device::UtcNow(), real);
}

TEST(Device, OpenUrlAcceptsOnlyWebAndMailLinks) {
    std::vector<std::string> opened;
    // The opener records into a local vector, so it has to be removed before this test returns.
    Device::SetUrlOpenerForTests([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The scheme is matched without regard to case.
    for (const char* ok : {"https://example.com/a?b=c", "HTTP://example.com", "mailto:help@example.com"})
        EXPECT_TRUE(Device::OpenURL(ok)) << ok;
    // A space or line break spoils an otherwise good link, and httpsx shows that the whole scheme
    // is compared, not just its start.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "", "https://x.com/a b", "https://x\n",
                            "ftp://example.com", "httpsx://x"})
        EXPECT_FALSE(Device::OpenURL(bad)) << bad;
    Device::SetUrlOpenerForTests({});
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a?b=c", "HTTP://example.com",
                                                "mailto:help@example.com"}));
}

TEST(Device, NamesAndServicesWithoutHardware) {
    EXPECT_FALSE(Device::Model().empty());
    EXPECT_EQ(Device::Platform(), "Linux");
    Device::Vibrate();  // no haptic device here: logs and returns
    Device::RequestReview();
}

TEST(DataDir, OverrideThenXdgThenHome) {
    const char* argsEq[] = {"corvana", "--data-dir=/tmp/a"};
    const char* argsSep[] = {"corvana", "--fullscreen", "--data-dir", "/tmp/b"};
    // An option with no value after it counts as not given.
    const char* argsMissing[] = {"corvana", "--data-dir"};
    EXPECT_EQ(DataDir::FromArgs(2, argsEq), "/tmp/a");
    EXPECT_EQ(DataDir::FromArgs(4, argsSep), "/tmp/b");
    EXPECT_EQ(DataDir::FromArgs(2, argsMissing), std::nullopt);

    const char* oldXdg = getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards oldXdg only tells
    // whether the variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(DataDir::Default(), "/data/xdg/corvana");
    // A relative XDG path does not count, so the result falls back to HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DataDir::Default(), "/home/someone/.local/share/corvana");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataDir::Default(), "/home/someone/.local/share/corvana");
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);

    Scratch dir;
    // Neither level exists yet, so Resolve has to create both.
    const std::string nested = dir.path + "/x/y";
    const char* args[] = {"corvana", "--data-dir", nested.c_str()};
    EXPECT_EQ(DataDir::Resolve(3, args), nested);
    EXPECT_TRUE(fs::is_directory(nested));
    std::ofstream(dir.path + "/file") << "x";
    // A regular file in the middle of the path makes creation fail, which Ensure reports as false.
    EXPECT_FALSE(DataDir::Ensure(dir.path + "/file/sub"));
}
