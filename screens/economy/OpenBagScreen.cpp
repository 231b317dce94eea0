#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildOpenBagScreen(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, ScreenTitle(6)); }

}  // namespace corvana
