#include "platform/Video.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/DeviceLibraries.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/SdlPixels.h"
#include "platform/Ui.h"

namespace corvana {

namespace {

SDL_Color ToSdl(Color c) {
    Color32 c32 = Color32::From(c);
    return {c32.r, c32.g, c32.b, c32.a};
}

// A rectangle standing upright, drawn as the two triangles Painter makes of
// one (bottom-left, bottom-right, top-right; bottom-left, top-right,
// top-left), in logical units with y up; a mirroring transform only swaps its
// corners, which come back in place here.
struct Upright {
    float x0, y0, x1, y1;
    Color bottomLeft, bottomRight, topRight, topLeft;
    Vec2 uvBottomLeft, uvBottomRight, uvTopRight, uvTopLeft;
};

std::optional<Upright> AsUpright(const std::vector<Vertex>& v) {
    if (v.size() != 6) return std::nullopt;
    const Vertex *bl = &v[0], *br = &v[1], *tr = &v[2], *tl = &v[5];
    if (!(v[3].position == bl->position) || !(v[4].position == tr->position) || !(v[3].color == bl->color) ||
        !(v[4].color == tr->color) || !(v[3].uv == bl->uv) || !(v[4].uv == tr->uv))
        return std::nullopt;
    if (bl->position.y != br->position.y || tl->position.y != tr->position.y || bl->position.x != tl->position.x ||
        br->position.x != tr->position.x)
        return std::nullopt;
    if (br->position.x < bl->position.x) {
        std::swap(bl, br);
        std::swap(tl, tr);
    }
    if (tl->position.y < bl->position.y) {
        std::swap(bl, tl);
        std::swap(br, tr);
    }
    if (!(br->position.x > bl->position.x) || !(tl->position.y > bl->position.y)) return std::nullopt;
    return Upright{bl->position.x, bl->position.y, tr->position.x, tr->position.y,
                   bl->color,      br->color,      tr->color,      tl->color,
                   bl->uv,         br->uv,         tr->uv,         tl->uv};
}

// Draws Painter triangles with SDL_RenderGeometry; uploads code-made textures
// on first use and again when their version changes.
class SdlTarget : public PaintTarget {
public:
    SdlTarget(SDL_Renderer* r, Vec2 logical) : renderer_(r), logical_(logical) {
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    ~SdlTarget() override { Release(); }

    Vec2 size() const override { return logical_; }

    void Triangles(const std::vector<Vertex>& vertices, const Texture* texture) override {
        SDL_Texture* tex = texture ? Upload(*texture) : nullptr;
        if (texture && !tex) return;
        if (software_ && (tex ? CopyUpright(vertices, *texture, tex) : FillUpright(vertices))) return;
        verts_.resize(vertices.size());
        bool opaque = true;
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vertex& v = vertices[i];
            verts_[i].position = {v.position.x, logical_.y - v.position.y};
            verts_[i].color = ToSdl(v.color);
            verts_[i].tex_coord = {v.uv.x, v.uv.y};
            opaque = opaque && verts_[i].color.a == 255;
        }
        // Blending an opaque colour gives the colour itself, but the software
        // renderer blends each triangle through a scratch picture of its
        // bounds; writing opaque flat triangles straight is the same pixels.
        UseBlend(opaque && !tex ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (SDL_RenderGeometry(renderer_, tex, verts_.data(), int(verts_.size()), nullptr, 0) != 0 && !warned_) {
            warned_ = true;  // once: the same failure would repeat every frame
            Log::Write("Video: SDL_RenderGeometry failed: ", SDL_GetError());
        }
    }

    void SetClip(const Rect* clip) override {
        if (!clip) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        int x0 = int(std::floor(clip->x)), x1 = int(std::ceil(clip->xMax()));
        int top = int(std::floor(logical_.y - clip->yMax())), bottom = int(std::ceil(logical_.y - clip->y));
        SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
        if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // an empty clip must still hide everything
        SDL_RenderSetClipRect(renderer_, &r);
    }

    /// Frees the uploads of textures nobody holds any more, and the scaled
    /// copies of pictures gone or changed since.
    void Sweep() {
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (it->second.owner.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = cache_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = scaled_.begin(); it != scaled_.end();) {
            auto owner = it->second.owner.lock();
            if (!owner || owner->version() != it->first.version) {
                it = DropScaled(it);
            } else {
                ++it;
            }
        }
    }

    void Release() {
        for (auto& [id, e] : cache_) SDL_DestroyTexture(e.texture);
        cache_.clear();
        for (auto& [key, e] : scaled_) SDL_DestroyTexture(e.texture);
        scaled_.clear();
        scaledBytes_ = 0;
        if (kept_) SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }

    void Clear() override {
        holdsKept_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }

    /// Only an output that keeps its pixels from frame to frame (not a
    /// window's swapped buffers) may have just the parts drawn over last
    /// frame put back from the kept picture.
    void SetRestoresOnlyDrawnOver(bool on) { restoreDrawnOver_ = on; }

    // The kept picture is a target texture the size of the output, drawn with
    // the same logical size, scale and letterbox as the output itself, and
    // copied onto the output pixel for pixel.
    bool DrawKept(bool remake, const std::function<void(PaintTarget&)>& paint,
                  const std::vector<Rect>& drawnOver) override {
        int ow = 0, oh = 0;
        if (!SDL_RenderTargetSupported(renderer_) || SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 ||
            oh <= 0)
            return false;
        if (!kept_ || keptW_ != ow || keptH_ != oh) {
            if (kept_) SDL_DestroyTexture(kept_);
            kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, ow, oh);
            if (!kept_) {
                if (!keptWarned_) Log::Write("Video: SDL_CreateTexture (target) failed: ", SDL_GetError());
                keptWarned_ = true;
                return false;
            }
            SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
            keptW_ = ow;
            keptH_ = oh;
            remake = true;
        }
        const int lw = int(logical_.x), lh = int(logical_.y);
        if (remake) {
            if (SDL_SetRenderTarget(renderer_, kept_) != 0) {
                Log::Write("Video: SDL_SetRenderTarget failed: ", SDL_GetError());
                SDL_DestroyTexture(kept_);
                kept_ = nullptr;
                return false;
            }
            SDL_RenderSetLogicalSize(renderer_, lw, lh);
            Clear();
            paint(*this);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderTarget(renderer_, nullptr);
        }
        SDL_RenderSetLogicalSize(renderer_, 0, 0);  // also scale 1 and the whole output
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (remake || !restoreDrawnOver_ || !holdsKept_) {
            SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
        } else {
            // The output still holds the kept picture but where last frame drew over it.
            for (const SDL_Rect& r : dirty_) SDL_RenderCopy(renderer_, kept_, &r, &r);
        }
        SDL_RenderSetLogicalSize(renderer_, lw, lh);
        holdsKept_ = true;
        dirty_.clear();
        const float scale = std::min(float(ow) / logical_.x, float(oh) / logical_.y);
        const float x0 = (float(ow) - logical_.x * scale) / 2, y0 = (float(oh) - logical_.y * scale) / 2;
        for (const Rect& b : drawnOver) {
            // Output pixels, grown well past any rounding of the rasteriser.
            constexpr int kMargin = 4;
            const int left = std::max(0, int(std::floor(x0 + b.x * scale)) - kMargin);
            const int right = std::min(ow, int(std::ceil(x0 + b.xMax() * scale)) + kMargin);
            const int top = std::max(0, int(std::floor(y0 + (logical_.y - b.yMax()) * scale)) - kMargin);
            const int bottom = std::min(oh, int(std::ceil(y0 + (logical_.y - b.y) * scale)) + kMargin);
            if (right > left && bottom > top) dirty_.push_back({left, top, right - left, bottom - top});
        }
        return true;
    }

private:
    // What the software renderer makes of textured and translucent triangles
    // is slow: it samples a texture pixel by pixel with two divisions each,
    // blends each translucent triangle through a scratch picture of its
    // bounds, and scales blits through scratch pictures too. Pictures and
    // fills drawn as one upright rectangle (text, heads, icons, panels' flat
    // parts, bars, backdrop gradients) go as blits and rectangle fills on
    // whole output pixels instead, which is what the triangles would cover.

