/*
 * Gives economy tests a headless engine, a session object and two clocks they can set, and clears
 * state that outlives a single test. GoogleTest builds the fixture, runs SetUp, the test body and
 * TearDown, then destroys it, so the engine is new each time while the static services need
 * ResetStatics at both ends. Tests move time through session->currentTimestamp or deviceNow;
 * setting one does not set the other.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "online/SdkController.h"
#include "platform/AnalyticsSink.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Payments.h"
#include "platform/PrefStore.h"
#include "platform/PublisherSdk.h"
#include "platform/Random.h"
#include "state/SessionVars.h"

namespace corvana::testing {

/// Keeps every message an object is sent, under the object's name.
class MessageLog : public Component {
public:
    std::vector<std::pair<std::string, Value>> received;
    explicit MessageLog(std::initializer_list<const char*> methods) {
        // The handlers keep the pointer m and this, so the names must outlive the component, as
        // string literals do.
        for (const char* m : methods) OnMessage(m, [this, m](const Value& v) { received.push_back({m, v}); });
    }
    bool Got(const std::string& method) const {
        for (auto& r : received)
            if (r.first == method) return true;
        return false;
    }
};

/// A headless engine on an in-memory store with a session clock and the
/// service stand-ins reset.
class EconomyTest : public ::testing::Test {
protected:
    static constexpr int kNow = 1700000000;

    void SetUp() override {
        ResetStatics();
        deviceNow = kNow;
        Device::SetClockForTests([this] { return deviceNow; });
        Log::SetCapture(true);
        Log::ClearCaptured();
        session = &engine.CreateObject("SessionVars").AddComponent<SessionVars>();
        // The timestamp is set after this first frame, so kNow stands whatever the frame did to
        // it.
        engine.Frame(0);
        session->currentTimestamp = kNow;
    }
    void TearDown() override {
        ResetStatics();
        // The clock lambda reads deviceNow through this, so it must be removed before the fixture
        // is destroyed.
        Device::SetClockForTests({});
        Log::SetCapture(false);
    }
    static void ResetStatics() {
        Payments::Reset();
        PublisherSdk::Reset();
        SdkController::Reset();
        AnalyticsSink::Reset();
        Random::ClearQueues();
    }
    void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) engine.Frame(1 / 60.f);
    }
    static int Pref(const std::string& key) { return PlayerPrefs::GetInt(key); }
    /// Every int and text held, for before/after comparisons.
    static std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> out;
        for (const std::string& key : PlayerPrefs::Store().Keys())
            out[key] = std::to_string(PlayerPrefs::GetInt(key)) + "|" + PlayerPrefs::GetString(key);
        return out;
    }
    static int EventCount(const std::string& name) {
        int n = 0;
        for (const auto& e : AnalyticsSink::Events()) n += e.name == name;
        return n;
    }
    // The engine holds the new object; the reference is good only as long as that object lives.
    MessageLog& Listener(const char* name, std::initializer_list<const char*> methods) {
        return engine.CreateObject(name).AddComponent<MessageLog>(methods);
    }

    Engine engine{{.headless = true, .dataDir = ""}};
    SessionVars* session = nullptr;
    int64_t deviceNow = kNow;
};

}  // namespace corvana::testing
