/*
 * Draws the characters' heads, hair, hats, jerseys and the ball fill from signed-distance
 * formulas, and fills the lists of a CharacterSprites with them. A shape function returns a
 * distance that is negative inside; a Picture records such shapes with a colour as strokes, and
 * its texture runs them on a Canvas when first drawn. Pictures() builds one shared Library of
 * these sprites on first use. Fill then turns Face records, which are indexes into that library
 * and the colour tables, into parallel lists where one index means one character.
 */
#include "team/CharacterArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "team/CharacterSprites.h"

namespace corvana {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// ---------------------------------------------------------------- drawing

float Len(Vec2 p) { return std::sqrt(p.x * p.x + p.y * p.y); }

float Circle(Vec2 p, Vec2 c, float r) { return Len(p - c) - r; }
// The point is scaled so that the ellipse becomes a unit circle, and the result is scaled back by
// the smaller radius. The outline is exact, but distances along the longer axis come out short:
// with radii 0.54 and 0.64, a point 0.064 above the top gives 0.1 * 0.54 = 0.054. A margin
// subtracted from the result is therefore a little wider at the long ends.
float Ellipse(Vec2 p, Vec2 c, Vec2 r) {
    Vec2 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
    return (Len(q) - 1) * std::min(r.x, r.y);
}
// The rounding is taken out of the half size, not added to it, so the flat sides stay at half.
// With half 0.5 and round 0.1, the side at 0.5 gives q.x = 0.1, and 0.1 - 0.1 = 0. Keep round no
// larger than the smaller half size, or the inner box turns negative.
float Box(Vec2 p, Vec2 c, Vec2 half, float round = 0) {
    Vec2 q{std::fabs(p.x - c.x) - half.x + round, std::fabs(p.y - c.y) - half.y + round};
    Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return Len(outside) + std::min(std::max(q.x, q.y), 0.f) - round;
}
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa = p - a, ba = b - a;
    // h is the nearest place along the segment, 0 at a and 1 at b; clamping it gives the line
    // round ends of radius r. The points a and b must differ, since their squared distance is the
    // divisor.
    float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.f, 1.f);
    return Len(pa - ba * h) - r;
}
float Path(Vec2 p, const std::vector<Vec2>& pts, float r) {
    // The start value lies far outside, so a list of fewer than two points paints nothing.
    float d = 1e9f;
    for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, Segment(p, pts[i - 1], pts[i], r));
    return d;
}
// Signed distance to a closed polygon (negative inside).
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    // Works on squared distances and takes one root at the end. It starts from the first corner,
    // so the list must not be empty.
    float d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float h = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.f, 1.f);
        Vec2 b = w - e * h;
        d = std::min(d, b.x * b.x + b.y * b.y);
        // Each edge that crosses the level of p on one side of it flips the sign, so an odd number
        // of flips means inside, whichever way round the corners are listed. One comparison
        // includes equality and the other does not, so a corner shared by two edges is not counted
        // twice.
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
// Corners alternate between the outer and inner radius, 180 / points degrees apart. Five points
// give ten corners 36 degrees apart, and the default turn of 90 puts the first tip straight up.
std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points, float turnDeg = 90) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = (turnDeg + i * 180.f / points) * kPi / 180;
        float r = i % 2 == 0 ? outer : inner;
        v.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return v;
}

// Set operations on distances: the smaller one is inside when either shape is (union), the larger
// when both are (intersection), and negating b swaps its inside and outside, which makes Cut "a
// without b".
float U(float a, float b) { return std::min(a, b); }
float I(float a, float b) { return std::max(a, b); }
float Cut(float a, float b) { return std::max(a, -b); }

/// Pixels being painted: u runs -1..1 across, v upward, square pixels.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * size_t(h), Colors::Clear) {}

    /// Paints the colour (with alpha) where sdf < 0, anti-aliased over one pixel.
    template <class Sdf, class ColorFn>
    void Shade(const Sdf& sdf, const ColorFn& color) {
        // The picture is 2 units wide, so this is the width of one pixel in units: 2 / 128 =
        // 0.0156 for a head.
        const float pixel = 2.f / w_;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                Vec2 p = At(x, y);
                // A pixel centred on the edge gets cover 0.5, one half a pixel inside gets 1 and
                // one half a pixel outside gets 0. This relies on the shape changing by about 1
                // per unit near its edge; a steeper formula gives a harder edge, a flatter one a
                // blur.
                float cover = std::clamp(0.5f - sdf(p) / pixel, 0.f, 1.f);
                if (cover <= 0) continue;
                Color c = color(p);
                Over(px_[size_t(y) * size_t(w_) + size_t(x)], c, cover * c.a);
            }
    }
    PixelBuffer Pixels() const {
        PixelBuffer buf(w_, h_);
        for (size_t i = 0; i < px_.size(); ++i) buf.pixels[i] = Color32::From(px_[i]);
        return buf;
    }

private:
    // Takes the pixel's centre and uses the same scale on both axes, so v reaches h / w instead of
    // 1. Row 0 is the top: in a 128 x 192 picture its v is 191.5 / 64 - 1.5 = 1.492.
    Vec2 At(int x, int y) const {
        const float s = 2.f / w_;
        return {(x + 0.5f) * s - 1, (h_ - (y + 0.5f)) * s - float(h_) / w_};
    }
    // Lays a colour over the pixel with colours not multiplied by alpha, hence the division by the
    // new alpha. Red at half cover on a clear pixel stays full red with alpha 0.5 instead of
    // turning dark. Where both alphas are 0 the pixel is left as it is, which also avoids dividing
    // by 0.
    static void Over(Color& d, Color c, float a) {
        float outA = a + d.a * (1 - a);
        if (outA <= 0) return;
        d = {(c.r * a + d.r * d.a * (1 - a)) / outA, (c.g * a + d.g * d.a * (1 - a)) / outA,
             (c.b * a + d.b * d.a * (1 - a)) / outA, outA};
    }
    int w_, h_;
    std::vector<Color> px_;
};

/// A picture to be painted: the strokes are kept, and its texture paints them
/// the first time it is drawn, since a run shows few of the many faces and a
/// headless one none. Strokes hold copies of what they use.
class Picture {
public:
    Picture(int w, int h) : w_(w), h_(h) {}

