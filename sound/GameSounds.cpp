/*
 * Plays short one-shot effects, each reachable as a method and as a message of the same name. The
 * constructor fills the clip table and registers the handlers, and Awake lets a single object
 * survive scene loads and become the registered instance. A named effect picks its clip and volume
 * and hands them to the two-argument PlayAudioClip, which drops quick repeats, chooses the output
 * and records what was played. Update advances the clock that the repeat check reads.
 */
#include "sound/GameSounds.h"

#include <string_view>

#include "platform/Engine.h"

namespace corvana {

namespace {

// Pairs a message name with the effect it triggers. The text must match what senders use, and a
// new effect needs its own row to be reachable this way.
struct PlayMessage {
    std::string_view method;
    // The methods are virtual, so a call through this pointer runs a subclass's override.
    void (GameSounds::*play)();
};

// Every effect is reachable by message as well; "Play_ball_dribble", which
// also takes a volume, is registered apart.
const PlayMessage kPlayMessages[] = {
    {"Play_light_click", &GameSounds::Play_light_click},
    {"Play_light_click_2", &GameSounds::Play_light_click_2},
    {"Play_coin_glow", &GameSounds::Play_coin_glow},
    {"Play_coin_glow_2", &GameSounds::Play_coin_glow_2},
    {"Play_ended_chime", &GameSounds::Play_ended_chime},
    {"Play_applause", &GameSounds::Play_applause},
    {"Play_pop", &GameSounds::Play_pop},
    {"Play_swoosh", &GameSounds::Play_swoosh},
    {"Play_tap", &GameSounds::Play_tap},
    {"Play_break_tackle", &GameSounds::Play_break_tackle},
    {"Play_select", &GameSounds::Play_select},
    {"Play_unselect", &GameSounds::Play_unselect},
    {"Play_kelvo_buzzer", &GameSounds::Play_kelvo_buzzer},
    {"Play_rattling_hinge", &GameSounds::Play_rattling_hinge},
    {"Play_pinball_beep", &GameSounds::Play_pinball_beep},
    {"Play_chime_shimmer", &GameSounds::Play_chime_shimmer},
    {"Play_whistle_02", &GameSounds::Play_whistle_02},
    {"Play_crowd_boo_01", &GameSounds::Play_crowd_boo_01},
    {"Play_crowd_long_cheer_01", &GameSounds::Play_crowd_long_cheer_01},
    {"Play_quick_applause", &GameSounds::Play_quick_applause},
    {"Play_air_pump", &GameSounds::Play_air_pump},
    {"Play_dunk", &GameSounds::Play_dunk},
    {"Play_ascend_chime_low", &GameSounds::Play_ascend_chime_low},
    {"Play_ascend_chime_bright", &GameSounds::Play_ascend_chime_bright},
    {"Play_ascend_chime_bright_2", &GameSounds::Play_ascend_chime_bright_2},
    {"Play_ascend_chime_bright_2_loud", &GameSounds::Play_ascend_chime_bright_2_loud},
    {"Play_one_dribble", &GameSounds::Play_one_dribble},
    {"Play_three_dribbles", &GameSounds::Play_three_dribbles},
    {"Play_catch_ball", &GameSounds::Play_catch_ball},
    {"Play_sniff_02", &GameSounds::Play_sniff_02},
    {"Play_gulp", &GameSounds::Play_gulp},
    {"Play_thump_on_floor", &GameSounds::Play_thump_on_floor},
    {"Play_thump_on_floor_2", &GameSounds::Play_thump_on_floor_2},
    {"Play_whoose_tennis_hit", &GameSounds::Play_whoose_tennis_hit},
    {"Play_whoose_tennis_hit_loud", &GameSounds::Play_whoose_tennis_hit_loud},
    {"Play_whoose_tennis_hit_2", &GameSounds::Play_whoose_tennis_hit_2},
    {"Play_whoose_tennis_racket", &GameSounds::Play_whoose_tennis_racket},
    {"Play_slap_deeper", &GameSounds::Play_slap_deeper},
    {"Play_whoose_low", &GameSounds::Play_whoose_low},
    {"Play_whoose_low_2", &GameSounds::Play_whoose_low_2},
    {"Play_whoose_sharp_whip", &GameSounds::Play_whoose_sharp_whip},
    {"Play_whoose_sharp_whip_quiet", &GameSounds::Play_whoose_sharp_whip_quiet},
    {"Play_chime_2_beeps", &GameSounds::Play_chime_2_beeps},
    {"Play_chime_2_beeps_2", &GameSounds::Play_chime_2_beeps_2},
    {"Play_trumpet_chime_2", &GameSounds::Play_trumpet_chime_2},
    {"Play_trumpet_chime_3", &GameSounds::Play_trumpet_chime_3},
    {"Play_tap_2", &GameSounds::Play_tap_2},
    {"Play_BlockSound", &GameSounds::Play_BlockSound},
};

}  // namespace

GameSounds::GameSounds() {
    // Slot i holds the clip whose enum value is i, which lets Clip index the array by the cast
    // enum. A play reads its slot at call time, so a clip swapped in by a scene is heard from the
    // next play on.
    for (int i = 0; i < SoundClips::kCount; ++i) clips[i] = SoundClips::Get(static_cast<SoundClip>(i));
    // Each handler copies the member pointer and does not depend on the loop variable, but it does
    // hold this, so it may run only while the component lives.
    for (const PlayMessage& m : kPlayMessages)
        OnMessage(std::string(m.method), [this, play = m.play] { (this->*play)(); });
    // A message without a value plays at volume 1, while one carrying 0.4 plays at 0.4.
    OnMessage("Play_ball_dribble", [this](const Value& v) {
        if (std::holds_alternative<std::monostate>(v))
            Play_ball_dribble();
        else
            Play_ball_dribble(ValueAsFloat(v));
    });
}

// Gives null when no engine is current, so callers have to check the result before playing.
GameSounds* GameSounds::GetInstance() {
    return Engine::HasCurrent() ? Engine::Current().Instance<GameSounds>() : nullptr;
}

void GameSounds::Awake() {
    Engine& engine = gameObject().engine();
    // A later scene's copy counts itself and the kept player, and goes.
    if (engine.FindGameObjectsWithTag(TAG).size() >= 2) {
        // Returning here keeps this copy from becoming the instance and from starting a second
        // warmer.
        engine.Destroy(gameObject());
        return;
    }
    engine.DontDestroyOnLoad(gameObject());
    engine.SetInstance(*this);
    // The pointer is tested first because there may be no audio device. The warmer gets its own
    // list of the clips held at this moment, so one swapped in later is not on it.
    if (AudioDevice* device = engine.audio(); device && device->heard())
        warmer_ = std::make_unique<ClipWarmer>(std::vector<AudioClip>(clips.begin(), clips.end()));
}

// Plays within one frame read the same value, so a clip requested twice running in a frame is
// heard once unless the game is paused.
void GameSounds::Update() { timeSinceLastPlay += gameObject().engine().deltaTime(); }

// Goes through the virtual two-argument form, as the named effects do, so overriding that one
// method catches them all.
void GameSounds::PlayAudioClip(const AudioClip& clip) { PlayAudioClip(clip, 1); }

void GameSounds::PlayAudioClip(const AudioClip& clip, float volume) {
    // The lookup is repeated on each play until a source is found. The result is kept as a plain
    // pointer, so the source has to outlive its use here.
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    // Rapid repeats of one clip (count-up ticks, bounces) would only stack
    // into noise; while paused the clock stands still, so nothing is guarded.
    const bool paused = gameObject().engine().timeScale() == 0;
    // Only the last clip is compared: A, then A again 0.1 s later drops the second, but A, B, A in
    // that time plays all three. The volume is not compared, so a louder repeat is dropped too. At
    // exactly 0.15 s the repeat plays.
    if (timeSinceLastPlay < SAME_CLIP_GUARD_SECONDS && clip == lastClipPlayed && !paused) return;
    // An object without a source is still heard, through the global one-shot call.
    if (audioSource)
        audioSource->PlayOneShot(clip, volume);
    else
        Audio::PlayOneShot(clip, volume);
    // Reached only by plays that got through. If dropped calls also reset the clock, a clip
    // repeated every 0.1 s would sound once and then stay silent; as it is, the call at 0.2 s
    // plays.
    lastClipPlayed = clip;
    timeSinceLastPlay = 0;
}

void GameSounds::Play_light_click() { Play(SoundClip::light_click, 1); }
// Volumes above 1 are passed on as they are; nothing in this class clamps them.
void GameSounds::Play_light_click_2() { Play(SoundClip::light_click_2, 1.95f); }
void GameSounds::Play_coin_glow() { Play(SoundClip::coin_glow, 0.45f); }
void GameSounds::Play_coin_glow_2() { Play(SoundClip::coin_glow_2, 0.45f); }
void GameSounds::Play_ended_chime() { Play(SoundClip::ended_chime, 1); }
void GameSounds::Play_applause() { Play(SoundClip::applause, 0.65f); }
void GameSounds::Play_pop() { Play(SoundClip::pop, 1); }
void GameSounds::Play_swoosh() { Play(SoundClip::swoosh, 1); }
void GameSounds::Play_tap() { Play(SoundClip::tap, 1); }
void GameSounds::Play_break_tackle() { Play(SoundClip::break_tackle, 1); }
void GameSounds::Play_select() { Play(SoundClip::select, 0.25f); }
void GameSounds::Play_unselect() { Play(SoundClip::unselect, 0.23f); }
void GameSounds::Play_ball_dribble() { Play(SoundClip::ball_dribble, 1); }
void GameSounds::Play_ball_dribble(float volume) { Play(SoundClip::ball_dribble, volume); }
void GameSounds::Play_kelvo_buzzer() { Play(SoundClip::kelvo_buzzer, 0.35f); }
void GameSounds::Play_rattling_hinge() { Play(SoundClip::rattling_hinge, 1); }
void GameSounds::Play_pinball_beep() { Play(SoundClip::pinball_beep, 1); }
void GameSounds::Play_chime_shimmer() { Play(SoundClip::chime_shimmer, 0.55f); }
void GameSounds::Play_whistle_02() { Play(SoundClip::whistle_02, 1); }
void GameSounds::Play_crowd_boo_01() { Play(SoundClip::crowd_boo_01, 1); }
void GameSounds::Play_crowd_long_cheer_01() { Play(SoundClip::crowd_long_cheer_01, 0.75f); }
void GameSounds::Play_quick_applause() { Play(SoundClip::quick_applause, 1); }
void GameSounds::Play_air_pump() { Play(SoundClip::air_pump, 1); }
void GameSounds::Play_dunk() { Play(SoundClip::dunk, 1); }
void GameSounds::Play_ascend_chime_low() { Play(SoundClip::ascend_chime_low, 0.5f); }
void GameSounds::Play_ascend_chime_bright() { Play(SoundClip::ascend_chime_bright, 1); }
void GameSounds::Play_ascend_chime_bright_2() { Play(SoundClip::ascend_chime_bright_2, 0.25f); }
// Shares its clip with the quieter variant, so whichever of the two is called second within the
// guard time is dropped.
void GameSounds::Play_ascend_chime_bright_2_loud() { Play(SoundClip::ascend_chime_bright_2, 0.75f); }
void GameSounds::Play_one_dribble() { Play(SoundClip::one_dribble, 1); }
void GameSounds::Play_three_dribbles() { Play(SoundClip::three_dribbles, 1); }
void GameSounds::Play_catch_ball() { Play(SoundClip::catch_ball, 1); }
void GameSounds::Play_sniff_02() { Play(SoundClip::sniff_02, 1); }
void GameSounds::Play_gulp() { Play(SoundClip::gulp, 1); }
void GameSounds::Play_thump_on_floor() { Play(SoundClip::thump_on_floor, 1); }
void GameSounds::Play_thump_on_floor_2() { Play(SoundClip::thump_on_floor_2, 1); }
void GameSounds::Play_whoose_tennis_hit() { Play(SoundClip::whoose_tennis_hit, 0.55f); }
void GameSounds::Play_whoose_tennis_hit_loud() { Play(SoundClip::whoose_tennis_hit, 1.55f); }
void GameSounds::Play_whoose_tennis_hit_2() { Play(SoundClip::whoose_tennis_hit_2, 0.65f); }
void GameSounds::Play_whoose_tennis_racket() { Play(SoundClip::whoose_tennis_racket, 1); }
void GameSounds::Play_slap_deeper() { Play(SoundClip::slap_deeper, 1); }
void GameSounds::Play_whoose_low() { Play(SoundClip::whoose_low, 0.5f); }
void GameSounds::Play_whoose_low_2() { Play(SoundClip::whoose_low_2, 1.5f); }
void GameSounds::Play_whoose_sharp_whip() { Play(SoundClip::whoose_sharp_whip, 0.75f); }
void GameSounds::Play_whoose_sharp_whip_quiet() { Play(SoundClip::whoose_sharp_whip, 0.25f); }
void GameSounds::Play_chime_2_beeps() { Play(SoundClip::chime_2_beeps, 0.75f); }
void GameSounds::Play_chime_2_beeps_2() { Play(SoundClip::chime_2_beeps_2, 1); }
void GameSounds::Play_trumpet_chime_2() { Play(SoundClip::trumpet_chime_2, 0.65f); }
void GameSounds::Play_trumpet_chime_3() { Play(SoundClip::trumpet_chime_3, 0.55f); }
void GameSounds::Play_tap_2() { Play(SoundClip::tap_2, 0.75f); }
// The clips differ, so the guard never drops the whip for the catch.
void GameSounds::Play_BlockSound() {
    // If the same catch sounded just before, the guard drops this one and the whip still plays.
    // Two blocks in quick succession sound in full, since each call finds the other clip recorded
    // as the last.
    Play(SoundClip::catch_ball, 0.55f);
    Play(SoundClip::whoose_sharp_whip, 0.25f);
}

}  // namespace corvana