    // The output pixels (from the letterbox's corner, rows from the top) the
    // rectangle's triangles cover: SDL takes the integer part of each scaled
    // corner and fills the pixels whose centres fall inside, so shapes drawn
    // either way meet without a seam. False when SDL reports no scale.
    bool PixelsOf(const Upright& q, SDL_Rect& out) const {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(renderer_, &sx, &sy);
        if (!(sx > 0) || !(sy > 0)) return false;
        const float top = logical_.y - q.y1, bottom = logical_.y - q.y0;  // as Triangles hands them to SDL
        const int left = int(q.x0 * sx), right = int(q.x1 * sx), topPx = int(top * sy), bottomPx = int(bottom * sy);
        out = {left, topPx, right - left, bottomPx - topPx};
        return true;
    }

    // The logical rectangle SDL turns back into exactly those pixels: it takes
    // the integer part of each scaled coordinate, so a quarter pixel inside
    // lands on the pixel meant, whichever side of zero.
    SDL_FRect LogicalOf(const SDL_Rect& px) const {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(renderer_, &sx, &sy);
        auto at = [](int p, float scale) { return (float(p) + (p < 0 ? -0.25f : 0.25f)) / scale; };
        return {at(px.x, sx), at(px.y, sy), (float(px.w) + 0.25f) / sx, (float(px.h) + 0.25f) / sy};
    }