    /// Paints colour (with alpha) where sdf < 0, anti-aliased over one pixel.
    template <class Sdf>
    void Fill(Sdf sdf, Color c) {
        Shade(std::move(sdf), [c](Vec2) { return c; });
    }
    /// The same with a colour that depends on the place.
    template <class Sdf, class ColorFn>
    void Shade(Sdf sdf, ColorFn color) {
        // Strokes run in the order they were added, so a later one covers an earlier one. The
        // types of the shape and colour are hidden in the std::function, which needs both to be
        // copyable.
        strokes_.push_back([sdf = std::move(sdf), color = std::move(color)](Canvas& c) { c.Shade(sdf, color); });
    }
    std::shared_ptr<Texture> Make() const {
        // The size and strokes are captured by value because the Picture is a local in the Make
        // functions below and is gone by the time the texture is painted.
        return Texture::Deferred(w_, h_, [w = w_, h = h_, strokes = strokes_] {
            Canvas canvas(w, h);
            for (const auto& stroke : strokes) stroke(canvas);
            return canvas.Pixels();
        });
    }

private:
    int w_, h_;
    std::vector<std::function<void(Canvas&)>> strokes_;
};

Color Grey(float g, float a = 1) { return {g, g, g, a}; }

// ---------------------------------------------------------------- heads

constexpr int kHeadPixels = 128;
// Shared by separate pictures that have to line up: the outline draws the white of the eye here
// and MakeEyes puts the iris in it, while MakeFace leaves its beard open around the place where
// MakeMouth draws.
constexpr Vec2 kEye{0.3f, 0.1f};
constexpr Vec2 kEyeWhite{0.13f, 0.105f};
constexpr Vec2 kEar{-0.12f, -0.04f};
constexpr Vec2 kMouth{0.36f, -0.3f};

// Pixels per unit grow with the picture's width, so pictures of 64 and 128 pixels both come out
// kHeadPictureUnits wide and can be stacked.
Sprite HeadSprite(const Picture& pic, int pixels = kHeadPixels) {
    return Sprite::FromTexture(pic.Make(), pixels / CharacterArt::kHeadPictureUnits);
}

// The three head shapes, facing right: round, long and square-jawed.
float HeadShape(int shape, Vec2 p) {
    // Each head joins a skull with a second form set low and forward. Numbers other than 1 and 2
    // give the round one.
    switch (shape) {
        case 1: return U(Ellipse(p, {0, 0.02f}, {0.54f, 0.64f}), Circle(p, {0.16f, -0.16f}, 0.44f));
        case 2: return U(Circle(p, {0, 0.08f}, 0.56f), Box(p, {0.04f, -0.2f}, {0.52f, 0.38f}, 0.24f));
        default: return U(Circle(p, {0, 0.02f}, 0.6f), Circle(p, {0.18f, -0.14f}, 0.44f));
    }
}

// Painted in greys only; AddFace lists the skin colour beside it, so one picture can serve
// different skins.
Sprite MakeHead(int shape) {
    Picture pic(kHeadPixels, kHeadPixels);
    // Lit from the front-top: the back of the head a shade darker.
    pic.Shade([shape](Vec2 p) { return HeadShape(shape, p); },
              [](Vec2 p) { return Grey(std::clamp(0.9f + 0.1f * p.x + 0.05f * p.y, 0.78f, 1.f)); });
    return HeadSprite(pic);
}

// The outline carries its own colours: a dark edge and the whites of the eye.
Sprite MakeHeadOutline(int shape) {
    Picture pic(kHeadPixels, kHeadPixels);
    // The absolute distance turns the filled head into a band 0.022 to either side of its edge. No
    // line shows where the two joined forms overlap, because the distance is well below 0 there.
    pic.Fill([shape](Vec2 p) { return std::fabs(HeadShape(shape, p)) - 0.022f; }, {0.18f, 0.11f, 0.08f, 0.9f});
    // The dark ellipse is 0.018 larger and goes first, so the white painted over it leaves a thin
    // rim.
    pic.Fill([](Vec2 p) { return Ellipse(p, kEye, kEyeWhite) - 0.018f; }, {0.2f, 0.12f, 0.1f, 0.9f});
    pic.Fill([](Vec2 p) { return Ellipse(p, kEye, kEyeWhite); }, Grey(0.98f));
    return HeadSprite(pic);
}

Sprite MakeEyes(int style) {
    Picture pic(kHeadPixels, kHeadPixels);
    // Style 2 looks up, its iris raised by 0.02; style 1 has a larger iris.
    const Vec2 iris = style == 2 ? kEye + Vec2{0.035f, 0.02f} : kEye + Vec2{0.035f, -0.005f};
    const float r = style == 1 ? 0.078f : 0.066f;
    // Kept inside the white of the eye.
    auto inWhite = [](Vec2 p) { return Ellipse(p, kEye, kEyeWhite - Vec2{0.012f, 0.012f}); };
    // The iris is white so that it takes on the eye colour when tinted, while the near-black pupil
    // painted over it stays dark.
    pic.Fill([=](Vec2 p) { return I(Circle(p, iris, r), inWhite(p)); }, Colors::White);
    pic.Fill([=](Vec2 p) { return I(Circle(p, iris + Vec2{0.012f, 0}, r * 0.48f), inWhite(p)); },
             Grey(0.05f));
    return HeadSprite(pic);
}

Sprite MakeBrows(int style) {
    Picture pic(kHeadPixels, kHeadPixels);
    // The styles differ in thickness and slope. Style 2 falls from 0.32 at the back to 0.25 at the
    // front, style 3 is a thin arch, and style 0 takes the default.
    switch (style) {
        case 1: pic.Fill([](Vec2 p) { return Segment(p, {0.17f, 0.27f}, {0.43f, 0.29f}, 0.042f); }, Colors::White); break;
        case 2: pic.Fill([](Vec2 p) { return Segment(p, {0.17f, 0.32f}, {0.44f, 0.25f}, 0.03f); }, Colors::White); break;
        case 3:
            pic.Fill([](Vec2 p) { return Path(p, {{0.17f, 0.25f}, {0.3f, 0.31f}, {0.44f, 0.27f}}, 0.024f); },
                     Colors::White);
            break;
        default: pic.Fill([](Vec2 p) { return Segment(p, {0.18f, 0.27f}, {0.43f, 0.285f}, 0.026f); }, Colors::White);
    }
    return HeadSprite(pic);
}

// Lines of the nose in a soft shade that works on every skin.
Sprite MakeNose(int style) {
    Picture pic(kHeadPixels, kHeadPixels);
    const Color line{0.32f, 0.18f, 0.12f, 0.55f};
    switch (style) {
        case 1: pic.Fill([](Vec2 p) { return Path(p, {{0.5f, 0.08f}, {0.62f, -0.1f}, {0.49f, -0.13f}}, 0.022f); }, line); break;
        case 2:
            pic.Fill([](Vec2 p) { return Path(p, {{0.55f, -0.02f}, {0.6f, -0.08f}, {0.52f, -0.1f}}, 0.02f); }, line);
            pic.Fill([](Vec2 p) { return Circle(p, {0.53f, -0.08f}, 0.018f); }, line);
            break;
        default: pic.Fill([](Vec2 p) { return Path(p, {{0.53f, 0.06f}, {0.6f, -0.08f}, {0.5f, -0.1f}}, 0.02f); }, line);
    }
    return HeadSprite(pic);
}

