#include "theme/Theme.h"

#include <algorithm>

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

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Shade(Color c, float f) { return {std::min(1.f, c.r * f), std::min(1.f, c.g * f), std::min(1.f, c.b * f), c.a}; }

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

void DrawShadowedRoundedRect(Painter& p, const Rect& r, float radius, Color fill, float alpha) {
    // A soft shadow: a few widening layers that add up to the shadow's opacity.
    constexpr int kLayers = 4;
    for (int i = kLayers; i >= 1; --i) {
        float spread = kShadowSize * float(i) / kLayers;
        Rect s = Grow(r, spread * 0.5f);
        s.y -= kShadowSize * 0.75f;
        p.FillRoundedRect(s, radius + spread * 0.5f, Color{0, 0, 0, kShadowAlpha * alpha / kLayers});
    }
    p.FillRoundedRect(r, radius, fill.WithAlpha(fill.a * alpha));
}

void DrawBackdrop(Painter& p, const Rect& r, float alpha) {
    p.FillGradientRect(r, kBackdropBottom.WithAlpha(alpha), kBackdropTop.WithAlpha(alpha));
    // A soft light from the top, as over a court.
    Vec2 c{r.center().x, r.yMax()};
    for (int i = 0; i < 12; ++i)
        p.FillEllipse(c, {r.w * (0.20f + 0.04f * float(i)), r.h * (0.25f + 0.06f * float(i))},
                      Color{0.55f, 0.70f, 1.f, 0.010f * alpha});
}

RectTransform& Place(GameObject& obj, Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot) {
    auto* rt = obj.GetComponent<RectTransform>();
    if (!rt) rt = &obj.AddComponent<RectTransform>();
    return rt->Place(anchor, pivot, pos, size);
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
    t.minSize = kCaptionSize;
    // The one font has no bold face: a ring of its own colour thickens the strokes.
    if (bold) t.outline = color.WithAlpha(0.9f);
    return t;
}

ThemedButton MakeButton(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                        ButtonKind kind, Vec2 size, float inset) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Place(obj, {0.5f, 0.5f}, {0, 0}, {std::max(size.x, kButtonMinWidth), std::max(size.y, kButtonMinHeight)});
    Image& img = obj.AddComponent<Image>();
    PressButton& button = obj.AddComponent<PressButton>();
    button.targetGraphic = &img;
    Ref<PressButton> ref(button);
    img.draw = [ref, kind, inset](Painter& p, const Rect& area, Color tint) {
        Rect r = Grow(area, -inset);
        bool down = ref && ref->isPressed();
        Color fill = Times(down ? PressedFillOf(kind) : FillOf(kind), tint);
        Color lip = Shade(fill, 0.72f);
        DrawShadowedRoundedRect(p, r, kButtonRadius, lip, tint.a);
        Rect face{r.x, r.y + 8, r.w, r.h - 8};
        p.FillRoundedRect(face, kButtonRadius, fill);
        Rect gloss{face.x + 10, face.y + face.h * 0.52f, face.w - 20, face.h * 0.42f};
        p.FillRoundedRect(gloss, kButtonRadius * 0.8f, Color{1, 1, 1, 0.16f * tint.a});
        p.StrokeRoundedRect(r, kButtonRadius, Shade(fill, 0.55f).WithAlpha(0.8f * tint.a), 2);
    };
    Text& text = Label(engine, obj, "Label", label, TextSize::Body, kText, true);
    text.GetComponent<RectTransform>()->Stretch(16 + inset, 12 + inset, 16 + inset, 4 + inset);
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
        p.FillRoundedRect(r, radius, Color{0.03f, 0.06f, 0.14f, 0.78f * c.a});
        p.StrokeRoundedRect(r, radius, kPanelBorder.WithAlpha(c.a), kBorderWidth);
    };
    float iconSize = size.y * 1.05f;
    Image& img = IconImage(engine, obj, "Icon", icon, iconSize);
    Place(img.gameObject(), {0, 0.5f}, {iconSize * 0.35f, 0}, {iconSize, iconSize});
    Text& number = Label(engine, obj, "Num", "0", TextSize::Body, kText, true);
    number.alignment = TextAnchor::MiddleRight;
    number.outline = Color{0, 0, 0, 0.6f};
    number.GetComponent<RectTransform>()->Stretch(iconSize * 0.9f, 0, 24, 0);
    return {&obj, &img, &number};
}

}  // namespace corvana::theme
