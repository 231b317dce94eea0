#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace corvana {

class Camera;
class Engine;
class JumpButton;
class MatchHooks;
class MoveButton;
class PlayerController;
class Renderer;

/// The tint of a pressed on-screen button.
inline constexpr Color kPressedGrey = Color::RGB(128, 128, 128);
/// Tints a button and keeps its own transparency, as a tint on a picture would.
void TintButton(Renderer* r, Color c);

/// Keeps one of the prepared button sets active (the entry at index 1) and
/// scales it to the screen for the match camera.
class GameControls : public Component {
public:
    std::vector<GameObject*> moveButtons;
    std::vector<GameObject*> jumpButtons;

    static constexpr int kActiveSet = 1;

    void Start() override;
    void SetScales(float scale);
};

/// The on-screen controls of a match, as the gameplay scene builds them.
struct ControlsParts {
    GameControls* controls = nullptr;
    MoveButton* move = nullptr;
    JumpButton* jump = nullptr;
};

/// Builds the controls under the camera (so they stay on screen): the move
/// and jump components and two prepared button sets each, arrows and a jump
/// circle drawn in code, of which GameControls keeps the second. In a
/// two-player game the first person's rotated buttons are drawn on the left
/// half as well.
ControlsParts MakeGameControls(Engine& engine, Camera& camera, PlayerController* player1, PlayerController* player2,
                               MatchHooks* match, bool twoPlayerMode);

}  // namespace corvana
