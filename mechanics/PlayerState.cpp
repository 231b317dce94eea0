#include "mechanics/PlayerState.h"

#include "mechanics/ComputerAI.h"

namespace corvana {

Location PlayerState::LocationFor(float d) {
    if (d >= 7) return Location::VeryFarInFrontOfBall;
    if (d >= 4) return Location::FarInFrontOfBall;
    if (d >= 1) return Location::DirectlyInFrontOfBall;
    if (d >= -1) return Location::DirectlyOnTopOfBall;
    if (d >= -5) return Location::DirectlyBehindBall;
    return Location::FarBehindBall;
}

void PlayerState::Perceive() {
    ComputerAI* brain = observer.Get();
    if (!brain || !brain->hooks()) return;
    // One read of what the watch needs; the side is the brain's Side().
    const BrainWatchView view = brain->hooks()->WatchView();
    const BrainMotion& them = view.opponent;
    const float side = view.selfIsPlayer2 ? 1.f : -1.f;
    distance = side * view.selfX - side * them.position.x;
    currentLocation = LocationFor(distance);

    // Toward the computer means +x in the frame while in front of it.
    const float vx = side * them.velocity.x;
    const float toward = distance >= 0 ? vx : -vx;
    if (toward >= 1.5f)
        currentMomemtum = Momemtum::MovingToBall;
    else if (toward <= -1.5f)
        currentMomemtum = Momemtum::MovingAwayFromBall;
    else
        currentMomemtum = Momemtum::None;

    if (them.springing)
        currentAction = Action::WindingUpJump;
    else if (them.timeOnGround >= 0.05f)
        currentAction = Action::None;
    else if (them.velocity.y > 0)
        currentAction = Action::JumpingOnTheWayUp;
    else if (them.velocity.y < 0)
        currentAction = Action::JumpingOnTheWayDown;
    // A body momentarily at vertical speed 0 keeps the previous phase.
}

}  // namespace corvana
