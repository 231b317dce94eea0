#pragma once
#include <array>
#include <vector>

namespace corvana {

class Engine;
class GameController;
class GameHintMsg;
class GameObject;
class GameRoster;
class GameScore;
class HalfTime;
class Image;
class PauseButton;
class RestartButton;
class ScoreboardTimeouts;
class Text;
class TimeoutButton;
class TimeoutScreen;
class Tutorial;

/// What the match's interface gives the director and the scene beyond what
/// it wires into the director itself.
struct MatchHud {
    /// The match's interface canvas, for controls other parts add.
    GameObject* canvas = nullptr;
    GameScore* score = nullptr;
    ScoreboardTimeouts* timeoutLights = nullptr;
    TimeoutButton* timeoutButton = nullptr;
    TimeoutScreen* timeoutScreen = nullptr;
    HalfTime* halfTime = nullptr;
    Tutorial* tutorial = nullptr;
    PauseButton* pauseButton = nullptr;
    RestartButton* restartButton = nullptr;
    /// The roster's in-match pieces: the hydration bar's fill, the warning
    /// and the pointer to the timeout button.
    Image* hydrationBarFill = nullptr;
    GameObject* hydrationWarning = nullptr;
    GameObject* timeoutPointer = nullptr;
};

/// Builds the match's interface on its own canvas, in the game's one visual
/// language: the scoreboard with the timeout lights, the pause and timeout
/// controls, the hydration bar, the messages and hint boxes, the timeout
/// screen, the halftime overlay, the pause dialog and the tutorial overlay.
/// Every control is wired to the director (whose fields for these parts it
/// sets) and to the roster.
MatchHud BuildMatchHud(Engine& engine, GameController& director, GameRoster& roster);

}  // namespace corvana
