/*
 * Paints the scenery behind a court and builds the objects that stand in front of it. Instantiate
 * creates a root object whose ArenaBackdrop holds a copy of the template, then adds clouds, props
 * and holiday items as children with their own drawing callbacks. Painting happens later:
 * ArenaBackdrop::Draw passes that copy to DrawBackdrop, which lays down the sky and then one
 * kind's layers from back to front. The backdrop's layout isn't stored but worked out again from
 * Hash at each draw, so a seed repeats its picture and only the clock moves parts of it.
 */
#include "career/ArenaBackground.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "career/SimpleSpriteTranslate.h"
#include "career/SpriteRandomizer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "team/HolidayItem.h"

namespace corvana {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The floor's far edge: everything behind the court stands on it.
constexpr float kGroundY = -2.05f;
// The view is 28 units wide. Several places below write that width as a literal 28, or space their
// items to fill it, so changing kLeft or kRight means adjusting them too.
constexpr float kLeft = -14, kRight = 14, kTop = 10;
// Orders within the Background layer, rising towards the viewer: backdrop -20, clouds at
// kPropOrder - 1 = -11, props -10, holiday items -5. The backdrop fills the whole view, so it must
// stay lowest or it would cover the rest.
constexpr int kBackdropOrder = -20, kPropOrder = -10, kHolidayOrder = -5;

// Turns a seed, an index and a salt into a repeatable fraction. The same inputs give the same
// result, which keeps scenery from jumping between draws. A different salt gives the same item an
// unrelated number, so width and height, say, don't rise together; reusing a salt with the same
// index ties two features to each other.
float Hash(uint32_t seed, int i, int salt = 0) {
    uint32_t x = seed * 2654435761u + static_cast<uint32_t>(i) * 747796405u + static_cast<uint32_t>(salt) * 2891336453u;
    x = ((x >> ((x >> 28u) + 4u)) ^ x) * 277803737u;
    x = (x >> 22u) ^ x;
    // Keeps 24 bits, which a float holds exactly. The largest result is 16777215 / 16777216, still
    // below 1, so scaling by 6 and truncating can give 0 to 5 but not 6.
    return (x & 0xFFFFFF) / float(0x1000000);
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Alpha is left alone, so a translucent colour stays as translucent. A k above 1 lightens, as the
// Halloween scene does with 1.4.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// ---------------------------------------------------------------- props

void Tree(Painter& p, Vec2 foot, float h, Color trunk, Color crown) {
    // The trunk reaches 0.5h while the top circle spans 0.32h to 0.92h, so the crown, painted
    // second, hides the trunk's end.
    p.FillRect(Rect::FromCenter(foot + Vec2{0, h * 0.25f}, {h * 0.1f, h * 0.5f}), trunk);
    p.FillCircle(foot + Vec2{0, h * 0.62f}, h * 0.3f, crown);
    p.FillCircle(foot + Vec2{-h * 0.2f, h * 0.5f}, h * 0.22f, crown);
    p.FillCircle(foot + Vec2{h * 0.2f, h * 0.52f}, h * 0.22f, Shade(crown, 0.9f));
}

void Pine(Painter& p, Vec2 foot, float h, Color c, bool snowy) {
    p.FillRect(Rect::FromCenter(foot + Vec2{0, h * 0.08f}, {h * 0.08f, h * 0.16f}), Shade(c, 0.6f));
    for (int i = 0; i < 3; ++i) {
        // Tiers start 0.27h apart but are 0.4h tall, so they overlap without gaps, while the
        // half-width shrinks from 0.36h to 0.27h to 0.18h. The last starts at 0.69h, which puts
        // the tip at 1.09h, a little above the nominal height.
        const float y = foot.y + h * (0.15f + 0.27f * i), w = h * (0.36f - 0.09f * i);
        p.FillPolygon({{foot.x - w, y}, {foot.x + w, y}, {foot.x, y + h * 0.4f}}, c);
        // The cap begins 0.26 / 0.4 = 65% of the way up the tier, where the tier's half-width is
        // down to 0.35w, so the snow's edges follow the slopes exactly.
        if (snowy) p.FillPolygon({{foot.x - w * 0.35f, y + h * 0.26f}, {foot.x + w * 0.35f, y + h * 0.26f}, {foot.x, y + h * 0.4f}},
                                 Color::RGB(245, 248, 255));
    }
}

void Palm(Painter& p, Vec2 foot, float h, Color c) {
    std::vector<Vec2> trunk;
    // Nine points along part of a sine curve bend the trunk to the right; the top ends about 0.17h
    // off the foot.
    for (int i = 0; i <= 8; ++i) trunk.push_back(foot + Vec2{std::sin(i / 8.f * 1.2f) * h * 0.18f, h * i / 8.f});
    p.StrokePolyline(trunk, Shade(c, 0.7f), h * 0.06f);
    // The fronds hang from the trunk's last point, so they follow any change to its curve.
    const Vec2 top = trunk.back();
    for (int i = 0; i < 6; ++i) {
        // Six angles spread from 0.1 to 0.9 of a half turn. Subtracting 0.12h makes the outer tips
        // droop below the trunk's top (0.062h - 0.12h = -0.058h), while the middle ones still rise
        // above it.
        const float a = kPi * (0.1f + 0.16f * i);
        const Vec2 tip = top + Vec2{std::cos(a) * h * 0.45f, std::sin(a) * h * 0.2f - h * 0.12f};
        p.StrokePolyline({top, Vec2::Lerp(top, tip, 0.5f) + Vec2{0, h * 0.06f}, tip}, c, h * 0.05f);
    }
}

void Cactus(Painter& p, Vec2 foot, float h, Color c) {
    p.DrawLine(foot, foot + Vec2{0, h}, c, h * 0.2f);
    // Rounds off the stem: the radius 0.1h is half the line's width of 0.2h.
    p.FillCircle(foot + Vec2{0, h}, h * 0.1f, c);
    p.StrokePolyline({foot + Vec2{0, h * 0.45f}, foot + Vec2{-h * 0.28f, h * 0.45f}, foot + Vec2{-h * 0.28f, h * 0.75f}}, c, h * 0.13f);
    p.StrokePolyline({foot + Vec2{0, h * 0.6f}, foot + Vec2{h * 0.25f, h * 0.6f}, foot + Vec2{h * 0.25f, h * 0.85f}}, c, h * 0.13f);
}

void House(Painter& p, Vec2 foot, float w, float h, Color wall, Color roof, Color window, bool snow) {
    p.FillRect({foot.x - w / 2, foot.y, w, h}, wall);
    // The eaves overhang the walls by 0.1w on each side, and the roof's height depends on the
    // width, not on h, so tall houses keep the same roof shape.
    p.FillPolygon({{foot.x - w * 0.6f, foot.y + h}, {foot.x + w * 0.6f, foot.y + h}, {foot.x, foot.y + h + w * 0.45f}}, roof);
    // At 0.22w up, the roof's half-width is about 0.307w; the cap's 0.3w keeps the snow just
    // inside the slopes.
    if (snow)
        p.FillPolygon({{foot.x - w * 0.3f, foot.y + h + w * 0.22f}, {foot.x + w * 0.3f, foot.y + h + w * 0.22f},
                       {foot.x, foot.y + h + w * 0.45f}},
                      Color::RGB(245, 248, 255));
    p.FillRect(Rect::FromCenter({foot.x - w * 0.22f, foot.y + h * 0.6f}, {w * 0.22f, h * 0.25f}), window);
    p.FillRect(Rect::FromCenter({foot.x + w * 0.22f, foot.y + h * 0.6f}, {w * 0.22f, h * 0.25f}), window);
    p.FillRect(Rect::FromCenter({foot.x, foot.y + h * 0.2f}, {w * 0.18f, h * 0.4f}), Shade(wall, 0.6f));
}

void Cloud(Painter& p, Color c) {
    // Drawn around the origin, because the object that carries the cloud supplies its position and
    // scale.
    p.FillEllipse({0, 0}, {1.1f, 0.35f}, c);
    p.FillCircle({-0.35f, 0.2f}, 0.38f, c);
    p.FillCircle({0.3f, 0.25f}, 0.45f, c);
}

// ---------------------------------------------------------------- backdrops

void Skyline(Painter& p, uint32_t seed, int salt, float base, float minH, float maxH, Color c, Color window, bool lit) {
    // Buildings are laid side by side until the right edge is passed, so the last may stick out.
    // Four salts are used, from salt to salt + 3; two skylines in one scene need starting salts at
    // least 4 apart, like the City's 1 and 5.
    float x = kLeft;
    int i = 0;
    while (x < kRight) {
        // Widths run from 0.7 to just under 1.9. The rectangle below is drawn 0.06 narrower, which
        // leaves a slit of background between neighbours.
        const float w = 0.7f + Hash(seed, i, salt) * 1.2f;
        const float h = minH + Hash(seed, i, salt + 1) * (maxH - minH);
        p.FillRect({x, base, w - 0.06f, h}, c);
        if (Hash(seed, i, salt + 2) > 0.6f) p.FillRect({x + w * 0.4f, base + h, 0.05f, 0.5f}, c);
        // A window colour with zero alpha skips the grid altogether. Otherwise every window is
        // drawn when lit is false, and about 65% when it is true. That choice is hashed from the
        // window's position, so the same windows stay lit from one draw to the next.
        if (window.a > 0)
            for (float wy = base + 0.4f; wy < base + h - 0.3f; wy += 0.45f)
                for (float wx = x + 0.15f; wx < x + w - 0.25f; wx += 0.32f)
                    if (!lit || Hash(seed, int(wx * 31 + wy * 17), salt + 3) > 0.35f)
                        p.FillRect({wx, wy, 0.14f, 0.2f}, window);
        x += w;
        ++i;
    }
}

void Peaks(Painter& p, uint32_t seed, int salt, float base, float height, Color c, bool caps) {
    std::vector<Vec2> pts{{kLeft, base - 0.5f}};
    for (float x = kLeft; x <= kRight + 3; x += 3.2f) {
        const float h = height * (0.5f + Hash(seed, int(x * 7), salt));
        pts.push_back({x + 1.6f, base + h});
        pts.push_back({x + 3.2f, base + h * 0.35f});
    }
    pts.push_back({kRight + 3, base - 0.5f});
    p.FillPolygon(pts, c);
    if (caps)
        for (float x = kLeft; x <= kRight + 3; x += 3.2f) {
            // Must repeat the outline loop's step and hash exactly, since the summits aren't kept;
            // any difference would lift the caps off their mountains.
            const float h = height * (0.5f + Hash(seed, int(x * 7), salt));
            const float t = 0.2f;
            // With t = 0.2 the cap's corners sit 0.32 to either side and 0.208h below the summit.
            // The right flank has dropped only 0.13h there, so that corner lies inside the
            // mountain.
            p.FillPolygon({{x + 1.6f - 1.6f * t, base + h - (h - h * 0.35f) * t * 1.6f}, {x + 1.6f, base + h},
                           {x + 1.6f + 1.6f * t, base + h - (h - h * 0.35f) * t * 1.6f}},
                          Color::RGB(240, 244, 250));
        }
}

// The product of sine and cosine stays within -1 and 1, so the crest runs between 0.2 and 1 times
// height above base. The phase shifts the curve, which gives two layers in one scene different
// outlines.
void Hills(Painter& p, float base, float height, float phase, Color c) {
    std::vector<Vec2> pts{{kLeft, base - 1}};
    for (float x = kLeft; x <= kRight; x += 0.5f)
        pts.push_back({x, base + height * (0.6f + 0.4f * std::sin(x * 0.35f + phase) * std::cos(x * 0.13f + phase))});
    pts.push_back({kRight, base - 1});
    p.FillPolygon(pts, c);
}

// Scatters dots between fromY and the top of the view; a higher fromY keeps them out of the area
// low on the horizon. Radius and alpha are hashed per star and don't change over time.
void Stars(Painter& p, uint32_t seed, int count, float fromY) {
    for (int i = 0; i < count; ++i) {
        const Vec2 at{kLeft + Hash(seed, i, 40) * (kRight - kLeft), fromY + Hash(seed, i, 41) * (kTop - fromY)};
        p.FillCircle(at, 0.025f + 0.04f * Hash(seed, i, 42), Color{1, 1, 1, 0.5f + 0.5f * Hash(seed, i, 43)});
    }
}

// Flakes, embers or leaves carried across the view by the clock, wrapping round.
void Drift(Painter& p, uint32_t seed, int count, Color c, float fall, float size, bool square) {
    // Positions are computed directly from the clock, so no particle state is kept between draws.
    // Each particle falls at 0.6 to 1.4 times the given speed; a negative fall makes it rise, as
    // the embers in Hell do.
    const float t = Time::time();
    const float height = kTop - kGroundY;
    for (int i = 0; i < count; ++i) {
        const float x = kLeft + std::fmod(Hash(seed, i, 50) * 28 + t * 0.3f * (Hash(seed, i, 51) - 0.5f) + 56, 28.f);
        float y = kGroundY + std::fmod(Hash(seed, i, 52) * height - t * fall * (0.6f + 0.8f * Hash(seed, i, 53)) + height * 50, height);
        // Adding i to the phase keeps neighbours from swaying in step.
        const float sway = std::sin(t * 1.3f + i) * 0.25f;
        if (square) p.FillRotatedRect({x + sway, y}, {size, size * 0.5f}, t * 90 + i * 40, c);
        else p.FillCircle({x + sway, y}, size * (0.6f + 0.6f * Hash(seed, i, 54)), c);
    }
}

void Indoor(Painter& p, const ArenaBackground& b) {
    // Back wall with an advertising board, the stands with the crowd, lights under the roof.
    p.FillGradientRect({kLeft, kGroundY, kRight - kLeft, 5.6f}, b.near, b.far);
    const float standsY = kGroundY + 5.6f;
    p.FillRect({kLeft, standsY, kRight - kLeft, kTop - standsY}, Shade(b.far, 0.55f));
    const Color crowd[] = {Color::RGB(220, 80, 70), Color::RGB(70, 120, 220), Color::RGB(240, 200, 80),
                           Color::RGB(240, 240, 240), Color::RGB(60, 60, 70), b.accent};
    for (int row = 0; row < 6; ++row) {
        const float y = standsY + 0.35f + row * 0.62f;
        p.FillRect({kLeft, y - 0.32f, kRight - kLeft, 0.1f}, Shade(b.far, 0.4f));
        for (int i = 0; i < 44; ++i) {
            // Odd rows shift by half a seat, 0.32, so heads show between those of the next row.
            // Indices advance by 50 per row, more than the 44 seats, so no two seats share a hash
            // index.
            const float x = kLeft + (i + 0.5f * (row % 2)) * 0.64f + Hash(b.seed, i + row * 50, 60) * 0.2f;
            // The 6 matches the number of shirt colours, the accent being the last; adding a
            // colour means changing both sixes.
            const Color shirt = crowd[int(Hash(b.seed, i + row * 50, 61) * 6) % 6];
            p.FillRoundedRect(Rect::FromCenter({x, y - 0.05f}, {0.36f, 0.3f}), 0.1f, Shade(shirt, 0.75f));
            p.FillCircle({x, y + 0.2f}, 0.12f, Mix(Color::RGB(200, 150, 110), Color::RGB(110, 70, 45), Hash(b.seed, i + row * 50, 62)));
        }
    }
    for (int i = 0; i < 8; ++i) {
        const float x = kLeft + 1.75f + i * 3.5f;
        p.FillRect(Rect::FromCenter({x, kTop - 0.9f}, {0.9f, 0.18f}), Shade(b.far, 0.35f));
        p.FillEllipse({x, kTop - 1.02f}, {0.35f, 0.1f}, b.accent);
    }
    // Banners hanging over the stands.
    for (int i = 0; i < 5; ++i) {
        const float x = -9 + i * 4.5f;
        p.FillPolygon({{x - 0.45f, standsY - 0.2f}, {x + 0.45f, standsY - 0.2f}, {x + 0.45f, standsY - 1.5f},
                       {x, standsY - 1.8f}, {x - 0.45f, standsY - 1.5f}},
                      i % 2 ? b.accent : Shade(b.accent, 0.7f));
    }
    p.FillRect({kLeft, kGroundY, kRight - kLeft, 0.55f}, Shade(b.near, 0.7f));
    // Nine boards, each 2.2 wide and 3.1 apart, start at -13 and end exactly at 14. The i % 3 term
    // cycles through three tints of the accent.
    for (int i = 0; i < 9; ++i)
        p.FillRoundedRect({kLeft + 1 + i * 3.1f, kGroundY + 0.1f, 2.2f, 0.35f}, 0.08f, Mix(b.accent, Colors::White, 0.2f * (i % 3)));
}

// Later shapes cover earlier ones, so the order within each case is the depth order. Every
// Backdrop value has its own case; a new one without a case would show only the sky.
void DrawBackdrop(Painter& p, const ArenaBackground& b) {
    // Starts one unit below the ground line, behind the parts of hills that dip below it.
    p.FillGradientRect({kLeft, kGroundY - 1, kRight - kLeft, kTop - kGroundY + 1}, b.skyBottom, b.skyTop);
    const uint32_t s = b.seed;
    // At night windows glow in the accent; by day they are a paler version of the near colour.
    const Color window = b.night ? b.accent : Mix(b.near, Colors::White, 0.35f);
    switch (b.kind) {
        case Backdrop::Blank: break;
        case Backdrop::Basic: p.FillRect({kLeft, kGroundY, kRight - kLeft, 0.9f}, b.far); break;
        case Backdrop::Indoor: Indoor(p, b); break;
        case Backdrop::City:
            if (b.night) Stars(p, s, 60, 3);
            p.FillCircle({-6.5f, 6.6f}, 1.0f, b.accent);
            // The far row gets a clear window colour and so stays a plain silhouette; only the
            // nearer, lower row has windows.
            Skyline(p, s, 1, kGroundY, 3, 7.5f, b.far, Colors::Clear, false);
            Skyline(p, s, 5, kGroundY, 1.5f, 4.2f, b.near, window, b.night);
            break;
        case Backdrop::Beach:
            p.FillCircle({6, 5.6f}, 1.2f, b.accent);
            // Centred on the sea's top edge, so the sea painted next covers the lower half and
            // leaves an island on the horizon.
            p.FillEllipse({-8, kGroundY + 1.7f}, {3.5f, 0.6f}, Shade(b.far, 0.7f));
            p.FillRect({kLeft, kGroundY, kRight - kLeft, 1.7f}, b.far);
            for (int i = 0; i < 18; ++i) {
                // Six heights, 0.2 to 1.45 above the ground, are used by three waves each; all lie
                // within the 1.7 of sea.
                const float y = kGroundY + 0.2f + (i % 6) * 0.25f, x = kLeft + Hash(s, i, 70) * 28;
                p.DrawLine({x, y}, {x + 1.2f, y}, Mix(b.far, Colors::White, 0.5f), 0.04f);
            }
            p.FillRect({kLeft, kGroundY, kRight - kLeft, 0.35f}, b.near);
            break;
        case Backdrop::Desert:
            p.FillCircle({-5, 5.2f}, 1.6f, b.accent);
            Hills(p, kGroundY + 0.8f, 2.2f, 1.3f, b.far);
            Hills(p, kGroundY, 1.2f, 4.1f, b.near);
            break;
        case Backdrop::Mountains:
            // Sits low and is painted before both ridges, so mountains can hide part of it.
            p.FillCircle({4, 2.4f}, 1.4f, b.accent);
            Peaks(p, s, 1, kGroundY + 0.5f, 6.5f, b.far, true);
            Peaks(p, s, 7, kGroundY, 3.2f, b.near, false);
            break;
        case Backdrop::Park:
            p.FillCircle({7, 6.2f}, 0.9f, b.accent);
            // Circles of radius 1 spaced 1.1 apart overlap into a hedge. Their centres are at
            // least 1.1 above the ground, and the rectangle that follows fills up to that height,
            // closing the gaps beneath them.
            for (int i = 0; i < 26; ++i) p.FillCircle({kLeft + i * 1.1f, kGroundY + 1.1f + Hash(s, i, 71) * 0.6f}, 1.0f, b.far);
            p.FillRect({kLeft, kGroundY, kRight - kLeft, 1.1f}, b.far);
            Hills(p, kGroundY, 0.6f, 2.f, b.near);
            break;
        case Backdrop::Alien:
            Stars(p, s, 110, kGroundY);
            p.FillCircle({-6, 6.2f}, 1.8f, b.accent);
            p.StrokeEllipse({-6, 6.2f}, {2.8f, 0.5f}, Mix(b.accent, Colors::White, 0.5f), 0.12f);
            p.FillCircle({7.5f, 7.4f}, 0.7f, Mix(b.accent, b.far, 0.5f));
            for (int i = 0; i < 9; ++i) {
                const float x = kLeft + 1.5f + i * 3.2f, h = 1.5f + Hash(s, i, 72) * 3.5f;
                // Each tower tapers from 1 wide to 0.24, with a ball of radius 0.22 over its flat
                // top. The near hills come afterwards and cover the feet.
                p.FillPolygon({{x - 0.5f, kGroundY}, {x + 0.5f, kGroundY}, {x + 0.12f, kGroundY + h}, {x - 0.12f, kGroundY + h}}, b.far);
                p.FillCircle({x, kGroundY + h}, 0.22f, b.accent);
            }
            Hills(p, kGroundY, 0.7f, 0.5f, b.near);
            break;
        case Backdrop::Hell:
            // The upper colour is the accent itself at alpha 0, so the glow fades out without
            // shifting towards another hue.
            p.FillGradientRect({kLeft, kGroundY, kRight - kLeft, 3}, b.accent, Color{b.accent.r, b.accent.g, b.accent.b, 0});
            Peaks(p, s, 3, kGroundY, 5, b.far, false);
            Peaks(p, s, 9, kGroundY, 2.2f, b.near, false);
            Drift(p, s, 40, Mix(b.accent, Colors::Yellow, 0.4f), -0.8f, 0.05f, false);
            break;
        case Backdrop::Snow:
            Hills(p, kGroundY + 1, 2.4f, 0.8f, b.far);
            // Painted between two layers of hills, so the white slope in front can bury the lower
            // trunks.
            for (int i = 0; i < 12; ++i) Pine(p, {kLeft + 1 + i * 2.4f, kGroundY + 0.6f + Hash(s, i, 73)}, 1.6f + Hash(s, i, 74), Shade(b.near, 0.8f), true);
            Hills(p, kGroundY, 0.8f, 2.7f, Color::RGB(236, 242, 250));
            Drift(p, s, 70, Color{1, 1, 1, 0.85f}, 0.6f, 0.05f, false);
            break;
        case Backdrop::Autumn:
            p.FillCircle({-7, 6}, 1.0f, b.accent);
            Hills(p, kGroundY + 0.5f, 2.0f, 1.9f, b.far);
            for (int i = 0; i < 10; ++i)
                Tree(p, {kLeft + 1.4f + i * 2.9f, kGroundY + 0.2f}, 2.4f + Hash(s, i, 75),
                     Color::RGB(90, 60, 40), i % 2 ? b.near : Mix(b.near, Color::RGB(200, 60, 30), 0.5f));
            Drift(p, s, 28, b.near, 0.5f, 0.12f, true);
            break;
        case Backdrop::Playground:
            for (int i = 0; i < 8; ++i)
                House(p, {kLeft + 1.8f + i * 3.5f, kGroundY + 0.2f}, 2.2f, 1.6f + Hash(s, i, 76), Mix(b.far, Colors::White, 0.2f * (i % 3)),
                      Shade(b.far, 0.6f), window, false);
            // Two crossing sets of slanted lines make a wire mesh; the alpha of 0.45 lets the
            // houses show through.
            for (float x = kLeft; x < kRight; x += 0.35f) {
                p.DrawLine({x, kGroundY}, {x + 0.9f, kGroundY + 1.9f}, Color{b.near.r, b.near.g, b.near.b, 0.45f}, 0.025f);
                p.DrawLine({x + 0.9f, kGroundY}, {x, kGroundY + 1.9f}, Color{b.near.r, b.near.g, b.near.b, 0.45f}, 0.025f);
            }
            p.FillRect({kLeft, kGroundY + 1.85f, kRight - kLeft, 0.08f}, b.near);
            break;
        case Backdrop::Farm:
            p.FillCircle({6.5f, 6}, 1.0f, b.accent);
            for (int i = 0; i < 5; ++i)
                p.FillRect({kLeft, kGroundY + i * 0.45f, kRight - kLeft, 0.45f}, Mix(b.far, b.near, (i % 2) * 0.4f));
            // The barn and silo stand 1.6 above the ground line, inside the field's 2.25 of
            // stripes, which places them in the field and not at its front edge. The fence is
            // painted last, nearest the viewer.
            p.FillRect({-7.5f, kGroundY + 1.6f, 3.2f, 2.2f}, Color::RGB(176, 52, 40));
            p.FillPolygon({{-7.8f, kGroundY + 3.8f}, {-4, kGroundY + 3.8f}, {-5.9f, kGroundY + 5}}, Color::RGB(120, 40, 32));
            p.FillRect({-3.6f, kGroundY + 1.6f, 1, 3.6f}, Color::RGB(190, 190, 200));
            p.FillEllipse({-3.1f, kGroundY + 5.2f}, {0.5f, 0.3f}, Color::RGB(160, 160, 170));
            for (float x = kLeft; x < kRight; x += 1.2f) p.FillRect({x, kGroundY, 0.1f, 0.8f}, Color::RGB(120, 90, 60));
            p.FillRect({kLeft, kGroundY + 0.55f, kRight - kLeft, 0.08f}, Color::RGB(120, 90, 60));
            break;
        case Backdrop::FerrisWheel: {
            if (b.night) Stars(p, s, 50, 3);
            Skyline(p, s, 2, kGroundY + 1, 1, 4, b.far, Colors::Clear, false);
            const Vec2 hub{5, 3.4f};
            const float r = 4.2f;
            p.DrawLine(hub, {hub.x - 2, kGroundY + 1}, b.near, 0.15f);
            p.DrawLine(hub, {hub.x + 2, kGroundY + 1}, b.near, 0.15f);
            p.StrokeCircle(hub, r, b.near, 0.12f);
            p.StrokeCircle(hub, r * 0.92f, b.near, 0.05f);
            for (int i = 0; i < 12; ++i) {
                // Spokes are 30 degrees apart, and the clock turns them at 0.05 radians a second,
                // one turn in about 126 seconds.
                const float a = i * kPi / 6 + Time::time() * 0.05f;
                const Vec2 rim = hub + Vec2{std::cos(a), std::sin(a)} * r;
                p.DrawLine(hub, rim, b.near, 0.04f);
                // The cabin is offset straight down from the rim and isn't rotated, so it stays
                // upright all the way round.
                p.FillRoundedRect(Rect::FromCenter(rim - Vec2{0, 0.3f}, {0.45f, 0.4f}), 0.08f, i % 2 ? b.accent : Mix(b.accent, Colors::White, 0.4f));
            }
            p.FillCircle(hub, 0.3f, b.accent);
            // Painted after the wheel: its top is at -1.05, while the lowest cabin reaches -0.8 -
            // 0.5 = -1.3, so cabins dip behind it at the bottom.
            p.FillRect({kLeft, kGroundY, kRight - kLeft, 1}, Shade(b.far, 0.7f));
            for (int i = 0; i < 20; ++i) {
                const float x = kLeft + Hash(s, i, 77) * 28, y = kGroundY + 0.15f + Hash(s, i, 78) * 0.7f;
                p.DrawLine({x, y}, {x + 0.8f, y}, Color{b.accent.r, b.accent.g, b.accent.b, 0.5f}, 0.04f);
            }
            break;
        }
        case Backdrop::Halloween:
            Stars(p, s, 40, 3);
            p.FillCircle({-5, 6.2f}, 1.9f, b.accent);
            // Covers most of the moon with a colour close to the sky. The centres are about 0.67
            // apart, so this disc passes the moon's upper right edge and leaves a crescent at the
            // lower left.
            p.FillCircle({-4.4f, 6.5f}, 1.7f, Mix(b.skyTop, b.accent, 0.15f));
            Hills(p, kGroundY, 1.3f, 1.1f, b.far);
            for (int i = 0; i < 6; ++i) {
                const Vec2 foot{kLeft + 2 + i * 4.6f, kGroundY + 0.6f};
                p.StrokePolyline({foot, foot + Vec2{0.1f, 2.2f}, foot + Vec2{-0.7f, 3.1f}}, b.near, 0.16f);
                p.StrokePolyline({foot + Vec2{0.1f, 1.6f}, foot + Vec2{0.9f, 2.6f}, foot + Vec2{1.3f, 2.5f}}, b.near, 0.1f);
                p.FillRoundedRect({foot.x + 1.2f, kGroundY, 0.6f, 0.8f}, 0.25f, Shade(b.far, 1.4f));
            }
            break;
        case Backdrop::Christmas:
            Stars(p, s, 50, 3);
            Hills(p, kGroundY + 0.6f, 1.6f, 0.4f, b.far);
            for (int i = 0; i < 6; ++i)
                House(p, {kLeft + 2.3f + i * 4.8f, kGroundY + 0.1f}, 2.6f, 1.8f, b.near, Shade(b.near, 0.6f), b.accent, true);
            for (int i = 0; i < 40; ++i) {
                const float x = kLeft + i * 0.7f;
                p.FillCircle({x, kGroundY + 2.4f + std::sin(i * 0.9f) * 0.15f}, 0.07f,
                             i % 3 == 0 ? Color::RGB(255, 70, 70) : i % 3 == 1 ? Color::RGB(80, 220, 120) : b.accent);
            }
            Hills(p, kGroundY, 0.5f, 2.2f, Color::RGB(238, 244, 252));
            Drift(p, s, 60, Color{1, 1, 1, 0.9f}, 0.5f, 0.05f, false);
            break;
    }
}

// ---------------------------------------------------------------- decorations

GameObject& Decoration(Engine& e, GameObject& parent, const std::string& name, Vec2 at, int order,
                       std::function<void(Painter&, const ShapeRenderer&)> draw) {
    // Makes a child that paints itself through draw, in coordinates relative to at. The callback
    // runs long after this function returns, so it must capture what it needs by value. The object
    // is returned so that callers can scale it or add components.
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    auto& r = o.AddComponent<ShapeRenderer>();
    r.shape = Shape::Custom;
    r.draw = std::move(draw);
    r.SetSortingLayerName("Background");
    r.sortingOrder = order;
    return o;
}

// The props a randomizer picks from: the kind's trees, palms, cacti or cars.
void Props(Engine& e, GameObject& root, const ArenaBackground& b) {
    std::function<void(Painter&, float)> prop;
    // A local copy for the callbacks to capture, so they don't depend on b once the function has
    // ended.
    const Color near = b.near;
    switch (b.kind) {
        case Backdrop::Beach: prop = [near](Painter& p, float h) { Palm(p, {0, 0}, h, near); }; break;
        case Backdrop::Desert: prop = [near](Painter& p, float h) { Cactus(p, {0, 0}, h * 0.6f, Shade(near, 0.7f)); }; break;
        case Backdrop::Park:
        case Backdrop::Farm:
            prop = [near](Painter& p, float h) { Tree(p, {0, 0}, h, Color::RGB(95, 70, 45), Shade(near, 0.85f)); };
            break;
        case Backdrop::Playground:
            // The playground's near colour is its fence: its trees are leafy green.
            prop = [](Painter& p, float h) { Tree(p, {0, 0}, h, Color::RGB(95, 70, 45), Color::RGB(76, 140, 70)); };
            break;
        case Backdrop::Mountains: prop = [near](Painter& p, float h) { Pine(p, {0, 0}, h, Shade(near, 0.7f), false); }; break;
        // The remaining kinds get no props; returning here also avoids an empty RandomProps
        // object.
        default: return;
    }
    GameObject& set = e.CreateObject("RandomProps", &root);
    auto& randomizer = set.AddComponent<SpriteRandomizer>();
    // Derived from the template's seed, so the choice belongs to this background but doesn't start
    // from the same number as its Hash calls.
    randomizer.seed = b.seed * 7 + 3;
    for (int i = 0; i < 7; ++i) {
        const float h = 2.2f + Hash(b.seed, i, 80) * 1.4f;
        // Slots are 3.9 apart and the jitter is below 1, so neighbours stay at least 2.9 apart;
        // the last lands between 11.4 and 12.4, inside the right edge.
        const float x = kLeft + 2 + i * 3.9f + Hash(b.seed, i, 81);
        GameObject& o = Decoration(e, set, "Prop", {x, kGroundY}, kPropOrder, [prop, h](Painter& p, const ShapeRenderer&) { prop(p, h); });
        randomizer.RandomObjects.push_back(&o);
    }
    // Both limits are below the seven candidates made above; keep them so if the loop count
    // changes.
    randomizer._minObjects = 3;
    randomizer._maxObjects = 6;
}

void Clouds(Engine& e, GameObject& root, const ArenaBackground& b) {
    // Night scenes get no clouds whatever their kind, and the four kinds named here get none even
    // by day.
    const bool outdoorDay = !b.night && b.kind != Backdrop::Indoor && b.kind != Backdrop::Blank &&
                            b.kind != Backdrop::Alien && b.kind != Backdrop::Hell;
    if (!outdoorDay) return;
    for (int i = 0; i < 5; ++i) {
        const float scale = 0.8f + Hash(b.seed, i, 90) * 0.7f;
        GameObject& o = Decoration(e, root, "Cloud", {kLeft + 2 + i * 5.5f, 5.5f + Hash(b.seed, i, 91) * 3}, kPropOrder - 1,
                                   [](Painter& p, const ShapeRenderer&) { Cloud(p, Color{1, 1, 1, 0.85f}); });
        o.transform().SetLocalScale({scale, scale});
        auto& drift = o.AddComponent<SimpleSpriteTranslate>();
        drift._minSpeed = 0.04f;
        drift._maxSpeed = 0.12f;
        // A separate seed for each cloud, so that the five needn't drift alike.
        drift.seed = b.seed + static_cast<uint32_t>(i) * 13;
    }
}

// Runs for every background, whatever its kind or palette. Each object is tagged with its holiday
// through HolidayItem, which decides when it is seen.
void HolidayDecorations(Engine& e, GameObject& root) {
    auto add = [&](HolidayItem::HolidayType type, const char* name, Vec2 at, std::function<void(Painter&)> draw) {
        // Wraps the simpler one-argument callback in the signature Decoration expects. The
        // callable is moved into the wrapper, which then owns it.
        GameObject& o = Decoration(e, root, name, at, kHolidayOrder,
                                   [draw = std::move(draw)](Painter& p, const ShapeRenderer&) { draw(p); });
        o.AddComponent<HolidayItem>().type = type;
    };
    // One group near each side of the view. Pumpkins, eggs and tree take almost the same spot,
    // which relies on their holidays not being shown together.
    for (float x : {-12.2f, 11.4f}) {
        add(HolidayItem::Halloween, "Pumpkins", {x, kGroundY}, [](Painter& p) {
            for (int i = 0; i < 3; ++i) {
                const Vec2 c{i * 0.55f, 0.28f - (i == 1 ? 0.08f : 0)};
                p.FillEllipse(c, {0.32f, 0.26f}, Color::RGB(240, 120, 30));
                p.StrokeEllipse(c, {0.12f, 0.26f}, Color::RGB(190, 80, 20), 0.03f);
                p.FillRect(Rect::FromCenter(c + Vec2{0, 0.28f}, {0.06f, 0.1f}), Color::RGB(80, 110, 40));
                p.FillPolygon({c + Vec2{-0.15f, 0.02f}, c + Vec2{-0.05f, 0.02f}, c + Vec2{-0.1f, 0.12f}}, Color::RGB(255, 230, 90));
                p.FillPolygon({c + Vec2{0.15f, 0.02f}, c + Vec2{0.05f, 0.02f}, c + Vec2{0.1f, 0.12f}}, Color::RGB(255, 230, 90));
            }
        });
        add(HolidayItem::Easter, "Eggs", {x, kGroundY}, [](Painter& p) {
            const Color colors[] = {Color::RGB(250, 170, 200), Color::RGB(150, 210, 250), Color::RGB(250, 230, 120), Color::RGB(170, 240, 170)};
            for (int i = 0; i < 4; ++i) {
                // The loop's four eggs match the four colours; more eggs would read past the
                // array.
                const Vec2 c{i * 0.38f, 0.18f};
                p.FillEllipse(c, {0.15f, 0.2f}, colors[i]);
                p.DrawLine(c + Vec2{-0.14f, 0.02f}, c + Vec2{0.14f, 0.02f}, Colors::White, 0.035f);
            }
        });
        add(HolidayItem::Christmas, "ChristmasTree", {x + 0.5f, kGroundY}, [](Painter& p) {
            Pine(p, {0, 0}, 1.8f, Color::RGB(30, 120, 60), false);
            // The swing narrows with height, from the full 0.35 towards 0.35 * 2 / 9 at the last
            // bauble, to follow the tree's taper.
            for (int i = 0; i < 8; ++i)
                p.FillCircle({std::sin(i * 2.4f) * 0.35f * (1 - i / 9.f), 0.35f + i * 0.15f}, 0.05f,
                             i % 2 ? Color::RGB(255, 80, 80) : Color::RGB(255, 220, 80));
            p.FillPolygon({{-0.1f, 1.75f}, {0.1f, 1.75f}, {0, 1.95f}}, Color::RGB(255, 220, 80));
        });
    }
    add(HolidayItem::Christmas, "Garland", {0, 0}, [](Painter& p) {
        std::vector<Vec2> rope;
        // Subtracting the absolute sine gives hanging loops: the rope touches 8.2 wherever the
        // sine is zero, about every 7 units, and sags to 7.8 between.
        for (float x = kLeft; x <= kRight; x += 0.5f) rope.push_back({x, 8.2f - 0.4f * std::fabs(std::sin(x * 0.45f))});
        p.StrokePolyline(rope, Color::RGB(30, 110, 50), 0.08f);
        // Only even indices occur, so i % 4 is 0 or 2 and the bulbs alternate between the two
        // colours.
        for (size_t i = 0; i < rope.size(); i += 2)
            p.FillCircle(rope[i] - Vec2{0, 0.12f}, 0.08f, i % 4 ? Color::RGB(255, 90, 90) : Color::RGB(255, 220, 90));
    });
}

}  // namespace

// The camera isn't used; the scene is laid out in fixed coordinates around the origin.
void ArenaBackdrop::Draw(Painter& p, const Camera&) { DrawBackdrop(p, look); }

GameObject& ArenaBackground::Instantiate(Engine& engine, GameObject& parent) const {
    GameObject& root = engine.CreateObject("Background(Clone)");
    // The root is created on its own and attached afterwards, while the children are created
    // directly under it. The backdrop and the garland use absolute view coordinates, so the root
    // has to stay at the origin.
    root.transform().SetParent(&parent.transform(), true);
    auto& backdrop = root.AddComponent<ArenaBackdrop>();
    // A full copy, so later changes to the template don't reach backgrounds already built.
    backdrop.look = *this;
    backdrop.SetSortingLayerName("Background");
    backdrop.sortingOrder = kBackdropOrder;
    // These three calls are independent: each uses its own salts, and depth comes from the sorting
    // orders, so their sequence doesn't affect the picture.
    Clouds(engine, root, *this);
    Props(engine, root, *this);
    HolidayDecorations(engine, root);
    return root;
}

}  // namespace corvana
