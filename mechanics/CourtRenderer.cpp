#include "mechanics/CourtRenderer.h"

#include <algorithm>

#include "mechanics/CourtLayout.h"
#include "mechanics/Shooter.h"

namespace corvana {

void CourtRenderer::Draw(Painter& p, const Camera&) {
    using namespace CourtLayout;
    const float w = kWallX + 6;
    const float floorY = kFloorTopY;
    // The floor seen from the stands: its far edge sits higher than the line the feet rest on.
    const float floorDepth = 1.1f;
    const float farY = floorY + floorDepth * 0.55f;

    p.FillGradientRect({-w, farY, 2 * w, 14}, Tinted(wallBottom), Tinted(wallTop));
    p.FillRect({-w, farY - 0.02f, 2 * w, 0.08f}, Tinted(apronColor));
    p.FillGradientRect({-w, floorY - 3, 2 * w, farY - floorY + 3}, Tinted(floorNear), Tinted(floorFar));
    for (int i = 1; i < 6; ++i) {
        float y = floorY - 3 + i * (farY - floorY + 3) / 6;
        p.DrawLine({-w, y}, {w, y}, Tinted(plankLine), 0.02f);
    }

    Color line = Tinted(lineColor);
    const float midY = (floorY + farY) / 2, halfDepth = (farY - floorY) / 2 + 0.25f;
    // Ends and centre line, slanted with the floor.
    for (float x : {-kCourtEndX, kCourtEndX}) p.DrawLine({x + (x > 0 ? -0.25f : 0.25f), farY}, {x, floorY - 0.5f}, line, 0.05f);
    p.DrawLine({0, farY}, {0, floorY - 0.5f}, line, 0.04f);
    p.StrokeEllipse({0, midY}, {1.2f, halfDepth}, line, 0.04f);
    for (float s : {1.f, -1.f}) {
        float hoopX = s * kHoop.x;
        // Painted area from the end to the free-throw line.
        float laneX = hoopX - s * 3.2f;
        float x0 = std::min(laneX, s * kCourtEndX), x1 = std::max(laneX, s * kCourtEndX);
        p.FillRect({x0, floorY - 0.5f, x1 - x0, farY - floorY + 0.5f}, Tinted(paintColor));
        p.StrokeEllipse({laneX, midY}, {0.6f, halfDepth}, line, 0.035f);
        // The three-point mark where the front foot must stay behind.
        float threeX = hoopX - s * Shooter::THREEPOINT_DISTANCE_FOR_TOE;
        p.DrawLine({threeX, farY}, {threeX, floorY - 0.5f}, line, 0.05f);
    }
}

}  // namespace corvana
