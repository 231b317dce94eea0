#pragma once
#include <optional>
#include <memory>
#include <string>

#include "mechanics/BrainHooks.h"
#include "mechanics/MatchHooks.h"
#include "mechanics/PlayerState.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

/// The computer opponent's brain. It drives its character only through the
/// input slots a person has: each frame it writes the move direction and the
/// jump-button edges; every shot, pump fake, jump and step comes from how long
/// it holds the button and where it walks. All decisions run in the physics
/// step.
///
/// Directions inside the brain are in its attacking frame: -1 is toward the
/// basket it attacks, +1 back toward the one it defends, and positions are
/// mirrored to match. For player 2 (the computer of a one-player match) that
/// frame is the world's; for player 1 (the headless autoplay) the brain
/// mirrors x on the way in and the move on the way out.
class ComputerAI : public Component, public OpponentBrain {
public:
    static constexpr int DEFENSE_STANDARD = 0;
    static constexpr int DEFENSE_NO_JUMPSHOT = 1;
    static constexpr int DEFENSE_NO_DRIVE = 2;
    static constexpr int DEFENSE_STEEL = 3;

    // ---- wiring ----
    void SetHooks(std::unique_ptr<BrainHooks> hooks) { hooks_ = std::move(hooks); }
    BrainHooks* hooks() const { return hooks_.get(); }
    /// The perception component on the opposing character; it takes this
    /// brain as its observer.
    void SetOpponentState(PlayerState& state);

    // ---- fields (public: the match director and tests read them) ----
    Ref<PlayerState> opponentState;
    /// Debug read-out, rewritten each frame while showInputDebug is set (a
    /// developer label that shows it turns it on; formatting it costs).
    std::string inputDebug;
    bool showInputDebug = false;
    int xMovement = 0;  ///< in the attacking frame
    float xMovementChangeUpdateFreq = 0.15f;
    float xMovementChangeUpdateTimer = 0;
    float xMovementChangeUpdateTimerResetValue = 0;
    bool jumpButton = false, jumpButtonLast = false;
    float secondsToHoldJumpButton = 0;
    bool holdJumpButtonUntilPeak = false;
    /// How long the button has been held for a jump that should peak; a hold
    /// whose jump never starts is let go (kMaxGroundedPeakHold).
    float secondsHoldingUntilPeak = 0;
    static constexpr float kMaxGroundedPeakHold = 0.3f;
    float timeToWaitBeforeCanMove = 0.55f;
    float shootCurrentDestination = 0;
    float secondsTravelingToCurrentShootDest = 0;
    float maxSecondsTravelingToShootDest = 20;
    float maxSecondsStuckDribblingIntoDefender = 3;
    bool pumpFaking = false;
    int numPumpFakes = 0;
    float secondsSincePumpFaking = 0, delayAfterPumpFaking = 0;
    bool aboutToShoot = false, aboutToSpring = false;
    float maxTimeWithBall = 20;
    bool shootingEmergencyShot = false;
    bool shotEmergencyShot = false;
    int numStepBacks = 0, numStepBackReqBeforeShooting = 10;
    bool lastMoveWasStepback = false, isJabStepping = false;
    float secondsJabStepping = 0;
    int defense = DEFENSE_STANDARD;
    float defenseTimer = 0, defenseLength = 3;
    int offenseLevel = 0, defenseLevel = 0;
    float anticipateShotTime = 0;
    bool canWin = false, computerNoWayPhysicallyPossibleToWin = false, shouldWin = false;
    bool defeatJoeOffense = false, defeatJoeDefense = false;
    bool defendingLayup = false;
    /// The loose ball being chased.
    Ref<GameObject> ball;
    /// The hold the lay-up routine chose.
    float layupLength = 0;

    // ---- engine handlers ----
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // ---- OpponentBrain ----
    bool BrainEnabled() const override { return isActiveAndEnabled(); }
    void GotBall() override;
    void OpponentPumpFaked(int numPumpFakes) override;
    void OpponentStartedFirstDribbleWindup(int numWindups) override;
    void OpponentCancelledFirstDribbleWindup(int numWindups) override;
    void OpponentStartedLayup() override;
    /// The jump ball; a timed routine the caller starts (the character runs it
    /// on itself). Flags name the players as the match director does.
    Routine OnTipOff(bool ballToP1, bool ballToP2, bool extraHighBall, bool hardForUserToGet) override;

