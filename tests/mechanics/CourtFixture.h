/*
 * Builds a real court on a real engine for tests of its reactions, with recorders where sound,
 * match and vibration calls leave the court. The constructor places the sound and voice objects,
 * builds the court around the recording director and runs one zero-length frame. A test then
 * spawns a ball, advances time with Steps or StepUntil, and reads the counters and lists. Nothing
 * here resets them, so they hold totals since the fixture was built.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sound/GameSounds.h"
#include "sound/VoiceOvers.h"
#include "mechanics/Ball.h"
#include "mechanics/Court.h"
#include "mechanics/CourtLayout.h"
#include "mechanics/Hoop.h"
#include "mechanics/HoopVisual.h"
#include "mechanics/OutOfBounds.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace corvana::test {

/// The sound player, recording the effects the court plays.
struct SoundLog : GameSounds {
    std::vector<float> bounceVolumes;
    int rattles = 0, thuds = 0, chimes = 0;
    void Play_ball_dribble(float volume) override { bounceVolumes.push_back(volume); }
    void Play_rattling_hinge() override { ++rattles; }
    void Play_unselect() override { ++thuds; }
    void Play_chime_2_beeps() override { ++chimes; }
};

/// The match director and the missing vibration hooks, recorded.
struct CourtRecorder : CourtHooks {
    struct Basket { bool isEnemyBasket; int numRimHits; bool wasBlocked; };
    std::vector<Basket> baskets;
    std::vector<int> bounceVibrations;
    // BallInBasket returns this for each basket; like the three flags below, a test sets it before
    // the play it wants to steer.
    int points = 2;
    bool dunk = false, twoPlayer = false, female = false;
    int underHoop = 0;
    int BallInBasket(bool isEnemyBasket, int numRimHits, bool wasBlocked) override {
        baskets.push_back({isEnemyBasket, numRimHits, wasBlocked});
        return points;
    }
    bool IsDunkTriggered() const override { return dunk; }
    bool TwoPlayerMode() const override { return twoPlayer; }
    bool IsFemaleTournament() const override { return female; }
    void TutorialEnteredUnderHoop() override { ++underHoop; }
    void VibrateBounce(int n) override { bounceVibrations.push_back(n); }
};

/// A real court with Box2D stepping at the fixed step.
struct CourtFixture : testing::Test {
    Engine engine;
    CourtRecorder director;
    // The objects behind these pointers belong to the engine; the fixture deletes none of them.
    SoundLog* sounds = nullptr;
    VoiceOvers* voice = nullptr;
    Court* court = nullptr;

    CourtFixture() {
        // The log carries GameSounds' own name and tag and exists before BuildCourt, so a lookup
        // by either finds the recorder.
        GameObject& s = engine.CreateObject(GameSounds::OBJECT_NAME);
        s.SetTag(GameSounds::TAG);
        sounds = &s.AddComponent<SoundLog>();
        voice = &engine.CreateObject("VoiceOvers").AddComponent<VoiceOvers>();
        court = &BuildCourt(engine, &director);
        court->right.outOfBounds->voiceOvers = voice;
        court->left.outOfBounds->voiceOvers = voice;
        engine.Frame(0);
    }

    Vec2 Hoop(bool left = false) const { return (left ? court->left : court->right).hoop->transform().position(); }

    /// A ball of the template at a point, already moving.
    Ball& Spawn(Vec2 at, Vec2 velocity = {}) {
        GameObject& o = court->SpawnBall(at);
        // The body exists only from the first frame, so the velocity has to wait for it. A frame
        // of length 0 adds no flight time.
        engine.Frame(0);
        o.GetComponent<Rigidbody2D>()->SetVelocity(velocity);
        return *o.GetComponent<Ball>();
    }
    static Rigidbody2D& Body(Ball& b) { return *b.gameObject().GetComponent<Rigidbody2D>(); }
    static std::string LayerOf(const Ball& b) {
        return b.gameObject().engine().physics().LayerToName(b.gameObject().layer());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Engine::kFixedStep);
    }
    /// Steps until the condition holds (at most n steps); returns whether it did.
    template <class F>
    bool StepUntil(F&& f, int n = 200) {
        // The condition is tested before each step, so one that already holds costs no time. The
        // test after the loop covers the last step. The default 200 steps are 4 s.
        for (int i = 0; i < n; ++i) {
            if (f()) return true;
            engine.Frame(Engine::kFixedStep);
        }
        return f();
    }
};

}  // namespace corvana::test
