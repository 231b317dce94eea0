#pragma once
#include <functional>

namespace corvana {

class Engine;
class GameController;
class GameObject;
class GameRoster;
class GameScore;
class GifRecorder;
class PlayerController;
class ScoreboardTimeouts;
class TimeoutScreen;
class Tournaments;
class VoiceOvers;

/// The objects of the gameplay scene a test or the headless run reaches.
struct GamePlayParts {
    GameController* director = nullptr;
    GameScore* score = nullptr;
    ScoreboardTimeouts* timeoutLights = nullptr;
    GameRoster* roster = nullptr;
    VoiceOvers* voiceOvers = nullptr;
    TimeoutScreen* timeoutScreen = nullptr;
    GifRecorder* recorder = nullptr;
    Tournaments* tournaments = nullptr;
    PlayerController* player1 = nullptr;
    PlayerController* player2 = nullptr;
};

/// The match director with its scoreboard, roster, hint boxes, messages,
/// commentator, crowd and replay objects, wired together but without the
/// court and the characters (the director copes with their absence).
/// ballPrefab makes the play's ball; none makes a plain match ball.
GamePlayParts BuildMatchDirector(Engine& engine, std::function<GameObject*()> ballPrefab = {});

/// The whole gameplay scene: the court, both characters with their controls
/// and the computer's brain, and the director wired to them.
GamePlayParts BuildGamePlay(Engine& engine);

/// The scene builder to register as "GamePlay".
void BuildGamePlayScene(Engine& engine);

/// A ball like every play's: tag "Ball", layer "Ball", at the template's place.
GameObject* MakeMatchBall(Engine& engine);

}  // namespace corvana
