#pragma once
#include <string>
#include <vector>

#include "platform/Vec2.h"

namespace corvana {

enum class Key { Space, A, Escape, Left, Right, Up, Down, Return, Backspace, S, D, W, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  ///< screen pixels, origin bottom-left like the engine's screen space
    TouchPhase phase = TouchPhase::Began;
};

/// Input of one frame: key and mouse edges and held states, touches with
/// phases, text typed. Filled by the window back-end (or a test's injector)
/// at the start of each frame; read through the static facade.
class InputState {
public:
    // Writers (back-ends and tests). Changes apply at the next BeginFrame.
    void PressKey(Key k);
    void ReleaseKey(Key k);
    void SetMouse(Vec2 screenPos, bool leftDown);
    void SetTouches(std::vector<Touch> touches);
    void TypeText(const std::string& utf8);
    void SetScreenSize(int width, int height);

    /// Turns the pending changes into this frame's edges.
    void BeginFrame();

    bool GetKey(Key k) const { return held_[static_cast<int>(k)]; }
    bool GetKeyDown(Key k) const { return down_[static_cast<int>(k)]; }
    bool GetKeyUp(Key k) const { return up_[static_cast<int>(k)]; }
    bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
    Vec2 mousePosition() const { return mouse_; }
    const std::vector<Touch>& touches() const { return touches_; }
    const std::string& textTyped() const { return text_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

private:
    // Apart, so a frame with no touch and no text does no more than the keys and mouse.
    void NextTouchesAndText();
    static constexpr int kKeys = static_cast<int>(Key::Count);
    bool held_[kKeys] = {};
    bool pendingHeld_[kKeys] = {};
    bool pressedSince_[kKeys] = {};   // a press and release inside one frame still counts
    bool releasedSince_[kKeys] = {};
    bool down_[kKeys] = {};
    bool up_[kKeys] = {};
    bool mouseHeld_ = false, pendingMouse_ = false, mouseDown_ = false, mouseUp_ = false;
    bool mousePressedSince_ = false, mouseReleasedSince_ = false;
    Vec2 mouse_, pendingMousePos_;
    std::vector<Touch> touches_, pendingTouches_;
    bool touchesChanged_ = false;
    std::string text_, pendingText_;
    bool keyEvents_ = false;  // a key pressed or released since the last frame
    bool keyEdges_ = false;   // this frame has a key going down or up
    int width_ = 1920, height_ = 1080;
};

/// Facade over the current engine's input state.
class Input {
public:
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static int screenWidth();
    static int screenHeight();
    static InputState& State();
};

}  // namespace corvana
