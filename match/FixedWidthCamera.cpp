/*
 * Fits the camera to a design width once, at Awake, and keeps the ratio to its old size, which
 * AdjustGameControls later passes on to the on-screen controls.
 */
#include "match/FixedWidthCamera.h"

#include "mechanics/GameControls.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"

namespace corvana {

float FixedWidthCamera::SizeFor(float width, float height, float designWidth, float designWidthSuperWide,
                                bool onlyFixNonWideScreenDevices, bool zoomWideDevicesOff) {
    if (width <= 0 || height <= 0) return -1;
    float r = width / height;
    float w;
    if (r >= 1.9f) {
        if (zoomWideDevicesOff) return -1;
        w = designWidthSuperWide;
    } else {
        if (r >= 1.5f && onlyFixNonWideScreenDevices) return -1;
        w = designWidth;
    }
    // A width of 600 on a 1080 by 1920 screen gives 5.33, half the visible height; the visible
    // width is then 2 * 5.33 * 0.5625 = 6 units.
    return w * height / width / 200.f;
}

void FixedWidthCamera::Awake() {
    camera = GetComponent<Camera>();
    Camera* cam = camera.Get();
    if (!cam) return;
    Vec2 screen = cam->screenSize();
    float s = SizeFor(screen.x, screen.y, screenWidth, screenWidthForiPhoneX, onlyFixNonWideScreenDevices,
                      PlayerPrefs::GetInt("ZOOM_WIDE_DEVICES_OFF") != 0);
    if (s < 0) return;
    size = s;
    screenHeight = s * 200.f;
    // The ratio needs the old size, so it is taken before the next line overwrites it.
    if (cam->orthographicSize > 0) controlsScale = size / cam->orthographicSize;
    cam->orthographicSize = size;
}

void FixedWidthCamera::AdjustGameControls() {
    if (gameControls) gameControls->SetScales(controlsScale);
}

}  // namespace corvana
