/*
 * Plays one looping clip across scene loads and fades it out on request. Awake secures a source
 * and a clip and records the full volume before Start begins playback. Update lowers the volume
 * and ends the fade through StopMusic, which clears both state flags. The saved music setting is
 * read only when a start is requested.
 */
#include "sound/Music.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Time.h"
#include "sound/AmbienceClips.h"
#include "sound/MuteButton.h"

namespace corvana {

void Music::Awake() {
    // Screens also reach the music by message on the object named "Music".
    OnMessage("StartMusic", [this] { StartMusic(); });
    OnMessage("StopMusic", [this] { StopMusic(); });
    OnMessage("FadeOutMusic", [this] { FadeOutMusic(); });
    gameObject().engine().DontDestroyOnLoad(gameObject());
    // An assigned source wins, then one already on the object; a new one is made last.
    if (!audioS) audioS = GetComponent<AudioSource>();
    if (!audioS) audioS = &gameObject().AddComponent<AudioSource>(AudioClip(), DEFAULT_VOLUME, true);
    if (soundMusic1.empty()) soundMusic1 = AmbienceClips::Music();
    originalVolume = audioS->volume();
    audioS->SetLoop(true);
    audioS->SetClip(soundMusic1);
    musicIsPlaying = false;
}

void Music::Start() { StartMusic(); }

void Music::Update() {
    if (!isFadingOut) return;
    AudioSource* s = audioS.Get();
    if (!s) return;
    // From a volume of 0.5 the fade lasts 0.5 / 0.0025 = 200 seconds of game time.
    float v = s->volume() - FADE_PER_SECOND * Time::deltaTime();
    if (v > 0)
        s->SetVolume(v);
    else
        StopMusic();
}

void Music::StartMusic() {
    if (PlayerPrefs::GetInt(MuteButton::MUSIC_OFF_PREF_KEY) == 1) return;
    AudioSource* s = audioS.Get();
    if (!s) return;
    if (isFadingOut) {
        // A fade lasts minutes, far longer than a short match: the start wins.
        isFadingOut = false;
        s->SetVolume(originalVolume);
        if (musicIsPlaying) return;
    }
    if (musicIsPlaying) return;
    s->SetVolume(originalVolume);
    s->Play();
    musicIsPlaying = true;
}

void Music::StopMusic() {
    if (AudioSource* s = audioS.Get()) s->Stop();
    isFadingOut = false;
    musicIsPlaying = false;
}

void Music::FadeOutMusic() { isFadingOut = true; }

}  // namespace corvana
