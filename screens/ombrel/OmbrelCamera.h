#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Camera;
class Canvas;

/// Keeps the whole board in view with room for the side panels: on narrow
/// screens the camera pulls back so the board fits between them.
class OmbrelCamera : public Component {
public:
    Ref<Canvas> canvas;
    /// Half the height the camera shows at least, in world units.
    float minHalfHeight = 5.6f;
    /// The board's width in world units, and the canvas width a side panel takes.
    float boardWidth = 11.2f;
    float sidePanelWidth = 420;

    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace corvana
