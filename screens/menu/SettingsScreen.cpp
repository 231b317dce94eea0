#include "screens/menu/MenuScreens.h"

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/links/SettingsLinks.h"
#include "theme/Theme.h"

namespace corvana {

void BuildSettingsScreen(Engine& engine, GameObject& panel) {
    theme::Backdrop(engine, panel);
    Text& title = theme::Label(engine, panel, "Title", ScreenTitle(1), theme::TextSize::Title);
    theme::Place(title.gameObject(), {0.5f, 1}, {0, -70}, {900, 80});
    BuildSettingsLinks(engine, panel);
}

}  // namespace corvana
