/*
 * Builds small interface pieces whose pictures are drawn in code. The drawn helpers create an
 * object under the parent, place it at the parent's centre for the caller to move, and hang a draw
 * callback on an Image. The callbacks work from the rect and colour they are handed at drawing
 * time, so shapes follow the rect and borders fade with the image's alpha. Drawn pieces let
 * presses through to what lies below; the scrim leaves its raycast target on and takes them.
 */
#include "screens/career/CareerWidgets.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace corvana::career_ui {

using theme::Place;

Text& PlacedLabel(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
                  theme::TextSize size, Vec2 anchor, Vec2 pos, Vec2 box, Color color, TextAnchor align, bool bold) {
    Text& t = theme::Label(engine, parent, name, text, size, color, bold);
    Vec2 pivot{0.5f, 0.5f};
    // The pivot follows the horizontal alignment, so pos names the text's left edge, middle or
    // right edge. Vertically it stays at the middle even for the upper and lower alignments; a
    // caller that wants pos to mean the top must set the pivot afterwards.
    if (align == TextAnchor::MiddleLeft || align == TextAnchor::UpperLeft || align == TextAnchor::LowerLeft) pivot.x = 0;
    if (align == TextAnchor::MiddleRight || align == TextAnchor::UpperRight || align == TextAnchor::LowerRight) pivot.x = 1;
    Place(t.gameObject(), anchor, pos, box, pivot);
    t.alignment = align;
    return t;
}

GameObject& Badge(Engine& engine, GameObject& parent, const std::string& name, const std::string& text, Color fill,
                  Vec2 size) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Place(obj, {0.5f, 0.5f}, {0, 0}, size);
    Image& img = obj.AddComponent<Image>();
    img.raycastTarget = false;
    img.color = fill;
    img.draw = [](Painter& p, const Rect& r, Color c) {
        // A radius of half the height makes the ends half circles: a badge 40 high gets a radius
        // of 20.
        p.FillRoundedRect(r, r.h / 2, c);
        p.StrokeRoundedRect(r, r.h / 2, theme::kPanelBorder.WithAlpha(c.a), 2);
    };
    Text& t = theme::Label(engine, obj, "Text", text, theme::TextSize::Caption, theme::kText);
    t.GetComponent<RectTransform>()->Stretch(8, 0, 8, 0);
    return obj;
}

GameObject& HintArrow(Engine& engine, GameObject& parent, const std::string& name, float degrees) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Place(obj, {0.5f, 0.5f}, {0, 0}, {96, 120});
    obj.transform().SetLocalRotation(degrees);
    Image& img = obj.AddComponent<Image>();
    img.raycastTarget = false;
    img.color = theme::kPrimary;
    img.draw = [](Painter& p, const Rect& r, Color c) {
        const Vec2 m = r.center();
        // The outline runs from the top of the shaft round to the tip at the bottom, with y
        // growing upwards. In the 96 x 120 rect the shaft is 44 wide over the upper 60, and the
        // head spans the full 96 over the lower 60.
        const std::vector<Vec2> arrow{{m.x - 22, r.yMax()}, {m.x + 22, r.yMax()}, {m.x + 22, m.y},
                                      {r.xMax(), m.y},     {m.x, r.y},          {r.x, m.y},
                                      {m.x - 22, m.y}};
        p.FillPolygon(arrow, c);
        p.StrokePolyline(arrow, theme::kPanelBorder.WithAlpha(c.a), 4, true);
    };
    return obj;
}

Image& ClockIcon(Engine& engine, GameObject& parent, const std::string& name, float size) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Place(obj, {0.5f, 0.5f}, {0, 0}, {size, size});
    Image& img = obj.AddComponent<Image>();
    img.raycastTarget = false;
    img.draw = [](Painter& p, const Rect& r, Color c) {
        const Vec2 m = r.center();
        const float rad = std::min(r.w, r.h) / 2;
        // Only the alpha of the image's colour reaches the drawing, so setting another colour on
        // the icon changes nothing but its fade. The long hand points up and the short one right,
        // which reads three o'clock.
        p.FillCircle(m, rad, theme::kText.WithAlpha(c.a));
        p.StrokeCircle(m, rad - 3, theme::kSecondary.WithAlpha(c.a), 6);
        p.DrawLine(m, {m.x, m.y + rad * 0.6f}, theme::kPanelBorder.WithAlpha(c.a), 6);
        p.DrawLine(m, {m.x + rad * 0.45f, m.y}, theme::kPanelBorder.WithAlpha(c.a), 6);
        p.FillCircle(m, 5, theme::kPrimary.WithAlpha(c.a));
    };
    return img;
}

Image& Spinner(Engine& engine, GameObject& parent, const std::string& name, float size) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Place(obj, {0.5f, 0.5f}, {0, 0}, {size, size});
    Image& img = obj.AddComponent<Image>();
    img.raycastTarget = false;
    img.draw = [](Painter& p, const Rect& r, Color c) {
        // The angle comes from the real clock, so the ring turns while the game waits.
        const float t = Engine::HasCurrent() ? Engine::Current().realtimeSinceStartup() : 0;
        const float rad = std::min(r.w, r.h) / 2;
        p.FillArc(r.center(), rad, 0, 360, theme::kPanelRaised.WithAlpha(c.a), rad * 0.7f);
        // One turn a second: at t = 1.25 the product is 450, fmod leaves 90, and the 100 degree
        // arc starts at -90. The minus sign sets the direction of the turn.
        p.FillArc(r.center(), rad, -std::fmod(t * 360, 360.f), 100, theme::kPrimary.WithAlpha(c.a), rad * 0.7f);
    };
    return img;
}

GameObject& Scrim(Engine& engine, GameObject& parent, const std::string& name) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Image& img = obj.AddComponent<Image>();
    img.color = theme::kScrim;
    return obj;
}

}  // namespace corvana::career_ui
