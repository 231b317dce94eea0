/*
 * Draws supply pictures from plain shapes. DrawSupplyIcon fits the largest centred square into the
 * given rectangle and wraps it in a Box, and the three helpers place their shapes in fractions of
 * that square, so an icon scales with its rectangle. Later shapes cover earlier ones, so the order
 * of the calls is part of each picture.
 */
#include "economy/SupplyIcons.h"

#include <algorithm>

#include "economy/Supplies.h"
#include "theme/Icons.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

// The unit square (0..1, y up) inside the icon's square.
struct Box {
    // Lower left corner of the square; s is its side. With o = (10, 0) and s = 40, at(0.5, 0.25)
    // gives (30, 10).
    Vec2 o;
    float s;
    Vec2 at(float x, float y) const { return {o.x + x * s, o.y + y * s}; }
    float len(float v) const { return v * s; }
    Rect rect(float x, float y, float w, float h) const { return {o.x + x * s, o.y + y * s, w * s, h * s}; }
};

// Multiplies the alpha instead of replacing it, so a colour that is partly clear keeps its share
// when the icon fades: 0.5 with a = 0.5 becomes 0.25.
Color A(Color c, float a) { return c.WithAlpha(c.a * a); }

void Spray(Painter& p, const Box& b, float a) {
    const Color can = Color::RGB(0xE8, 0x4A, 0x4A);
    // The dark copy goes first, 0.02 further right and down, so only a thin edge of it shows as
    // shading.
    p.FillRoundedRect(b.rect(0.30f, 0.04f, 0.40f, 0.66f), b.len(0.08f), A(Color::RGB(0xA8, 0x2E, 0x2E), a));
    p.FillRoundedRect(b.rect(0.28f, 0.06f, 0.40f, 0.66f), b.len(0.08f), A(can, a));
    p.FillRect(b.rect(0.28f, 0.30f, 0.40f, 0.18f), A(theme::kText, a * 0.92f));
    p.FillRect(b.rect(0.32f, 0.36f, 0.32f, 0.05f), A(can, a * 0.8f));
    p.FillRoundedRect(b.rect(0.34f, 0.72f, 0.28f, 0.10f), b.len(0.03f), A(theme::kTextSecondary, a));
    p.FillRect(b.rect(0.42f, 0.82f, 0.12f, 0.08f), A(theme::kPanelRaised, a));
    p.FillRect(b.rect(0.54f, 0.84f, 0.10f, 0.04f), A(theme::kPanelRaised, a));
    // i % 2 lifts the middle dot: the heights are 0.86, 0.90, 0.86.
    for (int i = 0; i < 3; ++i) p.FillCircle(b.at(0.74f + 0.07f * i, 0.86f + 0.04f * (i % 2)), b.len(0.025f), A(theme::kText, a * 0.7f));
    p.FillRoundedRect(b.rect(0.32f, 0.12f, 0.06f, 0.52f), b.len(0.03f), A(theme::kText, a * 0.3f));
}

void ChalkBag(Painter& p, const Box& b, float a) {
    const Color cloth = Color::RGB(0x3C, 0x7B, 0xE0);
    p.FillRoundedRect(b.rect(0.18f, 0.06f, 0.64f, 0.62f), b.len(0.16f), A(Color::RGB(0x2C, 0x5F, 0xB3), a));
    p.FillRoundedRect(b.rect(0.16f, 0.08f, 0.64f, 0.62f), b.len(0.16f), A(cloth, a));
    p.FillEllipse(b.at(0.48f, 0.70f), {b.len(0.32f), b.len(0.10f)}, A(theme::kText, a));
    p.FillEllipse(b.at(0.48f, 0.74f), {b.len(0.22f), b.len(0.07f)}, A(Color::RGB(0xF4, 0xF6, 0xFA), a));
    for (int i = 0; i < 4; ++i) p.FillCircle(b.at(0.36f + 0.09f * i, 0.82f + 0.04f * (i % 2)), b.len(0.03f), A(theme::kText, a * 0.8f));
    p.FillRoundedRect(b.rect(0.16f, 0.30f, 0.64f, 0.08f), b.len(0.03f), A(theme::kPrimary, a));
    p.FillRoundedRect(b.rect(0.22f, 0.14f, 0.08f, 0.44f), b.len(0.04f), A(theme::kText, a * 0.25f));
}

void EnergyBar(Painter& p, const Box& b, float a) {
    const Color wrap = Color::RGB(0xFF, 0x8A, 0x1F);
    p.FillRotatedRect(b.at(0.52f, 0.46f), {b.len(0.86f), b.len(0.34f)}, 30, A(Color::RGB(0xB0, 0x5A, 0x0C), a));
    p.FillRotatedRect(b.at(0.50f, 0.50f), {b.len(0.86f), b.len(0.34f)}, 30, A(wrap, a));
    p.FillRotatedRect(b.at(0.50f, 0.50f), {b.len(0.40f), b.len(0.36f)}, 30, A(theme::kGold, a));
    p.FillRotatedRect(b.at(0.50f, 0.50f), {b.len(0.24f), b.len(0.06f)}, 30, A(Color::RGB(0x5A, 0x24, 0x05), a));
    // The end pieces sit 0.36 across and 0.21 up or down from the centre, about 0.42 along the 30
    // degree axis, which is just inside the wrapper's half length of 0.43.
    p.FillRotatedRect(b.at(0.14f, 0.29f), {b.len(0.06f), b.len(0.38f)}, 30, A(Color::RGB(0xD9, 0x6E, 0x0C), a));
    p.FillRotatedRect(b.at(0.86f, 0.71f), {b.len(0.06f), b.len(0.38f)}, 30, A(Color::RGB(0xD9, 0x6E, 0x0C), a));
}

}  // namespace

void DrawSupplyIcon(Painter& p, int supplyType, const Rect& r, float alpha) {
    const float s = std::min(r.w, r.h);
    // Centres the square: a 60x40 rectangle gives s = 40 with 10 left free on both sides.
    const Box b{{r.center().x - s / 2, r.center().y - s / 2}, s};
    switch (supplyType) {
        case Supplies::GRIP: Spray(p, b, alpha); break;
        case Supplies::CHALK: ChalkBag(p, b, alpha); break;
        case Supplies::PROTEIN: EnergyBar(p, b, alpha); break;
        // Takes the full rectangle, not the square.
        case Supplies::DRINK: theme::DrawIcon(p, theme::Icon::Drink, r, alpha); break;
        // A type without a picture, such as oxygen, draws nothing.
        default: break;
    }
}

}  // namespace corvana
