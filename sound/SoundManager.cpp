/*
 * Plays sounds by id from the soundInfos list: music through one looping source, effects through a
 * pool that grows when no idle source holds the wanted clip. Until Awake has made the two child
 * objects and the music source, Play starts nothing. The volume and the on/off settings are kept
 * in the app data record rather than in the component.
 */
#include "sound/SoundManager.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "state/AppData.h"

namespace corvana::TolvinStudio {

void SoundManager::Awake() {
    instance_sound = this;
    Engine& engine = Engine::Current();
    GameObject& music = engine.CreateObject("MusicRoot", &gameObject());
    musicAudio = &music.AddComponent<AudioSource>();
    musicAudio->SetLoop(true);
    musicRoot = &music;
    effectRoot = &engine.CreateObject("EffectRoot", &gameObject());
}

void SoundManager::OnDestroy() {
    // A newer manager may have registered itself since, and its pointer has to survive this one's
    // end.
    if (instance_sound == this) instance_sound = nullptr;
}

const SoundInfo* SoundManager::Find(Enums::SoundId id) const {
    for (const auto& info : soundInfos)
        if (info.id == id) return &info;
    return nullptr;
}

void SoundManager::Play(Enums::SoundId id, bool isLoop, std::function<void()> callback) {
    const SoundInfo* info = Find(id);
    if (!info) return;
    if (info->type == Enums::SoundType::SoundMusic) {
        // Clips are matched by name, so asking for the current track again leaves it running and
        // also drops the callback.
        if (!musicAudio || musicAudio->clip().name() == info->clip.name()) return;
        musicAudio->SetClip(info->clip);
        // The clip is set even with music off, so a later SetMusicOn(true) starts this track.
        if (isMusicOn()) musicAudio->Play();
    } else {
        if (!isEffectOn()) return;
        AudioSource* source = nullptr;
        for (AudioSource* s : effectAudios)
            if (!s->isPlaying() && s->clip().name() == info->clip.name()) source = s;
        if (!source) {
            GameObject* root = effectRoot.Get();
            if (!root) return;
            source = &root->AddComponent<AudioSource>();
            source->SetVolume(volume());
            effectAudios.push_back(source);
        }
        if (source->clip().name() != info->clip.name()) source->SetClip(info->clip);
        source->SetLoop(isLoop);
        source->Play();
    }
    // The callback comes one clip length after the start, so a looping sound calls it once, after
    // its first pass.
    if (callback) {
        const float length = info->clip.length();
        // Length and callback go in as parameters because a coroutine copies those into its frame,
        // while captures would die with the temporary lambda.
        StartRoutine([](float wait, std::function<void()> done) -> Routine {
            co_await WaitForSeconds(wait);
            done();
        }(length, std::move(callback)));
    }
}

void SoundManager::PauseSound(Enums::SoundId id) {
    const SoundInfo* info = Find(id);
    if (!info) return;
    // Only effect sources are searched; the music source keeps playing.
    for (AudioSource* s : effectAudios)
        if (s->clip().name() == info->clip.name()) s->Pause();
}

float SoundManager::volume() const { return AppData::Instance().volume; }

void SoundManager::SetVolume(float v) {
    AppData::Instance().volume = v;
    if (musicAudio) musicAudio->SetVolume(v);
    for (AudioSource* s : effectAudios) s->SetVolume(v);
}

bool SoundManager::isMusicOn() const { return AppData::Instance().isMusicOn; }

void SoundManager::SetMusicOn(bool on) {
    AppData::Instance().isMusicOn = on;
    if (!musicAudio) return;
    if (on) musicAudio->Play();
    else musicAudio->Stop();
}

bool SoundManager::isEffectOn() const { return AppData::Instance().isEffectOn; }
void SoundManager::SetEffectOn(bool on) { AppData::Instance().isEffectOn = on; }
bool SoundManager::isShakeOn() const { return AppData::Instance().isShakeOn; }
void SoundManager::SetShakeOn(bool on) { AppData::Instance().isShakeOn = on; }

}  // namespace corvana::TolvinStudio
