/*
 * Drives one character: Update turns jump edges and clocks into shots and defensive springs, while
 * FixedUpdate tests the ground, turns the move input into speed and feeds the animator and the
 * sprint bar. A shot runs from ShotStart through the windup in Update to JumpShot, and ShotBall
 * ends the possession; a defensive jump runs from SpringClock to JumpBlock. The ground check in
 * FixedUpdate is what sets grounded again after the jump code clears it by hand. GetBall,
 * BallStolen, ShotBall and Reset change possession and must keep hasBall, its clocks and the
 * animator flags in step.
 */
#include "mechanics/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "mechanics/Shooter.h"
#include "mechanics/SprintBar.h"
#include "online/SdkController.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/PrefStore.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace corvana {

// ---------------------------------------------------------------- helpers

Vec2 PlayerController::ShooterPosition() const {
    return shooter ? shooter->transform().position() : transform().position();
}

float PlayerController::DistanceToHoop() const {
    // Without a shooter the distance reads 0, which the callers take as standing at the hoop.
    return shooter ? shooter->GetDistanceToHoop(ShooterPosition()) : 0.f;
}

Vec2 PlayerController::Velocity() const { return rig2D ? rig2D->velocity() : Vec2{}; }

void PlayerController::SetVelocityX(float vx) {
    if (rig2D) rig2D->SetVelocity({vx, rig2D->velocity().y});
}

float PlayerController::TowardHoopSpeed() const {
    float vx = Velocity().x;
    // Player 2 attacks to the left, so its vx of -5 counts as +5 toward the hoop.
    return isPlayer2 ? -vx : vx;
}

bool PlayerController::OwnTired() const { return sprintBar && sprintBar->isTired; }
bool PlayerController::OwnFull() const { return sprintBar && sprintBar->isFull; }
bool PlayerController::OpponentTired() const { return opponentSprintBar && opponentSprintBar->isTired; }
bool PlayerController::OpponentHasBrain() const { return opponent && opponent->computerAI; }

void PlayerController::SetDunkProbe(bool on) {
    if (dunker) dunker->SetActive(on);
}

void PlayerController::AnimBool(const char* name, bool v) {
    if (anim) anim->SetBool(name, v);
}
void PlayerController::AnimFloat(const char* name, float v) {
    if (anim) anim->SetFloat(name, v);
}
void PlayerController::AnimTrigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}
const size_t* PlayerController::StepSlots() {
    // The order must match the slot constants (kGround, kHasBall and so on) that FixedUpdate uses
    // as indexes; the assert below checks the count, not the order.
    static constexpr const char* kNames[] = {"Ground",      "HasBall", "WindingUp", "WindingUpFirstDribble",
                                             "IsDefending", "vSpeed",  "Distance",  "Speed"};
    static_assert(std::size(kNames) == kStepParams);
    // The slots are cached by animator id, so a replaced animator is looked up again. The caller
    // must make sure that anim is set.
    if (stepSlotsOf_ != anim->Id()) {
        for (size_t i = 0; i < kStepParams; ++i) stepSlots_[i] = anim->Slot(kNames[i]);
        stepSlotsOf_ = anim->Id();
    }
    return stepSlots_;
}

void PlayerController::PlaySound(std::string_view clip) const {
    GameObject* s = gameSounds.Get();
    if (!s) return;
    // The clip name becomes part of a message name: "select" is sent as "Play_select".
    std::string method = "Play_";
    method += clip;
    s->SendMessage(method);
}

// ---------------------------------------------------------------- start

void PlayerController::Start() {
    if (showAttionBox) showAttionBox->SetActive(false);
    istest = SdkController::IsTest();
    Engine& engine = gameObject().engine();
    // An object assigned beforehand wins, then the tag is tried, then the name.
    if (!gameSounds) gameSounds = engine.FindWithTag("GameSounds");
    if (!gameSounds) gameSounds = engine.Find("GameSounds");
    if (!rig2D) rig2D = GetComponent<Rigidbody2D>();

    // A stored 1 holds back the fatigue hint in FixedUpdate until NewGame clears the flag.
    hasBeenTired = engine.prefs().GetInt(kHasBeenTiredKey) == 1;
    // A user with at most two wins regains energy faster against a tired opponent, see
    // SetSprintBarGeneration.
    if (!isComputer && !Match().TwoPlayerMode() && Match().NumWins() <= 2) sneakyFastEnergyWhenOpponentTired = true;

    SetDunkProbe(false);
    hasDribble = true;
    AnimFloat("Distance", DistanceToHoop());

    if (isComputer) {
        timeToGatherBall = 0.2f;
        // The computer jumps higher on its shots as the user wins more.
        int wins = Match().NumWins();
        // The steps fall at 4, 10, 51 and 201 wins: 3 wins give 500, 4 give 520, 10 give 586, 51
        // give 595 and 201 give 605.
        jumpShotForce = wins < 4 ? 500.f : wins < 10 ? 520.f : wins < 51 ? 586.f : wins <= 200 ? 595.f : 605.f;
    }
}

// ---------------------------------------------------------------- per frame

