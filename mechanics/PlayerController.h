#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mechanics/MatchHooks.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace corvana {

class Animator;
class Rigidbody2D;
class Shooter;
class SprintBar;

/// One character on the court. Player 1 attacks +x, player 2 attacks -x; the
/// user's, the computer's and both two-player characters are this component,
/// driven only through `move` and the two jump edges. The physics step moves
/// the body (ground check, acceleration, caps, the defender's slow-down,
/// dribble moves, court limits) and picks the energy rate; the per-frame
/// handler turns jump presses into lay-ups, dunks, jump-shot windups and
/// defensive springs. Other match components read the public fields.
class PlayerController final : public Component {
public:
    bool istest = false;
    bool isComputer = false;
    OpponentBrain* computerAI = nullptr;
    PlayerController* opponent = nullptr;
    float maxSpeed = 6;
    float maxDefendedAcceleration = 4;
    float defendedMultiplier = 0.01f;
    float accelerateRate = 0.2f;
    /// Units/s: the running speed, grown each step while a direction is held.
    float currentAcceleration = 0.1f;
    SprintBar* sprintBar = nullptr;
    SprintBar* opponentSprintBar = nullptr;
    bool sneakyFastEnergyWhenOpponentTired = false;
    bool facingRight = true;
    Animator* anim = nullptr;
    /// The drawn rig; receives "SetFlip" with true when the character faces left.
    GameObject* global_CTRL = nullptr;
    bool grounded = false;
    GameObject* groundCheck = nullptr;
    float groundRadius = 0.2f;
    float timeNotGrounded = 0;
    int whatIsGround = 0;
    Shooter* shooter = nullptr;
    /// The dunk probe's object, switched on only during a lay-up or dunk.
    GameObject* dunker = nullptr;
    GameObject* animatedBall = nullptr;
    GameObject* animatedHead = nullptr;
    float jumpForce = 50;
    float jumpShotForce = 586;
    float energyRegenerationSpeed = 0.1f;
    float size = 1.2f;
    float jumpShotWindupTimer = 0;
    float jumpShotWindupTimeLength = 0.4f;
    bool startingLayup = false, jumpShotWindingup = false, isJumpShooting = false, dunkWindingup = false;
    float dunkStartDistance = 0;
    bool moveToHangOnRim = false;
    float springTimer = 0;
    float springTimeLength = 0.14f;
    bool springing = false, celebrationSpring = false;
    float timeSinceLastSpring = 10;
    float timeSinceStartOfPlay = 0;
    float timeSinceLastShot = 10;
    bool hasBall = false;
    bool hasDribble = true;
    bool isDribbling = false;
    bool hasTripleThreat = false;
    float timeWithoutBall = 10;
    float bufferAfterShootingBall = 0.25f;
    bool ballJustStolen = false;
    Ref<GameObject> gameSounds;
    MatchHooks* gameController = nullptr;
    float timeWithBall = 0;
    float timeToGatherBall = 0.2f;
    float timeOnGround = 0;
    float timeSinceLastLastFlip = 10;
    bool jumpButtonDown = false, jumpButtonUp = false;
    bool lastAirWasFromShot = false;
    float startPosX = 0;
    float startPosY = -1.77f;
    float move = 0;
    float moveLast = 0;
    bool isPeformingStepBack = false;
    float stepBackTimer = 10;
    float stepBackLength = 0.45f;
    float minTimeBetweenStepBacks = 0.45f;
    float firstDribbleWindupTimer = 0;
    float firstDribbleWindupTimerLength = 0.35f;
    bool isWindingUpFirstDribble = false;
    int numFirstDribbleWindupsThisPossesion = 0;
    bool isPerformingFirstDribble = false;
    float firstDribbleTimer = 10;
    float firstDribbleLength = 0.3f;
    float firstDribbleSpeed = 5;
    bool hasBeetDefender = false;
    bool isUnderHoop = false;
    bool isPlayer2 = false;
    float maxX = 0;
    bool hasBeenTired = false;
    Rigidbody2D* rig2D = nullptr;
    bool springWhenPlayerLands = false;
    GameObject* showAttionBox = nullptr;

    static constexpr const char* kHasBeenTiredKey = "HAS_BEEN_TIRED";

    // Engine handlers.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Life cycle, called by the match director.
    virtual void NewGame();
    virtual void Reset();
    virtual void OnTipOff(bool ballToP1, bool ballToP2, bool extraHighBall, bool hardForUserToGet);
    /// The victory celebration (started by the match director on the winner).
    virtual Routine CelebrateWin();

