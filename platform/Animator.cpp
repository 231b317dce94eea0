/*
 * A small state machine driven by named parameters. Setters store a value and report it through
 * onParameterChanged; Update then advances the state's time and takes at most one transition whose
 * conditions hold. The time and speed live either in this object or, while clock_ is 0 or more, in
 * a clock kept by the engine. SyncClock moves them between the two places, so code that touches
 * them must ask clock_ first.
 */
#include "platform/Animator.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace corvana {

// Writing an unknown name creates it. A known name takes the new kind along with the value: after
// SetFloat, GetBool on that name returns false.
void Animator::Put(std::string_view name, Param value) {
    Param* p = Find(name);
    if (!p) {
        names_.emplace_back(name);
        p = &params_.emplace_back();
        ++revision_;
        ++flagRevision_;
    }
    Store(*p, value);  // a name is one kind at a time; the last writer decides
}

// Looks up a parameter by name, first in a small cache keyed by the address of the name's
// characters, then by a scan. names_ and params_ run in parallel, so an index found in one serves
// the other.
Animator::Param* Animator::Find(std::string_view name) {
    const uint64_t mixed = reinterpret_cast<uintptr_t>(name.data()) * 0x9E3779B97F4A7C15ull;
    Recent& recent = recent_[mixed >> 58];
    // The text is compared as well as the address, because a buffer at the same address may hold
    // another name by now.
    if (recent.data == name.data() && recent.index < names_.size() && names_[recent.index] == name)
        return &params_[recent.index];
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] != name) continue;
        recent = {name.data(), i};
        return &params_[i];
    }
    return nullptr;
}

const Animator::Param* Animator::Find(std::string_view name) const {
    return const_cast<Animator*>(this)->Find(name);
}

// Called after every set, even when the value is the same; resetting or consuming a trigger does
// not report.
void Animator::Changed(std::string_view name) {
    if (onParameterChanged) onParameterChanged(std::string(name));
}

void Animator::SetBool(std::string_view name, bool v) {
    Put(name, {Type::Bool, v ? 1.f : 0.f});
    Changed(name);
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Bool && p->value != 0;
}
void Animator::SetFloat(std::string_view name, float v) {
    Put(name, {Type::Float, v});
    Changed(name);
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Float ? p->value : 0.f;
}
void Animator::SetInteger(std::string_view name, int v) {
    // Kept as a float, which holds whole numbers exactly up to 16777216 either way.
    Put(name, {Type::Int, float(v)});
    Changed(name);
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Int ? int(std::lround(p->value)) : 0;
}
void Animator::SetTrigger(std::string_view name) {
    Put(name, {Type::Trigger, 1});
    Changed(name);
}
void Animator::ResetTrigger(std::string_view name) {
    Param* p = Find(name);
    if (p && p->type == Type::Trigger) Store(*p, {Type::Trigger, 0});
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Param* p = Find(name);
    return p && p->type == Type::Trigger && p->value != 0;
}
// Reads and clears in one step, so a trigger set once returns true once.
bool Animator::ConsumeTrigger(std::string_view name) {
    Param* p = Find(name);
    if (!p || p->type != Type::Trigger) return false;
    bool set = p->value != 0;
    Store(*p, {Type::Trigger, 0});
    return set;
}
bool Animator::HasParameter(std::string_view name) const {
    const Param* p = Find(name);
    return p && p->type != Type::Unset;
}

// Finds or reserves an index for a name without giving it a value: an Unset entry reads as 0 in
// conditions, and HasParameter still says false.
size_t Animator::Slot(std::string_view name) {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return i;
    names_.emplace_back(name);
    params_.push_back({Type::Unset, 0});
    ++revision_;
    ++flagRevision_;
    return params_.size() - 1;
}

void Animator::Awake() {
    awake_ = true;
    SyncClock();
}

// Hands time and speed to the engine when OnlyClocks holds and takes them back when it no longer
// does. Nothing moves before Awake or during Update, which works on the local fields.
void Animator::SyncClock() {
    if (!awake_ || updating_) return;
    Engine& engine = gameObject().engine();
    const bool kept = clock_ >= 0;
    if (OnlyClocks() && !kept) {
        clock_ = engine.KeepClock(*this, {stateTime_, speed_});
    } else if (!OnlyClocks() && kept) {
        const Engine::KeptClock k = engine.ReleaseClock(*this);
        stateTime_ = k.time;
        speed_ = k.rate;
        clock_ = -1;
    }
}

float Animator::speed() const {
    return clock_ >= 0 ? gameObject().engine().Clock(static_cast<uint32_t>(clock_)).rate : speed_;
}
void Animator::SetSpeed(float speed) {
    if (clock_ >= 0)
        gameObject().engine().Clock(static_cast<uint32_t>(clock_)).rate = speed;
    else
        speed_ = speed;
}
float Animator::stateTime() const {
    return clock_ >= 0 ? gameObject().engine().Clock(static_cast<uint32_t>(clock_)).time : stateTime_;
}

void Animator::AddState(const std::string& name) {
    states_.push_back(name);
    SyncClock();
}
void Animator::AddTransition(Transition t) {
    transitions_.push_back(std::move(t));
    SyncClock();
}

// Entering the current state again restarts its time but reports no change. State and time are set
// before the callback, so a listener already sees the new state.
void Animator::Enter(const std::string& state) {
    std::string previous = state_;
    state_ = state;
    if (clock_ >= 0)
        gameObject().engine().Clock(static_cast<uint32_t>(clock_)).time = 0;
    else
        stateTime_ = 0;
    if (onStateChanged && previous != state) onStateChanged(previous, state);
}

void Animator::Play(const std::string& state) {
    Enter(state);
    SyncClock();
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
    if (clock_ >= 0) {  // the per-frame pass does this itself
        Engine::KeptClock& k = gameObject().engine().Clock(static_cast<uint32_t>(clock_));
        k.time += gameObject().engine().deltaTime() * k.rate;
        return;
    }
    // The clock is handed over, if at all, once the frame's transition is done.
    updating_ = true;
    if (state_.empty() && !states_.empty()) Enter(states_.front());
    // Scaled by speed, so at speed 2 an exitTime of 1 is reached after half a second.
    stateTime_ += gameObject().engine().deltaTime() * speed_;
    // One transition per frame, the first that holds, as listed.
    for (const Transition& t : transitions_) {
        // An empty from matches any state except the target itself, or such a transition would
        // restart its state each frame. A negative exitTime means no wait.
        if (!t.from.empty() && t.from != state_) continue;
        if (t.from.empty() && t.to == state_) continue;
        if (t.exitTime >= 0 && stateTime_ < t.exitTime) continue;
        bool ok = true;
        for (const Condition& c : t.conditions) ok = ok && Holds(c);
        if (!ok) continue;
        // Triggers are used up by the transition that is taken; one tested in a transition that
        // failed stays set. This comes before Enter, so a trigger set again by a state listener
        // survives for the next frame.
        for (const Condition& c : t.conditions) {
            const Param* p = Find(c.parameter);
            if (p && p->type == Type::Trigger) ResetTrigger(c.parameter);
        }
        Enter(t.to);
        break;
    }
    updating_ = false;
    SyncClock();
}

}  // namespace corvana