// Mouths: two are drawn on half-size pictures (the image scaling rule keeps them the same size on screen).
Sprite MakeMouth(int style) {
    // Odd styles get 64 pixels. The formulas do not change, since they work in picture units, but
    // a pixel is then 2 / 64 = 0.031 wide, so edges are softer.
    const int pixels = style % 2 == 0 ? kHeadPixels : kHeadPixels / 2;
    Picture pic(pixels, pixels);
    switch (style) {
        case 1: pic.Fill([](Vec2 p) { return Segment(p, kMouth + Vec2{-0.1f, -0.01f}, kMouth + Vec2{0.1f, 0.01f}, 0.026f); }, Colors::White); break;
        case 2:
            // Intersecting with p.y - kMouth.y keeps the lower half of the ellipse: an open mouth
            // with a flat top.
            pic.Fill([](Vec2 p) { return I(Ellipse(p, kMouth, {0.12f, 0.08f}), p.y - kMouth.y); }, Colors::White);
            break;
        case 3: pic.Fill([](Vec2 p) { return Circle(p, kMouth, 0.045f); }, Colors::White); break;
        default:
            pic.Fill([](Vec2 p) { return Path(p, {kMouth + Vec2{-0.13f, 0.03f}, kMouth + Vec2{0, -0.035f}, kMouth + Vec2{0.12f, 0.03f}}, 0.024f); },
                     Colors::White);
    }
    // The real width has to be passed on; with the default of 128, a 64-pixel mouth would come out
    // at half size and off its place.
    return HeadSprite(pic, pixels);
}

// Face details, tinted with the head colour: greys darken the skin (ear, jaw, beard).
Sprite MakeFace(int style, int headShape) {
    Picture pic(kHeadPixels, kHeadPixels);
    // Adding 0.01 shrinks the head by that much, so the shading stays clear of its edge. This
    // clipping is why a face picture exists for each pair of style and head shape.
    auto head = [headShape](Vec2 p) { return HeadShape(headShape, p) + 0.01f; };
    auto mouthGap = [](Vec2 p) { return Ellipse(p, kMouth, {0.17f, 0.09f}); };
    // The beard area is the part of the head below v -0.12 and in front of u -0.22, less an oval
    // around the mouth. The point (0.1, -0.4) passes both limits with -0.28 and -0.32 and lies
    // outside the oval, so it is covered.
    auto jaw = [=](Vec2 p) { return Cut(I(I(head(p), p.y + 0.12f), -0.22f - p.x), mouthGap(p)); };
    if (style == 1) pic.Fill([=](Vec2 p) { return I(head(p), Ellipse(p, {0.25f, -0.5f}, {0.35f, 0.14f})); }, Grey(0.82f, 0.6f));
    if (style == 2) pic.Fill(jaw, Grey(0.58f, 0.45f));
    if (style == 3) {
        pic.Fill(jaw, Grey(0.32f, 0.95f));
        pic.Fill([](Vec2 p) { return Segment(p, kMouth + Vec2{-0.12f, 0.07f}, kMouth + Vec2{0.14f, 0.075f}, 0.03f); },
                 Grey(0.32f, 0.95f));
    }
    // The ear comes last in every style because it overlaps the beard area, which would otherwise
    // darken its lower part. Style 0 has nothing but the ear.
    pic.Fill([](Vec2 p) { return Ellipse(p, kEar, {0.105f, 0.145f}) - 0.018f; }, Grey(0.55f));
    pic.Fill([](Vec2 p) { return Ellipse(p, kEar, {0.105f, 0.145f}); }, Grey(0.94f));
    pic.Fill([](Vec2 p) { return Ellipse(p, kEar + Vec2{0.01f, 0}, {0.05f, 0.08f}); }, Grey(0.72f));
    return HeadSprite(pic);
}

// ---------------------------------------------------------------- hair

// The crop every style starts from: over the top and down the back, clear of the face.
float Cap(Vec2 p, float radius) {
    // Distance above a hairline that climbs towards the face, from 0.33 at u 0 to 0.41 at u 0.5.
    // The divisor is the length of (0.16, -1), which turns the height difference into a true
    // distance. The radius decides how far the hair stands off: 0.645 clears the round head of 0.6
    // by 0.045.
    const float top = (0.33f + 0.16f * p.x - p.y) / 1.0127f;
    const float back = Ellipse(p, {-0.44f, 0.06f}, {0.3f, 0.5f});
    return I(Circle(p, {0, 0.02f}, radius), U(top, back));
}
// A lock that hangs below the hairline of Cap: at u 0.46 that line is at 0.40, and the lock
// reaches down to 0.36 - 0.1 = 0.26.
float Fringe(Vec2 p) { return Segment(p, {-0.05f, 0.6f}, {0.46f, 0.36f}, 0.1f); }

// Hair is tinted: light strands over a near-white base.
Color Strands(Vec2 p) { return Grey(0.9f + 0.1f * std::sin(p.x * 40 + p.y * 16)); }

using ShapeFn = std::function<float(Vec2)>;

// An alpha below 1 lets the scalp show through; men's style 1 uses 0.6 for a close crop.
Sprite HairSprite(const ShapeFn& shape, float alpha = 1) {
    Picture pic(kHeadPixels, kHeadPixels);
    pic.Shade(shape, [alpha](Vec2 p) { Color c = Strands(p); c.a = alpha; return c; });
    return HeadSprite(pic);
}

