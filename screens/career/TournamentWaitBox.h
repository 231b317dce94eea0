#pragma once
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class PlayButton;
class TournamentView;

/// The countdown the tournament panel shows while a tournament still waits
/// before its first game. It counts its own seconds while shown; at zero it
/// chimes, hides and has the panel set itself up again, so Play opens only
/// when every other gate (a starter, the stat requirement) passes too.
class TournamentWaitBox : public Component {
public:
    static constexpr const char* TEST_WAIT_TIMESTAMP_KEY = "TEST_WAIT_TIMESTAMP";
    static constexpr int kDevTestWait = 90;

    Ref<PlayButton> playButton;
    /// The panel that showed the box; without one, zero enables Play directly.
    Ref<TournamentView> tournamentView;
    Ref<Text> timeText;
    int waitSeconds = 0;
    int secondsWaited = 0;
    /// A developer copy that runs a fixed 90 s test wait.
    bool isDevTest = false;

    TournamentWaitBox();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ResetDevTestTimestamp();
    void SetSecondsToWait(int seconds);
    void CountSeconds();
};

}  // namespace corvana
