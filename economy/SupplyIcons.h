#pragma once
#include "platform/Painter.h"

namespace corvana {

/// The pictures of the supplies, drawn in code in the game's palette: a grip
/// spray, a chalk bag, an energy bar and the drink bottle.
void DrawSupplyIcon(Painter& p, int supplyType, const Rect& r, float alpha = 1);

}  // namespace corvana
