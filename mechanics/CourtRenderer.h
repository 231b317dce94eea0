#pragma once
#include <array>
#include <cstdint>

#include "career/ArenaSkin.h"
#include "platform/Renderer.h"

namespace corvana {

/// The drawn court: the floor seen at a slant with its surround, the details
/// under and over the lines, the painted areas, the centre circle, the logo
/// and the lines. Every part is a skin target, so an arena skin repaints it;
/// the defaults are the plain hall's.
class CourtRenderer : public Renderer {
public:
    SkinTarget floor{{SkinPattern::Planks, Color::RGB(168, 112, 60)}, Color::RGB(216, 160, 96)};
    SkinTarget floorDetailUnder;
    SkinTarget floorDetailOver;
    SkinTarget sideOfCourt{{SkinPattern::Plain}, Color::RGB(48, 88, 154)};
    SkinTarget threePointArcPlayer{{SkinPattern::Plain}, Colors::White};
    SkinTarget threePointArcEnemy{{SkinPattern::Plain}, Colors::White};
    SkinTarget threePointArcFillPlayer{{SkinPattern::Plain}, Color::RGB(196, 72, 52, 150)};
    SkinTarget threePointArcFillEnemy{{SkinPattern::Plain}, Color::RGB(196, 72, 52, 150)};
    SkinTarget centerCircleFillLeft;
    SkinTarget centerCircleFillRight;
    SkinTarget floorLogo;
    SkinTarget floorHalfCourtLine{{SkinPattern::Plain}, Colors::White};
    /// The two ends (left, right) and the two sidelines (far, near).
    std::array<SkinTarget, 2> floorBaselines{{{{SkinPattern::Plain}, Colors::White}, {{SkinPattern::Plain}, Colors::White}}};
    std::array<SkinTarget, 2> floorSidelines{{{{SkinPattern::Plain}, Colors::White}, {{SkinPattern::Plain}, Colors::White}}};

    void Draw(Painter& painter, const Camera& camera) override;
    /// Changes whenever a part is repainted: a cached drawing of the court is
    /// stale once this differs from the value it was drawn at.
    uint64_t PaintRevision() const;
};

}  // namespace corvana
