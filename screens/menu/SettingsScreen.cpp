#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildSettingsScreen(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, ScreenTitle(1)); }

}  // namespace corvana
