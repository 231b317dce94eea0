#pragma once
#include "mechanics/MatchHooks.h"
#include "platform/Component.h"

namespace corvana {

class Animator;
class Camera;
class PlayerController;
class Renderer;

/// Turns touches, the mouse and the space and A keys into the jump press and
/// release edges, and reports an upward swipe on the jump zone. The edges
/// are cleared at the start of each frame and set for the frame of a press
/// or release.
class JumpButton : public Component {
public:
    PlayerController* playerController = nullptr;
    PlayerController* playerController2 = nullptr;
    Animator* buttonAnimator = nullptr;
    MatchHooks* gameController = nullptr;
    Camera* singlePlayerCam = nullptr;
    Camera* twoPlayerCam = nullptr;
    Renderer* button = nullptr;
    Renderer* buttonIcon = nullptr;
    bool twoPlayerMode = false;
    /// Screen pixels: y of the last press and of the last release in the jump zone.
    float startPosY = 0, endPosY = 0;

    void Start() override;
    void Update() override;
    void UpdatePosition();
    void DetectOnePlayerJump();
    void DetectTwoPlayerJump();

private:
    MatchHooks& Match() const { return gameController ? *gameController : MatchHooks::None(); }
    void ShowPressed(bool pressed);
};

}  // namespace corvana