void PlayerController::Update() {
    // Stands before the check for a running game, so a dunk still reaches the rim when play stops
    // in mid-air.
    if (moveToHangOnRim) HangOnRim();

    if (!Match().PlayingGame() && !Match().GameIsOver()) {
        // Between plays a spring can run on, but the false argument keeps presses from starting a
        // new one.
        if (SpringClockActs(false)) SpringClock(false);
        if (grounded && sprintBar) sprintBar->generate = energyRegenerationSpeed;
        return;
    }

    // A windup may be ended from outside, by a steal for example. Clearing the clock here keeps a
    // leftover value from firing JumpShot on the next line.
    if (!jumpShotWindingup) {
        startingLayup = false;
        jumpShotWindupTimer = 0;
    }
    // A layup skips the windup time but still waits for grounded, which ShotStart has cleared.
    // isJumpShooting keeps the jump force from being added twice.
    if ((jumpShotWindupTimer > jumpShotWindupTimeLength || startingLayup) && !isJumpShooting && grounded) JumpShot();

    if (jumpShotWindingup && (grounded || isJumpShooting)) {
        // The windup clock waits for a settled catch and for the dribble moves to end.
        if (timeWithBall >= 0.25f && !isPeformingStepBack && !isPerformingFirstDribble)
            jumpShotWindupTimer += Time::deltaTime();
    } else if (jumpButtonDown && hasBall && grounded && !jumpShotWindingup) {
        ShotStart();
    }

    if (SpringClockActs(true)) SpringClock(true);
    FrameClocks();
}

void PlayerController::SpringClock(bool pressesAllowed) {
    // The stages are tested from last to first: a finished crouch jumps, a running one counts on,
    // and otherwise a press may start one. A crouch that finishes in the air stays finished until
    // the character lands, as JumpBlock is what resets the timer.
    if (springTimer > springTimeLength) {
        if (grounded) StartRoutine(JumpBlock());
    } else if (springing) {
        springTimer += Time::deltaTime();
    } else if (pressesAllowed && (jumpButtonDown || springWhenPlayerLands) && !hasBall) {
        // A new spring needs 0.75 s without the ball and 0.75 s since the last spring. A steal
        // waives the first wait, so the victim can answer at once.
        if (grounded && (timeWithoutBall >= 0.75f || ballJustStolen) && timeSinceLastSpring >= 0.75f) {
            springWhenPlayerLands = false;
            springing = true;
            timeSinceLastSpring = 0;
            AnimTrigger("StartSpringing");
            AnimBool("Springing", true);
            if (!isComputer) PlaySound("select");
        } else if (timeSinceLastSpring > 0.5f) {
            // Remembered, so the press fires as soon as a spring is allowed.
            springWhenPlayerLands = true;
        }
    }
}

void PlayerController::FrameClocks() {
    const float dt = Time::deltaTime();
    if (isWindingUpFirstDribble) {
        firstDribbleWindupTimer += dt;
        // The extra 0.3 s makes a burst wait for a settled catch. With a length of 0.2 s, for
        // example, a windup begun at the catch fires once the ball has been held for 0.5 s; later
        // in the possession 0.2 s of windup is enough.
        float threshold = firstDribbleWindupTimerLength;
        if (timeWithBall < firstDribbleWindupTimerLength + 0.3f) threshold += 0.3f;
        if (firstDribbleWindupTimer > threshold) {
            if (CheckForPerformFirstDribble()) {
                isWindingUpFirstDribble = false;
                // The check fails, for instance, when the dribble is already used up; a user who
                // keeps holding the direction for over a second then gets the hint.
                firstDribbleWindupTimer = 0;
            } else if (firstDribbleWindupTimer > 1 && !isComputer && !Match().HintShowing()) {
                Match().ShowDoubleDribbleHint();
            }
        }
    }

    firstDribbleTimer += dt;
    if (isPerformingFirstDribble && firstDribbleTimer > firstDribbleLength) {
        isPerformingFirstDribble = false;
        firstDribbleTimer = 0;
    }

    if (hasBall) {
        // Time in the air does not count, so the waits based on timeWithBall begin at the landing
        // after a catch in the air.
        if (grounded) timeWithBall += dt;
    } else {
        timeWithBall = 0;
        timeWithoutBall += dt;
    }
    timeOnGround = grounded ? timeOnGround + dt : 0;

    timeSinceStartOfPlay += dt;
    timeSinceLastLastFlip += dt;
    timeSinceLastSpring += dt;
    timeSinceLastShot += dt;

    if (istest && showAttionBox) showAttionBox->SetActive(SdkController::state().isshowAttionText);
}

// ---------------------------------------------------------------- physics step

