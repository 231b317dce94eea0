#pragma once
#include <functional>
#include <string>

#include "platform/Ui.h"
#include "platform/Vec2.h"

namespace corvana::theme {

/// The themed button: a press shrinks it to kPressScale and plays the click
/// (a message to the sound player); it springs back once released and at
/// least kPressTime has passed, in real time so paused screens feel the same.
class PressButton : public Button {
public:
    /// Sent by name to the sound player on a press; empty for buttons whose
    /// action plays its own sound.
    std::string clickMessage;

    PressButton();
    void OnPointerDown() override;
    void LateUpdate() override;
    /// A button hidden mid-press comes back at its rest size.
    void OnDisable() override;
    /// Whether the pressed look is showing (held, or inside the minimum time).
    bool showingPress() const { return shrunk_; }

private:
    bool shrunk_ = false;
    float pressedAt_ = 0;
    Vec2 restScale_{1, 1};
    /// The scale the press set; an animation that has moved it since keeps its own.
    Vec2 pressedScale_{1, 1};
};

/// Binds fn to the click of owner's button. With ownSound, fn plays its own
/// sound and a themed button's press click is dropped.
void BindClick(Component& owner, std::function<void()> fn, bool ownSound = true);

}  // namespace corvana::theme