    void UseBlend(SDL_BlendMode mode) {
        if (mode != blendMode_) {
            SDL_SetRenderDrawBlendMode(renderer_, mode);
            blendMode_ = mode;
        }
    }

    // A flat or evenly graded rectangle as rectangle fills: one, or one a band
    // of output pixels of one colour along the grading.
    bool FillUpright(const std::vector<Vertex>& v) {
        std::optional<Upright> q = AsUpright(v);
        if (!q) return false;
        const bool vertical = q->bottomLeft == q->bottomRight && q->topLeft == q->topRight;
        const bool horizontal = q->bottomLeft == q->topLeft && q->bottomRight == q->topRight;
        if (!vertical && !horizontal) return false;
        SDL_Rect px;
        if (!PixelsOf(*q, px)) return false;
        if (px.w <= 0 || px.h <= 0) return true;  // covers no pixel centre: nothing drawn either way
        const Color32 corners[3] = {Color32::From(q->bottomLeft), Color32::From(q->topLeft),
                                    Color32::From(q->bottomRight)};
        const bool opaque = corners[0].a == 255 && corners[1].a == 255 && corners[2].a == 255;
        UseBlend(opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        auto fill = [&](const SDL_Rect& r, Color32 c) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            const SDL_FRect f = LogicalOf(r);
            return SDL_RenderFillRectF(renderer_, &f) == 0;
        };
        if (vertical && horizontal) return fill(px, corners[0]);
        // The colour of each row (or column) of pixels, weighted at its centre
        // between the edges and truncated, as SDL interpolates the triangles;
        // runs of one colour go as one fill.
        const Color32 first = vertical ? corners[1] : corners[0], last = vertical ? corners[0] : corners[2];
        const int n = vertical ? px.h : px.w;
        auto colourAt = [&](int i) {
            const int k = 2 * i + 1, d = 2 * n;
            auto mix = [&](uint8_t a, uint8_t b) { return uint8_t((int(a) * (d - k) + int(b) * k) / d); };
            return Color32{mix(first.r, last.r), mix(first.g, last.g), mix(first.b, last.b), mix(first.a, last.a)};
        };
        bool ok = true;
        int runStart = 0;
        Color32 runColour = colourAt(0);
        for (int i = 1; i <= n; ++i) {
            const Color32 c = i < n ? colourAt(i) : Color32{};
            if (i < n && c == runColour) continue;
            const SDL_Rect band = vertical ? SDL_Rect{px.x, px.y + runStart, px.w, i - runStart}
                                           : SDL_Rect{px.x + runStart, px.y, i - runStart, px.h};
            ok = fill(band, runColour) && ok;
            runStart = i;
            runColour = c;
        }
        return ok;
    }

