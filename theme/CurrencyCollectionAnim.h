#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace corvana {

class GameObject;

/// A collected-currency icon that flies to the counter it fills: it chimes,
/// moves toward destination from 1 s on at 10 units (canvas pixels x 100)
/// per second, and is gone 2.25 s after it starts.
class CurrencyCollectionAnim : public Component {
public:
    Ref<GameObject> trans;
    Ref<GameObject> destination;
    /// Units per second, in the engine's world units (100 canvas pixels each).
    float moveSpeed = 10;
    float moveDelay = 1;
    float timeSinceEnabled = 0;

    void Start() override;
    void Update() override;
    Routine Play();
};

}  // namespace corvana
