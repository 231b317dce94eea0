/*
 * Runs a peg's lights from one timer: a hit zeroes secondsSinceBeingHit, and each physics step
 * adds to it and picks the colour for its age. Colours go straight onto the renderer, whose own
 * colour Awake saves first as the resting one.
 */
#include "economy/ombrel/Peg.h"

#include "economy/ombrel/OmbrelSounds.h"
#include "economy/ombrel/ShakeEffect.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"

namespace corvana {

void Peg::Awake() {
    if (!shakeEffect) shakeEffect = GetComponent<ShakeEffect>();
    if (!spriteRenderer) spriteRenderer = GetComponentInChildren<Renderer>(true);
    if (spriteRenderer) origColor = spriteRenderer->color;
}

void Peg::Start() { secondsSinceChangingRandomColor = OmbrelCosmetics::Range(0, 3); }

void Peg::OnCollisionEnter2D(const Collision2D&) {
    secondsSinceBeingHit = 0;
    PlayHitEffect();
}

void Peg::PlayHitEffect() {
    if (isLong) {
        if (shakeEffect) shakeEffect->Shake(kLongShakeSeconds, kLongShakeAmount);
        OmbrelSounds::Play("Play_ball_dribble", 1.f);
    } else {
        if (shakeEffect) shakeEffect->Shake(kShortShakeSeconds, kShortShakeAmount);
        SetColor(hitColor1);
    }
}

void Peg::FixedUpdate() {
    secondsSinceBeingHit += Engine::Current().deltaTime();
    // Under 0.1 s no branch runs, so the hitColor1 set by a hit on a short peg stays until then.
    if (secondsSinceBeingHit >= 0.75f)
        SetRandomColor();
    else if (secondsSinceBeingHit >= 0.25f)
        SetColor(hitColor3);
    else if (secondsSinceBeingHit >= 0.1f)
        SetColor(hitColor2);
}

// This timer grows only while the peg is idle, and each roll has even odds, so a blink may keep
// the same colour.
void Peg::SetRandomColor() {
    secondsSinceChangingRandomColor += Engine::Current().deltaTime();
    if (secondsSinceChangingRandomColor < kBlinkSeconds) return;
    SetColor(OmbrelCosmetics::Roll100() < 50 ? origColor : hitColor3);
    secondsSinceChangingRandomColor = 0;
}

void Peg::SetColor(Color c) {
    if (spriteRenderer) spriteRenderer->color = c;
}

}  // namespace corvana
