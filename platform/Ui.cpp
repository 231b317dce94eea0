/*
 * Places interface objects on the screen, draws them, and turns mouse and touch input into
 * presses, clicks, scrolling and text focus. Layout is worked out afresh on demand: FrameOf climbs
 * from one object to its canvas, while Flatten walks a whole canvas downwards, and both go through
 * PlaceChild so that drawing and picking agree. DrawCanvases paints the flattened nodes front to
 * back of the list, and Raycast searches the same list backwards, so what is painted last is hit
 * first. EventSystem keeps one record per held pointer between Down and Up, and shares the text
 * focus with InputField, whose calls into each other depend on their order.
 */
#include "platform/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace corvana {

namespace {

// One interface object placed for drawing and hit testing.
struct Node {
    GameObject* obj = nullptr;
    Rect rect;        // in the object's units, pivot at the origin
    Affine m;         // object units -> screen pixels
    float alpha = 1;
    // Picking only; drawing ignores it. Once a group clears it, the whole subtree below stays out
    // of hit tests.
    bool blocks = true;
    bool hasClip = false;
    Rect clip;        // screen pixels
};

// Each axis falls back on its own while the input reports no size, which keeps the logarithms and
// divisions in Canvas::scaleFactor and Canvas::size finite.
Vec2 ScreenSizeOf(Engine& e) {
    const InputState& in = e.input();
    return {float(in.screenWidth() > 0 ? in.screenWidth() : 1920), float(in.screenHeight() > 0 ? in.screenHeight() : 1080)};
}

bool IsRootCanvas(const GameObject& obj) {
    if (!obj.GetComponent<Canvas>()) return false;
    for (GameObject* p = obj.parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

// The rectangle is returned relative to the pivot, so local rotation and scale turn around that
// point. A 200 x 100 object with pivot (0.5, 0.5) gets the rectangle (-100, -50, 200, 100), and
// the matrix carries the pivot's position in the parent.
void PlaceChild(const RectTransform& rt, const Rect& parentRect, const Affine& parentM, Rect& rect, Affine& m) {
    Vec2 pivotPos;
    Rect r = RectTransform::Layout(parentRect, rt.anchorMin(), rt.anchorMax(), rt.pivot(), rt.anchoredPosition(),
                                   rt.sizeDelta(), &pivotPos);
    Vec2 pv = rt.pivot();
    rect = {-r.w * pv.x, -r.h * pv.y, r.w, r.h};
    const Transform& t = rt.gameObject().transform();
    m = parentM * Affine::TRS(pivotPos, t.localRotation(), t.localScale());
}

// The frame (rectangle and map to the screen) an object's content lives in.
void FrameOf(const GameObject& obj, Rect& rect, Affine& m) {
    // A root canvas takes its frame from the screen, not from its own RectTransform. On a 1920
    // pixel wide screen with scale factor 1.5 it is 1280 units wide, and the matrix scales those
    // units back to pixels.
    if (IsRootCanvas(obj)) {
        const Canvas* c = obj.GetComponent<Canvas>();
        float s = c->scaleFactor();
        Vec2 size = c->size();
        rect = {0, 0, size.x, size.y};
        m = Affine::Scale({s, s});
        return;
    }
    Rect parentRect;
    Affine parentM;
    // Ancestors that have no RectTransform and are not a root canvas are passed over, so their own
    // position, rotation and scale have no effect on the layout.
    const GameObject* p = obj.parent();
    while (p && !p->GetComponent<RectTransform>() && !IsRootCanvas(*p)) p = p->parent();
    if (p) {
        FrameOf(*p, parentRect, parentM);
    } else {
        // With no framed ancestor the anchors refer to the whole screen.
        Vec2 s = ScreenSizeOf(obj.engine());
        parentRect = {0, 0, s.x, s.y};
    }
    // An object without a RectTransform simply shares its parent's frame, as it does in Flatten.
    if (auto* rt = obj.GetComponent<RectTransform>()) PlaceChild(*rt, parentRect, parentM, rect, m);
    else { rect = parentRect; m = parentM; }
}

// The node comes in by value, so alpha, blocking and clip pass down to the children without
// leaking to siblings. An inactive object cuts off its whole subtree. Parents are pushed before
// their children, which gives the painting order.
void Flatten(GameObject& obj, Node node, bool root, std::vector<Node>& out) {
    if (!obj.activeSelf()) return;
    node.obj = &obj;
    if (root) {
        FrameOf(obj, node.rect, node.m);
    } else if (auto* rt = obj.GetComponent<RectTransform>()) {
        // Copied first, because PlaceChild takes the parent's values by reference and would
        // otherwise read and write the same node fields.
        Rect parentRect = node.rect;
        Affine parentM = node.m;
        PlaceChild(*rt, parentRect, parentM, node.rect, node.m);
    }
    // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A nested group cannot switch
    // blocking back on.
    if (auto* g = CanvasGroup::AnyExist() ? obj.GetComponent<CanvasGroup>() : nullptr; g && g->enabled()) {
        node.alpha *= std::clamp(g->alpha, 0.f, 1.f);
        if (!g->blocksRaycasts) node.blocks = false;
    }
    out.push_back(node);
    // This comes after the push, so a mask clips its descendants but not the graphics on its own
    // object. Nested masks intersect. The clip is an upright screen rectangle even when the
    // masking object is rotated.
    if (auto* mask = RectMask2D::AnyExist() ? obj.GetComponent<RectMask2D>() : nullptr; mask && mask->enabled()) {
        Rect r = node.m.MapRect(node.rect);
        node.clip = node.hasClip ? node.clip.Intersect(r) : r;
        node.hasClip = true;
    }
    for (GameObject* child : obj.children()) Flatten(*child, node, false, out);
}

std::vector<Canvas*> RootCanvases(Engine& e) {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::AllOf(e))
        if (c->enabled() && IsRootCanvas(c->gameObject())) out.push_back(c);
    // The sort must be stable: canvases with equal sortingOrder keep the order of AllOf, so the
    // one on the later created object is painted on top.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// The search starts at obj itself and goes on past disabled components to the parents; a null obj
// gives null.
template <class T>
T* NearestUp(GameObject* obj) {
    for (GameObject* o = obj; o; o = o->parent())
        if (auto* t = o->GetComponent<T>(); t && t->enabled()) return t;
    return nullptr;
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte letter
// counts once.
size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Drops control characters (newlines, tabs, escapes) a single-line field must not hold.
std::string Printable(const std::string& s) {
    std::string out;
    // The byte has to be unsigned: the parts of multi-byte characters are 0x80 and above, and as
    // negative chars they would fail the first test and be dropped.
    for (unsigned char c : s)
        if (c >= 0x20 && c != 0x7F) out.push_back(static_cast<char>(c));
    return out;
}

// The longest prefix of s with at most limit characters.
std::string CutToCharacters(const std::string& s, size_t limit) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The cut falls on the first byte of the character after the limit, so no character is
            // split. With limit 2, "a", a two-byte letter and "b" are cut at index 3, which keeps
            // the first two whole.
            if (n == limit) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

}  // namespace

// ---------------------------------------------------------------- RectTransform

Vec2 RectTransform::anchoredPosition() const { return gameObject().transform().localPosition(); }

// The anchored position is the transform's local position, not a copy, so anything that sets the
// local position also moves the element relative to its anchors.
RectTransform& RectTransform::SetAnchoredPosition(Vec2 v) {
    gameObject().transform().SetLocalPosition(v);
    return *this;
}

// Both anchors coincide, so the anchored span is zero and sizeDelta is the actual size.
RectTransform& RectTransform::Place(Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    sizeDelta_ = size;
    return SetAnchoredPosition(pos);
}

// The arguments are insets from the parent's edges. Offsets of the upper right corner count
// outwards, hence the minus signs on right and top.
RectTransform& RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    return SetOffsets({left, bottom}, {-right, -top});
}

// The lower left corner measured from the anchorMin point; offsetMax is the upper right corner
// measured from the anchorMax point. The parent's size cancels out of both.
Vec2 RectTransform::offsetMin() const {
    Vec2 p = anchoredPosition();
    return {p.x - sizeDelta_.x * pivot_.x, p.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 p = anchoredPosition();
    return {p.x + sizeDelta_.x * (1 - pivot_.x), p.y + sizeDelta_.y * (1 - pivot_.y)};
}

// The inverse of offsetMin and offsetMax. The position is derived from the current pivot, so the
// pivot has to be set before this call. Offsets 10 and -20 on one axis with pivot 0.5 give
// sizeDelta -30 and position -5.
RectTransform& RectTransform::SetOffsets(Vec2 mn, Vec2 mx) {
    sizeDelta_ = mx - mn;
    return SetAnchoredPosition({mn.x + sizeDelta_.x * pivot_.x, mn.y + sizeDelta_.y * pivot_.y});
}

// The size is the span between the anchors plus sizeDelta, and the position is counted from the
// pivot's share of that span. In a parent from 0 to 800 with anchors 0 and 1, pivot 0.5, sizeDelta
// -30 and position -5, the size is 770 and the pivot lies at 395, so the result runs from 10 to
// 780.
Rect RectTransform::Layout(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                           Vec2 sizeDelta, Vec2* pivotOut) {
    Vec2 lo{parent.x + parent.w * anchorMin.x, parent.y + parent.h * anchorMin.y};
    Vec2 hi{parent.x + parent.w * anchorMax.x, parent.y + parent.h * anchorMax.y};
    Vec2 size = (hi - lo) + sizeDelta;
    Vec2 reference{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    Vec2 pivotPos = reference + anchoredPosition;
    if (pivotOut) *pivotOut = pivotPos;
    return {pivotPos.x - size.x * pivot.x, pivotPos.y - size.y * pivot.y, size.x, size.y};
}

// Like the other queries below, this climbs the parents on every call, so the result is current
// but not free of cost in a loop.
Rect RectTransform::rect() const {
    Rect r;
    Affine m;
    FrameOf(gameObject(), r, m);
    return r;
}

Affine RectTransform::LocalToScreen() const {
    Rect r;
    Affine m;
    FrameOf(gameObject(), r, m);
    return m;
}

Rect RectTransform::screenRect() const {
    Rect r;
    Affine m;
    FrameOf(gameObject(), r, m);
    return m.MapRect(r);
}

// The point is taken into the object's units instead of mapping the rectangle out, so rotated
// objects are tested exactly. Masks and groups are not considered here, unlike in
// EventSystem::Raycast.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Rect r;
    Affine m;
    FrameOf(gameObject(), r, m);
    return r.Contains(m.Inverse().Apply(screen));
}

Vec2 RectTransform::ScreenToLocalPoint(Vec2 screen) const { return LocalToScreen().Inverse().Apply(screen); }

// ---------------------------------------------------------------- Canvas

Vec2 Canvas::screenSize() const { return ScreenSizeOf(gameObject().engine()); }

// Width and height ratios are blended as logarithms, so twice as wide and half as high cancel out:
// ratios 2 and 0.5 with a match of 0.5 give 1, where a plain average would give 1.25. Match 0
// follows the width alone, 1 the height alone.
float Canvas::scaleFactor() const {
    Vec2 s = screenSize();
    // Without a usable reference resolution one canvas unit is one pixel.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float lw = std::log2(s.x / referenceResolution.x), lh = std::log2(s.y / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

// Registers the canvas for AllOf and makes sure its engine has an EventSystem, without which
// nothing here would handle pointers.
void Canvas::Awake() {
    awake_.push_back(this);
    Engine& e = gameObject().engine();
    if (!e.Instance<EventSystem>()) e.CreateObject("EventSystem").AddComponent<EventSystem>();
}

// The search allows for a canvas that is not in the list.
Canvas::~Canvas() {
    if (auto it = std::find(awake_.begin(), awake_.end(), this); it != awake_.end()) awake_.erase(it);
}

std::vector<Canvas*> Canvas::AllOf(const Engine& engine) {
    // Objects by creation (their ids only grow), each once; the object's own
    // list then skips a canvas destroyed this frame, as the search does.
    std::vector<GameObject*> objects;
    for (Canvas* c : awake_) {
        GameObject& o = c->gameObject();
        // The list spans engines and holds canvases until their destructor runs, so foreign, dying
        // and inactive ones are filtered out here.
        if (&o.engine() == &engine && !o.IsMarkedForDestroy() && o.activeInHierarchy()) objects.push_back(&o);
    }
    std::sort(objects.begin(), objects.end(), [](GameObject* a, GameObject* b) { return a->Id() < b->Id(); });
    // An object with two canvases was collected twice. The sort has put the duplicates side by
    // side, as std::unique needs.
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    std::vector<Canvas*> out;
    for (GameObject* o : objects)
        for (Canvas* c : o->GetComponents<Canvas>()) out.push_back(c);
    return out;
}

// ---------------------------------------------------------------- graphics

Color Graphic::drawColor(float groupAlpha) const {
    // The state tint set by Selectable is multiplied in only here, so the graphic's own color is
    // never overwritten. Alpha 0.8 with tint 0.5 and group 0.5 draws at 0.2.
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * groupAlpha};
}

void Image::DrawGraphic(Painter& p, const Rect& rect, float groupAlpha) {
    Color c = drawColor(groupAlpha);
    // A fully transparent color skips the whole image, including its outline and any custom draw
    // function.
    if (c.a <= 0) return;
    float amount = filled ? std::clamp(fillAmount, 0.f, 1.f) : 1.f;
    if (amount <= 0) return;
    Rect r = rect;
    Rect region = sprite.pixelRegion();
    // Fits the sprite inside the rectangle and centers it: a 200 x 100 region in a 300 x 300
    // rectangle scales by 1.5 to 300 x 150. Partial fills below are then measured on this smaller
    // rectangle.
    if (sprite.texture && preserveAspect && region.w > 0 && region.h > 0) {
        float scale = std::min(r.w / region.w, r.h / region.h);
        r = Rect::FromCenter(r.center(), {region.w * scale, region.h * scale});
    }
    // The first match wins: custom draw, texture, rounded corners, gradient, plain color. A custom
    // draw also suppresses the outline. The gradient's top color and the outline need the group
    // alpha applied separately because only c already contains it.
    auto drawFull = [&] {
        if (draw) draw(p, r, c);
        else if (sprite.texture) p.DrawTexture(*sprite.texture, r, c, &region);
        else if (cornerRadius > 0) p.FillRoundedRect(r, cornerRadius, c);
        else if (gradientTop.a > 0) p.FillGradientRect(r, c, gradientTop.WithAlpha(gradientTop.a * groupAlpha));
        else p.FillRect(r, c);
        Color o = outlineColor.WithAlpha(outlineColor.a * groupAlpha);
        if (!draw && outlineWidth > 0 && o.a > 0) {
            if (cornerRadius > 0) p.StrokeRoundedRect(r, cornerRadius, o, outlineWidth);
            else p.StrokeRect(r, o, outlineWidth);
        }
    };
    if (amount >= 1) {
        drawFull();
        return;
    }
    // This branch does not go through drawFull, so custom draw, rounded corners, gradient and
    // outline play no part in a partial radial fill.
    if (fillMethod == FillMethod::Radial360) {
        // A fan whose rim runs along the rectangle, clockwise from the top.
        const int n = 96;
        // The number of triangles follows the amount, so a slice spans at most 3.75 degrees: a
        // quarter fill uses 24 of 96.
        int steps = std::max(1, int(std::ceil(n * amount)));
        Vec2 c0 = r.center();
        // Maps t to a point on the rectangle's edge: 0 is the top, 0.25 the right. A ray from the
        // center meets the vertical sides at distance sx and the horizontal ones at sy, and the
        // nearer one is the edge. The huge fallback stands for a side the ray runs parallel to and
        // avoids dividing by zero.
        auto rim = [&](float t) {
            float ang = (90.f - 360.f * t) * 3.14159265f / 180.f;
            Vec2 d{std::cos(ang), std::sin(ang)};
            float sx = std::fabs(d.x) > 1e-6f ? (r.w / 2) / std::fabs(d.x) : 1e9f;
            float sy = std::fabs(d.y) > 1e-6f ? (r.h / 2) / std::fabs(d.y) : 1e9f;
            return c0 + d * std::min(sx, sy);
        };
        auto uvOf = [&](Vec2 q) -> Vec2 {
            // The v coordinate is flipped because the rectangle's y grows upwards while texture
            // rows count down from the top.
            float u = (q.x - r.x) / r.w, v = 1 - (q.y - r.y) / r.h;
            if (!sprite.texture) return {u, v};
            float tw = float(sprite.texture->width()), th = float(sprite.texture->height());
            return {(region.x + u * region.w) / tw, (region.y + v * region.h) / th};
        };
        std::vector<Vertex> v;
        for (int i = 0; i < steps; ++i) {
            float t0 = amount * float(i) / float(steps), t1 = amount * float(i + 1) / float(steps);
            Vec2 a = rim(t0), b = rim(t1);
            v.push_back({c0, c, uvOf(c0)});
            v.push_back({a, c, uvOf(a)});
            v.push_back({b, c, uvOf(b)});
        }
        p.FillTriangles(v, sprite.texture.get());
        return;
    }
    // Clips the full drawing instead of resizing it, so the picture is uncovered and not squeezed.
    // A 200 wide image at 0.25 shows 50 units, the rightmost ones when fillOrigin is 1. Any method
    // other than Horizontal fills vertically, with origin 1 at the top.
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
        part.w = r.w * amount;
        if (fillOrigin == 1) part.x = r.xMax() - part.w;
    } else {
        part.h = r.h * amount;
        if (fillOrigin == 1) part.y = r.yMax() - part.h;
    }
    p.PushClip(part);
    drawFull();
    p.PopClip();
}

Vec2 Text::preferredSize() const {
    // Measured through a painter with no output so the units match drawing at scale 1.
    struct NullTarget : PaintTarget {
        Vec2 size() const override { return {1920, 1080}; }
        void Triangles(const std::vector<Vertex>&, const Texture*) override {}
        void SetClip(const Rect*) override {}
    } target;
    Painter measure(target);
    // Uses the set font size; bestFit and lineSpacing are not taken into account.
    return measure.MeasureText(text, fontSize);
}

void Text::DrawGraphic(Painter& p, const Rect& rect, float groupAlpha) {
    if (text.empty()) return;
    TextStyle style;
    style.size = fontSize;
    style.color = drawColor(groupAlpha);
    if (style.color.a <= 0) return;
    style.alignment = alignment;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.outline = outline.WithAlpha(outline.a * groupAlpha);
    // Shrinks by a tenth per try until the text fits: 20, 18, 16.2 and so on. std::max makes the
    // last try land exactly on minSize, which ends the loop; text that is still too big is drawn
    // at that size. The fontSize field keeps its value.
    if (bestFit) {
        while (style.size > minSize) {
            Vec2 need = p.MeasureText(text, style.size, wrap ? rect.w : 0);
            if (need.x <= rect.w + 0.5f && need.y * lineSpacing <= rect.h + 0.5f) break;
            style.size = std::max(minSize, style.size * 0.9f);
        }
    }
    p.DrawText(text, rect, style);
}

// ---------------------------------------------------------------- widgets

bool Selectable::NoGroupBlocks() const {
    // One enabled group with interactable off, on this object or anywhere above, is enough to
    // block; a group nearer to the object cannot override it.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

void Selectable::Start() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Writes the tint anew on each run, so a stateTint set from outside does not last. Disabled takes
// precedence over pressed, and pressed_ is maintained by EventSystem.
void Selectable::LateUpdate() {
    if (Graphic* g = targetGraphic.Get())
        g->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::OnPointerClick() { onClick.Invoke(); }

// Setting the present value notifies nobody. State and graphic are updated before the callback, so
// a listener already sees the new state.
void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
}

void Toggle::OnPointerClick() { SetIsOn(!isOn_); }

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    // Brings the check graphic back in line if it was assigned or switched on its own after the
    // last change.
    if (Graphic* g = graphic.Get(); g && g->enabled() != isOn_) g->SetEnabled(isOn_);
}

// Control characters are removed before the limit is applied, so they use up none of it. A limit
// of 0 or less means unlimited, and an unchanged result raises no callback.
void InputField::SetText(const std::string& t) {
    std::string next = Printable(t);
    if (characterLimit > 0) next = CutToCharacters(next, size_t(characterLimit));
    if (next == text_) return;
    text_ = std::move(next);
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    caretClock_ = 0;
    // Handing over the focus makes EventSystem deactivate the previous field, so that field's
    // onEndEdit runs within this call.
    if (auto* es = gameObject().engine().Instance<EventSystem>()) es->SetFocused(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, because SetFocused(nullptr) calls back into this method; the second entry
    // then returns at once and onEndEdit fires a single time.
    focused_ = false;
    // When focus has already passed to another field, the event system no longer points here and
    // must not be reset.
    if (auto* es = gameObject().engine().Instance<EventSystem>(); es && es->focusedField() == this)
        es->SetFocused(nullptr);
    onEndEdit.Invoke(text_);
}

bool InputField::AnyFocused(Engine& engine) {
    auto* es = engine.Instance<EventSystem>();
    InputField* f = es ? es->focusedField() : nullptr;
    return f && f->focused_;
}

void InputField::OnPointerClick() { ActivateInputField(); }

void InputField::Update() {
    if (!focused_) return;
    const InputState& in = gameObject().engine().input();
    if (in.GetKeyDown(Key::Backspace) && !text_.empty()) {
        // Steps back over continuation bytes so that a whole character goes: with "a" and a
        // two-byte letter, cut moves from 2 to 1 and "a" remains.
        size_t cut = text_.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
        text_.erase(cut);
        onValueChanged.Invoke(text_);
    }
    if (!in.textTyped().empty()) {
        std::string typed = Printable(in.textTyped());
        if (characterLimit > 0) {
            size_t have = Utf8Length(text_);
            // The comparison comes first because the subtraction is unsigned and would wrap if the
            // text were already over the limit. With limit 5 and 3 characters present, two typed
            // characters are accepted and the rest dropped.
            typed = have >= size_t(characterLimit) ? std::string() : CutToCharacters(typed, size_t(characterLimit) - have);
        }
        if (!typed.empty()) {
            text_ += typed;
            onValueChanged.Invoke(text_);
        }
    }
    // Handled last, so characters typed in the same frame are part of the text given to onEndEdit.
    if (in.GetKeyDown(Key::Return)) DeactivateInputField();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    caretClock_ += gameObject().engine().unscaledDeltaTime();
    // Visible for the first half of each second. The clock restarts on focus, so the caret shows
    // immediately, and it uses unscaled time so that it blinks at time scale 0.
    bool caret = focused_ && std::fmod(caretClock_, 1.f) < 0.5f;
    // The caret is added to the displayed string only and never enters text_.
    if (Text* t = textComponent.Get()) t->text = text_ + (caret ? "|" : "");
    if (Text* ph = placeholder.Get()) ph->SetEnabled(text_.empty() && !focused_);
}

void InputField::OnDisable() { DeactivateInputField(); }

// ---------------------------------------------------------------- ScrollRect

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = view();
    if (!c || !v) return {};
    // Goes from content units to the screen and from there into the view's units, so the bounds
    // can be compared with the view's rectangle whatever scales lie between them.
    Affine toView = v->LocalToScreen().Inverse() * c->LocalToScreen();
    return toView.MapRect(c->rect());
}

// Takes a shift in the view's units, limits it and applies it. All scrolling passes through here,
// so the limits hold for dragging, inertia and SetNormalizedPosition alike.
void ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* c = content.Get();
    RectTransform* v = view();
    if (!c || !v) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Rect b = ContentBounds();
    Rect vr = v->rect();
    b.x += delta.x;
    b.y += delta.y;
    // Keep the content covering the view; short content sits at the top left.
    Vec2 fix{};
    // Works on the bounds as they would be after the shift. With a view from 0 to 100 and content
    // from 0 to 300, a shift of 20 leaves a gap on the left, so fix is -20 and nothing moves.
    if (b.w <= vr.w) fix.x = vr.x - b.x;
    else if (b.x > vr.x) fix.x = vr.x - b.x;
    else if (b.xMax() < vr.xMax()) fix.x = vr.xMax() - b.xMax();
    if (b.h <= vr.h) fix.y = vr.yMax() - b.yMax();
    else if (b.y > vr.y) fix.y = vr.y - b.y;
    else if (b.yMax() < vr.yMax()) fix.y = vr.yMax() - b.yMax();
    if (!horizontal) fix.x = 0;
    if (!vertical) fix.y = 0;
    // Running into an edge stops the inertia on that axis alone.
    if (std::fabs(fix.x) > 1e-4f) velocity_.x = 0;
    if (std::fabs(fix.y) > 1e-4f) velocity_.y = 0;
    Vec2 move = delta + fix;
    // LateUpdate calls this with a zero shift while at rest; returning here keeps onValueChanged
    // quiet then.
    if (std::fabs(move.x) < 1e-5f && std::fabs(move.y) < 1e-5f) return;
    // The content's position is in its parent's units, which may differ from the view's.
    Affine parentM;
    if (GameObject* parent = c->gameObject().parent()) {
        if (auto* prt = parent->GetComponent<RectTransform>()) parentM = prt->LocalToScreen();
        else if (auto* canvas = parent->GetComponent<Canvas>()) parentM = Affine::Scale({canvas->scaleFactor(), canvas->scaleFactor()});
    }
    // A shift has no position, so ApplyVector is used both ways: view units to screen pixels, then
    // pixels to the parent's units.
    Vec2 inParent = parentM.Inverse().ApplyVector(v->LocalToScreen().ApplyVector(move));
    c->SetAnchoredPosition(c->anchoredPosition() + inParent);
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* v = view();
    if (!content || !v) return {};
    Rect b = ContentBounds();
    Rect vr = v->rect();
    // 0 means the content's left or bottom edge lines up with the view, 1 its right or top edge. A
    // view of 100 at 0 over content of 300 starting at -50 gives 50 / 200 = 0.25. Content no
    // larger than the view has nothing to divide by, so it reports 0 or 1.
    auto axis = [](float viewMin, float contentMin, float contentSize, float viewSize) {
        if (contentSize <= viewSize) return viewMin > contentMin ? 1.f : 0.f;
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    return {axis(vr.x, b.x, b.w, vr.w), axis(vr.y, b.y, b.h, vr.h)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    RectTransform* v = view();
    if (!content || !v) return;
    Rect b = ContentBounds();
    Rect vr = v->rect();
    // Solves normalizedPosition for the content's lower left corner: 0.25 with a spare length of
    // 200 puts it 50 before the view's. Axes whose content fits get no shift and are left to
    // MoveContent.
    Vec2 wantMin{vr.x - std::clamp(p.x, 0.f, 1.f) * (b.w - vr.w), vr.y - std::clamp(p.y, 0.f, 1.f) * (b.h - vr.h)};
    velocity_ = {};
    MoveContent({b.w > vr.w ? wantMin.x - b.x : 0, b.h > vr.h ? wantMin.y - b.y : 0});
}

void ScrollRect::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
    dragMoved_ = {};
}

void ScrollRect::Drag(Vec2 screenDelta) {
    RectTransform* v = view();
    if (!v) return;
    Vec2 d = v->LocalToScreen().Inverse().ApplyVector(screenDelta);
    MoveContent(d);
    // Adds up the pointer's travel, not the limited movement of the content; several moves may
    // come before LateUpdate turns the sum into a velocity.
    dragMoved_ += d;
}

void ScrollRect::EndDrag() { dragging_ = false; }

void ScrollRect::LateUpdate() {
    float dt = gameObject().engine().unscaledDeltaTime();
    if (dragging_) {
        // Averages the old velocity with this frame's. A pointer held still halves it each frame,
        // 400 to 200 to 100, so letting go after a pause gives little or no glide.
        if (dt > 0) velocity_ = Vec2::Lerp(velocity_, dragMoved_ / dt, 0.5f);
        dragMoved_ = {};
        return;
    }
    if (inertia && dt > 0 && velocity_.SqrLength() > 1.f) {
        MoveContent(velocity_ * dt);
        // The rate is the share of speed kept per second, and the power of dt makes it independent
        // of the frame rate: a rate of 0.25 leaves half the speed after half a second.
        velocity_ *= std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
    } else {
        velocity_ = {};
        MoveContent({});  // content that changed size is brought back into view
    }
}

// ---------------------------------------------------------------- EventSystem

void EventSystem::Awake() {
    gameObject().engine().ClaimInstance(*this, true);
}

void EventSystem::SetFocused(InputField* field) {
    InputField* old = focused_.Get();
    // Set before the old field is deactivated, so that its focusedField() check fails and it does
    // not clear the new focus.
    focused_ = field;
    if (old && old != field) old->DeactivateInputField();
}

// Returns the frontmost graphic, going backwards through canvases, nodes and each object's
// graphics. Only rectangles count: a fully transparent image or one with rounded corners still
// catches the pointer over its whole area while raycastTarget is on.
Graphic* EventSystem::Raycast(Engine& engine, Vec2 screen) {
    auto canvases = RootCanvases(engine);
    std::vector<Node> nodes;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        nodes.clear();
        Flatten((*it)->gameObject(), Node{}, true, nodes);
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
            if (!n->blocks || (n->hasClip && !n->clip.Contains(screen))) continue;
            auto graphics = n->obj->GetComponents<Graphic>();
            for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
                if (!(*g)->enabled() || !(*g)->raycastTarget) continue;
                if (n->rect.Contains(n->m.Inverse().Apply(screen))) return *g;
            }
        }
    }
    return nullptr;
}

