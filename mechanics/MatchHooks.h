#pragma once
#include <string>

#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace corvana {

class GameObject;

/// What the characters, their shot release and the on-screen controls need of
/// the match around them: the match director's state and calls, the drawn
/// ball, the commentary, vibration, tutorial and roster hooks. Every operation
/// has a harmless default, so a scene (or a test) overrides only what it has;
/// a character without hooks behaves as if no game were being played.
class MatchHooks {
public:
    virtual ~MatchHooks() = default;

    // ---- match director state ----
    virtual bool PlayingGame() const { return false; }
    virtual bool GameIsOver() const { return false; }
    virtual bool TwoPlayerMode() const { return false; }
    virtual bool InTutorial() const { return false; }
    virtual bool InScrimmage() const { return false; }
    /// A timeout or halftime message is up: the jump control pauses.
    virtual bool ShowingMsg() const { return false; }
    /// The play's live ball ("Ball(Clone)"), or nullptr.
    virtual GameObject* CurrentBall() const { return nullptr; }
    virtual int Player1Score() const { return 0; }
    virtual int Player2Score() const { return 0; }
    virtual int GetPlayToScore() const { return 11; }
    virtual bool ComputerCloseToWinning() const { return false; }
    /// The computer's difficulty director says it must not win.
    virtual bool NoWayPhysicallyPossibleToWin() const { return false; }
    /// The computer's offence level, 1..100.
    virtual int ComputerOffenseLevel() const { return 1; }
    virtual int NumConsecutiveEarlyReleases() const { return 0; }
    virtual void SetNumConsecutiveEarlyReleases(int n) {}
    /// The user's lifetime wins.
    virtual int NumWins() const { return 0; }

    // ---- match director calls ----
    virtual void PlayerGotBall() {}
    virtual bool HintShowing() const { return false; }
    virtual void ShowFatiguedHint() {}
    virtual void ShowDoubleDribbleHint() {}
    virtual Routine ShowReleaseMsg(bool isP2, bool lateRelease) { return {}; }
    virtual void ShotBall(GameObject& ball, bool p1ShotBall, bool is3PT, bool isLayup, bool dunkTriggered) {}
    virtual void UserSwipedUp() {}

    // ---- the released ball ----
    /// Makes a ball from the template at this point (rotation of the template).
    virtual GameObject* SpawnBall(Vec2 at) { return nullptr; }
    virtual void BallSetToCanScore(GameObject& ball) {}
    virtual void BallMarkDunked(GameObject& ball) {}
    virtual void BallMarkLayedUp(GameObject& ball) {}

    // ---- the drawn ball ----
    virtual void DrawnBallFollow(GameObject& target) {}
    virtual void DrawnBallFix(GameObject& target) {}
    virtual void DrawnBallFlickerRed() {}
    virtual void DrawnBallStopFlicker() {}
    /// Sorting layer of the drawn ball and of the ball tail's trail.
    virtual void DrawnBallSortingLayer(const std::string& layer) {}

    // ---- presentation ----
    virtual void PlayCrossesOver() {}
    virtual void PlayPumpFakes() {}
    virtual Routine PlayShotThree(bool isUser, bool forTheWin) { return {}; }
    virtual Routine PlayShotTwo(bool isUser, float distance, bool forTheWin) { return {}; }
    virtual void PlayShotLayup(bool isUser, float distance, bool dunkTriggered) {}
    virtual void VibrateGotBall() {}
    // Tutorial steps and the timed messages run as routines on the caller;
    // an empty Routine means there is nothing to run.
    virtual Routine TutorialGotBall() { return {}; }
    virtual Routine TutorialJumpBlocked() { return {}; }
    virtual Routine TutorialShotBall() { return {}; }
    /// Hides the roster's hydration warning and icon (the celebration).
    virtual void HideHydrationWarning() {}
    /// The drawn hoop the character attacks dips after a dunk.
    virtual void PullDownHoop(bool attackedByPlayer2) {}

    // ---- energy ----
    /// Low hydration of the user's player on the court (the roster).
    virtual bool RosterLowOnHydration() const { return false; }
    /// Low hydration of the computer's player (the difficulty director).
    virtual bool ComputerLowOnHydration() const { return false; }
    virtual void SprintBarInRed(bool isRed) {}

    /// Shared do-nothing hooks.
    static MatchHooks& None() {
        static MatchHooks none;
        return none;
    }
};

/// The computer opponent's brain as the characters and the shot release
/// notify it.
class OpponentBrain {
public:
    virtual ~OpponentBrain() = default;
    virtual bool BrainEnabled() const { return true; }
    virtual void GotBall() {}
    virtual void OpponentStartedFirstDribbleWindup(int count) {}
    virtual void OpponentCancelledFirstDribbleWindup(int count) {}
    virtual void OpponentStartedLayup() {}
    virtual void OpponentPumpFaked(int numPumpFakes) {}
    /// The tip-off of a play: the brain's timed routine, run on the character.
    virtual Routine OnTipOff(bool ballToP1, bool ballToP2, bool extraHighBall, bool hardForUserToGet) { return {}; }
};

}  // namespace corvana
