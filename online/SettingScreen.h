#pragma once
#include "platform/Engine.h"
#include "platform/Ref.h"

namespace corvana {

/// The settings screen's hook: its native panel, the more-games button and the
/// "mini_video" ad. The panel object handles the messages "OpenNativePanel"
/// (a delay in seconds) and "CloseYsNativePanel".
class SettingScreen : public Component {
public:
    Ref<GameObject> ysMsf_setting;

    /// Also reached by the messages "ShowYsMsg" and "CloseYsmsg" (the menu's navigator and dialogs).
    SettingScreen();

    void ShowYsMsg();
    void CloseYsmsg();
};

}  // namespace corvana
