#pragma once
#include "mechanics/MatchHooks.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace corvana {

class PlayerController;

/// The shot release of one character: decides when a held jump button
/// becomes a shot or a pump fake, makes the ball at the release point and
/// gives it its launch velocity. Nothing is rolled as made or missed; the
/// physics flies the ball and the basket triggers decide.
class Shooter final : public Component {
public:
    /// Lay-up range at normal speed; also the near-range threshold of a jump shot.
    static constexpr float LAYUP_DISTANCE = 2.1f;
    /// The three-point line as the commentary measures it.
    static constexpr float THREEPOINT_DISTANCE = 9.9f;
    /// The three-point line as measured from the front foot.
    static constexpr float THREEPOINT_DISTANCE_FOR_TOE = 9.4f;

    /// The release point: the ball starts here and the shot distance is measured from here.
    GameObject* shooterObject = nullptr;
    GameObject* frontToe = nullptr;
    PlayerController* playerController = nullptr;
    PlayerController* opponentPlayerController = nullptr;
    MatchHooks* gameController = nullptr;
    /// The hoop this character attacks.
    GameObject* hoop = nullptr;
    Ref<GameObject> gameSounds;
    /// Aim point of jump shots.
    GameObject* shootTarget = nullptr;
    /// Player 2's shooter (attacks left).
    bool isEnemy = false;
    bool isLayup = false;
    bool is3PT = false;
    /// Degrees: base launch angle of jump shots.
    float playerShootingArch = 60;
    int numPumpFakes = 0;

    void Start() override;
    void OnDisable() override;
    /// The release check.
    void Update() override;
    virtual void StartedShotWindup(bool layup) { isLayup = layup; }
    /// The dunk probe touched a dunk trigger.
    virtual void DunkTriggered();
    /// Horizontal distance from the point to the attacked hoop.
    virtual float GetDistanceToHoop(Vec2 position) const;
    virtual void SetPlayerShootingArch(float arch) { playerShootingArch = arch; }
    float GetPlayerShootingArch() const { return playerShootingArch; }
    virtual void ResetNumPumpFakes() { numPumpFakes = 0; }
    virtual int GetNumPumpFakes() const { return numPumpFakes; }
    /// Launch velocity from start toward target at angle degrees, under the
    /// world's gravity.
    virtual Vec2 BallisticVel(Vec2 start, Vec2 target, float angle) const;
    /// The release routine: waits delay, then makes and launches the ball.
    Routine Shoot(float delay, bool dunkTriggered);
    /// A release routine is waiting or running; further releases are ignored.
    bool IsReleasing() const { return releasing_; }

    /// (x, y) factors on a jump shot's velocity by the release timing and a 0..99 roll.
    static Vec2 ReleaseFactors(bool computer, bool late, bool early, int roll);
    /// Lay-up velocity for player 1 before the height rule, by the release
    /// point's offset past the hoop and the body's horizontal velocity;
    /// `fixedLong` tells the silent long lay-up.
    static Vec2 LayupVelocity(float offsetPastHoop, float bodyVx, bool& fixedLong);

private:
    MatchHooks& Match() const { return gameController ? *gameController : MatchHooks::None(); }
    void PlaySound(const char* method) const;
    Vec2 JumpShotVelocity(float d);
    Vec2 LayupOrDunkVelocity(GameObject& ball, bool dunkTriggered, bool spoiled, bool& fixedLong);
    bool releasing_ = false;
};

}  // namespace corvana
