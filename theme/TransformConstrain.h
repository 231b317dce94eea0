#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class GameObject;

/// Copies another object's position and/or rotation every frame.
class TransformConstrain : public Component {
public:
    Ref<GameObject> Target;
    bool ConstrainPosition = true;
    bool ConstrainRotation = false;

    void Update() override;
};

/// Follows its parent object's position every frame (a trail behind a ball).
class Tail : public Component {
public:
    Ref<GameObject> parent;
    void Update() override;
};

/// Places its object once, at start, on another object's position.
class PortraitHolder : public Component {
public:
    Ref<GameObject> targetLocation;
    void Start() override;
};

/// Places a world object once, at start, over an interface object.
class WorldObjectInUI : public Component {
public:
    Ref<GameObject> uiParent;
    void Start() override;
};

}  // namespace corvana
