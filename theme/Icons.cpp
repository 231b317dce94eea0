/*
 * Draws each icon as a stack of flat shapes, with no image behind it. DrawIcon fits the largest
 * centred square into the given rectangle, wraps it in a Box and hands that to the function for
 * the icon. Those functions give places and sizes as fractions of the square, so one drawing
 * serves every size, and they pass the caller's alpha through A. Later shapes cover earlier ones,
 * so the order of the calls matters.
 */
#include "theme/Icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "theme/Theme.h"

namespace corvana::theme {
namespace {

constexpr float kPi = 3.14159265f;

// Maps the unit square (0..1, y up) onto the icon's square.
struct Box {
    Vec2 o;
    float s;
    // For a box at (10, 20) with side 50, the point (0.5, 0.5) becomes (35, 45).
    Vec2 operator()(float x, float y) const { return {o.x + x * s, o.y + y * s}; }
    // Scales a length or an offset; unlike a point, it must not have the corner added.
    float len(float v) const { return v * s; }
    Rect rect(float x, float y, float w, float h) const { return {o.x + x * s, o.y + y * s, w * s, h * s}; }
};

// Multiplies instead of replacing, so a colour that is already half clear stays so in proportion:
// 0.5 at alpha 0.4 gives 0.2.
Color A(Color c, float alpha) { return c.WithAlpha(c.a * alpha); }

const Color kInk = Color::RGB(0x0E, 0x18, 0x30);
const Color kWhite = Color::RGB(255, 255, 255);

void Coin(Painter& p, const Box& b, float a) {
    Vec2 c = b(0.5f, 0.5f);
    // The dark disc sits 0.04 lower and shows as a thick edge. Its lowest point is 0.5 - 0.04 -
    // 0.46 = 0, right on the border of the square, so it has no room to grow.
    p.FillCircle(c + Vec2{0, -b.len(0.04f)}, b.len(0.46f), A(Color::RGB(0xB8, 0x82, 0x10), a));
    p.FillCircle(c, b.len(0.46f), A(Color::RGB(0xE0, 0xA0, 0x1C), a));
    p.FillCircle(c, b.len(0.36f), A(kGold, a));
    p.StrokeCircle(c, b.len(0.30f), A(Color::RGB(0xE8, 0xA8, 0x20), a), b.len(0.04f));
    // The shine: a small crescent on the upper left.
    p.FillArc(c, b.len(0.40f), 100, 70, A(Color::RGB(255, 244, 200), a * 0.9f), b.len(0.33f));
    p.FillCircle(b(0.36f, 0.66f), b.len(0.05f), A(kWhite, a * 0.85f));
}

void Note(Painter& p, const Box& b, float a) {
    Rect back = b.rect(0.10f, 0.28f, 0.80f, 0.46f);
    // The note behind is turned by 8 degrees and shifted up and right, so its edges show past the
    // front one.
    p.FillRotatedRect(back.center() + Vec2{b.len(0.03f), b.len(0.03f)}, back.size(), 8,
                      A(Color::RGB(0x23, 0x8A, 0x48), a));
    Rect r = b.rect(0.06f, 0.24f, 0.86f, 0.48f);
    p.FillRoundedRect(r, b.len(0.06f), A(kCash, a));
    p.StrokeRoundedRect(r, b.len(0.06f), A(Color::RGB(0x1E, 0x7A, 0x3E), a), b.len(0.035f));
    p.FillCircle(r.center(), b.len(0.13f), A(Color::RGB(0x2A, 0x9E, 0x54), a));
    p.FillCircle(r.center(), b.len(0.085f), A(Color::RGB(0xD8, 0xF5, 0xE0), a));
    // The two dots lie 0.31 to either side of the front note's centre, which is at 0.49 and not at
    // 0.5.
    p.FillCircle(b(0.18f, 0.48f), b.len(0.04f), A(Color::RGB(0xD8, 0xF5, 0xE0), a));
    p.FillCircle(b(0.80f, 0.48f), b.len(0.04f), A(Color::RGB(0xD8, 0xF5, 0xE0), a));
}

std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, starting straight up. Even ones are tips and odd ones
        // notches: corner 0 is a tip at 90 degrees, corner 1 a notch at 126.
        float ang = (90.f + 36.f * float(i)) * kPi / 180.f;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + std::cos(ang) * r, c.y + std::sin(ang) * r});
    }
    return pts;
}

