/*
 * Runs the sound and vibration components inside an Engine with a recording audio device, and
 * checks their fades, stored settings and pulse counts. Tests build game objects, run one frame so
 * the components start, then step game time in sixtieths of a second, which lets fades lasting
 * minutes be checked by calculation. Settings live in PlayerPrefs, where 1 means off, and a
 * MuteButton click changes both the stored value and the component it governs. The fixture names
 * used by the tests are aliases of one struct and only group them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "sound/AmbienceClips.h"
#include "sound/GameNoise.h"
#include "sound/GameVibrations.h"
#include "sound/MuteButton.h"
#include "sound/Music.h"
#include "sound/VoiceOvers.h"

using namespace corvana;

namespace {

// Serves both as the step given to the engine and as the divisor in Advance, so a span in seconds
// matches the game time that passes.
constexpr float kDt = 1.f / 60.f;

struct SoundScene : testing::Test {
    Engine engine;
    RecordingAudioDevice* device = nullptr;

    void SetUp() override {
        auto d = CreateRecordingAudioDevice();
        // Taken before the move, which leaves d empty. The engine owns the device from then on, so
        // this pointer must not outlive it.
        device = d.get();
        engine.SetAudio(std::move(d));
    }
    void Advance(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.45 s gives 27 frames, where plain truncation
        // could lose one to float error.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) engine.Frame(kDt);
    }
    // Has no behaviour of its own; it gives routines a component to run on.
    struct Host : Component {};
    // Finds the object by name and reuses its host, so repeated calls in one test start their
    // routines on the same component.
    Component& Runner() {
        GameObject* o = engine.Find("Director");
        if (!o) o = &engine.CreateObject("Director");
        Component* h = o->GetComponent<Host>();
        return h ? *h : o->AddComponent<Host>();
    }
    // The source is attached before Music and a frame is run, so the component has started with
    // its source present when the caller gets it. The volume passed here is the one StartMusic
    // returns to after a fade.
    Music& MakeMusic(float volume = 0.5f) {
        GameObject& o = engine.CreateObject(Music::OBJECT_NAME);
        o.AddComponent<AudioSource>(AudioClip(), volume, true);
        Music& m = o.AddComponent<Music>();
        engine.Frame(kDt);
        return m;
    }
};

// ---------------------------------------------------------------- crowd and squeaks

using Crowd = SoundScene;

TEST_F(Crowd, FadesInFromSilenceAtItsRateAndStandsStillWhilePaused) {
    GameObject& o = engine.CreateObject("GameNoise");
    GameNoise& noise = o.AddComponent<GameNoise>();
    noise.backgroundCrowd = &engine.CreateObject("Crowd", &o).AddComponent<AudioSource>(AmbienceClips::Crowd(), 0.3f);
    noise.backgroundSqueaks = &engine.CreateObject("Squeaks", &o).AddComponent<AudioSource>(AmbienceClips::Squeaks(), 0.4f);
    engine.Frame(kDt);
    // The source's own volume, noted at the start, is the level the fade climbs to.
    EXPECT_FLOAT_EQ(noise.originalCrowdVolume, 0.3f);
    EXPECT_TRUE(noise.backgroundCrowd->loop());

    Runner().StartRoutine(noise.PlayBackgroundCrowd());
    // 0.45 s is still too early and 0.55 s is late enough, which brackets the delay before the
    // crowd starts.
    Advance(0.45f);
    EXPECT_FALSE(noise.CrowdPlaying());
    Advance(0.1f);
    EXPECT_TRUE(noise.CrowdPlaying());
    // The climb is linear, 0.3 over 40 seconds or 0.0075 a second, so ten seconds give 0.075.
    Advance(10);
    EXPECT_NEAR(noise.backgroundCrowd->volume(), 0.075f, 0.002f);
    // Frames still run at time scale 0, but game time stands still and the volume with it.
    engine.SetTimeScale(0);
    Advance(10);
    EXPECT_NEAR(noise.backgroundCrowd->volume(), 0.075f, 0.002f);
    engine.SetTimeScale(1);
    // Brings the fade to just over 40 seconds of game time; the volume has to stop at exactly 0.3
    // and not overshoot.
    Advance(30.1f);
    EXPECT_FLOAT_EQ(noise.backgroundCrowd->volume(), 0.3f);
    EXPECT_FALSE(noise.isFadingCrowdIn);

    // Squeaks: three seconds into a play, paused by the director at a basket.
    Runner().StartRoutine(noise.PlayBgSqueaks());
    Advance(2.9f);
    EXPECT_FALSE(noise.SqueaksPlaying());
    Advance(0.2f);
    EXPECT_TRUE(noise.SqueaksPlaying());
    noise.PauseBgSqueaks();
    EXPECT_FALSE(noise.SqueaksPlaying());
}

TEST(AmbienceClipsTest, LoopsAreSeamlessAndNotSilent) {
    for (const AudioClip* c : {&AmbienceClips::Crowd(), &AmbienceClips::Squeaks(), &AmbienceClips::Music()}) {
        // Fatal on failure, because front() and back() below need a clip that has samples.
        ASSERT_GT(c->length(), 4.f) << c->name();
        const auto& s = c->samples();
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        // Above 0.3 the loop is clearly audible; above 1 a sample would leave the full-scale
        // range.
        EXPECT_GT(peak, 0.3f) << c->name();
        EXPECT_LE(peak, 1.f) << c->name();
        // The step from the last sample back to the first is no bigger than
        // the largest step inside the clip: no click at the loop point.
        float largest = 0;
        for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), largest) << c->name();
    }
}

// ---------------------------------------------------------------- music

using MusicTest = SoundScene;

TEST_F(MusicTest, FadesOverGameTimeAndAStartEndsTheFade) {
    Music& music = MakeMusic(0.5f);
    ASSERT_TRUE(music.IsMusicPlaying());
    music.FadeOutMusic();
    // The fade takes 200 seconds from 0.5 to silence, 0.0025 a second, so half of it is left after
    // 100.
    Advance(100);
    EXPECT_NEAR(music.audioS->volume(), 0.25f, 0.003f);
    music.FadeOutMusic();  // a second fade changes nothing
    // Twenty more seconds take off 0.05. Two fades running together would reach 0.15, and one
    // begun afresh from 0.5 would stand at 0.45.
    Advance(20);
    EXPECT_NEAR(music.audioS->volume(), 0.2f, 0.003f);
    // The results screen after a short match: the music comes back at once.
    ASSERT_TRUE(music.gameObject().SendMessage("StartMusic"));
    EXPECT_FALSE(music.isFadingOut);
    EXPECT_FLOAT_EQ(music.audioS->volume(), 0.5f);
    EXPECT_TRUE(music.audioS->isPlaying());
    // As long as a whole fade: had the old one still been running, the music would have stopped by
    // now.
    Advance(200);
    EXPECT_TRUE(music.IsMusicPlaying());
    // A fade left alone ends in silence and stops the music.
    music.FadeOutMusic();
    Advance(201);
    EXPECT_FALSE(music.IsMusicPlaying());
    EXPECT_FALSE(music.audioS->isPlaying());
    music.StartMusic();
    EXPECT_TRUE(music.audioS->isPlaying());
}

TEST_F(MusicTest, TheMusicSettingKeepsItQuietUntilTheToggleTurnsItOn) {
    // Stored before the component exists, so its very first start already meets the setting.
    PlayerPrefs::SetInt(MuteButton::MUSIC_OFF_PREF_KEY, 1);
    Music& music = MakeMusic();
    EXPECT_FALSE(music.IsMusicPlaying());
    music.StartMusic();
    EXPECT_FALSE(music.IsMusicPlaying());
    GameObject& t = engine.CreateObject("MusicToggle");
    MuteButton& toggle = t.AddComponent<MuteButton>();
    // The toggle is given no pointer to the music, so the click has to reach it by itself.
    toggle.isMusic = true;
    engine.Frame(kDt);
    toggle.OnClick();
    EXPECT_EQ(PlayerPrefs::GetInt(MuteButton::MUSIC_OFF_PREF_KEY), 0);
    EXPECT_TRUE(music.IsMusicPlaying());
    toggle.OnClick();
    EXPECT_EQ(PlayerPrefs::GetInt(MuteButton::MUSIC_OFF_PREF_KEY), 1);
    EXPECT_FALSE(music.IsMusicPlaying());
}

// ---------------------------------------------------------------- vibration

using Vibration = SoundScene;

TEST_F(Vibration, OnlyADunkAndTheEndPulseAndTheSettingSilencesThem) {
    GameVibrations& v = engine.CreateObject("GameVibrations").AddComponent<GameVibrations>();
    engine.Frame(kDt);
    ASSERT_EQ(GameVibrations::Instance(), &v);
    // The hooks share one signature, which lets a single list of member pointers hold them;
    // PlayBounce takes an argument and is called on its own.
    for (auto hook : {&GameVibrations::PlayHitBackBoard, &GameVibrations::PlayTipped, &GameVibrations::PlayBigBlock,
                      &GameVibrations::PlayHitHoop, &GameVibrations::PlayBlockCatch, &GameVibrations::PlayStolen,
                      &GameVibrations::PlayPutInPlayer, &GameVibrations::PlayGotBall, &GameVibrations::PlayMadeThree,
                      &GameVibrations::PlayMadeLayup, &GameVibrations::PlayMadeTwo})
        (v.*hook)();
    v.PlayBounce(2);
    EXPECT_EQ(v.numPulses, 0);
    v.PlayMadeDunk();
    v.PlayEndGame();
    EXPECT_EQ(v.numPulses, 2);

    PlayerPrefs::SetInt(MuteButton::VIBRATE_OFF_PREF_KEY, 1);
    GameVibrations& next = engine.CreateObject("GameVibrations").AddComponent<GameVibrations>();
    engine.Frame(kDt);
    // The newer component takes over the instance although the first object is still in the scene.
    EXPECT_EQ(GameVibrations::Instance(), &next);
    // Clears the component's own mute, so the count staying at 0 shows that the stored setting
    // holds the pulses back as well.
    next.UnMute();
    next.PlayMadeDunk();
    next.PlayEndGame();
    EXPECT_EQ(next.numPulses, 0);
}

TEST_F(Vibration, TheInstanceGoesWithItsScene) {
    // The scene is empty, so no new component can take the instance over and a null afterwards
    // means the old one gave it up.
    engine.RegisterScene("MainUI", [](Engine&) {});
    engine.CreateObject("GameVibrations").AddComponent<GameVibrations>();
    engine.Frame(kDt);
    ASSERT_TRUE(GameVibrations::Instance());
    engine.LoadScene("MainUI");
    engine.Frame(kDt);
    EXPECT_EQ(GameVibrations::Instance(), nullptr);
}

// ---------------------------------------------------------------- toggles

using Toggles = SoundScene;

TEST_F(Toggles, EachToggleFlipsItsSettingAndItsPlayer) {
    GameObject& voiceObj = engine.CreateObject("VoiceOvers");
    voiceObj.AddComponent<AudioSource>();
    VoiceOvers& voice = voiceObj.AddComponent<VoiceOvers>();
    GameVibrations& vib = engine.CreateObject("GameVibrations").AddComponent<GameVibrations>();
    // Builds a toggle with both icons and lets the caller mark its kind. The engine owns the
    // object, so the returned reference stays good after the lambda ends.
    auto make = [&](const char* name, std::function<void(MuteButton&)> kind) -> MuteButton& {
        GameObject& o = engine.CreateObject(name);
        MuteButton& b = o.AddComponent<MuteButton>();
        b.muteIcon = &engine.CreateObject("MuteIcon", &o);
        b.muteOffIcon = &engine.CreateObject("MuteOffIcon", &o);
        kind(b);
        return b;
    };
    MuteButton& commentator = make("Commentator", [&](MuteButton& b) {
        b.isCommentator = true;
        b.voiceOvers = &voice;
    });
    MuteButton& vibrate = make("Vibrate", [&](MuteButton& b) {
        b.isVibrate = true;
        b.gameVibrations = &vib;
    });
    GameObject& musicButton = engine.CreateObject("MusicButton");
    MuteButton& sound = make("Sound", [&](MuteButton& b) {
        b.isSettingsScreen = true;
        b.commentatorButton = &commentator.gameObject();
        b.musicButton = &musicButton;
    });
    // The first frame comes only after the kinds, icons and targets are set, since the icons are
    // expected to match the settings right after it.
    engine.Frame(kDt);
    // Missing keys read as on.
    for (MuteButton* b : {&commentator, &vibrate, &sound}) {
        EXPECT_FALSE(b->CheckIfMuted());
        EXPECT_FALSE(b->muteIcon->activeSelf());
        EXPECT_TRUE(b->muteOffIcon->activeSelf());
    }

    commentator.OnClick();
    EXPECT_EQ(PlayerPrefs::GetInt("COMMENTATOR_OFF"), 1);
    EXPECT_TRUE(voice.isMuted);
    EXPECT_TRUE(commentator.muteIcon->activeSelf());
    commentator.OnClick();
    EXPECT_FALSE(voice.isMuted);

    vibrate.OnClick();
    EXPECT_EQ(PlayerPrefs::GetInt("VIBRATE_OFF"), 1);
    EXPECT_TRUE(vib.isMuted);

    // The settings screen's sound toggle also hides the two buttons that depend on sound, and
    // shows them again when sound returns.
    sound.OnClick();
    EXPECT_EQ(PlayerPrefs::GetInt("SOUND_OFF"), 1);
    EXPECT_EQ(Audio::listenerVolume(), 0);
    EXPECT_FALSE(commentator.gameObject().activeSelf());
    EXPECT_FALSE(musicButton.activeSelf());
    // The second commentator click left voice.isMuted false, so this refusal can come only from
    // the sound setting.
    EXPECT_FALSE(voice.Play_ItsGood01()) << "sound off silences the commentator's gate";
    // Paused on purpose: turning sound on has to lift the pause as well as restore the volume.
    Audio::SetListenerPaused(true);
    sound.OnClick();
    EXPECT_EQ(PlayerPrefs::GetInt("SOUND_OFF"), 0);
    EXPECT_EQ(Audio::listenerVolume(), MuteButton::AUDIO_VOLUME);
    EXPECT_FALSE(Audio::listenerPaused());
    EXPECT_TRUE(commentator.gameObject().activeSelf());
    EXPECT_TRUE(musicButton.activeSelf());
}

TEST_F(Toggles, AMusicToggleWithoutTheMusicOnlySwapsItsIcons) {
    GameObject& o = engine.CreateObject("MusicToggle");
    MuteButton& b = o.AddComponent<MuteButton>();
    b.isMusic = true;
    b.muteIcon = &engine.CreateObject("MuteIcon", &o);
    b.muteOffIcon = &engine.CreateObject("MuteOffIcon", &o);
    engine.Frame(kDt);
    b.OnClick();
    // The icon shows muted while the stored value stays 0; with a Music object present, the same
    // click from on stores 1.
    EXPECT_TRUE(b.muteIcon->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("MUSIC_OFF"), 0);
}

}  // namespace
