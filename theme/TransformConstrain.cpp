/*
 * Components that copy a referenced object's position, and optionally its rotation, onto their
 * own: two in every Update, two once in Start.
 */
#include "theme/TransformConstrain.h"

#include "platform/GameObject.h"

namespace corvana {

void TransformConstrain::Update() {
    GameObject* t = Target.Get();
    // With no target, the object keeps its current position and rotation.
    if (!t) return;
    if (ConstrainPosition) transform().SetPosition(t->transform().position());
    if (ConstrainRotation) transform().SetRotation(t->transform().rotation());
}

void Tail::Update() {
    if (GameObject* p = parent.Get()) transform().SetPosition(p->transform().position());
}

// A target that moves later is not followed.
void PortraitHolder::Start() {
    if (GameObject* t = targetLocation.Get()) transform().SetPosition(t->transform().position());
}

void WorldObjectInUI::Start() {
    if (GameObject* p = uiParent.Get()) transform().SetPosition(p->transform().position());
}

}  // namespace corvana
