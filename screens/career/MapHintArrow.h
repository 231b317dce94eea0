#pragma once
#include "platform/Engine.h"

namespace corvana {

/// A hint arrow that pulses sideways for as long as it lives.
class MapHintArrow : public Component {
public:
    void Start() override;
};

}  // namespace corvana
