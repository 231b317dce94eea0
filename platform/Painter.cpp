/*
 * Turns shapes, sprites and text into coloured, optionally textured triangles and hands them to a
 * paint target. Painter builds vertices in local coordinates, and its Emit maps them through the
 * current transform just before they leave; clips are mapped when they are pushed. PaintRecording
 * keeps triangle and clip calls, grouped into items, so that an item can be compared with one from
 * another recording or played into a target. Textures may put off painting their pixels until
 * these are first read. Push and Pop must pair up, since they save and restore the transform and
 * the clip depth together.
 */
#include "platform/Painter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>

#include "platform/Font.h"
#include "platform/Log.h"

namespace corvana {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180.f;

uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Twice the signed area of the triangle o, a, b: positive when the turn is counter-clockwise with
// y pointing up. For (0,0), (1,0), (0,1) it is 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A point is outside only when it lies strictly left of one edge and strictly right of another.
// Either winding works, and a point on an edge counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

void Tri(std::vector<Vertex>& v, Vec2 a, Vec2 b, Vec2 c, Color col) {
    v.push_back({a, col, {}});
    v.push_back({b, col, {}});
    v.push_back({c, col, {}});
}

void Quad(std::vector<Vertex>& v, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color col) {
    Tri(v, a, b, c, col);
    Tri(v, a, c, d, col);
}

// A full turn gives n points without repeating the first, so callers must close the loop
// themselves. A partial sweep gives n + 1 points, both ends included: 12 segments over 90 degrees
// make 3 steps and 4 points.
std::vector<Vec2> EllipsePoints(Vec2 c, Vec2 r, int segments, float startDeg = 0, float sweepDeg = 360) {
    std::vector<Vec2> pts;
    bool full = std::fabs(sweepDeg) >= 360.f;
    int n = full ? segments : std::max(2, int(std::ceil(segments * std::fabs(sweepDeg) / 360.f)));
    for (int i = 0; i < (full ? n : n + 1); ++i) {
        float t = (startDeg + sweepDeg * float(i) / float(n)) * kDeg;
        pts.push_back({c.x + r.x * std::cos(t), c.y + r.y * std::sin(t)});
    }
    return pts;
}

// Walks the outline counter-clockwise with y up, from the bottom right corner. The radius is held
// to half the shorter side so that opposite corners cannot overlap. With 3 segments per corner the
// result has 16 points; with no radius it has just the 4 corners.
std::vector<Vec2> RoundedRectPoints(const Rect& r, float radius, int segmentsPerCorner) {
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) / 2);
    std::vector<Vec2> pts;
    if (radius <= 0) return {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    const Vec2 centers[4] = {{r.xMax() - radius, r.y + radius},
                             {r.xMax() - radius, r.yMax() - radius},
                             {r.x + radius, r.yMax() - radius},
                             {r.x + radius, r.y + radius}};
    const float starts[4] = {-90, 0, 90, 180};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            float t = (starts[k] + 90.f * float(i) / float(segmentsPerCorner)) * kDeg;
            pts.push_back({centers[k].x + radius * std::cos(t), centers[k].y + radius * std::sin(t)});
        }
    return pts;
}
}  // namespace

// ---------------------------------------------------------------- geometry

Rect Rect::Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    // Rectangles that do not meet give a zero size rather than a negative one, so a clip made from
    // them is empty.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Affine Affine::Rotate(float degrees) {
    float c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
    // The first pair is where the x axis lands and the second where the y axis lands, so 90
    // degrees takes (1,0) to (0,1).
    return {c, s, -s, c, 0, 0};
}

