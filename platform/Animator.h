#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace corvana {

/// Named parameters that game code sets (SetBool, SetTrigger...) and rigs
/// read each frame to pose themselves, with an optional small state machine:
/// states joined by transitions on conditions over the parameters. A trigger
/// stays set until a transition uses it or ResetTrigger clears it.
class Animator : public Component {
public:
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

    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    /// Reads and clears a trigger: how a rig reacts to it once.
    bool ConsumeTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;

    /// Multiplies the state clock (0 freezes the pose).
    float speed = 1;

    void AddState(const std::string& name) { states_.push_back(name); }
    void AddTransition(Transition t) { transitions_.push_back(std::move(t)); }
    /// Jumps to a state and restarts its clock.
    void Play(const std::string& state);
    const std::string& currentState() const { return state_; }
    /// Seconds (times speed) since the current state began.
    float stateTime() const { return stateTime_; }
    /// Called with (previous, next) on each state change.
    std::function<void(const std::string&, const std::string&)> onStateChanged;
    /// Called with the parameter's name whenever one is set.
    std::function<void(const std::string&)> onParameterChanged;

    void Update() override;

private:
    enum class Type { Bool, Float, Int, Trigger };
    struct Param {
        Type type = Type::Bool;
        float value = 0;
    };
    Param* Get(const std::string& name, Type type);
    const Param* Find(const std::string& name) const;
    bool Holds(const Condition& c) const;
    void Changed(const std::string& name);

    std::map<std::string, Param> params_;
    std::vector<std::string> states_;
    std::vector<Transition> transitions_;
    std::string state_;
    float stateTime_ = 0;
};

}  // namespace corvana
