/*
 * Turns a button press into a SetToTab call on the navigator, after a click sound. The back action
 * and subsection are stored as statics first, so they are in place when the switch runs.
 */
#include "screens/menu/TabButton.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "sound/GameSounds.h"
#include "theme/PressButton.h"

namespace corvana {

void TabButton::Start() {
    gameSounds = GameSounds::GetInstance();
    if (!tabChanger) tabChanger = TabChanger::Find();
    theme::BindClick(*this, [this] { OnClick(); });
}

void TabButton::OnClick() {
    if (gameSounds) gameSounds->Play_one_dribble();
    TabChanger::currentBackAction = backActionType;
    TabChanger::subSection = subSection;
    if (TabChanger* t = tabChanger.Get()) t->SetToTab(tabType);
}

}  // namespace corvana
