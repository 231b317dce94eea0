#pragma once
#include <optional>

#include "platform/Vec2.h"

namespace corvana {

class GameObject;

/// One character as the computer's brain sees it, in world units (+x right),
/// but for its gear and its court measures: every field here is a plain
/// read of the character itself.
struct BrainCharacterBasics {
    Vec2 position;          ///< the character object's position
    bool isPlayer2 = true;  ///< attacks to the left
    bool hasBall = false;
    bool hasDribble = true;
    bool hasTripleThreat = false;
    bool isDribbling = false;
    bool grounded = true;   ///< IsGrounded()
    bool springing = false;
    float timeWithBall = 0;
    float timeWithoutBall = 10;
    float timeOnGround = 1;
    float timeNotGrounded = 0;
    float timeSinceStartOfPlay = 10;
    float timeSinceLastShot = 10;
    float secondsStuckDribblingIntoDefender = 0;
    bool isPeformingStepBack = false;
    bool isPerformingFirstDribble = false;
    bool isJumpShooting = false;
    bool jumpShotWindingup = false;
    float jumpShotWindupTimer = 0;
    float jumpShotWindupTimeLength = 0.4f;
    float firstDribbleWindupTimerLength = 0.35f;
    bool lastAirWasFromShot = false;
    bool isUnderHoop = false;
    float maxX = 9.5f;             ///< court limit the brain keeps (world x)
    float defendedMultiplier = 0.01f;

    bool operator==(const BrainCharacterBasics&) const = default;
};

/// What the brain reads of a character's body, energy bar and shooter: each
/// sits in another object, and most steps decide nothing on them, so the
/// brain asks for them only where a decision uses them.
struct BrainCharacterGear {
    Vec2 velocity;  ///< its body's velocity
    // The energy bar.
    bool barFull = true;
    bool barTired = false;
    // The shooter.
    float playerShootingArch = 60;
    int numPumpFakes = 0;  ///< Shooter.GetNumPumpFakes()

    bool operator==(const BrainCharacterGear&) const = default;
};

/// What a character's position means on the court: each is worked out from
/// the hoop, the aim point, the opponent or the speed, and together they cost
/// most of a read, so the brain asks for them only where a decision uses them.
struct BrainCharacterMeasures {
    bool closelyDefended = false;  ///< IsCloselyDefended()
    float distanceForLayup = 2.1f; ///< GetDistanceForLayup()
    float distanceToHoop = 5;      ///< Shooter.GetDistanceToHoop of the release point
    float shootTargetX = 0;        ///< x of the shooter's aim point
};

/// One character as the computer's brain sees it, whole. Filled fresh on
/// every read, so a fake in a test is just a struct to set.
struct BrainCharacterState : BrainCharacterBasics, BrainCharacterGear, BrainCharacterMeasures {};

/// What the brain reads of the character it plays against: where it is,
/// whether it holds the ball and how its shot and energy stand.
struct BrainOpponentView {
    Vec2 position;
    bool hasBall = false;
    bool hasTripleThreat = false;
    bool isUnderHoop = false;
    bool jumpShotWindingup = false;
    float jumpShotWindupTimer = 0;
    float timeWithBall = 0;
    bool barTired = false;
    int numPumpFakes = 0;

    bool operator==(const BrainOpponentView&) const = default;

    static BrainOpponentView Of(const BrainCharacterState& s) {
        return {.position = s.position,
                .hasBall = s.hasBall,
                .hasTripleThreat = s.hasTripleThreat,
                .isUnderHoop = s.isUnderHoop,
                .jumpShotWindingup = s.jumpShotWindingup,
                .jumpShotWindupTimer = s.jumpShotWindupTimer,
                .timeWithBall = s.timeWithBall,
                .barTired = s.barTired,
                .numPumpFakes = s.numPumpFakes};
    }
};

/// Where a character is and how it moves: the part of BrainCharacterState
/// that the brain's watch on the other side reads every step.
struct BrainMotion {
    Vec2 position;
    Vec2 velocity;
    bool springing = false;
    float timeOnGround = 1;

