/*
 * Plays a click, waits a quarter of a second, then shows both choices and switches off its own
 * object last, when nothing is left to do.
 */
#include "theme/DisplayModeButton.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "theme/Theme.h"

namespace corvana {

Routine DisplayModeButton::OnClick() {
    if (GameObject* s = gameObject().engine().Find(theme::kSoundPlayerName)) s->SendMessage("Play_light_click");
    co_await WaitForSeconds(0.25f);
    if (GameObject* o = onePlayerButton.Get()) o->SetActive(true);
    if (GameObject* o = twoPlayerButton.Get()) o->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace corvana
