#pragma once
#include "platform/Component.h"

namespace corvana {

/// The toggle for one of the four sound settings kept in the preference
/// store (1 = off; a missing key reads 0, so everything starts on).
class MuteButton : public Component {
public:
    static constexpr const char* SOUND_OFF_PREF_KEY = "SOUND_OFF";
    static constexpr const char* MUSIC_OFF_PREF_KEY = "MUSIC_OFF";
    static constexpr const char* COMMENTATOR_OFF_PREF_KEY = "COMMENTATOR_OFF";
    static constexpr const char* VIBRATE_OFF_PREF_KEY = "VIBRATE_OFF";
    /// The listener volume while sound is on.
    static constexpr float AUDIO_VOLUME = 10;
};

}  // namespace corvana
