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
    BrainHooks& h = *brain->hooks();
    const BrainMotion me = h.SelfMotion();
    const BrainMotion them = h.OpponentMotion();

    // The brain's FrameX, with its side asked once.
    const float side = brain->Side();
    distance = side * me.position.x - side * them.position.x;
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
