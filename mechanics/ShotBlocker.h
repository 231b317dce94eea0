#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace corvana {

class BoxCollider2D;
class PlayerController;
class VoiceOvers;

/// The scoring flags of a ball that the blocker reads.
struct BlockableBall {
    bool didScore = false;
    bool wasBlocked = false;
    bool canBeBlocked = true;
    bool isTipoff = false;
    bool wasDunked = false;
};

/// What the blocker needs of the ball and of the match's presentation beyond
/// the sound player, commentator, vibration and statistics it reaches itself.
class ShotBlockerHooks {
public:
    virtual ~ShotBlockerHooks() = default;
    /// The flags of the Ball on this object; empty when it carries none.
    virtual std::optional<BlockableBall> ReadBall(GameObject& ball) = 0;
    virtual void SetWasBlocked(GameObject& ball) = 0;
    /// The replay recorder's marker of a good moment (framesSinceGoodLookingEvent := 0).
    virtual void MarkGoodMoment() {}
    /// BallVisual::Flicker on the drawn ball.
    virtual void FlickerDrawnBall() {}
};

/// A trigger box above a character's hands. A blockable shot that enters the
/// box of an airborne defender is deflected: a roll picks a block (sent back)
/// or a tip (flight altered), from the ball's and the defender's velocities.
/// The box widens near the hoop the character defends so shots at the rim are
/// easier to reach.
class ShotBlocker final : public Component {
public:
    PlayerController* pc = nullptr;
    VoiceOvers* voiceOvers = nullptr;
    /// The hoop the opponent attacks, which this character defends.
    GameObject* opponentHoop = nullptr;
    /// The block box (a trigger); taken from this object at start when unset.
    BoxCollider2D* bc2D = nullptr;
    bool wideShotBlocker = false;
    /// Without hooks the blocker reads and marks the Ball component itself.
    ShotBlockerHooks* hooks = nullptr;

    static constexpr Vec2 kWidePersonSize{0.55f, 1.05f};
    static constexpr Vec2 kWideComputerSize{0.2f, 0.95f};
    static constexpr Vec2 kNormalSize{0.12f, 1.0f};

    void Start() override;
    void FixedUpdate() override { SetSize(); }
    void OnTriggerEnter2D(Collider2D& other) override;

    virtual void SetSize();
    /// Horizontal distance from the box to the point (hoopPosX, own y).
    virtual float GetDistanceToHoop(float hoopPosX) const;
    virtual void Block(GameObject& ball, const BlockableBall& flags);
    /// Whether the box is surely on the side of the line its size is for,
    /// read from its holder's pose without working out its own.
    bool StaysOnItsSide(float hoopPosX) const;

    /// The deflection of one block: the new ball velocity and whether it
    /// counts as a block (else a tip). roll is the usual 0..99.
    struct Deflection {
        Vec2 velocity;
        bool isBlock = false;
    };
    ShotBlockerHooks& Hooks() const;
    static Deflection Deflect(int roll, Vec2 ballVelocity, Vec2 defenderVelocity, bool facingRight,
                              bool defenderIsPlayer2, bool shooterIsComputer, bool dunked);
};

}  // namespace corvana
