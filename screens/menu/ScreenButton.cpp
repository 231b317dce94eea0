/*
 * Turns a button press into a SetToScreen call on the navigator, after playing a click sound and
 * storing the back action that goes with the screen.
 */
#include "screens/menu/ScreenButton.h"

#include "sound/GameSounds.h"
#include "theme/PressButton.h"

namespace corvana {

void ScreenButton::Start() {
    gameSounds = GameSounds::GetInstance();
    if (!tabChanger) tabChanger = TabChanger::Find();
    theme::BindClick(*this, [this] { OnClick(); });
}

void ScreenButton::OnClick() {
    if (gameSounds) gameSounds->Play_one_dribble();
    TabChanger::currentBackAction = backActionType;
    if (TabChanger* t = tabChanger.Get()) t->SetToScreen(screenType);
}

}  // namespace corvana
