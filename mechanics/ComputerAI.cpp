/*
 * Plays one side of a match by working a virtual stick and jump button. FixedUpdate decides: it
 * advances timers, picks a defence, lets MovementStep choose a direction and perhaps start a shot
 * or block, then works the button; Update passes the result on as presses and releases. Shots and
 * blocks are routines that may wait before holding the button, and flags such as aboutToShoot and
 * aboutToSpring keep others from starting meanwhile. Positions are judged in a frame where the
 * attack runs toward lower x, and Side turns directions back to the world. Rolls weighted by the
 * director's levels vary timing and choices.
 */
#include "mechanics/ComputerAI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace corvana {

namespace {

/// The usual roll, an int in [0, 100).
int Roll() { return Random::Range(0, 100); }

// The tests below go by the location's number, so reordering that enum would change their answers.
bool LocIs(const PlayerState& s, int n) { return static_cast<int>(s.currentLocation) == n; }

}  // namespace

// ---------------------------------------------------------------- wiring

void ComputerAI::SetOpponentState(PlayerState& state) {
    opponentState = &state;
    state.observer = this;
}

float ComputerAI::Side() const {
    if (!hooks_) return 1.f;
    // Inside the step the kept read already says it.
    const bool player2 = (kept_ & kKeptSelf) ? selfRead_.isPlayer2 : hooks_->SelfIsPlayer2();
    // An xMovement of -1, toward the attacked hoop, is -1 in the world for player 2 and +1 for
    // player 1.
    return player2 ? 1.f : -1.f;
}

namespace {
// A fresh read written over its slot; inside the step the slot then stands
// for the step.
template <class T, class Fill>
const T& ReadInto(T& slot, unsigned& kept, bool readingOnce, unsigned bit, Fill fill) {
    // The returned reference is to the slot itself, so outside a step a later read changes what an
    // earlier reference shows. Within a step the kept bit lets the value hold still, and decisions
    // see one moment.
    fill(slot);
    if (readingOnce) kept |= bit;
    return slot;
}
}  // namespace

const BrainCharacterBasics& ComputerAI::ReadSelf() const {
    // The widest read, taken every step: filled in place, not copied.
    return ReadInto(selfRead_, kept_, readingOnce_, kKeptSelf, [this](BrainCharacterBasics& slot) {
        if (hooks_)
            hooks_->ReadSelfBasics(slot);
        else
            slot = BrainCharacterBasics{};
    });
}
const BrainCharacterGear& ComputerAI::ReadGear() const {
    return ReadInto(gearRead_, kept_, readingOnce_, kKeptGear,
                    [this](BrainCharacterGear& slot) { slot = hooks_ ? hooks_->SelfGear() : BrainCharacterGear{}; });
}
const BrainOpponentView& ComputerAI::ReadOpp() const {
    // Read on most steps: filled in place, as ReadSelf is.
    return ReadInto(oppRead_, kept_, readingOnce_, kKeptOpp, [this](BrainOpponentView& slot) {
        if (hooks_)
            hooks_->ReadOpponentView(slot);
        else
            slot = BrainOpponentView{};
    });
}
const BrainCharacterMeasures& ComputerAI::ReadMeasures() const {
    return ReadInto(measuresRead_, kept_, readingOnce_, kKeptMeasures,
                    [this](BrainCharacterMeasures& slot) {
                        slot = hooks_ ? hooks_->SelfMeasures() : BrainCharacterMeasures{};
                    });
}

struct ComputerAI::StepReads {
    ComputerAI& brain;
    explicit StepReads(ComputerAI& b) : brain(b) { brain.readingOnce_ = true; }
    // Nothing is kept past the step: the characters move on before the next.
    ~StepReads() {
        // Runs on each way out of FixedUpdate, so routines that resume between steps read fresh
        // values.
        brain.readingOnce_ = false;
        brain.kept_ = 0;
    }
};

BrainDirectorValues ComputerAI::DirectorNow() const {
    // Asks the director afresh, unlike the copies SetStats takes, so a change to neverShoot counts
    // at once.
    if (hooks_)
        if (auto d = hooks_->Director()) return *d;
    return {};
}

bool ComputerAI::CloseToWinning() const { return hooks_ && hooks_->CloseToWinning(); }
bool ComputerAI::InScrimmage() const { return hooks_ && hooks_->InScrimmage(); }

// ---------------------------------------------------------------- life cycle

void ComputerAI::Start() { StartRoutine(SetStatsLater()); }

Routine ComputerAI::SetStatsLater() {
    // The match director sets the first play's levels during its own start.
    co_await WaitForSeconds(0.75f);
    SetStats();
}

void ComputerAI::SetStats() {
    if (!hooks_) return;
    auto d = hooks_->Director();
    // With no director the present levels stay. OnTipOff calls this too, so new levels take hold
    // at each tip-off.
    if (!d) return;
    offenseLevel = d->offenseLevel;
    defenseLevel = d->defenseLevel;
    canWin = d->canWin;
    computerNoWayPhysicallyPossibleToWin = d->noWayPhysicallyPossibleToWin;
    shouldWin = d->shouldWin;
    defeatJoeOffense = d->defeatJoeOffense;
    defeatJoeDefense = d->defeatJoeDefense;
    xMovementChangeUpdateTimerResetValue = d->xMovementChangeUpdateTimerResetValue;
    maxSecondsStuckDribblingIntoDefender = d->maxSecondsStuckDribblingIntoDefender;
}

