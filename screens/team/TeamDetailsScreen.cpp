#include "screens/menu/MenuScreens.h"

namespace corvana {

void BuildTeamDetailsScreen(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, ScreenTitle(4)); }

}  // namespace corvana
