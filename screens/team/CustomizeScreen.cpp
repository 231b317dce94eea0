#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildCustomizeScreen(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, ScreenTitle(2)); }

}  // namespace corvana
