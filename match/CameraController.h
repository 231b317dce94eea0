#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace corvana {

class Camera;

namespace CameraCtrl {

/// A two-finger camera controller of the publisher's template: pinching zooms
/// the main camera, two fingers moving together turn it about the target.
/// Nothing switches it on (isEnable stays false), so it stays idle.
class CameraController : public Component {
public:
    enum class Gesture { None, ZoomIn, ZoomOut, Orbit };

    static inline CameraController* inst = nullptr;
    static inline bool IsOperating = false;
    static inline bool DebugLog = false;
    static inline float fieldOfView_cam = -1;
    std::function<void(Camera&)> OnCameraChanged;
    /// Screen dots per inch used to scale the zoom.
    static inline float screenDpi = 96;
    /// Degrees the camera has turned about the target.
    float orbitDegrees = 0;

    static bool isEnable();
    /// On: makes the controller's object when there is none. Off: restores the multi-touch flag.
    static void SetEnable(bool on);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// What the movements d1, d2 of the first two touches at p1, p2 ask for:
    /// opposite movements (over 120 degrees apart) zoom, in when the first
    /// touch moves away from the second; parallel ones (under 60) orbit.
    static Gesture Classify(Vec2 d1, Vec2 d2, Vec2 p1, Vec2 p2);

private:
    static inline bool enabled_ = false;
    bool havePrevious_ = false;
    Vec2 prev1_{}, prev2_{};
};

}  // namespace CameraCtrl
}  // namespace corvana
