/*
 * Gives the computer's brain its view of the match by copying values out of the live controller,
 * shooter, energy bar, difficulty director and match director, and passes the brain's inputs back
 * to its own character. Static readers do the copying for either character, and the member
 * functions choose which one to read. The narrow reads exist so that a step pays only for what it
 * uses, and they must agree with the full read. An absent opponent, director or match gives
 * default values.
 */
#include "mechanics/CharacterBrainHooks.h"

#include "mechanics/Ball.h"
#include "mechanics/GameComputer.h"
#include "mechanics/MatchHooks.h"
#include "mechanics/PlayerController.h"
#include "mechanics/Shooter.h"
#include "mechanics/SprintBar.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace corvana {

namespace {
// Uses the controller's stored body and looks the component up only when that link is empty. A
// character with no body counts as standing still.
Vec2 VelocityOf(const PlayerController& pc) {
    const Rigidbody2D* body = pc.rig2D ? pc.rig2D : pc.GetComponent<Rigidbody2D>();
    return body ? body->velocity() : Vec2{};
}
}  // namespace

// Self is kept by reference and must outlive this object. The director may be null, in which case
// Director() returns empty.
CharacterBrainHooks::CharacterBrainHooks(PlayerController& self, GameComputer* director)
    : self_(self), director_(director) {}

// The state inherits from three parts, and each cast selects one of them to be filled in place.
// Together they cover the whole state.
BrainCharacterState CharacterBrainHooks::Read(const PlayerController& pc) {
    BrainCharacterState s;
    static_cast<BrainCharacterBasics&>(s) = ReadBasics(pc);
    static_cast<BrainCharacterGear&>(s) = ReadGear(pc);
    static_cast<BrainCharacterMeasures&>(s) = ReadMeasures(pc);
    return s;
}

BrainCharacterBasics CharacterBrainHooks::ReadBasics(const PlayerController& pc) {
    BrainCharacterBasics s;
    ReadBasics(pc, s);
    return s;
}

// The target may be a slot kept from an earlier read, so every field has to be assigned here. A
// field added to BrainCharacterBasics but not to this list would keep its old value in such a
// slot.
void CharacterBrainHooks::ReadBasics(const PlayerController& pc, BrainCharacterBasics& s) {
    s.position = pc.transform().position();
    s.springing = pc.springing;
    s.timeOnGround = pc.timeOnGround;
    s.isPlayer2 = pc.isPlayer2;
    s.hasBall = pc.hasBall;
    s.hasDribble = pc.hasDribble;
    s.hasTripleThreat = pc.hasTripleThreat;
    s.isDribbling = pc.isDribbling;
    s.grounded = pc.IsGrounded();
    s.timeWithBall = pc.timeWithBall;
    s.timeWithoutBall = pc.timeWithoutBall;
    s.timeNotGrounded = pc.timeNotGrounded;
    s.timeSinceStartOfPlay = pc.GetTimeSinceStartOfPlay();
    s.timeSinceLastShot = pc.GetTimeSinceLastShot();
    // The character keeps no stuck-dribbling clock; the brain's stuck rule stays idle.
    s.secondsStuckDribblingIntoDefender = 0;
    s.isPeformingStepBack = pc.isPeformingStepBack;
    s.isPerformingFirstDribble = pc.isPerformingFirstDribble;
    s.isJumpShooting = pc.isJumpShooting;
    s.jumpShotWindingup = pc.jumpShotWindingup;
    s.jumpShotWindupTimer = pc.jumpShotWindupTimer;
    s.jumpShotWindupTimeLength = pc.jumpShotWindupTimeLength;
    s.firstDribbleWindupTimerLength = pc.firstDribbleWindupTimerLength;
    s.lastAirWasFromShot = pc.lastAirWasFromShot;
    s.isUnderHoop = pc.isUnderHoop;
    s.maxX = pc.maxX;
    s.defendedMultiplier = pc.defendedMultiplier;
}

