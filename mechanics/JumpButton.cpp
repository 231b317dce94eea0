/*
 * Clears the jump edges on the player controllers at each live frame, then reads touches, the
 * mouse when no finger is down, and the space and A keys, and sets new press and release edges.
 * Clearing and setting happen in one step, so a controller sees an edge for one frame whether its
 * own update runs before or after this one. The one-player path serves the first controller and
 * also drives the button's look and the swipe report, while the two-player path feeds both
 * controllers.
 */
#include "mechanics/JumpButton.h"

#include "mechanics/GameControls.h"
#include "mechanics/PlayerController.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Time.h"

namespace corvana {

void JumpButton::Start() { UpdatePosition(); }

void JumpButton::UpdatePosition() {
    Camera* cam = twoPlayerMode ? twoPlayerCam : singlePlayerCam;
    // Without a camera for the current mode the button stays where it is.
    if (!cam) return;
    // Viewport points are fractions of the screen. With two players the button lies in the quarter
    // that DetectTwoPlayerJump reads for the second controller.
    transform().SetPosition(cam->ViewportToWorldPoint(twoPlayerMode ? Vec2{0.85f, 0.82f} : Vec2{0.85f, 0.13f}));
}

void JumpButton::Update() {
    // While a message shows the edges keep their last values.
    if (Match().ShowingMsg() || Time::timeScale() == 0) return;
    if (playerController) {
        playerController->SetJumpButtonDown(false);
        playerController->SetJumpButtonUp(false);
    }
    // A computer-run second character keeps its jump flags, so a press set on it elsewhere is not
    // wiped here.
    if (playerController2 && !playerController2->isComputer) {
        playerController2->SetJumpButtonDown(false);
        playerController2->SetJumpButtonUp(false);
    }
    if (twoPlayerMode)
        DetectTwoPlayerJump();
    else
        DetectOnePlayerJump();
}

void JumpButton::DetectOnePlayerJump() {
    const float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
    // On a 1000 by 2000 screen the zone is x above 500 and y up to 1400.
    auto inZone = [&](Vec2 p) { return p.x > w / 2 && p.y <= 0.7f * h; };
    bool press = false, release = false;
    const auto& touches = Input::touches();
    // The mouse is read just when there are no touches, so one tap is not counted from both
    // sources.
    if (!touches.empty()) {
        for (const Touch& t : touches) {
            if (!inZone(t.position)) continue;
            if (t.phase == TouchPhase::Began) {
                press = true;
                startPosY = t.position.y;
            } else if (t.phase == TouchPhase::Ended) {
                release = true;
                endPosY = t.position.y;
            }
        }
    } else {
        const Vec2 m = Input::mousePosition();
        if (Input::GetMouseButtonDown(0) && inZone(m)) {
            press = true;
            startPosY = m.y;
        } else if (Input::GetMouseButtonUp(0) && inZone(m)) {
            release = true;
            endPosY = m.y;
        }
    }

    // A press wins over a release that falls in the same frame.
    if (press || Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::A)) {
        if (playerController) playerController->SetJumpButtonDown(true);
        ShowPressed(true);
    } else if (release || Input::GetKeyUp(Key::Space) || Input::GetKeyUp(Key::A)) {
        if (playerController) playerController->SetJumpButtonUp(true);
        ShowPressed(false);
        // With a height of 2000 the finger must rise by more than 700 pixels, so a press at 300
        // has to end above 1000. A startPosY of 0 means no press has been recorded yet.
        if (endPosY > startPosY + 0.35f * h && startPosY > 0) Match().UserSwipedUp();
    }
}

void JumpButton::DetectTwoPlayerJump() {
    const float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
    bool p1Press = false, p1Release = false, p2Press = false, p2Release = false;
    // Player 1 owns the lower-left quarter and player 2 the upper-right one; points elsewhere do
    // nothing. The flags are or-ed, so a later finger cannot undo an earlier one's edge.
    auto read = [&](Vec2 p, bool began, bool ended) {
        if (p.x < w / 2 && p.y < h / 2) {
            p1Press |= began;
            p1Release |= ended;
        } else if (p.x >= w / 2 && p.y > h / 2) {
            p2Press |= began;
            p2Release |= ended;
        }
    };
    const auto& touches = Input::touches();
    if (!touches.empty()) {
        for (const Touch& t : touches)
            read(t.position, t.phase == TouchPhase::Began, t.phase == TouchPhase::Ended);
    } else {
        read(Input::mousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    }
    // The keys belong to player 1, whatever the pointer did.
    if (Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::A)) p1Press = true;
    else if (Input::GetKeyUp(Key::Space) || Input::GetKeyUp(Key::A)) p1Release = true;

    if (playerController) {
        if (p1Press) playerController->SetJumpButtonDown(true);
        else if (p1Release) playerController->SetJumpButtonUp(true);
    }
    if (playerController2) {
        if (p2Press) playerController2->SetJumpButtonDown(true);
        else if (p2Release) playerController2->SetJumpButtonUp(true);
    }
}

void JumpButton::ShowPressed(bool pressed) {
    if (buttonAnimator) {
        // An animator takes over the look completely; the tints below are for buttons that have
        // none.
        buttonAnimator->SetTrigger(pressed ? "Pressed" : "Normal");
        return;
    }
    for (Renderer* r : {button, buttonIcon}) TintButton(r, pressed ? kPressedGrey : Colors::White);
}

}  // namespace corvana