Sprite MakeMaleHair(int style) {
    // Joins circles set on an arc around the head's centre, with angles in degrees from the facing
    // side: 0 is the front, 90 the crown, 180 the back. From 40 to 230 in steps of 19 makes 11
    // curls, running from the forehead over the top and down the back.
    auto circlesOnTop = [](Vec2 p, float r, float ring, int from, int to, int step) {
        float d = 1e9f;
        for (int a = from; a <= to; a += step) {
            float t = a * kPi / 180;
            d = std::min(d, Circle(p, Vec2{std::cos(t), std::sin(t)} * ring + Vec2{0, 0.02f}, r));
        }
        return d;
    };
    switch (style) {
        case 1: return HairSprite([](Vec2 p) { return Cap(p, 0.625f); }, 0.6f);
        case 2: return HairSprite([](Vec2 p) { return U(Cap(p, 0.64f), Box(p, {-0.04f, 0.6f}, {0.5f, 0.2f}, 0.05f)); });
        case 3:
            return HairSprite([](Vec2 p) {
                // The region in front of u 0.1 and below v 0.38, cut out of the large ball of hair
                // so that the face stays free.
                const float face = I(0.1f - p.x, p.y - 0.38f);
                return Cut(I(Circle(p, {-0.12f, 0.24f}, 0.8f), -0.42f - p.y), face);
            });
        case 4:
            return HairSprite([](Vec2 p) {
                float d = Cap(p, 0.64f);
                // Five spikes, at u -0.42, -0.27, -0.12, 0.03 and 0.18, each leaning 0.1 forward.
                for (float x = -0.42f; x <= 0.32f; x += 0.15f)
                    d = std::min(d, Segment(p, {x, 0.52f}, {x + 0.1f, 0.86f}, 0.06f));
                return d;
            });
        case 5: return HairSprite([](Vec2 p) { return U(Cap(p, 0.65f), Fringe(p)); });
        case 6:
            return HairSprite([=](Vec2 p) { return U(Cap(p, 0.62f), circlesOnTop(p, 0.15f, 0.6f, 40, 230, 19)); });
        case 7:
            return HairSprite([=](Vec2 p) { return U(Cap(p, 0.615f), circlesOnTop(p, 0.13f, 0.66f, 45, 175, 13)); });
        case 8:
            // Rows of braids running back over the head.
            return HairSprite([](Vec2 p) {
                // Positive where the slanted sine wave is stronger than 0.3, which is a braid; the
                // rest are partings. The argument changes by about 22 * 0.84 = 18.4 per unit, so
                // the factor 0.05 in the next line brings the slope back near 1, as Shade's edge
                // needs.
                const float rows = std::fabs(std::sin((p.y * 0.8f - p.x * 0.25f) * 22)) - 0.3f;
                return I(Cap(p, 0.635f), -rows * 0.05f);
            });
        // The box ends at 0.66 + 0.32 = 0.98, just below the picture's top at 1; a taller one
        // would be cut off.
        case 9: return HairSprite([](Vec2 p) { return U(Cap(p, 0.64f), Box(p, {-0.06f, 0.66f}, {0.48f, 0.32f}, 0.12f)); });
        default: return HairSprite([](Vec2 p) { return Cap(p, 0.645f); });
    }
}

Sprite MakeFemaleHair(int style) {
    switch (style) {
        case 1: return HairSprite([](Vec2 p) { return U(U(Cap(p, 0.645f), Fringe(p)), Circle(p, {-0.36f, 0.58f}, 0.24f)); });
        case 2:
            return HairSprite([](Vec2 p) {
                // Hair hanging behind u -0.08 down to v -0.72. Style 3 uses the same build but
                // stops at -0.46, which makes it a bob.
                const float curtain = I(I(Circle(p, {-0.05f, -0.05f}, 0.72f), p.x + 0.08f), -0.72f - p.y);
                return U(U(Cap(p, 0.66f), Fringe(p)), curtain);
            });
        case 3:
            return HairSprite([](Vec2 p) {
                const float back = I(I(Circle(p, {-0.02f, 0.0f}, 0.7f), p.x - 0.02f), -0.46f - p.y);
                return U(U(Cap(p, 0.66f), Fringe(p)), back);
            });
        case 5:
            return HairSprite([](Vec2 p) {
                return U(Cap(p, 0.64f), U(Circle(p, {-0.46f, 0.5f}, 0.27f), Circle(p, {0.14f, 0.74f}, 0.25f)));
            });
        case 6: return HairSprite([](Vec2 p) { return U(Cap(p, 0.635f), Segment(p, {-0.12f, 0.64f}, {0.5f, 0.4f}, 0.11f)); });
        // Styles 0, 4 and 7 share this front. The hair behind the head sets them apart:
        // ComputerFace pairs them with 1, 3 and 4.
        case 4:
        case 7:
        default: return HairSprite([](Vec2 p) { return U(Cap(p, 0.645f), Fringe(p)); });
    }
}

Sprite MakeHairBehind(int style) {
    switch (style) {
        case 1: return HairSprite([](Vec2 p) { return U(Circle(p, {-0.5f, 0.0f}, 0.18f), Segment(p, {-0.52f, -0.05f}, {-0.8f, -0.55f}, 0.15f)); });
        case 2: return HairSprite([](Vec2 p) { return I(Box(p, {-0.14f, -0.38f}, {0.56f, 0.5f}, 0.3f), p.x - 0.3f); });
        case 3:
            return HairSprite([](Vec2 p) {
                float d = 1e9f;
                // Centres lie 0.15 apart with a radius of 0.1, so the circles overlap and read as
                // one braid. The last one ends at v -0.95, still inside the picture.
                for (int i = 0; i < 6; ++i) d = std::min(d, Circle(p, {-0.56f - 0.01f * i, -0.1f - 0.15f * i}, 0.1f));
                return d;
            });
        case 4: return HairSprite([](Vec2 p) { return U(Circle(p, {-0.42f, 0.44f}, 0.17f), Segment(p, {-0.46f, 0.44f}, {-0.86f, -0.22f}, 0.14f)); });
        case 5:
            return HairSprite([](Vec2 p) {
                float d = 1e9f;
                // The remainder by 3 shifts the curls back in a repeating pattern of 0, 0.05 and
                // 0.1, which keeps the outline uneven.
                for (int i = 0; i < 9; ++i)
                    d = std::min(d, Circle(p, {-0.42f - 0.05f * (i % 3), 0.25f - 0.12f * i}, 0.19f));
                return d;
            });
        // The empty sprite still takes a place in the library and in a set's hairBehind list, so
        // that list stays in step with the others.
        default: return {};  // no hair behind the head
    }
}

Sprite MakeChristmasHat() {
    Picture pic(kHeadPixels, kHeadPixels);
    // The hat has finished colours instead of greys meant for tinting. The brim is painted after
    // the cone and hides its lower edge at v 0.5.
    const Color red{0.84f, 0.1f, 0.12f, 1}, fur = Grey(0.97f);
    pic.Shade([](Vec2 p) { return Polygon(p, {{-0.64f, 0.5f}, {0.62f, 0.5f}, {0.18f, 0.96f}, {-0.5f, 0.9f}, {-0.88f, 0.44f}}); },
              [red](Vec2 p) { return Color{red.r * (0.85f + 0.15f * p.x), red.g, red.b, 1}; });
    pic.Fill([](Vec2 p) { return Box(p, {0, 0.5f}, {0.68f, 0.1f}, 0.09f); }, fur);
    pic.Fill([](Vec2 p) { return Circle(p, {-0.9f, 0.4f}, 0.11f); }, fur);
    return HeadSprite(pic);
}

// ---------------------------------------------------------------- jerseys

constexpr int kJerseyW = 128, kJerseyH = 192;

// Only the width is fixed. The height follows from the square pixels: 192 / 128 = 1.5 times
// kJerseyWidthUnits.
Sprite JerseySprite(const Picture& pic) {
    return Sprite::FromTexture(pic.Make(), kJerseyW / CharacterArt::kJerseyWidthUnits);
}

