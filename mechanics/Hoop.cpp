/*
 * Turns contacts at the basket into sound, vibration and movement of the drawn parts. The rim and
 * backboard colliders shake a HoopVisual, NetTrigger passes a ball's entry on to its Net, and the
 * anchor tilts the hoop for a dunk. Sound, visual and hooks may each be absent without stopping
 * the rest of a reaction.
 */
#include "mechanics/Hoop.h"

#include "sound/GameSounds.h"
#include "mechanics/Ball.h"
#include "mechanics/HoopVisual.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace corvana {

// ---------------------------------------------------------------- Hoop

void Hoop::Start() {
    if (!gameSounds) gameSounds = GameSounds::GetInstance();
}

void Hoop::Update() { timer += Time::deltaTime(); }

void Hoop::OnCollisionEnter2D(const Collision2D&) {
    // An ignored hit does not restart the timer: with a limit of 0.1, contacts at 0, 0.05 and 0.11
    // s count the first and the third.
    if (!(timer > minTimeBetweenHits)) return;
    timer = 0;
    if (GameSounds* s = gameSounds.Get()) s->Play_rattling_hinge();
    if (hoopVisual) hoopVisual->Shake(2, 0.065f);
    (hooks ? *hooks : CourtHooks::None()).VibrateHitHoop();
}

// ---------------------------------------------------------------- HoopVisualAnchor

void HoopVisualAnchor::PullDownHoop() {
    Tween::RotateLocal(gameObject(), isEnemy ? -4.f : 4.f, 0.35f, Ease::OutQuad).SetUnscaled();
    isPulledDown = true;
}

// The 0.7 s run from the pull, so at normal speed they include the 0.35 s of tilting.
void HoopVisualAnchor::FixedUpdate() {
    if (!isPulledDown) return;
    pulledDownTime += Time::deltaTime();
    if (pulledDownTime >= 0.7f) {
        Tween::RotateLocal(gameObject(), 0.f, 0.25f, Ease::OutQuad).SetUnscaled();
        isPulledDown = false;
        pulledDownTime = 0;
    }
}

// ---------------------------------------------------------------- Net

void Net::Update() { timeSinceSwish += Time::deltaTime(); }

// The forward zone plays the middle swish.
void Net::SwishForward() { SwishMiddle(); }

// The timer starts at 1, so a new net needs more than another second before its first middle
// swish.
void Net::SwishMiddle() {
    if (timeSinceSwish > 2) {
        if (anim) anim->SetTrigger("SwishMiddle");
        timeSinceSwish = 0;
    }
}

// Ignores the timer but restarts it, which holds back a middle swish or a shake for two seconds.
void Net::SwishBack() {
    if (anim) anim->SetTrigger("SwishBack");
    timeSinceSwish = 0;
}

// Leaves the timer alone, so shakes do not delay a swish.
void Net::Shake() {
    if (timeSinceSwish > 2 && anim) anim->SetTrigger("Shake");
}

// ---------------------------------------------------------------- NetTrigger

void NetTrigger::OnTriggerEnter2D(Collider2D& other) {
    if (!net || !other.gameObject().CompareTag(Ball::TAG)) return;
    Ball* ball = other.gameObject().GetComponent<Ball>();
    if (!ball) return;
    // A counted ball falling back through after it lost the right to score.
    if (!ball->canScore && ball->didScore) return;
    if (isForward) net->SwishForward();
    else if (isMiddle) net->SwishMiddle();
    else if (isBack) net->SwishBack();
    else if (isRim) net->Shake();
}

// ---------------------------------------------------------------- BackBoard

void BackBoard::Start() {
    if (!gameSounds) gameSounds = GameSounds::GetInstance();
}

void BackBoard::OnCollisionEnter2D(const Collision2D&) {
    if (GameSounds* s = gameSounds.Get()) s->Play_unselect();
    (hooks ? *hooks : CourtHooks::None()).VibrateHitBackBoard();
    if (hoopVisual) hoopVisual->Shake(1, 0.045f);
}

}  // namespace corvana