void Star(Painter& p, const Box& b, float a) {
    // The centre is below the middle because the top tip reaches further than the two lower ones:
    // the star runs from about 0.08 up to 0.95.
    Vec2 c = b(0.5f, 0.47f);
    p.FillPolygon(StarPoints(c + Vec2{0, -b.len(0.03f)}, b.len(0.50f), b.len(0.22f)), A(Color::RGB(0x2A, 0x6B, 0xC0), a));
    p.FillPolygon(StarPoints(c, b.len(0.48f), b.len(0.21f)), A(kXp, a));
    p.FillPolygon(StarPoints(c + Vec2{-b.len(0.03f), b.len(0.04f)}, b.len(0.24f), b.len(0.10f)),
                  A(Color::RGB(0xB8, 0xDC, 0xFF), a));
}

void Bottle(Painter& p, const Box& b, float a) {
    Color body = Color::RGB(0x3C, 0xB4, 0xF0);
    p.FillRoundedRect(b.rect(0.28f, 0.04f, 0.44f, 0.66f), b.len(0.10f), A(body, a));
    p.FillRect(b.rect(0.28f, 0.30f, 0.44f, 0.16f), A(kWhite, a * 0.9f));  // the label
    p.FillRect(b.rect(0.38f, 0.70f, 0.24f, 0.10f), A(Color::RGB(0x2A, 0x88, 0xC0), a));
    // The cap starts at 0.78, a little below the top of the neck at 0.80, so no gap opens between
    // them.
    p.FillRoundedRect(b.rect(0.34f, 0.78f, 0.32f, 0.10f), b.len(0.03f), A(kPrimary, a));
    p.FillRect(b.rect(0.46f, 0.88f, 0.08f, 0.09f), A(kPrimary, a));
    p.FillRoundedRect(b.rect(0.32f, 0.10f, 0.07f, 0.50f), b.len(0.03f), A(kWhite, a * 0.35f));
}

void Lock(Painter& p, const Box& b, float a) {
    Color metal = Color::RGB(0xC8, 0xD2, 0xE6);
    // The last argument is the inner radius, so the shackle is a band from 0.16 to 0.25. The legs
    // below are 0.09 wide to match it, and their lower ends disappear behind the body.
    p.FillArc(b(0.5f, 0.52f), b.len(0.25f), 0, 180, A(metal, a), b.len(0.16f));
    p.FillRect(b.rect(0.25f, 0.46f, 0.09f, 0.07f), A(metal, a));
    p.FillRect(b.rect(0.66f, 0.46f, 0.09f, 0.07f), A(metal, a));
    Rect body = b.rect(0.16f, 0.06f, 0.68f, 0.46f);
    p.FillRoundedRect(body, b.len(0.08f), A(kGold, a));
    p.StrokeRoundedRect(body, b.len(0.08f), A(Color::RGB(0xB8, 0x82, 0x10), a), b.len(0.03f));
    p.FillCircle(b(0.5f, 0.32f), b.len(0.07f), A(kInk, a));
    p.FillRect(b.rect(0.47f, 0.15f, 0.06f, 0.15f), A(kInk, a));
}

// The two colours are parameters so that the gold and silver trophies share one shape; dark is for
// the foot and stem.
void Cup(Painter& p, const Box& b, float a, Color g, Color dark) {
    p.FillRoundedRect(b.rect(0.24f, 0.04f, 0.52f, 0.12f), b.len(0.03f), A(dark, a));
    p.FillRect(b.rect(0.44f, 0.16f, 0.12f, 0.16f), A(dark, a));
    // The handles are full rings drawn before the bowl, which then covers their inner parts.
    p.StrokeCircle(b(0.22f, 0.68f), b.len(0.12f), A(g, a), b.len(0.05f));
    p.StrokeCircle(b(0.78f, 0.68f), b.len(0.12f), A(g, a), b.len(0.05f));
    std::vector<Vec2> bowl = {b(0.22f, 0.92f), b(0.78f, 0.92f), b(0.72f, 0.52f), b(0.60f, 0.34f), b(0.40f, 0.34f),
                              b(0.28f, 0.52f)};
    p.FillPolygon(bowl, A(g, a));
    p.FillPolygon({b(0.32f, 0.88f), b(0.42f, 0.88f), b(0.40f, 0.50f), b(0.34f, 0.56f)}, A(kWhite, a * 0.4f));
}

void Dial(Painter& p, const Box& b, float a) {
    Vec2 c = b(0.5f, 0.5f);
    p.FillCircle(c, b.len(0.46f), A(kTextSecondary, a));
    p.FillCircle(c, b.len(0.38f), A(kWhite, a));
    p.DrawLine(c, c + Vec2{0, b.len(0.28f)}, A(kInk, a), b.len(0.07f));
    p.DrawLine(c, c + Vec2{b.len(0.20f), 0}, A(kInk, a), b.len(0.07f));
    // Drawn last to cover the point where the two hands meet.
    p.FillCircle(c, b.len(0.06f), A(kDanger, a));
}