// Picture units: u -1..1 across, v -1.5..1.5 up the torso.
float TankTop(Vec2 p, bool female) {
    float body = Box(p, {0, -0.12f}, {0.74f, 1.34f}, 0.16f);
    // The armhole circles are centred outside the body and bite into its side at 0.74: to u 1.06 -
    // 0.44 = 0.62 on the men's cut and 0.56 on the women's.
    body = Cut(body, Circle(p, {1.06f, 0.86f}, female ? 0.5f : 0.44f));
    body = Cut(body, Circle(p, {-1.06f, 0.86f}, female ? 0.5f : 0.44f));
    body = Cut(body, Ellipse(p, {0, 1.5f}, {female ? 0.36f : 0.42f, 0.44f}));
    if (female) {
        // A slight waist: the ellipse reaches u 1.02 - 0.3 = 0.72, only 0.02 inside the side of
        // the box.
        body = Cut(body, Ellipse(p, {1.02f, -0.2f}, {0.3f, 0.8f}));
        body = Cut(body, Ellipse(p, {-1.02f, -0.2f}, {0.3f, 0.8f}));
    }
    return body;
}

Sprite MakeJersey(bool female) {
    Picture pic(kJerseyW, kJerseyH);
    // The grey falls off towards the sides and the hem, which makes the flat shape look round: at
    // u 0.74 and v -1 it is 1 - 0.071 - 0.04 = 0.889.
    pic.Shade([female](Vec2 p) { return TankTop(p, female); },
              [](Vec2 p) { return Grey(1 - 0.13f * p.x * p.x - 0.04f * std::max(0.f, -p.y)); });
    return JerseySprite(pic);
}

// The 24 graphics, kept inside both jersey cuts so either body shows them whole.
float GraphicShape(int n, Vec2 p) {
    // Shapes may run past the torso, such as the bars with a half length of 2, since
    // MakeJerseyGraphic clips them. A number outside 0 to 23 returns 1 everywhere and paints
    // nothing.
    switch (n) {
        case 0:
            // Trim along the neck and armholes. The centres and radii repeat those of the men's
            // cut in TankTop, so change them together.
            return U(std::fabs(Ellipse(p, {0, 1.5f}, {0.42f, 0.44f})) - 0.09f,
                     U(std::fabs(Circle(p, {1.06f, 0.86f}, 0.44f)) - 0.08f, std::fabs(Circle(p, {-1.06f, 0.86f}, 0.44f)) - 0.08f));
        case 1: return U(Box(p, {0.55f, 0}, {0.07f, 2}), Box(p, {-0.55f, 0}, {0.07f, 2}));
        case 2: return Box(p, {0, 0.35f}, {2, 0.14f});
        case 3: return Segment(p, {-0.9f, 1.1f}, {0.9f, -0.9f}, 0.16f);
        // Stripes three to a unit, centred where the fraction is 0.5: u 0.083 gives 0.25 + 10.25 =
        // 10.5. std::fmod keeps the sign of its first argument, so the 10 in the offset keeps it
        // positive over the whole picture. Case 21 does the same along v.
        case 4: return std::fabs(std::fmod(p.x * 3 + 10.25f, 1.f) - 0.5f) - 0.06f;
        case 5: return std::fabs(p.y - (0.45f - std::fabs(p.x) * 0.7f)) - 0.13f;
        case 6: return Polygon(p, Star({0, 0.15f}, 0.48f, 0.2f, 5));
        case 7: return U(std::fabs(Circle(p, {0, 0.45f}, 0.22f)) - 0.07f, std::fabs(Circle(p, {0, -0.08f}, 0.28f)) - 0.07f);
        case 8: return Polygon(p, {{0.15f, 0.9f}, {-0.35f, 0.05f}, {0.0f, 0.05f}, {-0.2f, -0.8f}, {0.4f, 0.25f}, {0.05f, 0.25f}, {0.3f, 0.9f}});
        case 9: return p.y - (-0.85f + 0.28f * std::fabs(std::sin(p.x * 5.5f)) + 0.1f * std::sin(p.x * 13));
        case 10: {
            // A checkerboard of squares 1 / 2.6 = 0.385 wide, shown below v -0.2. The result is a
            // plain 1 or -1 and not a distance, so its edges are not smoothed.
            const bool dark = (int(std::floor(p.x * 2.6f + 8)) + int(std::floor(p.y * 2.6f + 8))) % 2 == 0;
            return dark && p.y < -0.2f ? -1.f : 1.f;
        }
        case 11: {
            // The offset from the nearest point of a grid, measured in grid cells. Dividing by 3.2
            // afterwards returns to picture units: dots of radius 0.069 every 0.31.
            const float fx = p.x * 3.2f - std::round(p.x * 3.2f), fy = p.y * 3.2f - std::round(p.y * 3.2f);
            return (std::sqrt(fx * fx + fy * fy) - 0.22f) / 3.2f;
        }
        case 12: return 0.1f - p.y;
        case 13: return -p.x;
        case 14: return std::fabs(std::fabs(p.x) + std::fabs(p.y - 0.1f) - 0.5f) - 0.08f;
        case 15: return U(std::fabs(Circle(p, {0, 0.2f}, 0.42f)) - 0.07f, Circle(p, {0, 0.2f}, 0.16f));
        case 16: return std::fabs(p.y - 0.2f * std::sin(p.x * 6) - 0.1f) - 0.13f;
        case 17: {
            float d = 1e9f;
            for (int i = 0; i < 14; ++i) {
                // Scatters the patches by the index alone, so the pattern is the same in every
                // run. They stay within 0.75 across and 1.2 up or down.
                const Vec2 c{std::sin(i * 12.9898f) * 0.75f, std::cos(i * 78.233f) * 1.2f};
                d = std::min(d, Ellipse(p, c, {0.24f + 0.06f * (i % 3), 0.16f + 0.05f * (i % 2)}));
            }
            return d;
        }
        case 18: return U(Box(p, {0, -0.15f}, {2, 0.08f}), Box(p, {0, 0.12f}, {2, 0.08f}));
        case 19: {
            // A triangle wave from 0 to 1 that repeats every 2 in x, or 0.67 in u. At u 0.5, x is
            // 1.5, the floor is 1 and the wave is 0.5, so the zigzag's middle lies at 0.3 * 0.5 -
            // 0.1 = 0.05.
            const float x = p.x * 3, tri = std::fabs(x - 2 * std::floor((x + 1) / 2));
            return std::fabs(p.y - 0.3f * tri + 0.1f) - 0.1f;
        }
        case 20: {
            float d = 1e9f;
            for (int i = 0; i < 7; ++i) {
                const Vec2 c{-0.55f + 0.19f * i, 0.6f * std::sin(i * 2.1f) - 0.1f};
                d = std::min(d, Polygon(p, Star(c, 0.14f, 0.06f, 5)));
            }
            return d;
        }
        case 21: return std::fabs(std::fmod(p.y * 2.2f + 10.25f, 1.f) - 0.5f) - 0.17f;
        case 22: return Polygon(p, {{0, 0.85f}, {0.5f, 0.25f}, {0.18f, 0.25f}, {0.18f, -0.6f}, {-0.18f, -0.6f}, {-0.18f, 0.25f}, {-0.5f, 0.25f}});
        case 23:
            return Polygon(p, {{-0.5f, -0.1f}, {-0.55f, 0.6f}, {-0.28f, 0.3f}, {0, 0.72f}, {0.28f, 0.3f}, {0.55f, 0.6f}, {0.5f, -0.1f}});
        default: return 1.f;
    }
}