void PlayerController::FixedUpdate() {
    const float dt = Time::deltaTime();

    // Without a groundCheck object grounded keeps its last value.
    if (groundCheck)
        grounded = gameObject().engine().physics().OverlapCircle(groundCheck->transform().position(), groundRadius,
                                                                 whatIsGround) != nullptr;

    // A changed input starts again from a crawl, so a turn does not inherit the speed of the old
    // direction.
    if (move != moveLast) currentAcceleration = 0.1f;

    if (jumpShotWindingup) {
        // A shot windup holds the spring clock at zero. BallStolen relies on this when it turns
        // the windup into a full crouch.
        springTimer = 0;
        springing = false;
    } else if (IsMovingAwayFromHoop(move)) {
        CheckForPerformStepBack();
    } else if (IsMovingTowardHoop(move)) {
        CheckForWindUpFirstDribble();
    }

    if (grounded) {
        // A real landing restarts from standing speed.
        if (timeNotGrounded >= 0.25f) currentAcceleration = 0;
        timeNotGrounded = 0;
    } else {
        timeNotGrounded += dt;
    }

    stepBackTimer += dt;
    if (isPeformingStepBack && stepBackTimer > stepBackLength) {
        isPeformingStepBack = false;
        stepBackTimer = 0;
        AnimBool("StepBack", false);
    }

    // Read once for the rest of the step: what follows sets velocities and
    // animator parameters, which move no transform, and the body's velocity
    // holds until the step sets it.
    const float ownX = transform().position().x;
    const float opponentX = opponent ? opponent->transform().position().x : 0.f;
    const bool isBeet = opponent && BeetAt(ownX, opponentX);
    const Vec2 release = ShooterPosition();
    const float distance = shooter ? shooter->GetDistanceToHoop(release) : 0.f;
    const Vec2 v = Velocity();

    const bool defendingBall = OpponentHasBall() && !isBeet;
    // The animator and its slots, for this step's parameters.
    Animator* const a = anim;
    const size_t* const slot = a ? StepSlots() : nullptr;
    auto setSpeed = [a, slot](float speed) {
        if (a) a->SetFloatAt(slot[kSpeed], speed);
    };
    if (a) {
        a->SetBoolAt(slot[kGround], grounded);
        a->SetBoolAt(slot[kHasBall], hasBall);
        a->SetBoolAt(slot[kWindingUp], jumpShotWindingup);
        a->SetBoolAt(slot[kWindingUpFirstDribble], isWindingUpFirstDribble);
        a->SetBoolAt(slot[kIsDefending], defendingBall);
        a->SetFloatAt(slot[kVSpeed], v.y);
        a->SetFloatAt(slot[kDistance], distance);
    }

    if (celebrationSpring) {
        // During the win celebration the character is steered back toward the middle: at x = 5 it
        // moves left, and within 4 units it gets no input. This branch also lets it move although
        // the game is no longer played.
        move = release.x > 4 ? -1.f : release.x < -4 ? 1.f : 0.f;
    } else if (!Match().PlayingGame()) {
        setSpeed(0);
        return;
    }

    // The ball handler and a defender still in front of the ball share the lower cap; a character
    // running free or chasing may go 2 faster.
    const float cap = hasBall || defendingBall ? maxSpeed : maxSpeed + 2;
    if (move != 0 && !jumpShotWindingup) currentAcceleration += grounded ? accelerateRate : 0.15f;
    currentAcceleration = std::min(currentAcceleration, cap);

    // currentAcceleration serves as the speed itself, not as a rate. Letting go of the input has
    // already dropped it to 0.1, so the character all but stops.
    float u = move < 0 ? -currentAcceleration : currentAcceleration;
    if (OwnTired()) u *= 0.85f;

    // Letting go, turning back or losing the ball ends the windup. u was computed from the old
    // speed, so it has to be cleared along with the field.
    if (isWindingUpFirstDribble && (!IsMovingTowardHoop(move) || !hasBall)) {
        CancelWindupFirstDribble();
        u = 0;
    }
    if (IsDribbling()) isDribbling = true;

    if (isPeformingStepBack) {
        // The step back moves at a fixed speed away from the attacked hoop, whatever the input
        // says.
        if (rig2D) rig2D->SetVelocity({isPlayer2 ? 4.f : -4.f, rig2D->velocity().y});
    } else if ((hasBall && !hasDribble) || jumpShotWindingup || (!grounded && lastAirWasFromShot)) {
        // The body keeps what the physics gives it.
    } else {
        if (isWindingUpFirstDribble) {
            u = 0;
        } else if (hasBall && !grounded) {
            u *= 0.9f;
        } else if (hasBall) {
            const bool facingAttack = isPlayer2 ? !facingRight : facingRight;
            // A defender on the ground just ahead slows a drive. The cap is stored in the field,
            // so the handler must build speed up again after getting past.
            if (MayBeCloselyDefended() && DefenderCloseAhead(ownX, opponentX) && facingAttack &&
                IsMovingTowardHoop(u)) {
                currentAcceleration = std::min(currentAcceleration, maxDefendedAcceleration);
                u *= defendedMultiplier;
                // This comes on top of the 0.85 above: a tired handler keeps 0.85 * 0.5 = 0.425 of
                // the speed, or about 0.53 when the opponent is tired too, before the defended
                // multiplier.
                if (OwnTired()) u *= 0.5f;
                if (OpponentTired()) u *= 1.25f;
            } else {
                // Backing away with the ball is slower than going forward: a speed of 6 becomes
                // 3.3 instead of 5.4.
                u *= IsMovingAwayFromHoop(move) ? 0.55f : 0.9f;
            }
        }
        // With the ball, or guarding it, the facing stays fixed, so the sign tells the animator
        // forward from backward. Otherwise the character turns with its run and the plain speed is
        // enough.
        setSpeed(hasBall || defendingBall ? (isPlayer2 ? -u : u) : std::fabs(u));
        // Keeps momentum in the air: at a velocity of 8 and a wanted speed of 2, the result is 6,
        // so input cannot stop or reverse a fast jump at once.
        if (!grounded && 0.75f * std::fabs(v.x) > std::fabs(u)) u = 0.75f * v.x;
        if (rig2D) rig2D->SetVelocity({u, v.y});
        // The triple threat ends with the first real movement after the gather time, or through a
        // recent step back. The pump fake count starts over with it.
        if (hasTripleThreat &&
            ((hasBall && std::fabs(u) > 0.1f && timeWithBall > timeToGatherBall) || stepBackTimer < 2)) {
            if (shooter) shooter->ResetNumPumpFakes();
            AnimBool("HasTripleThreat", false);
            hasTripleThreat = false;
        }
    }

    // Court limits. The computer's character is held back only while it drives left with the ball.
    if (!isComputer || (hasBall && u < 0)) {
        const Vec2 p = release;
        const float limit = hasBall ? 7.75f : 9.5f;
        // The outer limit stops the character dead, at 7.75 with the ball and 9.5 without, but
        // just when it heads outward, so it can always walk back in.
        if ((u > 0 && p.x > limit) || (u < 0 && p.x < -limit)) {
            SetVelocityX(0);
        } else {
            // Nearer than the outer limit, movement toward the attacked end is slowed instead of
            // stopped: player 1 with the ball at x = 6 and a velocity of 5 drops to 1.25. A dunk
            // windup is allowed up to 8 while the release point is below 1.75 and is held at 5.35
            // once above it.
            float m = dunkWindingup ? (p.y >= 1.75f ? 5.35f : 8.f) : (hasBall ? 5.75f : 8.f);
            // Read again, because the movement branch above may have set a new velocity.
            const float vx = Velocity().x;
            if (!isPlayer2 && u > 0 && p.x > m && vx > 1.25f) SetVelocityX(1.25f);
            if (isPlayer2 && u < 0 && p.x < -m && vx < -1.25f) SetVelocityX(-1.25f);
        }
    }

    if (!hasDribble && hasBall) setSpeed(0);
    // The opposite of the condition that ends the triple threat above, so one step cannot both end
    // and restore it.
    if (hasBall && timeWithBall <= timeToGatherBall && stepBackTimer >= 2) {
        hasTripleThreat = true;
        AnimBool("HasTripleThreat", true);
    }

    FaceDirection(isBeet, distance);
    SetSprintBarGeneration();

    if (!hasBeenTired && OwnTired()) {
        // Set at the first fatigue and also stored, so the hint does not repeat on later steps.
        hasBeenTired = true;
        gameObject().engine().prefs().SetInt(kHasBeenTiredKey, 1);
        if (!isPlayer2 && grounded) Match().ShowFatiguedHint();
    }

    if (BallShouldFlicker())
        Match().DrawnBallFlickerRed();
    else if (timeWithBall > 1)
        Match().DrawnBallStopFlicker();

    // Must stay at the end: the acceleration reset and both dribble checks compare the new input
    // with the previous step's.
    moveLast = move;
}