// ---------------------------------------------------------------- the frame

void ComputerAI::Update() {
    // jumpButtonLast is left alone while paused, so a press or release from just before the pause
    // still goes out after it.
    if (!hooks_ || Time::timeScale() <= 0) return;
    // Each edge lasts one frame, as a person's press does.
    const bool edge = jumpButton != jumpButtonLast;
    jumpButtonLast = jumpButton;
    // With the button up last frame and down now, edge is true and only the press is sent. A press
    // and release that both fall between two frames leave no edge at all.
    hooks_->SetInputs(Side() * static_cast<float>(xMovement), edge && jumpButton, edge && !jumpButton);

    if (showInputDebug) WriteInputDebug();
}

void ComputerAI::WriteInputDebug() {
    const BrainCharacterBasics& self = Self();
    const int worldMove = static_cast<int>(Side()) * xMovement;
    char buf[160];
    std::string s = worldMove < 0 ? "< " : worldMove > 0 ? "  >" : "  ";
    s += jumpButton ? " ^" : "  ";
    if (canWin) s += "CW";
    if (shouldWin) s += "SW";
    if (defeatJoeOffense) s += " DJO";
    if (defeatJoeDefense) s += " DJDef";
    if (computerNoWayPhysicallyPossibleToWin) s += "NP";
    std::snprintf(buf, sizeof buf, "\nDM:%.2f\nSA:%.0f\nO:%d  D:%d\nFreq%g Stuck%g", self.defendedMultiplier,
                  Gear().playerShootingArch, offenseLevel, defenseLevel, xMovementChangeUpdateTimerResetValue,
                  maxSecondsStuckDribblingIntoDefender);
    inputDebug = s + buf;
}

void ComputerAI::FixedUpdate() {
    if (!hooks_) return;
    StepReads once(*this);
    const float dt = Time::deltaTime();
    const BrainCharacterBasics& self = Self();

    secondsSincePumpFaking += dt;
    if (self.hasBall) {
        secondsTravelingToCurrentShootDest += dt;
    } else {
        // Without the ball no shot is pending, and the travel clock starts from zero at the next
        // catch.
        aboutToShoot = false;
        secondsTravelingToCurrentShootDest = 0;
    }

    if (self.secondsStuckDribblingIntoDefender > maxSecondsStuckDribblingIntoDefender) {
        // From 8 away the new destination is 9, or 11 from the second half on, so the brain backs
        // off instead of pushing on.
        shootCurrentDestination = GetDestForStepBack() + (hooks_->CurrentHalf() >= 2 ? 2.f : 0.f);
    } else if (secondsTravelingToCurrentShootDest >= maxSecondsTravelingToShootDest) {
        // Making the present distance the destination counts as having arrived, so MoveWithBall
        // can shoot from here.
        shootCurrentDestination = Measures().distanceToHoop;
        secondsTravelingToCurrentShootDest = 0;
    }

    SetDefense();
    MovementStep();

    if (Self().timeWithBall > maxTimeWithBall) {
        // Each step past the limit takes 5 off it, down to 5: 12 becomes 7, then 5.
        // EmergencyShot's flags keep the repeated calls from pressing again.
        maxTimeWithBall = std::max(maxTimeWithBall - 5.f, 5.f);
        EmergencyShot();
    }

    // The jump button.
    if (holdJumpButtonUntilPeak) {
        const BrainCharacterBasics& now = Self();
        jumpButton = true;
        secondsHoldingUntilPeak += dt;
        // A press that came within one step of its release never reached the
        // character: give the hold up rather than hold the button forever.
        const bool neverJumped = secondsHoldingUntilPeak > kMaxGroundedPeakHold && now.timeNotGrounded <= 0;
        // Falling at 0.1 or faster marks the peak as just passed; the 0.15 s off the ground keeps
        // a downward speed around take-off from counting.
        if ((Gear().velocity.y <= -0.1f && now.timeNotGrounded > 0.15f) || neverJumped) {
            jumpButton = false;
            holdJumpButtonUntilPeak = false;
        }
    } else if (secondsToHoldJumpButton > 0) {
        // The timed hold counts down only while no hold to the peak is on, so it is paused
        // meanwhile, not lost.
        jumpButton = true;
        // A step-back pauses the hold so the shot starts from the new spot.
        if (!Self().isPeformingStepBack) secondsToHoldJumpButton -= dt;
    } else {
        jumpButton = false;
        // A fake ends on the step its hold runs out. If it turns into a shot, jumpButton is set
        // again within this step, so Update sees no release and the press carries on.
        if (pumpFaking) CompletedPumpFake();
    }
    if (!holdJumpButtonUntilPeak) secondsHoldingUntilPeak = 0;
}

