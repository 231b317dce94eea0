#include "screens/ombrel/OmbrelCamera.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace corvana {

void OmbrelCamera::Fit() {
    Camera* cam = GetComponent<Camera>();
    if (!cam) return;
    const Vec2 screen = cam->screenSize();
    const float side = sidePanelWidth * (canvas ? canvas->scaleFactor() : 1.f);
    const float room = std::max(screen.x - 2 * side, screen.x * 0.4f);
    // The half height at which boardWidth world units span room pixels.
    const float needed = boardWidth * screen.y / (2 * room);
    cam->orthographicSize = std::max(minHalfHeight, needed);
}

}  // namespace corvana
