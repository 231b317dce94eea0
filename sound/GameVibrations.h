#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"

namespace corvana {

/// The vibration player, reached through the static instance that the most
/// recently created one sets; once its object is gone the instance reads as
/// none. The match calls a hook for each of its events, and only a made dunk
/// and the end of a game pulse the device.
class GameVibrations : public Component, public Singleton<GameVibrations> {
public:
    bool isMuted = false;
    /// Pulses given, for the record.
    int numPulses = 0;

    void Awake() override { Engine::Current().SetInstance(*this); }
    void Start() override;

    virtual void Mute() { isMuted = true; }
    /// Only while the vibration setting is on.
    virtual void UnMute();

    virtual void PlayMadeDunk() { Pulse(); }
    virtual void PlayEndGame() { Pulse(); }
    // Game events that do not vibrate in this edition.
    virtual void PlayHitBackBoard() {}
    virtual void PlayTipped() {}
    virtual void PlayBigBlock() {}
    virtual void PlayHitHoop() {}
    virtual void PlayBounce(int bounceNum) {}
    virtual void PlayBlockCatch() {}
    virtual void PlayStolen() {}
    virtual void PlayPutInPlayer() {}
    virtual void PlayGotBall() {}
    virtual void PlayMadeThree() {}
    virtual void PlayMadeLayup() {}
    virtual void PlayMadeTwo() {}

private:
    void Pulse();
};

}  // namespace corvana
