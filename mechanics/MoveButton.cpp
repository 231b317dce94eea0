/*
 * Turns held touches, the held mouse button and the arrow keys into a direction for each player
 * controller. The direction is worked out afresh on each frame with running time, so letting go
 * yields 0 without a release event. UpdatePosition places the control and derives buttonCenter
 * from the same viewport point; the detectors compare raw pixels with it, so it has to run again
 * when the mode, the camera or the screen size changes.
 */
#include "mechanics/MoveButton.h"

#include "mechanics/GameControls.h"
#include "mechanics/PlayerController.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Time.h"

namespace corvana {

void MoveButton::Start() { UpdatePosition(); }

void MoveButton::UpdatePosition() {
    Camera* cam = twoPlayerMode ? twoPlayerCam : singlePlayerCam;
    if (!cam) return;
    const Vec2 p = twoPlayerMode ? Vec2{0.85f, 0.25f} : Vec2{0.2f, 0.13f};
    transform().SetPosition(cam->ViewportToWorldPoint(p));
    const Vec2 screen = cam->ViewportToScreenPoint(p);
    // One player on a screen 1000 wide gets 0.2 * 1000 = 200: x below 200 is left, 200 to 499 is
    // right. Two players split along y instead.
    buttonCenter = twoPlayerMode ? screen.y : screen.x;
}

void MoveButton::Update() {
    // While time stands still the controllers keep their last move value.
    if (Time::timeScale() == 0) return;
    if (twoPlayerMode)
        DetectTwoPlayerMove();
    else
        DetectOnePlayerMove();
}

void MoveButton::DetectOnePlayerMove() {
    const float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
    int move = 0;
    const auto& touches = Input::touches();
    if (!touches.empty()) {
        // A later touch in the list overrides an earlier one.
        for (const Touch& t : touches) {
            // A finger in the upper half is skipped and does not reset the direction found from
            // another finger.
            if (t.position.y >= h / 2) continue;
            if (t.position.x < buttonCenter) move = -1;
            else if (t.position.x < w / 2) move = 1;
        }
    } else {
        if (Input::GetMouseButton(0)) {
            Vec2 m = Input::mousePosition();
            if (m.y < h / 2) move = m.x < buttonCenter ? -1 : m.x < w / 2 ? 1 : 0;
        }
        // The keys come after the mouse and override it; with both arrows held, left wins.
        if (Input::GetKey(Key::Left)) move = -1;
        else if (Input::GetKey(Key::Right)) move = 1;
    }
    ShowLook(move);
    if (playerController) playerController->SetMove(static_cast<float>(move));
}

void MoveButton::DetectTwoPlayerMove() {
    const float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
    int p1 = 0, p2 = 0;
    // With a height of 2000 and buttonCenter at 500, player 2 moves -1 below 500 and +1 from 500
    // to 999, while player 1 moves -1 above 1500 and +1 from there down to just above 1000. Each
    // half writes its own variable, so the two people do not disturb each other.
    auto read = [&](Vec2 p) {
        if (p.x < w / 2) {
            // The first person's zones lie rotated on the left half.
            if (p.y > h - buttonCenter) p1 = -1;
            else if (p.y > h / 2) p1 = 1;
        } else {
            if (p.y < buttonCenter) p2 = -1;
            else if (p.y < h / 2) p2 = 1;
        }
    };
    const auto& touches = Input::touches();
    if (!touches.empty()) {
        for (const Touch& t : touches) read(t.position);
    } else {
        if (Input::GetMouseButton(0)) read(Input::mousePosition());
        // The arrow keys drive player 1, as in a one-player match.
        if (Input::GetKey(Key::Left)) p1 = -1;
        else if (Input::GetKey(Key::Right)) p1 = 1;
    }
    if (playerController) playerController->SetMove(static_cast<float>(p1));
    if (playerController2) playerController2->SetMove(static_cast<float>(p2));
}

void MoveButton::ShowLook(int move) {
    // Both animators are needed for this path; with one missing, the four renderers are tinted
    // instead.
    if (leftButtonAnimator && rightButtonAnimator) {
        leftButtonAnimator->SetTrigger(move == -1 ? "Pressed" : "Normal");
        rightButtonAnimator->SetTrigger(move == 1 ? "Pressed" : "Normal");
        return;
    }
    const Color left = move == -1 ? kPressedGrey : Colors::White;
    const Color right = move == 1 ? kPressedGrey : Colors::White;
    for (Renderer* r : {leftButton, leftButtonBG}) TintButton(r, left);
    for (Renderer* r : {rightButton, rightButtonBG}) TintButton(r, right);
}

}  // namespace corvana
