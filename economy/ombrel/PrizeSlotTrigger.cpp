/*
 * Reports the first slot a ball enters; the flag sits on the ball, so triggers sharing a ball also
 * share the flag and a second entry reports nothing.
 */
#include "economy/ombrel/PrizeSlotTrigger.h"

#include "economy/ombrel/Ombrel.h"
#include "economy/ombrel/PrizeSlotHolder.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace corvana {

void PrizeSlotTrigger::OnTriggerEnter2D(Collider2D& other) {
    GameObject& obj = other.gameObject();
    if (!obj.CompareTag(Ombrel::TAG)) return;
    Ombrel* ball = obj.GetComponentInParent<Ombrel>();
    if (!ball) return;
    if (!ball->reachedPrizeSlot && prizeSlotHolder) prizeSlotHolder->BallReachedSlot(slotNum);
    ball->reachedPrizeSlot = true;
}

}  // namespace corvana
