#pragma once
#include "platform/Renderer.h"

namespace corvana {

/// The drawn court behind everything: the arena wall, the wooden floor seen
/// at a slant, its lines (ends, centre, the painted areas under the hoops and
/// the three-point marks). Colours are fields so an arena skin can repaint it.
class CourtRenderer : public Renderer {
public:
    Color wallTop = Color::RGB(36, 44, 70);
    Color wallBottom = Color::RGB(70, 84, 120);
    Color floorNear = Color::RGB(214, 160, 96);
    Color floorFar = Color::RGB(232, 184, 120);
    Color plankLine = Color::RGB(190, 136, 78, 120);
    Color lineColor = Color::RGB(255, 255, 255, 220);
    Color paintColor = Color::RGB(196, 72, 52, 150);
    Color apronColor = Color::RGB(48, 90, 160);

    void Draw(Painter& painter, const Camera& camera) override;
};

}  // namespace corvana
