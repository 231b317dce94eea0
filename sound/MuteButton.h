#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class GameVibrations;
class Music;
class VoiceOvers;

/// The toggle of one of the four sound settings kept in the preference
/// store (1 = off; a missing key reads 0, so everything starts on). With none
/// of the three kind flags set it is the sound toggle, which acts through the
/// listener volume.
class MuteButton : public Component {
public:
    static constexpr const char* SOUND_OFF_PREF_KEY = "SOUND_OFF";
    static constexpr const char* MUSIC_OFF_PREF_KEY = "MUSIC_OFF";
    static constexpr const char* COMMENTATOR_OFF_PREF_KEY = "COMMENTATOR_OFF";
    static constexpr const char* VIBRATE_OFF_PREF_KEY = "VIBRATE_OFF";
    /// The listener volume while sound is on.
    static constexpr float AUDIO_VOLUME = 10;

    bool isMusic = false;
    bool isCommentator = false;
    bool isVibrate = false;
    /// Shown while the setting is off, and the other while it is on.
    Ref<GameObject> muteIcon;
    Ref<GameObject> muteOffIcon;
    /// On the settings screen the sound toggle also shows or hides the music toggle.
    bool isSettingsScreen = false;
    Ref<GameObject> musicButton;
    Ref<GameObject> commentatorButton;
    Ref<VoiceOvers> voiceOvers;
    Ref<GameVibrations> gameVibrations;
    /// Looked up by the name "Music" when a music toggle starts.
    Ref<Music> music;

    void Start() override;
    virtual void OnClick();
    /// The setting is off (for the sound toggle: the listener volume is 0).
    virtual bool CheckIfMuted() const;

private:
    void ShowIcons(bool muted);
    void ShowDependents(bool show);
};

}  // namespace corvana
