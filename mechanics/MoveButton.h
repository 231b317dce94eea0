#pragma once
#include "platform/Component.h"

namespace corvana {

class Animator;
class Camera;
class PlayerController;
class Renderer;

/// Turns touches, the mouse and the arrow keys into the move input -1, 0 or
/// +1. One player: the lower-left part of the screen, split at
/// `buttonCenter`. Two players: each person holds one half of the screen,
/// the first person's zones rotated on the left half.
class MoveButton : public Component {
public:
    PlayerController* playerController = nullptr;
    PlayerController* playerController2 = nullptr;
    Renderer* leftButton = nullptr;
    Renderer* leftButtonBG = nullptr;
    Renderer* rightButton = nullptr;
    Renderer* rightButtonBG = nullptr;
    Animator* leftButtonAnimator = nullptr;
    Animator* rightButtonAnimator = nullptr;
    Camera* singlePlayerCam = nullptr;
    Camera* twoPlayerCam = nullptr;
    /// Screen pixels: the split between the left and right arrows (x with one
    /// player, y with two).
    float buttonCenter = 0;
    bool twoPlayerMode = false;

    void Start() override;
    void Update() override;
    virtual void DetectTwoPlayerMove();
    virtual void DetectOnePlayerMove();
    void UpdatePosition();

private:
    void ShowLook(int move);
};

}  // namespace corvana
