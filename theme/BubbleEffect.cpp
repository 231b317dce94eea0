/*
 * Counts Update calls, not seconds: at 60 frames a second the settling starts after 0.33 s and the
 * object hides after 0.85 s.
 */
#include "theme/BubbleEffect.h"

#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace corvana {

void BubbleEffect::OnEnable() {
    timeEnabled = 0;
    Tween::Scale(gameObject(), {1.1f, 1.1f}, 0.25f, Ease::OutExpo);
}

void BubbleEffect::Update() {
    ++timeEnabled;
    if (timeEnabled == 20) Tween::Scale(gameObject(), {1, 1}, 1, Ease::OutExpo);
    if (timeEnabled > 50) gameObject().SetActive(false);
}

}  // namespace corvana
