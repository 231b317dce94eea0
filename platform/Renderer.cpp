/*
 * Draws the scene in sorted order through the main camera, with the canvases last.
 * SceneLayers::Render runs that pass into a recording and matches its items by id with the
 * previous frame's recording. Items that stayed the same can go into the target's kept picture,
 * and the others are played over it. The kept ids and the join waits carry over from one frame to
 * the next.
 */
#include "platform/Renderer.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace corvana {

namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

// Given "Back" and "Front", the indices become Default 0, Back 1, Front 2. Renderers store the
// index, not the name, so redefining the layers later can make a stored index mean another layer.
void SortingLayers::Define(const std::vector<std::string>& namesInDrawOrder) {
    auto& names = LayerNames();
    names = namesInDrawOrder;
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
}

int SortingLayers::IndexOf(const std::string& name) {
    auto& names = LayerNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return int(it - names.begin());
    names.push_back(name);
    return int(names.size()) - 1;
}

std::string SortingLayers::NameOf(int index) {
    auto& names = LayerNames();
    return index >= 0 && index < int(names.size()) ? names[size_t(index)] : std::string();
}

void SortingLayers::Reset() { LayerNames() = {"Default"}; }

void ShapeRenderer::Draw(Painter& p, const Camera&) {
    Color fill = Tinted(Colors::White);
    Color outline = Tinted(outlineColor);
    Rect box = Rect::FromCenter(offset, size);
    switch (shape) {
        case Shape::Rect:
            if (gradientTop.a > 0) p.FillGradientRect(box, fill, Tinted(gradientTop));
            else p.FillRect(box, fill);
            if (outlineWidth > 0 && outline.a > 0) p.StrokeRect(box, outline, outlineWidth);
            break;
        case Shape::RoundedRect:
            p.FillRoundedRect(box, cornerRadius, fill);
            if (outlineWidth > 0 && outline.a > 0) p.StrokeRoundedRect(box, cornerRadius, outline, outlineWidth);
            break;
        case Shape::Circle:
            p.FillCircle(offset, size.x / 2, fill);
            if (outlineWidth > 0 && outline.a > 0) p.StrokeCircle(offset, size.x / 2, outline, outlineWidth);
            break;
        case Shape::Ellipse:
            p.FillEllipse(offset, size / 2, fill);
            if (outlineWidth > 0 && outline.a > 0) p.StrokeEllipse(offset, size / 2, outline, outlineWidth);
            break;
        case Shape::Polygon: {
            std::vector<Vec2> pts;
            for (auto q : points) pts.push_back(q + offset);
            p.FillPolygon(pts, fill);
            if (outlineWidth > 0 && outline.a > 0) p.StrokePolyline(pts, outline, outlineWidth, true);
            break;
        }
        case Shape::Polyline: {
            std::vector<Vec2> pts;
            for (auto q : points) pts.push_back(q + offset);
            // A polyline is stroked in the fill colour; outlineColor and outlineWidth have no
            // effect on it.
            p.StrokePolyline(pts, fill, lineWidth, false);
            break;
        }
        case Shape::Custom:
            if (draw) draw(p, *this);
            break;
    }
}

void SpriteRenderer::Draw(Painter& p, const Camera&) {
    if (!sprite.texture) return;
    Vec2 natural = sprite.size();
    // Stretching needs both axes set; with one at zero the sprite keeps its natural size. A 2 x 1
    // sprite with drawSize 3 x 3 is scaled by 1.5 and 3.
    if (drawSize.x != 0 && drawSize.y != 0 && natural.x > 0 && natural.y > 0) {
        p.Push();
        p.Scale({drawSize.x / natural.x, drawSize.y / natural.y});
        p.DrawSprite(sprite, color, flipX, flipY);
        p.Pop();
    } else {
        p.DrawSprite(sprite, color, flipX, flipY);
    }
}

std::vector<Renderer*> SortedRenderers(Engine& engine) {
    std::vector<Renderer*> all;
    for (auto* r : engine.FindObjectsOfType<Renderer>())
        if (r->enabled()) all.push_back(r);
    std::stable_sort(all.begin(), all.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Ids break ties, so an unchanged scene gives the same sequence each frame and Render
        // finds its items again at the first look.
        return a->Id() < b->Id();
    });
    return all;
}

void RenderScene(Engine& engine, Painter& painter) {
    Vec2 canvas = painter.canvasSize();
    if (Camera* cam = Camera::main()) {
        // The background is an item under the camera's id, so it can join the kept picture as a
        // renderer can. Without a main camera, just the canvases are drawn.
        painter.BeginItem(cam->Id());
        painter.SetTransform(Affine::Identity());
        painter.FillRect({0, 0, canvas.x, canvas.y}, cam->backgroundColor);
        Affine view = cam->WorldToScreenMatrix();
        for (Renderer* r : SortedRenderers(engine)) {
            painter.BeginItem(r->Id());
            const Transform& t = r->gameObject().transform();
            painter.SetTransform(view * Affine::TRS(t.position(), t.rotation(), t.lossyScale()));
            r->Draw(painter, *cam);
        }
    }
    painter.SetTransform(Affine::Identity());
    DrawCanvases(engine, painter);
}

