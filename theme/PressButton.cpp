/*
 * Gives a button its press feedback by changing the object's scale. OnPointerDown stores the rest
 * and pressed scales, LateUpdate polls for the release and the minimum time, and OnDisable
 * restores without waiting. Both restoring paths write the rest scale only while the pressed one
 * is still in place.
 */
#include "theme/PressButton.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "theme/Theme.h"

namespace corvana::theme {

PressButton::PressButton() : clickMessage(kClickMessage) {
    // The drawing picks the pressed fill itself; the state tint only greys a disabled button.
    normalColor = Colors::White;
    pressedColor = Colors::White;
}

void PressButton::OnPointerDown() {
    Engine& e = gameObject().engine();
    // A quick second press can find the button still shrunk. Reading the scale again would store
    // the shrunk size as the rest size, and the button would end up smaller; only the press time
    // is renewed.
    if (!shrunk_) {
        restScale_ = transform().localScale();
        pressedScale_ = restScale_ * kPressScale;
        transform().SetLocalScale(pressedScale_);
        shrunk_ = true;
    }
    pressedAt_ = e.realtimeSinceStartup();
    if (!clickMessage.empty())
        if (GameObject* sounds = e.Find(kSoundPlayerName)) sounds->SendMessage(clickMessage);
}

void PressButton::LateUpdate() {
    Button::LateUpdate();
    if (shrunk_ && !isPressed() && gameObject().engine().realtimeSinceStartup() - pressedAt_ >= kPressTime) {
        if (transform().localScale() == pressedScale_) transform().SetLocalScale(restScale_);
        shrunk_ = false;
    }
}

void PressButton::OnDisable() {
    if (!shrunk_) return;
    if (transform().localScale() == pressedScale_) transform().SetLocalScale(restScale_);
    shrunk_ = false;
}

void BindClick(Component& owner, std::function<void()> fn, bool ownSound) {
    if (ownSound)
        if (auto* pb = owner.GetComponent<PressButton>()) pb->clickMessage.clear();
    if (auto* b = owner.GetComponent<Button>()) b->onClick.AddListener(std::move(fn));
}

}  // namespace corvana::theme
