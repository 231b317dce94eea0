#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class ComputerAI;

/// Where the described character stands from the computer's side ("in front
/// of the ball" is between the computer and the basket it attacks).
enum class Location {
    VeryFarInFrontOfBall = 0,
    FarInFrontOfBall = 1,
    DirectlyInFrontOfBall = 2,
    DirectlyOnTopOfBall = 3,
    DirectlyBehindBall = 4,
    FarBehindBall = 5,
};
enum class Momemtum { None = 0, MovingToBall = 1, MovingAwayFromBall = 2 };
enum class Action { None = 0, WindingUpJump = 1, JumpingOnTheWayUp = 2, JumpingOnTheWayDown = 3 };

/// The computer's perception of the character it plays against; a component
/// on that character, refreshed each physics step from the observing brain.
class PlayerState : public Component {
public:
    /// The brain that reads this perception (and whose view it takes).
    Ref<ComputerAI> observer;

    /// Computer x minus described x, in the observer's attacking frame
    /// (positive while the described character is in front of the ball).
    float distance = 0;
    Location currentLocation = Location::DirectlyOnTopOfBall;
    Momemtum currentMomemtum = Momemtum::None;
    Action currentAction = Action::None;

    void FixedUpdate() override { Perceive(); }
    /// The physics-step update, callable directly so the brain can refresh
    /// before deciding when scene order would run it later.
    void Perceive();

    static Location LocationFor(float distance);
};

}  // namespace corvana
