#pragma once

namespace corvana {

class Engine;

/// Builds the menu scene "MainUI": backdrops, the tab panels and full
/// screens from their builders (MenuScreens.h), the top bar, the bottom bar
/// with its six tabs and the navigator, and the notification panel.
void BuildMainUIScene(Engine& engine);

}  // namespace corvana
