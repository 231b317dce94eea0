#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace corvana {

class GameObject;

/// Cosmetic randomness of the board (peg blinking, shakes, bounce sounds):
/// its own seeded sequence, so lights and clicks never use up the game's
/// rolls and a pinned shuffle stays pinned.
namespace OmbrelCosmetics {
/// Uniform in [0, 100).
int Roll100();
/// Uniform in [lo, hi].
float Range(float lo, float hi);
void Seed(unsigned seed);
}  // namespace OmbrelCosmetics

/// Jitters a visual around its resting place for a while, fading out. Only
/// the picture moves: the collider stays where the physics expects it.
class ShakeEffect : public Component {
public:
    /// The object that moves; this object when unset.
    Ref<GameObject> target;

    void Shake(float duration, float amount);
    bool shaking() const { return remaining_ > 0; }

    void Start() override;
    void Update() override;

private:
    GameObject& Target() const;
    Vec2 rest_{};
    float duration_ = 0, remaining_ = 0, amount_ = 0;
    bool started_ = false;
};

}  // namespace corvana
