/*
 * Holds the two halves of a dialog's life: one button shows an object and closes the ad panels
 * beneath it, the other hides the object and can ask for those panels again. Both find the
 * navigator in Start unless one was assigned, and both still do their main work without it.
 */
#include "screens/menu/ShowDialogButton.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "sound/GameSounds.h"
#include "team/TeamDetails.h"
#include "theme/PressButton.h"

namespace corvana {

void ShowDialogButton::Start() {
    gameSounds = GameSounds::GetInstance();
    if (!tabchanger) tabchanger = TabChanger::Find();
    theme::BindClick(*this, [this] { OnClick(); });
}

void ShowDialogButton::OnClick() {
    TabChanger* nav = tabchanger.Get();
    // Without the navigator only the ad panels stay as they are; the dialog still opens.
    if (!nav) Log::Line("ShowDialogButton.OnClick: no tabchanger; ad panels left as they are");
    if (nav && nav->screenType == TabChanger::screenEnum::Settings)
        if (GameObject* s = nav->screen_Setting.Get()) s->SendMessage("CloseYsmsg");
    if (gameSounds) gameSounds->Play_select();
    if (GameObject* o = objectToShow.Get()) o->SetActive(true);
    if (nav) nav->CloseYsAd();
    // Comes last, when the dialog has already been activated. Dialogs without a team name leave
    // this reference empty.
    if (TeamDetails* t = teamname.Get()) t->refreshTeamName();
}

CloseButton::CloseButton() {
    OnMessage("OnClick", [this] { Close(); });
}

void CloseButton::Start() {
    gameSounds = GameSounds::GetInstance();
    if (!tabchanger) tabchanger = TabChanger::Find();
    theme::BindClick(*this, [this] { Close(); });
}

// Hides the dialog first, so a missing navigator can't keep it open. The ad panels come back only
// when isStateCloseScreen is set. A "OnClick" message that arrives before Start finds no navigator
// unless one was assigned, and then just hides the dialog.
void CloseButton::Close() {
    if (gameSounds) gameSounds->Play_select();
    if (GameObject* o = objectToClose.Get()) o->SetActive(false);
    TabChanger* nav = tabchanger.Get();
    if (!isStateCloseScreen || !nav) return;
    const auto tab = static_cast<size_t>(nav->tabtypeNow);
    // The tab value serves as an index into tab_ysMsg, so both the NotSet value and a tab beyond
    // the end of the list are ruled out before the lookup.
    if (nav->tabtypeNow != TabChanger::tabEnum::NotSet && tab < nav->tab_ysMsg.size())
        if (GameObject* ad = nav->tab_ysMsg[tab].Get()) ad->SendMessage("OpenNativePanel", 0.1f);
    if (nav->screenType == TabChanger::screenEnum::Settings)
        if (GameObject* s = nav->screen_Setting.Get()) s->SendMessage("ShowYsMsg");
}

}  // namespace corvana
