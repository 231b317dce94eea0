#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"

namespace corvana {

class Engine;
class GameObject;

/// A list of listeners, called in the order added. Listeners run on a copy,
/// so one may add or remove listeners while it runs.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& fn : copy)
            if (fn) fn(args...);
    }

private:
    std::vector<Listener> listeners_;
};

/// The layout rectangle of an interface object, relative to its parent's.
/// The anchors pick a region of the parent's rectangle (0..1 on each axis);
/// sizeDelta is the size beyond that region; the anchored position (the
/// object's local position) places the pivot relative to the anchors'
/// reference point. Rotation and scale come from the object's transform.
/// Units are canvas units (reference pixels of 1920x1080).
class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    RectTransform& SetAnchorMin(Vec2 v) { anchorMin_ = v; return *this; }
    RectTransform& SetAnchorMax(Vec2 v) { anchorMax_ = v; return *this; }
    RectTransform& SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; return *this; }
    RectTransform& SetPivot(Vec2 v) { pivot_ = v; return *this; }
    RectTransform& SetSizeDelta(Vec2 v) { sizeDelta_ = v; return *this; }
    RectTransform& SetAnchoredPosition(Vec2 v);
    /// Anchors, pivot and position in one go: a fixed-size box at pos from the anchor point.
    RectTransform& Place(Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size);
    /// Stretches over the parent, inset by the margins.
    RectTransform& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /// Corner offsets from the anchor region (lower-left and upper-right).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    RectTransform& SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    /// The rectangle in the object's own units: the pivot is at (0, 0).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    /// Maps the object's own units to screen pixels (origin bottom-left).
    Affine LocalToScreen() const;
    /// The screen-pixel bounds of the rectangle.
    Rect screenRect() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    Vec2 ScreenToLocalPoint(Vec2 screen) const;

    /// The layout rule on its own: where a rectangle with these settings lies
    /// inside parentRect (in the parent's units). pivotOut gets the pivot position.
    static Rect Layout(const Rect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                       Vec2 sizeDelta, Vec2* pivotOut = nullptr);

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

/// The root of an interface tree drawn over the world. Its rectangle is the
/// screen in canvas units: the screen scaled against the reference
/// resolution, blending width and height matching.
class Canvas : public Component {
public:
    /// Higher orders draw later (on top) and get pointer input first.
    int sortingOrder = 0;
    Vec2 referenceResolution{1920, 1080};
    /// 0 scales with the width, 1 with the height, between blends them.
    float matchWidthOrHeight = 0.5f;

    float scaleFactor() const;
    /// The canvas rectangle in canvas units.
    Vec2 size() const;
    Vec2 screenSize() const;

    void Awake() override;
    ~Canvas() override;

    /// The canvases of an engine as a search of all its objects finds them:
    /// those on live objects active in the hierarchy, in object creation
    /// order, each object's in component order. Without that search.
    static std::vector<Canvas*> AllOf(const Engine& engine);

private:
    // Every canvas that has come awake and still exists, in any engine, in
    // no order. A canvas found by a search has woken: its object is active.
    static inline std::vector<Canvas*> awake_;
};

/// Fades and blocks a whole interface subtree.
class CanvasGroup : public Component {
public:
    CanvasGroup() { ++live_; }
    ~CanvasGroup() override { --live_; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Whether any group exists at all: the per-frame walks up the parents
    /// for one are skipped when none does (most scenes have none).
    static bool AnyExist() { return live_ > 0; }

private:
    static inline int live_ = 0;
};

/// Clips the drawing and the pointer hits of its object's children to its rectangle.
class RectMask2D : public Component {
public:
    RectMask2D() { ++live_; }
    ~RectMask2D() override { --live_; }
    /// Whether any mask exists at all: the interface walks skip looking for
    /// one on every object when none does (the match has none).
    static bool AnyExist() { return live_ > 0; }

private:
    static inline int live_ = 0;
};

/// Anything an interface object draws. A graphic with raycastTarget stops
/// pointer presses from reaching what lies under it.
class Graphic : public Component {
public:
    Color color = Colors::White;
    bool raycastTarget = true;
    /// Multiplied in by a button's state colours.
    Color stateTint = Colors::White;

    Color drawColor(float groupAlpha) const;
    /// Draws in the object's units; rect is the object's layout rectangle.
    virtual void DrawGraphic(Painter& painter, const Rect& rect, float groupAlpha) = 0;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A coloured box (optionally rounded or outlined), a code-made texture, or
/// a custom drawing, with an optional partial fill.
class Image : public Graphic {
public:
    /// Drawn over the rectangle, tinted by the colour; none draws flat colour.
    Sprite sprite;
    bool preserveAspect = false;
    float cornerRadius = 0;
    Color outlineColor = Colors::Clear;
    float outlineWidth = 0;
    /// When not clear, a vertical gradient from color (bottom) to this (top).
    Color gradientTop = Colors::Clear;
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from
    /// the bottom, 1 from the top. Radial fills clockwise from the top.
    int fillOrigin = 0;
    float fillAmount = 1;
    /// Replaces the built-in drawing (rect, colour with alpha applied).
    std::function<void(Painter&, const Rect&, Color)> draw;

