#include "platform/Animator.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace corvana {

Animator::Param* Animator::Get(const std::string& name, Type type) {
    Param& p = params_[name];
    p.type = type;  // a name is one kind at a time; the last writer decides
    return &p;
}

const Animator::Param* Animator::Find(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::Changed(const std::string& name) {
    if (onParameterChanged) onParameterChanged(name);
}

void Animator::SetBool(const std::string& name, bool v) {
    Get(name, Type::Bool)->value = v ? 1.f : 0.f;
    Changed(name);
}
bool Animator::GetBool(const std::string& name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Bool && p->value != 0;
}
void Animator::SetFloat(const std::string& name, float v) {
    Get(name, Type::Float)->value = v;
    Changed(name);
}
float Animator::GetFloat(const std::string& name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Float ? p->value : 0.f;
}
void Animator::SetInteger(const std::string& name, int v) {
    Get(name, Type::Int)->value = float(v);
    Changed(name);
}
int Animator::GetInteger(const std::string& name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Int ? int(std::lround(p->value)) : 0;
}
void Animator::SetTrigger(const std::string& name) {
    Get(name, Type::Trigger)->value = 1;
    Changed(name);
}
void Animator::ResetTrigger(const std::string& name) {
    auto it = params_.find(name);
    if (it != params_.end() && it->second.type == Type::Trigger) it->second.value = 0;
}
bool Animator::IsTriggerSet(const std::string& name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Trigger && p->value != 0;
}
bool Animator::ConsumeTrigger(const std::string& name) {
    bool set = IsTriggerSet(name);
    ResetTrigger(name);
    return set;
}
bool Animator::HasParameter(const std::string& name) const { return Find(name) != nullptr; }

void Animator::Play(const std::string& state) {
    std::string previous = state_;
    state_ = state;
    stateTime_ = 0;
    if (onStateChanged && previous != state) onStateChanged(previous, state);
}

bool Animator::Holds(const Condition& c) const {
    const Param* p = Find(c.parameter);
    float v = p ? p->value : 0.f;
    switch (c.op) {
        case Op::If: return v != 0;
        case Op::IfNot: return v == 0;
        case Op::Greater: return v > c.threshold;
        case Op::Less: return v < c.threshold;
        case Op::Equals: return std::lround(v) == std::lround(c.threshold);
        case Op::NotEqual: return std::lround(v) != std::lround(c.threshold);
    }
    return false;
}

void Animator::Update() {
    if (state_.empty() && !states_.empty()) Play(states_.front());
    stateTime_ += gameObject().engine().deltaTime() * speed;
    // One transition per frame, the first that holds, as listed.
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != state_) continue;
        if (t.from.empty() && t.to == state_) continue;
        if (t.exitTime >= 0 && stateTime_ < t.exitTime) continue;
        bool ok = true;
        for (const Condition& c : t.conditions) ok = ok && Holds(c);
        if (!ok) continue;
        for (const Condition& c : t.conditions) {
            const Param* p = Find(c.parameter);
            if (p && p->type == Type::Trigger) ResetTrigger(c.parameter);
        }
        Play(t.to);
        break;
    }
}

}  // namespace corvana
