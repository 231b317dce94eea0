#pragma once
#include <functional>

namespace corvana {

class Engine;
class GameComputer;
class GameController;
class GameObject;
class GameRoster;
class GameScore;
class GifRecorder;
class HalfTime;
class PauseButton;
class MatchLineup;
class PlayerController;
class ScoreboardTimeouts;
class TimeoutScreen;
class Tournaments;
class Tutorial;
class VoiceOvers;

/// The objects of the gameplay scene a test or the headless run reaches.
struct GamePlayParts {
    GameController* director = nullptr;
    MatchLineup* lineup = nullptr;
    GameScore* score = nullptr;
    ScoreboardTimeouts* timeoutLights = nullptr;
    GameRoster* roster = nullptr;
    VoiceOvers* voiceOvers = nullptr;
    TimeoutScreen* timeoutScreen = nullptr;
    HalfTime* halfTime = nullptr;
    PauseButton* pauseButton = nullptr;
    Tutorial* tutorial = nullptr;
    GifRecorder* recorder = nullptr;
    Tournaments* tournaments = nullptr;
    PlayerController* player1 = nullptr;
    PlayerController* player2 = nullptr;
    GameComputer* computer = nullptr;
};

/// The match director with its scoreboard, roster, hint boxes, messages,
/// commentator, crowd and replay objects, wired together but without the
/// court and the characters (the director copes with their absence).
/// ballPrefab makes the play's ball; none makes a plain match ball.
GamePlayParts BuildMatchDirector(Engine& engine, std::function<GameObject*()> ballPrefab = {});

/// The whole gameplay scene: the court, both characters, the computer's brain
/// on player 2 and the director wired to them. With brainOnPlayer1 a second
/// brain plays the user's side (the headless autoplay); otherwise the
/// on-screen controls and keys drive player 1.
GamePlayParts BuildGamePlay(Engine& engine, bool brainOnPlayer1 = false);

/// The scene builder to register as "GamePlay".
void BuildGamePlayScene(Engine& engine);

/// A ball like every play's: tag "Ball", layer "Ball", at the template's place.
GameObject* MakeMatchBall(Engine& engine);

}  // namespace corvana
