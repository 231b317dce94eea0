/*
 * Decides at each enable, from the saved press and the win count, whether to draw attention to the
 * button, and sets pulse, animator and icon to match.
 */
#include "theme/AnimIfNeverClicked.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"

namespace corvana {

void AnimIfNeverClicked::OnEnable() {
    const bool tooFewWins = minWins != 0 && PlayerPrefs::GetInt("NUM_WINS") < minWins;
    animating_ = !(tooFewWins || PlayerPrefs::GetInt(playerPrefName) != 0);
    if (Animator* a = anim.Get()) a->SetEnabled(animating_);
    if (GameObject* icon = exclamationIcon.Get()) icon->SetActive(animating_);
    // Puts the rest scale back first; otherwise a half-grown size could be read as the rest scale
    // below.
    StopPulse();
    if (animating_) {
        restScale_ = transform().localScale();
        pulse_ = Tween::Scale(gameObject(), restScale_ * kPulseScale, 0.45f, Ease::InOutSine);
        pulse_.SetLoops(-1, LoopType::PingPong).SetUnscaled();
    }
}

void AnimIfNeverClicked::OnDisable() { StopPulse(); }

void AnimIfNeverClicked::StopPulse() {
    // With no pulse running, restScale_ may still be its default, so the scale is left alone.
    if (!pulse_.IsActive()) return;
    pulse_.Kill();
    transform().SetLocalScale(restScale_);
}

void AnimIfNeverClicked::OnClick() {
    PlayerPrefs::SetInt(playerPrefName, 1);
    if (Animator* a = anim.Get(); a && a->enabled()) a->SetTrigger("Stop");
    if (GameObject* icon = exclamationIcon.Get()) icon->SetActive(false);
    animating_ = false;
    StopPulse();
}

}  // namespace corvana
