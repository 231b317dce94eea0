/*
 * Draws shop items from simple shapes, without a ready-made picture for each. DrawItemPicture fits
 * a square into the given rectangle, works out two colours and passes both to the drawing function
 * for the item's type. Those functions work in coordinates from 0 to 1 that Box turns into screen
 * positions, so a picture keeps its proportions at any size. Nothing is stored between calls.
 */
#include "screens/economy/ItemPicture.h"

#include <algorithm>

#include "team/CharacterSprites.h"
#include "team/CustomItem.h"
#include "team/CustomItems.h"
#include "team/PlayerVisual.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

// Scales the colour channels and leaves alpha alone, so a darker edge fades together with its
// body. A red of 0.8 at k = 0.6 becomes 0.48. Results are not clamped.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Without sprites there is no clothing palette, so the theme's secondary text colour stands in.
// The fade multiplies the colour's own alpha: 0.8 at a fade of 0.5 gives 0.4.
Color Colour(const CharacterSprites* s, int num, float a) {
    const Color c = s ? PlayerVisual::ClothingColor(*s, num) : theme::kTextSecondary;
    return c.WithAlpha(c.a * a);
}

// The square being drawn into: o is its corner at (0, 0) and s its side. Positions go through at
// and rect, which add the corner, while len only scales and suits radii and line widths. The
// shapes are laid out with y growing upwards, so the negative y offsets put shadows below.
struct Box {
    Vec2 o;
    float s;
    Vec2 at(float x, float y) const { return {o.x + x * s, o.y + y * s}; }
    float len(float v) const { return v * s; }
    Rect rect(float x, float y, float w, float h) const { return {o.x + x * s, o.y + y * s, w * s, h * s}; }
};

void Ball(Painter& p, const Box& b, Color body, Color fill, float a) {
    const Vec2 c = b.at(0.5f, 0.5f);
    const float r = b.len(0.42f);
    // The body and seam colours arrive already faded, but the fixed black and white ones do not,
    // so they have to be multiplied by a here and in the other shapes.
    p.FillCircle(c + Vec2{b.len(0.02f), -b.len(0.03f)}, r, Color{0, 0, 0, 0.3f * a});
    p.FillCircle(c, r, body);
    const float w = b.len(0.035f);
    p.DrawLine({c.x - r, c.y}, {c.x + r, c.y}, fill, w);
    p.DrawLine({c.x, c.y - r}, {c.x, c.y + r}, fill, w);
    p.StrokeEllipse({c.x - r * 0.95f, c.y}, {r * 0.55f, r * 0.85f}, fill, w);
    p.StrokeEllipse({c.x + r * 0.95f, c.y}, {r * 0.55f, r * 0.85f}, fill, w);
    p.FillCircle(b.at(0.38f, 0.64f), b.len(0.07f), Color{1, 1, 1, 0.35f * a});
}

void Jersey(Painter& p, const Box& b, Color body, const Sprite* graphic, Color graphicColor, float a) {
    // The corners run round the outline in order, with the neckline dipping to 0.82 between
    // shoulders at 0.94. The same list serves the shadow, the fill and the closed edge line, so a
    // changed corner moves all three.
    const std::vector<Vec2> shape = {b.at(0.22f, 0.06f), b.at(0.78f, 0.06f), b.at(0.78f, 0.62f), b.at(0.92f, 0.74f),
                                     b.at(0.72f, 0.94f), b.at(0.62f, 0.94f), b.at(0.5f, 0.82f), b.at(0.38f, 0.94f),
                                     b.at(0.28f, 0.94f), b.at(0.08f, 0.74f), b.at(0.22f, 0.62f)};
    std::vector<Vec2> shadow;
    for (Vec2 v : shape) shadow.push_back(v + Vec2{b.len(0.02f), -b.len(0.03f)});
    p.FillPolygon(shadow, Color{0, 0, 0, 0.3f * a});
    p.FillPolygon(shape, body);
    // The graphic is optional. Its area, 0.28 to 0.72 across, stays inside the body, which runs
    // from 0.22 to 0.78.
    if (graphic && graphic->texture) p.DrawTexture(*graphic->texture, b.rect(0.28f, 0.16f, 0.44f, 0.5f), graphicColor);
    p.StrokePolyline(shape, Shade(body, 0.6f), b.len(0.025f), true);
}

