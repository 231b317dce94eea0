#pragma once
#include "theme/Theme.h"

namespace corvana {

class Engine;

/// Makes the menu's shared Play button the Tour tab's: its states, its
/// press, and the tab's map, panel and countdowns that switch it.
void WireTourPlayButton(Engine& engine, const theme::ThemedButton& button);

}  // namespace corvana
