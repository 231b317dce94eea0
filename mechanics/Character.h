#pragma once
#include <string>

#include "mechanics/CharacterRig.h"
#include "platform/Vec2.h"

namespace corvana {

class Animator;
class Engine;
class GameObject;
class MatchHooks;
class PlayerController;
class Shooter;
class ShotBlocker;
class SprintBar;

/// What the court scene tells a new character.
struct CharacterSetup {
    std::string name = "Player1";
    bool isPlayer2 = false;
    bool isComputer = false;
    float startPosX = -3;
    CharacterLook look;
    /// The hoop the character attacks, its aim point, and the hoop it defends.
    GameObject* hoop = nullptr;
    GameObject* shootTarget = nullptr;
    GameObject* defendedHoop = nullptr;
    MatchHooks* match = nullptr;
};

/// The objects of one character, for the scene to wire up.
struct CharacterParts {
    GameObject* root = nullptr;  ///< tag "Player", layer "Player": the body
    PlayerController* controller = nullptr;
    Shooter* shooter = nullptr;
    SprintBar* sprintBar = nullptr;
    Animator* anim = nullptr;
    CharacterRig* rig = nullptr;  ///< on "Rig", the object that receives "SetFlip"
    GameObject* head = nullptr;
    GameObject* animatedBall = nullptr;  ///< the hand-held ball the drawn ball follows
    GameObject* groundCheck = nullptr;
    GameObject* releasePoint = nullptr;  ///< "ShooterObject"
    GameObject* frontToe = nullptr;
    /// Trigger probes on layer "PlayerZone": the catch zones (the ball's
    /// engineer adds their BallCatcher), the body that steals are tried
    /// against, the block box and the dunk probe.
    GameObject* lowZone = nullptr;     ///< "CatchZoneLow"
    GameObject* middleZone = nullptr;  ///< "CatchZoneMiddle"
    GameObject* highZone = nullptr;    ///< "CatchZoneHigh"
    GameObject* playerMiddle = nullptr;  ///< tag "PlayerMiddle"
    GameObject* shotBlocker = nullptr;
    ShotBlocker* blocker = nullptr;
    GameObject* dunkProbe = nullptr;  ///< "Dunker"
};

/// Character geometry, local to the character's object at scale 1 (the
/// object is scaled by the player's size; feet rest on the floor at 1.2).
/// Hand and foot probes are given for player 1 and mirrored for player 2.
namespace CharacterGeometry {
/// With the court's gravity a jump shot's force (586) tops out with the hands
/// at the court's nominal release height, and a dunk's (676) reaches the dunk trigger.
inline constexpr float kMass = 1.05f;
inline constexpr Vec2 kBodySize{0.55f, 1.62f};
inline constexpr Vec2 kBodyOffset{0.f, 0.09f};
inline constexpr Vec2 kGroundCheck{0.f, -0.72f};
inline constexpr Vec2 kReleasePoint{0.5f, 1.0f};
inline constexpr Vec2 kFrontToe{0.18f, -0.7f};
inline constexpr Vec2 kDunkProbe{0.28f, 1.0f};
inline constexpr float kDunkProbeRadius = 0.06f;
inline constexpr Vec2 kShotBlocker{0.1f, 1.15f};
inline constexpr Vec2 kShotBlockerSize{0.12f, 1.0f};
inline constexpr Vec2 kSprintBar{0.f, 1.25f};
inline constexpr Vec2 kSprintBarSize{0.7f, 0.09f};
}  // namespace CharacterGeometry

/// Builds one character: the dynamic body with its collider, the ground
/// probe, release point and front foot, the catch zones, "PlayerMiddle", the
/// shot blocker and the dunk probe, the animator and the drawn rig, and the
/// energy bar over the head. The layers "Player" and "PlayerZone" and
/// "Ground" are looked up by name (layer 0 when the scene has not named them).
CharacterParts MakeCharacter(Engine& engine, const CharacterSetup& setup);

/// Makes the two characters each other's opponent.
void LinkOpponents(CharacterParts& a, CharacterParts& b);

}  // namespace corvana
