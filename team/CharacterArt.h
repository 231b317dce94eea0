#pragma once

namespace corvana {

class CharacterSprites;

/// The built-in content of the look tables, drawn in code: face parts for
/// every face set, hats, jersey bodies and graphics, the ball fill, the
/// default face colours, the customiser palettes and the 170-entry clothing
/// palette (34 groups of five shades, light to dark: neutrals, creams,
/// oranges, browns, then thirty hues round the colour wheel).
namespace CharacterArt {

/// Head pictures span this many world units across, at scale 1.
inline constexpr float kHeadPictureUnits = 0.64f;
/// Jersey pictures are drawn over a box this size centred on the torso.
inline constexpr float kJerseyWidthUnits = 0.44f;
inline constexpr float kJerseyHeightUnits = 0.66f;
/// The ball's diameter in world units, which the ball fills match.
inline constexpr float kBallUnits = 0.4f;

/// Fills every table with the built-in content. The pictures are made once
/// per run and shared.
void Fill(CharacterSprites& sprites);

}  // namespace CharacterArt

}  // namespace corvana