Affine Affine::TRS(Vec2 position, float degrees, Vec2 scale) {
    return Translate(position) * Rotate(degrees) * Scale(scale);
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A collapsed transform has no inverse. The all-zero result sends every point to the origin
    // and avoids dividing by a determinant near zero.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is the old one sent through the inverted linear part and negated, so that
    // applying both transforms returns the starting point.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The square root of the area scale, hence one figure for uneven scaling: 4 across and 1 up gives
// 2. A mirroring transform has a negative determinant, which is why the absolute value is taken.
float Affine::ScaleFactor() const { return std::sqrt(std::fabs(a * d - b * c)); }

Rect Affine::MapRect(const Rect& r) const {
    Vec2 p[4] = {Apply({r.x, r.y}), Apply({r.xMax(), r.y}), Apply({r.xMax(), r.yMax()}), Apply({r.x, r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Color32 Color32::From(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// ---------------------------------------------------------------- textures

namespace {
// Incremented before use, so ids start at 1, and atomic, so textures made on different threads get
// different ids.
std::atomic<uint64_t> g_textureIds{0};
}

// What a texture needs to paint itself later: the callback, the flag that lets it run once, and a
// separate atomic that painted() can read without starting the work.
struct Texture::Deferral {
    std::once_flag once;
    std::function<PixelBuffer()> paint;
    std::atomic<bool> painted{false};
};

Texture::Texture(Key, PixelBuffer pixels, bool smooth)
    : pixels_(std::move(pixels)), width_(pixels_.width), height_(pixels_.height), smooth_(smooth),
      id_(++g_textureIds) {}

std::shared_ptr<Texture> Texture::Create(PixelBuffer pixels, bool smooth) {
    return std::make_shared<Texture>(Key{}, std::move(pixels), smooth);
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<PixelBuffer()> paint, bool smooth) {
    auto t = std::make_shared<Texture>(Key{}, PixelBuffer{}, smooth);
    // The size is fixed before anything is painted, so layout can rely on it without running the
    // callback. Negative sizes become 0.
    t->width_ = std::max(0, width);
    t->height_ = std::max(0, height);
    t->deferral_ = std::make_unique<Deferral>();
    t->deferral_->paint = std::move(paint);
    return t;
}

// Runs the deferred callback on the first call. Other threads that arrive meanwhile wait in
// call_once and then see the finished pixels. If the callback throws, the flag stays unset and the
// next call tries again.
const PixelBuffer& Texture::pixels() const {
    if (deferral_) {
        Deferral& d = *deferral_;
        auto* self = const_cast<Texture*>(this);
        std::call_once(d.once, [&d, self] {
            PixelBuffer painted = d.paint ? d.paint() : PixelBuffer{};
            // The size was promised when the texture was made; a picture of
            // another size is fitted to it rather than trusted.
            if (painted.width != self->width_ || painted.height != self->height_) {
                Log::Write("Texture: deferred picture is ", painted.width, "x", painted.height, ", not ",
                           self->width_, "x", self->height_, "; left blank");
                painted = PixelBuffer(self->width_, self->height_);
            }
            self->pixels_ = std::move(painted);
            // Dropping the callback releases whatever it captured, which is of no use once the
            // pixels exist.
            d.paint = nullptr;
            d.painted = true;
        });
    }
    return pixels_;
}

PixelBuffer& Texture::mutablePixels() {
    // Any deferred painting has to happen before the caller edits; otherwise the first later read
    // would overwrite those edits with the callback's picture.
    pixels();
    return pixels_;
}

bool Texture::painted() const { return !deferral_ || deferral_->painted; }

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
    Sprite s;
    s.texture = std::move(texture);
    s.pixelsPerUnit = pixelsPerUnit;
    s.pivot = pivot;
    return s;
}

Rect Sprite::pixelRegion() const {
    // An explicit region wins only if both its sides are positive; otherwise the whole texture is
    // used.
    if (region.w > 0 && region.h > 0) return region;
    if (!texture) return {};
    return {0, 0, float(texture->width()), float(texture->height())};
}

Vec2 Sprite::size() const {
    Rect r = pixelRegion();
    // A zero or negative density falls back to 100 pixels per unit, which also avoids a division
    // by zero: a 200 by 100 region then measures 2 by 1.
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return {r.w / ppu, r.h / ppu};
}

// ---------------------------------------------------------------- recording

void PaintRecording::Reset(Vec2 size) {
    size_ = size;
    vertices_.clear();
    calls_.clear();
    items_.clear();
    clipped_ = false;
}

// Copies the vertices but keeps only a pointer to the texture, so the texture must live until the
// last Play. Its id and version are stored as well, which lets SameAs compare without touching the
// texture.
void PaintRecording::Triangles(const std::vector<Vertex>& vertices, const Texture* texture) {
    Call c;
    c.first = vertices_.size();
    c.count = vertices.size();
    c.texture = texture;
    if (texture) {
        c.textureId = texture->id();
        c.textureVersion = texture->version();
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    calls_.push_back(c);
    // Calls made before the first BeginItem are kept but belong to no item, and an empty batch
    // must not reach vertices[0].
    if (items_.empty() || vertices.empty()) return;
    Item& item = items_.back();
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    // The first batch sets the bounds and later ones widen them. Without the drew flag, the
    // initial empty rectangle would pull the origin into every item's bounds.
    if (item.drew) {
        x0 = std::min(x0, item.bounds.x);
        y0 = std::min(y0, item.bounds.y);
        x1 = std::max(x1, item.bounds.xMax());
        y1 = std::max(y1, item.bounds.yMax());
    }
    item.bounds = {x0, y0, x1 - x0, y1 - y0};
    item.drew = true;
}

void PaintRecording::SetClip(const Rect* clip) {
    Call c;
    c.setsClip = true;
    c.clipped = clip != nullptr;
    if (clip) c.clip = *clip;
    calls_.push_back(c);
    clipped_ = c.clipped;
    clip_ = c.clip;
}

void PaintRecording::BeginItem(uint64_t id) {
    // Closes the previous item at the current call count, so that items cover consecutive ranges
    // of calls.
    Finish();
    // The new item starts with an empty range and remembers the clip in force, which was set by an
    // earlier item's calls and would otherwise be unknown when this item is played alone.
    items_.push_back({id, calls_.size(), calls_.size(), clipped_, clip_, false, {}, 0});
}

void PaintRecording::Finish() {
    if (!items_.empty()) items_.back().endCall = calls_.size();
}

// Compares call by call, cheap fields first and vertex bytes last. Offsets into the vertex arrays
// are left out because equal items may sit at different places. Textures match by id and version,
// since an address may be reused after a texture is freed. Both items must have been ended by
// BeginItem or Finish.
bool PaintRecording::SameAs(const Item& mine, const PaintRecording& other, const Item& theirs) const {
    const size_t n = mine.endCall - mine.firstCall;
    if (n != theirs.endCall - theirs.firstCall || mine.clippedAtStart != theirs.clippedAtStart ||
        (mine.clippedAtStart && !(mine.clipAtStart == theirs.clipAtStart)))
        return false;
    for (size_t i = 0; i < n; ++i) {
        const Call& a = calls_[mine.firstCall + i];
        const Call& b = other.calls_[theirs.firstCall + i];
        if (a.setsClip != b.setsClip || a.count != b.count || a.textureId != b.textureId ||
            a.textureVersion != b.textureVersion || a.clipped != b.clipped || (a.clipped && !(a.clip == b.clip)))
            return false;
        // Bit for bit: the same numbers draw the same pixels.
        if (a.count && std::memcmp(&vertices_[a.first], &other.vertices_[b.first], a.count * sizeof(Vertex)) != 0)
            return false;
    }
    return true;
}

// Sets the clip first, as the target may still hold the one left by whatever was drawn before.
void PaintRecording::Play(const Item& item, PaintTarget& target) const {
    target.SetClip(item.clippedAtStart ? &item.clipAtStart : nullptr);
    for (size_t i = item.firstCall; i < item.endCall; ++i) {
        const Call& c = calls_[i];
        if (c.setsClip) {
            target.SetClip(c.clipped ? &c.clip : nullptr);
            continue;
        }
        // The scratch vector keeps its capacity between calls. It belongs to the recording, so two
        // threads must not play the same recording at once.
        scratch_.assign(vertices_.begin() + static_cast<long>(c.first),
                        vertices_.begin() + static_cast<long>(c.first + c.count));
        target.Triangles(scratch_, c.texture);
    }
}

// ---------------------------------------------------------------- painter

Painter::Painter(PaintTarget& target) : target_(target) {}

// Saves the number of open clips beside the transform, so one Pop undoes both.
void Painter::Push() {
    stack_.push_back(transform_);
    clipMarks_.push_back(clips_.size());
}

void Painter::Pop() {
    if (stack_.empty()) return;
    transform_ = stack_.back();
    stack_.pop_back();
    size_t mark = clipMarks_.back();
    clipMarks_.pop_back();
    // Ends the clips opened since the matching Push. The target is told only when the depth
    // differs, which spares a call for the common Push and Pop without clips.
    if (clips_.size() != mark) {
        clips_.resize(mark);
        target_.SetClip(clips_.empty() ? nullptr : &clips_.back());
    }
}

// Clips are kept in target coordinates, so later transform changes do not move them. A rotated
// rectangle clips to its bounding box. Intersecting with the enclosing clip means that a nested
// one can only narrow the area.
void Painter::PushClip(const Rect& r) {
    Rect bounds = transform_.MapRect(r);
    if (!clips_.empty()) bounds = bounds.Intersect(clips_.back());
    clips_.push_back(bounds);
    target_.SetClip(&clips_.back());
}

void Painter::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    target_.SetClip(clips_.empty() ? nullptr : &clips_.back());
}

// Maps the positions in place, so the vector must hold local coordinates on entry and must not be
// emitted a second time.
void Painter::Emit(std::vector<Vertex>& v, const Texture* texture) {
    if (v.empty()) return;
    for (auto& vert : v) vert.position = transform_.Apply(vert.position);
    target_.Triangles(v, texture);
}

// Aims at one segment per 5 target pixels of circumference, so curves stay smooth when scaled up.
// A radius of 50 pixels gives 62 segments; small circles stop at 12 and large ones at 160.
int Painter::SegmentsFor(float radius) const {
    float px = std::fabs(radius) * transform_.ScaleFactor();
    return std::clamp(int(2 * kPi * px / 5.f), 12, 160);
}

void Painter::FillTriangles(const std::vector<Vertex>& vertices, const Texture* texture) {
    std::vector<Vertex>& v = Scratch();
    // Rounds the count down to whole triangles: of 8 vertices the first 6 are drawn.
    v.assign(vertices.begin(), vertices.begin() + static_cast<long>(vertices.size() / 3 * 3));
    Emit(v, texture);
}

void Painter::FillRect(const Rect& r, Color color) {
    std::vector<Vertex>& v = Scratch();
    Quad(v, {r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}, color);
    Emit(v, nullptr);
}

void Painter::StrokeRect(const Rect& r, Color color, float width) {
    // The stroke lies inside the rectangle so a framed box keeps its size.
    width = std::min({width, r.w / 2, r.h / 2});
    // The width was capped at half of each side, so this also catches rectangles with no area.
    if (width <= 0) return;
    FillRect({r.x, r.y, r.w, width}, color);
    FillRect({r.x, r.yMax() - width, r.w, width}, color);
    // The side strips leave out the corners already covered by the first two, or a translucent
    // colour would show darker there. A 10 by 6 box with width 2 gets side strips of 2 by 2.
    FillRect({r.x, r.y + width, width, r.h - 2 * width}, color);
    FillRect({r.xMax() - width, r.y + width, width, r.h - 2 * width}, color);
}

void Painter::FillRotatedRect(Vec2 center, Vec2 size, float degrees, Color color) {
    Push();
    Translate(center);
    Rotate(degrees);
    // Drawn around the local origin, which Translate has put at the centre, so the rotation turns
    // the box about its own middle.
    FillRect(Rect::FromCenter({}, size), color);
    Pop();
}

void Painter::FillRoundedRect(const Rect& r, float radius, Color color) {
    auto pts = RoundedRectPoints(r, radius, std::max(3, SegmentsFor(radius) / 4));
    std::vector<Vertex>& v = Scratch();
    Vec2 c = r.center();
    // A fan from the centre fills the shape because it is convex; the modulo joins the last point
    // to the first.
    for (size_t i = 0; i < pts.size(); ++i) Tri(v, c, pts[i], pts[(i + 1) % pts.size()], color);
    Emit(v, nullptr);
}

void Painter::StrokeRoundedRect(const Rect& r, float radius, Color color, float width) {
    StrokePolyline(RoundedRectPoints(r, radius, std::max(3, SegmentsFor(radius) / 4)), color, width, true);
}

void Painter::FillGradientRect(const Rect& r, Color from, Color to, bool vertical) {
    // Corners are named x then y. A vertical gradient has from along the r.y edge and to along the
    // yMax edge; a horizontal one runs from r.x to xMax.
    Color c00 = from, c10 = vertical ? from : to, c11 = to, c01 = vertical ? to : from;
    std::vector<Vertex>& v = Scratch();
    v.assign({
        {{r.x, r.y}, c00, {}}, {{r.xMax(), r.y}, c10, {}}, {{r.xMax(), r.yMax()}, c11, {}},
        {{r.x, r.y}, c00, {}}, {{r.xMax(), r.yMax()}, c11, {}}, {{r.x, r.yMax()}, c01, {}},
    });
    Emit(v, nullptr);
}

void Painter::FillCircle(Vec2 center, float radius, Color color) { FillEllipse(center, {radius, radius}, color); }

void Painter::StrokeCircle(Vec2 center, float radius, Color color, float width) {
    StrokeEllipse(center, {radius, radius}, color, width);
}

void Painter::FillEllipse(Vec2 center, Vec2 radii, Color color) {
    // The larger radius sets the segment count, so the long side of a flat ellipse does not look
    // angular.
    auto pts = EllipsePoints(center, radii, SegmentsFor(std::max(radii.x, radii.y)));
    std::vector<Vertex>& v = Scratch();
    for (size_t i = 0; i < pts.size(); ++i) Tri(v, center, pts[i], pts[(i + 1) % pts.size()], color);
    Emit(v, nullptr);
}

void Painter::StrokeEllipse(Vec2 center, Vec2 radii, Color color, float width) {
    int n = SegmentsFor(std::max(radii.x, radii.y));
    // The stroke straddles the outline, unlike that of StrokeRect: radius 10 with width 4 covers 8
    // to 12. Both rings use the same n, so points with equal index face each other.
    auto outer = EllipsePoints(center, radii + Vec2{width / 2, width / 2}, n);
    auto inner = EllipsePoints(center, radii - Vec2{width / 2, width / 2}, n);
    std::vector<Vertex>& v = Scratch();
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        Quad(v, inner[i], outer[i], outer[j], inner[j], color);
    }
    Emit(v, nullptr);
}

void Painter::FillArc(Vec2 center, float radius, float startDeg, float sweepDeg, Color color, float innerRadius) {
    if (sweepDeg == 0 || radius <= 0) return;
    // More than a full turn would cover the same area again and show in translucent colours. The
    // sign is kept, and a negative sweep runs clockwise with y up.
    sweepDeg = std::clamp(sweepDeg, -360.f, 360.f);
    int n = SegmentsFor(radius);
    auto outer = EllipsePoints(center, {radius, radius}, n, startDeg, sweepDeg);
    std::vector<Vertex>& v = Scratch();
    if (innerRadius > 0) {
        auto inner = EllipsePoints(center, {innerRadius, innerRadius}, n, startDeg, sweepDeg);
        size_t count = std::min(outer.size(), inner.size());
        bool closed = std::fabs(sweepDeg) >= 360.f;
        // An open arc stops one point early, because the last has no successor and the modulo
        // would join it back to the start. Four points make 3 quads when open and 4 when closed.
        for (size_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
            size_t j = (i + 1) % count;
            Quad(v, inner[i], outer[i], outer[j], inner[j], color);
        }
    } else {
        bool closed = std::fabs(sweepDeg) >= 360.f;
        for (size_t i = 0; i + (closed ? 0 : 1) < outer.size(); ++i)
            Tri(v, center, outer[i], outer[(i + 1) % outer.size()], color);
    }
    Emit(v, nullptr);
}

// Fills a simple outline, convex or not, by cutting off one corner triangle at a time until three
// points remain. Points may come in either winding, and fewer than three draw nothing.
void Painter::FillPolygon(const std::vector<Vec2>& points, Color color) {
    if (points.size() < 3) return;
    // Ear clipping: good for the few dozen points a court line or a jersey has.
    std::vector<Vec2> p = points;
    // Sums twice the signed area: the unit square listed counter-clockwise gives 2. A negative sum
    // means clockwise, and the points are then reversed, because the corner test below takes a
    // positive cross product as convex.
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(p.begin(), p.end());
    std::vector<Vertex>& v = Scratch();
    // An upper bound on passes, 108 for 10 points. Each pass removes a point or leaves the loop,
    // so the count is a backstop rather than the usual way out.
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            if (Cross(a, b, c) <= 0) continue;  // reflex corner
            bool inside = false;
            // A corner may be cut only if no other point lies in its triangle or on its edge;
            // otherwise the triangle would cover area outside the outline.
            for (size_t k = 0; k < p.size() && !inside; ++k) {
                if (k == i || k == (i + 1) % p.size() || k == (i + p.size() - 1) % p.size()) continue;
                inside = InTriangle(p[k], a, b, c);
            }
            if (inside) continue;
            Tri(v, a, b, c, color);
            p.erase(p.begin() + long(i));
            clipped = true;
            // The indices have shifted after the erase, so the search starts again from the first
            // point.
            break;
        }
        if (!clipped) break;  // degenerate (self-touching) outline: fan the rest
    }
    // With three points left this adds the single last triangle.
    for (size_t i = 1; i + 1 < p.size(); ++i) Tri(v, p[0], p[i], p[i + 1], color);
    Emit(v, nullptr);
}

void Painter::DrawLine(Vec2 a, Vec2 b, Color color, float width) {
    Vec2 d = (b - a).Normalized();
    // Without a direction there is no side to widen towards, so a line between equal points draws
    // nothing.
    if (d == Vec2{}) return;
    // Half the width at right angles to the line: width 4 along (1,0) gives (0,2), added on one
    // side and subtracted on the other.
    Vec2 n{-d.y * width / 2, d.x * width / 2};
    std::vector<Vertex>& v = Scratch();
    Quad(v, a + n, a - n, b - n, b + n, color);
    Emit(v, nullptr);
}

void Painter::StrokePolyline(const std::vector<Vec2>& points, Color color, float width, bool closed) {
    if (points.size() < 2) return;
    size_t n = points.size();
    // A closed line has one more segment, from the last point to the first: 4 points make 4
    // segments instead of 3.
    size_t segments = closed ? n : n - 1;
    std::vector<Vertex>& v = Scratch();
    // The unit normal of the segment that starts at point i; the modulo lets the last point lead
    // back to the first.
    auto normalAt = [&](size_t i) {
        Vec2 d = (points[(i + 1) % n] - points[i]).Normalized();
        return Vec2{-d.y, d.x};
    };
    // Mitred joins (capped so sharp corners do not spike) keep the stroke one
    // piece, which matters for translucent colours.
    auto offsetAt = [&](size_t i) -> Vec2 {
        bool hasPrev = closed || i > 0;
        bool hasNext = closed || i + 1 < n;
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at i = 0.
        Vec2 nPrev = hasPrev ? normalAt((i + n - 1) % n) : Vec2{};
        Vec2 nNext = hasNext ? normalAt(i % n) : Vec2{};
        if (!hasPrev) return nNext * (width / 2);
        if (!hasNext) return nPrev * (width / 2);
        // The join points along the average of both normals and is lengthened by the cosine of
        // half the turn, so the edges keep their distance from the line. A right-angle corner with
        // width 4 gives 2 / 0.707, about 2.83.
        Vec2 m = (nPrev + nNext).Normalized();
        float cosHalf = m.x * nNext.x + m.y * nNext.y;
        // Limits the join to four times half the width, so at width 4 a sharp corner reaches at
        // most 8 from its point.
        if (cosHalf < 0.25f) cosHalf = 0.25f;
        return m * (width / 2 / cosHalf);
    };
    for (size_t s = 0; s < segments; ++s) {
        size_t i = s, j = (s + 1) % n;
        // Neighbouring segments compute the same offset at their shared point, so their quads meet
        // along one edge.
        Vec2 oi = offsetAt(i), oj = offsetAt(j);
        Quad(v, points[i] + oi, points[i] - oi, points[j] - oj, points[j] + oj, color);
    }
    Emit(v, nullptr);
}

void Painter::DrawTexture(const Texture& texture, const Rect& dst, Color tint, const Rect* region, bool flipX,
                          bool flipY) {
    if (texture.width() <= 0 || texture.height() <= 0) return;
    // Texture coordinates run from 0 to 1, while region is in pixels: x 16 and width 32 in a
    // texture 64 wide give 0.25 to 0.75.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (region) {
        u0 = region->x / float(texture.width());
        v0 = region->y / float(texture.height());
        u1 = region->xMax() / float(texture.width());
        v1 = region->yMax() / float(texture.height());
    }
    // Swapping the coordinates mirrors the picture inside dst; the rectangle itself does not move.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Texture rows run from the top, so the rectangle's top edge takes v0.
    std::vector<Vertex>& v = Scratch();
    v.assign({
        {{dst.x, dst.y}, tint, {u0, v1}},      {{dst.xMax(), dst.y}, tint, {u1, v1}},
        {{dst.xMax(), dst.yMax()}, tint, {u1, v0}}, {{dst.x, dst.y}, tint, {u0, v1}},
        {{dst.xMax(), dst.yMax()}, tint, {u1, v0}}, {{dst.x, dst.yMax()}, tint, {u0, v0}},
    });
    Emit(v, &texture);
}

void Painter::DrawSprite(const Sprite& sprite, Color tint, bool flipX, bool flipY) {
    if (!sprite.texture) return;
    Rect region = sprite.pixelRegion();
    Vec2 size = sprite.size();
    // The pivot is a fraction of the size and lands on the local origin: pivot 0.5, 0.5 centres
    // the sprite there.
    Rect dst{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
    // Flipping mirrors about the pivot, so the rectangle moves too. With pivot 0.25 and width 4 it
    // spans -1 to 3, and flipped -3 to 1.
    if (flipX) dst.x = -(1 - sprite.pivot.x) * size.x;
    if (flipY) dst.y = -(1 - sprite.pivot.y) * size.y;
    DrawTexture(*sprite.texture, dst, tint, &region, flipX, flipY);
}

namespace {
// Text is rasterised at the pixel size it covers on the canvas, so labels stay
// sharp whatever the transform's scale.
int RasterSize(float size, float scale) { return std::clamp(int(std::lround(size * scale)), 1, 512); }
}  // namespace

// Measures at the pixel size DrawText would use and divides back into local units, so both agree
// on line breaks for the same width and transform. At scale 2, size 16 is measured at 32 pixels
// and the result halved.
Vec2 Painter::MeasureText(const std::string& utf8, float size, float maxWidth) const {
    Font& font = Font::Default();
    // The lower bound keeps the divisions below finite when the transform has collapsed to
    // nothing.
    float scale = std::max(transform_.ScaleFactor(), 1e-4f);
    int px = RasterSize(size, scale);
    auto lines = font.Wrap(utf8, px, maxWidth > 0 ? maxWidth * scale : 0);
    float w = 0;
    for (auto& l : lines) w = std::max(w, font.Measure(l, px).x);
    return {w / scale, float(lines.size()) * font.LineHeight(px) / scale};
}

// Draws one line downwards from topLeft, with y up. For a line height of 20 and a texture 16 high,
// the picture spans 2 to 18 below the top, leaving 2 on each side.
void Painter::TextLine(const std::string& line, Vec2 topLeft, float lineHeight, float size, Color color) {
    float scale = std::max(transform_.ScaleFactor(), 1e-4f);
    auto tex = Font::Default().Render(line, RasterSize(size, scale));
    // A line without a picture draws nothing but keeps its place, since DrawText works out each
    // position from the line index.
    if (!tex) return;
    float w = tex->width() / scale, h = tex->height() / scale;
    // Centred in its line so extra line spacing splits evenly above and below.
    DrawTexture(*tex, {topLeft.x, topLeft.y - (lineHeight + h) / 2, w, h}, color);
}

// Wraps, aligns and draws the text, and returns the widest line and the total height in local
// units. The box guides wrapping and alignment but does not clip, so long text runs past it.
Vec2 Painter::DrawText(const std::string& utf8, const Rect& box, const TextStyle& style) {
    if (utf8.empty() || style.size <= 0) return {};
    Font& font = Font::Default();
    float scale = std::max(transform_.ScaleFactor(), 1e-4f);
    int px = RasterSize(style.size, scale);
    auto lines = font.Wrap(utf8, px, style.wrap && box.w > 0 ? box.w * scale : 0);
    float lineHeight = font.LineHeight(px) / scale * style.lineSpacing;
    float total = lineHeight * float(lines.size());
    // Relies on the alignment values running row by row, three to a row from the top left: 5 gives
    // row 1 and column 2, the middle right.
    int anchor = static_cast<int>(style.alignment);
    int row = anchor / 3, col = anchor % 3;
    // The top of the whole block: flush with the box top, centred, or raised so that the last line
    // ends at the bottom edge.
    float top = row == 0 ? box.yMax() : row == 1 ? box.center().y + total / 2 : box.y + total;
    float widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        float w = font.Measure(lines[i], px).x / scale;
        widest = std::max(widest, w);
        float x = col == 0 ? box.x : col == 1 ? box.center().x - w / 2 : box.xMax() - w;
        Vec2 at{x, top - lineHeight * float(i)};
        if (style.outline.a > 0) {
            // The outline is eight shifted copies drawn before the text, which then covers their
            // middle. The shift is 6 percent of the size but at least 1 unit: size 50 gives 3,
            // size 10 gives 1.
            float o = std::max(1.f, style.size * 0.06f);
            const Vec2 offsets[8] = {{o, 0}, {-o, 0}, {0, o}, {0, -o}, {o, o}, {-o, o}, {o, -o}, {-o, -o}};
            for (auto off : offsets) TextLine(lines[i], at + off, lineHeight, style.size, style.outline);
        }
        TextLine(lines[i], at, lineHeight, style.size, style.color);
    }
    return {widest, total};
}

}  // namespace corvana
