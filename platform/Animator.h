#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace corvana {

/// Named parameters that game code sets (SetBool, SetTrigger...) and rigs
/// read each frame to pose themselves, with an optional small state machine:
/// states joined by transitions on conditions over the parameters. A trigger
/// stays set until a transition uses it or ResetTrigger clears it.
class Animator : public Component {
    // First in the object, with the listener the setters test: what every
    // step's setters and every frame's rigs touch. The values sit densely by
    // slot, apart from their names, so a dozen take two cache lines.
    enum class Type { Bool, Float, Int, Trigger, Unset };
    struct Param {
        Type type = Type::Bool;
        float value = 0;
    };
    std::vector<Param> params_;
    uint64_t revision_ = 0, flagRevision_ = 0;

public:
    /// Called with the parameter's name whenever one is set.
    std::function<void(const std::string&)> onParameterChanged;

    enum class Op { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        Op op = Op::If;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  ///< "" means any state
        std::string to;
        std::vector<Condition> conditions;
        /// When >= 0, also waits until the state has run this many seconds.
        float exitTime = -1;
    };

    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    /// Reads and clears a trigger: how a rig reacts to it once.
    bool ConsumeTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    /// Where a parameter lives, for code that names the same ones every
    /// frame: look the slot up once, then go through it. A slot made for a
    /// name never set reads as missing until a setter gives it a kind.
    /// The accessors are inline: rigs and controllers call them dozens of
    /// times a frame.
    size_t Slot(std::string_view name);
    bool GetBoolAt(size_t slot) const {
        const Param& p = params_[slot];
        return p.type == Type::Bool && p.value != 0;
    }
    float GetFloatAt(size_t slot) const {
        const Param& p = params_[slot];
        return p.type == Type::Float ? p.value : 0.f;
    }
    bool ConsumeTriggerAt(size_t slot) {
        Param& p = params_[slot];
        if (p.type != Type::Trigger || p.value == 0) return false;
        p.value = 0;
        ++revision_;
        ++flagRevision_;
        return true;
    }
    void SetBoolAt(size_t slot, bool v) {
        Store(params_[slot], {Type::Bool, v ? 1.f : 0.f});
        if (onParameterChanged) Changed(names_[slot]);
    }
    void SetFloatAt(size_t slot, float v) {
        Store(params_[slot], {Type::Float, v});
        if (onParameterChanged) Changed(names_[slot]);
    }
    /// Changes whenever a parameter is added or takes another kind or value:
    /// a reader that saw this revision may keep what it read.
    uint64_t revision() const { return revision_; }
    /// The same, but standing still while only floats take other values:
    /// most frames move a speed and nothing else, and a reader that saw this
    /// revision need reread only the floats it reads.
    uint64_t flagRevision() const { return flagRevision_; }

    /// Multiplies the state clock (0 freezes the pose).
    float speed() const;
    void SetSpeed(float speed);

    void AddState(const std::string& name);
    void AddTransition(Transition t);
    /// Jumps to a state and restarts its clock.
    void Play(const std::string& state);
    const std::string& currentState() const { return state_; }
    /// Seconds (times speed) since the current state began.
    float stateTime() const;
    /// Called with (previous, next) on each state change.
    std::function<void(const std::string&, const std::string&)> onStateChanged;

    void Awake() override;
    void Update() override;

private:
    /// Sets a parameter, adding it when missing.
    void Put(std::string_view name, Param value);
    void Store(Param& p, Param value) {
        if (p.type == value.type && std::bit_cast<uint32_t>(p.value) == std::bit_cast<uint32_t>(value.value)) return;
        if (p.type != Type::Float || value.type != Type::Float) ++flagRevision_;
        p = value;
        ++revision_;
    }
    Param* Find(std::string_view name);
    const Param* Find(std::string_view name) const;
    bool Holds(const Condition& c) const;
    void Changed(std::string_view name);
    void Enter(const std::string& state);
    // With no transitions, and a state chosen or none to choose, Update only
    // advances the state clock: the engine then keeps the clock in its
    // per-frame pass and this component stays out of the frame's way.
    bool OnlyClocks() const { return transitions_.empty() && (!state_.empty() || states_.empty()); }
    void SyncClock();

    // Code that names parameters finds them in a short flat list of names,
    // by slot. Since callers name them with literals, which come back at the
    // same address every frame, the last place each address was found is
    // remembered (and its name checked) before any search.
    std::vector<std::string> names_;
    struct Recent {
        const char* data = nullptr;
        size_t index = 0;
    };
    mutable std::array<Recent, 64> recent_{};  // by a hash of the address
    std::vector<std::string> states_;
    std::vector<Transition> transitions_;
    std::string state_;
    // The state clock and its speed, unless the engine keeps them (clock_ >= 0).
    float stateTime_ = 0;
    float speed_ = 1;
    int64_t clock_ = -1;
    bool awake_ = false;
    bool updating_ = false;  // inside Update, which syncs the clock once it is done
};

}  // namespace corvana