void Basketball(Painter& p, const Box& b, float a) {
    Vec2 c = b(0.5f, 0.5f);
    float r = b.len(0.46f);
    p.FillCircle(c, r, A(Color::RGB(0xF0, 0x7A, 0x1E), a));
    // Starts at 200 degrees and sweeps 140, so it shades the bottom. The lighter disc drawn next
    // is smaller and slightly raised, leaving a dark rim below.
    p.FillArc(c, r, 200, 140, A(Color::RGB(0xC8, 0x5C, 0x10), a));
    p.FillCircle(c + Vec2{0, b.len(0.02f)}, r * 0.88f, A(Color::RGB(0xF5, 0x8A, 0x2A), a));
    Color seam = A(Color::RGB(0x3A, 0x1A, 0x08), a);
    float w = b.len(0.035f);
    p.DrawLine(c + Vec2{-r, 0}, c + Vec2{r, 0}, seam, w);
    p.DrawLine(c + Vec2{0, -r}, c + Vec2{0, r}, seam, w);
    // The two side seams: arcs of circles beside the ball, kept inside it.
    std::vector<Vec2> left, right;
    for (int i = 0; i <= 24; ++i) {
        // Runs from -60 to 60 degrees in steps of 5. The circle's centre is 1.25 r from the ball's
        // and its radius is 0.95 r, so at 0 degrees the seam passes 0.3 r from the middle.
        float t = (-60.f + 120.f * float(i) / 24.f) * kPi / 180.f;
        Vec2 l = c + Vec2{-r * 1.25f + std::cos(t) * r * 0.95f, std::sin(t) * r * 0.95f};
        Vec2 rr = c + Vec2{r * 1.25f - std::cos(t) * r * 0.95f, std::sin(t) * r * 0.95f};
        // Drops only the ends of the arc, beyond about 50 degrees, so the points left are one
        // unbroken run and can be joined as a single line.
        if (Vec2::Distance(l, c) <= r * 0.97f) left.push_back(l);
        if (Vec2::Distance(rr, c) <= r * 0.97f) right.push_back(rr);
    }
    p.StrokePolyline(left, seam, w);
    p.StrokePolyline(right, seam, w);
}

void Sack(Painter& p, const Box& b, float a) {
    Color cloth = Color::RGB(0x9B, 0x5C, 0xE8), dark = Color::RGB(0x6E, 0x3C, 0xB0);
    p.FillEllipse(b(0.5f, 0.36f), {b.len(0.40f), b.len(0.32f)}, A(cloth, a));
    p.FillPolygon({b(0.34f, 0.64f), b(0.66f, 0.64f), b(0.60f, 0.72f), b(0.40f, 0.72f)}, A(dark, a));
    p.FillPolygon({b(0.40f, 0.72f), b(0.60f, 0.72f), b(0.74f, 0.92f), b(0.26f, 0.92f)}, A(cloth, a));
    p.FillRect(b.rect(0.36f, 0.66f, 0.28f, 0.06f), A(kGold, a));
    // A Box within the Box: the whole coin drawing shrinks into a square 0.26 as wide as the icon,
    // set on the front of the sack.
    Coin(p, Box{b(0.38f, 0.16f), b.len(0.26f)}, a);
}

void House(Painter& p, const Box& b, float a) {
    Color c = A(kWhite, a);
    p.FillPolygon({b(0.06f, 0.52f), b(0.5f, 0.92f), b(0.94f, 0.52f)}, c);
    // The wall rises to 0.54, past the roof's lower edge at 0.52, so the two join without a gap.
    p.FillRect(b.rect(0.18f, 0.08f, 0.64f, 0.46f), c);
    p.FillRoundedRect(b.rect(0.40f, 0.08f, 0.20f, 0.28f), b.len(0.04f), A(kSecondaryPressed, a));
}

void Person(Painter& p, const Box& b, float a, Color c) {
    p.FillCircle(b(0.5f, 0.72f), b.len(0.18f), A(c, a));
    // The shoulders are a half disc whose top is at 0.46, which leaves a gap of 0.08 under the
    // head.
    p.FillArc(b(0.5f, 0.08f), b.len(0.38f), 0, 180, A(c, a));
}

