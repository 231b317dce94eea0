#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildPlayersTab(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, TabTitle(1)); }

}  // namespace corvana