    // A picture drawn upright as one quad (what DrawTexture makes, mirrored or
    // not) as a plain blended blit at its own size: from the picture itself
    // when its region is the drawn size and it is not tinted, else from a copy
    // made once at the drawn size, mirroring and tint (a tinted blit takes
    // SDL's generic per-pixel path). False when the quad is not such a picture.
    bool CopyUpright(const std::vector<Vertex>& v, const Texture& t, SDL_Texture* tex) {
        std::optional<Upright> q = AsUpright(v);
        if (!q || !(q->bottomLeft == q->topLeft) || !(q->bottomLeft == q->bottomRight) ||
            !(q->bottomLeft == q->topRight))
            return false;
        float u0 = q->uvBottomLeft.x, u1 = q->uvTopRight.x, vTop = q->uvTopRight.y, vBottom = q->uvBottomLeft.y;
        if (q->uvTopLeft.x != u0 || q->uvBottomRight.x != u1 || q->uvTopLeft.y != vTop || q->uvBottomRight.y != vBottom)
            return false;
        const bool flipX = u1 < u0, flipY = vBottom < vTop;  // v runs from the top
        if (flipX) std::swap(u0, u1);
        if (flipY) std::swap(vTop, vBottom);
        // The region in whole texture pixels, as sprites give it.
        const float fx = u0 * float(t.width()), fy = vTop * float(t.height());
        const float fw = (u1 - u0) * float(t.width()), fh = (vBottom - vTop) * float(t.height());
        const SDL_Rect src{int(std::lround(fx)), int(std::lround(fy)), int(std::lround(fw)), int(std::lround(fh))};
        constexpr float kTexel = 1e-3f;
        if (src.w <= 0 || src.h <= 0 || std::fabs(float(src.x) - fx) > kTexel || std::fabs(float(src.y) - fy) > kTexel ||
            std::fabs(float(src.w) - fw) > kTexel || std::fabs(float(src.h) - fh) > kTexel)
            return false;
        SDL_Rect px;
        if (!PixelsOf(*q, px)) return false;
        if (px.w <= 0 || px.h <= 0) return true;  // covers no pixel centre: nothing drawn either way
        const Color32 tint = Color32::From(q->bottomLeft);
        if (tint.a == 0) return true;
        SDL_Texture* from = tex;
        SDL_Rect region = src;
        if (px.w != src.w || px.h != src.h || flipX || flipY || !(tint == Color32{255, 255, 255, 255})) {
            from = ScaledCopy(t, src, px.w, px.h, flipX, flipY, tint);
            if (!from) return false;
            region = {0, 0, px.w, px.h};
        }
        const SDL_FRect dst = LogicalOf(px);
        return SDL_RenderCopyF(renderer_, from, &region, &dst) == 0;
    }

