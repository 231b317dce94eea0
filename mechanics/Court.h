#pragma once
#include "mechanics/CourtHooks.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace corvana {

class Animator;
class BackBoard;
class BallVisual;
class BasketTrigger;
class Engine;
class GameObject;
class Hoop;
class HoopFrontRenderer;
class HoopVisual;
class HoopVisualAnchor;
class IkBall;
class Net;
class OutOfBounds;
class PhysicsWorld;
class Shadow;

/// The court of a match, as BuildCourt makes it: floor, walls, both hoops
/// with their triggers, the out-of-bounds zones, the drawn ball and its
/// shadow, and the ball template. The match director reads the parts it
/// wires (hoops, aim points, drawn ball) from here and makes each play's ball
/// with SpawnBall.
class Court : public Component {
public:
    /// One basket with everything around it.
    struct Side {
        /// The ring's centre: what a shooter attacks and measures distances to.
        GameObject* hoop = nullptr;
        /// Aim point of jump shots at this hoop.
        GameObject* shootTarget = nullptr;
        Hoop* rim = nullptr;
        BackBoard* backBoard = nullptr;
        BasketTrigger* basket = nullptr;
        HoopVisualAnchor* anchor = nullptr;
        HoopVisual* visual = nullptr;
        HoopFrontRenderer* front = nullptr;
        Net* net = nullptr;
        Animator* stars = nullptr;
        OutOfBounds* outOfBounds = nullptr;
    };

    /// Passed on to every court component and ball; null means no hooks.
    CourtHooks* hooks = nullptr;
    /// The hoop on the right, attacked by player 1 (its basket counts for player 1).
    Side right;
    /// The hoop on the left, attacked by player 2 (the enemy basket).
    Side left;
    GameObject* ground = nullptr;
    /// The drawn ball (IK ball) and its parts.
    GameObject* ikBallObject = nullptr;
    IkBall* ikBall = nullptr;
    BallVisual* ballVisual = nullptr;
    Shadow* ballShadow = nullptr;

    const Side& AttackedBy(bool player2) const { return player2 ? left : right; }

    /// A copy of the ball template ("Ball(Clone)", tag "Ball", layer "Ball") at a point.
    GameObject& SpawnBall(Vec2 at);
    /// A copy of the ball template where the template hangs before a tip-off.
    GameObject& SpawnBallAtTemplate();
    /// Hooks for every court component and every later ball.
    void SetHooks(CourtHooks* h);
    CourtHooks& Hooks() const { return hooks ? *hooks : CourtHooks::None(); }

    /// The court of the engine's current scene, if any.
    static Court* Find(Engine& engine);
};

/// Names the match's physics layers and sets which of them meet. Idempotent.
void SetUpCourtLayers(PhysicsWorld& physics);
/// Layer mask of the four ball layers (the feet zones' overlap poll).
int BallLayersMask();
/// Layer mask of the floor (the characters' ground check).
int GroundLayerMask();

/// Builds the court into the engine's scene (gravity, layers, sorting layers,
/// every object of the court) and returns its Court component.
Court& BuildCourt(Engine& engine, CourtHooks* hooks = nullptr);

}  // namespace corvana
