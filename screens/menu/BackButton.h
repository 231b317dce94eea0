#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "state/TabChanger.h"

namespace corvana {

class GameObject;
class GameSounds;
class SessionVars;

/// The top bar's back button: acts on TabChanger::currentBackAction, on a
/// click or when the back key (Escape) is released while the button shows.
class BackButton : public Component {
public:
    /// The settings screen, told "CloseYsmsg" when going back to a tab; may be empty.
    Ref<GameObject> settings;
    /// The navigator; the one on "BottomNavBar" when left empty.
    Ref<TabChanger> tabChanger;
    SessionVars* sessionVars = nullptr;
    GameSounds* gameSounds = nullptr;

    void Start() override;
    void Update() override;
    void OnClick();
};

}  // namespace corvana
