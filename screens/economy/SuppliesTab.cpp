#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildSuppliesTab(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, TabTitle(2)); }

}  // namespace corvana
