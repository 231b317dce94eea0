#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

/// The background music of the run, on the object named "Music": it plays in
/// the menus, fades out slowly once a match starts and starts again on the
/// results screen. Created once per run and kept across scene loads.
class Music : public Component {
public:
    static constexpr const char* OBJECT_NAME = "Music";
    /// Units of volume a second of game time while fading out.
    static constexpr float FADE_PER_SECOND = 0.0025f;
    /// The source's volume when the music object makes its own source.
    static constexpr float DEFAULT_VOLUME = 0.5f;

    AudioClip soundMusic1;
    Ref<AudioSource> audioS;
    float originalVolume = 0;
    bool musicIsPlaying = false;
    bool isFadingOut = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Plays unless playing already or "MUSIC_OFF" is 1; a start during a
    /// fade ends the fade and brings the volume back.
    virtual void StartMusic();
    virtual void StopMusic();
    /// Starts the slow fade to silence (a second call changes nothing).
    virtual void FadeOutMusic();
    virtual bool IsMusicPlaying() const { return musicIsPlaying; }
};

}  // namespace corvana