// Starts from the struct's defaults, so a character without a bar reads as full and not tired, and
// one without a shooter as arch 60 with no pump fakes.
BrainCharacterGear CharacterBrainHooks::ReadGear(const PlayerController& pc) {
    BrainCharacterGear g;
    g.velocity = VelocityOf(pc);
    if (pc.sprintBar) {
        g.barFull = pc.sprintBar->isFull;
        g.barTired = pc.sprintBar->isTired;
    }
    if (const Shooter* sh = pc.shooter) {
        g.playerShootingArch = sh->playerShootingArch;
        g.numPumpFakes = sh->GetNumPumpFakes();
    }
    return g;
}

// These calls do the costly work of a read, which is why they stay out of ReadBasics.
BrainCharacterMeasures CharacterBrainHooks::ReadMeasures(const PlayerController& pc) {
    BrainCharacterMeasures m;
    m.closelyDefended = pc.IsCloselyDefended();
    m.distanceForLayup = pc.GetDistanceForLayup();
    m.distanceToHoop = pc.DistanceToHoop();
    // Without a shooter or an aim point the x stays at its default of 0.
    if (pc.shooter && pc.shooter->shootTarget) m.shootTargetX = pc.shooter->shootTarget->transform().position().x;
    return m;
}

// The fields of ReadBasics that the brain reads of its opponent, without the rest.
BrainOpponentView CharacterBrainHooks::ReadView(const PlayerController& pc) {
    BrainOpponentView v;
    ReadView(pc, v);
    return v;
}

// Also writes over a reused slot, so each field is set on every path. The values must match what
// BrainOpponentView::Of would take from a full Read.
void CharacterBrainHooks::ReadView(const PlayerController& pc, BrainOpponentView& v) {
    v.position = pc.transform().position();
    v.hasBall = pc.hasBall;
    v.hasTripleThreat = pc.hasTripleThreat;
    v.isUnderHoop = pc.isUnderHoop;
    v.jumpShotWindingup = pc.jumpShotWindingup;
    v.jumpShotWindupTimer = pc.jumpShotWindupTimer;
    v.timeWithBall = pc.timeWithBall;
    // A missing bar must write false here; skipping the assignment, as ReadGear can, would leave
    // the last value in the slot.
    v.barTired = pc.sprintBar && pc.sprintBar->isTired;
    const Shooter* sh = pc.shooter;
    v.numPumpFakes = sh ? sh->GetNumPumpFakes() : 0;
}

// The fields of Read that the brain watches every step, without the rest.
BrainMotion CharacterBrainHooks::ReadMotion(const PlayerController& pc) {
    BrainMotion m;
    m.position = pc.transform().position();
    m.velocity = VelocityOf(pc);
    m.springing = pc.springing;
    m.timeOnGround = pc.timeOnGround;
    return m;
}

BrainCharacterState CharacterBrainHooks::Self() const { return Read(self_); }
BrainCharacterBasics CharacterBrainHooks::SelfBasics() const { return ReadBasics(self_); }
void CharacterBrainHooks::ReadSelfBasics(BrainCharacterBasics& into) const { ReadBasics(self_, into); }
BrainCharacterGear CharacterBrainHooks::SelfGear() const { return ReadGear(self_); }
BrainCharacterMeasures CharacterBrainHooks::SelfMeasures() const { return ReadMeasures(self_); }
BrainOpponentView CharacterBrainHooks::OpponentView() const {
    return self_.opponent ? ReadView(*self_.opponent) : BrainOpponentView{};
}
void CharacterBrainHooks::ReadOpponentView(BrainOpponentView& into) const {
    // The opponent is looked up on every call, so a link made after construction is picked up.
    // With none, the slot is reset so that no earlier opponent lingers in it.
    if (self_.opponent)
        ReadView(*self_.opponent, into);
    else
        into = BrainOpponentView{};
}
BrainMotion CharacterBrainHooks::SelfMotion() const { return ReadMotion(self_); }
// The own side's x only: its body's velocity is not part of the watch.
BrainWatchView CharacterBrainHooks::WatchView() const {
    // The values fill BrainWatchView in the order its fields are declared, so reordering that
    // struct would break this line.
    return {self_.isPlayer2, self_.transform().position().x,
            self_.opponent ? ReadMotion(*self_.opponent) : BrainMotion::Of(BrainCharacterState{})};
}
BrainMotion CharacterBrainHooks::OpponentMotion() const {
    // The default motion is taken from a default full state, which keeps it equal to the motion
    // part of Opponent() when there is no opponent.
    return self_.opponent ? ReadMotion(*self_.opponent) : BrainMotion::Of(BrainCharacterState{});
}
bool CharacterBrainHooks::SelfIsPlayer2() const { return self_.isPlayer2; }

