#pragma once
#include <array>
#include <memory>

#include "sound/SoundClips.h"
#include "platform/Audio.h"
#include "platform/Component.h"

namespace corvana {

/// The one sound-effect player of the run. Every screen, the match and the
/// mini game play their short effects through it, one operation per effect,
/// each at its own fixed volume. Lives on the object "GameSounds" (tag
/// "GameSounds"); a later scene's copy removes itself so the first one stays.
class GameSounds : public Component {
public:
    static constexpr const char* OBJECT_NAME = "GameSounds";
    static constexpr const char* TAG = "GameSounds";
    /// A clip restarted sooner than this (game time) after its own start is dropped.
    static constexpr float SAME_CLIP_GUARD_SECONDS = 0.15f;

    GameSounds();

    static GameSounds* GetInstance();

    /// One clip per effect, filled from the synthesised table; a scene may swap any.
    std::array<AudioClip, SoundClips::kCount> clips;
    /// The one-shot source; taken from the object on the first play when unset.
    AudioSource* audioSource = nullptr;
    AudioClip lastClipPlayed;
    /// Game time since any clip last started; stands still while paused.
    float timeSinceLastPlay = 0;

    const AudioClip& Clip(SoundClip id) const { return clips[static_cast<size_t>(id)]; }

    void Awake() override;
    void Update() override;

    virtual void PlayAudioClip(const AudioClip& clip);
    virtual void PlayAudioClip(const AudioClip& clip, float volume);

    virtual void Play_light_click();
    virtual void Play_light_click_2();
    virtual void Play_coin_glow();
    virtual void Play_coin_glow_2();
    virtual void Play_ended_chime();
    virtual void Play_applause();
    virtual void Play_pop();
    virtual void Play_swoosh();
    virtual void Play_tap();
    virtual void Play_break_tackle();
    virtual void Play_select();
    virtual void Play_unselect();
    virtual void Play_ball_dribble();
    /// Bounces pass a volume that follows the bounce.
    virtual void Play_ball_dribble(float volume);
    virtual void Play_kelvo_buzzer();
    virtual void Play_rattling_hinge();
    virtual void Play_pinball_beep();
    virtual void Play_chime_shimmer();
    virtual void Play_whistle_02();
    virtual void Play_crowd_boo_01();
    virtual void Play_crowd_long_cheer_01();
    virtual void Play_quick_applause();
    virtual void Play_air_pump();
    virtual void Play_dunk();
    virtual void Play_ascend_chime_low();
    virtual void Play_ascend_chime_bright();
    virtual void Play_ascend_chime_bright_2();
    virtual void Play_ascend_chime_bright_2_loud();
    virtual void Play_one_dribble();
    virtual void Play_three_dribbles();
    virtual void Play_catch_ball();
    virtual void Play_sniff_02();
    virtual void Play_gulp();
    virtual void Play_thump_on_floor();
    virtual void Play_thump_on_floor_2();
    virtual void Play_whoose_tennis_hit();
    virtual void Play_whoose_tennis_hit_loud();
    virtual void Play_whoose_tennis_hit_2();
    virtual void Play_whoose_tennis_racket();
    virtual void Play_slap_deeper();
    virtual void Play_whoose_low();
    virtual void Play_whoose_low_2();
    virtual void Play_whoose_sharp_whip();
    virtual void Play_whoose_sharp_whip_quiet();
    virtual void Play_chime_2_beeps();
    virtual void Play_chime_2_beeps_2();
    virtual void Play_trumpet_chime_2();
    virtual void Play_trumpet_chime_3();
    virtual void Play_tap_2();
    /// The block: the catch, then the whip.
    virtual void Play_BlockSound();

private:
    void Play(SoundClip id, float volume) { PlayAudioClip(Clip(id), volume); }
    // Makes the clips in the background when the device is heard.
    std::unique_ptr<ClipWarmer> warmer_;
};

}  // namespace corvana
