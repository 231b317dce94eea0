#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace corvana {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, FixedStep, ScaledSeconds, RealSeconds, Until };
    Kind kind = Kind::None;
    float seconds = 0;              ///< for the two timed kinds, the wait length
    std::function<bool()> until;    ///< for Until
};

/// A timed routine: a coroutine that a component starts with StartRoutine.
/// Its first segment runs at once inside the caller, up to the first co_await.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    /// Runs the routine up to its next wait.
    void Resume() { if (handle_ && !handle_.done()) handle_.resume(); }
    const RoutineWait& Wait() const { return handle_.promise().wait; }

private:
    void Reset() { if (handle_) { handle_.destroy(); handle_ = {}; } }
    Handle handle_{};
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits this many seconds of scaled game time (stands still at time scale 0).
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {{RoutineWait::Kind::ScaledSeconds, seconds, {}}};
}
/// Waits this many seconds of real time, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
/// Waits until the next frame's routine pass.
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
/// Waits for the next fixed step (resumes before that step's physics).
inline detail::WaitAwaiter NextFixedStep() { return {{RoutineWait::Kind::FixedStep, 0, {}}}; }
/// Waits until the condition holds, checked once per frame.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0, std::move(condition)}};
}

/// Identifies a started routine, for StopRoutine.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace corvana