void ComputerAI::MovementStep() {
    const float dt = Time::deltaTime();
    const BrainCharacterBasics& self = Self();
    if (self.timeSinceStartOfPlay < timeToWaitBeforeCanMove) {
        xMovement = 0;
        return;
    }
    if (isJabStepping) {
        xMovement = JabStep();
        return;
    }
    const float x = FrameX(self.position.x);
    // Worked out even when the timer will discard the direction, because these calls also start
    // shots and blocks and pick destinations.
    const int candidate = self.hasBall ? MoveWithBall(xMovement, x) : MoveWithoutBall(xMovement, x);

    // The opponent is read only where a term needs it: with the ball, most
    // steps need nothing of it.
    const bool forced =
        (defeatJoeOffense && !(Opp().hasBall && !self.hasBall)) || (defeatJoeDefense && Opp().hasBall);
    if (forced || xMovementChangeUpdateTimer > xMovementChangeUpdateFreq) {
        const BrainCharacterBasics& now = Self();
        // Within 0.05 s of landing against a ball holder the old direction stands, though the
        // timer still starts over.
        if (!(now.timeOnGround < 0.05f && Opp().hasBall)) xMovement = candidate;
        // The wait for the next change is the frequency limit less this value, so a negative reset
        // lengthens it.
        xMovementChangeUpdateTimer = xMovementChangeUpdateTimerResetValue;
    }
    xMovementChangeUpdateTimer += dt;
}

void ComputerAI::EmergencyShot() {
    if (shootingEmergencyShot || shotEmergencyShot || DirectorNow().neverShoot) return;
    Hold(2);
    // Stays set until GotBall or OnTipOff clears it, so the press is made once until then.
    shotEmergencyShot = true;
}

// ---------------------------------------------------------------- jump ball and jumps

Routine ComputerAI::OnTipOff(bool ballToP1, bool ballToP2, bool extraHighBall, bool hardForUserToGet) {
    const bool mine = Self().isPlayer2;
    // Both can be false, when the toss favours neither side; the brain then jumps after the
    // neutral delay below.
    const bool toOpponent = mine ? ballToP1 : ballToP2;
    const bool toMe = mine ? ballToP2 : ballToP1;

    shootingEmergencyShot = false;
    shotEmergencyShot = false;
    timeToWaitBeforeCanMove = toOpponent ? 1.0f : 0.55f;
    SetStats();
    if (toOpponent) co_return;

    float delay;
    if (toMe) {
        if (extraHighBall && !hardForUserToGet)
            delay = Roll() < 50 ? 0.7f : 0.6f;
        else if (extraHighBall)
            delay = Roll() < 50 ? 0.27f : 0.14f;
        else if (hardForUserToGet)
            delay = Roll() < 50 ? 0.12f : 0.08f;
        else
            delay = 0.3f;
        // With a delay of 0.7 the brain may not move until 0.95, a quarter second after the jump
        // is due.
        if (extraHighBall || hardForUserToGet) timeToWaitBeforeCanMove = delay + 0.25f;
    } else {
        delay = hardForUserToGet ? (Roll() < 50 ? 0.55f : 0.42f) : 0.75f;
    }
    co_await WaitForSeconds(delay);
    StartRoutine(Spring(true));
}

Routine ComputerAI::Spring(bool noDelay) {
    if (!noDelay) {
        const BrainCharacterBasics& self = Self();
        if (self.springing || InScrimmage() || self.timeWithoutBall < 0.75f || shootingEmergencyShot) co_return;
    }
    xMovementChangeUpdateTimer = xMovementChangeUpdateTimerResetValue;
    // Read by MoveWithoutBall, which would otherwise start another block on each step while this
    // one waits. It must be cleared on each way out from here, or the brain would stop answering
    // wind-ups.
    aboutToSpring = true;
    if (noDelay) {
        Hold(0.65f);
        aboutToSpring = false;
        co_return;
    }
    const float delay = GetSpringDelay();
    if (delay > 0) co_await WaitForSeconds(delay);
    // The second roll matters only when the first fails: 90 percent jump, or 0.9 + 0.1 * 0.75 =
    // 97.5 percent with defeatJoeDefense.
    if (Roll() < 90 || (defeatJoeDefense && Roll() < 75)) Hold(0.65f);
    aboutToSpring = false;
}

float ComputerAI::GetSpringDelay() {
    float delay;
    if (defendingLayup) {
        // Used up here, so the layup timing applies to one block.
        defendingLayup = false;
        if (defeatJoeDefense && Random::Range(0, 100) >= 2)
            delay = 0.01f;
        else if (CloseToWinning())
            delay = 0.4f;
        else if (Roll() >= 50)
            delay = 0.08f;
        else
            delay = Roll() < 50 ? 0.3f : 0.01f;
    } else {
        // r runs from 1 to 99: without defeatJoeDefense, a level of 50 gives the shorter delays 49
        // times in 99, a level of 100 each time and a level of 1 never.
        const int r = Random::Range(1, 100);
        if (r < defenseLevel || defeatJoeDefense)
            delay = Roll() < 50 ? 0.1f : 0.15f;
        else
            delay = Roll() < 50 ? 0.55f : 0.35f;
    }
    // One time in ten, or one in forty with defeatJoeDefense, the delay chosen above gives way to
    // a nearly instant jump.
    if (!(Roll() < 90 || (defeatJoeDefense && Roll() < 75))) delay = Roll() < 50 ? 0.05f : 0.01f;
    return delay;
}

