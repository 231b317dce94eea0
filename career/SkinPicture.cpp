/*
 * Paints one layer of a skin into a rectangle from a pattern, a main colour, an accent and a
 * scale. Draw leaves early when there is nothing to show, hands logos to DrawEmblem, and paints
 * the other patterns clipped to the rectangle, either on a solid ground or straight over what is
 * already there. Scattered marks take their places from Hash of the loop index, so no state is
 * kept between frames and equal inputs give an equal picture. The order of the SkinPattern values
 * matters, because ranges of it decide which path a pattern takes.
 */
#include "career/SkinPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace corvana {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A fixed pseudo-random value in [0, 1) for an index: patterns look the same every frame.
float Hash(int i, int salt = 0) {
    // The salt gives independent values for the same index. The patterns use a separate salt for
    // x, y, size and colour; sharing one would line the marks up, for instance along a diagonal.
    // The arithmetic is unsigned so that overflow wraps instead of being undefined.
    uint32_t x = static_cast<uint32_t>(i) * 747796405u + static_cast<uint32_t>(salt) * 2891336453u + 12345u;
    // The shift depends on the top four bits and lies between 4 and 19, always below the 32 bits
    // of the value.
    x = ((x >> ((x >> 28u) + 4u)) ^ x) * 277803737u;
    x = (x >> 22u) ^ x;
    // Only 24 bits are kept because a float holds that many exactly. The largest result is
    // 16777215 / 16777216, so 1 is never reached.
    return (x & 0xFFFFFF) / float(0x1000000);
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
Color Alpha(Color c, float a) { return c.WithAlpha(c.a * a); }

// Outer and inner corners alternate, starting with an outer one at 90 degrees. Five points give
// ten corners 36 degrees apart: a tip at 90, a notch at 126, the next tip at 162.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = kPi / 2 + i * kPi / points;
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return v;
}

