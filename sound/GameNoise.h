#pragma once
#include "platform/Component.h"

namespace corvana {

/// Crowd and shoe-squeak ambience of the gameplay scene. The loops come with
/// the audio of the crowd later; the flags are what the match drives.
class GameNoise : public Component {
public:
    bool crowdPlaying = false;
    bool squeaksPlaying = false;

    virtual void PlayBackgroundCrowd() { crowdPlaying = true; }
    virtual void PlayBgSqueaks() { squeaksPlaying = true; }
    virtual void PauseBgSqueaks() { squeaksPlaying = false; }
};

}  // namespace corvana
