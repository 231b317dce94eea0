#pragma once
#include "platform/Component.h"

namespace corvana {

/// Lays its shown children out from its top edge down, each at its own
/// height with spacing between, so a hidden row leaves no gap.
class VerticalStack : public Component {
public:
    float spacing = 0;
    float paddingTop = 0;

    void LateUpdate() override;
    /// Places the children now (the first frame is drawn before any late pass).
    void Arrange();
};

}  // namespace corvana