    struct ScaledKey {
        uint64_t id;
        uint32_t version;
        int x, y, w, h;  // the region
        int outW, outH;
        bool flipX, flipY;
        Color32 tint;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const {
            size_t h = std::hash<uint64_t>()(k.id);
            const int tint = int(uint32_t(k.tint.r) | uint32_t(k.tint.g) << 8 | uint32_t(k.tint.b) << 16 | uint32_t(k.tint.a) << 24);
            for (int part : {int(k.version), k.x, k.y, k.w, k.h, k.outW, k.outH, int(k.flipX) * 2 + int(k.flipY), tint})
                h = h * 1000003u ^ std::hash<int>()(part);
            return h;
        }
    };
    struct Scaled {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };
    using ScaledMap = std::unordered_map<ScaledKey, Scaled, ScaledKeyHash>;
    // Enough for every picture on a screen at its drawn size; past it the
    // longest unused go.
    static constexpr size_t kMaxScaled = 512;
    static constexpr size_t kMaxScaledBytes = size_t(64) << 20;

    ScaledMap::iterator DropScaled(ScaledMap::iterator it) {
        SDL_DestroyTexture(it->second.texture);
        scaledBytes_ -= it->second.bytes;
        return scaled_.erase(it);
    }

    // The region of t scaled (smoothly, or to the nearest texel for a sharp
    // picture) to w x h, mirrored and tinted as asked.
    SDL_Texture* ScaledCopy(const Texture& t, const SDL_Rect& region, int w, int h, bool flipX, bool flipY,
                            Color32 tint) {
        const ScaledKey key{t.id(), t.version(), region.x, region.y, region.w, region.h, w, h, flipX, flipY, tint};
        ++useClock_;
        if (auto it = scaled_.find(key); it != scaled_.end()) {
            it->second.lastUse = useClock_;
            return it->second.texture;
        }
        const size_t bytes = size_t(w) * size_t(h) * 4;
        if (bytes > kMaxScaledBytes) return nullptr;
        while (!scaled_.empty() && (scaled_.size() >= kMaxScaled || scaledBytes_ + bytes > kMaxScaledBytes)) {
            auto oldest = scaled_.begin();
            for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
                if (it->second.lastUse < oldest->second.lastUse) oldest = it;
            DropScaled(oldest);
        }
        const PixelBuffer& px = t.pixels();
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(px.pixels.data()), px.width,
                                                               px.height, 32, px.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* tex = nullptr;
        if (from && to) {
            SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);  // copied as it is, alpha and all
            SDL_Rect r = region;
            const int rc = region.w == w && region.h == h ? SDL_BlitSurface(from, &r, to, nullptr)
                           : t.smooth()                   ? SDL_SoftStretchLinear(from, &r, to, nullptr)
                                                          : SDL_SoftStretch(from, &r, to, nullptr);
            if (rc == 0) {
                Mirror(*to, flipX, flipY);
                Tint(*to, tint);
                tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
                if (tex) {
                    SDL_UpdateTexture(tex, nullptr, to->pixels, to->pitch);
                    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
                }
            }
        }
        if (!tex && !scaledWarned_) {
            scaledWarned_ = true;  // once: the quad is drawn as triangles instead
            Log::Write("Video: scaled copy of a ", region.w, "x", region.h, " picture failed: ", SDL_GetError());
        }
        if (to) SDL_FreeSurface(to);
        if (from) SDL_FreeSurface(from);
        if (!tex) return nullptr;
        scaled_.emplace(key, Scaled{t.weak_from_this(), tex, bytes, useClock_});
        scaledBytes_ += bytes;
        return tex;
    }

    // As SDL's colour and alpha modulation computes it.
    static void Tint(SDL_Surface& s, Color32 tint) {
        if (tint == Color32{255, 255, 255, 255}) return;
        for (int y = 0; y < s.h; ++y) {
            auto* px = reinterpret_cast<Color32*>(static_cast<uint8_t*>(s.pixels) + size_t(y) * size_t(s.pitch));
            for (int x = 0; x < s.w; ++x) {
                px[x].r = uint8_t(px[x].r * tint.r / 255);
                px[x].g = uint8_t(px[x].g * tint.g / 255);
                px[x].b = uint8_t(px[x].b * tint.b / 255);
                px[x].a = uint8_t(px[x].a * tint.a / 255);
            }
        }
    }

