/*
 * Passes a touch of a collider tagged as a dunk trigger on to the character's shooter, which
 * releases the dunk.
 */
#include "mechanics/Dunker.h"

#include "mechanics/PlayerController.h"
#include "mechanics/Shooter.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace corvana {

void Dunker::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject().CompareTag(kDunkTriggerTag)) return;
    if (playerController && playerController->shooter) playerController->shooter->DunkTriggered();
}

}  // namespace corvana
