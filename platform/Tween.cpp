/*
 * Animates object transforms and plain values over time, and runs delayed calls. A factory on
 * TweenSystem fills a TweenState and Add queues it, returning a TweenHandle through which callers
 * adjust, pause or kill it. Tick steps the live states; Step turns elapsed time into eased
 * progress and Apply writes the result. Ending a tween just marks its state finished, and a later
 * sweep in Tick removes it, so callbacks may start or kill tweens while the list is being walked.
 * Tween::System finds or creates the TweenRunner that registers a system with the current engine.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace corvana {

// ---------------------------------------------------------------- eases

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back eases overshoot: with this value OutBack passes its end by about 10%.
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    // Progress outside 0..1 is clamped and NaN or infinity counts as 0. The result may still leave
    // 0..1, as the Back and Elastic curves do.
    t = std::isfinite(t) ? std::clamp(t, 0.f, 1.f) : 0.f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The In-Out curves join two halves that meet at 0.5: here 2 * 0.25 from the left and 1 -
        // 1 / 2 from the right.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InQuint: return std::pow(t, 5.f);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.f) : 1 - std::pow(-2 * t + 2, 5.f) / 2;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // The exponential curves only approach their ends, so the ends are pinned.
        case Ease::InExpo: return t <= 0 ? 0 : t >= 1 ? 1 : std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : t <= 0 ? 0 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
        case Ease::InBack: {
            // Pinned because the float polynomial need not come out at exactly 1.
            if (t >= 1) return 1;
            return (kBack + 1) * t * t * t - kBack * t * t;
        }
        case Ease::OutBack: {
            if (t >= 1) return 1;
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            if (t >= 1) return 1;
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic: {
            // The decaying power of two is not zero at the ends, so both are pinned to land
            // exactly on start and target.
            if (t <= 0 || t >= 1) return t;
            constexpr float c = 2 * kPi / 3;
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
        }
        case Ease::OutElastic: {
            if (t <= 0 || t >= 1) return t;
            constexpr float c = 2 * kPi / 3;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
        }
        case Ease::InOutElastic: {
            if (t <= 0 || t >= 1) return t;
            constexpr float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        // The bounce run backwards in both time and value; the In-Out form below puts a half-size
        // copy of each side by side.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

// ---------------------------------------------------------------- state

struct TweenState {
    // Selects the property that Capture reads and Apply writes. Value goes through setter instead,
    // and Call writes nothing and just waits for onComplete.
    enum class Kind { Position, LocalPosition, Scale, Rotation, LocalRotation, Value, Call };
    Kind kind = Kind::Value;
    Ref<GameObject> target;
    // Tells a tween that never had an object from one whose object is gone; both have an empty
    // target, but only the second must end.
    bool bound = false;
    // Angles and plain values travel in x, with y left at 0.
    Vec2 from{}, to{};
    std::function<void(float)> setter;
    float duration = 0;
    double delay = 0;
    double elapsed = 0;
    // Negative means endless. Zero completes on the first step after the delay, since the total
    // time is then 0.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool started = false;
    bool paused = false;
    bool finished = false;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;

    // Pausing does not matter here: a paused tween is still alive and keeps its place in the list.
    bool Alive() const { return !finished && (!bound || target); }

    // Reads the start value when the tween begins, not when it is made, so a
    // delayed tween starts from wherever the object is by then.
    void Capture() {
        GameObject* obj = target.Get();
        if (!obj) return;
        Transform& t = obj->transform();
        switch (kind) {
            case Kind::Position: from = t.position(); break;
            case Kind::LocalPosition: from = t.localPosition(); break;
            case Kind::Scale: from = t.localScale(); break;
            case Kind::Rotation: from = {t.rotation(), 0}; break;
            case Kind::LocalRotation: from = {t.localRotation(), 0}; break;
            // Value tweens were given their start by the factory, and calls need none.
            case Kind::Value:
            case Kind::Call: break;
        }
    }

    void Apply(float progress) {
        Vec2 v = Vec2::Lerp(from, to, progress);
        if (kind == Kind::Value) {
            if (setter) setter(v.x);
        } else if (kind != Kind::Call) {
            GameObject* obj = target.Get();
            // Returns before onUpdate, so a vanished object gets no progress report either.
            if (!obj) return;
            Transform& t = obj->transform();
            switch (kind) {
                case Kind::Position: t.SetPosition(v); break;
                case Kind::LocalPosition: t.SetLocalPosition(v); break;
                case Kind::Scale: t.SetLocalScale(v); break;
                case Kind::Rotation: t.SetRotation(v.x); break;
                case Kind::LocalRotation: t.SetLocalRotation(v.x); break;
                default: break;
            }
        }
        // Receives the eased progress, not the share of time passed, and runs after the new value
        // is written.
        if (onUpdate) onUpdate(progress);
    }

    // The eased progress of the last loop's end: ping-pong with an even count
    // ends back at the start.
    float FinalProgress() const {
        // Two ping-pong loops go out and back, so the final value is the start; three end at the
        // target.
        bool backwards = loopType == LoopType::PingPong && loops > 0 && loops % 2 == 0;
        return backwards ? ApplyEase(ease, 0) : ApplyEase(ease, 1);
    }

    void Complete() {
        if (finished) return;
        // A tween completed before its first step still needs its start value, because an even
        // ping-pong finishes there.
        if (!started) {
            Capture();
            started = true;
        }
        Apply(FinalProgress());
        // Set before the callback, so killing this tween from inside it does nothing and IsActive
        // is already false.
        finished = true;
        // Moved out first: the callback may start or kill tweens, this one included.
        auto done = std::move(onComplete);
        onComplete = nullptr;
        if (done) done();
    }

    void Step(double dt) {
        constexpr double kEpsilon = 1e-6;
        // Negative and NaN steps count as no time, so elapsed never runs backwards or turns NaN.
        if (!(dt > 0)) dt = 0;
        if (delay > 0) {
            delay -= dt;
            if (delay > kEpsilon) return;
            // With 0.05 left and a step of 0.08, the tween starts 0.03 in, so chained delays do
            // not drift by a frame.
            dt = std::max(0.0, -delay);  // the rest of the frame counts
            delay = 0;
        }
        if (!started) {
            Capture();
            started = true;
        }
        elapsed += dt;
        // Handled apart because the loop arithmetic below divides by duration. An endless tween of
        // no length holds its end value and never completes.
        if (duration <= 0) {
            if (loops >= 0) Complete();
            else Apply(ApplyEase(ease, 1));
            return;
        }
        // The tolerance absorbs rounding in the summed steps: fifty steps of 0.02f add up to about
        // 0.99999998, which must still finish a tween of 1 second on that frame.
        if (loops >= 0 && elapsed + kEpsilon >= static_cast<double>(duration) * loops) {
            Complete();
            return;
        }
        // With duration 2 and elapsed 3.5 the loop index is 1 and within is 0.75. A ping-pong runs
        // odd loops backwards, so it eases 0.25 instead.
        double loopIndex = std::floor(elapsed / duration);
        float within = static_cast<float>((elapsed - loopIndex * duration) / duration);
        bool backwards = loopType == LoopType::PingPong && std::fmod(loopIndex, 2.0) >= 1;
        // Time is mirrored before easing, so the way back retraces the same curve.
        Apply(ApplyEase(ease, backwards ? 1 - within : within));
    }
};

// ---------------------------------------------------------------- handle

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // When Lock yields no state, the setters do nothing but still return the handle, so a chain of
    // calls goes on.
    if (auto s = Lock()) s->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Ignored once the tween has started, as its start value is already captured. Negative and
    // non-finite delays become 0.
    if (auto s = Lock(); s && !s->started) s->delay = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto s = Lock()) {
        // Every negative count is stored as -1, endless.
        s->loops = loops < 0 ? -1 : loops;
        s->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto s = Lock()) s->unscaled = unscaled;
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto s = Lock()) s->onComplete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> fn) {
    if (auto s = Lock()) s->onUpdate = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::SetLink(GameObject& obj) {
    if (auto s = Lock()) {
        // For a value or a delayed call the object merely decides how long the tween lives. For a
        // transform tween it also replaces the object being animated. KillTweensOf finds the tween
        // by this link too.
        s->target = Ref<GameObject>(obj);
        s->bound = true;
    }
    return *this;
}
void TweenHandle::Pause() {
    if (auto s = Lock()) s->paused = true;
}
void TweenHandle::Resume() {
    if (auto s = Lock()) s->paused = false;
}
void TweenHandle::Kill(bool complete) {
    // The local pointer keeps the state alive while a completion callback runs.
    auto s = Lock();
    if (!s || s->finished) return;
    // If the linked object is gone, even a completing kill just ends the tween, without its final
    // value or callback.
    if (complete && s->Alive())
        s->Complete();
    else
        s->finished = true;
}
bool TweenHandle::IsActive() const {
    auto s = Lock();
    return s && s->Alive();
}
bool TweenHandle::IsPaused() const {
    auto s = Lock();
    return s && s->Alive() && s->paused;
}

// ---------------------------------------------------------------- system

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

void TweenSystem::Tick(float deltaTime, float unscaledDeltaTime) {
    if (tweens_.empty() && pending_.empty()) return;  // most frames of a match
    // While this is set, Add queues into pending_, so tweens_ cannot grow or reallocate inside the
    // loop.
    ticking_ = true;
    // Indexing, not iterators: callbacks may start tweens, which wait in pending_.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // A copy, so the state outlives whatever its callbacks do.
        auto s = tweens_[i];
        if (!s->Alive()) {
            // Made permanent, so linking the tween to another object later cannot revive it.
            s->finished = true;
            continue;
        }
        if (s->paused) continue;
        s->Step(s->unscaled ? unscaledDeltaTime : deltaTime);
    }
    ticking_ = false;
    // Removal waits until the loop is over, since erasing inside it would shift the indices. This
    // also drops tweens that ended during this tick.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<TweenState>& s) { return !s->Alive(); }),
                  tweens_.end());
    // Joined after the stepping, so a tween started by a callback takes its first step on the next
    // tick.
    for (auto& s : pending_) tweens_.push_back(std::move(s));
    pending_.clear();
}

TweenHandle TweenSystem::Add(std::shared_ptr<TweenState> state) {
    // A negative or non-finite duration becomes 0, which completes on the first step after any
    // delay.
    if (!std::isfinite(state->duration) || state->duration < 0) state->duration = 0;
    // Taken before state is moved into a list and left empty.
    TweenHandle handle(state);
    (ticking_ ? pending_ : tweens_).push_back(std::move(state));
    return handle;
}

namespace {
// Leaves from unset; Capture reads it from the object when the tween begins.
std::shared_ptr<TweenState> Bound(TweenState::Kind kind, GameObject& obj, Vec2 to, float seconds, Ease ease) {
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    s->target = Ref<GameObject>(obj);
    s->bound = true;
    s->to = to;
    s->duration = seconds;
    s->ease = ease;
    return s;
}
}  // namespace

TweenHandle TweenSystem::Move(GameObject& obj, Vec2 to, float seconds, Ease ease) {
    return Add(Bound(TweenState::Kind::Position, obj, to, seconds, ease));
}
TweenHandle TweenSystem::MoveLocal(GameObject& obj, Vec2 to, float seconds, Ease ease) {
    return Add(Bound(TweenState::Kind::LocalPosition, obj, to, seconds, ease));
}
TweenHandle TweenSystem::Scale(GameObject& obj, Vec2 to, float seconds, Ease ease) {
    return Add(Bound(TweenState::Kind::Scale, obj, to, seconds, ease));
}
TweenHandle TweenSystem::Rotate(GameObject& obj, float toDegrees, float seconds, Ease ease) {
    // Angles are interpolated as plain numbers, not along the shorter arc: from a rotation of 350
    // to 10 the object turns back through 340 degrees.
    return Add(Bound(TweenState::Kind::Rotation, obj, {toDegrees, 0}, seconds, ease));
}
TweenHandle TweenSystem::RotateLocal(GameObject& obj, float toDegrees, float seconds, Ease ease) {
    return Add(Bound(TweenState::Kind::LocalRotation, obj, {toDegrees, 0}, seconds, ease));
}

TweenHandle TweenSystem::Value(float from, float to, float seconds, std::function<void(float)> setter, Ease ease) {
    // Bound to no object, so it runs until it finishes or is killed; a setter that touches an
    // object needs SetLink to stop with it.
    auto s = std::make_shared<TweenState>();
    s->kind = TweenState::Kind::Value;
    s->from = {from, 0};
    s->to = {to, 0};
    s->setter = std::move(setter);
    s->duration = seconds;
    s->ease = ease;
    return Add(std::move(s));
}

TweenHandle TweenSystem::DelayedCall(float seconds, std::function<void()> fn) {
    auto s = std::make_shared<TweenState>();
    s->kind = TweenState::Kind::Call;
    // The wait is the duration, so SetDelay adds to it. With SetLoops(3) the call still comes
    // once, after three times the seconds.
    s->duration = seconds;
    // The function occupies the completion slot, so a later OnComplete on the handle replaces it.
    s->onComplete = std::move(fn);
    return Add(std::move(s));
}

void TweenSystem::KillTweensOf(const GameObject& obj, bool complete) {
    auto killIn = [&](std::vector<std::shared_ptr<TweenState>>& list) {
        // Copied: a completion callback may start tweens on the same list.
        auto snapshot = list;
        for (auto& s : snapshot)
            if (s->bound && s->target.Get() == &obj) TweenHandle(s).Kill(complete);
    };
    // Both lists are searched, as a tween started during the current tick is still in pending_.
    // Killed states stay listed until Tick sweeps them.
    killIn(tweens_);
    killIn(pending_);
}

void TweenSystem::KillAll() {
    // Ends tweens without final values or completion callbacks. The lists keep their entries, so
    // this can be called from a callback during a tick.
    for (auto& s : tweens_) s->finished = true;
    for (auto& s : pending_) s->finished = true;
}

std::vector<TweenHandle> TweenSystem::PauseRunning() {
    std::vector<TweenHandle> paused;
    for (auto* list : {&tweens_, &pending_})
        for (auto& s : *list)
            if (s->Alive() && !s->paused) {
                // Tweens paused earlier are left out of the result, so resuming the returned
                // handles does not wake those.
                s->paused = true;
                paused.emplace_back(s);
            }
    return paused;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    // Tested per tween because the lists may still hold finished ones awaiting the sweep; a true
    // result adds 1.
    for (auto& s : tweens_) n += s->Alive();
    for (auto& s : pending_) n += s->Alive();
    return n;
}

// ---------------------------------------------------------------- runner and facade

// Registered at construction, so the system runs whether or not the engine
// has delivered the creation handler yet.
TweenRunner::TweenRunner() : system_(std::make_unique<TweenSystem>()) {
    if (Engine::HasCurrent()) {
        // Remembered so that removal goes to the engine the system was added to, even if another
        // is current by then.
        engine_ = &Engine::Current();
        engine_->AddSystem(system_.get());
    }
}

TweenRunner::~TweenRunner() {
    if (engine_) engine_->RemoveSystem(system_.get());
}

void TweenRunner::OnDestroy() {
    if (engine_) engine_->RemoveSystem(system_.get());
    // Cleared so the destructor does not remove the system a second time.
    engine_ = nullptr;
}

TweenSystem& Tween::System() {
    if (!Engine::HasCurrent()) {
        // Misuse, not a crash: tweens made here never run.
        static TweenSystem detached;
        Log::Line("Tween: no engine; the tween will not run");
        return detached;
    }
    Engine& engine = Engine::Current();
    // The usual path: the runner made by an earlier call is reused, so its tweens share one
    // system.
    if (auto* runner = engine.Instance<TweenRunner>()) return runner->system();
    GameObject& obj = engine.CreateObject("[Tweens]");
    engine.DontDestroyOnLoad(obj);
    auto& runner = obj.AddComponent<TweenRunner>();
    // Recorded as the instance so the lookup above finds this runner next time instead of building
    // a second one.
    engine.SetInstance(runner);
    return runner.system();
}

}  // namespace corvana