// Offsets and line widths are fractions of r, so a logo keeps its proportions at any size. Later
// shapes cover earlier ones, so the order of the calls is part of the picture. Some logos put the
// base colour on an accent disc and others use the base for the body.
void DrawEmblem(Painter& p, SkinPattern pattern, Vec2 c, float r, Color base, Color accent) {
    switch (pattern) {
        case SkinPattern::BallLogo:
            p.FillCircle(c, r, base);
            p.StrokeCircle(c, r * 0.98f, accent, r * 0.07f);
            p.DrawLine(c - Vec2{r, 0}, c + Vec2{r, 0}, accent, r * 0.07f);
            p.DrawLine(c - Vec2{0, r}, c + Vec2{0, r}, accent, r * 0.07f);
            p.StrokeEllipse(c - Vec2{r * 0.95f, 0}, {r * 0.55f, r * 0.8f}, accent, r * 0.06f);
            p.StrokeEllipse(c + Vec2{r * 0.95f, 0}, {r * 0.55f, r * 0.8f}, accent, r * 0.06f);
            break;
        case SkinPattern::StarLogo:
            p.FillCircle(c, r, accent);
            p.FillPolygon(StarPoints(c, r * 0.85f, r * 0.36f, 5), base);
            break;
        case SkinPattern::ShieldLogo:
            p.FillPolygon({c + Vec2{-r * 0.8f, r * 0.8f}, c + Vec2{r * 0.8f, r * 0.8f}, c + Vec2{r * 0.8f, 0},
                           c + Vec2{0, -r}, c + Vec2{-r * 0.8f, 0}},
                          base);
            p.FillPolygon({c + Vec2{-r * 0.5f, r * 0.55f}, c + Vec2{r * 0.5f, r * 0.55f}, c + Vec2{r * 0.5f, 0},
                           c + Vec2{0, -r * 0.62f}, c + Vec2{-r * 0.5f, 0}},
                          accent);
            break;
        case SkinPattern::FlameLogo:
            p.FillPolygon({c + Vec2{0, r}, c + Vec2{r * 0.45f, r * 0.2f}, c + Vec2{r * 0.6f, -r * 0.4f},
                           c + Vec2{0, -r}, c + Vec2{-r * 0.6f, -r * 0.4f}, c + Vec2{-r * 0.3f, r * 0.3f}},
                          base);
            p.FillPolygon({c + Vec2{0, r * 0.3f}, c + Vec2{r * 0.3f, -r * 0.4f}, c + Vec2{0, -r * 0.8f},
                           c + Vec2{-r * 0.3f, -r * 0.4f}},
                          accent);
            break;
        case SkinPattern::SnowflakeLogo:
            p.FillCircle(c, r, accent);
            for (int i = 0; i < 6; ++i) {
                const float a = i * kPi / 3;
                const Vec2 d{std::cos(a), std::sin(a)};
                p.DrawLine(c, c + d * r * 0.85f, base, r * 0.1f);
                // n is the arm's direction turned by 90 degrees, so d + n and d - n lean 45
                // degrees to either side. The barbs start at 0.55 r and reach 0.73 r along the
                // arm, short of its tip at 0.85 r.
                const Vec2 m = c + d * r * 0.55f, n{-d.y, d.x};
                p.DrawLine(m, m + (d + n) * r * 0.18f, base, r * 0.07f);
                p.DrawLine(m, m + (d - n) * r * 0.18f, base, r * 0.07f);
            }
            break;
        case SkinPattern::PumpkinLogo:
            p.FillEllipse(c, {r, r * 0.8f}, base);
            p.StrokeEllipse(c, {r * 0.45f, r * 0.8f}, accent, r * 0.05f);
            p.FillRect(Rect::FromCenter(c + Vec2{0, r * 0.9f}, {r * 0.2f, r * 0.3f}), accent);
            p.FillPolygon({c + Vec2{-r * 0.5f, r * 0.2f}, c + Vec2{-r * 0.2f, r * 0.2f}, c + Vec2{-r * 0.35f, r * 0.45f}}, accent);
            p.FillPolygon({c + Vec2{r * 0.5f, r * 0.2f}, c + Vec2{r * 0.2f, r * 0.2f}, c + Vec2{r * 0.35f, r * 0.45f}}, accent);
            p.FillArc(c + Vec2{0, -r * 0.05f}, r * 0.55f, 200, 140, accent, r * 0.38f);
            break;
        case SkinPattern::LeafLogo:
            p.FillPolygon({c + Vec2{0, r}, c + Vec2{r * 0.7f, r * 0.2f}, c + Vec2{r * 0.5f, -r * 0.5f}, c + Vec2{0, -r * 0.8f},
                           c + Vec2{-r * 0.5f, -r * 0.5f}, c + Vec2{-r * 0.7f, r * 0.2f}},
                          base);
            p.DrawLine(c + Vec2{0, -r}, c + Vec2{0, r * 0.8f}, accent, r * 0.07f);
            break;
        case SkinPattern::WaveLogo:
            p.FillCircle(c, r, base);
            for (int k = 0; k < 3; ++k) {
                std::vector<Vec2> line;
                for (int i = 0; i <= 16; ++i) {
                    const float t = i / 16.f;
                    // t runs from 0 to 1, which takes x from -0.8 r to 0.8 r and the sine through
                    // one full period. k - 1 puts the three lines at -0.4 r, 0 and 0.4 r.
                    line.push_back(c + Vec2{(t * 2 - 1) * r * 0.8f, (k - 1) * r * 0.4f + std::sin(t * 2 * kPi) * r * 0.12f});
                }
                p.StrokePolyline(line, accent, r * 0.1f);
            }
            break;
        case SkinPattern::SunLogo:
            // The rays start at the centre and are drawn first; the disc then covers them up to
            // 0.6 r, leaving the outer part visible.
            for (int i = 0; i < 12; ++i) {
                const float a = i * kPi / 6;
                p.DrawLine(c, c + Vec2{std::cos(a), std::sin(a)} * r, accent, r * 0.12f);
            }
            p.FillCircle(c, r * 0.6f, base);
            break;
        case SkinPattern::CrownLogo:
            p.FillCircle(c, r, accent);
            p.FillPolygon({c + Vec2{-r * 0.6f, -r * 0.35f}, c + Vec2{-r * 0.7f, r * 0.45f}, c + Vec2{-r * 0.3f, r * 0.1f},
                           c + Vec2{0, r * 0.6f}, c + Vec2{r * 0.3f, r * 0.1f}, c + Vec2{r * 0.7f, r * 0.45f},
                           c + Vec2{r * 0.6f, -r * 0.35f}},
                          base);
            break;
        case SkinPattern::HeartLogo:
            // The two lobes have a radius of 0.42 r but sit only 0.32 r from the middle, so they
            // overlap there and leave no gap above the triangle.
            p.FillCircle(c + Vec2{-r * 0.32f, r * 0.2f}, r * 0.42f, base);
            p.FillCircle(c + Vec2{r * 0.32f, r * 0.2f}, r * 0.42f, base);
            p.FillPolygon({c + Vec2{-r * 0.72f, r * 0.08f}, c + Vec2{r * 0.72f, r * 0.08f}, c + Vec2{0, -r * 0.85f}}, base);
            break;
        case SkinPattern::BoltLogo:
            p.FillCircle(c, r, accent);
            p.FillPolygon({c + Vec2{r * 0.15f, r * 0.85f}, c + Vec2{-r * 0.45f, -r * 0.05f}, c + Vec2{-r * 0.02f, -r * 0.05f},
                           c + Vec2{-r * 0.2f, -r * 0.85f}, c + Vec2{r * 0.45f, r * 0.1f}, c + Vec2{r * 0.05f, r * 0.1f}},
                          base);
            break;
        // A pattern inside the logo range without a case of its own still shows as a plain disc.
        default: p.FillCircle(c, r, base);
    }
}

