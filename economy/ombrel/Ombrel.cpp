/*
 * Runs the ball from its swing above the board to its landing in a slot. Reset must come first, as
 * it starts the swing and clears the timers, and Drop then hands the body to the physics. After
 * that Update watches for a ball that stays still or takes too long, until reachedPrizeSlot is set
 * from outside or by the timeout here.
 */
#include "economy/ombrel/Ombrel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "economy/ombrel/OmbrelSounds.h"
#include "economy/ombrel/OmbrelTrail.h"
#include "economy/ombrel/PrizeSlotHolder.h"
#include "economy/ombrel/ShakeEffect.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics.h"

namespace corvana {

void Ombrel::Awake() { body_ = GetComponent<Rigidbody2D>(); }

// Volumes for n = 0 to 4 are 1, 0.67, 0.34, 0.01 and 0.
float Ombrel::InSlotBounceVolume(int n) { return std::clamp(1.f - 0.33f * static_cast<float>(n), 0.f, 1.f); }

void Ombrel::Reset() {
    // The trail stays off during the jump back to the hover point, or it would draw a streak
    // across the board.
    if (trailRenderer) trailRenderer->SetEmitting(false);
    animatorEnabled = true;
    hoverClock = 0;
    if (body_) {
        body_->SetBodyType(BodyType::Kinematic);
        body_->SetVelocity({});
        body_->SetAngularVelocity(0);
        body_->MovePosition(hoverCentre);
    }
    reachedPrizeSlot = false;
    secondsAlive = 0;
    numBouncesInSlot = 0;
    dropped_ = false;
    secondsSinceDrop_ = 0;
    secondsAtRest_ = 0;
    // An earlier wait still running would switch the trail on too soon.
    if (trailRoutine_) StopRoutine(trailRoutine_);
    trailRoutine_ = StartRoutine(EnableTrailRenderer(true));
}

void Ombrel::Drop() {
    animatorEnabled = false;
    if (body_) body_->SetBodyType(BodyType::Dynamic);
    dropped_ = true;
    secondsSinceDrop_ = 0;
}

Routine Ombrel::EnableTrailRenderer(bool enable) {
    co_await WaitForSeconds(kTrailDelay);
    if (trailRenderer) trailRenderer->SetEmitting(enable);
}

void Ombrel::Update() {
    const float dt = Engine::Current().deltaTime();
    if (animatorEnabled && body_) {
        hoverClock += dt;
        // With a period of 3 s the ball is at the right end after 0.75 s and back in the centre
        // after 1.5 s. The period must not be zero.
        const float phase = 2 * std::numbers::pi_v<float> * hoverClock / hoverPeriod;
        body_->MovePosition({hoverCentre.x + hoverHalfWidth * std::sin(phase), hoverCentre.y});
    }
    // secondsAlive also runs during the swing, so a ball that hovered longer than couldBeStuck
    // gets this force as soon as it drops.
    if (secondsAlive > couldBeStuck && body_ && !body_->isKinematic()) body_->AddForce(kStuckForce);
    secondsAlive += dt;
    if (dropped_) CheckStuck(dt);
}

void Ombrel::CheckStuck(float dt) {
    secondsSinceDrop_ += dt;
    if (reachedPrizeSlot || !body_) return;
    if (secondsSinceDrop_ > kAwardAfterDrop) {
        // Set before paying, so the timeout pays only once per Reset.
        reachedPrizeSlot = true;
        const int slot = prizeSlotHolder ? prizeSlotHolder->NearestSlot(transform().position()) : -1;
        Log::Write("Ombrel: no slot reached after ", kAwardAfterDrop, " s, paying slot ", slot);
        if (prizeSlotHolder && slot >= 0) prizeSlotHolder->BallReachedSlot(slot);
        return;
    }
    // One faster frame restarts the count; only an unbroken rest of 1.5 s leads to a push.
    secondsAtRest_ = body_->velocity().Length() < kRestSpeed ? secondsAtRest_ + dt : 0;
    if (secondsAtRest_ < kRestSeconds) return;
    secondsAtRest_ = 0;
    // Toward the middle, so a ball caught near a wall comes away from it.
    const float x = transform().position().x - hoverCentre.x;
    // A ball at x = 2 is pushed left. Within 0.05 of the middle neither side is better, so a roll
    // decides.
    const float side = std::abs(x) > 0.05f ? (x > 0 ? -1.f : 1.f) : (OmbrelCosmetics::Roll100() < 50 ? -1.f : 1.f);
    Log::Write("Ombrel: ball at rest off the slots, pushing it");
    // Multiplying by the mass makes the impulse a fixed change of velocity, whatever the ball
    // weighs.
    body_->AddForce(Vec2{side * kHardPushKick.x, kHardPushKick.y} * body_->mass(), ForceMode::Impulse);
}

void Ombrel::OnCollisionEnter2D(const Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(GROUND_TAG)) return;
    if (numBouncesInSlot >= maxBouncesInSlot) return;
    if (reachedPrizeSlot) {
        OmbrelSounds::Play("Play_ball_dribble", InSlotBounceVolume(numBouncesInSlot));
        ++numBouncesInSlot;
        return;
    }
    // The second test rolls again, so it splits only what the first left over. With even rolls
    // from 0 to 99 that is 10% dribble, 31.5% hinge and 58.5% click.
    if (OmbrelCosmetics::Roll100() >= 90)
        OmbrelSounds::Play("Play_ball_dribble", 1.f);
    else if (OmbrelCosmetics::Roll100() >= 65)
        OmbrelSounds::Play("Play_rattling_hinge");
    else
        OmbrelSounds::Play("Play_light_click_2");
}

}  // namespace corvana
