#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "shell/GameApp.h"
#include "shell/GameOptions.h"

using namespace corvana;
namespace fs = std::filesystem;

namespace {

TEST(GameOptionsTest, ParsesEveryOptionAndRejectsBadOnes) {
    GameOptions o = ParseGameOptions({"--headless", "--autoplay", "--seed", "7", "--seconds", "30", "--frame-time",
                                      "0.02", "--data-dir", "/tmp/x", "--scene", "GamePlay", "--mode", "live",
                                      "--tournament", "125", "--channel", "common"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.headless && o.autoplay);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_FLOAT_EQ(o.seconds, 30);
    EXPECT_FLOAT_EQ(o.frameTime, 0.02f);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.scene, "GamePlay");
    EXPECT_EQ(o.mode, "live");
    EXPECT_EQ(o.tournament, 125);
    EXPECT_EQ(o.channel, "common");

    for (std::vector<std::string> bad : {std::vector<std::string>{"--seed"}, {"--seed", "x"}, {"--bogus"},
                                         {"--frame-time", "0"}, {"--width", "10"}})
        EXPECT_FALSE(ParseGameOptions(bad).error.empty()) << bad[0];
}

struct ChannelFixture : testing::Test {
    fs::path dir = fs::temp_directory_path() / ("corvana-channel-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir);
        Log::SetCapture(true);
        Log::ClearCaptured();
    }
    void TearDown() override {
        Log::SetCapture(false);
        fs::remove_all(dir);
    }
    void Settings(const std::string& text) { std::ofstream(dir / "settings.json") << text; }
};

TEST_F(ChannelFixture, FlagThenSettingsFileThenPlainBuild) {
    GameOptions o;
    EXPECT_EQ(ChannelSetting(o, dir.string()), "");  // no file: a plain build
    Settings(R"({"channel": "sucai"})");
    EXPECT_EQ(ChannelSetting(o, dir.string()), "sucai");
    o.channel = "common";
    EXPECT_EQ(ChannelSetting(o, dir.string()), "common");
    EXPECT_EQ(ChannelSetting(GameOptions{}, ""), "");  // no data directory
}

TEST_F(ChannelFixture, MalformedSettingsAreLoggedAndIgnored) {
    for (const char* text : {"{not json", "[1, 2]", R"({"channel": 4})"}) {
        Log::ClearCaptured();
        Settings(text);
        EXPECT_EQ(ChannelSetting(GameOptions{}, dir.string()), "") << text;
        EXPECT_NE(Log::Captured().find("settings.json"), std::string::npos) << text;
    }
}

}  // namespace
