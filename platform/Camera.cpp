/*
 * Converts points between world units, screen pixels and viewport fractions for a camera centred
 * on its object's position. Every conversion rests on screenSize, and the world ones also on
 * pixelsPerUnit. Nothing is cached, so a moved camera or resized screen counts from the next call.
 */
#include "platform/Camera.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace corvana {

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    Camera* first = nullptr;
    for (auto* cam : Engine::Current().FindObjectsOfType<Camera>()) {
        if (!cam->enabled()) continue;
        if (cam->gameObject().CompareTag("MainCamera")) return cam;
        if (!first) first = cam;
    }
    return first;
}

Vec2 Camera::screenSize() const {
    // An override counts only when both sides are positive; otherwise each missing input dimension
    // gets its own default, so aspect never divides by zero.
    if (screenOverride_.x > 0 && screenOverride_.y > 0) return screenOverride_;
    const InputState& in = gameObject().engine().input();
    return {float(in.screenWidth() > 0 ? in.screenWidth() : 1920), float(in.screenHeight() > 0 ? in.screenHeight() : 1080)};
}

float Camera::aspect() const {
    Vec2 s = screenSize();
    return s.x / s.y;
}

float Camera::pixelsPerUnit() const {
    // The floor keeps the scale finite for a zero or negative size. Size 5 on a 1080-pixel-high
    // screen gives 1080 / 10 = 108.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return screenSize().y / (2 * size);
}

Rect Camera::worldBounds() const {
    Vec2 c = gameObject().transform().position();
    return Rect::FromCenter(c, {2 * orthographicWidth(), 2 * orthographicSize});
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return (world - gameObject().transform().position()) * pixelsPerUnit() + screenSize() / 2;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return (screen - screenSize() / 2) / pixelsPerUnit() + gameObject().transform().position();
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    Vec2 s = screenSize();
    return {screen.x / s.x, screen.y / s.y};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    Vec2 s = screenSize();
    return {viewport.x * s.x, viewport.y * s.y};
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }

Affine Camera::WorldToScreenMatrix() const {
    float ppu = pixelsPerUnit();
    // Must agree with WorldToScreenPoint: the rightmost factor applies first, so scaling happens
    // about the camera's position.
    return Affine::Translate(screenSize() / 2) * Affine::Scale({ppu, ppu}) *
           Affine::Translate(-gameObject().transform().position());
}

}  // namespace corvana
