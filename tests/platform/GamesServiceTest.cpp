/*
 * Runs the games service over a real directory and checks what becomes of its JSON file when the
 * content is damaged, oversized, unreadable or read-only. Start drops the service and the engine
 * and builds a new engine over the same directory, so a test can compare what was in memory with
 * what a restart finds on disk. Unlock drives a sign-in and a progress report through engine
 * frames, because the answer comes by callback.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "platform/Engine.h"
#include "platform/GamesService.h"
#include "platform/Log.h"

namespace corvana {
namespace {

namespace fs = std::filesystem;

class GamesServiceFile : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's directory. Ids
    // get reused, hence the removal in SetUp as well as in TearDown.
    fs::path dir = fs::temp_directory_path() / ("corvana-games-" + std::to_string(::getpid()));
    std::optional<Engine> engine;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        Start(false);
        Log::SetCapture(true);
        Log::ClearCaptured();
    }
    void TearDown() override {
        Log::SetCapture(false);
        GamesService::Reset();
        engine.reset();
        fs::remove_all(dir);
    }
    void Start(bool readOnly) {
        GamesService::Reset();
        engine.reset();
        engine.emplace(EngineConfig{.headless = true, .dataDir = dir.string(), .readOnlyData = readOnly});
    }
    fs::path File() const { return dir / "games_service.json"; }
    /// Signs in and unlocks one achievement; whether the service said it was stored.
    bool Unlock(const std::string& id) {
        GamesService& s = GamesService::Instance();
        s.Authenticate({});
        engine->Frame(1 / 60.f);
        engine->Frame(1 / 60.f);
        // Stays empty until the callback runs. No answer within three frames counts as false, the
        // same as a refusal.
        std::optional<bool> stored;
        s.ReportProgress(id, 100, [&](bool ok) { stored = ok; });
        for (int i = 0; i < 3 && !stored; ++i) engine->Frame(1 / 60.f);
        return stored.value_or(false);
    }
    // Gathers contents, not names, so two copies with equal text would count as one. The texts
    // used with it must differ.
    std::set<std::string> Copies() const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("games_service.json.corrupt-", 0) == 0) {
                std::ifstream in(e.path(), std::ios::binary);
                out.insert(std::string(std::istreambuf_iterator<char>(in), {}));
            }
        return out;
    }
};

// A corrupt file was once kept under one fixed name that the next corruption
// overwrote; an oversized one was read whole into memory.
TEST_F(GamesServiceFile, EveryBadFileIsKeptUnderItsOwnNameAndTheServiceStartsEmpty) {
    // Well-formed JSON that is 18 bytes over the limit, so only its size can get it rejected.
    const std::string big = "{\"unlocked\": [\"" + std::string(GamesService::kMaxFileBytes, 'a') + "\"]}";
    for (const std::string& text : {std::string("{\"unlocked\": [\"x\""), std::string("[1, 2]"), big}) {
        Start(false);
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << text;
        EXPECT_TRUE(GamesService::Instance().Unlocked().empty());
        EXPECT_TRUE(Unlock("ach_1"));
    }
    EXPECT_EQ(Copies(), (std::set<std::string>{"{\"unlocked\": [\"x\"", "[1, 2]", big}));
    Start(false);
    EXPECT_TRUE(GamesService::Instance().IsUnlocked("ach_1"));
}

TEST_F(GamesServiceFile, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A directory in the file's place exists but cannot be read as a file.
    fs::create_directories(File());
    EXPECT_FALSE(Unlock("ach_1"));
    EXPECT_TRUE(GamesService::Instance().IsUnlocked("ach_1")) << "unlocked for the run";
    EXPECT_TRUE(fs::is_directory(File()));
    EXPECT_TRUE(Copies().empty());
}

TEST_F(GamesServiceFile, ReadOnlyDataIsReadAndNeverWritten) {
    ASSERT_TRUE(Unlock("ach_1"));
    Start(true);
    EXPECT_TRUE(GamesService::Instance().IsUnlocked("ach_1"));
    EXPECT_FALSE(Unlock("ach_2"));
    Start(false);
    EXPECT_EQ(GamesService::Instance().Unlocked(), std::set<std::string>{"ach_1"});
}

}  // namespace
}  // namespace corvana
