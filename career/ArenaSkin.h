#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "career/SkinPicture.h"
#include "platform/Vec2.h"

namespace corvana {

class ArenaBackground;
class Image;

/// A drawn part of the court that an arena skin paints: what a court renderer
/// holds for each of its skinnable pieces. The revision counts repaints, so a
/// renderer that keeps its drawing in a cache knows when to draw it again.
struct SkinTarget {
    SkinPicture sprite;
    Color color = Colors::White;
    uint32_t revision = 0;

    SkinTarget() = default;
    SkinTarget(SkinPicture picture, Color c) : sprite(picture), color(c) {}
};

/// One skin part: its picture and colour.
struct SkinSprite {
    SkinPicture SpriteImage;
    Color SpriteColor = Colors::White;

    /// The one way a skin repaints a court part.
    void Apply(SkinTarget& target) const;
    /// The scoreboard is an interface image: its colour, and its picture drawn over its rectangle.
    void Apply(Image& image) const;
};

/// An arena skin asset: the pictures and colours of every court part, and
/// the background template built behind the court.
class ArenaSkin {
public:
    static constexpr Color DefaultColor = Colors::White;

    int ID = 0;
    std::string Filename = "Skin Name";
    std::string Description;

    SkinSprite Floor, FloorDetailUnder, FloorDetailOver;
    SkinSprite ThreePointArc_Player, ThreePointArc_Enemy;
    SkinSprite SideCourt;
    SkinSprite ThreePointArcFill_Player, ThreePointArcFill_Enemy;
    SkinSprite CenterCircleFill_Left, CenterCircleFill_Right;
    SkinSprite FloorLogo, FloorBaseline, FloorHalfCourtLine, FloorSideline;
    SkinSprite BackboardStand, Backboard, BackboardOutline, Rectangle;
    SkinSprite BackboardGraphic_Player, BackboardGraphicOutline_Player;
    SkinSprite BackboardGraphic_Enemy, BackboardGraphicOutline_Enemy;
    SkinSprite RimFront, RimBehind, RimOutline, RimConnector;
    SkinSprite NetBase;
    SkinSprite Scoreboard;

    /// Built behind the court; none leaves the background empty.
    std::shared_ptr<const ArenaBackground> BkgPrefab;
};

}  // namespace corvana
