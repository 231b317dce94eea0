#include "mechanics/CourtRenderer.h"

#include <algorithm>

#include "mechanics/CourtLayout.h"
#include "mechanics/Shooter.h"

namespace corvana {

uint64_t CourtRenderer::PaintRevision() const {
    uint64_t sum = 0;
    for (const SkinTarget* t : {&floor, &floorDetailUnder, &floorDetailOver, &sideOfCourt, &threePointArcPlayer,
                                &threePointArcEnemy, &threePointArcFillPlayer, &threePointArcFillEnemy,
                                &centerCircleFillLeft, &centerCircleFillRight, &floorLogo, &floorHalfCourtLine,
                                &floorBaselines[0], &floorBaselines[1], &floorSidelines[0], &floorSidelines[1]})
        sum += t->revision;
    return sum;
}

void CourtRenderer::Draw(Painter& p, const Camera&) {
    using namespace CourtLayout;
    const float w = kWallX + 6;
    const float floorY = kFloorTopY;
    // The floor seen from the stands: its far edge sits higher than the line the feet rest on.
    const float farY = floorY + 1.1f * 0.55f;
    const float nearY = floorY - 0.5f;
    const float midY = (nearY + farY) / 2, halfDepth = (farY - nearY) / 2;
    const auto draw = [&](const SkinTarget& t, const Rect& box) { t.sprite.Draw(p, box, Tinted(t.color)); };

    // The surround runs down past the bottom of the tallest screens.
    const Rect surround{-w, -12, 2 * w, farY + 0.12f + 12};
    draw(sideOfCourt, surround);
    // Darker toward the viewer, so the court reads as the lit middle of the hall.
    p.FillGradientRect({-w, -12, 2 * w, nearY + 12}, Tinted(Color{0, 0, 0, 0.45f}), Tinted(Color{0, 0, 0, 0.05f}));
    const Rect court{-kCourtEndX, nearY, 2 * kCourtEndX, farY - nearY};
    draw(floor, court);
    // The near side of the floor a touch darker, for depth.
    p.FillGradientRect(court, Tinted(Color{0, 0, 0, 0.14f}), Tinted(Colors::Clear));
    draw(floorDetailUnder, court);

    for (float s : {-1.f, 1.f}) {
        // Painted area from the end to the free-throw line.
        const float laneX = s * (kHoop.x - 3.2f);
        const float x0 = std::min(laneX, s * kCourtEndX), x1 = std::max(laneX, s * kCourtEndX);
        draw(s < 0 ? threePointArcFillPlayer : threePointArcFillEnemy, {x0, nearY, x1 - x0, farY - nearY});
    }
    p.Push();
    p.Translate({0, midY});
    p.Scale({1.2f, halfDepth + 0.25f});
    if (!centerCircleFillLeft.sprite.Empty()) p.FillArc({0, 0}, 1, 90, 180, Tinted(centerCircleFillLeft.color));
    if (!centerCircleFillRight.sprite.Empty()) p.FillArc({0, 0}, 1, 270, 180, Tinted(centerCircleFillRight.color));
    p.Pop();
    if (!floorLogo.sprite.Empty()) {
        // The logo lies on the floor: squashed with its depth.
        p.Push();
        p.Translate({0, midY});
        p.Scale({1, 0.36f});
        draw(floorLogo, Rect::FromCenter({}, {1.5f, 1.5f}));
        p.Pop();
    }

    const Color baseline = Tinted(floorBaselines[0].color);
    for (int i = 0; i < 2; ++i) {
        const float x = (i == 0 ? -1 : 1) * kCourtEndX;
        p.DrawLine({x + (x > 0 ? -0.25f : 0.25f), farY}, {x, nearY}, Tinted(floorBaselines[size_t(i)].color), 0.05f);
    }
    p.DrawLine({-kCourtEndX + 0.25f, farY}, {kCourtEndX - 0.25f, farY}, Tinted(floorSidelines[0].color), 0.04f);
    p.DrawLine({-kCourtEndX, nearY}, {kCourtEndX, nearY}, Tinted(floorSidelines[1].color), 0.05f);
    p.DrawLine({0, farY}, {0, nearY}, Tinted(floorHalfCourtLine.color), 0.04f);
    p.StrokeEllipse({0, midY}, {1.2f, halfDepth + 0.25f}, Tinted(floorHalfCourtLine.color), 0.04f);
    for (float s : {-1.f, 1.f}) {
        const float hoopX = s * kHoop.x;
        p.StrokeEllipse({hoopX - s * 3.2f, midY}, {0.6f, halfDepth + 0.25f}, baseline, 0.035f);
        // The three-point line where the front foot must stay behind, bowed toward its hoop at the edges.
        const float threeX = hoopX - s * Shooter::THREEPOINT_DISTANCE_FOR_TOE;
        const Color arc = Tinted((s < 0 ? threePointArcPlayer : threePointArcEnemy).color);
        p.StrokePolyline({{threeX + s * 0.3f, farY}, {threeX + s * 0.08f, (farY + midY) / 2}, {threeX, midY},
                          {threeX + s * 0.08f, (nearY + midY) / 2}, {threeX + s * 0.3f, nearY}},
                         arc, 0.05f);
    }
    draw(floorDetailOver, court);
}

}  // namespace corvana
