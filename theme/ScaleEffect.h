#pragma once
#include "platform/Component.h"
#include "platform/Tween.h"

namespace corvana {

/// An endless pulse, in real time so it goes on while the game is paused.
class ScaleEffect : public Component {
public:
    /// Pulse to 1.2 x the starting scale; otherwise to 1.1.
    bool baseOnOrigScale = false;

    void Start() override;
    void OnDestroy() override;

private:
    TweenHandle pulse_;
};

}  // namespace corvana
