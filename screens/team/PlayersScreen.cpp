#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildPlayersScreen(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, ScreenTitle(5)); }

}  // namespace corvana
