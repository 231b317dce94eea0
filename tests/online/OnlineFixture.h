/*
 * Gives online tests a headless engine, a data directory of their own and helpers that run frames
 * until replies have arrived. SetUp clears the process-wide state and turns on log capture before
 * the engine starts, so messages from the start are caught as well. TearDown goes the other way
 * and removes the directory last.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/EventContrl.h"
#include "online/PlayFabLeaderboard.h"
#include "online/PlayFabManager.h"
#include "online/SdkController.h"
#include "online/SocialPlatform.h"
#include "platform/AnalyticsSink.h"
#include "platform/Engine.h"
#include "platform/GamesService.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/PublisherSdk.h"

namespace corvana::testing {

/// A headless engine on a fresh data directory, with every process-wide
/// online state reset and the log captured.
class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, the counter the tests
        // within one program. A directory left by an earlier process with the same id is deleted
        // first.
        dir = std::filesystem::temp_directory_path() /
              ("corvana-online-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ResetStatics();
        Log::SetEcho(false);
        Log::SetCapture(true);
        Log::ClearCaptured();
        StartEngine();
    }
    void TearDown() override {
        // The engine goes first, while the statics and files its objects may use are still there.
        engine.reset();
        ResetStatics();
        Log::SetCapture(false);
        std::filesystem::remove_all(dir);
    }
    static void ResetStatics() {
        PlayFabLeaderboard::Reset();
        AnalyticsSink::Reset();
        PublisherSdk::Reset();
        SdkController::Reset();
        EventContrl::Reset();
        SocialPlatform::Reset();
        GamesService::Reset();
    }
    /// A new run of the game on the same data directory.
    void StartEngine() {
        engine.reset();
        engine.emplace(EngineConfig{.headless = true, .dataDir = dir.string()});
    }
    PlayFabManager& AddManager() {
        return engine->CreateObject("PlayFabManager").AddComponent<PlayFabManager>();
    }
    /// Runs frames until the condition holds; false when it never did.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 30) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine->Frame(1 / 60.f);
        }
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1 / 60.f);
    }
    /// Logs in and waits for the login and the replies it starts.
    void LogIn(PlayFabManager& m) {
        m.LoginAsGuest(true);
        ASSERT_TRUE(FramesUntil([&] { return m.IsClientLoggedIn(); }));
        Frames(5);
    }
    // Searches everything logged since SetUp, so an earlier occurrence of the text also matches.
    static bool Logged(const std::string& text) { return Log::Captured().find(text) != std::string::npos; }
    // A missing file gives an empty list.
    std::vector<std::string> FileLines(const std::string& name) const {
        std::vector<std::string> lines;
        std::ifstream in(dir / name);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::filesystem::path dir;
    std::optional<Engine> engine;
    static inline int counter = 0;
};

}  // namespace corvana::testing
