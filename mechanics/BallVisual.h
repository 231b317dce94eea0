#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"
#include "team/PlayerVisual.h"

namespace corvana {

class CharacterRig;
class SpriteRenderer;
class GameObject;

/// The look of a ball item: numbers into the clothing colours and the ball patterns.
struct BallItemLook {
    int color = 0;
    int overlaySprite = 0;
    int overlayColor = 0;
};

/// The drawn ball's colours: the user's ball item, and the flicker after
/// blocks, catches and steal chances (white, or red for a steal chance,
/// alternating every 0.1 s with the normal look; the pattern stays).
class BallVisual : public Component, public BallDressing {
public:
    SpriteRenderer* ball = nullptr;
    SpriteRenderer* ballFill = nullptr;
    Color nonFlickeringColor = Colors::White;
    Sprite nonFlickeringSprite;
    Color nonFlickeringFillColor = Colors::White;
    Sprite nonFlickeringFillSprite;
    Color flickeringColor = Colors::White;
    Color flickeringColorRed{0.90588236f, 0.29803923f, 0.23529412f, 1};
    /// Shown in the bright phase of a flicker.
    Sprite ballBlocked;
    float secondsToFlicker = 0;
    bool flickerStopped = true;
    bool flickerRed = false;
    float flickerTimer = 0;
    float flickerLength = 0.1f;
    /// The next phase is the bright one.
    bool flickerBool = true;

    void OnDisable() override;
    void Update() override;
    /// Takes the look of a ball item; an out-of-range number keeps the current part of the look.
    void SetVisual(const std::vector<Color>& clothingColors, const std::vector<Sprite>& ballFills,
                   const BallItemLook& item);
    /// Takes the look of the user's worn ball.
    void SetVisual(const CharacterSprites& sprites, CustomItems& customItems) override;
    /// "Player" or "Player2" for both renderers.
    void SetSortingLayerName(const std::string& name);
    /// A steal chance: 0.75 s more, red.
    void FlickerRed();
    /// A block: 0.75 s more, white.
    void Flicker();
    /// A rebound or steal catch: 0.45 s more, white.
    void ShortFlicker();
    void StopFlicker();

private:
    void ShowNormal();
};

/// Puts the drawn ball on its target: glued to it, or flying to it at a speed
/// that starts at 4 units/s and grows by 9 per second up to 9.
class IkBall : public Component {
public:
    Transform* ballTrans = nullptr;
    Ref<GameObject> targetToFollow;
    float moveSpeed = 2.5f;
    bool fixedToTarget = false;

    void Start() override;
    void Update() override;
    void FixToTarget(GameObject& target);
    void FollowTarget(GameObject& target);

private:
    // Tells the rigs carrying the old and the new target whether their
    // carried ball is read.
    void Retarget(GameObject& target);
    Ref<CharacterRig> rig_;
    bool toldRigs_ = false;  // until some are found, each new target looks again
};

/// Keeps a shadow on the floor under its parent, shrinking as the parent rises.
class Shadow : public Component {
public:
    Ref<GameObject> parentTrans;
    /// The shadow's own object when unset.
    Transform* shadowTrans = nullptr;
    bool adjustSizeByY = false;
    float adjustSizeByMult = 0;
    float startingYOffset = 0;
    float startingY = 0;
    float startingScaleX = 1, startingScaleY = 1, startingScaleZ = 1;

    void Start() override;
    void Update() override;
};

/// The procedural pictures of the drawn ball: the plain ball (light, so the
/// item colour tints it), the bright blocked ball and the item patterns.
struct BallSprites {
    static Sprite Plain();
    static Sprite Blocked();
    /// Pattern 0 is empty; the others are stripes, stars and such.
    static const std::vector<Sprite>& Fills();
};

}  // namespace corvana
