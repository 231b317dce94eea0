/*
 * One button class toggles four settings, chosen by flags tested in the order music, commentator,
 * vibration, with the whole sound as the fallback. Start shows the current state; OnClick reads
 * that state before changing anything, then swaps the icons and updates the stored key and the
 * live player. The whole-sound case judges by the listener's volume rather than its key, and also
 * shows or hides the dependent buttons.
 */
#include "sound/MuteButton.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "sound/GameVibrations.h"
#include "sound/Music.h"
#include "sound/VoiceOvers.h"

namespace corvana {

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
}  // namespace

bool MuteButton::CheckIfMuted() const {
    if (isMusic) return PlayerPrefs::GetInt(MUSIC_OFF_PREF_KEY) == 1;
    if (isCommentator) return PlayerPrefs::GetInt(COMMENTATOR_OFF_PREF_KEY) == 1;
    if (isVibrate) return PlayerPrefs::GetInt(VIBRATE_OFF_PREF_KEY) == 1;
    return Audio::listenerVolume() <= 0;
}

void MuteButton::ShowIcons(bool muted) {
    Show(muteIcon, muted);
    Show(muteOffIcon, !muted);
}

void MuteButton::ShowDependents(bool show) {
    Show(commentatorButton, show);
    // The music button follows the whole-sound state only on the settings screen.
    if (isSettingsScreen) Show(musicButton, show);
}

void MuteButton::Start() {
    if (isMusic)
        if (GameObject* m = gameObject().engine().Find(Music::OBJECT_NAME)) music = m->GetComponent<Music>();
    if (!CheckIfMuted()) {
        ShowIcons(false);
        return;
    }
    ShowIcons(true);
    if (!isMusic && !isCommentator && !isVibrate) ShowDependents(false);
}

void MuteButton::OnClick() {
    if (CheckIfMuted()) {
        ShowIcons(false);
        if (isMusic) {
            if (Music* m = music.Get()) {
                // The key has to be cleared first, because StartMusic returns without playing
                // while it is 1.
                PlayerPrefs::SetInt(MUSIC_OFF_PREF_KEY, 0);
                m->StartMusic();
            }
        } else if (isCommentator) {
            PlayerPrefs::SetInt(COMMENTATOR_OFF_PREF_KEY, 0);
            if (VoiceOvers* v = voiceOvers.Get()) v->UnMute();
        } else if (isVibrate) {
            // Written before the call because UnMute reads this key again and keeps the flag set
            // while it is 1.
            PlayerPrefs::SetInt(VIBRATE_OFF_PREF_KEY, 0);
            if (GameVibrations* g = gameVibrations.Get()) g->UnMute();
        } else {
            Audio::SetListenerVolume(AUDIO_VOLUME);
            Audio::SetListenerPaused(false);
            PlayerPrefs::SetInt(SOUND_OFF_PREF_KEY, 0);
            ShowDependents(true);
        }
        return;
    }
    ShowIcons(true);
    if (isMusic) {
        if (Music* m = music.Get()) {
            PlayerPrefs::SetInt(MUSIC_OFF_PREF_KEY, 1);
            m->StopMusic();
        }
    } else if (isCommentator) {
        PlayerPrefs::SetInt(COMMENTATOR_OFF_PREF_KEY, 1);
        if (VoiceOvers* v = voiceOvers.Get()) v->Mute();
    } else if (isVibrate) {
        PlayerPrefs::SetInt(VIBRATE_OFF_PREF_KEY, 1);
        if (GameVibrations* g = gameVibrations.Get()) g->Mute();
    } else {
        // This zero is what makes the next click read as muted and take the unmuting path.
        Audio::SetListenerVolume(0);
        PlayerPrefs::SetInt(SOUND_OFF_PREF_KEY, 1);
        ShowDependents(false);
    }
}

}  // namespace corvana
