/*
 * Draws the match icons from plain shapes. DrawHudIcon centres a square in the given rectangle,
 * wraps it in a Box that turns fractions of the square into positions and lengths, and then picks
 * the shapes in a switch. Later shapes cover earlier ones, so the order of calls within a case
 * decides what shows. Nothing is kept between calls, and every tone comes from the caller's
 * colour, darkened by Shade or made fainter through its alpha.
 */
#include "match/HudIcons.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvana {

namespace {

constexpr float kPi = 3.14159265f;

// Maps the unit square (0..1, y up) onto the icon's square.
struct Box {
    // The square's lower left corner; with o = {20, 0} and s = 60 the point (0.5, 0.5) lands at
    // (50, 30).
    Vec2 o;
    float s;
    Vec2 operator()(float x, float y) const { return {o.x + x * s, o.y + y * s}; }
    float len(float v) const { return v * s; }
    Rect rect(float x, float y, float w, float h) const { return {o.x + x * s, o.y + y * s, w * s, h * s}; }
};

// Scales the three colour channels and leaves alpha alone, so the darker parts of a faded icon
// fade with the rest.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void Chevron(Painter& p, const Box& b, Color c, bool right) {
    // The middle point is the tip: a right chevron runs from x 0.35 out to 0.65 and back, and a
    // left one mirrors it.
    float x0 = right ? 0.35f : 0.65f, x1 = right ? 0.65f : 0.35f;
    p.StrokePolyline({b(x0, 0.2f), b(x1, 0.5f), b(x0, 0.8f)}, c, b.len(0.13f));
}

}  // namespace