// The result points into pointers_ and is invalid once an entry is added or erased.
EventSystem::Pointer* EventSystem::Find(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void EventSystem::Down(int id, Vec2 pos) {
    // A second press with the same id ends the first one as canceled, so it releases without a
    // click.
    if (Find(id)) Up(id, pos, true);
    Graphic* hit = Raycast(gameObject().engine(), pos);
    GameObject* obj = hit ? &hit->gameObject() : nullptr;
    Selectable* sel = NearestUp<Selectable>(obj);
    // The scroll area is recorded even when a control is hit, so a drag that starts on a button
    // can still scroll the list around it.
    Pointer p{id, pos, pos, {}, NearestUp<ScrollRect>(obj), false};
    if (sel && sel->IsInteractable()) {
        p.press = sel;
        sel->pressed_ = true;
        sel->OnPointerDown();
    }
    // Pressing anything but the focused field ends its editing; pressing the field itself keeps
    // it.
    if (InputField* f = focused_.Get(); f && static_cast<Selectable*>(f) != p.press.Get()) f->DeactivateInputField();
    pointers_.push_back(p);
}

void EventSystem::Move(int id, Vec2 pos) {
    Pointer* p = Find(id);
    if (!p) return;
    ScrollRect* drag = p->drag.Get();
    if (!p->dragging && drag && Vec2::Distance(pos, p->pressPos) > dragThreshold) {
        // A press that turns into a scroll is no longer a click.
        p->dragging = true;
        if (Selectable* s = p->press.Get()) s->pressed_ = false;
        p->press.Reset();
        drag->BeginDrag();
        // Hands over the whole distance since the press, including the part spent reaching the
        // threshold, so the content catches up with the pointer.
        drag->Drag(pos - p->pressPos);
    } else if (p->dragging && drag) {
        drag->Drag(pos - p->lastPos);
    }
    p->lastPos = pos;
}

void EventSystem::Up(int id, Vec2 pos, bool canceled) {
    Pointer* found = Find(id);
    if (!found) return;
    // Copied and erased before any callback runs, since found points into the vector and a click
    // handler may cause further changes.
    Pointer p = *found;
    pointers_.erase(pointers_.begin() + (found - pointers_.data()));
    if (p.dragging) {
        if (ScrollRect* d = p.drag.Get()) d->EndDrag();
        return;
    }
    Selectable* s = p.press.Get();
    if (!s) return;
    s->pressed_ = false;
    if (canceled) return;
    // A click needs the release to land on the same control as the press, and the control must
    // still be usable; sliding off before letting go cancels it.
    Graphic* hit = Raycast(gameObject().engine(), pos);
    if (NearestUp<Selectable>(hit ? &hit->gameObject() : nullptr) == s && s->IsInteractable() && s->isActiveAndEnabled())
        s->OnPointerClick();
}

void EventSystem::Update() {
    const InputState& in = gameObject().engine().input();
    Vec2 mouse = in.mousePosition();
    // The mouse shares the pointer list with the fingers under id -1. Down is handled before Up,
    // so a press and release within one frame still makes a click.
    if (in.GetMouseButtonDown(0)) Down(-1, mouse);
    else if (in.GetMouseButton(0)) Move(-1, mouse);
    if (in.GetMouseButtonUp(0)) Up(-1, mouse, false);
    for (const Touch& t : in.touches()) {
        switch (t.phase) {
            case TouchPhase::Began: Down(t.fingerId, t.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: Move(t.fingerId, t.position); break;
            case TouchPhase::Ended: Up(t.fingerId, t.position, false); break;
            case TouchPhase::Canceled: Up(t.fingerId, t.position, true); break;
        }
    }
}

// ---------------------------------------------------------------- drawing

void DrawCanvases(Engine& engine, Painter& painter) {
    std::vector<Node> nodes;
    for (Canvas* canvas : RootCanvases(engine)) {
        nodes.clear();
        Flatten(canvas->gameObject(), Node{}, true, nodes);
        for (const Node& n : nodes) {
            for (Graphic* g : n.obj->GetComponents<Graphic>()) {
                if (!g->enabled()) continue;
                painter.BeginItem(g->Id());
                if (n.hasClip) {
                    // The clip is in screen pixels, so it must be pushed under the identity
                    // transform, before the object's own matrix is set.
                    painter.SetTransform(Affine::Identity());
                    painter.PushClip(n.clip);
                }
                painter.SetTransform(n.m);
                g->DrawGraphic(painter, n.rect, n.alpha);
                if (n.hasClip) painter.PopClip();
            }
        }
    }
    // Leaves the painter in plain screen pixels for whatever is drawn next.
    painter.SetTransform(Affine::Identity());
}

GameObject& CreateUiObject(Engine& engine, const std::string& name, GameObject* parent) {
    GameObject& obj = engine.CreateObject(name, parent);
    obj.AddComponent<RectTransform>().Stretch();
    return obj;
}

// The RectTransform does not size a root canvas, whose frame comes from the screen. A higher
// sortingOrder is drawn later and hit first.
Canvas& CreateCanvas(Engine& engine, const std::string& name, int sortingOrder) {
    GameObject& obj = engine.CreateObject(name);
    obj.AddComponent<RectTransform>();
    Canvas& c = obj.AddComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

}  // namespace corvana
