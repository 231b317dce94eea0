#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Painter.h"

namespace corvana {

class Camera;
class Engine;

/// Named sorting layers, drawn in the order they were defined ("Default" is
/// always there). Unknown names are appended on first use.
class SortingLayers {
public:
    static void Define(const std::vector<std::string>& namesInDrawOrder);
    static int IndexOf(const std::string& name);
    static std::string NameOf(int index);
    /// Back to just "Default" (tests).
    static void Reset();
};

/// Something drawn in the world through the main camera. The render pass sets
/// the painter's transform to camera x object (position, rotation, scale)
/// before Draw, so Draw works in the object's local world units.
class Renderer : public Component {
public:
    /// Draw order: sorting layer, then order in layer, then creation order.
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Multiplies every colour the renderer draws.
    Color color = Colors::White;

    void SetSortingLayerName(const std::string& name) { sortingLayer = SortingLayers::IndexOf(name); }
    std::string sortingLayerName() const { return SortingLayers::NameOf(sortingLayer); }
    Color Tinted(Color c) const { return {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a}; }

    virtual void Draw(Painter& painter, const Camera& camera) = 0;
};

enum class Shape { Rect, RoundedRect, Circle, Ellipse, Polygon, Polyline, Custom };

/// A procedural shape centred on its object (plus offset), in world units;
/// Custom calls draw with the painter already in the object's units.
class ShapeRenderer : public Renderer {
public:
    Shape shape = Shape::Rect;
    /// Width and height (a circle takes size.x as its diameter).
    Vec2 size{1, 1};
    Vec2 offset{};
    float cornerRadius = 0.1f;
    std::vector<Vec2> points;  ///< Polygon and Polyline, local units
    float lineWidth = 0.05f;   ///< Polyline
    Color outlineColor = Colors::Clear;
    float outlineWidth = 0;
    /// When not clear, Rect fills with a vertical gradient from color (bottom) to this (top).
    Color gradientTop = Colors::Clear;
    std::function<void(Painter&, const ShapeRenderer&)> draw;

    void Draw(Painter& painter, const Camera& camera) override;
};

/// A code-made texture region placed at the object's position by the sprite's pivot.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    /// When set (non-zero), the sprite is stretched to this world size.
    Vec2 drawSize{};

    void Draw(Painter& painter, const Camera& camera) override;
};

/// Renderers in draw order: (sortingLayer, sortingOrder, creation order).
std::vector<Renderer*> SortedRenderers(Engine& engine);
/// The whole picture of a frame: the main camera's background, every active
/// renderer through it, then the interface canvases on top. Each of these
/// items is marked on the painter (Painter::BeginItem).
void RenderScene(Engine& engine, Painter& painter);

/// RenderScene that keeps the unchanging part of the picture: items that drew
/// exactly what they drew the frame before, and that nothing drawn before
/// them and redrawn reaches, go into one kept picture, made again only when
/// that set or anything in it changes (a repainted arena, say); the rest is
/// drawn over it each frame in the scene's order. The picture comes out the
/// same as drawing everything.
class SceneLayers {
public:
    /// Draws the frame onto target (which keeps the picture, or else gets
    /// cleared and everything drawn on it).
    void Render(Engine& engine, PaintTarget& target);

private:
    PaintRecording frames_[2];
    int current_ = 0;
    std::vector<uint64_t> keptIds_;  // the items in the kept picture, in order
    // Frames an item must draw the same before it may join the kept picture,
    // for items that have left it: doubled each time one leaves, so what stops
    // only now and then (a player standing a moment, a counter) soon stays
    // out instead of having the whole picture made again at each stop and go.
    std::unordered_map<uint64_t, uint32_t> joinAfter_;
    std::vector<size_t> kept_, redrawn_;
    std::vector<Rect> redrawnBounds_;
};

}  // namespace corvana
