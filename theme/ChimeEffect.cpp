/*
 * Waits 0.05 s after each enable, then asks the sound player for a chime unless the object has
 * been hidden in the meantime.
 */
#include "theme/ChimeEffect.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "theme/Theme.h"

namespace corvana {

void ChimeEffect::OnEnable() { StartRoutine(Chime()); }

Routine ChimeEffect::Chime() {
    co_await WaitForSeconds(kDelay);
    if (!gameObject().activeInHierarchy()) co_return;
    if (GameObject* sounds = gameObject().engine().Find(theme::kSoundPlayerName)) sounds->SendMessage("Play_coin_glow_2");
}

}  // namespace corvana
