#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

namespace corvana {

/// Chimes a moment after its object is shown, if it is still shown then.
class ChimeEffect : public Component {
public:
    static constexpr float kDelay = 0.05f;
    void OnEnable() override;

private:
    Routine Chime();
};

}  // namespace corvana
