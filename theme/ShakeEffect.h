#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace corvana {

class GameObject;

/// Jitters an object around the local position it had when enabled, for a
/// while, and otherwise holds it there.
class ShakeEffect : public Component {
public:
    /// The object to shake; this object when empty.
    Ref<GameObject> objTransform;
    /// Seconds left (counted down by frame time x decreaseFactor).
    float shakeDuration = 0;
    /// Largest offset, in the object's local units.
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    Vec2 originalPos;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Shake(float duration, float amt);
};

}  // namespace corvana
