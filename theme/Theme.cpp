/*
 * Draws the shared look and builds the UI pieces that wear it. The fill functions turn gradients,
 * rounded rectangles and shadows into simple Painter calls. The builders create an object, attach
 * an Image or Text and often set a draw lambda, which runs later with the rectangle and colour
 * handed to it. Rectangles are y up, so r.y is the lower edge.
 */
#include "theme/Theme.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "theme/PressButton.h"

namespace corvana::theme {

float SizeOf(TextSize size) {
    switch (size) {
        case TextSize::Title: return kTitleSize;
        case TextSize::Heading: return kHeadingSize;
        case TextSize::Body: return kBodySize;
        case TextSize::Caption: return kCaptionSize;
    }
    // The switch has no default label, so compilers can warn about an enumerator left out; this
    // return covers values outside the enum.
    return kBodySize;
}

Color FillOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary: return kPrimary;
        case ButtonKind::Secondary: return kSecondary;
        case ButtonKind::Danger: return kDanger;
    }
    return kPrimary;
}

Color PressedFillOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary: return kPrimaryPressed;
        case ButtonKind::Secondary: return kSecondaryPressed;
        case ButtonKind::Danger: return kDangerPressed;
    }
    return kPrimaryPressed;
}

namespace {

// White leaves the other colour as it is, so a white tint shows a button's fill unchanged.
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Shade(Color c, float f) { return {std::min(1.f, c.r * f), std::min(1.f, c.g * f), std::min(1.f, c.b * f), c.a}; }

// A negative amount shrinks the rectangle: a width of 100 grown by -10 is 80, still centred.
Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

void FillBandedGradient(Painter& p, const Rect& r, Color bottom, Color top, int bands) {
    // At least one band, as the height is divided by this number.
    bands = std::max(1, bands);
    const float h = r.h / float(bands);
    for (int i = 0; i < bands; ++i) {
        // The first band gets exactly bottom and the last exactly top. A single band takes the
        // middle colour, since bands - 1 would be 0.
        const float t = bands == 1 ? 0.5f : float(i) / float(bands - 1);
        // Whole pixels, so neighbouring bands neither overlap nor leave a seam.
        const float y0 = std::round(r.y + h * float(i)), y1 = i + 1 == bands ? r.yMax() : std::round(r.y + h * float(i + 1));
        // Band heights may differ by a pixel: a height of 10 from y 0 in three bands has edges 0,
        // 3, 7 and 10.
        p.FillRect({r.x, y0, r.w, y1 - y0}, Color::Lerp(bottom, top, t));
    }
}

void FillRoundRect(Painter& p, const Rect& r, float radius, Color color) {
    // The radius is capped at half the shorter side so the bands below never get a negative size:
    // 200 x 40 with radius 50 uses 20 and becomes a pill. r itself needs a width and height of at
    // least 0, because std::clamp requires ordered bounds.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) / 2);
    if (radius <= 0.5f) {
        p.FillRect(r, color);
        return;
    }
    // Three bands and four corner fans: every triangle stays small or axis
    // aligned, which the software renderer fills far faster than a fan over
    // the whole rectangle.
    p.FillRect({r.x + radius, r.y, r.w - 2 * radius, r.h}, color);
    // The side bands leave out the corner squares, which the arcs fill. Overlapping them would
    // show as darker patches with a translucent colour.
    p.FillRect({r.x, r.y + radius, radius, r.h - 2 * radius}, color);
    p.FillRect({r.xMax() - radius, r.y + radius, radius, r.h - 2 * radius}, color);
    // The arcs take a start angle and a sweep in degrees, counterclockwise from the right: 0 is
    // the upper right corner, 90 the upper left, 180 the lower left and 270 the lower right.
    p.FillArc({r.xMax() - radius, r.yMax() - radius}, radius, 0, 90, color);
    p.FillArc({r.x + radius, r.yMax() - radius}, radius, 90, 90, color);
    p.FillArc({r.x + radius, r.y + radius}, radius, 180, 90, color);
    p.FillArc({r.xMax() - radius, r.y + radius}, radius, 270, 90, color);
}

void DrawShadowedRoundedRect(Painter& p, const Rect& r, float radius, Color fill, float alpha) {
    // A soft shadow: a few widening layers that add up to the shadow's
    // opacity, drawn only where they show, along the lower edge and the sides.
    constexpr int kLayers = 3;
    const float drop = kShadowSize * 0.75f;
    const Color shade{0, 0, 0, kShadowAlpha * alpha / kLayers};
    for (int i = kLayers; i >= 1; --i) {
        // The widest layer comes first, at half of kShadowSize, and the narrowest last, at a
        // sixth. They all overlap close to the card, so the shadow is darkest there and fades
        // outward.
        const float spread = kShadowSize * float(i) / kLayers * 0.5f;
        // The rounded piece covers just the lower part of a tall card, because the fill drawn
        // afterwards hides the middle; a short card limits it to its own height.
        const float h = std::min(r.h, 2 * radius + drop + spread);
        FillRoundRect(p, {r.x - spread, r.y - drop - spread, r.w + 2 * spread, h}, radius + spread, shade);
        // The strips carry the shadow up both sides from within the rounded piece and stop one
        // radius below the card's top, where its corners start to curve.
        const float sideY = r.y - drop + h - radius, sideH = r.yMax() - radius - sideY;
        if (sideH > 0) {
            p.FillRect({r.x - spread, sideY, spread, sideH}, shade);
            p.FillRect({r.xMax(), sideY, spread, sideH}, shade);
        }
    }
    // Drawn last to cover the shadow's inner part. alpha scales fill and shadow alike, while
    // fill.a affects the fill alone.
    FillRoundRect(p, r, radius, fill.WithAlpha(fill.a * alpha));
}

void DrawBackdrop(Painter& p, const Rect& r, float alpha) {
    FillBandedGradient(p, r, kBackdropBottom.WithAlpha(alpha), kBackdropTop.WithAlpha(alpha), 24);
}

RectTransform& Place(GameObject& obj, Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot) {
    auto* rt = obj.GetComponent<RectTransform>();
    // Adding the missing RectTransform lets this work on a bare object. Later calls reuse it, so a
    // builder can place a part again, as MakeCounterBox does with its icon.
    if (!rt) rt = &obj.AddComponent<RectTransform>();
    return rt->Place(anchor, pivot, pos, size);
}

Image& Rounded(Image& img, float radius, Color outline, float outlineWidth) {
    // Captured by value, since the lambda is called after this function has returned.
    img.draw = [radius, outline, outlineWidth](Painter& p, const Rect& r, Color c) {
        FillRoundRect(p, r, radius, c);
        if (outlineWidth > 0 && outline.a > 0) p.StrokeRoundedRect(r, radius, outline.WithAlpha(outline.a * c.a), outlineWidth);
    };
    return img;
}

GameObject& Backdrop(Engine& engine, GameObject& parent, const std::string& name) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Image& img = obj.AddComponent<Image>();
    img.raycastTarget = false;
    img.draw = [](Painter& p, const Rect& r, Color c) { DrawBackdrop(p, r, c.a); };
    return obj;
}