// ---------------------------------------------------------------- dribble moves

void PlayerController::CheckForPerformStepBack() {
    if (!hasBall || !grounded || stepBackTimer < minTimeBetweenStepBacks || jumpShotWindingup) return;
    // The backward input has to be new. Holding it therefore gives one step back, not another each
    // time the minimum pause has passed.
    if (IsMovingAwayFromHoop(moveLast) || !hasDribble || DistanceToHoop() >= 12.5f) return;
    isPeformingStepBack = true;
    AnimBool("StepBack", true);
    AnimTrigger("StepBackTrigger");
    stepBackTimer = 0;
    AnimBool("HasTripleThreat", false);
    hasTripleThreat = false;
    PlaySound("whoose_low_2");
}

void PlayerController::CheckForWindUpFirstDribble() {
    if (!hasBall || !grounded || isWindingUpFirstDribble || isPerformingFirstDribble) return;
    // A held direction winds up again only once the character has come to a stop.
    if (IsMovingTowardHoop(moveLast) && !(Velocity().x == 0 && timeWithBall >= 0.15f)) return;
    // A user's windup waits a moment after the catch, so a direction still held from the chase
    // does not start one; the computer has no such wait.
    if (!isComputer && timeWithBall <= 0.18f) return;
    firstDribbleWindupTimer = 0;
    isWindingUpFirstDribble = true;
    AnimBool("WindingUpFirstDribble", true);
    FaceCorrectDirection(false);
    numFirstDribbleWindupsThisPossesion += 1;
    PlaySound("whoose_tennis_hit_2");
    // The count restarts in GetBall, so the brain learns how often this possession has feinted.
    if (OpponentHasBrain()) opponent->computerAI->OpponentStartedFirstDribbleWindup(numFirstDribbleWindupsThisPossesion);
}

