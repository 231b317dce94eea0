#pragma once
#include <functional>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana::TolvinStudio {

/// A general sound manager of the publisher's template. The game's own sounds
/// go through GameSounds and Music; nothing creates this one, and its
/// settings live in the app data record, where nothing else reads them.
namespace Enums {
enum class SoundId { SoundBGM, SoundClick, SoundWin, SoundLose, SoundCoin, SoundBag, SoundOpen, SoundClose,
                     SoundTip, SoundError, SoundReward };
enum class SoundType { SoundMusic = 0, SoundEffect = 1 };
}  // namespace Enums

struct SoundInfo {
    Enums::SoundId id = Enums::SoundId::SoundBGM;
    Enums::SoundType type = Enums::SoundType::SoundEffect;
    AudioClip clip;
};

class SoundManager : public Component {
public:
    static inline SoundManager* instance_sound = nullptr;
    std::vector<SoundInfo> soundInfos;
    Ref<GameObject> musicRoot, effectRoot;
    AudioSource* musicAudio = nullptr;
    std::vector<AudioSource*> effectAudios;

    void Awake() override;
    void OnDestroy() override;

    virtual void Play(Enums::SoundId id, bool isLoop = false, std::function<void()> callback = {});
    virtual void PauseSound(Enums::SoundId id);

    float volume() const;
    void SetVolume(float v);
    bool isMusicOn() const;
    void SetMusicOn(bool on);
    bool isEffectOn() const;
    void SetEffectOn(bool on);
    bool isShakeOn() const;
    void SetShakeOn(bool on);

private:
    const SoundInfo* Find(Enums::SoundId id) const;
};

}  // namespace corvana::TolvinStudio
