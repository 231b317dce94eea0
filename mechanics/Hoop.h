#pragma once
#include "mechanics/CourtHooks.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Animator;
class GameSounds;
class HoopVisual;

/// The rim's colliders: a hit rattles and shakes the drawn hoop, at most once
/// per 0.1 s. Makes the hoop feel physical; it never decides a score.
class Hoop : public Component {
public:
    Ref<GameSounds> gameSounds;
    HoopVisual* hoopVisual = nullptr;
    CourtHooks* hooks = nullptr;
    float minTimeBetweenHits = 0.1f;
    /// Seconds since the last counted hit.
    float timer = 1;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

/// The pivot of the drawn hoop: a dunk pulls it down and it springs back.
/// The tweens run in real time so a slowed game still sees them finish; the
/// hold is counted in physics steps.
class HoopVisualAnchor : public Component {
public:
    /// Set on the anchor of player 2's basket, which tilts the other way.
    bool isEnemy = false;
    bool isPulledDown = false;
    float pulledDownTime = 0;

    /// The character hanging on the rim has come down to it.
    void PullDownHoop();
    void FixedUpdate() override;
};

/// The drawn net: swishes as a ball drops through, shakes when the ring is hit.
class Net : public Component {
public:
    /// Triggers "SwishMiddle", "SwishBack" and "Shake".
    Animator* anim = nullptr;
    float timeSinceSwish = 1;

    void Update() override;
    void SwishForward();
    void SwishMiddle();
    void SwishBack();
    void Shake();
};

/// One trigger zone around a net; the first flag set decides the zone.
class NetTrigger : public Component {
public:
    Net* net = nullptr;
    bool isForward = false;
    bool isMiddle = false;
    bool isBack = false;
    bool isRim = false;

    void OnTriggerEnter2D(Collider2D& other) override;
};

/// The backboard's collider: every hit thuds and shakes the drawn hoop.
class BackBoard : public Component {
public:
    Ref<GameSounds> gameSounds;
    HoopVisual* hoopVisual = nullptr;
    CourtHooks* hooks = nullptr;

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace corvana