void PlayerController::CancelWindupFirstDribble() {
    // A windup broken off before its halfway point is not reported. The test has to come before
    // the timer and the flag are cleared.
    if (OpponentHasBrain() && isWindingUpFirstDribble && firstDribbleWindupTimer >= firstDribbleWindupTimerLength / 2)
        opponent->computerAI->OpponentCancelledFirstDribbleWindup(numFirstDribbleWindupsThisPossesion);
    firstDribbleWindupTimer = 0;
    isWindingUpFirstDribble = false;
    currentAcceleration = 0;
}

bool PlayerController::CheckForPerformFirstDribble() {
    if (isPerformingFirstDribble || !hasBall || !grounded || !hasDribble) return false;
    firstDribbleTimer = 0;
    isPerformingFirstDribble = true;
    AnimFloat("Speed", firstDribbleSpeed);
    currentAcceleration = 10;  // capped at the next step, so the burst starts at full speed
    PlaySound("whoose_tennis_racket");
    return true;
}

bool PlayerController::IsDribbling() const {
    if (isPerformingFirstDribble || isPeformingStepBack) return true;
    if (isWindingUpFirstDribble || dunkWindingup || jumpShotWindingup) return false;
    // Input during the gather time does not count as dribbling.
    return move != 0 && hasDribble && timeWithBall > timeToGatherBall;
}

// ---------------------------------------------------------------- queries

bool PlayerController::IsBeet() const {
    return opponent && BeetAt(transform().position().x, opponent->transform().position().x);
}

// A character is beaten once the opponent is level with it or past it toward the hoop it defends:
// player 1 at x = 2 is beaten by an opponent at 2 or 1, but not at 3.
bool PlayerController::BeetAt(float own, float other) const { return isPlayer2 ? other >= own : other <= own; }

bool PlayerController::IsCloselyDefended() const {
    // MayBeCloselyDefended comes first because it rules out a missing opponent before the position
    // is read.
    return MayBeCloselyDefended() && DefenderCloseAhead(transform().position().x, opponent->transform().position().x);
}

bool PlayerController::MayBeCloselyDefended() const {
    if (isPeformingStepBack || stepBackTimer < 0.55f || isPerformingFirstDribble || !opponent) return false;
    // A defender who is jumping or crouching for a jump does not slow the handler.
    return opponent->grounded && !opponent->springing;
}

bool PlayerController::DefenderCloseAhead(float own, float other) const {
    // For player 1 at x = 0 the defender must stand between 0.15 and 2.25; player 2 uses the
    // mirrored range.
    return isPlayer2 ? (own - 2.25f < other && other < own - 0.15f) : (own + 0.15f < other && other < own + 2.25f);
}

float PlayerController::GetDistanceForLayup() const {
    // A fast drive can start a layup from 2.5 times the usual distance. Moving away faster than 2
    // returns 0, which no distance is below, so the shot becomes a jump shot.
    float v = TowardHoopSpeed();
    if (v > 4) return Shooter::LAYUP_DISTANCE * 2.5f;
    if (v < -2) return 0;
    return Shooter::LAYUP_DISTANCE;
}

bool PlayerController::IsDunk(float distance) const {
    // Asked by ShotStart within layup range: a dunk needs some run-up distance, speed toward the
    // hoop and energy. A failed test leaves an ordinary layup.
    return distance > 2.25f && TowardHoopSpeed() > 3.8f && !OwnTired();
}

bool PlayerController::BallShouldFlicker() const {
    if (!opponentSprintBar || !opponentSprintBar->isFull || !OwnTired() || jumpShotWindingup || !grounded) return false;
    // The warning comes after 1.75 s for a user in a one-player match and after 2.25 s otherwise.
    // In a scrimmage it is kept for the computer's character.
    const float held = isComputer || Match().TwoPlayerMode() ? 2.25f : 1.75f;
    if (timeWithBall <= held) return false;
    return !Match().InScrimmage() || isComputer;
}

// ---------------------------------------------------------------- facing

void PlayerController::FaceCorrectDirection(bool isBeet) { FaceDirection(isBeet, hasBall ? DistanceToHoop() : 0.f); }

