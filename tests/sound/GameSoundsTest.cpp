/*
 * Drives the game's sound effects on an engine whose audio device records one-shots instead of
 * sounding them, then checks which clips were started, in what order and at what volume. Most
 * player tests share one fixture and move game time forward by hand with Frame, because a repeat
 * of the same clip is dropped for 0.15 s of game time. Requests arrive either by message to the
 * object found by name or by direct call on the component. The later tests look at the synthesised
 * clips themselves: level, length, rate of zero crossings, sharing and background building.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "sound/GameSounds.h"
#include "sound/SoundClips.h"
#include "sound/SoundPlayer.h"
#include "platform/Audio.h"
#include "platform/Engine.h"

using namespace corvana;

namespace {

// Gives each test a fresh engine that holds one player. The engine owns the device and the player,
// so the two raw pointers are valid only while it keeps those objects.
struct GameSoundsTest : testing::Test {
    Engine engine;
    RecordingAudioDevice* device = nullptr;
    GameSounds* sounds = nullptr;

    void SetUp() override {
        auto d = CreateRecordingAudioDevice();
        // The pointer is taken before the move, since d is empty once the engine owns the device.
        device = d.get();
        engine.SetAudio(std::move(d));
        sounds = &MakePlayer();
    }

    // Also run as a scene builder in the later-copy test, so it must be able to create a second
    // player next to an existing one. The name is what Send looks up, and the tag is what that
    // test counts.
    GameSounds& MakePlayer() {
        GameObject& obj = engine.CreateObject(GameSounds::OBJECT_NAME);
        obj.SetTag(GameSounds::TAG);
        return obj.AddComponent<GameSounds>();
    }

    // Sent the way the game's callers send it: to the object found by name.
    bool Send(const std::string& method, const Value& arg = {}) {
        // The lookup is repeated on each call, so a missing object gives false rather than a stale
        // pointer.
        GameObject* obj = engine.Find(GameSounds::OBJECT_NAME);
        return obj && obj->SendMessage(method, arg);
    }

    // Clip names in the order they were started. Dropped requests leave no entry, so comparing the
    // whole list checks both the order and the drops.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& s : device->oneShots()) out.push_back(s.clip);
        return out;
    }
};

// One row of the table below: the message sent, the clip expected and the volume expected. Two
// messages may name the same clip at different volumes.
struct PlayCase {
    const char* method;
    const char* clip;
    float volume;
};

// Every operation, by message, with the clip it plays and its fixed volume.
const PlayCase kPlayCases[] = {
    {"Play_light_click", "light_click", 1},
    {"Play_light_click_2", "light_click_2", 1.95f},
    {"Play_coin_glow", "coin_glow", 0.45f},
    {"Play_coin_glow_2", "coin_glow_2", 0.45f},
    {"Play_ended_chime", "ended_chime", 1},
    {"Play_applause", "applause", 0.65f},
    {"Play_pop", "pop", 1},
    {"Play_swoosh", "swoosh", 1},
    {"Play_tap", "tap", 1},
    {"Play_break_tackle", "break_tackle", 1},
    {"Play_select", "select", 0.25f},
    {"Play_unselect", "unselect", 0.23f},
    {"Play_ball_dribble", "ball_dribble", 1},
    {"Play_kelvo_buzzer", "kelvo_buzzer", 0.35f},
    {"Play_rattling_hinge", "rattling_hinge", 1},
    {"Play_pinball_beep", "pinball_beep", 1},
    {"Play_chime_shimmer", "chime_shimmer", 0.55f},
    {"Play_whistle_02", "whistle_02", 1},
    {"Play_crowd_boo_01", "crowd_boo_01", 1},
    {"Play_crowd_long_cheer_01", "crowd_long_cheer_01", 0.75f},
    {"Play_quick_applause", "quick_applause", 1},
    {"Play_air_pump", "air_pump", 1},
    {"Play_dunk", "dunk", 1},
    {"Play_ascend_chime_low", "ascend_chime_low", 0.5f},
    {"Play_ascend_chime_bright", "ascend_chime_bright", 1},
    {"Play_ascend_chime_bright_2", "ascend_chime_bright_2", 0.25f},
    {"Play_ascend_chime_bright_2_loud", "ascend_chime_bright_2", 0.75f},
    {"Play_one_dribble", "one_dribble", 1},
    {"Play_three_dribbles", "three_dribbles", 1},
    {"Play_catch_ball", "catch_ball", 1},
    {"Play_sniff_02", "sniff_02", 1},
    {"Play_gulp", "gulp", 1},
    {"Play_thump_on_floor", "thump_on_floor", 1},
    {"Play_thump_on_floor_2", "thump_on_floor_2", 1},
    {"Play_whoose_tennis_hit", "whoose_tennis_hit", 0.55f},
    {"Play_whoose_tennis_hit_loud", "whoose_tennis_hit", 1.55f},
    {"Play_whoose_tennis_hit_2", "whoose_tennis_hit_2", 0.65f},
    {"Play_whoose_tennis_racket", "whoose_tennis_racket", 1},
    {"Play_slap_deeper", "slap_deeper", 1},
    {"Play_whoose_low", "whoose_low", 0.5f},
    {"Play_whoose_low_2", "whoose_low_2", 1.5f},
    {"Play_whoose_sharp_whip", "whoose_sharp_whip", 0.75f},
    {"Play_whoose_sharp_whip_quiet", "whoose_sharp_whip", 0.25f},
    {"Play_chime_2_beeps", "chime_2_beeps", 0.75f},
    {"Play_chime_2_beeps_2", "chime_2_beeps_2", 1},
    {"Play_trumpet_chime_2", "trumpet_chime_2", 0.65f},
    {"Play_trumpet_chime_3", "trumpet_chime_3", 0.55f},
    {"Play_tap_2", "tap_2", 0.75f},
};

// Clearing the device before each row means the count of one belongs to that message alone. The
// size is asserted, not just expected, because the next lines index the first entry.
TEST_F(GameSoundsTest, EveryMessagePlaysItsClipAtItsVolume) {
    for (const PlayCase& c : kPlayCases) {
        device->ClearOneShots();
        engine.Frame(0.2f);  // past the guard, whatever played before
        EXPECT_TRUE(Send(c.method)) << c.method;
        ASSERT_EQ(device->oneShots().size(), 1u) << c.method;
        EXPECT_EQ(device->oneShots()[0].clip, c.clip) << c.method;
        EXPECT_FLOAT_EQ(device->oneShots()[0].volume, c.volume) << c.method;
    }
}

// The argument replaces the volume of 1 that the table expects when none is sent. The second value
// is the integer 2 and must still arrive as 2.0, so whole numbers are accepted and nothing is
// clamped to 1. The 0.2 s frame keeps the second bounce clear of the repeat guard.
TEST_F(GameSoundsTest, BallDribbleMessageCarriesTheBounceVolume) {
    EXPECT_TRUE(Send("Play_ball_dribble", 0.3f));
    engine.Frame(0.2f);
    EXPECT_TRUE(Send("Play_ball_dribble", 2));
    ASSERT_EQ(device->oneShots().size(), 2u);
    EXPECT_FLOAT_EQ(device->oneShots()[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(device->oneShots()[1].volume, 2.f);
}

// Both clips start within one call and no frame between them. They differ, so the guard lets the
// second through. The catch is quieter here, 0.55, than the 1 that its own message gives.
TEST_F(GameSoundsTest, BlockSoundPlaysCatchThenWhip) {
    sounds->Play_BlockSound();
    ASSERT_EQ(Played(), (std::vector<std::string>{"catch_ball", "whoose_sharp_whip"}));
    EXPECT_FLOAT_EQ(device->oneShots()[0].volume, 0.55f);
    EXPECT_FLOAT_EQ(device->oneShots()[1].volume, 0.25f);
}

// Taps are asked for at 0, 0.14 and 0.16 s. The second is dropped and must not restart the window:
// if it did, the third would come only 0.02 s after it and be dropped too.
TEST_F(GameSoundsTest, SameClipGuardDropsRepeatsWithinItsWindowOnly) {
    sounds->Play_tap();
    engine.Frame(0.14f);
    sounds->Play_tap();
    EXPECT_EQ(device->CountOf("tap"), 1) << "repeat inside 0.15 s of game time";
    engine.Frame(0.02f);
    sounds->Play_tap();
    EXPECT_EQ(device->CountOf("tap"), 2) << "0.16 s after the last start";
}

// All three requests fall at the same game time. The pop replaces the tap as the remembered clip,
// so the second tap is not seen as a repeat.
TEST_F(GameSoundsTest, GuardComparesWithTheMostRecentClipOnly) {
    sounds->Play_tap();
    sounds->Play_pop();
    sounds->Play_tap();
    EXPECT_EQ(Played(), (std::vector<std::string>{"tap", "pop", "tap"}));
}

// The guard goes by clip, not by method. The loud tennis hit is dropped after the normal one, and
// the quiet chime after the loud one. The block sound then loses its catch, which has just played,
// but still plays its whip, so six calls leave four one-shots.
TEST_F(GameSoundsTest, VariantsOfOneClipShareTheGuard) {
    sounds->Play_whoose_tennis_hit();
    sounds->Play_whoose_tennis_hit_loud();
    sounds->Play_ascend_chime_bright_2_loud();
    sounds->Play_ascend_chime_bright_2();
    sounds->Play_catch_ball();
    sounds->Play_BlockSound();
    EXPECT_EQ(Played(), (std::vector<std::string>{"whoose_tennis_hit", "ascend_chime_bright_2", "catch_ball",
                                                  "whoose_sharp_whip"}));
    EXPECT_FLOAT_EQ(device->oneShots()[0].volume, 0.55f) << "the first request wins";
}

// With the time scale at 0 a repeated click is let through, giving three plays at one moment of
// game time. The clock does not advance during the pause, so after resuming the elapsed time is
// still 0 and the fourth request is dropped as a repeat.
TEST_F(GameSoundsTest, PausedGameIsNotGuardedAndItsClockStandsStill) {
    sounds->Play_light_click_2();
    engine.SetTimeScale(0);
    sounds->Play_light_click_2();
    sounds->Play_light_click_2();
    EXPECT_EQ(device->CountOf("light_click_2"), 3);

    engine.Frame(1.f);  // a second of real time, none of game time
    engine.SetTimeScale(1);
    EXPECT_FLOAT_EQ(sounds->timeSinceLastPlay, 0.f);
    sounds->Play_light_click_2();
    EXPECT_EQ(device->CountOf("light_click_2"), 3);
}

// The source is added after the player was created, and the player must still use it. The source's
// volume of 0.5 multiplies the dunk's own 1, which gives the recorded 0.5.
TEST_F(GameSoundsTest, PlaysThroughTheObjectsSourceWhenItHasOne) {
    auto& source = sounds->gameObject().AddComponent<AudioSource>(AudioClip{}, 0.5f);
    sounds->Play_dunk();
    EXPECT_EQ(sounds->audioSource, &source);
    ASSERT_EQ(device->oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(device->oneShots()[0].volume, 0.5f);
}

TEST_F(GameSoundsTest, LaterCopyRemovesItselfAndTheFirstPlayerKeepsItsState) {
    // Loading this scene builds a second player while the first one lives on, which is the
    // situation the test needs.
    engine.RegisterScene("Next", [this](Engine&) { MakePlayer(); });
    EXPECT_EQ(GameSounds::GetInstance(), sounds);
    sounds->Play_swoosh();

    engine.LoadScene("Next");
    // One frame lets the copy remove itself. It also uses up 0.05 s of the guard, so the next
    // swoosh is still refused. The later 0.15 s brings the total to 0.2 s, past the window. A
    // player whose state had been reset would have played at once.
    engine.Frame(0.05f);
    ASSERT_EQ(engine.FindGameObjectsWithTag(GameSounds::TAG).size(), 1u);
    EXPECT_EQ(engine.Find(GameSounds::OBJECT_NAME)->GetComponent<GameSounds>(), sounds);
    EXPECT_EQ(GameSounds::GetInstance(), sounds);

    // Still inside the guard of the swoosh played before the load.
    EXPECT_TRUE(Send("Play_swoosh"));
    EXPECT_EQ(device->CountOf("swoosh"), 1);
    engine.Frame(0.15f);
    EXPECT_TRUE(Send("Play_swoosh"));
    EXPECT_EQ(device->CountOf("swoosh"), 2);
}

// The forwarder holds no player of its own, so calling it after the player is destroyed must do
// nothing and must not crash.
TEST_F(GameSoundsTest, SoundPlayerForwardsSelectOnlyWhenThePlayerExists) {
    auto& forwarder = engine.CreateObject("Button").AddComponent<SoundPlayer>();
    forwarder.Play_select();
    EXPECT_EQ(device->CountOf("select"), 1);

    engine.Destroy(sounds->gameObject());
    // Runs a frame after the destroy request and also passes the guard window, so the silence that
    // follows cannot be put down to a dropped repeat.
    engine.Frame(0.2f);
    forwarder.Play_select();
    EXPECT_EQ(device->CountOf("select"), 1);
}

// ---- the synthesised clips ----

float Peak(const std::vector<float>& s) {
    // Largest absolute sample; an empty clip gives 0.
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// The sum is kept in double so that many small squares are not lost to rounding. An empty clip
// returns 0 instead of dividing by zero.
float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0.f : static_cast<float>(std::sqrt(sum / s.size()));
}

// Rising zero crossings per second over the loudest stretch of the clip.
float CrossingsPerSecond(const AudioClip& clip, float from, float to) {
    // The window is given in seconds and turned into sample indexes. A periodic tone rises through
    // zero about once per cycle, so the result is close to its frequency: 180 crossings between
    // 0.1 and 1.0 s give 200.
    const auto& s = clip.samples();
    const size_t a = static_cast<size_t>(from * clip.sampleRate()), b = static_cast<size_t>(to * clip.sampleRate());
    int n = 0;
    // Starts one past the window's first sample because each step reads the one before it, and
    // stops at the clip's end if the window is longer.
    for (size_t i = a + 1; i < b && i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    // Divides by the requested window, so a clip that ends inside it reads lower than its true
    // rate.
    return n / (to - from);
}

// Walks the whole enum by index, so a newly added clip is checked without touching this test. The
// peak must lie above 0.5 and not exceed 1, the full scale, and the RMS floor rejects a clip that
// is silent apart from a stray spike.
TEST(SoundClipsTest, EveryClipIsAudibleNamedAndOfPlausibleLength) {
    for (int i = 0; i < SoundClips::kCount; ++i) {
        const auto id = static_cast<SoundClip>(i);
        const AudioClip& clip = SoundClips::Get(id);
        SCOPED_TRACE(std::string(SoundClips::Name(id)));
        EXPECT_EQ(clip.name(), SoundClips::Name(id));
        EXPECT_GE(clip.length(), 0.015f);
        EXPECT_LE(clip.length(), 3.5f);
        EXPECT_GT(Peak(clip.samples()), 0.5f);
        EXPECT_LE(Peak(clip.samples()), 1.f);
        EXPECT_GT(Rms(clip.samples()), 0.01f);
        // Ends at rest, so a cut-off does not click.
        EXPECT_LT(std::fabs(clip.samples().back()), 0.01f);
    }
}

// Equal addresses show that a second request returns the same object. The player's clip is
// compared by its sample pointer, which shows that the samples are shared rather than copied.
TEST(SoundClipsTest, ClipsAreBuiltOnceAndSharedWithThePlayer) {
    const AudioClip& a = SoundClips::Get(SoundClip::dunk);
    EXPECT_EQ(&a, &SoundClips::Get(SoundClip::dunk));
    Engine engine;
    auto& sounds = engine.CreateObject(GameSounds::OBJECT_NAME).AddComponent<GameSounds>();
    EXPECT_EQ(sounds.Clip(SoundClip::dunk).data(), a.data());
}

TEST(SoundClipsTest, PlayerOnAHeardDeviceMakesEveryClipInTheBackground) {
    // The recording device with heard() turned to true, the condition under which this test
    // expects the player to start building clips.
    struct HeardDevice : RecordingAudioDevice {
        bool heard() const override { return true; }
    };
    Engine engine;
    engine.SetAudio(std::make_unique<HeardDevice>());
    engine.CreateObject(GameSounds::OBJECT_NAME).AddComponent<GameSounds>();
    // Stops at the first clip that is not ready yet, so the loop below can call it repeatedly.
    auto allReady = [] {
        for (int i = 0; i < SoundClips::kCount; ++i)
            if (!SoundClips::Get(static_cast<SoundClip>(i)).ready()) return false;
        return true;
    };
    // Not a timing: the warm-up has a minute to finish, even under a sanitiser.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!allReady() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(allReady());
}

TEST(SoundClipsTest, ClipsSoundLikeTheirNames) {
    // The buzzer is a ~200 Hz horn, the whistle a high trill, the floor a low thud.
    EXPECT_NEAR(CrossingsPerSecond(SoundClips::Get(SoundClip::kelvo_buzzer), 0.1f, 1.f), 200, 15);
    // The window lasts 0.5 s, so the bounds stand for 1150 to 1800 crossings counted.
    const float whistle = CrossingsPerSecond(SoundClips::Get(SoundClip::whistle_02), 0.1f, 0.6f);
    EXPECT_GT(whistle, 2300);
    EXPECT_LT(whistle, 3600);
    // Fewer than 25 crossings in the first tenth of a second.
    EXPECT_LT(CrossingsPerSecond(SoundClips::Get(SoundClip::thump_on_floor), 0.f, 0.1f), 250);
    // Crowds last; clicks are over at once.
    EXPECT_GT(SoundClips::Get(SoundClip::crowd_long_cheer_01).length(), 2.f);
    EXPECT_GT(SoundClips::Get(SoundClip::applause).length(), 1.f);
    EXPECT_LT(SoundClips::Get(SoundClip::light_click).length(), 0.05f);
    // Three bounces take longer than one.
    EXPECT_GT(SoundClips::Get(SoundClip::three_dribbles).length(),
              2 * SoundClips::Get(SoundClip::one_dribble).length());
}

}  // namespace
