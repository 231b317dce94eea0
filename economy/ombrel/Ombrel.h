#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace corvana {

class OmbrelTrail;
class PrizeSlotHolder;
class Rigidbody2D;

/// The ball of the Ombrel board. Reset holds it above the board, swinging
/// from side to side (kinematic); Drop lets gravity and the pegs take over.
/// A ball that finds no slot is pushed, then pushed hard, and at last paid
/// the slot nearest to it, so the game never waits for ever.
class Ombrel : public Component {
public:
    static constexpr const char* TAG = "Ball";
    /// Surfaces that make the ball's bounce sounds.
    static constexpr const char* GROUND_TAG = "Ground";

    Ref<OmbrelTrail> trailRenderer;
    /// The board's prize table, for the nearest-slot award.
    Ref<PrizeSlotHolder> prizeSlotHolder;
    float secondsAlive = 0;
    int numBouncesInSlot = 0;
    int maxBouncesInSlot = 7;
    /// Seconds after a reset from which the ball is nudged to the right.
    float couldBeStuck = 10;
    bool reachedPrizeSlot = false;

    static constexpr Vec2 kStuckForce{0.02f, 0};
    /// A dropped ball slower than this for kRestSeconds is stuck (balanced on
    /// a peg's tip) and gets a hard push; after kAwardAfterDrop seconds
    /// without a slot the nearest slot pays.
    static constexpr float kRestSpeed = 0.15f;
    static constexpr float kRestSeconds = 1.5f;
    static constexpr float kAwardAfterDrop = 20;
    /// Velocity change of a hard push: toward the board's middle and a little up.
    static constexpr Vec2 kHardPushKick{1.2f, 0.6f};
    static constexpr float kTrailDelay = 0.5f;

    // The waiting animation: a sine swing around hoverCentre.
    bool animatorEnabled = false;
    Vec2 hoverCentre{};
    float hoverHalfWidth = 4;
    float hoverPeriod = 3;
    float hoverClock = 0;

    void Reset();
    void Drop();
    bool dropped() const { return dropped_; }
    float secondsSinceDrop() const { return secondsSinceDrop_; }
    void OnReachedPrizeSlot() { reachedPrizeSlot = true; }
    bool DidReachPrizeSlot() const { return reachedPrizeSlot; }
    /// Volume of the n-th sounding bounce after reaching a slot (from 0): it
    /// fades by a third each time and never goes below silence.
    static float InSlotBounceVolume(int n);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    Routine EnableTrailRenderer(bool enable);
    void CheckStuck(float dt);
    Rigidbody2D* body_ = nullptr;
    RoutineId trailRoutine_{};
    bool dropped_ = false;
    float secondsSinceDrop_ = 0;
    float secondsAtRest_ = 0;
};

}  // namespace corvana
