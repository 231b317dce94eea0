#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/Renderer.h"
#include "platform/Vec2.h"
#include "team/LookLayer.h"

namespace corvana {

class Animator;
class BallDressing;
class PlayerVisual;

/// The look of one drawn character: its body and head layers. Undressed,
/// it draws plain shapes in these colours; dressing fills in the pictures.
struct CharacterLook {
    BodyLayers body;
    HeadLayers head;

    CharacterLook();
};

/// Joint angles of one pose, in degrees from pointing straight down,
/// positive toward the facing direction; lengths in the rig's local units.
struct CharacterPose {
    float lean = 0;     ///< torso tilt forward
    float crouch = 0;   ///< hips lowered by this much
    float frontShoulder = 0, frontElbow = 0, backShoulder = 0, backElbow = 0;
    float frontHip = 0, frontKnee = 0, backHip = 0, backKnee = 0;
    float ballHeight = 0;  ///< a dribbled ball's height above the floor; < 0 keeps it in the hands

    static CharacterPose Lerp(const CharacterPose& a, const CharacterPose& b, float t);
};

/// What the pose follows: the animator parameters a character sets.
struct PoseInputs {
    bool ground = true, hasBall = false, windingUp = false, windingUpFirstDribble = false, stepBack = false;
    bool springing = false, shootingBall = false, isDefending = false, gameOver = false;
    float speed = 0, vSpeed = 0;

    /// The animator's slots for these inputs, found on the first read.
    struct Slots {
        uint64_t animatorId = 0;
        size_t at[11] = {};
    };
    static PoseInputs From(Animator& anim, Slots& slots);
    /// Rereads the floats alone, through slots From has found.
    void ReadFloats(const Animator& anim, const Slots& slots);
};

/// The target pose for these inputs at this point of the stride cycle (0..1).
CharacterPose PoseFor(const PoseInputs& in, float cycle);

/// A character's 2D rig drawn in code: the layered head, torso with jersey
/// and graphic, bare arms with arm bands, pants, legs and shoes. It eases toward the pose its animator's
/// parameters call for, carries the hand-held ball object to the front hand
/// and turns on the message "SetFlip" (true faces left).
class CharacterRig : public Renderer {
public:
    CharacterLook look;
    Animator* anim = nullptr;
    /// The head object: its local scale sizes the drawn head.
    GameObject* head = nullptr;
    /// The hand-held ball, placed at the front hand (or the dribble) each frame.
    GameObject* animatedBall = nullptr;
    bool flipped = false;

    static constexpr float kFeetY = -0.72f;
    static constexpr float kHipY = -0.08f;
    static constexpr float kShoulderY = 0.46f;
    static constexpr float kUpperLeg = 0.33f, kLowerLeg = 0.31f, kUpperArm = 0.3f, kForearm = 0.28f;
    static constexpr float kHeadRadius = 0.19f;

    CharacterRig();
    void Update() override;
    void Draw(Painter& painter, const Camera& camera) override;
    const CharacterPose& pose() const { return pose_; }
    /// Where the front hand is, in the rig's unflipped local units.
    Vec2 FrontHand() const;
    /// The same for any pose.
    static Vec2 FrontHandOf(const CharacterPose& pose);
    /// Told by the drawn ball whether it follows the carried ball. Only the
    /// drawn ball reads where the carried ball sits, so while it follows
    /// something else the placing waits; when it comes back, the carried ball
    /// is put where the last frame would have put it.
    void SetBallFollowed(bool followed);

    /// Draws a figure in a pose, facing right (left when flipped), with the
    /// painter in the figure's units (feet at kFeetY): the court's characters
    /// and the menus' drawn players both come through here.
    static void DrawFigure(Painter& painter, const CharacterLook& look, const CharacterPose& pose, float headScale,
                           bool flipped, Color tint);

private:
    void PlaceBall(bool flipped);

    /// A bone's direction kept with the angle it was worked out for: the pose
    /// often holds an angle from frame to frame, and a sine costs far more
    /// than comparing the angle.
    struct KeptDir {
        float degrees = 0;
        Vec2 dir;
        bool kept = false;
        Vec2 At(float degrees);
    };

    CharacterPose pose_;
    float cycle_ = 0;
    PoseInputs::Slots slots_;
    // The inputs last read and the animator revisions they were read at.
    PoseInputs inputs_;
    uint64_t inputsRevision_ = 0, inputsFlagRevision_ = 0;
    KeptDir spine_, upperArm_, forearm_;
    // The easing factor for the last frame time: frames mostly last the same.
    float easeDt_ = 0, ease_ = 0;
    bool easeKept_ = false;
    // Until a drawn ball says otherwise, the carried ball is placed every frame.
    bool ballUnread_ = false;
    bool ballBehind_ = false;  // a frame's placing was left undone
    bool flippedAtUpdate_ = false;
};

/// Puts the dressing components on a rig's object: a body dresser over its
/// layers and a head builder over its head layers, carrying the given ball.
PlayerVisual& AttachPlayerVisual(CharacterRig& rig, BallDressing* ball);

}  // namespace corvana
