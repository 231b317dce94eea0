#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildTourTab(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, TabTitle(5)); }

}  // namespace corvana