// ---------------------------------------------------------------- defence

void ComputerAI::SetDefense() {
    defenseTimer += Time::deltaTime();
    // Until the length has passed the stance is not drawn again. MoveWithoutBall reads the same
    // timer as the stance's age, and the dribble reactions set it to change how long a stance
    // lasts.
    if (defenseTimer <= defenseLength) return;
    defenseTimer = 0;
    const BrainOpponentView& opp = Opp();
    if (xMovement != 0) {
        SetNewDefenseLocation();
        SetAnticipateShotTime();
    } else if (opp.barTired && opp.timeWithBall > 2.25f && !Gear().barTired && (Roll() >= 50 || defeatJoeDefense)) {
        defense = DEFENSE_STEEL;
    } else if (Roll() >= 25) {
        SetNewDefenseLocation();
        SetAnticipateShotTime();
    }
    const PlayerState* st = opponentState.Get();
    // Tested after the stance is settled, whichever branch did it. Locations 4 and 5 count each
    // time, location 3 one time in ten.
    if (st && opp.isUnderHoop && (!defeatJoeDefense || Roll() >= 50) &&
        (LocIs(*st, 4) || LocIs(*st, 5) || (LocIs(*st, 3) && Roll() >= 90)))
        StartRoutine(Spring(true));
}

void ComputerAI::SetNewDefenseLocation() {
    // Random::Range leaves out its top, so the stance is one of the numbers 0 to 2.
    defense = defeatJoeDefense ? DEFENSE_STANDARD : Random::Range(0, 3);
}

void ComputerAI::SetAnticipateShotTime() {
    const int r = Roll();
    // Without defeatJoeDefense the split is about a third each: 66 to 99 gives 0.38, below 33
    // gives 0.15, the rest 0.25. Waiting longer makes a fake less likely to draw a jump, and more
    // than three fakes bring 0.38 regardless of the roll.
    if (r > 65 || (defeatJoeDefense && r >= 5) || Opp().numPumpFakes > 3)
        anticipateShotTime = 0.38f;
    else
        anticipateShotTime = r < 33 ? 0.15f : 0.25f;
}

int ComputerAI::MoveWithoutBall(int m, float x) {
    const BrainCharacterBasics& self = Self();
    const BrainOpponentView& opp = Opp();

    if (opp.hasBall) {
        // Positive offsets stand on the brain's own basket side of the ball holder, negative ones
        // beyond the holder.
        float offset = 1.1f;
        switch (defense) {
            case DEFENSE_NO_JUMPSHOT: offset = 0.5f; break;
            case DEFENSE_NO_DRIVE: offset = 2.5f; break;
            case DEFENSE_STEEL: offset = -2.5f; break;
            default: break;
        }
        if (opp.isUnderHoop) offset = 0.9f;
        // The offset is already chosen, so this stance first shows in the next step.
        if (defeatJoeDefense && opp.jumpShotWindupTimer > 0.05f) defense = DEFENSE_NO_JUMPSHOT;

        if (opp.jumpShotWindingup && !self.springing && !aboutToSpring &&
            opp.jumpShotWindupTimer > anticipateShotTime) {
            StartRoutine(Spring(false));
            return m;
        }
        const float ux = FrameX(opp.position.x);
        // The court limit behind the brain's own basket is +maxX in its
        // attacking frame on either side; mirroring it as a world x would
        // freeze the user-side brain whenever the ball holder got past it.
        if (x > self.maxX && x < ux + 1.1f) return 0;
        // With the holder at 2 and an offset of 1.1 the spot is 3.1, and from 3.0 to 3.2 the brain
        // counts as there; without that band it would jitter around the spot.
        const float spot = ux + offset;
        if (x > spot + 0.1f) return -1;
        if (x < spot - 0.1f) return 1;
        if (defenseTimer >= 0.5f) defense = DEFENSE_STANDARD;
        return self.grounded ? 0 : m;
    }

    GameObject* b = ball.Get();
    if (!b && hooks_) {
        b = hooks_->CurrentBall();
        ball = b;
    }
    if (b && self.timeOnGround >= GetFetchBallDelay()) {
        const Vec2 p = b->transform().position();
        const float bx = FrameX(p.x);
        const float margin = p.y > -1 ? 0.5f : 0.1f;
        int dir = 0;
        if (x < bx - margin)
            dir = 1;
        else if (x > bx + margin)
            dir = -1;
        // A height of -0.95 or more implies the wider margin, so the sideways reach here is 5.
        // Levels below 10 do not jump for the ball, nor does the brain in the first 3 s of a play.
        if (bx < 5.75f && std::fabs(x - bx) < 10 * margin && p.y >= -0.95f && defenseLevel >= 10 &&
            self.timeSinceStartOfPlay > 3)
            StartRoutine(Spring(true));
        return dir;
    }
    if (b) {
        // The clock first: the ball's age costs a component search.
        if (self.timeSinceLastShot < 0.75f || hooks_->BallSecondsAlive(*b) > 0.75f) return 0;
        return m;
    }
    return m;
}

