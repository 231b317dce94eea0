#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace corvana {

class GameController;

/// The tutorial script. Its steps and texts come later; what stands now is
/// the hand-over the match relies on: completing (or skipping) the tutorial
/// goes straight on to the scrimmage.
class Tutorial : public Component {
public:
    Ref<GameController> gameController;
    /// Scaled seconds since the tutorial started.
    float seconds = 0;
    int numMadeShots = 0;

    void Update() override;

    virtual Routine TutorialCompleted(bool goingToScrimmage);
    virtual void MadeShot(bool isLayup) { ++numMadeShots; }
    virtual Routine GotBall() { co_return; }
    virtual Routine EnteredUnderHoop() { co_return; }
};

}  // namespace corvana
