/*
 * Stretches the arrow to 1.1 times its width and back, half a second each way, without end.
 */
#include "screens/career/MapHintArrow.h"

#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace corvana {

void MapHintArrow::Start() {
    Tween::Scale(gameObject(), {1.1f, 1}, 0.5f, Ease::InOutSine).SetLoops(-1, LoopType::PingPong);
}

}  // namespace corvana
