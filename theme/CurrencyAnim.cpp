/*
 * Keeps the coin's image off until the delay is over and the blocker is gone, then starts Move,
 * which waits for the coin's turn, flies it and hides it. Enabling the coin again resets all this.
 */
#include "theme/CurrencyAnim.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "theme/Theme.h"

namespace corvana {

void CurrencyAnim::OnEnable() {
    if (Image* i = img.Get()) i->SetEnabled(false);
    startedMove = false;
    delayTimer = 0;
}

void CurrencyAnim::FixedUpdate() {
    if (startedMove) return;
    delayTimer += gameObject().engine().deltaTime();
    GameObject* blocker = dontShowUntilThisObjectIsDeactivated.Get();
    if (delayTimer >= delayTime && !(blocker && blocker->activeInHierarchy())) StartRoutine(Move());
}

Routine CurrencyAnim::Move() {
    // Set before the first wait, so that later FixedUpdate calls do not start another Move.
    startedMove = true;
    co_await WaitForSeconds(float(num) * 0.25f);
    if (Image* i = img.Get()) i->SetEnabled(true);
    if (GameObject* s = gameObject().engine().Find(theme::kSoundPlayerName)) {
        s->SendMessage("Play_chime_2_beeps_2");
        if (playExtraChime) s->SendMessage("Play_coin_glow_2");
    }
    Tween::MoveLocal(gameObject(), {destX, destY}, 0.5f);
    co_await WaitForSeconds(0.5f);
    gameObject().SetActive(false);
}

}  // namespace corvana