// The time the brain must have been on the ground before it goes for a loose ball, so that landing
// costs it a moment.
float ComputerAI::GetFetchBallDelay() const {
    if (InScrimmage()) return 3.5f;
    const BrainCharacterBasics& self = Self();
    if (self.timeSinceStartOfPlay < timeToWaitBeforeCanMove + 0.5f) return 0;
    if (self.lastAirWasFromShot) {
        if (defeatJoeOffense) return 0.08f;
        // Level 60 waits 0.4 + 0.35 = 0.75 s after its own shot, 99 waits 0.36 and 100 drops to
        // 0.2.
        return offenseLevel < 100 ? (100 - offenseLevel) * 0.01f + 0.35f : 0.2f;
    }
    return offenseLevel < 20 ? 0.5f : 0.f;
}

void ComputerAI::OpponentPumpFaked(int n) {
    if (Roll() >= DirectorNow().chanceOfGoingForPumpFake) return;
    if (n > 3 && defense == DEFENSE_STANDARD) return;
    if (Self().timeOnGround < 0.15f && Roll() < 50) return;
    StartRoutine(Spring(false));
    // A move back toward its own basket stops for the jump, and the timer reset below delays the
    // next change of direction.
    if (xMovement == 1) xMovement = 0;
    xMovementChangeUpdateTimer = xMovementChangeUpdateTimerResetValue;
}

void ComputerAI::OpponentStartedFirstDribbleWindup(int numWindups) {
    const BrainCharacterBasics& self = Self();
    const BrainOpponentView& opp = Opp();
    if (!self.grounded || self.springing || opp.barTired || !opp.hasTripleThreat) return;
    defense = DEFENSE_NO_DRIVE;
    defenseTimer = Roll() < 50 ? 1.5f : 2.5f;
}

void ComputerAI::OpponentCancelledFirstDribbleWindup(int numWindups) {
    Log::Write("OpponentCancelledFirstDribbleWindup(): numWindups=", numWindups);
    const BrainCharacterBasics& self = Self();
    // The chance of ignoring it is 10 percent per windup: 30 for three, certain from ten on.
    if (!self.grounded || self.springing || Opp().barTired || Roll() < 10 * numWindups) return;
    defense = DEFENSE_NO_DRIVE;
    // A negative start lengthens the stance: from -1.5 it takes 2 s to reach the 0.5 at which
    // MoveWithoutBall may return to standard, from -0.55 about 1.05 s.
    defenseTimer = defeatJoeDefense ? 2.5f : (Roll() < 50 ? -1.5f : -0.55f);
}

void ComputerAI::OpponentStartedLayup() {
    // Set before the routine starts, since GetSpringDelay picks its timing by it.
    defendingLayup = true;
    if (isActiveAndEnabled()) StartRoutine(Spring(false));
}

// ---------------------------------------------------------------- perception tests

bool ComputerAI::IsOpenForStartingShotWindup() const {
    const PlayerState* s = opponentState.Get();
    if (!s) return false;
    // Location 0 is open whatever the opponent does; otherwise he must be moving away, at location
    // 1 or during a jump wind-up. With no known opponent the answer is no, as in the tests below.
    return LocIs(*s, 0) || (LocIs(*s, 1) && s->currentMomemtum == Momemtum::MovingAwayFromBall) ||
           (s->currentAction == Action::WindingUpJump && s->currentMomemtum == Momemtum::MovingAwayFromBall);
}

bool ComputerAI::IsDrivingLaneOpen() const {
    const PlayerState* s = opponentState.Get();
    if (!s) return false;
    // Locations 3 to 5 leave the lane open outright. At 2 the opponent must be busy with a jump,
    // and at 1 winding one up toward the ball.
    return LocIs(*s, 3) || LocIs(*s, 4) || LocIs(*s, 5) ||
           (LocIs(*s, 2) &&
            (s->currentAction == Action::WindingUpJump || s->currentAction == Action::JumpingOnTheWayUp)) ||
           (LocIs(*s, 1) && s->currentAction == Action::WindingUpJump &&
            s->currentMomemtum == Momemtum::MovingToBall);
}

bool ComputerAI::DrivingLanePossiblyOpen() const {
    const PlayerState* s = opponentState.Get();
    return (s && LocIs(*s, 2)) || IsDrivingLaneOpen();
}

bool ComputerAI::IsOpenForShootingThePumpFake() const {
    const PlayerState* s = opponentState.Get();
    if (!s) return false;
    return LocIs(*s, 0) || LocIs(*s, 5) ||
           (s->currentAction == Action::JumpingOnTheWayUp && s->currentMomemtum == Momemtum::MovingAwayFromBall) ||
           (s->currentAction == Action::WindingUpJump &&
            (s->currentMomemtum == Momemtum::MovingAwayFromBall ||
             (s->currentMomemtum == Momemtum::None && LocIs(*s, 1))));
}