Image& Panel(Engine& engine, GameObject& parent, const std::string& name, bool raised) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Image& img = obj.AddComponent<Image>();
    img.color = raised ? kPanelRaised : kPanel;
    // c gives the fill its colour, but the border and highlight take only its alpha.
    img.draw = [](Painter& p, const Rect& r, Color c) {
        DrawShadowedRoundedRect(p, r, kPanelRadius, c, 1);
        p.StrokeRoundedRect(r, kPanelRadius, kPanelBorder.WithAlpha(c.a), kBorderWidth);
        // A faint highlight along the top edge gives the card some depth.
        Rect top{r.x + kPanelRadius, r.yMax() - kBorderWidth - 2, r.w - 2 * kPanelRadius, 2};
        if (top.w > 0) p.FillRect(top, Color{1, 1, 1, 0.08f * c.a});
    };
    return img;
}

Text& Label(Engine& engine, GameObject& parent, const std::string& name, const std::string& text, TextSize size,
            Color color, bool bold) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Text& t = obj.AddComponent<Text>();
    t.text = text;
    t.fontSize = SizeOf(size);
    t.color = color;
    t.bestFit = true;
    // With best fit on, a long text can shrink from its own size down to the caption size.
    t.minSize = kCaptionSize;
    // The one font has no bold face: a dark ring of its own hue gives the weight.
    if (bold) t.outline = Shade(color, 0.3f).WithAlpha(0.85f);
    return t;
}

InputField& TextField(Engine& engine, GameObject& parent, const std::string& name, const std::string& placeholder) {
    GameObject& field = CreateUiObject(engine, name, &parent);
    Image& bg = field.AddComponent<Image>();
    bg.color = Color{0.02f, 0.05f, 0.12f, 0.9f};
    Rounded(bg, kButtonRadius, kSecondary, 3);
    InputField& input = field.AddComponent<InputField>();
    Text& typed = Label(engine, field, "Text", "", TextSize::Heading);
    // The typed text and the hint have the same margins and alignment, so typing begins where the
    // hint stood.
    typed.GetComponent<RectTransform>()->Stretch(32, 8, 32, 8);
    typed.alignment = TextAnchor::MiddleLeft;
    Text& hint = Label(engine, field, "Placeholder", placeholder, TextSize::Body, kTextDisabled);
    hint.GetComponent<RectTransform>()->Stretch(32, 8, 32, 8);
    hint.alignment = TextAnchor::MiddleLeft;
    input.textComponent = &typed;
    input.placeholder = &hint;
    return input;
}