void PlayerController::FaceDirection(bool isBeet, float distance) {
    // Close to the hoop the handler keeps its facing, so running underneath does not turn it
    // around in front of a layup.
    if (hasBall && distance < GetDistanceForLayup() && !isWindingUpFirstDribble) return;
    if (!grounded) return;
    bool wantRight = facingRight;
    if (hasBall || (OpponentHasBall() && !isBeet)) {
        // The handler and a defender who is not beaten both face the end they attack, even while
        // moving backward.
        wantRight = !isPlayer2;
    } else if (std::fabs(Velocity().x) >= 0.2f) {
        if (move > 0) wantRight = true;
        if (move < 0) wantRight = false;
    } else if (GameObject* ball = Match().CurrentBall()) {
        // Looked up once a ball, as the feet zone's poll does.
        Rigidbody2D* body = ballBody_.Get();
        if (!body || &body->gameObject() != ball) ballBody_ = body = ball->GetComponent<Rigidbody2D>();
        float bx = body ? body->position().x : ball->transform().position().x;
        float x = transform().position().x;
        // Within 2 units of the ball the facing stays as it is, so a ball overhead does not make
        // the character turn back and forth.
        if (bx + 2 < x) wantRight = false;
        if (bx - 2 > x) wantRight = true;
    }
    if (wantRight != facingRight) Flip(false);
}

bool PlayerController::Flip(bool newPlay) {
    if (!newPlay) {
        // A new play skips the waits for a settled catch and landing. The half-second pause below
        // still applies to it, which is why Reset sets that clock to 10 before calling here.
        if (hasBall && timeWithBall < 0.3f && !jumpShotWindingup && !isWindingUpFirstDribble) return false;
        if (!grounded || timeOnGround < 0.2f) return false;
    }
    if (timeSinceLastLastFlip < 0.5f && !jumpShotWindingup) return false;
    timeSinceLastLastFlip = 0;
    facingRight = !facingRight;
    // The message carries the mirrored state: true means facing left.
    if (global_CTRL) global_CTRL->SendMessage("SetFlip", Value{!facingRight});
    return true;
}

// ---------------------------------------------------------------- energy

void PlayerController::SetSprintBarGeneration() {
    if (!sprintBar) return;
    float& generate = sprintBar->generate;
    const float r = energyRegenerationSpeed;
    if (hasBall && move != 0 && !jumpShotWindingup) {
        // The opponent being beaten means this character has got past. The flag makes the trigger
        // fire once on the way past and once when the defender is back in front; the rate is left
        // unchanged while past.
        if (hasDribble && opponent && opponent->IsBeet()) {
            if (!hasBeetDefender) {
                hasBeetDefender = true;
                AnimTrigger("BeetDefender");
                if (timeWithBall > 1 && IsMovingTowardHoop(move)) {
                    PlaySound("whoose_low");
                    if (!isPerformingFirstDribble) Match().PlayCrossesOver();
                }
            }
        } else if (hasDribble) {
            if (!isWindingUpFirstDribble && !isPerformingFirstDribble) {
                generate = -1;
                if (hasBeetDefender) {
                    hasBeetDefender = false;
                    AnimTrigger("DefenderBackInFront");
                    if (timeWithBall > 1) PlaySound("whoose_low");
                }
            }
        } else {
            // Winding up with no dribble left costs energy during the first half of the windup,
            // then nothing.
            generate = isWindingUpFirstDribble && firstDribbleWindupTimer < firstDribbleWindupTimerLength / 2 ? -1.15f
                                                                                                            : 0.f;
        }
        return;
    }
    // The order sets the priority: the beginner's bonus beats the costs below it, and a shot
    // windup beats a spring. Resting regains energy after 0.25 s on the ground. If no branch
    // applies, the last rate stays in force.
    if (sneakyFastEnergyWhenOpponentTired && OpponentTired() && grounded) generate = r * 2.25f;
    else if (jumpShotWindingup) generate = -1;
    else if (springing) generate = -1.5f;
    else if (!grounded && !lastAirWasFromShot) generate = -1;
    else if (move != 0) generate = 0;
    else if (hasBall) generate = isComputer ? -0.4f : -0.2f;
    else if (timeOnGround > 0.25f) generate = r;
}

// ---------------------------------------------------------------- possession

void PlayerController::GetBall() {
    AnimBool("ShootingBall", false);
    AnimBool("HasBall", true);
    AnimBool("HasTripleThreat", true);
    hasBall = hasDribble = hasTripleThreat = true;
    isDribbling = false;
    SetDunkProbe(false);
    // Drops the press that may have won the ball; otherwise Update would start a shot with it at
    // once.
    jumpButtonDown = jumpButtonUp = false;
    dunkWindingup = false;
    // A catch in the air keeps its sideways drift.
    if (grounded) SetVelocityX(0);
    ballJustStolen = false;
    timeWithoutBall = 0;
    currentAcceleration = 0;
    numFirstDribbleWindupsThisPossesion = 0;
    MatchHooks& match = Match();
    match.PlayerGotBall();
    if (animatedBall) match.DrawnBallFollow(*animatedBall);
    match.DrawnBallSortingLayer(isPlayer2 ? "Player2" : "Player");
    PlaySound("slap_deeper");
    // Needs hasBall already set, so the character turns toward the hoop it attacks.
    FaceCorrectDirection(false);
    if (computerAI) computerAI->GotBall();
    if (!isComputer && !match.TwoPlayerMode()) match.VibrateGotBall();
    if (!isPlayer2 && match.InTutorial()) StartRoutine(match.TutorialGotBall());
}

