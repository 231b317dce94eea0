/*
 * Collects input events between frames and turns them into the state that game code sees for one
 * frame. Writers touch only pending fields, apart from the screen size, which applies at once;
 * BeginFrame then publishes the pending state and clears the edge marks. The static Input calls
 * read the published fields of the current engine's InputState.
 */
#include "platform/Input.h"

#include "platform/Engine.h"

namespace corvana {

void InputState::PressKey(Key k) {
    keyEvents_ = true;
    int i = static_cast<int>(k);
    // A repeated press of a held key makes no new edge, so pendingHeld_ is tested before it is
    // set.
    if (!pendingHeld_[i]) pressedSince_[i] = true;
    pendingHeld_[i] = true;
}
void InputState::ReleaseKey(Key k) {
    keyEvents_ = true;
    int i = static_cast<int>(k);
    if (pendingHeld_[i]) releasedSince_[i] = true;
    pendingHeld_[i] = false;
}
void InputState::SetMouse(Vec2 screenPos, bool leftDown) {
    pendingMousePos_ = screenPos;
    if (leftDown && !pendingMouse_) mousePressedSince_ = true;
    if (!leftDown && pendingMouse_) mouseReleasedSince_ = true;
    pendingMouse_ = leftDown;
}
// Replaces any pending list whole rather than adding to it.
void InputState::SetTouches(std::vector<Touch> touches) {
    pendingTouches_ = std::move(touches);
    touchesChanged_ = true;
}
void InputState::TypeText(const std::string& utf8) { pendingText_ += utf8; }
void InputState::SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void InputState::BeginFrame() {
    // With no key event since the last frame and no edge in it, the keys
    // would come out as they are.
    if (keyEvents_ || keyEdges_) {
        keyEdges_ = false;
        for (int i = 0; i < kKeys; ++i) {
            down_[i] = pressedSince_[i];
            up_[i] = releasedSince_[i];
            // A key tapped between two frames is no longer pending but has both edges, so it reads
            // as down, held and up in one frame and as none of them in the next.
            held_[i] = pendingHeld_[i] || down_[i];
            pressedSince_[i] = releasedSince_[i] = false;
            // An edge makes the loop run again next frame even without events, which clears down_
            // and up_.
            keyEdges_ |= down_[i] || up_[i];
        }
        keyEvents_ = false;
    }
    mouseDown_ = mousePressedSince_;
    mouseUp_ = mouseReleasedSince_;
    mouseHeld_ = pendingMouse_ || mouseDown_;
    mousePressedSince_ = mouseReleasedSince_ = false;
    mouse_ = pendingMousePos_;
    // Last frame's touches and text count too, since they must age or go away when nothing new
    // arrives.
    if (touchesChanged_ || !touches_.empty() || !text_.empty() || !pendingText_.empty()) NextTouchesAndText();
}

void InputState::NextTouchesAndText() {
    if (touchesChanged_) {
        // The pending list is read only after SetTouches fills it again.
        touches_.swap(pendingTouches_);
        touchesChanged_ = false;
    } else if (!touches_.empty()) {
        // A touch that began or moved last frame is stationary now unless the
        // back-end says otherwise; ended touches go away.
        std::erase_if(touches_,
                      [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
        for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
    }
    if (!text_.empty() || !pendingText_.empty()) {
        // With nothing typed, the swap leaves text_ empty, so text lasts one frame.
        text_.swap(pendingText_);
        pendingText_.clear();
    }
}

InputState& Input::State() { return Engine::Current().input(); }
bool Input::GetKey(Key k) { return State().GetKey(k); }
bool Input::GetKeyDown(Key k) { return State().GetKeyDown(k); }
bool Input::GetKeyUp(Key k) { return State().GetKeyUp(k); }
bool Input::GetMouseButton(int b) { return State().GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return State().GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return State().GetMouseButtonUp(b); }
Vec2 Input::mousePosition() { return State().mousePosition(); }
int Input::touchCount() { return static_cast<int>(State().touches().size()); }
// at throws std::out_of_range for a bad index, including a negative one, which turns into a huge
// size_t.
Touch Input::GetTouch(int index) { return State().touches().at(static_cast<size_t>(index)); }
const std::vector<Touch>& Input::touches() { return State().touches(); }
int Input::screenWidth() { return State().screenWidth(); }
int Input::screenHeight() { return State().screenHeight(); }

}  // namespace corvana
