#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "state/Stats.h"
#include "online/EventContrl.h"
#include "online/SdkController.h"
#include "platform/AnalyticsSink.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/PublisherSdk.h"
#include "platform/Random.h"
#include "shell/Scenes.h"
#include "state/TabChanger.h"
#include "support/KilledRun.h"

namespace corvana::testing {

/// A headless engine with the shell's scenes on a fresh data directory (a
/// real SQLite store), the device clock pinned and process-wide state reset.
class ShellTest : public ::testing::Test {
protected:
    static constexpr int64_t kDeviceNow = 1700000000;  // 2023-11-14

    void SetUp() override {
        if (const char* given = KilledRunDir()) {
            dir = given;  // a dying run works on the data of the test that started it
        } else {
            dir = std::filesystem::temp_directory_path() /
                  ("corvana-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
        }
        ResetStatics();
        deviceNow = kDeviceNow;
        Device::SetClockForTests([this] { return deviceNow; });
        Log::SetCapture(true);
        Log::ClearCaptured();
        StartEngine();
    }
    void TearDown() override {
        engine.reset();
        ResetStatics();
        Device::SetClockForTests({});
        Log::SetCapture(false);
        std::filesystem::remove_all(dir);
    }
    static void ResetStatics() {
        Stats::ResetMatchCounters();
        TabChanger::ResetStatics();
        EventContrl::Reset();
        SdkController::Reset();
        PublisherSdk::Reset();
        AnalyticsSink::Reset();
        Random::ClearQueues();
    }
    /// A new run of the game on the same data directory.
    void StartEngine() {
        engine.reset();
        engine.emplace(EngineConfig{.headless = true, .dataDir = dir.string()});
        engine->SetAudio(CreateRecordingAudioDevice());
        RegisterShellScenes(*engine);
    }
    /// Loads the start-up scene and runs until it has loaded the next one.
    std::string RunStartup() {
        engine->LoadScene(kStartupScene);
        for (int i = 0; i < 300 && engine->ActiveSceneName() == kStartupScene; ++i) engine->Frame(1 / 60.f);
        return engine->ActiveSceneName();
    }
    void Frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i) engine->Frame(dt);
    }
    static int Pref(const std::string& key) { return PlayerPrefs::GetInt(key); }
    static bool Sent(const std::string& event) {
        const auto& events = AnalyticsSink::Events();
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == event; });
    }
    static bool Logged(const std::string& text) { return Log::Captured().find(text) != std::string::npos; }

    std::filesystem::path dir;
    std::optional<Engine> engine;
    int64_t deviceNow = kDeviceNow;
    static inline int counter = 0;
};

}  // namespace corvana::testing
