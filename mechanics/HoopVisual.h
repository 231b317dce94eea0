#pragma once
#include <string>

#include "platform/Renderer.h"

namespace corvana {

class Animator;
class Net;

/// The drawn hoop behind the ball: pole, backboard and the back of the ring.
/// It also carries the hoop's shake: while shaking, its local position
/// jitters within the amount around where it rests, and the drawn front of
/// the hoop (a child) shakes with it.
class HoopVisual : public Renderer {
public:
    /// +1 for the hoop on the right, -1 for the mirrored one.
    float side = 1;
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    Vec2 originalPos{};

    void OnEnable() override;
    void Update() override;
    void Shake(float duration, float amount);
    void Draw(Painter& painter, const Camera& camera) override;
};

/// The drawn net and the front of the ring, in front of the ball. The net
/// sways when its animator fires "SwishMiddle", "SwishBack" or "Shake"; the
/// star burst over the basket plays on the stars' score triggers.
class HoopFrontRenderer : public Renderer {
public:
    float side = 1;
    Net* net = nullptr;
    /// The star burst's animator ("Score2", "Score3", "ScoreDunk", "Score2Enemy", "Score3Enemy").
    Animator* stars = nullptr;
    /// Seconds since the net's last reaction, and how strong it was.
    float swayTime = 10;
    float swayStrength = 0;
    float starsTime = 10;
    Color starsColor = Colors::White;
    int starsCount = 0;
    /// The star trigger of the last burst.
    std::string lastStars;

    void Update() override;
    void Draw(Painter& painter, const Camera& camera) override;
};

}  // namespace corvana