bool ComputerAI::MightBeOpenForShootingThePumpFake() const {
    const PlayerState* s = opponentState.Get();
    if (!s) return false;
    return s->currentMomemtum == Momemtum::MovingAwayFromBall ||
           (!LocIs(*s, 2) && !LocIs(*s, 3) && s->currentMomemtum != Momemtum::MovingToBall) ||
           s->currentAction == Action::JumpingOnTheWayUp || IsOpenForShootingThePumpFake();
}

bool ComputerAI::IsReasonableShotDistance(float d) const {
    constexpr float kThree = 9.9f;
    // The limit is 10.4, or 11.9 with an arch of 84 or more.
    return d < kThree + 0.5f || (Gear().playerShootingArch >= 84 && d < kThree + 2);
}

// ---------------------------------------------------------------- offence

void ComputerAI::GotBall() {
    // Every possession may end in an emergency shot, not only the first of a play.
    shotEmergencyShot = false;
    numStepBacks = 0;
    numPumpFakes = 0;
    lastMoveWasStepback = Roll() >= 50;
    numStepBackReqBeforeShooting = (defeatJoeOffense && Gear().barFull) ? Random::Range(0, 6) : Random::Range(0, 3);
    // Last, because the choice reads the counters and the coin flip set above.
    SetShootDest();
}

float ComputerAI::GetDestForStepBack() const {
    const float d = Measures().distanceToHoop;
    // 10.5 becomes 11.5, but from 11 on the added 0.05 lies inside MoveWithBall's tolerance of
    // 0.5, so the brain stays put and counts as arrived.
    return d < 11 ? d + 1 : d + 0.05f;
}

float ComputerAI::GetDestForCrossOver() const { return Measures().distanceToHoop - 1.25f; }

bool ComputerAI::DriveToTheRack() {
    const BrainCharacterBasics& self = Self();
    // A destination nearer than 4 means a close finish is already chosen, so the answer is then no
    // even with the lane open.
    if ((IsDrivingLaneOpen() || (self.isPerformingFirstDribble && DrivingLanePossiblyOpen())) &&
        Roll() < offenseLevel && (canWin || !CloseToWinning()))
        return shootCurrentDestination >= 4;
    return false;
}

void ComputerAI::SetShootDest() {
    constexpr float kLayup = 2.1f, kThree = 9.9f;
    const BrainCharacterBasics& self = Self();
    const float d = Measures().distanceToHoop;
    const bool close = CloseToWinning();

    // The first case that fits decides. With the dribble used up, the present distance becomes the
    // destination, so the brain shoots from where it stands.
    if (!self.hasDribble) {
        shootCurrentDestination = d;
    } else if (DriveToTheRack()) {
        const int r = Roll();
        const float v = r > 66 ? 3.35f : r >= 34 ? 2.75f : (defeatJoeOffense ? 2.75f : 2.15f);
        // The lesser of the two, so a brain already closer does not back out.
        shootCurrentDestination = std::min(d, v);
    } else if (self.hasTripleThreat && numPumpFakes == 0 && d > kLayup + 2 && Roll() <= offenseLevel) {
        shootCurrentDestination = d;
        if (d > kThree + 2.1f && Random::Range(0, 50) <= offenseLevel) shootCurrentDestination = Random::Range(7.f, 10.75f);
    } else if ((numStepBacks >= numStepBackReqBeforeShooting && Gear().barFull) || (defeatJoeOffense && Gear().barTired) ||
               (!canWin && close)) {
        const float old = shootCurrentDestination;
        if ((Roll() < 50 || pumpFaking || IsDrivingLaneOpen()) && old > 0 && (old >= 8 || canWin || !close)) {
            // keep the old destination
        } else if (canWin || !close) {
            float v = Gear().barTired ? Random::Range(8.f, 11.f) : Random::Range(0.2f, 11.f);
            // A spot between 8.5 and 10.0 goes out to 10.2, just past kThree, more often the
            // higher the level.
            if (v > 8.5f && v < kThree + 0.1f && Roll() <= offenseLevel) v = kThree + 0.3f;
            shootCurrentDestination = v;
        } else {
            shootCurrentDestination = Random::Range(8.f, 10.5f);
        }
    } else if (lastMoveWasStepback) {
        shootCurrentDestination = GetDestForCrossOver();
        lastMoveWasStepback = false;
    } else {
        shootCurrentDestination = GetDestForStepBack();
        lastMoveWasStepback = true;
        // Counts toward the number GotBall drew, which holds back many shots while the bar is
        // full.
        ++numStepBacks;
    }

    // When tired, or about one time in four, the brain has 1 s to get there before FixedUpdate
    // settles for the present distance.
    if (!Gear().barTired && Roll() <= 74)
        maxSecondsTravelingToShootDest = Roll() < 50 ? 5.5f : 2.5f;
    else
        maxSecondsTravelingToShootDest = 1;
    secondsTravelingToCurrentShootDest = 0;
}

void ComputerAI::ShotStep(bool grounded) {
    if (!grounded) return;
    if (ShouldJabStep()) {
        isJabStepping = true;
        secondsJabStepping = 0;
    } else {
        Shoot();
    }
}

