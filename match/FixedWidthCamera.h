#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Camera;
class GameControls;

/// Sets the orthographic camera's size once so every screen shape shows the
/// same world width: the court is never cut at the sides, taller screens see
/// more above and below. Super-wide screens use their own design width.
class FixedWidthCamera : public Component {
public:
    /// Design widths in pixels (for ratios below 1.9, and from 1.9 on).
    float screenWidth = 600;
    float screenWidthForiPhoneX = 600;
    /// Leaves screens with a ratio from 1.5 up to 1.9 unchanged.
    bool onlyFixNonWideScreenDevices = false;
    bool fixiPhoneXWidth = false;
    /// The on-screen controls.
    Ref<GameControls> gameControls;
    /// New size over old size of the camera.
    float controlsScale = 1;
    Ref<Camera> camera;
    float size = 0;
    float screenHeight = 0;

    void Awake() override;
    /// Scales the on-screen controls by the camera's change.
    virtual void AdjustGameControls();

    /// The orthographic size for a screen, or a negative value when the
    /// camera is to be left as the scene set it.
    static float SizeFor(float width, float height, float screenWidth, float screenWidthForiPhoneX,
                         bool onlyFixNonWideScreenDevices, bool zoomWideDevicesOff);
};

}  // namespace corvana