    static void Mirror(SDL_Surface& s, bool flipX, bool flipY) {
        auto* rows = static_cast<uint8_t*>(s.pixels);
        if (flipX)
            for (int y = 0; y < s.h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(rows + size_t(y) * size_t(s.pitch));
                std::reverse(row, row + s.w);
            }
        if (flipY)
            for (int y = 0; y < s.h / 2; ++y)
                std::swap_ranges(rows + size_t(y) * size_t(s.pitch), rows + size_t(y) * size_t(s.pitch) + size_t(s.w) * 4,
                                 rows + size_t(s.h - 1 - y) * size_t(s.pitch));
    }

    struct Entry {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        int w = 0, h = 0;
    };

    SDL_Texture* Upload(const Texture& t) {
        if (t.width() <= 0 || t.height() <= 0) return nullptr;
        auto it = cache_.find(t.id());
        if (it != cache_.end() && it->second.version == t.version() && it->second.w == t.width() &&
            it->second.h == t.height())
            return it->second.texture;
        if (it != cache_.end() && (it->second.w != t.width() || it->second.h != t.height())) {
            SDL_DestroyTexture(it->second.texture);
            cache_.erase(it);
            it = cache_.end();
        }
        if (it == cache_.end()) {
            SDL_Texture* tex =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
            if (!tex) {
                Log::Write("Video: SDL_CreateTexture failed: ", SDL_GetError());
                return nullptr;
            }
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, t.smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            Entry e;
            e.owner = t.weak_from_this();
            e.texture = tex;
            e.w = t.width();
            e.h = t.height();
            e.version = t.version() + 1;  // forces the first upload below
            it = cache_.emplace(t.id(), e).first;
        }
        SDL_UpdateTexture(it->second.texture, nullptr, t.pixels().pixels.data(), t.width() * 4);
        it->second.version = t.version();
        return it->second.texture;
    }

    SDL_Renderer* renderer_;
    Vec2 logical_;
    bool software_ = false;
    std::unordered_map<uint64_t, Entry> cache_;
    ScaledMap scaled_;
    size_t scaledBytes_ = 0;
    uint64_t useClock_ = 0;
    bool scaledWarned_ = false;
    std::vector<SDL_Vertex> verts_;
    bool warned_ = false;
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_BLEND;  // as set up
    SDL_Texture* kept_ = nullptr;
    int keptW_ = 0, keptH_ = 0;
    bool keptWarned_ = false;
    bool restoreDrawnOver_ = false;
    bool holdsKept_ = false;      // the output is the kept picture but for dirty_
    std::vector<SDL_Rect> dirty_;  // output pixels drawn over the kept picture last frame
};

// What the window and the offscreen target share: a renderer drawing the
// logical screen letterboxed onto its output.
class SdlVideoBase : public VideoBackend {
public:
    Vec2 logicalSize() const override { return logical_; }

    void Render(Engine& engine) override {
        lastEngine_ = &engine;
        DrawFrame(engine);
        Present();
    }

    bool ReadPixels(PixelBuffer& out) override {
        if (!renderer_) return false;
        if (needsRedrawToRead_ && lastEngine_ && Engine::HasCurrent() && &Engine::Current() == lastEngine_)
            DrawFrame(*lastEngine_);
        // The letterboxed picture without its bars, in output pixels. The rect
        // is ours so the buffer bounds what SDL may write, whatever its rounding.
        int ow = 0, oh = 0;
        if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return false;
        float scale = std::min(float(ow) / logical_.x, float(oh) / logical_.y);
        int w = std::clamp(int(std::lround(logical_.x * scale)), 1, ow);
        int h = std::clamp(int(std::lround(logical_.y * scale)), 1, oh);
        SDL_Rect rect{(ow - w) / 2, (oh - h) / 2, w, h};
        PixelBuffer buf(w, h);
        if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, buf.pixels.data(), w * 4) != 0) {
            Log::Write("Video: SDL_RenderReadPixels failed: ", SDL_GetError());
            return false;
        }
        out = std::move(buf);
        return true;
    }

    bool SaveScreenshot(const std::string& pngPath) override {
        PixelBuffer buf;
        if (!ReadPixels(buf)) return false;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(buf.pixels.data(), buf.width, buf.height, 32,
                                                            buf.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!s) {
            Log::Write("Video: SDL_CreateRGBSurfaceWithFormatFrom failed: ", SDL_GetError());
            return false;
        }
        bool ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
        if (!ok) Log::Write("Video: IMG_SavePNG(", pngPath, ") failed: ", IMG_GetError());
        SDL_FreeSurface(s);
        return ok;
    }