    void DrawGraphic(Painter& painter, const Rect& rect, float groupAlpha) override;
};

/// A text label (UTF-8, Chinese included) laid out in its rectangle.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    Color outline = Colors::Clear;
    /// Shrinks the size (down to minSize) until the text fits its rectangle.
    bool bestFit = false;
    float minSize = 10;

    Text() { raycastTarget = false; }
    void SetText(std::string t) { text = std::move(t); }
    /// The unwrapped size of the text at its font size, in canvas units.
    Vec2 preferredSize() const;

    void DrawGraphic(Painter& painter, const Rect& rect, float groupAlpha) override;
};

/// Base of the widgets that take pointer presses.
class Selectable : public Component {
public:
    bool interactable = true;
    /// The graphic tinted by the state colours; the object's own graphic when unset.
    Ref<Graphic> targetGraphic;
    Color normalColor = Colors::White;
    Color pressedColor = Color::RGB(200, 200, 200);
    Color disabledColor = Color::RGB(200, 200, 200, 128);

    bool isPressed() const { return pressed_; }
    /// Interactable and not inside a non-interactable canvas group.
    bool IsInteractable() const { return interactable && (!CanvasGroup::AnyExist() || NoGroupBlocks()); }

    void Start() override;
    void LateUpdate() override;

    virtual void OnPointerDown() {}
    virtual void OnPointerClick() {}

private:
    friend class EventSystem;
    bool NoGroupBlocks() const;
    bool pressed_ = false;
};

class Button : public Selectable {
public:
    UiEvent<> onClick;
    void OnPointerClick() override;
};

/// An on/off switch; graphic (a check mark, say) shows while on.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    /// Sets without calling the listeners (loading a saved setting).
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick() override;
    void LateUpdate() override;

private:
    bool isOn_ = false;
};

/// One line of typed text. Focused by a press; takes the device's text input
/// (Chinese through the input method), Backspace, and Return to finish.
class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    /// Most characters (not bytes) kept; 0 is no limit.
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Sets the text (cut to the limit) and tells the value listeners.
    void SetText(const std::string& t);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    /// Ends editing and calls onEndEdit when it was focused.
    void DeactivateInputField();
    /// Whether any field of the engine takes typed text now (the window turns
    /// the device's text input on for it).
    static bool AnyFocused(Engine& engine);

    void OnPointerClick() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::string text_;
    bool focused_ = false;
    float caretClock_ = 0;
};

/// Scrolls its content rectangle inside its viewport by dragging, with a
/// little inertia; the content never leaves a gap at either end.
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    /// The visible window; the object's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Fraction of the velocity kept after one second.
    float decelerationRate = 0.135f;
    UiEvent<Vec2> onValueChanged;

    /// 0 at the left/bottom end of the content, 1 at the right/top end.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float h) { SetNormalizedPosition({h, normalizedPosition().y}); }
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    void BeginDrag();
    /// Moves the content by a screen-pixel pointer movement.
    void Drag(Vec2 screenDelta);
    void EndDrag();
    void LateUpdate() override;

private:
    RectTransform* view() const;
    /// The content's bounds in the viewport's units.
    Rect ContentBounds() const;
    /// Moves the content by a viewport-unit delta on the enabled axes, clamped.
    void MoveContent(Vec2 delta);
    bool dragging_ = false;
    Vec2 velocity_{};
    Vec2 dragMoved_{};
};

/// Turns the frame's mouse and touches into presses, clicks and drags on
/// the topmost widget under each pointer. One per engine, made by the first
/// canvas and kept across scene loads.
class EventSystem : public Component {
public:
    /// Screen pixels a pointer moves before a press becomes a drag.
    float dragThreshold = 12;

    void Awake() override;
    void Update() override;

    /// The topmost graphic under a screen point that takes pointer hits.
    static Graphic* Raycast(Engine& engine, Vec2 screen);
    InputField* focusedField() const { return focused_.Get(); }
    void SetFocused(InputField* field);

private:
    struct Pointer {
        int id;
        Vec2 pressPos, lastPos;
        Ref<Selectable> press;
        Ref<ScrollRect> drag;
        bool dragging = false;
    };
    void Down(int id, Vec2 pos);
    void Move(int id, Vec2 pos);
    void Up(int id, Vec2 pos, bool canceled);
    Pointer* Find(int id);
    std::vector<Pointer> pointers_;
    Ref<InputField> focused_;
};

/// Draws every active root canvas, in sorting order, over what is there.
void DrawCanvases(Engine& engine, Painter& painter);

/// A new object with a RectTransform (a full-parent stretch by default).
GameObject& CreateUiObject(Engine& engine, const std::string& name, GameObject* parent);
/// A new root object with a Canvas and its RectTransform.
Canvas& CreateCanvas(Engine& engine, const std::string& name, int sortingOrder = 0);

}  // namespace corvana
