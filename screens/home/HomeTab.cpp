#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildHomeTab(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, TabTitle(0)); }

}  // namespace corvana