protected:
    bool Setup(SDL_Renderer* r, Vec2 logical) {
        renderer_ = r;
        logical_ = logical;
        if (SDL_RenderSetLogicalSize(r, int(logical.x), int(logical.y)) != 0)
            Log::Write("Video: SDL_RenderSetLogicalSize failed: ", SDL_GetError());
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        target_ = std::make_unique<SdlTarget>(r, logical);
        return true;
    }

    void Teardown() {
        target_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }

    void DrawFrame(Engine& engine) {
        if (!renderer_) return;
        engine.input().SetScreenSize(int(logical_.x), int(logical_.y));
        target_->Sweep();
        layers_.Render(engine, *target_);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }

    virtual void Present() {}

    SDL_Renderer* renderer_ = nullptr;
    Vec2 logical_{1920, 1080};
    std::unique_ptr<SdlTarget> target_;
    SceneLayers layers_;
    Engine* lastEngine_ = nullptr;
    bool needsRedrawToRead_ = false;  // a presented back buffer cannot be read back
};

class OffscreenVideo : public SdlVideoBase {
public:
    OffscreenVideo(SDL_Surface* surface, SDL_Renderer* r, Vec2 logical) : surface_(surface) {
        Setup(r, logical);
        target_->SetRestoresOnlyDrawnOver(true);  // one surface, never swapped
    }
    ~OffscreenVideo() override {
        Teardown();
        SDL_FreeSurface(surface_);
    }

    void PumpEvents(Engine& engine, AppEvents&) override {
        // No device events offscreen: input comes from whoever drives the engine.
        engine.input().SetScreenSize(int(logical_.x), int(logical_.y));
    }

private:
    SDL_Surface* surface_;
};

