#pragma once
#include <cstdint>

#include "platform/Painter.h"
#include "platform/Vec2.h"

namespace corvana {

/// The patterns an arena skin paints its court parts with, all drawn in code.
enum class SkinPattern : uint8_t {
    None,  ///< nothing is drawn
    Plain,
    // Floors and fills.
    Planks, Parquet, Concrete, Asphalt, Tiles, Sand, Grass, Ice, Metal, Checker, Stripes, Dots, Hexes, Bricks,
    Marble, NeonGrid, Waves,
    // Details under and over the lines.
    Vignette, CenterGlow, SideBands, Gloss, Sparkles, Snow, Leaves, Puddles, Confetti, Lights,
    // Logos and emblems.
    BallLogo, StarLogo, ShieldLogo, FlameLogo, SnowflakeLogo, PumpkinLogo, LeafLogo, WaveLogo, SunLogo, CrownLogo,
    HeartLogo, BoltLogo,
    // Boards.
    Glass, Led,
};

/// The picture of one skin part: a pattern with its second colour and scale.
/// Drawing it fills a box in the part's colour and lays the pattern over it.
struct SkinPicture {
    SkinPattern pattern = SkinPattern::None;
    Color accent = Colors::Clear;
    float scale = 1;

    constexpr bool operator==(const SkinPicture&) const = default;
    bool Empty() const { return pattern == SkinPattern::None; }
    /// Draws into box (current units). Logos fill the box's largest centred
    /// circle; the rest cover the box.
    void Draw(Painter& painter, const Rect& box, Color color) const;
};

}  // namespace corvana
