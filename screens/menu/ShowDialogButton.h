#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "state/TabChanger.h"

namespace corvana {

class GameObject;
class GameSounds;
class TeamDetails;

/// Opens a dialog object from a menu button, closing the native-ad panels
/// of the screen under it.
class ShowDialogButton : public Component {
public:
    /// The navigator; the one on "BottomNavBar" when left empty.
    Ref<TabChanger> tabchanger;
    /// Refreshed when the dialog holds a team-name screen; may be empty.
    Ref<TeamDetails> teamname;
    Ref<GameObject> objectToShow;
    GameSounds* gameSounds = nullptr;

    void Start() override;
    void OnClick();
};

/// Closes a dialog object, bringing back the ad panels it covered.
class CloseButton : public Component {
public:
    bool isStateCloseScreen = false;
    Ref<TabChanger> tabchanger;
    Ref<GameObject> objectToClose;
    GameSounds* gameSounds = nullptr;

    /// Also reached by the message "OnClick".
    CloseButton();
    void Start() override;
    void Close();
};

}  // namespace corvana