void PlayerController::BallStolen() {
    PlaySound("air_pump");
    AnimBool("HasBall", false);
    AnimTrigger("BallStolen");
    timeWithBall = 0;
    hasBall = false;
    ballJustStolen = true;
    if (jumpShotWindingup) {
        // The victim's windup turns into the defensive jump after the crouch.
        jumpShotWindingup = false;
        // springTimer was held at 0 during the windup, so the crouch runs its full length before
        // JumpBlock.
        springing = true;
    }
    isJumpShooting = false;
}

// ---------------------------------------------------------------- life cycle

void PlayerController::Reset() {
    currentAcceleration = 0.1f;
    hasBall = springing = springWhenPlayerLands = startingLayup = jumpShotWindingup = moveToHangOnRim = false;
    jumpButtonDown = jumpButtonUp = false;
    springTimer = jumpShotWindupTimer = firstDribbleWindupTimer = timeSinceStartOfPlay = 0;
    // Ten seconds lies beyond the fixed waits these clocks are tested against, so a flip, a spring
    // or a new triple threat is possible from the first moment of a play.
    timeWithoutBall = timeSinceLastLastFlip = timeSinceLastSpring = timeSinceLastShot = 10;
    stepBackTimer = firstDribbleTimer = 10;
    AnimBool("HasBall", false);
    AnimBool("Springing", false);
    SetDunkProbe(false);
    if (rig2D)
        rig2D->MovePosition({startPosX, startPosY});
    else
        transform().SetPosition({startPosX, startPosY});
    // Equal values mean the wrong way round: player 1 starts facing right and player 2 facing
    // left.
    if (facingRight == isPlayer2) Flip(true);
    SetScale();
}

void PlayerController::SetScale() {
    transform().SetLocalScale({size, size});
    // The head scales against the body: a size of 1 gives 1.09 and a size of 1.2 gives 0.89.
    if (animatedHead) animatedHead->transform().SetLocalScale({2.09f - size, 2.09f - size});
}

void PlayerController::NewGame() {
    if (sprintBar) sprintBar->Reset();
    hasBeenTired = false;
}

void PlayerController::OnTipOff(bool ballToP1, bool ballToP2, bool extraHighBall, bool hardForUserToGet) {
    currentAcceleration = 0;
    if (computerAI && computerAI->BrainEnabled())
        StartRoutine(computerAI->OnTipOff(ballToP1, ballToP2, extraHighBall, hardForUserToGet));
}

void PlayerController::ResetAnimTriggers() {
    if (!anim) return;
    // A catch or spring trigger that has not played yet would otherwise break into the shot
    // animation.
    for (const char* t : {"PickupBall", "PickupBallMiddle", "CatchOnGround", "StartSpringing"}) anim->ResetTrigger(t);
}

// ---------------------------------------------------------------- shots

void PlayerController::ShotStart() {
    ResetAnimTriggers();
    isJumpShooting = false;
    jumpButtonUp = false;
    jumpShotWindupTimer = 0;
    startingLayup = false;
    jumpShotWindingup = true;
    isDribbling = false;

    // Distance and speed are read once at the start, so the layup and dunk choices rest on the
    // same moment.
    const float d = DistanceToHoop();
    const float layupDistance = GetDistanceForLayup();
    const bool layup = d < layupDistance;
    if (layup) {
        SetDunkProbe(true);
        dunkWindingup = IsDunk(d);
        dunkStartDistance = d;
        startingLayup = true;
        // The next ground check sets it again; the jump follows in the frame after.
        grounded = false;
        AnimBool("Ground", false);
        if (OpponentHasBrain()) opponent->computerAI->OpponentStartedLayup();
        if (animatedBall) Match().DrawnBallFix(*animatedBall);
        AnimTrigger(dunkWindingup ? "StartDunk" : "StartLayup");
        AnimBool("LastShotWasLayup", true);
        PlaySound("whoose_low_2");
    } else {
        AnimTrigger("StartJumpShotWindup");
        AnimBool("LastShotWasLayup", false);
        PlaySound("whoose_sharp_whip_quiet");
    }
    // With triple threat the character may still dribble after a pump fake.
    if (!hasTripleThreat) hasDribble = false;
    if (!isComputer) PlaySound("select");
    if (shooter) shooter->StartedShotWindup(layup);
    // jumpShotWindingup is already set, which lifts the hold-time and half-second waits in Flip. A
    // layup keeps its facing.
    FaceCorrectDirection(false);
    // Also tells the opponent's brain when the shot breaks off a dribble windup that was at least
    // half done.
    CancelWindupFirstDribble();
}

