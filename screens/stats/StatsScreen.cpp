#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildStatsScreen(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, ScreenTitle(0)); }

}  // namespace corvana