Sprite MakeJerseyGraphic(int n) {
    Picture pic(kJerseyW, kJerseyH);
    // Clipping to both cuts at once lets Fill give the same pictures to the men's and women's
    // lists.
    pic.Fill([n](Vec2 p) { return I(GraphicShape(n, p), I(TankTop(p, true), TankTop(p, false))); }, Colors::White);
    return JerseySprite(pic);
}

// The ball fill: the two side panels between the curved seams.
Sprite MakeBallFill() {
    constexpr int kPixels = 64;
    Picture pic(kPixels, kPixels);
    pic.Fill([](Vec2 p) {
        const float ball = Circle(p, {0, 0}, 0.98f);
        // The circles reach in to u 1.25 - 0.91 = 0.34 on either side; the middle between them
        // stays clear.
        const float panels = U(Circle(p, {1.25f, 0}, 0.91f), Circle(p, {-1.25f, 0}, 0.91f));
        return I(ball, panels);
    }, Colors::White);
    return Sprite::FromTexture(pic.Make(), kPixels / CharacterArt::kBallUnits);
}

// ---------------------------------------------------------------- colours

Color Hsv(float h, float s, float v) {
    // Wraps the hue, in degrees, and splits it into six sectors. c is the spread between the
    // strongest and weakest channel, x the one in between and m the weakest. Hue 120 with full
    // saturation and value gives sector 2 with x = 0, which is pure green.
    h = std::fmod(h + 360.f, 360.f) / 60.f;
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (int(h)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x;
    }
    return {r + m, g + m, b + m, 1};
}

std::vector<Color> ClothingPalette() {
    // The order is the index that clothingColors is read by, so an insertion moves what follows.
    // After these 20 fixed entries, hue group g starts at 20 + 5 * g, for 170 in all.
    std::vector<Color> c = {
        Color::RGB(250, 250, 250), Color::RGB(200, 203, 210), Color::RGB(138, 142, 152), Color::RGB(68, 72, 82),
        Color::RGB(26, 27, 32),    Color::RGB(246, 236, 212), Color::RGB(222, 202, 160), Color::RGB(186, 166, 120),
        Color::RGB(150, 124, 84),  Color::RGB(108, 84, 54),   Color::RGB(255, 204, 156), Color::RGB(255, 166, 92),
        Color::RGB(248, 128, 38),  Color::RGB(226, 104, 38),  Color::RGB(168, 68, 24),   Color::RGB(216, 162, 112),
        Color::RGB(178, 118, 74),  Color::RGB(142, 88, 54),   Color::RGB(108, 64, 40),   Color::RGB(72, 44, 30),
    };
    // Thirty hues round the wheel, red first; every other group a little muted
    // and turned, so neighbouring groups read apart.
    for (int g = 0; g < 30; ++g) {
        // Each group runs from pale to dark. Group 2 has hue 24 and saturation 0.88; group 3 has
        // hue 36 + 5 = 41 and saturation 0.72.
        const float h = g * 12.f + (g % 2 ? 5.f : 0.f);
        const float sat = g % 2 ? 0.72f : 0.88f;
        c.push_back(Hsv(h, 0.3f * sat, 1.0f));
        c.push_back(Hsv(h, 0.6f * sat, 0.98f));
        c.push_back(Hsv(h, sat, 0.9f));
        c.push_back(Hsv(h, sat, 0.66f));
        c.push_back(Hsv(h, sat, 0.42f));
    }
    return c;
}

const std::array<Color, 10> kSkin = {
    Color::RGB(255, 226, 198), Color::RGB(242, 196, 162), Color::RGB(226, 174, 132), Color::RGB(200, 142, 102),
    Color::RGB(172, 114, 78),  Color::RGB(143, 88, 58),   Color::RGB(112, 66, 42),   Color::RGB(86, 50, 32),
    Color::RGB(236, 188, 150), Color::RGB(158, 100, 66),
};
const std::array<Color, 8> kHair = {
    Color::RGB(30, 24, 22),  Color::RGB(72, 46, 30),   Color::RGB(118, 74, 42), Color::RGB(222, 184, 104),
    Color::RGB(158, 64, 32), Color::RGB(160, 158, 156), Color::RGB(50, 36, 30), Color::RGB(190, 140, 80),
};
const std::array<Color, 5> kEyes = {
    Color::RGB(92, 56, 30), Color::RGB(48, 34, 24), Color::RGB(62, 112, 182), Color::RGB(74, 132, 84), Color::RGB(132, 100, 52),
};

// One face of a set: indexes into the part pictures and the colour tables.
struct Face {
    // The roster below fills these by position, so their order is fixed. Values index arrays
    // without a range check: head, eyes and nose 0 to 2; face, brows and mouth 0 to 3; behind 0 to
    // 5; hair 0 to 9 for men and 0 to 7 for women; skin 0 to 9; hairColor 0 to 7; eyeColor 0 to 4.
    int head, hair, behind, face, eyes, nose, brows, mouth, skin, hairColor, eyeColor;
};