    virtual void JumpShot();
    /// The spring's jump: crouch over, up, and down again.
    virtual Routine JumpBlock();
    virtual bool Flip(bool newPlay);
    /// The character's side of a released shot (a dunk hangs on the rim).
    virtual Routine ShotBall(bool isLayup, bool dunkTriggered);
    virtual void BallStolen();
    virtual bool IsGrounded() const { return grounded; }
    virtual bool IsCloselyDefended() const;
    /// The catch zones hand the ball to this character.
    virtual void GetBall();
    virtual bool IsBeet() const;
    /// A long windup freezes the held direction; clearing moveLast makes the
    /// next step see a change of input. Inline: the brain sets it every frame.
    virtual void SetMove(float m) {
        if (jumpShotWindupTimer < 0.2f)
            move = m;
        else
            moveLast = 0;
    }
    virtual float GetDistanceForLayup() const;
    virtual bool IsDunk(float distance) const;
    virtual float GetTimeSinceStartOfPlay() const { return timeSinceStartOfPlay; }
    virtual float GetTimeSinceLastShot() const { return timeSinceLastShot; }
    virtual bool IsFacingRight() const { return facingRight; }
    virtual void SetJumpButtonDown(bool b) { jumpButtonDown = b; }
    virtual bool GetJumpButtonDown() const { return jumpButtonDown; }
    virtual void SetJumpButtonUp(bool b) { jumpButtonUp = b; }
    virtual bool GetJumpButtonUp() const { return jumpButtonUp; }
    virtual void SetJumpForce(float f) { jumpForce = f; }
    virtual void SetEnergyRegenerationSpeed(float s) { energyRegenerationSpeed = s; }
    virtual void SetDefendedMultiplier(float d) { defendedMultiplier = d; }
    /// Applied at the next Reset.
    virtual void SetSize(float s) { size = s; }

    void SetScale();
    void CheckForPerformStepBack();
    void CheckForWindUpFirstDribble();
    void CancelWindupFirstDribble();
    bool CheckForPerformFirstDribble();
    void ResetAnimTriggers();
    bool IsMovingFastTowardHoop() const { return TowardHoopSpeed() > 3.5f; }
    bool IsMovingTowardHoop(float m) const { return isPlayer2 ? m < 0 : m > 0; }
    bool IsMovingAwayFromHoop(float m) const { return isPlayer2 ? m > 0 : m < 0; }
    void FaceCorrectDirection(bool isBeet);
    bool IsDribbling() const;
    bool IsPerformingStepBack() const { return isPeformingStepBack; }
    float GetDefendedMultiplier() const { return defendedMultiplier; }
    float GetTimeNotGrounded() const { return timeNotGrounded; }
    float GetJumpShotWindupTimeLength() const { return jumpShotWindupTimeLength; }
    float GetFirstDribbleWindupTimerLength() const { return firstDribbleWindupTimerLength; }
    bool GetIsPerformingFirstDribble() const { return isPerformingFirstDribble; }
    float GetBufferAfterShootingBall() const { return bufferAfterShootingBall; }

    /// Horizontal distance from the shooter's release point to the attacked hoop.
    float DistanceToHoop() const;
    /// The body's horizontal speed in the attacking direction.
    float TowardHoopSpeed() const;
    MatchHooks& Match() const { return gameController ? *gameController : MatchHooks::None(); }
    /// Sends "Play_<clip>" to the run-long sound player, when there is one.
    void PlaySound(std::string_view clip) const;

private:
    void ShotStart();
    void SpringClock(bool pressesAllowed);
    /// Whether SpringClock has anything to do; most frames it has not.
    bool SpringClockActs(bool pressesAllowed) const {
        return springTimer > springTimeLength || springing ||
               (pressesAllowed && (jumpButtonDown || springWhenPlayerLands) && !hasBall);
    }
    void HangOnRim();
    void FrameClocks();
    // Parts of the physics step, inline there; defined in the .cpp, the only
    // place that calls them.
    /// FaceCorrectDirection with the distance to the hoop already read (any value when not holding the ball).
    inline void FaceDirection(bool isBeet, float distance);
    /// A steal chance is shown on the drawn ball.
    inline bool BallShouldFlicker() const;
    inline void SetSprintBarGeneration();
    bool BeetAt(float ownX, float opponentX) const;
    /// IsCloselyDefended is this and DefenderCloseAhead at the two bodies' x.
    bool MayBeCloselyDefended() const;
    bool DefenderCloseAhead(float ownX, float opponentX) const;
    Vec2 ShooterPosition() const;
    Vec2 Velocity() const;
    void SetVelocityX(float vx);
    bool OwnTired() const;
    bool OwnFull() const;
    bool OpponentTired() const;
    bool OpponentHasBall() const { return opponent && opponent->hasBall; }
    bool OpponentHasBrain() const;
    void SetDunkProbe(bool on);
    void AnimBool(const char* name, bool v);
    void AnimFloat(const char* name, float v);
    void AnimTrigger(const char* name);
    // The parameters set on every step, through slots found once per animator.
    enum StepParam { kGround, kHasBall, kWindingUp, kWindingUpFirstDribble, kIsDefending, kVSpeed, kDistance, kSpeed,
                     kStepParams };
    const size_t* StepSlots();
    uint64_t stepSlotsOf_ = 0;
    /// The body of the ball last faced.
    Ref<Rigidbody2D> ballBody_;
    size_t stepSlots_[kStepParams] = {};
};

}  // namespace corvana