BrainCharacterState CharacterBrainHooks::Opponent() const {
    return self_.opponent ? Read(*self_.opponent) : BrainCharacterState{};
}

bool CharacterBrainHooks::SelfIsDunk(float distance) const { return self_.IsDunk(distance); }
void CharacterBrainHooks::SetMove(float move) { self_.SetMove(move); }
void CharacterBrainHooks::SetJumpButtonDown(bool down) { self_.SetJumpButtonDown(down); }
void CharacterBrainHooks::SetJumpButtonUp(bool up) { self_.SetJumpButtonUp(up); }
// Sets the three slots directly on the character, with the same effect as calling the three
// setters above in turn.
void CharacterBrainHooks::SetInputs(float move, bool down, bool up) {
    self_.SetMove(move);
    self_.SetJumpButtonDown(down);
    self_.SetJumpButtonUp(up);
}

std::optional<BrainDirectorValues> CharacterBrainHooks::Director() const {
    // Empty tells the brain that there is no director, which differs from a director whose values
    // equal the defaults.
    if (!director_) return std::nullopt;
    GameComputer& g = *director_;
    BrainDirectorValues v;
    v.offenseLevel = g.GetOffenseLevel();
    v.defenseLevel = g.GetDefenseLevel();
    v.canWin = g.CanWin();
    v.noWayPhysicallyPossibleToWin = g.NoWayPhysicallyPossibleToWin();
    v.shouldWin = g.ShouldWin();
    v.defeatJoeOffense = g.IsDefeatJoeOffense();
    v.defeatJoeDefense = g.IsDefeatJoeDefense();
    v.xMovementChangeUpdateTimerResetValue = g.XMovementChangeUpdateTimerResetValue();
    v.maxSecondsStuckDribblingIntoDefender = g.MaxSecondsStuckDribblingIntoDefender();
    v.chanceOfGoingForPumpFake = g.GetChanceOfGoingForPumpFake();
    v.neverShoot = g.NeverShoot();
    return v;
}

// Falls back to the shared None() object, so callers can use the result without a null check.
const MatchHooks& CharacterBrainHooks::Match() const {
    return self_.gameController ? *self_.gameController : MatchHooks::None();
}

// currentHalf is an optional callback; while it is unset, the first half is reported.
int CharacterBrainHooks::CurrentHalf() const { return currentHalf ? currentHalf() : 1; }

bool CharacterBrainHooks::CloseToWinning() const {
    const MatchHooks& m = Match();
    if (self_.isPlayer2) return m.ComputerCloseToWinning();
    // Player 1's brain (autoplay) measures its own score the same way.
    return m.Player1Score() + 4 >= m.GetPlayToScore();
}

bool CharacterBrainHooks::InScrimmage() const { return Match().InScrimmage(); }
GameObject* CharacterBrainHooks::CurrentBall() const { return Match().CurrentBall(); }

float CharacterBrainHooks::BallSecondsAlive(const GameObject& ball) const {
    // The callback takes precedence when set. Otherwise the age comes from the object's Ball
    // component, and an object without one reads as 0 seconds old.
    if (ballSecondsAlive) return ballSecondsAlive(ball);
    const Ball* b = ball.GetComponent<Ball>();
    return b ? b->secondsAlive : 0.f;
}

}  // namespace corvana