void Cog(Painter& p, const Box& b, float a) {
    Vec2 c = b(0.5f, 0.5f);
    Color col = A(kWhite, a);
    // One tooth every 45 degrees, each turned by its own angle so that it faces outward. The disc
    // drawn next covers their inner ends.
    for (int i = 0; i < 8; ++i)
        p.FillRotatedRect(c + Vec2{std::cos(i * kPi / 4) * b.len(0.36f), std::sin(i * kPi / 4) * b.len(0.36f)},
                          {b.len(0.18f), b.len(0.18f)}, 45.f * float(i), col);
    p.FillCircle(c, b.len(0.34f), col);
    // The hole is painted on, not cut out, so what lies behind the icon does not decide its
    // colour.
    p.FillCircle(c, b.len(0.14f), A(kSecondaryPressed, a));
}

void Arrow(Painter& p, const Box& b, float a) {
    Color c = A(kWhite, a);
    p.FillPolygon({b(0.08f, 0.5f), b(0.50f, 0.90f), b(0.50f, 0.64f), b(0.92f, 0.64f), b(0.92f, 0.36f),
                   b(0.50f, 0.36f), b(0.50f, 0.10f)},
                  c);
}

void BellShape(Painter& p, const Box& b, float a) {
    Color c = A(kGold, a);
    // The dome is 0.60 wide, the same as the block under it, so the sides run on without a step.
    p.FillArc(b(0.5f, 0.55f), b.len(0.30f), 0, 180, c);
    p.FillRect(b.rect(0.20f, 0.26f, 0.60f, 0.30f), c);
    p.FillRoundedRect(b.rect(0.10f, 0.20f, 0.80f, 0.10f), b.len(0.04f), c);
    p.FillCircle(b(0.5f, 0.14f), b.len(0.08f), c);
    p.FillCircle(b(0.5f, 0.88f), b.len(0.05f), c);
}

void Cross(Painter& p, const Box& b, float a) {
    Color c = A(kWhite, a);
    p.FillRotatedRect(b(0.5f, 0.5f), {b.len(0.86f), b.len(0.16f)}, 45, c);
    p.FillRotatedRect(b(0.5f, 0.5f), {b.len(0.86f), b.len(0.16f)}, -45, c);
}

void Tick(Painter& p, const Box& b, float a) {
    Color c = A(kWhite, a);
    // Goes from the left down to the low point at 0.20, then up to the right.
    p.StrokePolyline({b(0.12f, 0.50f), b(0.40f, 0.20f), b(0.88f, 0.80f)}, c, b.len(0.16f));
}

}  // namespace

void DrawIcon(Painter& p, Icon icon, const Rect& r, float alpha) {
    float s = std::min(r.w, r.h);
    if (s <= 0 || alpha <= 0) return;
    // A 100 x 60 rectangle gives a side of 60 and a left margin of 20, so the icon is centred and
    // not stretched.
    Box b{{r.x + (r.w - s) / 2, r.y + (r.h - s) / 2}, s};
    // There is no default, so an Icon value without a case here draws nothing.
    switch (icon) {
        case Icon::Gold: Coin(p, b, alpha); break;
        case Icon::Cash: Note(p, b, alpha); break;
        case Icon::Xp: Star(p, b, alpha); break;
        case Icon::Drink: Bottle(p, b, alpha); break;
        case Icon::Padlock: Lock(p, b, alpha); break;
        case Icon::Trophy: Cup(p, b, alpha, kGold, Color::RGB(0xC8, 0x8A, 0x14)); break;
        case Icon::SilverTrophy: Cup(p, b, alpha, Color::RGB(0xD8, 0xDE, 0xEA), Color::RGB(0x8C, 0x96, 0xAA)); break;
        case Icon::Clock: Dial(p, b, alpha); break;
        case Icon::Ball: Basketball(p, b, alpha); break;
        case Icon::Bag: Sack(p, b, alpha); break;
        case Icon::Home: House(p, b, alpha); break;
        case Icon::Player: Person(p, b, alpha, kWhite); break;
        case Icon::TwoPlayer:
            // The rear figure is drawn first and the front one overlaps it. The front one starts
            // at 0.38 and is 0.62 wide, so it ends exactly at the right edge.
            Person(p, Box{b(0.0f, 0.05f), b.len(0.62f)}, alpha, kTextSecondary);
            Person(p, Box{b(0.38f, 0.0f), b.len(0.62f)}, alpha, kWhite);
            break;
        case Icon::Gear: Cog(p, b, alpha); break;
        case Icon::Back: Arrow(p, b, alpha); break;
        case Icon::Bell: BellShape(p, b, alpha); break;
        case Icon::Close: Cross(p, b, alpha); break;
        case Icon::Check: Tick(p, b, alpha); break;
    }
}

}  // namespace corvana::theme
