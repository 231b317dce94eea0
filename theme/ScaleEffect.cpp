/*
 * Starts an endless back-and-forth scale tween and keeps its handle, so that destroying the
 * component also ends the tween.
 */
#include "theme/ScaleEffect.h"

#include "platform/GameObject.h"

namespace corvana {

void ScaleEffect::Start() {
    Vec2 s = transform().localScale();
    Vec2 target = baseOnOrigScale ? Vec2{s.x * 1.2f, s.y * 1.2f} : Vec2{1.1f, 1.1f};
    pulse_ = Tween::Scale(gameObject(), target, 0.35f, Ease::InOutSine);
    pulse_.SetLoops(-1, LoopType::PingPong).SetUnscaled();
}

void ScaleEffect::OnDestroy() { pulse_.Kill(); }

}  // namespace corvana
