/*
 * Compares the first two touches with their places in the last frame and turns the movement into a
 * zoom of the main camera or an orbit angle. A static switch gates the work, and one instance
 * lives on across scene loads.
 */
#include "match/CameraController.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace corvana::CameraCtrl {

namespace {

float AngleBetween(Vec2 a, Vec2 b) {
    const float la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
    if (la == 0 || lb == 0) return 0;
    // Rounding can push the cosine just past 1, where acos gives no number.
    const float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.f, 1.f);
    return std::acos(c) * 180.f / 3.14159265f;
}

}  // namespace

bool CameraController::isEnable() { return enabled_; }

void CameraController::SetEnable(bool on) {
    enabled_ = on;
    if (on && !inst && Engine::HasCurrent())
        Engine::Current().CreateObject("CameraController").AddComponent<CameraController>();
}

void CameraController::Awake() {
    // A second controller removes itself; OnDestroy clears the pointer only for the instance it
    // names.
    if (inst && inst != this) {
        Engine::Current().Destroy(gameObject());
        return;
    }
    inst = this;
    Engine::Current().DontDestroyOnLoad(gameObject());
    GameObject& target = Engine::Current().CreateObject("target", &gameObject());
    Engine::Current().CreateObject("posCamera", &target);
}

void CameraController::OnDestroy() {
    if (inst == this) inst = nullptr;
}

CameraController::Gesture CameraController::Classify(Vec2 d1, Vec2 d2, Vec2 p1, Vec2 p2) {
    // With touches at (0,0) and (100,0) moving by (-5,0) and (5,0), the angle between is 180 and
    // the first also points 180 away from the second, so this is ZoomIn.
    const float between = AngleBetween(d1, d2);
    if (between > 120) {
        const float toOther = AngleBetween(d1, p2 - p1);
        if (toOther > 120) return Gesture::ZoomIn;   // the first finger moves away from the second
        if (toOther < 60) return Gesture::ZoomOut;
        return Gesture::None;
    }
    if (between < 60 && (d1.x != 0 || d1.y != 0 || d2.x != 0 || d2.y != 0)) return Gesture::Orbit;
    return Gesture::None;
}

void CameraController::Update() {
    if (!enabled_) return;
    const auto& touches = Input::touches();
    if (touches.size() < 2) {
        havePrevious_ = false;
        return;
    }
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vec2 p1 = touches[0].position, p2 = touches[1].position;
    // The first frame with two touches only stores them, as there is nothing to compare with yet.
    if (!havePrevious_) {
        havePrevious_ = true;
        prev1_ = p1;
        prev2_ = p2;
        return;
    }
    IsOperating = true;
    const Vec2 d1 = p1 - prev1_, d2 = p2 - prev2_;
    prev1_ = p1;
    prev2_ = p2;
    // Two fingers moving 24 dots each at 96 dots per inch change the size by 48 * 10 / 96 = 5.
    const float amount = std::hypot(d1.x, d1.y) + std::hypot(d2.x, d2.y);
    switch (Classify(d1, d2, p1, p2)) {
        case Gesture::ZoomIn: cam->orthographicSize -= amount * 10 / screenDpi; break;
        case Gesture::ZoomOut: cam->orthographicSize += amount * 10 / screenDpi; break;
        case Gesture::Orbit:
            orbitDegrees += 0.2f * (d1.x + d2.x);
            if (OnCameraChanged) OnCameraChanged(*cam);
            break;
        case Gesture::None: break;
    }
}

}  // namespace corvana::CameraCtrl
