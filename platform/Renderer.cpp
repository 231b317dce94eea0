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
        return a->Id() < b->Id();
    });
    return all;
}

void RenderScene(Engine& engine, Painter& painter) {
    Vec2 canvas = painter.canvasSize();
    if (Camera* cam = Camera::main()) {
        painter.SetTransform(Affine::Identity());
        painter.FillRect({0, 0, canvas.x, canvas.y}, cam->backgroundColor);
        Affine view = cam->WorldToScreenMatrix();
        for (Renderer* r : SortedRenderers(engine)) {
            const Transform& t = r->gameObject().transform();
            painter.SetTransform(view * Affine::TRS(t.position(), t.rotation(), t.lossyScale()));
            r->Draw(painter, *cam);
        }
    }
    painter.SetTransform(Affine::Identity());
    DrawCanvases(engine, painter);
}

}  // namespace corvana
