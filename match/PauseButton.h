#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class GameController;
class GameNoise;
class GameSounds;

/// The pause control of a match: it stops the game (time scale 0) behind the
/// pause dialog, which also holds leaving the match (quit, then confirm the
/// forfeit) and, during the first tutorial, skipping it. Sending the
/// application to the background during a play pauses it the same way.
class PauseButton : public Component {
public:
    Ref<GameObject> pauseDialog;
    Ref<GameObject> quitButton;
    Ref<GameObject> confirmForfeitButton;
    Ref<GameObject> skipButton;
    /// Draws the user to the timeout button.
    Ref<GameObject> ani_icon;
    Ref<GameObject> startMsg;
    Ref<GameObject> halfTimeBox;
    Ref<GameObject> gameControls;
    Ref<GameNoise> gameNoise;
    Ref<GameController> gameController;
    GameSounds* gameSounds = nullptr;
    /// The time scale in force when the game was paused, which a resume
    /// brings back (a timeout or halftime keeps the game stopped).
    float timeScaleBeforePause = 1;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    /// Pauses, or resumes when the dialog is showing.
    virtual void OnClick();
    virtual void Pause();
    /// The quit control: asks for the forfeit's confirmation.
    virtual void OnQuitClick();
    bool DialogShowing() const;
};

/// Starts the match over in the running scene.
class RestartButton : public Component {
public:
    Ref<GameController> gameController;
    bool isTwoPlayerMode = false;
    bool useLastPlayedMode = false;

    virtual void OnClick();
};

}  // namespace corvana
