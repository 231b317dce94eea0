#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"

namespace corvana {

/// The vibration player, reached through the static instance the most
/// recently created one sets. Only a made dunk and the end of a game pulse;
/// the pulse itself comes with the device services later, so this counts them.
class GameVibrations : public Component, public Singleton<GameVibrations> {
public:
    int numPulses = 0;

    void Awake() override { Engine::Current().SetInstance(*this); }

    virtual void PlayMadeDunk() { ++numPulses; }
    virtual void PlayEndGame() { ++numPulses; }
    // Game events that do not vibrate in this edition.
    virtual void PlayMadeThree() {}
    virtual void PlayMadeLayup() {}
    virtual void PlayMadeTwo() {}
    virtual void PlayGotBall() {}
    virtual void PlayBigBlock() {}
    virtual void PlayTipped() {}
    virtual void PlayBlockCatch() {}
    virtual void PlayStolen() {}
};

}  // namespace corvana
