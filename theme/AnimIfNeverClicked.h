#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Tween.h"

namespace corvana {

class Animator;
class GameObject;

/// Makes a button pulse (and shows its "!" icon) until it has been pressed
/// once; the press is remembered in a preference.
class AnimIfNeverClicked : public Component {
public:
    static constexpr float kPulseScale = 1.08f;
    std::string playerPrefName;
    /// No pulse below this many wins ("NUM_WINS"); 0 for no condition.
    int minWins = 0;
    Ref<Animator> anim;
    Ref<GameObject> exclamationIcon;

    void OnEnable() override;
    void OnDisable() override;
    /// Bound to the button; call it from the button's own click as well.
    void OnClick();
    bool animating() const { return animating_; }

private:
    void StopPulse();
    bool animating_ = false;
    Vec2 restScale_{1, 1};
    TweenHandle pulse_;
};

}  // namespace corvana
