#pragma once
#include "mechanics/CourtHooks.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace corvana {

class GameSounds;
class GameObject;
class Rigidbody2D;

/// The physical ball of one jump ball or one shot (tag "Ball"). It keeps the
/// scoring state and moves between the layers "Ball" (just shot),
/// "AboveRimBall" (came over the ring from above: can score),
/// "ReadyToRebound" (hit the rim or hung over it too long) and "ScoredBall"
/// (counted), so the layer matrix, the catch zones, the blocker and the
/// baskets treat each kind of ball differently. A held ball is not a Ball.
class Ball : public Component {
public:
    static constexpr const char* TAG = "Ball";
    /// Every copy of the ball template carries this name.
    static constexpr const char* OBJECT_NAME = "Ball(Clone)";

    /// The drawn ball; nothing reads it.
    Ref<GameObject> ballVisual;
    bool canScore = false;
    /// Over the ring since the last reset to the just-shot state; runs the above-rim timer.
    bool isAboveRim = false;
    /// Inside the column over the ring ("DirectlyAboveCylinder").
    bool isDirectlyAboveCylinder = false;
    bool didScore = false;
    bool isTipoff = false;
    bool wasBlocked = false;
    bool wasDunked = false;
    /// Seconds of frame time since the ball was made.
    float secondsAlive = 0;
    bool beingLayedUp = false;
    /// Contacts with the rim while the ball could score.
    int numRimHits = 0;
    bool canBeBlocked = true;
    /// Left the area behind the backboard: the above-rim trigger no longer makes it able to score.
    bool hitBehindBackBoard = false;
    float aboveRimTimer = 0;
    float aboveRimExpireTime = 1.5f;
    int aboveRimLayer = -1;
    int readyToReboundLayer = -1;
    Ref<GameSounds> gameSounds;
    /// A catch zone is about to remove the ball.
    bool aboutToBeDestroyed = false;
    /// Counts up to bounceSoundLength and rests there: no bounce sound in the first 0.2 s.
    float bounceSoundTimer = 0.55f;
    float bounceSoundLength = 0.75f;
    int bounceNum = 0;
    int bounceMaxNum = 5;
    /// Age after which a ball that may be stuck on the rim is nudged.
    float couldBeStuckOnRimTime = 10;
    bool movedToGetUnstuck = false;
    Rigidbody2D* rb = nullptr;
    bool flightCorrected_ = false;  ///< the launch's half-step correction is done
    /// Vibration and other match hooks; set by whoever makes the ball.
    CourtHooks* hooks = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    /// Can score from now on: layer "AboveRimBall" and the above-rim timer runs.
    virtual void SetToCanScore();
    void OnCollisionEnter2D(const Collision2D& collision) override;

    /// Back to the just-shot state: layer "Ball", blockable, cannot score
    /// (the above-rim timer keeps its value).
    void SetToAsIfJustShot();
    bool CanBeBlocked() const { return canBeBlocked; }

    /// The ball's layer by name ("Ball", "AboveRimBall", ...).
    bool IsOnLayer(const char* layerName) const;
    void SetLayerByName(const char* layerName);
    CourtHooks& Hooks() const { return hooks ? *hooks : CourtHooks::None(); }

private:
    Routine CollisionEntered(bool otherIsPlayer, bool otherIsRim, bool otherIsGround);
    void LookUp();
};

}  // namespace corvana
