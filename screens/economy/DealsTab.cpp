#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildDealsTab(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, TabTitle(3)); }

}  // namespace corvana
