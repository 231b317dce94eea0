#pragma once
#include <vector>

#include "platform/Component.h"

namespace corvana {

/// Keeps one of the prepared button sets active (the entry at index 1) and
/// scales it to the screen for the match camera.
class GameControls : public Component {
public:
    std::vector<GameObject*> moveButtons;
    std::vector<GameObject*> jumpButtons;

    static constexpr int kActiveSet = 1;

    void Start() override;
    void SetScales(float scale);
};

}  // namespace corvana