// Relies on the logos standing together in the enum. A new logo belongs between BallLogo and
// BoltLogo, and any other pattern placed there would be sent to DrawEmblem.
bool IsEmblem(SkinPattern p) { return p >= SkinPattern::BallLogo && p <= SkinPattern::BoltLogo; }

}  // namespace

void SkinPicture::Draw(Painter& p, const Rect& b, Color color) const {
    if (pattern == SkinPattern::None || color.a <= 0) return;
    // An accent with zero alpha counts as not set and is derived from the main colour, a quarter
    // of the way to black: a channel of 0.8 becomes 0.6.
    const Color accentColor = accent.a > 0 ? accent : Mix(color, Colors::Black, 0.25f);
    if (IsEmblem(pattern)) {
        // Half the shorter side keeps the logo inside the rectangle's middle square: 4 by 2 gives
        // a radius of 1. Logos return before the ground fill and the clip, so they have no clip to
        // pop.
        const float r = std::min(b.w, b.h) / 2;
        DrawEmblem(p, pattern, b.center(), r, color, accentColor);
        return;
    }
    // The scale multiplies the loop steps below and divides the speckle count. At 0 or less the
    // loops would never advance, so it is held at 0.05 or more.
    const float s = std::max(scale, 0.05f);
    // Patterns from Vignette to Lights are overlays: they skip the ground fill, so the layers
    // beneath stay visible. This too depends on the order of the enum.
    const bool detail = pattern >= SkinPattern::Vignette && pattern <= SkinPattern::Lights;
    if (!detail) p.FillRect(b, color);
    // Many patterns run past the edges, since their last board, cell or mark is drawn whole. Cases
    // must leave with break, not return, so that the clip is popped at the end.
    p.PushClip(b);
    switch (pattern) {
        case SkinPattern::Planks: {
            // Rows of boards running along the court, their joints staggered.
            const float row = 0.22f * s;
            int r = 0;
            for (float y = b.y; y < b.yMax(); y += row, ++r) {
                // Tints half the height of the row, with a strength between 0.18 and 0.28 that
                // varies from row to row.
                p.FillRect({b.x, y, b.w, row * 0.5f}, Alpha(accentColor, 0.18f + 0.1f * Hash(r)));
                p.DrawLine({b.x, y}, {b.xMax(), y}, Alpha(accentColor, 0.55f), 0.012f);
                // The first joint falls at a random place within one board length, then they
                // repeat. At scale 1 a hash of 0.5 gives joints at 1.2, 3.6 and 6.0 from the left
                // edge.
                for (float x = b.x + Hash(r, 1) * 2.4f * s; x < b.xMax(); x += 2.4f * s)
                    p.DrawLine({x, y}, {x, y + row}, Alpha(accentColor, 0.5f), 0.012f);
            }
            break;
        }
        case SkinPattern::Parquet: {
            const float cell = 0.5f * s;
            int i = 0;
            for (float y = b.y; y < b.yMax(); y += cell)
                for (float x = b.x; x < b.xMax(); x += cell, ++i) {
                    // Cells whose column and row add up to an even number have their boards along
                    // x, the others along y, so neighbouring cells alternate.
                    const bool across = (int(std::floor((x - b.x) / cell)) + int(std::floor((y - b.y) / cell))) % 2 == 0;
                    // Two lines, at one and two thirds, split a cell into three boards.
                    for (int k = 1; k < 3; ++k) {
                        const float t = k / 3.f;
                        if (across) p.DrawLine({x, y + cell * t}, {x + cell, y + cell * t}, Alpha(accentColor, 0.5f), 0.012f);
                        else p.DrawLine({x + cell * t, y}, {x + cell * t, y + cell}, Alpha(accentColor, 0.5f), 0.012f);
                    }
                    p.StrokeRect({x, y, cell, cell}, Alpha(accentColor, 0.6f), 0.014f);
                }
            break;
        }
        case SkinPattern::Concrete:
        case SkinPattern::Asphalt:
        case SkinPattern::Sand: {
            // The count follows the area, so the density stays the same at any size: 10 by 4 at
            // scale 1 gives 240 grains for sand and 140 specks otherwise. Half the scale means
            // four times as many, and the limit of 420 in the loop bounds the cost on large
            // floors.
            const int n = int(b.w * b.h * (pattern == SkinPattern::Sand ? 6.f : 3.5f) / (s * s));
            for (int i = 0; i < std::min(n, 420); ++i) {
                const Vec2 at{b.x + Hash(i, 3) * b.w, b.y + Hash(i, 4) * b.h};
                const float r = (0.015f + 0.03f * Hash(i, 5)) * s;
                p.FillCircle(at, r, Alpha(Hash(i, 6) > 0.5f ? accentColor : Mix(color, Colors::White, 0.3f), 0.5f));
            }
            if (pattern == SkinPattern::Asphalt)
                for (int i = 0; i < 6; ++i) {
                    // Six short cracks of fixed shape, 0.8 long whatever the scale; only their
                    // starting points vary.
                    const Vec2 a{b.x + Hash(i, 7) * b.w, b.y + Hash(i, 8) * b.h};
                    p.StrokePolyline({a, a + Vec2{0.3f, 0.1f}, a + Vec2{0.5f, -0.05f}, a + Vec2{0.8f, 0.06f}},
                                     Alpha(accentColor, 0.6f), 0.015f);
                }
            // The joints start one step in, so none lies on the left edge.
            if (pattern == SkinPattern::Concrete)
                for (float x = b.x + 3 * s; x < b.xMax(); x += 3 * s)
                    p.DrawLine({x, b.y}, {x, b.yMax()}, Alpha(accentColor, 0.45f), 0.02f);
            break;
        }
        case SkinPattern::Tiles:
            for (float x = b.x; x < b.xMax(); x += 0.6f * s) p.DrawLine({x, b.y}, {x, b.yMax()}, Alpha(accentColor, 0.7f), 0.02f);
            for (float y = b.y; y < b.yMax(); y += 0.3f * s) p.DrawLine({b.x, y}, {b.xMax(), y}, Alpha(accentColor, 0.7f), 0.02f);
            break;
        case SkinPattern::Grass: {
            int i = 0;
            // Only even stripes are tinted; the ground fill shows through as the odd ones.
            for (float x = b.x; x < b.xMax(); x += 1.2f * s, ++i)
                if (i % 2 == 0) p.FillRect({x, b.y, 1.2f * s, b.h}, Alpha(accentColor, 0.35f));
            break;
        }
        case SkinPattern::Ice:
            for (int i = 0; i < 14; ++i) {
                const Vec2 a{b.x + Hash(i, 9) * b.w, b.y + Hash(i, 10) * b.h};
                p.DrawLine(a, a + Vec2{0.9f, 0.25f} * s, Alpha(Colors::White, 0.45f), 0.03f);
            }
            p.FillGradientRect({b.x, b.y, b.w, b.h}, Alpha(accentColor, 0.0f), Alpha(accentColor, 0.35f));
            break;
        case SkinPattern::Metal: {
            const float cell = 0.32f * s;
            int i = 0;
            for (float y = b.y; y < b.yMax(); y += cell)
                for (float x = b.x + ((i / 100) % 2) * cell * 0.5f; x < b.xMax(); x += cell, ++i)
                    p.DrawLine({x, y}, {x + cell * 0.35f, y + cell * 0.35f}, Alpha(accentColor, 0.7f), 0.035f);
            break;
        }
        case SkinPattern::Checker: {
            // Half the cells are painted, and the ground colour supplies the other half.
            const float cell = 0.7f * s;
            for (float y = b.y; y < b.yMax(); y += cell)
                for (float x = b.x; x < b.xMax(); x += cell)
                    if ((int(std::floor((x - b.x) / cell)) + int(std::floor((y - b.y) / cell))) % 2 == 0)
                        p.FillRect({x, y, cell, cell}, Alpha(accentColor, 0.55f));
            break;
        }
        case SkinPattern::Stripes:
            // A band leans to the right by the full height b.h, so the first one starts that far
            // to the left. Starting at b.x would leave the upper left corner bare: with a height
            // of 4, the band from -4 reaches the far edge at 0.
            for (float x = b.x - b.h; x < b.xMax(); x += 0.8f * s)
                p.FillPolygon({{x, b.y}, {x + 0.35f * s, b.y}, {x + 0.35f * s + b.h, b.yMax()}, {x + b.h, b.yMax()}},
                              Alpha(accentColor, 0.45f));
            break;
        case SkinPattern::Dots: {
            int i = 0;
            // Odd rows move by 0.25 s, half the spacing of 0.5 s, so dots sit between those of the
            // row before.
            for (float y = b.y + 0.2f * s; y < b.yMax(); y += 0.4f * s, ++i)
                for (float x = b.x + (i % 2) * 0.25f * s; x < b.xMax(); x += 0.5f * s)
                    p.FillCircle({x, y}, 0.07f * s, Alpha(accentColor, 0.6f));
            break;
        }
        case SkinPattern::Hexes: {
            // Hexagons standing on a corner are about 1.73 r wide, and their rows lie 1.5 r apart.
            // Shifting odd rows by half a width, 0.87 r, makes neighbours share their edges. The
            // loops run r past the far edges so that cells only partly inside are drawn as well.
            const float r = 0.3f * s;
            int row = 0;
            for (float y = b.y; y < b.yMax() + r; y += r * 1.5f, ++row)
                for (float x = b.x + (row % 2) * r * 0.87f; x < b.xMax() + r; x += r * 1.73f) {
                    std::vector<Vec2> hex;
                    for (int k = 0; k < 6; ++k) {
                        // The corners start at 30 degrees, which puts one at 90 degrees and gives
                        // the upright shape the row spacing needs.
                        const float a = kPi / 6 + k * kPi / 3;
                        hex.push_back({x + std::cos(a) * r, y + std::sin(a) * r});
                    }
                    p.StrokePolyline(hex, Alpha(accentColor, 0.6f), 0.02f, true);
                }
            break;
        }
        case SkinPattern::Bricks: {
            // Odd rows start half a brick later, 0.3 at scale 1, so the upright joints do not line
            // up from row to row.
            const float h = 0.2f * s, w = 0.6f * s;
            int row = 0;
            for (float y = b.y; y < b.yMax(); y += h, ++row) {
                p.DrawLine({b.x, y}, {b.xMax(), y}, Alpha(accentColor, 0.7f), 0.02f);
                for (float x = b.x + (row % 2) * w * 0.5f; x < b.xMax(); x += w)
                    p.DrawLine({x, y}, {x, y + h}, Alpha(accentColor, 0.7f), 0.02f);
            }
            break;
        }
        case SkinPattern::Marble:
            for (int i = 0; i < 10; ++i) {
                std::vector<Vec2> vein;
                // A vein strays at most 0.17 from y0, the sum of its two waves. Adding i to the
                // phases keeps the veins from running in parallel.
                const float y0 = b.y + Hash(i, 11) * b.h;
                for (float x = b.x; x <= b.xMax(); x += 0.5f)
                    vein.push_back({x, y0 + std::sin(x * 0.9f + i) * 0.12f + std::sin(x * 2.3f + i * 3) * 0.05f});
                p.StrokePolyline(vein, Alpha(accentColor, 0.35f), 0.015f + 0.02f * Hash(i, 12));
            }
            break;
        case SkinPattern::NeonGrid:
            for (float x = b.x; x < b.xMax(); x += 1.f * s) p.DrawLine({x, b.y}, {x, b.yMax()}, Alpha(accentColor, 0.8f), 0.03f);
            for (float y = b.y; y < b.yMax(); y += 0.25f * s) p.DrawLine({b.x, y}, {b.xMax(), y}, Alpha(accentColor, 0.8f), 0.025f);
            break;
        case SkinPattern::Waves:
            for (float y = b.y + 0.15f; y < b.yMax(); y += 0.3f * s) {
                std::vector<Vec2> line;
                // The phase depends on y, so the crests shift from line to line.
                for (float x = b.x; x <= b.xMax() + 0.2f; x += 0.25f) line.push_back({x, y + std::sin(x * 2.2f + y * 5) * 0.05f});
                p.StrokePolyline(line, Alpha(accentColor, 0.5f), 0.025f);
            }
            break;
        case SkinPattern::Vignette:
            // The two strips fade from the outer edges inwards and cover a quarter of the width
            // each, so the middle half is left untouched.
            p.FillGradientRect({b.x, b.y, b.w * 0.25f, b.h}, Alpha(color, 0.9f), Alpha(color, 0), false);
            p.FillGradientRect({b.x + b.w * 0.75f, b.y, b.w * 0.25f, b.h}, Alpha(color, 0), Alpha(color, 0.9f), false);
            break;
        case SkinPattern::CenterGlow:
            // Both halves reach 0.8 at the centre line, so they meet without a visible seam.
            p.FillGradientRect({b.center().x - b.w * 0.3f, b.y, b.w * 0.3f, b.h}, Alpha(color, 0), Alpha(color, 0.8f), false);
            p.FillGradientRect({b.center().x, b.y, b.w * 0.3f, b.h}, Alpha(color, 0.8f), Alpha(color, 0), false);
            break;
        case SkinPattern::SideBands:
            p.FillRect({b.x, b.y, b.w, b.h * 0.12f}, color);
            p.FillRect({b.x, b.yMax() - b.h * 0.12f, b.w, b.h * 0.12f}, color);
            break;
        case SkinPattern::Gloss:
            // The lights of the hall mirrored in a polished floor.
            for (int i = 0; i < 5; ++i) {
                // Centres the streaks in five equal sections: a width of 10 puts them at 1, 3, 5,
                // 7 and 9. The streaks stay 1 wide on any floor.
                const float x = b.x + (i + 0.5f) * b.w / 5;
                p.FillGradientRect({x - 0.5f, b.y, 1.f, b.h}, Alpha(color, 0), Alpha(color, 0.55f));
            }
            break;
        case SkinPattern::Sparkles:
            for (int i = 0; i < 40; ++i) {
                const Vec2 at{b.x + Hash(i, 13) * b.w, b.y + Hash(i, 14) * b.h};
                const float r = 0.03f + 0.05f * Hash(i, 15);
                // Four tips with notches at only 0.3 of the radius give thin, twinkling crosses.
                p.FillPolygon(StarPoints(at, r, r * 0.3f, 4), Alpha(color, 0.8f));
            }
            break;
        case SkinPattern::Snow:
            for (int i = 0; i < 60; ++i)
                p.FillEllipse({b.x + Hash(i, 16) * b.w, b.y + Hash(i, 17) * b.h}, {0.25f + 0.3f * Hash(i, 18), 0.05f},
                              Alpha(color, 0.6f));
            break;
        case SkinPattern::Leaves:
            for (int i = 0; i < 45; ++i) {
                const Vec2 at{b.x + Hash(i, 19) * b.w, b.y + Hash(i, 20) * b.h};
                const float a = Hash(i, 21) * 360;
                p.FillRotatedRect(at, {0.12f, 0.06f}, a, Alpha(Hash(i, 22) > 0.5f ? color : accentColor, 0.85f));
            }
            break;
        case SkinPattern::Puddles:
            for (int i = 0; i < 7; ++i)
                p.FillEllipse({b.x + Hash(i, 23) * b.w, b.y + Hash(i, 24) * b.h}, {0.6f + Hash(i, 25) * 0.8f, 0.12f},
                              Alpha(color, 0.5f));
            break;
        case SkinPattern::Confetti:
            for (int i = 0; i < 70; ++i) {
                const Vec2 at{b.x + Hash(i, 26) * b.w, b.y + Hash(i, 27) * b.h};
                // Half a turn covers all the distinct angles, because a rectangle looks the same
                // after 180 degrees.
                p.FillRotatedRect(at, {0.07f, 0.035f}, Hash(i, 28) * 180, Alpha(Hash(i, 29) > 0.5f ? color : accentColor, 0.8f));
            }
            break;
        case SkinPattern::Lights:
            for (int i = 0; i < 9; ++i) {
                const float x = b.x + (i + 0.5f) * b.w / 9;
                // The colours alternate from the accent onwards, so five of the nine pools use it.
                // At 0.28 alpha, overlapping pools blend.
                p.FillEllipse({x, b.center().y}, {0.45f, b.h * 0.45f}, Alpha(i % 2 ? color : accentColor, 0.28f));
            }
            break;
        case SkinPattern::Glass:
            p.FillPolygon({{b.x, b.yMax()}, {b.x + b.w * 0.35f, b.yMax()}, {b.x, b.yMax() - b.h * 0.35f}}, Alpha(Colors::White, 0.4f));
            break;
        case SkinPattern::Led: {
            // The step depends on the height, not the scale, and is at least 4 units, which limits
            // the dots on small boards. A height of 120 gives a step of 10 and 12 rows; a height
            // of 24 would give 2 but uses 4, so 6 rows.
            const float step = std::max(b.h / 12, 4.f);
            for (float y = b.y + step / 2; y < b.yMax(); y += step)
                for (float x = b.x + step / 2; x < b.xMax(); x += step) p.FillCircle({x, y}, step * 0.22f, Alpha(accentColor, 0.35f));
            break;
        }
        default: break;
    }
    // Matches the PushClip before the switch; without it, later drawing would stay confined to
    // this rectangle.
    p.PopClip();
}

}  // namespace corvana
