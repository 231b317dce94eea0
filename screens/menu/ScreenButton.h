#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "state/TabChanger.h"

namespace corvana {

class GameSounds;

/// Opens a full screen of the menu when its button is clicked.
class ScreenButton : public Component {
public:
    /// The navigator; the one on "BottomNavBar" when left empty.
    Ref<TabChanger> tabChanger;
    TabChanger::screenEnum screenType = TabChanger::screenEnum::NotSet;
    TabChanger::backAction backActionType = TabChanger::backAction::None;
    GameSounds* gameSounds = nullptr;

    void Start() override;
    void OnClick();
};

}  // namespace corvana