// Men's starters, men's backups, women's starters and women's backups, by list position.
const std::array<std::array<Face, 8>, 4> kRosterFaces = {{
    {{{0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}, {2, 2, 0, 1, 1, 1, 1, 1, 6, 0, 1}, {1, 5, 0, 0, 0, 2, 3, 0, 0, 3, 2},
      {0, 4, 0, 0, 2, 0, 0, 2, 1, 2, 0}, {2, 3, 0, 3, 0, 1, 1, 1, 7, 0, 1}, {1, 9, 0, 2, 1, 0, 2, 3, 5, 0, 0},
      {0, 6, 0, 1, 0, 2, 0, 0, 3, 1, 4}, {2, 1, 0, 3, 2, 1, 1, 2, 4, 0, 1}}},
    {{{1, 1, 0, 0, 0, 0, 0, 1, 8, 2, 0}, {0, 7, 0, 2, 1, 1, 2, 0, 4, 6, 1}, {2, 0, 0, 1, 0, 2, 0, 3, 0, 4, 3},
      {0, 8, 0, 0, 2, 0, 1, 2, 6, 0, 1}, {1, 5, 0, 2, 0, 1, 3, 0, 2, 1, 0}, {2, 3, 0, 3, 1, 2, 1, 1, 7, 0, 1},
      {0, 2, 0, 0, 0, 0, 2, 2, 9, 0, 0}, {1, 4, 0, 2, 2, 1, 0, 3, 1, 7, 2}}},
    {{{0, 0, 1, 0, 0, 2, 3, 0, 1, 2, 0}, {1, 2, 2, 0, 2, 0, 0, 1, 0, 3, 2}, {0, 1, 0, 0, 1, 2, 3, 0, 5, 0, 1},
      {1, 3, 0, 1, 0, 0, 0, 2, 2, 4, 3}, {0, 5, 0, 0, 2, 2, 3, 3, 6, 0, 1}, {1, 4, 3, 0, 0, 0, 0, 0, 3, 1, 0},
      {0, 6, 0, 1, 1, 2, 3, 1, 8, 7, 4}, {1, 7, 4, 0, 0, 0, 0, 2, 7, 0, 1}}},
    {{{1, 2, 5, 0, 1, 2, 3, 1, 4, 6, 0}, {0, 7, 4, 0, 0, 0, 0, 0, 0, 3, 2}, {1, 3, 0, 1, 2, 2, 3, 3, 9, 1, 0},
      {0, 0, 1, 0, 0, 0, 0, 2, 2, 2, 4}, {1, 5, 0, 0, 1, 2, 3, 0, 6, 0, 1}, {0, 1, 0, 1, 2, 0, 0, 1, 1, 4, 3},
      {1, 4, 3, 0, 0, 2, 3, 2, 5, 0, 1}, {0, 6, 0, 0, 1, 0, 0, 3, 8, 7, 0}}},
}};

constexpr int kComputerFaces = 24;

// The computer's looks: the parts and colours cycle at different rates so the
// 24 faces of each gender differ from each other and from the roster's.
Face ComputerFace(int i, bool female) {
    Face f;
    f.head = i % 3;
    // The factors share no divisor with the counts, so each style comes up before one repeats. The
    // remainders here and below must equal the sizes of the library arrays and colour tables.
    f.hair = female ? (i * 3 + 1) % 8 : (i * 7 + 3) % 10;
    // Fronts 0, 2, 4 and 7 get the back that belongs to them; of the others, every fifth index
    // gets the curls of style 5. Index 0 has front 1 and so back 5, while index 5 has front 0 and
    // back 1.
    f.behind = female ? (f.hair == 0 ? 1 : f.hair == 2 ? 2 : f.hair == 4 ? 3 : f.hair == 7 ? 4 : (i % 5 == 0 ? 5 : 0)) : 0;
    f.face = female ? (i % 4 == 1 ? 1 : 0) : (i * 5 + 1) % 4;
    f.eyes = (i + 1) % 3;
    f.nose = (i * 2) % 3;
    f.brows = female ? (i % 2 ? 3 : 0) : (i + 2) % 3;
    f.mouth = (i * 3) % 4;
    f.skin = (i * 7 + 2) % 10;
    f.hairColor = (i * 5 + 1) % 8;
    f.eyeColor = (i * 3) % 5;
    return f;
}

struct Library {
    std::array<Sprite, 3> head, outline;
    std::array<std::array<Sprite, 3>, 4> face;  // [style][head shape]
    std::array<Sprite, 3> eyes, nose;
    std::array<Sprite, 4> brows, mouth;
    std::array<Sprite, 10> maleHair;
    std::array<Sprite, 8> femaleHair;
    std::array<Sprite, 6> behind;
    Sprite hat, jersey, jerseyFemale, ballFill;
    std::vector<Sprite> graphics;
};

const Library& Pictures() {
    // Built once, on the first call, and kept for the rest of the process. This stays cheap
    // because Make only records strokes; no pixel is painted here.
    static const Library lib = [] {
        Library l;
        for (int s = 0; s < 3; ++s) {
            l.head[size_t(s)] = MakeHead(s);
            l.outline[size_t(s)] = MakeHeadOutline(s);
            l.eyes[size_t(s)] = MakeEyes(s);
            l.nose[size_t(s)] = MakeNose(s);
            for (int f = 0; f < 4; ++f) l.face[size_t(f)][size_t(s)] = MakeFace(f, s);
        }
        for (int i = 0; i < 4; ++i) {
            l.brows[size_t(i)] = MakeBrows(i);
            l.mouth[size_t(i)] = MakeMouth(i);
        }
        for (int i = 0; i < 10; ++i) l.maleHair[size_t(i)] = MakeMaleHair(i);
        for (int i = 0; i < 8; ++i) l.femaleHair[size_t(i)] = MakeFemaleHair(i);
        for (int i = 0; i < 6; ++i) l.behind[size_t(i)] = MakeHairBehind(i);
        l.hat = MakeChristmasHat();
        l.jersey = MakeJersey(false);
        l.jerseyFemale = MakeJersey(true);
        l.ballFill = MakeBallFill();
        // The count matches the cases of GraphicShape; one more without a new case would add a
        // blank picture.
        for (int n = 0; n < 24; ++n) l.graphics.push_back(MakeJerseyGraphic(n));
        return l;
    }();
    return lib;
}

// The lists of one set of characters, so that AddFace can serve all six sets. Fill sets the
// pointers by position, and two swapped lists of the same type would still compile.
struct SetRef {
    std::vector<Sprite>*hairBehind, *head, *outline, *mouth, *face, *hair, *eyes, *nose, *brows;
    std::vector<Color>*headColors, *mouthColors, *hairColors, *eyesColors, *browsColors, *skinTones;
};

// Adds exactly one entry to each of the 15 lists, which is what keeps them parallel. The outline
// and face pictures are chosen by f.head too, because they are drawn to fit that head shape.
void AddFace(const Library& l, const SetRef& s, const Face& f, bool female) {
    s.hairBehind->push_back(l.behind[size_t(f.behind)]);
    s.head->push_back(l.head[size_t(f.head)]);
    s.outline->push_back(l.outline[size_t(f.head)]);
    s.mouth->push_back(l.mouth[size_t(f.mouth)]);
    s.face->push_back(l.face[size_t(f.face)][size_t(f.head)]);
    s.hair->push_back(female ? l.femaleHair[size_t(f.hair)] : l.maleHair[size_t(f.hair)]);
    s.eyes->push_back(l.eyes[size_t(f.eyes)]);
    s.nose->push_back(l.nose[size_t(f.nose)]);
    s.brows->push_back(l.brows[size_t(f.brows)]);
    const Color skin = kSkin[size_t(f.skin)];
    s.skinTones->push_back(skin);
    s.headColors->push_back(skin);
    // Lips a little darker and redder than the skin.
    s.mouthColors->push_back({skin.r * 0.62f + 0.12f, skin.g * 0.38f, skin.b * 0.38f, 1});
    const Color hair = kHair[size_t(f.hairColor)];
    s.hairColors->push_back(hair);
    s.browsColors->push_back({hair.r * 0.75f, hair.g * 0.75f, hair.b * 0.75f, 1});
    s.eyesColors->push_back(kEyes[size_t(f.eyeColor)]);
}

}  // namespace

