/*
 * Runs two things side by side: Play, a timed routine that sends the sounds and then destroys the
 * object, and Update, which steers the mover toward the destination. Neither waits for the other,
 * so the object goes after 2.25 s wherever the mover is.
 */
#include "theme/CurrencyCollectionAnim.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "theme/Theme.h"

namespace corvana {
namespace {

constexpr float kPixelsPerUnit = 100;

Vec2 ScreenCentre(GameObject& o) {
    auto* rt = o.GetComponent<RectTransform>();
    return rt ? rt->screenRect().center() : o.transform().position();
}

}  // namespace

void CurrencyCollectionAnim::Start() {
    if (!trans) trans = &gameObject();
    StartRoutine(Play());
}

Routine CurrencyCollectionAnim::Play() {
    Engine& engine = gameObject().engine();
    auto play = [&engine](const char* clip) {
        if (GameObject* s = engine.Find(theme::kSoundPlayerName)) s->SendMessage(clip);
    };
    play("Play_ascend_chime_bright_2");
    co_await WaitForSeconds(0.75f);
    play("Play_chime_2_beeps_2");
    play("Play_ascend_chime_bright_2");
    co_await WaitForSeconds(0.25f);
    play("Play_chime_2_beeps_2");
    co_await WaitForSeconds(0.25f);
    play("Play_chime_2_beeps_2");
    co_await WaitForSeconds(1);
    engine.Destroy(gameObject());
}

void CurrencyCollectionAnim::Update() {
    timeSinceEnabled += gameObject().engine().deltaTime();
    GameObject* mover = trans.Get();
    GameObject* dest = destination.Get();
    if (timeSinceEnabled <= moveDelay || !mover || !dest) return;
    // Measured anew each frame, so a destination that moves is followed.
    const Vec2 delta = ScreenCentre(*dest) - ScreenCentre(*mover);
    const float dist = delta.Length();
    // Already there; this also keeps the division by dist below from dividing by zero.
    if (dist <= 0) return;
    // Capped at the distance left, so the mover does not overshoot. At 60 frames a second a full
    // step is 10 x 100 / 60, about 16.7 pixels.
    const float step = std::min(dist, moveSpeed * kPixelsPerUnit * gameObject().engine().deltaTime());
    Vec2 move = delta * (step / dist);
    // Screen pixels into the units the mover's position is given in.
    if (GameObject* p = mover->parent())
        if (auto* prt = p->GetComponent<RectTransform>()) move = prt->LocalToScreen().Inverse().ApplyVector(move);
    mover->transform().SetLocalPosition(mover->transform().localPosition() + move);
}

}  // namespace corvana