int ComputerAI::MoveWithBall(int m, float x) {
    if (secondsSincePumpFaking < delayAfterPumpFaking) return 0;
    // While a shot routine waits, the brain keeps its direction and picks nothing new.
    if (aboutToShoot) return m;

    const BrainCharacterBasics& self = Self();
    const float d = Measures().distanceToHoop;
    const bool stepBacksDone = numStepBacks >= numStepBackReqBeforeShooting;
    bool shotStepDone = false;
    bool drove = false;

    if (defeatJoeOffense) {
        if (self.hasDribble && (shootCurrentDestination > 4 || shootCurrentDestination <= 0) && DriveToTheRack()) {
            Log::Line("SetShootDest() [MoveWithBall() -> DriveToTheRack() == true]");
            SetShootDest();
            drove = true;
        } else if ((IsOpenForStartingShotWindup() || self.hasTripleThreat) && IsReasonableShotDistance(d) &&
                   !IsDrivingLaneOpen() && (stepBacksDone || !Gear().barFull || !self.hasDribble)) {
            ShotStep(self.grounded);
            shotStepDone = true;
        }
    }
    if (!drove && !shotStepDone && std::fabs(d - shootCurrentDestination) <= 0.5f &&
        (stepBacksDone || !Gear().barFull || self.hasTripleThreat || !self.hasDribble || d <= Measures().distanceForLayup))
        ShotStep(self.grounded);

    const BrainCharacterBasics& now = Self();
    // Read after the choices above, which may have moved it. With a destination of 6 and the hoop
    // ahead, the brain goes forward at 9, backs off at 5 and has arrived from 5.5 to 6.5.
    const float dest = shootCurrentDestination;
    const float dNow = Measures().distanceToHoop;
    const float tx = FrameX(Measures().shootTargetX);
    if (dNow > dest + 0.5f && tx < x) return -1;
    if (dNow < dest - 0.5f) return 1;
    if (tx > x) return 1;
    int dir = m;
    if (defeatJoeOffense && !now.grounded) dir = 0;
    // Arrived without a shot under way: pick the next destination.
    const bool shotUnderWay = aboutToShoot || pumpFaking || jumpButton || secondsToHoldJumpButton > 0 ||
                              holdJumpButtonUntilPeak || now.jumpShotWindingup || isJabStepping;
    // Guarded because a new destination in the middle of a shot would walk the brain away from its
    // spot.
    if (!shotUnderWay && now.grounded) SetShootDest();
    return dir;
}

int ComputerAI::JabStep() {
    const BrainCharacterBasics& self = Self();
    if (!self.hasBall) {
        // Has to be cleared when the ball is lost, or the jab step would go on overriding the
        // defensive movement.
        isJabStepping = false;
        return xMovement;
    }
    int dir = 0;
    if (self.timeWithBall > 0.25f && self.grounded) {
        secondsJabStepping += Time::deltaTime();
        dir = -1;
    }
    // With a windup of 0.4 the brain pushes forward until 0.3, stands until 0.5 and is then done.
    // If the lane may be open in that last stretch and it still has its dribble, it keeps going
    // forward instead.
    if (secondsJabStepping >= self.firstDribbleWindupTimerLength + 0.1f) isJabStepping = false;
    if (secondsJabStepping >= self.firstDribbleWindupTimerLength - 0.1f) {
        if (DrivingLanePossiblyOpen() && self.hasDribble) {
            dir = -1;
            Log::Line("SetShootDest() [SetMovement() -> DrivingLanePossiblyOpen() == true]");
            SetShootDest();
        } else {
            // Take the step back before the first-dribble windup completes.
            dir = 0;
        }
    }
    return dir;
}

bool ComputerAI::ShouldJabStep() {
    const BrainCharacterBasics& self = Self();
    if (self.isDribbling) return false;
    const PlayerState* s = opponentState.Get();
    const bool flag = defeatJoeOffense && s && LocIs(*s, 2) && Gear().barFull && self.hasDribble && Roll() >= 50;
    // Four times in five, or whenever the shot is open, only the special case held in flag leads
    // to a jab step.
    if (Roll() < 80 || IsOpenForStartingShotWindup()) return flag;
    return Gear().barFull || self.hasDribble || flag;
}

void ComputerAI::Shoot() {
    const BrainCharacterBasics& self = Self();
    if (self.jumpShotWindingup || pumpFaking || aboutToShoot || jumpButton || shootingEmergencyShot ||
        DirectorNow().neverShoot)
        return;
    const BrainCharacterMeasures& measures = Measures();
    const float d = measures.distanceToHoop;
    if (d < measures.distanceForLayup)
        StartRoutine(ShootLayup(d));
    else
        StartRoutine(ShootJumpShot());
}