void DrawHudIcon(Painter& p, HudIcon icon, const Rect& r, Color c) {
    // A 100 by 60 rectangle gives s = 60 with 20 left free on either side, so the icon is not
    // stretched.
    const float s = std::min(r.w, r.h);
    const Box b{{r.x + (r.w - s) / 2, r.y + (r.h - s) / 2}, s};
    switch (icon) {
        case HudIcon::Pause:
            p.FillRoundedRect(b.rect(0.24f, 0.18f, 0.18f, 0.64f), b.len(0.05f), c);
            p.FillRoundedRect(b.rect(0.58f, 0.18f, 0.18f, 0.64f), b.len(0.05f), c);
            break;
        case HudIcon::Arrow: {
            // Shaft from the lower left, head at the upper right.
            p.DrawLine(b(0.15f, 0.15f), b(0.72f, 0.72f), c, b.len(0.14f));
            p.FillPolygon({b(0.92f, 0.92f), b(0.42f, 0.86f), b(0.86f, 0.42f)}, c);
            break;
        }
        case HudIcon::Thumb: {
            // A fingertip from below, its nail up, pressing on a ring.
            Color skin = c;
            // Drawn before the finger, which then covers the part of the ring under the fingertip.
            p.StrokeCircle(b(0.5f, 0.72f), b.len(0.2f), c.WithAlpha(c.a * 0.6f), b.len(0.04f));
            p.FillRoundedRect(b.rect(0.36f, 0.0f, 0.28f, 0.72f), b.len(0.14f), skin);
            p.FillRoundedRect(b.rect(0.41f, 0.5f, 0.18f, 0.16f), b.len(0.06f), Shade(skin, 0.85f));
            break;
        }
        case HudIcon::Whistle: {
            p.FillCircle(b(0.4f, 0.4f), b.len(0.26f), c);
            p.FillRect(b.rect(0.4f, 0.42f, 0.5f, 0.22f), c);
            p.FillCircle(b(0.4f, 0.4f), b.len(0.1f), Shade(c, 0.5f));
            p.StrokeCircle(b(0.22f, 0.8f), b.len(0.1f), c, b.len(0.04f));
            break;
        }
        case HudIcon::PomPom: {
            for (int i = 0; i < 10; ++i) {
                // Ten tufts sit 36 degrees apart; neighbouring centres are about 0.14 apart and
                // each radius is 0.14, so they overlap.
                float a = static_cast<float>(i) / 10 * 2 * kPi;
                p.FillCircle(b(0.5f + 0.22f * std::cos(a), 0.62f + 0.22f * std::sin(a)), b.len(0.14f), c);
            }
            p.FillRect(b.rect(0.45f, 0.05f, 0.1f, 0.35f), Shade(c, 0.6f));
            break;
        }
        case HudIcon::Spray:
            p.FillRoundedRect(b.rect(0.3f, 0.05f, 0.4f, 0.62f), b.len(0.08f), c);
            p.FillRect(b.rect(0.38f, 0.67f, 0.24f, 0.1f), Shade(c, 0.7f));
            p.FillRect(b.rect(0.42f, 0.77f, 0.16f, 0.1f), Shade(c, 0.7f));
            // The droplets drift right as they rise: y 0.78, 0.86 and 0.94 give x 0.72, 0.768 and
            // 0.816.
            for (float y : {0.78f, 0.86f, 0.94f}) p.FillCircle(b(0.72f + (y - 0.78f) * 0.6f, y), b.len(0.035f), c);
            break;
        case HudIcon::Chalk:
            p.FillRoundedRect(b.rect(0.15f, 0.25f, 0.7f, 0.45f), b.len(0.06f), c);
            p.FillRect(b.rect(0.15f, 0.52f, 0.7f, 0.06f), Shade(c, 0.8f));
            for (float x : {0.25f, 0.5f, 0.75f}) p.FillCircle(b(x, 0.82f), b.len(0.05f), c.WithAlpha(c.a * 0.6f));
            break;
        case HudIcon::Protein:
            p.FillRotatedRect(b(0.5f, 0.5f), {b.len(0.8f), b.len(0.3f)}, 30, c);
            // Same centre and angle as the bar, so the band stays square across it.
            p.FillRotatedRect(b(0.5f, 0.5f), {b.len(0.3f), b.len(0.32f)}, 30, Shade(c, 0.7f));
            break;
        case HudIcon::Sound:
            p.FillPolygon({b(0.12f, 0.38f), b(0.3f, 0.38f), b(0.52f, 0.18f), b(0.52f, 0.82f), b(0.3f, 0.62f),
                           b(0.12f, 0.62f)},
                          c);
            p.FillArc(b(0.52f, 0.5f), b.len(0.22f), -50, 100, c, b.len(0.16f));
            p.FillArc(b(0.52f, 0.5f), b.len(0.36f), -50, 100, c, b.len(0.3f));
            break;
        case HudIcon::Music:
            p.FillEllipse(b(0.3f, 0.24f), {b.len(0.14f), b.len(0.1f)}, c);
            p.FillEllipse(b(0.72f, 0.32f), {b.len(0.14f), b.len(0.1f)}, c);
            p.FillRect(b.rect(0.4f, 0.24f, 0.06f, 0.6f), c);
            p.FillRect(b.rect(0.82f, 0.32f, 0.06f, 0.52f), c);
            p.FillPolygon({b(0.4f, 0.84f), b(0.88f, 0.9f), b(0.88f, 0.76f), b(0.4f, 0.7f)}, c);
            break;
        case HudIcon::Voice:
            p.FillRoundedRect(b.rect(0.38f, 0.38f, 0.24f, 0.5f), b.len(0.12f), c);
            p.FillArc(b(0.5f, 0.55f), b.len(0.24f), 180, 180, c, b.len(0.19f));
            p.FillRect(b.rect(0.47f, 0.12f, 0.06f, 0.2f), c);
            p.FillRect(b.rect(0.34f, 0.1f, 0.32f, 0.05f), c);
            break;
        case HudIcon::Vibrate:
            p.StrokeRoundedRect(b.rect(0.32f, 0.12f, 0.36f, 0.76f), b.len(0.06f), c, b.len(0.06f));
            p.FillRect(b.rect(0.44f, 0.18f, 0.12f, 0.04f), c);
            for (float side : {-1.f, 1.f}) {
                // x is 0.2 on the left and 0.8 on the right, and the zigzag bulges outwards to
                // 0.14 and 0.86.
                float x = 0.5f + side * 0.3f;
                p.StrokePolyline({b(x, 0.3f), b(x + side * 0.06f, 0.4f), b(x, 0.5f), b(x + side * 0.06f, 0.6f),
                                  b(x, 0.7f)},
                                 c, b.len(0.04f));
            }
            break;
        case HudIcon::Left: Chevron(p, b, c, false); break;
        case HudIcon::Right: Chevron(p, b, c, true); break;
    }
}

}  // namespace corvana