void ArmBand(Painter& p, const Box& b, Color body, float a) {
    p.FillRoundedRect(b.rect(0.16f, 0.3f, 0.72f, 0.36f), b.len(0.12f), Color{0, 0, 0, 0.3f * a});
    p.FillRoundedRect(b.rect(0.14f, 0.33f, 0.72f, 0.36f), b.len(0.12f), body);
    p.FillRoundedRect(b.rect(0.2f, 0.44f, 0.6f, 0.14f), b.len(0.06f), Shade(body, 0.75f));
    // The highlight starts at 0.58, exactly where the darker stripe ends (0.44 + 0.14).
    p.FillRoundedRect(b.rect(0.2f, 0.58f, 0.6f, 0.05f), b.len(0.02f), Color{1, 1, 1, 0.3f * a});
}

void Shorts(Painter& p, const Box& b, Color body, float a) {
    const std::vector<Vec2> shape = {b.at(0.16f, 0.86f), b.at(0.84f, 0.86f), b.at(0.9f, 0.12f), b.at(0.56f, 0.12f),
                                     b.at(0.5f, 0.52f), b.at(0.44f, 0.12f), b.at(0.1f, 0.12f)};
    std::vector<Vec2> shadow;
    for (Vec2 v : shape) shadow.push_back(v + Vec2{b.len(0.02f), -b.len(0.03f)});
    p.FillPolygon(shadow, Color{0, 0, 0, 0.3f * a});
    p.FillPolygon(shape, body);
    p.FillRect(b.rect(0.16f, 0.76f, 0.68f, 0.1f), Shade(body, 0.75f));
    p.StrokePolyline(shape, Shade(body, 0.6f), b.len(0.025f), true);
}

// The colours come in the opposite order to Ball: the item's main colour fills the inner panel and
// its overlay colour the upper.
void Shoe(Painter& p, const Box& b, Color fill, Color body, float a) {
    const std::vector<Vec2> upper = {b.at(0.1f, 0.3f), b.at(0.12f, 0.7f), b.at(0.42f, 0.72f), b.at(0.58f, 0.5f),
                                     b.at(0.9f, 0.42f), b.at(0.92f, 0.3f)};
    p.FillRoundedRect(b.rect(0.08f, 0.18f, 0.86f, 0.14f), b.len(0.06f), Color{0, 0, 0, 0.3f * a});
    p.FillPolygon(upper, body);
    p.FillPolygon({b.at(0.2f, 0.36f), b.at(0.22f, 0.62f), b.at(0.4f, 0.62f), b.at(0.52f, 0.44f), b.at(0.7f, 0.38f)},
                  fill);
    // The sole reaches up to 0.32, slightly over the upper's lower edge at 0.3, so no gap shows
    // between them.
    p.FillRoundedRect(b.rect(0.08f, 0.22f, 0.86f, 0.1f), b.len(0.05f), Color{1, 1, 1, a});
    p.StrokePolyline(upper, Shade(body, 0.6f), b.len(0.02f), true);
}

}  // namespace

// Returns string literals that the caller must not free. An unknown type gives an empty string and
// never null.
const char* ItemTypeName(int type) {
    switch (type) {
        case CustomItems::BALL: return "篮球";
        case CustomItems::JERSEY: return "球衣";
        case CustomItems::ARM_BAND: return "护腕";
        case CustomItems::PANTS: return "球裤";
        case CustomItems::SHOES: return "球鞋";
        default: return "";
    }
}

void DrawItemPicture(Painter& p, const CustomItem& item, const CharacterSprites* sprites, const Rect& r, float alpha) {
    // The shorter side sets the scale and the square is centred. A 200 by 100 rectangle at the
    // origin gives a side of 100 with its corner at (50, 0).
    const float s = std::min(r.w, r.h);
    const Box b{{r.center().x - s / 2, r.center().y - s / 2}, s};
    const Color main = Colour(sprites, item.color, alpha);
    const Color second = Colour(sprites, item.overlayColor, alpha);
    switch (item.type) {
        case CustomItems::BALL: Ball(p, b, main, second, alpha); break;
        case CustomItems::JERSEY:
            // The sprites pointer may be null, so it is tested before being dereferenced; the
            // jersey is then drawn plain.
            Jersey(p, b, main, sprites ? &PlayerVisual::JerseyGraphic(*sprites, item.overlaySprite) : nullptr, second,
                   alpha);
            break;
        case CustomItems::ARM_BAND: ArmBand(p, b, main, alpha); break;
        case CustomItems::PANTS: Shorts(p, b, main, alpha); break;
        case CustomItems::SHOES: Shoe(p, b, main, second, alpha); break;
        default: break;
    }
}

}  // namespace corvana
