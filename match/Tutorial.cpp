#include "match/Tutorial.h"

#include "match/GameController.h"
#include "platform/Time.h"

namespace corvana {

void Tutorial::Update() { seconds += Time::deltaTime(); }

Routine Tutorial::TutorialCompleted(bool goingToScrimmage) {
    if (auto* gc = gameController.Get()) gc->NewScrimmageGame();
    co_return;
}

}  // namespace corvana
