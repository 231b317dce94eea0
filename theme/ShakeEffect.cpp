/*
 * Moves an object to a random offset each frame while shakeDuration lasts. Offsets are measured
 * from the position stored in OnEnable, so they do not add up to a drift. Afterwards Update keeps
 * writing that position, which overrides moves made elsewhere.
 */
#include "theme/ShakeEffect.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace corvana {
namespace {

// A point uniformly inside the unit sphere, seen from the side (x, y).
Vec2 InsideUnitSphere() {
    // Draws points in a cube until one lies in the sphere, about two tries on average.
    for (;;) {
        float x = Random::Range(-1.f, 1.f), y = Random::Range(-1.f, 1.f), z = Random::Range(-1.f, 1.f);
        if (x * x + y * y + z * z <= 1) return {x, y};
    }
}

}  // namespace

void ShakeEffect::Awake() {
    if (!objTransform) objTransform = &gameObject();
}

void ShakeEffect::OnEnable() {
    if (GameObject* o = objTransform.Get()) originalPos = o->transform().localPosition();
}

void ShakeEffect::Update() {
    GameObject* o = objTransform.Get();
    if (!o) return;
    if (shakeDuration > 0) {
        o->transform().SetLocalPosition(originalPos + InsideUnitSphere() * shakeAmount);
        shakeDuration -= gameObject().engine().deltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0;
        o->transform().SetLocalPosition(originalPos);
    }
}

// Replaces the time left and does not add to it.
void ShakeEffect::Shake(float duration, float amt) {
    shakeDuration = duration;
    shakeAmount = amt;
}

}  // namespace corvana
