#pragma once
#include "mechanics/CourtHooks.h"
#include "platform/Component.h"

namespace corvana {

class Animator;
class HoopVisual;
class Transform;

/// The trigger inside each net that decides a basket was made: a ball that
/// can score and has not scored is counted once, slowed to drop through the
/// net, and reported to the match director; the stars burst and the hoop
/// shakes.
class BasketTrigger : public Component {
public:
    CourtHooks* gameController = nullptr;
    /// The basket in which player 2 scores.
    bool isEnemyBasket = false;
    HoopVisual* hoopVisual = nullptr;
    Animator* starParticles = nullptr;

    void OnTriggerEnter2D(Collider2D& other) override;

    /// The star trigger for a counted basket.
    static const char* StarTrigger(int points, bool dunk, bool own);
};

/// A field of the court that nothing in a match moves or reads.
class BonusArea : public Component {
public:
    float posX = 4;
    bool isTouchingPlayer = true;

    void Start() override;
    void NewPosition();
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
};

/// A plain record that nothing creates or reads.
struct AngleLimitNode {
    Transform* transform = nullptr;
    float min = 0;
    float max = 0;
};

}  // namespace corvana