    static BrainMotion Of(const BrainCharacterState& s) { return {s.position, s.velocity, s.springing, s.timeOnGround}; }
};

/// What the brain's watch on the other side reads each step: the brain's own
/// side and x, and the opponent's motion.
struct BrainWatchView {
    bool selfIsPlayer2 = true;
    float selfX = 0;
    BrainMotion opponent;
};

/// The difficulty director's values the brain obeys (see GameComputer).
struct BrainDirectorValues {
    int offenseLevel = 1;
    int defenseLevel = 1;
    bool canWin = false;
    bool noWayPhysicallyPossibleToWin = false;
    bool shouldWin = false;
    bool defeatJoeOffense = false;
    bool defeatJoeDefense = false;
    float xMovementChangeUpdateTimerResetValue = 0;
    float maxSecondsStuckDribblingIntoDefender = 3;
    int chanceOfGoingForPumpFake = 50;
    bool neverShoot = false;
};

/// Everything the computer's brain reads of the match and the one thing it
/// writes: the input slots of its own character, the same ones a person's
/// on-screen controls fill. The match scene implements it over the real
/// character, shooter, director and match director; tests use a fake.
class BrainHooks {
public:
    virtual ~BrainHooks() = default;

    /// The brain's own character.
    virtual BrainCharacterState Self() const = 0;
    /// Self().isPlayer2, without reading the rest.
    virtual bool SelfIsPlayer2() const { return Self().isPlayer2; }
    /// The character the brain plays against.
    virtual BrainCharacterState Opponent() const = 0;
    /// Self() without its measures, for readers that use none.
    virtual BrainCharacterBasics SelfBasics() const { return Self(); }
    /// SelfBasics() written over a slot the reader keeps, without a temporary.
    virtual void ReadSelfBasics(BrainCharacterBasics& into) const { into = SelfBasics(); }
    /// The gear of Self(), on its own.
    virtual BrainCharacterGear SelfGear() const { return Self(); }
    /// The part of Opponent() the brain reads.
    virtual BrainOpponentView OpponentView() const { return BrainOpponentView::Of(Opponent()); }
    /// OpponentView() written over a slot the reader keeps, without a temporary.
    virtual void ReadOpponentView(BrainOpponentView& into) const { into = OpponentView(); }
    /// The measures of Self(), on their own.
    virtual BrainCharacterMeasures SelfMeasures() const { return Self(); }
    /// The motion parts of Self() and Opponent(), for readers that need no more.
    virtual BrainMotion SelfMotion() const { return BrainMotion::Of(Self()); }
    virtual BrainMotion OpponentMotion() const { return BrainMotion::Of(Opponent()); }
    /// SelfIsPlayer2(), SelfMotion().position.x and OpponentMotion() in one read.
    virtual BrainWatchView WatchView() const { return {SelfIsPlayer2(), SelfMotion().position.x, OpponentMotion()}; }
    /// PlayerController::IsDunk of the brain's own character.
    virtual bool SelfIsDunk(float distance) const = 0;

    // The input slots of the brain's own character.
    virtual void SetMove(float move) = 0;
    virtual void SetJumpButtonDown(bool down) = 0;
    virtual void SetJumpButtonUp(bool up) = 0;
    /// The three slots as a frame of the brain leaves them.
    virtual void SetInputs(float move, bool down, bool up) {
        SetMove(move);
        SetJumpButtonDown(down);
        SetJumpButtonUp(up);
    }

    /// The difficulty director's current values; empty without a director.
    virtual std::optional<BrainDirectorValues> Director() const = 0;

    // The match director.
    virtual int CurrentHalf() const { return 1; }
    /// The brain's side is within 4 points of the target (always in the live
    /// event): GameController::ComputerCloseToWinning for the computer.
    virtual bool CloseToWinning() const { return false; }
    virtual bool InScrimmage() const { return false; }
    /// The play's live ball, or nullptr.
    virtual GameObject* CurrentBall() const { return nullptr; }
    /// Ball::secondsAlive of a live ball.
    virtual float BallSecondsAlive(const GameObject& ball) const { return 0; }
};

}  // namespace corvana