ThemedButton MakeButton(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                        ButtonKind kind, Vec2 size, float inset) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    // Smaller requests are raised to the minimum in each direction separately. inset shrinks only
    // what is drawn below, and the object's rectangle keeps this size.
    Place(obj, {0.5f, 0.5f}, {0, 0}, {std::max(size.x, kButtonMinWidth), std::max(size.y, kButtonMinHeight)});
    Image& img = obj.AddComponent<Image>();
    PressButton& button = obj.AddComponent<PressButton>();
    button.targetGraphic = &img;
    // The drawing reaches the button through a Ref and tests it before use; without a button it
    // falls back to the normal fill.
    Ref<PressButton> ref(button);
    img.draw = [ref, kind, inset](Painter& p, const Rect& area, Color tint) {
        Rect r = Grow(area, -inset);
        bool down = ref && ref->isPressed();
        Color fill = Times(down ? PressedFillOf(kind) : FillOf(kind), tint);
        Color lip = Shade(fill, 0.72f);
        // The darker lip fills the whole shape and the face starts 8 higher, leaving an 8 unit
        // edge visible at the bottom.
        DrawShadowedRoundedRect(p, r, kButtonRadius, lip, tint.a);
        Rect face{r.x, r.y + 8, r.w, r.h - 8};
        FillRoundRect(p, face, kButtonRadius, fill);
        // On a face 100 high the gloss runs from 52 to 94, inside the upper half.
        Rect gloss{face.x + 10, face.y + face.h * 0.52f, face.w - 20, face.h * 0.42f};
        FillRoundRect(p, gloss, kButtonRadius * 0.8f, Color{1, 1, 1, 0.16f * tint.a});
        p.StrokeRoundedRect(r, kButtonRadius, Shade(fill, 0.55f).WithAlpha(0.8f * tint.a), 2);
    };
    Text& text = Label(engine, obj, "Label", label, TextSize::Body, kText, true);
    // inset is added to each margin, which keeps the label within the drawn shape.
    text.GetComponent<RectTransform>()->Stretch(16 + inset, 12 + inset, 16 + inset, 4 + inset);
    // Replaces the ring Label made from the text colour with a dark shade of the button's normal
    // fill.
    text.outline = Shade(FillOf(kind), 0.5f);
    return {&obj, &button, &img, &text};
}

Image& IconImage(Engine& engine, GameObject& parent, const std::string& name, Icon icon, float size) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Place(obj, {0.5f, 0.5f}, {0, 0}, {size, size});
    Image& img = obj.AddComponent<Image>();
    img.raycastTarget = false;
    img.draw = [icon](Painter& p, const Rect& r, Color c) { DrawIcon(p, icon, r, c.a); };
    return img;
}

CounterBox MakeCounterBox(Engine& engine, GameObject& parent, const std::string& name, Icon icon, Vec2 size) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Place(obj, {0.5f, 0.5f}, {0, 0}, size);
    Image& pill = obj.AddComponent<Image>();
    pill.raycastTarget = false;
    pill.draw = [](Painter& p, const Rect& r, Color c) {
        float radius = r.h / 2;
        FillRoundRect(p, r, radius, Color{0.03f, 0.06f, 0.14f, 0.78f * c.a});
        p.StrokeRoundedRect(r, radius, kPanelBorder.WithAlpha(c.a), kBorderWidth);
    };
    float iconSize = size.y * 1.05f;
    Image& img = IconImage(engine, obj, "Icon", icon, iconSize);
    // With a height of 100 the icon is 105 wide. Given a centred pivot, it spans x -15.75 to
    // 89.25, slightly past the left end, and the number's margin of 94.5 clears it; change these
    // factors together.
    Place(img.gameObject(), {0, 0.5f}, {iconSize * 0.35f, 0}, {iconSize, iconSize});
    Text& number = Label(engine, obj, "Num", "0", TextSize::Body, kText, true);
    number.alignment = TextAnchor::MiddleRight;
    number.outline = Color{0, 0, 0, 0.6f};
    number.GetComponent<RectTransform>()->Stretch(iconSize * 0.9f, 0, 24, 0);
    return {&obj, &img, &number};
}

}  // namespace corvana::theme