// The face lists are appended to, while the hats, jerseys, palette and custom colours are
// assigned. Pass an object with empty face lists, or the faces land behind the existing entries.
void CharacterArt::Fill(CharacterSprites& s) {
    const Library& l = Pictures();
    // The first four sets follow the order of kRosterFaces, with the women's at 2 and 3; the last
    // two are the computer's men and women. The loops below depend on these positions.
    const std::array<SetRef, 6> sets = {{
        {&s.p1HairBehind, &s.p1Head, &s.p1HeadOutline, &s.p1Mouth, &s.p1Face, &s.p1Hair, &s.p1Eyes, &s.p1Nose,
         &s.p1Brows, &s.p1HeadColors, &s.p1MouthColors, &s.p1HairColors, &s.p1EyesColors, &s.p1BrowsColors,
         &s.p1SkinTones},
        {&s.p1BackupHairBehind, &s.p1BackupHead, &s.p1BackupHeadOutline, &s.p1BackupMouth, &s.p1BackupFace,
         &s.p1BackupHair, &s.p1BackupEyes, &s.p1BackupNose, &s.p1BackupBrows, &s.p1BackupHeadColors,
         &s.p1BackupMouthColors, &s.p1BackupHairColors, &s.p1BackupEyesColors, &s.p1BackupBrowsColors,
         &s.p1BackupSkinTones},
        {&s.p1FemaleHairBehind, &s.p1FemaleHead, &s.p1FemaleHeadOutline, &s.p1FemaleMouth, &s.p1FemaleFace,
         &s.p1FemaleHair, &s.p1FemaleEyes, &s.p1FemaleNose, &s.p1FemaleBrows, &s.p1FemaleHeadColors,
         &s.p1FemaleMouthColors, &s.p1FemaleHairColors, &s.p1FemaleEyesColors, &s.p1FemaleBrowsColors,
         &s.p1SkinTonesFemale},
        {&s.p1BackupFemaleHairBehind, &s.p1BackupFemaleHead, &s.p1BackupFemaleHeadOutline, &s.p1BackupFemaleMouth,
         &s.p1BackupFemaleFace, &s.p1BackupFemaleHair, &s.p1BackupFemaleEyes, &s.p1BackupFemaleNose,
         &s.p1BackupFemaleBrows, &s.p1BackupFemaleHeadColors, &s.p1BackupFemaleMouthColors,
         &s.p1BackupFemaleHairColors, &s.p1BackupFemaleEyesColors, &s.p1BackupFemaleBrowsColors,
         &s.p1BackupSkinTonesFemale},
        {&s.p2HairBehind, &s.p2Head, &s.p2HeadOutline, &s.p2Mouth, &s.p2Face, &s.p2Hair, &s.p2Eyes, &s.p2Nose,
         &s.p2Brows, &s.p2HeadColors, &s.p2MouthColors, &s.p2HairColors, &s.p2EyesColors, &s.p2BrowsColors,
         &s.p2SkinTones},
        {&s.p2FemaleHairBehind, &s.p2FemaleHead, &s.p2FemaleHeadOutline, &s.p2FemaleMouth, &s.p2FemaleFace,
         &s.p2FemaleHair, &s.p2FemaleEyes, &s.p2FemaleNose, &s.p2FemaleBrows, &s.p2FemaleHeadColors,
         &s.p2FemaleMouthColors, &s.p2FemaleHairColors, &s.p2FemaleEyesColors, &s.p2FemaleBrowsColors,
         &s.p2SkinTonesFemale},
    }};
    // Each list's length is known: one allocation apiece, not one per doubling.
    for (size_t set = 0; set < sets.size(); ++set) {
        const size_t n = set < 4 ? kRosterFaces[set].size() : size_t(kComputerFaces);
        const SetRef& r = sets[set];
        for (auto* v : {r.hairBehind, r.head, r.outline, r.mouth, r.face, r.hair, r.eyes, r.nose, r.brows})
            v->reserve(v->size() + n);
        for (auto* v : {r.headColors, r.mouthColors, r.hairColors, r.eyesColors, r.browsColors, r.skinTones})
            v->reserve(v->size() + n);
    }
    for (size_t set = 0; set < 4; ++set)
        for (const Face& f : kRosterFaces[set]) AddFace(l, sets[set], f, set >= 2);
    for (int i = 0; i < kComputerFaces; ++i) {
        AddFace(l, sets[4], ComputerFace(i, false), false);
        AddFace(l, sets[5], ComputerFace(i, true), true);
    }

    // Entry 0 is an empty sprite, so hat index 0 means no hat.
    s.hats = {Sprite{}, l.hat};
    s.ballFills = {l.ballFill};
    s.jersey = l.jersey;
    s.jerseyFemale = l.jerseyFemale;
    s.jerseyGraphics = l.graphics;
    s.jerseyGraphicsFemale = l.graphics;
    s.clothingColors = ClothingPalette();

    // Entry 0 stands for the player's own colour.
    s.customSkinTones = {Colors::White};
    // Table entries move up by one here: kSkin[0] is custom tone 1. The hair and eye lists below
    // are shifted the same way.
    for (const Color& c : kSkin) s.customSkinTones.push_back(c);
    s.customHairColors = {Colors::White};
    for (const Color& c : kHair) s.customHairColors.push_back(c);
    // Dyed colours, at entries 9 to 14 after white and the eight of kHair. Faces do not use them,
    // since hairColor indexes kHair alone.
    for (const Color& c : {Color::RGB(246, 240, 228), Color::RGB(60, 110, 220), Color::RGB(236, 92, 160),
                           Color::RGB(70, 170, 90), Color::RGB(140, 80, 200), Color::RGB(220, 40, 40)})
        s.customHairColors.push_back(c);
    s.customEyesColors = {Colors::White};
    for (const Color& c : kEyes) s.customEyesColors.push_back(c);
    for (const Color& c : {Color::RGB(120, 180, 230), Color::RGB(160, 160, 170), Color::RGB(150, 70, 40)})
        s.customEyesColors.push_back(c);
}

}  // namespace corvana
