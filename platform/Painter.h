#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Vec2.h"

namespace corvana {

/// An axis-aligned rectangle; (x, y) is the bottom-left corner (y grows up).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
    static constexpr Rect FromCenter(Vec2 c, Vec2 size) { return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}; }

    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool operator==(const Rect&) const = default;
    /// The overlap of two rectangles (zero size when they do not meet).
    Rect Intersect(const Rect& o) const;
};

/// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine Identity() { return {}; }
    static constexpr Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    /// Counter-clockwise, in degrees.
    static Affine Rotate(float degrees);
    /// Translate(position) * Rotate(degrees) * Scale(scale), as a scene object places its children.
    static Affine TRS(Vec2 position, float degrees, Vec2 scale);

    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine Inverse() const;
    /// The mean length a unit takes after the map (sqrt of |det|).
    float ScaleFactor() const;
    /// The axis-aligned bounds of r after the map.
    Rect MapRect(const Rect& r) const;
};

/// An 8-bit RGBA pixel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
};

/// Pixels in rows from the top, as images are stored.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    PixelBuffer() = default;
    PixelBuffer(int w, int h, Color32 fill = {}) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    Color32& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Color32& at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

/// A picture made in code (or by the text rasteriser). Drawing back-ends
/// upload it on first use and again after each Touch(). A deferred texture
/// knows its size at once and paints its pixels the first time they are read
/// (by a drawing back-end, say), so a run that never draws never paints.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> Create(PixelBuffer pixels, bool smooth = true);
    /// paint must give a width x height picture.
    static std::shared_ptr<Texture> Deferred(int width, int height, std::function<PixelBuffer()> paint,
                                             bool smooth = true);
    /// A texture painted by fn(x, y) for each pixel (y from the top), deferred
    /// like the above: fn is kept (by value) and called when the pixels are
    /// first read.
    template <class F>
    static std::shared_ptr<Texture> Generate(int width, int height, F&& fn, bool smooth = true) {
        return Deferred(
            width, height,
            [width, height, fn = std::forward<F>(fn)] {
                PixelBuffer buf(width, height);
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) buf.at(x, y) = Color32::From(fn(x, y));
                return buf;
            },
            smooth);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool smooth() const { return smooth_; }
    uint64_t id() const { return id_; }
    /// Bumped by Touch(), so back-ends know to upload again.
    uint32_t version() const { return version_; }
    const PixelBuffer& pixels() const;
    /// Edit the pixels, then Touch() to have the change drawn.
    PixelBuffer& mutablePixels();
    void Touch() { ++version_; }
    /// Whether the pixels exist yet (always, but for a deferred texture not yet read).
    bool painted() const;

    struct Key {};  // keeps construction to Create
    Texture(Key, PixelBuffer pixels, bool smooth);

private:
    struct Deferral;
    PixelBuffer pixels_;
    int width_, height_;
    bool smooth_;
    uint64_t id_;
    uint32_t version_ = 0;
    std::unique_ptr<Deferral> deferral_;
};

/// A region of a texture placed in the world: pixelsPerUnit texture pixels
/// make one world unit; pivot is the normalised point on the region that sits
/// at the object's position.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect region;  ///< in texture pixels from the top-left; zero size means the whole texture
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    static Sprite FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
    Rect pixelRegion() const;
    /// Size in world units.
    Vec2 size() const;
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextStyle {
    float size = 36;        ///< line height in the painter's current units
    Color color = Colors::White;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;       ///< break lines at the box width (any character for Chinese)
    float lineSpacing = 1;  ///< multiple of the font's line height
    Color outline = Colors::Clear;  ///< drawn as a thin shadow ring when not clear
};

struct Vertex {
    Vec2 position;
    Color color = Colors::White;
    Vec2 uv;  ///< 0..1 over the texture, v from the top
};

/// Where a Painter's triangles go: the window or offscreen back-end, or a
/// test's recorder. Positions arrive in the target's logical pixels, origin
/// bottom-left.
class PaintTarget {
public:
    virtual ~PaintTarget() = default;
    virtual Vec2 size() const = 0;
    /// Triangles as vertex triples; texture may be null for flat colour.
    virtual void Triangles(const std::vector<Vertex>& vertices, const Texture* texture) = 0;
    /// Restricts drawing to the rectangle; null clears the restriction.
    virtual void SetClip(const Rect* clip) = 0;
    /// The calls up to the next mark draw one item of a scene (the background,
    /// a renderer, an interface graphic), for targets that keep parts.
    virtual void BeginItem(uint64_t id) {}
    /// Starts a frame's picture on black, bars and all (a frame drawn whole
    /// starts with it; one that starts with a kept picture has no need).
    virtual void Clear() {}
    /// For targets that can keep a whole picture between frames: draws the
    /// kept picture over everything, first made by paint on a cleared canvas
    /// when remake is set or nothing is kept at this size. drawnOver bounds
    /// (canvas units) all that the frame then draws on top. False when it
    /// cannot keep one.
    virtual bool DrawKept(bool remake, const std::function<void(PaintTarget&)>& paint,
                          const std::vector<Rect>& drawnOver) {
        return false;
    }
};

/// A target that keeps the calls made on it, item by item, to compare with
/// another frame's and to play into a real target.
class PaintRecording : public PaintTarget {
public:
    explicit PaintRecording(Vec2 size = {}) : size_(size) {}
    Vec2 size() const override { return size_; }
    void Triangles(const std::vector<Vertex>& vertices, const Texture* texture) override;
    void SetClip(const Rect* clip) override;
    void BeginItem(uint64_t id) override;

