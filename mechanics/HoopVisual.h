#pragma once
#include <string>

#include "career/ArenaSkin.h"
#include "platform/Renderer.h"

namespace corvana {

class Animator;
class Net;

/// The drawn hoop behind the ball: pole with its padded base and emblem,
/// backboard with its square, and the back of the ring (skin targets).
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

    SkinTarget backboardStand{{SkinPattern::Plain}, Color::RGB(70, 76, 92)};
    SkinTarget backboard{{SkinPattern::Glass}, Color::RGB(246, 248, 250, 235)};
    SkinTarget backboardOutline{{SkinPattern::Plain}, Color::RGB(60, 66, 80)};
    SkinTarget rectangle{{SkinPattern::Plain}, Color::RGB(232, 93, 33)};
    SkinTarget backboardGraphic{{SkinPattern::BallLogo, Colors::White}, Color::RGB(232, 93, 33)};
    SkinTarget backboardGraphicOutline{{SkinPattern::Plain}, Color::RGB(40, 44, 56)};
    SkinTarget rimBehind{{SkinPattern::Plain}, Color::RGB(176, 62, 18)};
    SkinTarget rimConnector{{SkinPattern::Plain}, Color::RGB(176, 62, 18)};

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

    SkinTarget rimFront{{SkinPattern::Plain}, Color::RGB(232, 93, 33)};
    SkinTarget rimOutline{{SkinPattern::Plain}, Color::RGB(140, 50, 14)};
    SkinTarget netBase{{SkinPattern::Plain}, Color::RGB(250, 250, 250, 230)};

    void Update() override;
    void Draw(Painter& painter, const Camera& camera) override;

private:
    void SwayOnNetTriggers(Animator& netAnimator);
    void BurstOnStarTriggers(Animator& starsAnimator);
    // The triggers' slots, found once per animator, and the animators' flag
    // revisions after the last look.
    uint64_t netSlotsOf_ = 0, starSlotsOf_ = 0;
    size_t netSlots_[3] = {}, starSlots_[5] = {};
    uint64_t netRevision_ = 0, starRevision_ = 0;
};

}  // namespace corvana
