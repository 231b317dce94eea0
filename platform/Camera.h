#pragma once
#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Vec2.h"

namespace corvana {

/// An orthographic camera looking at the world from its object's position.
/// Screen points are in the screen's logical pixels, origin bottom-left (as
/// the input reports them); viewport points run 0..1 across the screen.
class Camera : public Component {
public:
    /// Half the visible height, in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::RGB(49, 77, 121);
    /// Cameras draw in ascending depth; the main camera clears the screen.
    float depth = 0;

    /// The active camera tagged "MainCamera", else the first active camera.
    static Camera* main();

    /// Screen size the camera maps to: the engine's input screen size unless set here.
    Vec2 screenSize() const;
    void SetScreenSizeOverride(Vec2 size) { screenOverride_ = size; }
    float aspect() const;
    float orthographicWidth() const { return orthographicSize * aspect(); }
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    /// The world rectangle the camera shows.
    Rect worldBounds() const;

    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    /// The map from world units to screen pixels, for a painter.
    Affine WorldToScreenMatrix() const;

private:
    Vec2 screenOverride_{};
};

}  // namespace corvana
