#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace corvana {

/// Robert Penner's easing curves: progress 0..1 in, eased progress out, with
/// f(0) = 0 and f(1) = 1 (Back and Elastic overshoot in between).
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// The eased progress; t is clamped to 0..1.
float ApplyEase(Ease ease, float t);

/// Restart jumps back to the start each loop; PingPong runs every other loop
/// backwards (two loops go there and back).
enum class LoopType { Restart, PingPong };

struct TweenState;

/// A handle on a started tween. Setters chain and take effect from the next
/// frame; every call on a finished or killed tween does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    TweenHandle& SetEase(Ease ease);
    /// Seconds before the first loop starts (in the tween's own clock).
    TweenHandle& SetDelay(float seconds);
    /// loops < 0 repeats for ever; 1 (the default) plays once.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Unscaled tweens run in real time and go on at time scale 0.
    TweenHandle& SetUnscaled(bool unscaled = true);
    /// Called once when the last loop ends (not when killed or when the bound
    /// object goes).
    TweenHandle& OnComplete(std::function<void()> fn);
    /// Called after each step with the eased progress 0..1 of the current loop.
    TweenHandle& OnUpdate(std::function<void(float)> fn);
    /// Ends the tween when obj is destroyed (move, scale and rotate tweens are
    /// bound to their object already).
    TweenHandle& SetLink(GameObject& obj);

    void Pause();
    void Resume();
    /// Stops the tween; with complete, first jumps to the end and calls the
    /// completion callback.
    void Kill(bool complete = false);
    /// Not finished, not killed (a paused tween is active).
    bool IsActive() const;
    bool IsPaused() const;

private:
    std::shared_ptr<TweenState> Lock() const { return state_.lock(); }
    std::weak_ptr<TweenState> state_;
};

/// Runs tweens once a frame, after the routines. Tweens read the frame time
/// (scaled, so they stand still at time scale 0) unless unscaled.
class TweenSystem : public FrameSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    void Tick(float deltaTime, float unscaledDeltaTime) override;

    TweenHandle Move(GameObject& obj, Vec2 to, float seconds, Ease ease = Ease::Linear);
    TweenHandle MoveLocal(GameObject& obj, Vec2 to, float seconds, Ease ease = Ease::Linear);
    /// Local scale.
    TweenHandle Scale(GameObject& obj, Vec2 to, float seconds, Ease ease = Ease::Linear);
    /// World rotation in degrees, taken literally (from 0 to 720 spins twice).
    TweenHandle Rotate(GameObject& obj, float toDegrees, float seconds, Ease ease = Ease::Linear);
    TweenHandle RotateLocal(GameObject& obj, float toDegrees, float seconds, Ease ease = Ease::Linear);
    /// Calls setter with the value running from from to to.
    TweenHandle Value(float from, float to, float seconds, std::function<void(float)> setter,
                      Ease ease = Ease::Linear);
    /// Calls fn once after seconds.
    TweenHandle DelayedCall(float seconds, std::function<void()> fn);

    /// Kills every tween bound to obj.
    void KillTweensOf(const GameObject& obj, bool complete = false);
    void KillAll();
    /// Pauses every tween that is running now and returns them, so the
    /// caller can resume exactly those later.
    std::vector<TweenHandle> PauseRunning();
    /// Tweens not yet finished or killed.
    int ActiveCount() const;

private:
    TweenHandle Add(std::shared_ptr<TweenState> state);

    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<std::shared_ptr<TweenState>> pending_;  // started during a tick
    bool ticking_ = false;
};

/// Owns the current engine's tween system on a kept object, so the system
/// goes with its engine.
class TweenRunner : public Component {
public:
    TweenRunner();
    ~TweenRunner() override;
    TweenSystem& system() { return *system_; }
    void OnDestroy() override;

private:
    std::unique_ptr<TweenSystem> system_;
    Engine* engine_ = nullptr;
};

/// Tweens on the current engine; the first use puts a TweenRunner into it.
class Tween {
public:
    /// The current engine's system (created on first use).
    static TweenSystem& System();

    static TweenHandle Move(GameObject& obj, Vec2 to, float seconds, Ease ease = Ease::Linear) {
        return System().Move(obj, to, seconds, ease);
    }
    static TweenHandle MoveLocal(GameObject& obj, Vec2 to, float seconds, Ease ease = Ease::Linear) {
        return System().MoveLocal(obj, to, seconds, ease);
    }
    static TweenHandle Scale(GameObject& obj, Vec2 to, float seconds, Ease ease = Ease::Linear) {
        return System().Scale(obj, to, seconds, ease);
    }
    static TweenHandle Rotate(GameObject& obj, float toDegrees, float seconds, Ease ease = Ease::Linear) {
        return System().Rotate(obj, toDegrees, seconds, ease);
    }
    static TweenHandle RotateLocal(GameObject& obj, float toDegrees, float seconds, Ease ease = Ease::Linear) {
        return System().RotateLocal(obj, toDegrees, seconds, ease);
    }
    static TweenHandle Value(float from, float to, float seconds, std::function<void(float)> setter,
                             Ease ease = Ease::Linear) {
        return System().Value(from, to, seconds, std::move(setter), ease);
    }
    static TweenHandle DelayedCall(float seconds, std::function<void()> fn) {
        return System().DelayedCall(seconds, std::move(fn));
    }
    static void Kill(const GameObject& obj, bool complete = false) { System().KillTweensOf(obj, complete); }
    static void KillAll() { System().KillAll(); }
    static std::vector<TweenHandle> PauseRunning() { return System().PauseRunning(); }
};

}  // namespace corvana