namespace {
constexpr uint32_t kSteadyFrames = 10;
// About 20 s at 60 frames a second: past it, an item still that long joins.
constexpr uint32_t kMostSteadyFrames = 1280;

// Whether two items' pixels may meet: their bounds grown by a pixel or two
// (rasterising rounds outward) overlap.
bool MayMeet(const Rect& a, const Rect& b) {
    // Gaps under 2 pixels count as meeting. With a ending at x = 10, b starting at 11 passes as 9
    // < 10, while b starting at 13 fails as 11 < 10.
    constexpr float kMargin = 2;
    return a.x - kMargin < b.xMax() && b.x - kMargin < a.xMax() && a.y - kMargin < b.yMax() &&
           b.y - kMargin < a.yMax();
}
}  // namespace

void SceneLayers::Render(Engine& engine, PaintTarget& target) {
    // The two recordings swap roles on each call: the older one is overwritten, while last frame's
    // stays whole for the comparison.
    PaintRecording& now = frames_[current_];
    const PaintRecording& before = frames_[1 - current_];
    current_ = 1 - current_;
    now.Reset(target.size());
    {
        Painter painter(now);
        RenderScene(engine, painter);
    }
    now.Finish();

    // An item may be in the kept picture when it drew the same as the frame
    // before and no item drawn each frame comes before it where it draws:
    // then drawing it first, under those, changes no pixel. To join, it must
    // have stayed the same a while, so that things which only pause now and
    // then do not have the picture made again and again.
    kept_.clear();
    redrawn_.clear();
    redrawnBounds_.clear();
    auto& items = now.items();
    const auto& previous = before.items();
    size_t hint = 0, nextKept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const PaintRecording::Item& item = items[i];
        // Items mostly come in the same order as last frame: look there first.
        const PaintRecording::Item* last = nullptr;
        if (hint < previous.size() && previous[hint].id == item.id) {
            last = &previous[hint];
        } else {
            for (size_t j = 0; j < previous.size(); ++j)
                if (previous[j].id == item.id) {
                    last = &previous[j];
                    hint = j;
                    break;
                }
        }
        // A new item leaves hint where it was. With A, B before and A, N, B now, N matches nothing
        // and B is still found at hint 1.
        if (last) ++hint;
        const bool same = last && now.SameAs(item, before, *last);
        items[i].steady = same ? last->steady + 1 : 0;
        // The kept items come in scene order too; one reordered only waits to join again.
        const bool wasKept = nextKept < keptIds_.size() && keptIds_[nextKept] == item.id;
        // If a kept item has gone from the scene, nextKept stays at its id and the kept items
        // after it count as not kept. They rejoin in this same frame if their steady count already
        // reaches their wait.
        if (wasKept) ++nextKept;
        const auto wait = joinAfter_.find(item.id);
        const uint32_t needed = wait == joinAfter_.end() ? kSteadyFrames : wait->second;
        bool keep = same && (wasKept || item.steady >= needed);
        if (keep && item.drew)
            for (const Rect& r : redrawnBounds_)
                if (MayMeet(r, item.bounds)) {
                    keep = false;
                    break;
                }
        // The wait goes from 10 to 20, then 40, and stops at 1280 after seven departures. An
        // unchanged item pushed out by a redrawn one beneath it is charged the same way.
        if (wasKept && !keep) joinAfter_[item.id] = std::min(needed * 2, kMostSteadyFrames);
        if (keep) {
            kept_.push_back(i);
        } else {
            redrawn_.push_back(i);
            if (item.drew) redrawnBounds_.push_back(item.bounds);
        }
    }

    // Forget the waits of items gone from the scene, now and then.
    if (joinAfter_.size() > 4 * items.size() + 256) {
        std::unordered_map<uint64_t, uint32_t> live;
        for (const auto& item : items)
            if (auto it = joinAfter_.find(item.id); it != joinAfter_.end()) live.insert(*it);
        joinAfter_.swap(live);
    }

    bool drewKept = false;
    if (!kept_.empty()) {
        bool sameSet = kept_.size() == keptIds_.size();
        // Comparing ids is enough to spot changed content too: an item that drew differently is
        // never in kept_, so its absence makes the lists differ. Order counts as well as
        // membership.
        for (size_t k = 0; sameSet && k < kept_.size(); ++k) sameSet = items[kept_[k]].id == keptIds_[k];
        bool madeNow = false;
        drewKept = target.DrawKept(
            !sameSet,
            [&](PaintTarget& into) {
                for (size_t i : kept_) now.Play(items[i], into);
                into.SetClip(nullptr);
                madeNow = true;
            },
            redrawnBounds_);
        // keptIds_ must name what the picture really holds, so it is rewritten just when the
        // callback has run and the target reports success.
        if (drewKept && madeNow) {
            keptIds_.clear();
            for (size_t i : kept_) keptIds_.push_back(items[i].id);
        }
    }
    if (!drewKept) {
        // With no kept picture in use, the ids are forgotten, so next frame no item counts as kept
        // and joining depends on the steady counts alone.
        keptIds_.clear();
        target.Clear();
        for (const auto& item : items) now.Play(item, target);
    } else {
        for (size_t i : redrawn_) now.Play(items[i], target);
    }
    target.SetClip(nullptr);
}

}  // namespace corvana