std::optional<Key> KeyFor(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;  // the device's back key
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

class WindowVideo : public SdlVideoBase {
public:
    WindowVideo(SDL_Window* w, SDL_Renderer* r, Vec2 logical) : window_(w) {
        Setup(r, logical);
        needsRedrawToRead_ = true;
        SDL_StopTextInput();  // on only while an input field is focused
    }
    ~WindowVideo() override {
        Teardown();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void PumpEvents(Engine& engine, AppEvents& events) override {
        InputState& in = engine.input();
        in.SetScreenSize(int(logical_.x), int(logical_.y));
        bool wantText = InputField::AnyFocused(engine);
        if (wantText != textInput_) {
            textInput_ = wantText;
            if (wantText) SDL_StartTextInput();
            else SDL_StopTextInput();
        }
        // Touches that ended last frame are gone; the rest stand still unless moved.
        bool touchesChanged = false;
        for (auto it = touches_.begin(); it != touches_.end();) {
            if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
                it = touches_.erase(it);
                touchesChanged = true;
            } else {
                it->phase = TouchPhase::Stationary;
                ++it;
            }
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                case SDL_APP_TERMINATING: events.quit = true; break;
                case SDL_APP_WILLENTERBACKGROUND: SetPaused(events, true); break;
                case SDL_APP_DIDENTERFOREGROUND: SetPaused(events, false); break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            SetFocused(events, false);
                            SetPaused(events, true);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                            SetFocused(events, true);
                            SetPaused(events, false);
                            break;
                        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(events, true); break;
                        case SDL_WINDOWEVENT_RESTORED: SetPaused(events, false); break;
                        case SDL_WINDOWEVENT_CLOSE: events.quit = true; break;
                        default: break;
                    }
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    if (e.key.repeat) break;
                    if (auto k = KeyFor(e.key.keysym.scancode)) {
                        if (e.type == SDL_KEYDOWN) in.PressKey(*k);
                        else in.ReleaseKey(*k);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as touches
                    mouse_ = {float(e.motion.x), logical_.y - float(e.motion.y)};
                    in.SetMouse(mouse_, mouseDown_);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    mouse_ = {float(e.button.x), logical_.y - float(e.button.y)};
                    mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                    in.SetMouse(mouse_, mouseDown_);
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    int id = int(e.tfinger.fingerId);
                    Vec2 pos = FingerToScreen(e.tfinger.x, e.tfinger.y);
                    Touch* t = nullptr;
                    for (auto& existing : touches_)
                        if (existing.fingerId == id) t = &existing;
                    if (e.type == SDL_FINGERDOWN) {
                        if (!t) {
                            touches_.push_back({id, pos, TouchPhase::Began});
                        } else {
                            t->position = pos;
                            t->phase = TouchPhase::Began;
                        }
                    } else if (t) {
                        t->position = pos;
                        if (e.type == SDL_FINGERUP) t->phase = TouchPhase::Ended;
                        else if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                    }
                    touchesChanged = true;
                    break;
                }
                case SDL_TEXTINPUT: in.TypeText(e.text.text); break;
                default: break;
            }
        }
        if (touchesChanged) in.SetTouches(touches_);
    }

protected:
    void Present() override { SDL_RenderPresent(renderer_); }

private:
    void SetFocused(AppEvents& events, bool on) {
        if (on == focused_) return;
        focused_ = on;
        events.focus = on;
    }
    void SetPaused(AppEvents& events, bool on) {
        if (on == paused_) return;
        paused_ = on;
        events.pause = on;
    }
    Vec2 FingerToScreen(float nx, float ny) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(renderer_, int(nx * float(ww)), int(ny * float(wh)), &lx, &ly);
        return {lx, logical_.y - ly};
    }

    SDL_Window* window_;
    bool textInput_ = false;
    bool focused_ = true;
    bool paused_ = false;
    bool mouseDown_ = false;
    Vec2 mouse_{};
    std::vector<Touch> touches_;
};

}  // namespace

std::unique_ptr<VideoBackend> CreateSdlWindow(const WindowConfig& config) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Write("Video: SDL_InitSubSystem(VIDEO) failed: ", SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     config.width, config.height, flags);
    if (!w) {
        Log::Write("Video: SDL_CreateWindow failed: ", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* r =
        SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Write("Video: SDL_CreateRenderer failed: ", SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::make_unique<WindowVideo>(w, r, Vec2{float(config.logicalWidth), float(config.logicalHeight)});
}

std::unique_ptr<VideoBackend> CreateOffscreenRenderer(int width, int height, int logicalWidth, int logicalHeight) {
    if (width <= 0 || height <= 0 || logicalWidth <= 0 || logicalHeight <= 0) {
        Log::Write("Video: offscreen size ", width, "x", height, " is not drawable");
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Write("Video: SDL_CreateRGBSurfaceWithFormat failed: ", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Write("Video: SDL_CreateSoftwareRenderer failed: ", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<OffscreenVideo>(s, r, Vec2{float(logicalWidth), float(logicalHeight)});
}

bool LoadImageFile(const std::string& path, PixelBuffer& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Write("Video: IMG_Load(", path, ") failed: ", IMG_GetError());
        return false;
    }
    return TakeSurfacePixels(loaded, out);
}

}  // namespace corvana
