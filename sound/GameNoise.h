#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace corvana {

/// The ambience of a match: a looping crowd that fades in when a game begins
/// and shoe squeaks that start a few seconds into each play. Driven by the
/// match director, whose object runs the two routines.
class GameNoise : public Component {
public:
    /// Game-time units of volume a second while the crowd fades in.
    static constexpr float CROWD_FADE_IN_PER_SECOND = 0.0075f;

    Ref<AudioSource> backgroundSqueaks;
    Ref<AudioSource> backgroundCrowd;
    /// The crowd source's volume when the component started: the fade's target.
    float originalCrowdVolume = 0;
    bool isFadingCrowdIn = false;

    void Start() override;
    void Update() override;

    /// Waits 0.5 s, then plays the crowd from silence and fades it in.
    virtual Routine PlayBackgroundCrowd();
    virtual void PauseBackgroundCrowd();
    virtual void ResumeBackgroundCrowd();
    /// Waits 3 s, then plays the squeaks.
    virtual Routine PlayBgSqueaks();
    virtual void PauseBgSqueaks();

    bool CrowdPlaying() const;
    bool SqueaksPlaying() const;
};

}  // namespace corvana
