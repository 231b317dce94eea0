/*
 * Supplies the board's cosmetic random numbers and the shake that draws on them. Shake sets the
 * time and strength, and Update places the target at a fresh offset from rest_ each frame, then
 * exactly on it at the end.
 */
#include "economy/ombrel/ShakeEffect.h"

#include <random>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace corvana {

namespace {
std::minstd_rand& Gen() {
    static std::minstd_rand gen(20240611u);
    return gen;
}
}  // namespace

int OmbrelCosmetics::Roll100() { return std::uniform_int_distribution<int>(0, 99)(Gen()); }
float OmbrelCosmetics::Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(Gen()); }
void OmbrelCosmetics::Seed(unsigned seed) { Gen().seed(seed); }

GameObject& ShakeEffect::Target() const { return target ? *target.Get() : gameObject(); }

void ShakeEffect::Start() {
    rest_ = Target().transform().localPosition();
    started_ = true;
}

void ShakeEffect::Shake(float duration, float amount) {
    // Without this, a shake before Start would jitter around a zero rest_.
    if (!started_) Start();
    duration_ = remaining_ = duration;
    amount_ = amount;
}

void ShakeEffect::Update() {
    if (remaining_ <= 0) return;
    remaining_ -= Engine::Current().deltaTime();
    Transform& t = Target().transform();
    if (remaining_ <= 0) {
        t.SetLocalPosition(rest_);
        return;
    }
    // Fades linearly: an amount of 0.275 over 0.95 s is down to 0.1375 per axis at half time.
    const float a = amount_ * remaining_ / duration_;
    t.SetLocalPosition(rest_ + Vec2{OmbrelCosmetics::Range(-a, a), OmbrelCosmetics::Range(-a, a)});
}

}  // namespace corvana
