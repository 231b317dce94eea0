#pragma once
#include <string_view>
#include <vector>

#include "platform/Audio.h"

namespace corvana {

/// The game's 45 effect clips, named as the sound-effect player knows them.
enum class SoundClip {
    light_click,
    light_click_2,
    coin_glow,
    coin_glow_2,
    ended_chime,
    applause,
    pop,
    swoosh,
    tap,
    break_tackle,
    select,
    unselect,
    ball_dribble,
    kelvo_buzzer,
    rattling_hinge,
    pinball_beep,
    chime_shimmer,
    whistle_02,
    crowd_boo_01,
    crowd_long_cheer_01,
    quick_applause,
    air_pump,
    dunk,
    ascend_chime_low,
    ascend_chime_bright,
    ascend_chime_bright_2,
    one_dribble,
    three_dribbles,
    catch_ball,
    sniff_02,
    gulp,
    thump_on_floor,
    thump_on_floor_2,
    whoose_tennis_hit,
    whoose_tennis_hit_2,
    whoose_tennis_racket,
    slap_deeper,
    whoose_low,
    whoose_low_2,
    whoose_sharp_whip,
    chime_2_beeps,
    chime_2_beeps_2,
    trumpet_chime_2,
    trumpet_chime_3,
    tap_2,
};

/// The effect clips, synthesised in code and kept for the run (the game
/// ships no sound files). Each clip is made the first time its samples are
/// read, so a run nobody hears makes none.
class SoundClips {
public:
    static constexpr int kCount = static_cast<int>(SoundClip::tap_2) + 1;

    /// The run's clip (deferred: made on first read).
    static const AudioClip& Get(SoundClip id);
    /// Synthesises the clip's samples now, as Get's clip does on first read.
    static std::vector<float> Make(SoundClip id);
    /// The clip's name, which is also the name the played clip carries.
    static std::string_view Name(SoundClip id);
};

}  // namespace corvana
