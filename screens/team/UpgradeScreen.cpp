#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildUpgradeScreen(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, ScreenTitle(3)); }

}  // namespace corvana