    struct Item {
        uint64_t id;
        size_t firstCall, endCall;
        bool clippedAtStart;  // and then to clipAtStart
        Rect clipAtStart;
        bool drew;    // any triangles
        Rect bounds;  // of its triangles, in canvas units
        /// Frames in a row it drew the same; kept for whoever compares frames.
        uint32_t steady = 0;
    };
    /// Empties the recording for a canvas of this size.
    void Reset(Vec2 size);
    /// Closes the last item; call once the scene is recorded.
    void Finish();
    const std::vector<Item>& items() const { return items_; }
    std::vector<Item>& items() { return items_; }
    /// Whether the item drew exactly what the other recording's item drew.
    bool SameAs(const Item& mine, const PaintRecording& other, const Item& theirs) const;
    /// Plays the item into the target, with the clip it started under.
    void Play(const Item& item, PaintTarget& target) const;

private:
    struct Call {
        size_t first = 0, count = 0;  // vertices; no triangles when count is 0
        const Texture* texture = nullptr;
        uint64_t textureId = 0;
        uint32_t textureVersion = 0;
        bool setsClip = false, clipped = false;
        Rect clip;
    };
    Vec2 size_;
    std::vector<Vertex> vertices_;
    std::vector<Call> calls_;
    std::vector<Item> items_;
    bool clipped_ = false;
    Rect clip_;
    mutable std::vector<Vertex> scratch_;
};

/// The drawing interface renderers and widgets use. Everything is given in
/// the current units, which the current transform maps to the canvas's
/// logical pixels (origin bottom-left, y up). Shapes are tessellated here so
/// every back-end draws the same picture.
class Painter {
public:
    explicit Painter(PaintTarget& target);

    Vec2 canvasSize() const { return target_.size(); }
    /// Marks the start of one item of a scene on the target (see PaintTarget::BeginItem).
    void BeginItem(uint64_t id) { target_.BeginItem(id); }

    // ---- transform ----
    const Affine& transform() const { return transform_; }
    void SetTransform(const Affine& t) { transform_ = t; }
    /// Saves the transform (and the clip depth) for Pop.
    void Push();
    void Pop();
    void Translate(Vec2 t) { transform_ = transform_ * Affine::Translate(t); }
    void Rotate(float degrees) { transform_ = transform_ * Affine::Rotate(degrees); }
    void Scale(Vec2 s) { transform_ = transform_ * Affine::Scale(s); }

    // ---- clipping (the axis-aligned bounds of the transformed rectangle) ----
    void PushClip(const Rect& r);
    void PopClip();

    // ---- shapes ----
    void FillRect(const Rect& r, Color color);
    void StrokeRect(const Rect& r, Color color, float width);
    /// A rectangle of the given size centred on center, turned counter-clockwise.
    void FillRotatedRect(Vec2 center, Vec2 size, float degrees, Color color);
    void FillRoundedRect(const Rect& r, float radius, Color color);
    void StrokeRoundedRect(const Rect& r, float radius, Color color, float width);
    /// A vertical gradient runs from bottom to top, a horizontal one from left to right.
    void FillGradientRect(const Rect& r, Color from, Color to, bool vertical = true);
    void FillCircle(Vec2 center, float radius, Color color);
    void StrokeCircle(Vec2 center, float radius, Color color, float width);
    void FillEllipse(Vec2 center, Vec2 radii, Color color);
    void StrokeEllipse(Vec2 center, Vec2 radii, Color color, float width);
    /// A pie slice (or ring sector when inner > 0) from startDeg sweeping sweepDeg counter-clockwise.
    void FillArc(Vec2 center, float radius, float startDeg, float sweepDeg, Color color, float innerRadius = 0);
    /// Any simple polygon, convex or not, in either winding.
    void FillPolygon(const std::vector<Vec2>& points, Color color);
    void StrokePolyline(const std::vector<Vec2>& points, Color color, float width, bool closed = false);
    void DrawLine(Vec2 a, Vec2 b, Color color, float width = 1);
    /// Raw triangles in current units (vertex triples).
    void FillTriangles(const std::vector<Vertex>& vertices, const Texture* texture = nullptr);

    // ---- pictures and text ----
    /// The texture (or its pixel region, from the top-left) stretched over dst, tinted.
    void DrawTexture(const Texture& texture, const Rect& dst, Color tint = Colors::White,
                     const Rect* region = nullptr, bool flipX = false, bool flipY = false);
    /// The sprite placed with its pivot at the origin of the current units (world units).
    void DrawSprite(const Sprite& sprite, Color tint = Colors::White, bool flipX = false, bool flipY = false);
    /// Text laid out in box by the style's alignment; returns the size the lines took.
    Vec2 DrawText(const std::string& utf8, const Rect& box, const TextStyle& style);
    /// The size a text would take at this size (unwrapped, or wrapped at maxWidth when > 0).
    Vec2 MeasureText(const std::string& utf8, float size, float maxWidth = 0) const;

private:
    // One buffer for every shape's triangles, emptied for each: shapes are
    // made one at a time, and a frame makes thousands.
    std::vector<Vertex>& Scratch() {
        scratch_.clear();
        return scratch_;
    }
    void Emit(std::vector<Vertex>& v, const Texture* texture);
    int SegmentsFor(float radius) const;
    void TextLine(const std::string& line, Vec2 topLeft, float lineHeight, float size, Color color);

    PaintTarget& target_;
    Affine transform_;
    std::vector<Affine> stack_;
    std::vector<size_t> clipMarks_;
    std::vector<Rect> clips_;
    std::vector<Vertex> scratch_;
};

}  // namespace corvana