void PlayerController::JumpShot() {
    if (animatedBall) Match().DrawnBallFix(*animatedBall);
    hasDribble = false;
    isJumpShooting = true;
    AnimBool("Ground", false);
    // Makes FixedUpdate leave the velocity alone, so a shooter cannot steer in the air; JumpBlock
    // clears it and allows steering.
    lastAirWasFromShot = true;
    grounded = false;

    float force;
    if (dunkWindingup) {
        force = 676;
        // A user with a full bar who takes off 3.7 to 4.15 units from the hoop gets the higher
        // dunk; a start at 3.9 qualifies, one at 4.2 does not.
        if (!isComputer && OwnFull() && dunkStartDistance >= 3.7f && dunkStartDistance <= 4.15f) {
            force = 777;
            PlaySound("quick_applause");
            PlaySound("ascend_chime_bright_2_loud");
        }
    } else {
        force = startingLayup ? 520 : jumpShotForce;
        // A tired jump shot of 500 drops to 435, or to 475 when running at the hoop faster than
        // 3.5. Dunks need no such cut, as IsDunk turns a tired character down.
        if (OwnTired()) force *= TowardHoopSpeed() > 3.5f ? 0.95f : 0.87f;
    }
    if (rig2D) rig2D->AddForce({0, force});
    PlaySound("whoose_tennis_hit");
    timeSinceLastShot = 0;
}

Routine PlayerController::JumpBlock() {
    springing = false;
    jumpButtonDown = false;
    springTimer = 0;
    // The spring state is cleared before this test, so a character that got the ball while
    // crouching drops the jump without keeping a stale timer.
    if (hasBall) co_return;
    grounded = false;
    lastAirWasFromShot = false;
    AnimBool("Ground", false);
    // With a jumpForce of 500 this is 600, or 540 when tired. The celebration jump replaces it
    // with 675 and ignores fatigue.
    float force = jumpForce * 1.2f;
    if (OwnTired()) force *= 0.9f;
    if (celebrationSpring) {
        celebrationSpring = false;
        force = jumpForce * 1.35f;
    }
    if (rig2D) rig2D->AddForce({0, force});
    PlaySound("whoose_tennis_hit");
    if (!isPlayer2 && Match().InTutorial()) StartRoutine(Match().TutorialJumpBlocked());
    // The jump is already under way; the waits time the animation flag and the landing sound,
    // which comes 0.75 s after takeoff and does not test the ground.
    co_await WaitForSeconds(0.1f);
    AnimBool("Springing", false);
    co_await WaitForSeconds(0.65f);
    PlaySound("thump_on_floor");
}

Routine PlayerController::ShotBall(bool /*isLayup*/, bool dunkTriggered) {
    // Possession ends before the first wait, so other code sees the ball as gone from the moment
    // of release.
    AnimBool("HasBall", false);
    timeWithBall = 0;
    hasBall = false;
    SetDunkProbe(false);
    isJumpShooting = false;
    Match().DrawnBallStopFlicker();
    if (dunkTriggered) {
        // Stops in the air and hangs on the rim.
        if (rig2D) rig2D->SetBodyType(BodyType::Static);
        moveToHangOnRim = true;
        AnimTrigger("CompleteDunk");
    } else {
        AnimBool("ShootingBall", true);
        co_await WaitForSeconds(0.25f);
        AnimBool("ShootingBall", false);
    }
    if (!isPlayer2 && Match().InTutorial()) StartRoutine(Match().TutorialShotBall());
    if (dunkTriggered) {
        co_await WaitForSeconds(0.75f);
        if (rig2D) rig2D->SetBodyType(BodyType::Dynamic);
        co_await WaitForSeconds(0.35f);
    } else {
        // Together with the 0.25 s above, the landing sound of an ordinary shot comes 0.3 s after
        // the release.
        co_await WaitForSeconds(0.05f);
    }
    PlaySound("thump_on_floor");
}

void PlayerController::HangOnRim() {
    const float dt = Time::deltaTime();
    const float hoopY = shooter && shooter->hoop ? shooter->hoop->transform().position().y : 0.f;
    // Slides down and toward the hoop, frame by frame, until the dunk probe is no more than 0.4
    // above it: with the hoop at 3 it goes on while the probe is above 3.4. Without a probe the
    // slide ends at once.
    if (dunker && dunker->transform().position().y > hoopY + 0.4f) {
        Vec2 p = transform().position();
        transform().SetPosition({p.x + (isPlayer2 ? -2.25f : 2.25f) * dt, p.y - 5.5f * dt});
        return;
    }
    moveToHangOnRim = false;
    Match().PullDownHoop(isPlayer2);
    Vec2 p = transform().position();
    // Unscaled, so the last dip on the rim plays at normal pace even when the time scale has
    // changed.
    Tween::Move(gameObject(), {p.x, p.y - 0.25f}, 0.35f, Ease::OutQuad).SetUnscaled();
}

Routine PlayerController::CelebrateWin() {
    if (sprintBar) sprintBar->gameObject().SetActive(false);
    Match().HideHydrationWarning();
    // Keeps a button press from starting an ordinary spring during the wait below.
    timeSinceLastSpring = 0;
    // Set before the wait, so FixedUpdate already steers the character toward the middle.
    // JumpBlock uses the flag for the higher jump and clears it.
    celebrationSpring = true;
    AnimBool("GameOver", true);
    co_await WaitForSeconds(0.5f);
    // Starts the crouch directly, without the press and the waits that SpringClock asks for; its
    // timer then leads to JumpBlock.
    springing = true;
    AnimTrigger("StartSpringing");
    AnimBool("Springing", true);
}

}  // namespace corvana
