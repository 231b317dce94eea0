#pragma once
#include "platform/Component.h"

namespace corvana {

/// A development aid: applies one skin after a delay, or loops through
/// random skins while enabled.
class TestSkin : public Component {
public:
    int SkinToTest = 1;
    float Delay = 1;
    bool UseRandomLoop = false;
    int RandomMin = 1, RandomMax = 5;

    void Start() override;
    void OnEnable() override;

private:
    Routine ApplyAfterDelay();
    Routine RandomLoop();
};

}  // namespace corvana
