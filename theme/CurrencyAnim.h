#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

/// A results-screen coin: waits its turn (num x 0.25 s after its delay, and
/// while a blocking object shows), then appears, chimes and flies to a spot.
class CurrencyAnim : public Component {
public:
    Ref<Image> img;
    /// Where it flies, in its parent's units.
    float destX = 0, destY = 0;
    int num = 0;
    bool playExtraChime = false;
    Ref<GameObject> dontShowUntilThisObjectIsDeactivated;
    bool startedMove = false;
    float delayTime = 0;
    float delayTimer = 0;

    void OnEnable() override;
    void FixedUpdate() override;
    Routine Move();
};

}  // namespace corvana
