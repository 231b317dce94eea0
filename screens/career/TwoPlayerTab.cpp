#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildTwoPlayerTab(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, TabTitle(4)); }

}  // namespace corvana
