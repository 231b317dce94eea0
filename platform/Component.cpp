/*
 * Lets a component drop out of the engine's passes once a base handler has run, each handler
 * reporting its own bit to Lacks. An override that calls its base version is therefore dropped
 * too.
 */
#include "platform/Component.h"

#include "platform/Engine.h"

namespace corvana {

// The base handlers note that the component has none of its own.
void Component::Update() { Lacks(kUpdate); }
void Component::FixedUpdate() { Lacks(kFixedUpdate); }
void Component::LateUpdate() { Lacks(kLateUpdate); }
void Component::OnTriggerEnter2D(Collider2D&) { Lacks(kTriggerEnter); }
void Component::OnTriggerStay2D(Collider2D&) { Lacks(kTriggerStay); }
void Component::OnTriggerExit2D(Collider2D&) { Lacks(kTriggerExit); }
void Component::OnCollisionEnter2D(const Collision2D&) { Lacks(kCollisionEnter); }
void Component::OnCollisionStay2D(const Collision2D&) { Lacks(kCollisionStay); }
void Component::OnCollisionExit2D(const Collision2D&) { Lacks(kCollisionExit); }

void Component::Lacks(HandlerBit h) {
    lacks_ |= h;
    // Without a slot there is no table entry to clear, so only lacks_ records the bit.
    if (slot_ == Engine::kNoSlot) return;
    Engine& engine = owner_->engine_;
    engine.callable_[slot_] &= static_cast<uint16_t>(~h);
    engine.lacking_ |= h;
}

}  // namespace corvana
