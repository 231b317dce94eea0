/*
 * Hands skin numbers to the arena skin controller from delayed routines, one begun at start and
 * one at enable. UseRandomLoop decides which of them applies skins, and without a controller
 * instance nothing is applied.
 */
#include "career/TestSkin.h"

#include "career/ArenaSkinController.h"
#include "platform/Random.h"

namespace corvana {

void TestSkin::Start() { StartRoutine(ApplyAfterDelay()); }

void TestSkin::OnEnable() {
    if (UseRandomLoop) StartRoutine(RandomLoop());
}

Routine TestSkin::ApplyAfterDelay() {
    co_await WaitForSeconds(Delay);
    if (!UseRandomLoop && ArenaSkinController::Instance) ArenaSkinController::Instance->UpdateArenaSkin(SkinToTest);
}

Routine TestSkin::RandomLoop() {
    while (isActiveAndEnabled()) {
        co_await WaitForSeconds(Delay);
        if (ArenaSkinController::Instance) ArenaSkinController::Instance->UpdateArenaSkin(Random::Range(RandomMin, RandomMax));
    }
}

}  // namespace corvana
