#pragma once
#include "platform/Component.h"

namespace corvana {

/// A pop for a bubble or badge: grows to 1.1 when shown, settles back from
/// the 20th frame and hides itself after the 50th (counted in frames).
class BubbleEffect : public Component {
public:
    int timeEnabled = 0;

    void OnEnable() override;
    void Update() override;
};

}  // namespace corvana
