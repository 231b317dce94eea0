#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "state/TabChanger.h"

namespace corvana {

class GameSounds;

/// Switches the menu to a tab when its button is clicked.
class TabButton : public Component {
public:
    /// The navigator; the one on "BottomNavBar" when left empty.
    Ref<TabChanger> tabChanger;
    TabChanger::tabEnum tabType = TabChanger::tabEnum::Home;
    TabChanger::backAction backActionType = TabChanger::backAction::None;
    int subSection = 0;
    GameSounds* gameSounds = nullptr;

    void Start() override;
    void OnClick();
};

}  // namespace corvana