Routine ComputerAI::ShootJumpShot() {
    // Set before the wait, because Shoot and MoveWithBall go by it to leave the pending shot
    // alone.
    aboutToShoot = true;
    co_await WaitForSeconds(GetShootDelay());
    const BrainCharacterBasics& self = Self();
    // defeatJoeOffense goes through the fake each time; CompletedPumpFake then decides whether it
    // becomes a real shot.
    if (((Roll() >= 50 || self.hasDribble) && Measures().closelyDefended && !InScrimmage()) || defeatJoeOffense) {
        pumpFaking = true;
        Hold(GetSecondsToHoldPumpfake());
    } else {
        Hold(GetShotLength());
        xMovement = 0;
    }
    aboutToShoot = false;
}

Routine ComputerAI::ShootLayup(float d0) {
    aboutToShoot = true;
    layupLength = Roll() < 50 ? 0.32f : 0.25f;
    const float held = Self().timeWithBall;
    // Tops the holding time up to 0.45 s: after 0.2 the wait is 0.25. From 2 or farther out the
    // wait is dropped below and the run carries on.
    float wait = held < 0.45f ? 0.45f - held : 0.f;
    if (d0 >= 2) {
        layupLength = Roll() <= 50 ? 0.25f : 0.4f;
        wait = 0;
    } else {
        xMovement = 0;
    }
    if (wait > 0) co_await WaitForSeconds(wait);

    const BrainCharacterBasics& self = Self();
    const BrainCharacterMeasures& measures = Measures();
    // Measured again after any wait, as the brain may by now be in dunk range or outside layup
    // range, whatever d0 was.
    const float d = measures.distanceToHoop;
    if (hooks_ && hooks_->SelfIsDunk(d)) {
        Hold(0.65f);
    } else if (d < measures.distanceForLayup) {
        if ((defeatJoeOffense && Gear().barTired) || (self.isPeformingStepBack && canWin))
            holdJumpButtonUntilPeak = true;
        else
            Hold(layupLength);
    } else if (defeatJoeOffense) {
        Hold(GetSecondsToHoldPumpfake());  // a short press, not a marked pump fake
    } else {
        Hold(GetShotLength());
    }
    aboutToShoot = false;
}

float ComputerAI::GetShootDelay() {
    const BrainCharacterBasics& self = Self();
    if (defeatJoeOffense) return (self.timeOnGround >= 0.5f && self.timeWithBall >= 0.5f) ? 0.01f : 0.35f;
    // Level 70 waits 0.3 s four times in five, otherwise 0.01.
    float delay = Roll() < 80 ? (100 - offenseLevel) * 0.01f : 0.01f;
    // With the ball held for 0.2 s the delay becomes 0.3, so the shot starts 0.5 s after the
    // catch.
    if (delay < 0.5f && self.timeWithBall < 0.5f) delay = 0.5f - self.timeWithBall;
    return delay;
}

float ComputerAI::GetShotLength() {
    // Both lengths fall outside the 0.84 to 0.98 drawn on the next line, a band that tiredness
    // moves down to 0.69 to 0.83.
    if (!canWin && CloseToWinning()) return Roll() < 50 ? 1.0f : 0.6f;
    if (Roll() < offenseLevel) return Random::Range(0.84f, 0.98f) - (Gear().barTired ? 0.15f : 0.f);
    return Roll() < 50 ? Random::Range(0.96f, 1.0f) : Random::Range(0.6f, 0.84f);
}

float ComputerAI::GetSecondsToHoldPumpfake() {
    const int r = Roll();
    // Lets go 0.15 to 0.35 before the wind-up completes, so the press can end as a fake: a wind-up
    // of 0.5 gives 0.15, 0.3 or 0.35.
    return Self().jumpShotWindupTimeLength - (r < 33 ? 0.35f : r < 66 ? 0.2f : 0.15f);
}

void ComputerAI::CompletedPumpFake() {
    pumpFaking = false;
    ++numPumpFakes;
    if (ShouldConvertPumpFakeToShot()) {
        jumpButton = true;
        holdJumpButtonUntilPeak = true;
        return;
    }
    secondsSincePumpFaking = 0;
    delayAfterPumpFaking = 0.5f;
    // A quarter keep 0.5, and 37.5 percent each get 0.35 and 0.15. MoveWithBall stands still for
    // that long.
    if (defeatJoeOffense && Roll() >= 25) delayAfterPumpFaking = Roll() < 50 ? 0.35f : 0.15f;
    Log::Line("SetShootDest() [CompletedPumpFake() -> cancelled the pumpfake]");
    SetShootDest();
}

bool ComputerAI::ShouldConvertPumpFakeToShot() {
    const BrainCharacterBasics& self = Self();
    if (self.isJumpShooting) return true;
    if (!defeatJoeOffense) return false;
    if (IsReasonableShotDistance(Measures().distanceToHoop) && IsOpenForShootingThePumpFake()) return true;
    // The draw is 1 or 2, so a first fake stays a fake at least half the time, while a second one
    // passes this part. The cap below ends a run of fakes: the fifth becomes a shot, or the
    // twentieth while the triple threat lasts.
    if (numPumpFakes < Random::Range(1, 3) || (!MightBeOpenForShootingThePumpFake() && Gear().barFull && Roll() < 80)) {
        if (numPumpFakes < 5) return false;
        return self.hasTripleThreat ? numPumpFakes >= 20 : true;
    }
    return true;
}

}  // namespace corvana
