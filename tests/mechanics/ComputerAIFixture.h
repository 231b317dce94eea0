#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "mechanics/BrainHooks.h"
#include "mechanics/ComputerAI.h"
#include "mechanics/PlayerState.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace corvana::test {

/// A match seen by the brain, as plain values a test sets; records what the
/// brain writes into the input slots.
struct FakeBrainHooks : BrainHooks {
    BrainCharacterState self;
    BrainCharacterState opp;
    std::optional<BrainDirectorValues> director = BrainDirectorValues{};
    bool dunk = false;
    bool close = false;
    bool scrimmage = false;
    int half = 1;
    GameObject* ball = nullptr;
    float ballAge = 0;

    float move = 0;
    std::vector<float> presses, releases;  // game time of each edge

    BrainCharacterState Self() const override { return self; }
    BrainCharacterState Opponent() const override { return opp; }
    bool SelfIsDunk(float) const override { return dunk; }
    void SetMove(float m) override { move = m; }
    void SetJumpButtonDown(bool d) override {
        if (d) presses.push_back(Time::time());
    }
    void SetJumpButtonUp(bool u) override {
        if (u) releases.push_back(Time::time());
    }
    std::optional<BrainDirectorValues> Director() const override { return director; }
    int CurrentHalf() const override { return half; }
    bool CloseToWinning() const override { return close; }
    bool InScrimmage() const override { return scrimmage; }
    GameObject* CurrentBall() const override { return ball; }
    float BallSecondsAlive(const GameObject&) const override { return ballAge; }
};

/// One brain on player 2 (or player 1) with its perception of the opponent.
struct BrainFixture : testing::Test {
    Engine engine;
    FakeBrainHooks* hooks = nullptr;
    ComputerAI* ai = nullptr;
    PlayerState* state = nullptr;

    void SetUp() override {
        Random::ClearQueues();
        GameObject& cpu = engine.CreateObject("Cpu");
        ai = &cpu.AddComponent<ComputerAI>();
        auto h = std::make_unique<FakeBrainHooks>();
        hooks = h.get();
        ai->SetHooks(std::move(h));
        GameObject& user = engine.CreateObject("User");
        state = &user.AddComponent<PlayerState>();
        ai->SetOpponentState(*state);
        // Player 2 at x = 2 facing the user at x = -2, both at rest on the floor.
        hooks->self.position = {2, -1.77f};
        hooks->opp.position = {-2, -1.77f};
        hooks->opp.isPlayer2 = false;
    }
    void TearDown() override { Random::ClearQueues(); }

    /// Frames of one fixed step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Engine::kFixedStep);
    }
    void Seconds(float s) { Steps(static_cast<int>(s / Engine::kFixedStep + 0.5f)); }
    /// Freezes the movement decisions (the play has just started).
    void HoldStill() {
        hooks->self.timeSinceStartOfPlay = 0;
        ai->timeToWaitBeforeCanMove = 1000;
    }
    /// Sets the director's levels and takes the snapshot at once.
    void Levels(int offence, int defence) {
        hooks->director->offenseLevel = offence;
        hooks->director->defenseLevel = defence;
        ai->SetStats();
    }
};

}  // namespace corvana::test
