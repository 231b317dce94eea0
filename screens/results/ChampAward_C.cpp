/*
 * Presents the end of a final: first-place award for a win, second-place for a loss, with the
 * cheerleaders, two sounds and an animator trigger. Its object must have woken before ShowAward,
 * since Awake finds the animator.
 */
#include "screens/results/ChampAward_C.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Tween.h"

namespace corvana {

void ChampAward_C::Awake() { m_Animator = GetComponent<Animator>(); }

void ChampAward_C::ShowAward(bool won) {
    // Both are hidden first, so a second call cannot leave two awards on show.
    if (GameObject* a = award2.Get()) a->SetActive(false);
    if (GameObject* a = award1.Get()) a->SetActive(false);
    GameObject* shown = won ? award1.Get() : award2.Get();
    if (shown) {
        shown->SetActive(true);
        // The trophy rises into view: the award's own motion.
        shown->transform().SetLocalScale({0.4f, 0.4f});
        Tween::Scale(*shown, {1, 1}, 0.6f, Ease::OutBack);
    }
    // Draws of 50 and above mirror the group. The two figures then also change size, to 0.98 and
    // 1.05.
    const bool mirrored = Random::Range(0, 100) >= 50;
    if (GameObject* anchor = cheerleaderAnchor.Get())
        anchor->transform().SetLocalScale({mirrored ? -1.f : 1.f, 1});  // 180° about the vertical axis
    const float s0 = mirrored ? 0.98f : 1.f, s1 = mirrored ? 1.05f : 1.f;
    if (GameObject* c = cheerleaders[0].Get()) c->transform().SetLocalScale({s0, s0});
    if (GameObject* c = cheerleaders[1].Get()) c->transform().SetLocalScale({s1, s1});
    if (GameObject* sounds = gameObject().engine().Find("GameSounds")) {
        sounds->SendMessage("Play_air_pump");
        sounds->SendMessage("Play_quick_applause");
    }
    if (Animator* a = m_Animator.Get()) a->SetTrigger("ChampAward");
}

}  // namespace corvana