    // ---- decisions (public for the tests that pin them) ----
    /// Copies the director's values; skipped without a director.
    void SetStats();
    /// The jump routine every defensive jump goes through.
    Routine Spring(bool noDelay);
    float GetSpringDelay();
    void SetDefense();
    void SetNewDefenseLocation();
    void SetAnticipateShotTime();
    int MoveWithoutBall(int m, float x);
    float GetFetchBallDelay() const;

    void SetShootDest();
    bool DriveToTheRack();
    float GetDestForStepBack() const;
    float GetDestForCrossOver() const;
    int MoveWithBall(int m, float x);
    bool ShouldJabStep();
    void Shoot();
    Routine ShootJumpShot();
    Routine ShootLayup(float d0);
    float GetShootDelay();
    float GetShotLength();
    float GetSecondsToHoldPumpfake();
    void CompletedPumpFake();
    bool ShouldConvertPumpFakeToShot();

    bool IsOpenForStartingShotWindup() const;
    bool IsDrivingLaneOpen() const;
    bool DrivingLanePossiblyOpen() const;
    bool IsOpenForShootingThePumpFake() const;
    bool MightBeOpenForShootingThePumpFake() const;
    bool IsReasonableShotDistance(float d) const;

    /// The per-step movement decision (throttled direction change).
    void MovementStep();
    void EmergencyShot();

    // ---- frame helpers ----
    /// +1 for player 2, -1 for player 1: world x times this is attacking-frame x.
    float Side() const;
    /// A world x in the attacking frame.
    float FrameX(float worldX) const { return Side() * worldX; }

private:
    // The brain's own character and its opponent. Inside the brain's fixed
    // step each is read once and kept; elsewhere every call reads afresh
    // into the same slot, which is no change for a reference taken earlier
    // in the same entry: nothing the brain does moves a character.
    const BrainCharacterBasics& Self() const { return (kept_ & kKeptSelf) ? selfRead_ : ReadSelf(); }
    const BrainOpponentView& Opp() const { return (kept_ & kKeptOpp) ? oppRead_ : ReadOpp(); }
    /// The measures of the brain's own character, read apart from Self().
    const BrainCharacterMeasures& Measures() const {
        return (kept_ & kKeptMeasures) ? measuresRead_ : ReadMeasures();
    }
    /// The gear of the brain's own character, read apart from Self().
    const BrainCharacterGear& Gear() const { return (kept_ & kKeptGear) ? gearRead_ : ReadGear(); }
    const BrainCharacterBasics& ReadSelf() const;
    const BrainCharacterGear& ReadGear() const;
    const BrainOpponentView& ReadOpp() const;
    const BrainCharacterMeasures& ReadMeasures() const;
    void WriteInputDebug();
    BrainDirectorValues DirectorNow() const;
    bool CloseToWinning() const;
    bool InScrimmage() const;
    int JabStep();
    void ShotStep(bool grounded);
    void Hold(float seconds) { secondsToHoldJumpButton = seconds; }
    Routine SetStatsLater();

    std::unique_ptr<BrainHooks> hooks_;
    // Inside the brain's own fixed step nothing else runs and the brain
    // writes no input, so each character is read once there and kept.
    struct StepReads;
    bool readingOnce_ = false;
    /// Which slots hold this step's read (kKept* bits); always 0 outside the step.
    static constexpr unsigned kKeptSelf = 1, kKeptOpp = 2, kKeptMeasures = 4, kKeptGear = 8;
    mutable unsigned kept_ = 0;
    mutable BrainCharacterBasics selfRead_;
    mutable BrainOpponentView oppRead_;
    mutable BrainCharacterMeasures measuresRead_;
    mutable BrainCharacterGear gearRead_;
};

}  // namespace corvana
