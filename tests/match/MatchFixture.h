#pragma once
#include <gtest/gtest.h>

#include "career/Tournament.h"
#include "career/Tournaments.h"
#include "match/GameController.h"
#include "match/GamePlayScene.h"
#include "match/GameScore.h"
#include "state/Stats.h"
#include "online/EventContrl.h"
#include "platform/AnalyticsSink.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "state/SessionVars.h"
#include "support/UiDriver.h"

namespace corvana::testing_match {

inline constexpr float kDt = 1.f / 60.f;

/// A headless engine with the session state and the match director's scene
/// (no court, no characters) for driving the director's logic directly.
class DirectorFixture : public ::testing::Test {
protected:
    Engine engine{EngineConfig{true, "", 7}};
    corvana::testing::UiDriver ui{engine, kDt};
    SessionVars* session = nullptr;
    GamePlayParts parts;

    void SetUp() override {
        Random::Seed(7);
        Random::ClearQueues();
        Stats::ResetMatchCounters();
        EventContrl::Reset();
        AnalyticsSink::Reset();
        session = &engine.CreateObject("SessionVars").AddComponent<SessionVars>();
    }

    /// Builds the scene for the session's mode and runs its first frame.
    void Build(int tournamentNum = 0) {
        Tournaments::SetCurrentTournamentNum(tournamentNum);
        parts = BuildMatchDirector(engine);
        session->currentTournament = parts.tournaments->GetTournament(tournamentNum);
        engine.Frame(kDt);
    }

    GameController& gc() { return *parts.director; }
    GameScore& score() { return *parts.score; }

    /// Frames of kDt for this many seconds of real time (also at time scale 0).
    void Advance(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) engine.Frame(kDt);
    }

    /// Runs until the play is live, pressing the controls of a timeout or
    /// halftime screen once they are up.
    bool PlayUntilLive(float maxSeconds = 10) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kDt); ++i) {
            if (gc().playingGame && !gc().settingUpNewPlay) return true;
            if (gc().showingMsg && !gc().playingGame) {
                // At halftime the ad notice's continue comes first when "game_in" is ready.
                if (ui.CanClick("OutCountineButton")) ui.Click("OutCountineButton");
                if (ui.CanClick("ResumeButton")) ui.Click("ResumeButton");
            }
            engine.Frame(kDt);
        }
        return false;
    }

    /// Leaves the match as a person does: pause, quit, confirm.
    void Forfeit() {
        ASSERT_TRUE(ui.Click("PauseButton")) << ui.lastError();
        ASSERT_TRUE(ui.Click("QuitButton")) << ui.lastError();
        ASSERT_TRUE(ui.Click("ConfirmForfeitButton")) << ui.lastError();
    }

    /// A basket of the given side, worth 3 when shot as a three by that side.
    int Basket(bool enemy, bool three) {
        if (!PlayUntilLive()) return -1;
        if (three) gc().ShotBall(*MakeMatchBall(engine), !enemy, true, false, false);
        int pts = gc().BallInBasket(enemy, 0, false);
        Advance(1.7f);
        return pts;
    }
};

}  // namespace corvana::testing_match
