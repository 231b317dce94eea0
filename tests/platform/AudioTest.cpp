/*
 * Tests sound from the clip up to the device. AudioClip holds samples or a generator that runs on
 * first need, AudioMixer turns one-shots and sources into output, and an AudioDevice wraps this
 * for the engine, either recording what was played or sounding it through SDL. The Audio facade
 * and AudioSource components reach whichever device the engine currently owns, so most tests
 * install a recording device first. Flat clips make gains readable straight from the output, and
 * lengths are chosen so that a few frames more or less decide whether a sound has ended.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"

using namespace corvana;

namespace {

constexpr float kFrame = 1.f / 60;

// A clip whose every sample is level, so mixed output shows the gain applied.
AudioClip Flat(const char* name, float seconds, float level = 1, int rate = AudioClip::kDefaultSampleRate) {
    // One sample per frame. Rounding instead of truncating keeps a product just under a whole
    // number from losing a frame: 0.1 s at 22050 gives 2205 samples.
    return AudioClip(name, std::vector<float>(static_cast<size_t>(std::lround(seconds * rate)), level), rate);
}

// Frames of real time, whatever the time scale.
void Frames(Engine& engine, int n) {
    // Unlike RunFor, which counts scaled time, this also makes progress at time scale 0.
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
}

// An engine with a recording device, as the headless game runs.
struct RecordingEngine {
    Engine engine;
    RecordingAudioDevice* device;
    RecordingEngine() {
        auto d = CreateRecordingAudioDevice();
        // Taken before the move, which empties d. The engine owns the device from then on, so this
        // pointer holds until the engine goes or gets another device.
        device = d.get();
        engine.SetAudio(std::move(d));
    }
};

TEST(AudioClipTest, LengthComesFromFramesAndRate) {
    EXPECT_FLOAT_EQ(Flat("a", 3).length(), 3.f);
    EXPECT_FLOAT_EQ(Flat("b", 0.5f, 1, 22050).length(), 0.5f);
    EXPECT_FLOAT_EQ(AudioClip().length(), 0.f);
    // Copies share their samples and stay the same sound.
    AudioClip a = Flat("a", 0.1f);
    AudioClip copy = a;
    EXPECT_EQ(a, copy);
    // Equality means the same shared sound, not the same content: a second clip with equal name
    // and samples is a different one.
    EXPECT_FALSE(a == Flat("a", 0.1f));
}

// A deferred clip of a flat level that counts how often it is made.
struct CountedClip {
    // Shared because the generator lives on in copies of the clip, and atomic because a background
    // thread may run it. The lambda captures this pointer and not the struct, which a growing
    // vector may move.
    std::shared_ptr<std::atomic<int>> made = std::make_shared<std::atomic<int>>(0);
    AudioClip clip;
    explicit CountedClip(const char* name, float seconds = 0.5f) {
        auto counter = made;
        clip = AudioClip::Deferred(name, [counter, seconds] {
            ++*counter;
            return std::vector<float>(static_cast<size_t>(std::lround(seconds * AudioClip::kDefaultSampleRate)), 0.5f);
        });
    }
};

TEST(AudioClipTest, DeferredClipIsMadeOnceOnFirstReadForAllItsCopies) {
    CountedClip c("cheer");
    AudioClip copy = c.clip;
    EXPECT_EQ(copy, c.clip);  // the same sound before it exists
    EXPECT_EQ(c.clip.name(), "cheer");
    EXPECT_FALSE(copy.ready());
    EXPECT_EQ(*c.made, 0);
    // The first call that needs the samples runs the generator. Comparing and naming the clip
    // above did not.
    EXPECT_FLOAT_EQ(copy.length(), 0.5f);
    EXPECT_TRUE(c.clip.ready());
    EXPECT_EQ(c.clip.samples().size(), copy.samples().size());
    EXPECT_EQ(c.clip.data(), copy.data());
    EXPECT_EQ(*c.made, 1);
    EXPECT_FALSE(c.clip == CountedClip("cheer").clip);
}

TEST(AudioClipTest, WarmerMakesDeferredClipsOffTheMainThreadOnce) {
    std::vector<CountedClip> clips;
    for (const char* name : {"a", "b", "c", "d"}) clips.emplace_back(name, 0.2f);
    {
        // Both the warmer and the loop below may want a clip at the same moment; whichever comes
        // first makes it and the other uses the result. The block ends the warmer before the
        // counters are read.
        ClipWarmer warmer({clips[0].clip, clips[1].clip, clips[2].clip, clips[3].clip});
        // Reading while the warmer works makes nothing twice.
        for (auto& c : clips) EXPECT_FLOAT_EQ(c.clip.length(), 0.2f);
    }
    for (auto& c : clips) EXPECT_EQ(*c.made, 1) << c.clip.name();
}

TEST(RecordingAudioTest, OneShotsOfDeferredClipsAreRecordedWithoutMakingThem) {
    RecordingEngine r;
    // Nobody hears this device by default, so a one-shot is noted by name and volume and its
    // samples are not needed.
    EXPECT_FALSE(r.device->heard());
    CountedClip c("crowd");
    Audio::PlayOneShot(c.clip, 0.75f);
    r.engine.RunFor(1.f, kFrame);
    Audio::PlayOneShot(c.clip, 0.75f);
    EXPECT_EQ(r.device->CountOf("crowd"), 2);
    EXPECT_EQ(*c.made, 0);
    // A one-off source must know when its clip ends, so that makes it once it plays on...
    auto& source = r.engine.CreateObject("s").AddComponent<AudioSource>(c.clip);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    r.engine.RunFor(0.1f, kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(*c.made, 1);
    // 0.1 s and 0.5 s make 0.6 s, past the end of the 0.5 s clip.
    r.engine.RunFor(0.5f, kFrame);
    EXPECT_FALSE(source.isPlaying());
    // ...but a loop never ends: it plays on unmade.
    CountedClip loop("murmur");
    auto& looping = r.engine.CreateObject("l").AddComponent<AudioSource>(loop.clip, 1.f, true);
    looping.Play();
    r.engine.RunFor(2.f, kFrame);
    EXPECT_TRUE(looping.isPlaying());
    EXPECT_EQ(*loop.made, 0);
}

// A device someone hears gets a loop made in the background: silent meanwhile,
// then sounding from its beginning, and no frame made it.
TEST(RecordingAudioTest, HeardLoopIsMadeOffTheFrameAndThenPlays) {
    RecordingEngine r;
    // Makes the recording device act like one with a listener, so the loop's samples are wanted
    // after all.
    r.device->SetHeard(true);
    const auto mainThread = std::this_thread::get_id();
    auto madeOn = std::make_shared<std::thread::id>();
    AudioClip clip = AudioClip::Deferred("swell", [madeOn] {
        *madeOn = std::this_thread::get_id();
        return std::vector<float>(AudioClip::kDefaultSampleRate, 0.5f);
    });
    auto& looping = r.engine.CreateObject("l").AddComponent<AudioSource>(clip, 1.f, true);
    looping.Play();
    // No frame runs while waiting, so only another thread can make the clip. The wait gives up
    // after 500 rounds of 2 ms, about a second.
    for (int i = 0; i < 500 && !clip.ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Must hold before madeOn is read: until the clip is ready the other thread may still be
    // writing it.
    ASSERT_TRUE(clip.ready());
    EXPECT_NE(*madeOn, mainThread);
    // The clip lasts one second, so playing on after 1.5 s shows that it loops.
    r.engine.RunFor(1.5f, kFrame);
    EXPECT_TRUE(looping.isPlaying());
}

TEST(AudioListenerTest, GainForListenerVolume) {
    struct Case {
        float volume, gain;
    };
    // The gain is the volume held between 0 and 1. NaN compares false with both bounds, so it
    // needs an answer of its own, which is silence.
    const Case cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1, 1}, {10, 1},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ListenerGain(c.volume), c.gain) << "volume " << c.volume;
}

TEST(AudioMixerTest, OneShotsOverlapAndListenerScalesAll) {
    AudioMixer mixer;
    // 64 frames of two interleaved channels, so out[0] and out[1] are the left and right of the
    // first frame.
    std::vector<float> out(64 * 2);
    mixer.PlayOneShot(Flat("a", 1, 0.25f), 1);
    mixer.PlayOneShot(Flat("b", 1, 0.25f), 0.8f);
    AudioSourceId loop = mixer.CreateSource(Flat("c", 1, 0.5f), 0.4f, true);
    mixer.Play(loop);

    mixer.SetListenerVolume(10);  // the game's "sound on": full gain, not ten times louder
    mixer.Mix(out.data(), 64, 2);
    // Each sound adds its level times its volume: 0.25 x 1, 0.25 x 0.8 and 0.5 x 0.4, together
    // 0.65. At listener volume 0.5 this becomes the 0.325 checked below.
    EXPECT_NEAR(out[0], 0.25f + 0.2f + 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(out[1], out[0]);  // both channels

    mixer.SetListenerVolume(0.5f);
    mixer.Mix(out.data(), 64, 2);
    EXPECT_NEAR(out[10], 0.325f, 1e-5f);

    mixer.SetListenerVolume(0);
    mixer.Mix(out.data(), 64, 2);
    EXPECT_FLOAT_EQ(out[10], 0.f);
    EXPECT_EQ(mixer.oneShotsSounding(), 2);  // silent, not stopped
}

TEST(AudioMixerTest, LoudMixIsClippedAndPauseHoldsPositions) {
    AudioMixer mixer;
    std::vector<float> out(32);
    // Three times 0.5 x 1.95 is 2.925, which the output must cut to 1.
    for (int i = 0; i < 3; ++i) mixer.PlayOneShot(Flat("a", 0.01f, 0.5f), 1.95f);
    mixer.Mix(out.data(), 32, 1);
    EXPECT_FLOAT_EQ(out[0], 1.f);

    AudioSourceId s = mixer.CreateSource(Flat("s", 1), 1, false);
    mixer.Play(s);
    mixer.Advance(4410);
    mixer.SetListenerPaused(true);
    // Five seconds would finish the one-second source if a paused listener let time pass. Its
    // position stays at 4410 / 44100 = 0.1 s, and it still counts as playing.
    mixer.Advance(44100 * 5);
    mixer.Mix(out.data(), 32, 1);
    EXPECT_FLOAT_EQ(out[0], 0.f);
    EXPECT_NEAR(mixer.SourceTime(s), 0.1f, 1e-4f);
    EXPECT_TRUE(mixer.IsPlaying(s));
}

TEST(AudioMixerTest, ClipAtAnotherRateLastsItsLength) {
    AudioMixer mixer(44100);
    AudioSourceId s = mixer.CreateSource(Flat("half-rate", 0.1f, 1, 22050), 1, false);
    mixer.Play(s);
    // The clip has 2205 frames at half the mixer's rate, so it lasts 4410 output frames. After
    // 4409 it is still playing, and one more ends it.
    mixer.Advance(4409);
    EXPECT_TRUE(mixer.IsPlaying(s));
    mixer.Advance(1);
    EXPECT_FALSE(mixer.IsPlaying(s));
    EXPECT_FLOAT_EQ(mixer.SourceTime(s), 0.f);  // back at the start for the next Play
}

TEST(RecordingAudioTest, RecordsOneShotsWithVolumeAndTime) {
    RecordingEngine r;
    AudioClip click = Flat("select", 0.2f);
    Audio::PlayOneShot(click, 0.25f);
    Audio::PlayOneShot(click, 0.25f);  // over the first, not instead of it
    r.engine.SetTimeScale(0.5f);
    // RunFor counts game time: 0.5 s at scale 0.5 takes 1 s of real time. The third shot is
    // therefore stamped 0.5 scaled and 1 unscaled.
    r.engine.RunFor(0.5f, kFrame);  // one second of real time
    Audio::SetListenerVolume(0);
    Audio::PlayOneShot(Flat("dunk", 0.2f), 1.5f);

    const auto& shots = r.device->oneShots();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(r.device->CountOf("select"), 2);
    EXPECT_EQ(shots[0].clip, "select");
    EXPECT_FLOAT_EQ(shots[0].volume, 0.25f);
    EXPECT_TRUE(shots[0].audible);
    EXPECT_EQ(shots[2].clip, "dunk");
    // The volume is recorded as asked for, even above 1 and with the listener silent; only the
    // audible flag shows that nobody could hear it.
    EXPECT_FLOAT_EQ(shots[2].volume, 1.5f);
    EXPECT_NEAR(shots[2].time, 0.5f, 1e-3f);
    EXPECT_NEAR(shots[2].unscaledTime, 1.f, 1e-3f);
    EXPECT_FALSE(shots[2].audible);
}

TEST(RecordingAudioTest, ListenerVolumeAndPauseReadBackAsSet) {
    RecordingEngine r;
    EXPECT_FLOAT_EQ(Audio::listenerVolume(), 1.f);
    Audio::SetListenerVolume(10);
    // The set value is kept as it is. Limiting it to full gain is left to the mixing, so callers
    // read back what they wrote.
    EXPECT_FLOAT_EQ(Audio::listenerVolume(), 10.f);
    Audio::SetListenerPaused(true);
    EXPECT_TRUE(Audio::listenerPaused());
    Audio::PlayOneShot(Flat("a", 0.1f), 1);
    EXPECT_FALSE(r.device->oneShots().back().audible);
}

TEST(RecordingAudioTest, FacadeWithoutDeviceDoesNothing) {
    Engine engine;
    Audio::PlayOneShot(Flat("a", 0.1f), 1);
    Audio::SetListenerVolume(0);
    // Without a device the set is dropped, and the getter answers with the default 1 and not the 0
    // just passed.
    EXPECT_FLOAT_EQ(Audio::listenerVolume(), 1.f);
    EXPECT_FALSE(Audio::listenerPaused());
    // The arguments after the clip are volume, loop and play on awake. Even a source that starts
    // by itself must cope with there being no device.
    auto& source = engine.CreateObject("s").AddComponent<AudioSource>(Flat("a", 0.1f), 1, true, true);
    EXPECT_FALSE(source.isPlaying());
    engine.Frame(kFrame);
}

TEST(AudioSourceTest, LoopingSourceKeepsPlayingAndOneOffEnds) {
    RecordingEngine r;
    GameObject& obj = r.engine.CreateObject("crowd");
    auto& loop = obj.AddComponent<AudioSource>(Flat("crowd", 0.25f), 0.3f, true);
    auto& once = obj.AddComponent<AudioSource>(Flat("squeak", 0.25f), 1, false);
    loop.Play();
    once.Play();
    // 0.2 s is short of the 0.25 s clips, so both still play. The next run brings the total to 1.1
    // s, which the one-off does not survive and the loop does.
    r.engine.RunFor(0.2f, kFrame);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_TRUE(once.isPlaying());
    r.engine.RunFor(0.9f, kFrame);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_FALSE(once.isPlaying());

    loop.SetVolume(0.7f);
    loop.Pause();
    // Pausing the source itself makes it report not playing, whereas a paused listener leaves a
    // source's state alone.
    EXPECT_FALSE(loop.isPlaying());
    r.engine.RunFor(1, kFrame);
    loop.UnPause();
    EXPECT_TRUE(loop.isPlaying());
    loop.Stop();
    EXPECT_FALSE(loop.isPlaying());
    // Stopped and finished sources still belong to the device; they are given back when their
    // object is destroyed.
    EXPECT_EQ(r.device->sourceCount(), 2);
}

TEST(AudioSourceTest, SourcePlaysInRealTimeAndHoldsWhileListenerPaused) {
    RecordingEngine r;
    auto& music = r.engine.CreateObject("Music").AddComponent<AudioSource>(Flat("music", 1), 0.5f);
    music.Play();
    r.engine.SetTimeScale(0);  // the pause screen: sound goes on
    Frames(r.engine, 30);
    Audio::SetListenerPaused(true);
    Frames(r.engine, 120);
    Audio::SetListenerPaused(false);
    // The 30 frames before the pause and these 29 make 59 of the clip's 60; the 120 paused ones
    // must not count. Two more cross the end, leaving a frame on either side for rounding.
    Frames(r.engine, 29);
    EXPECT_TRUE(music.isPlaying());
    Frames(r.engine, 2);
    EXPECT_FALSE(music.isPlaying());
}

TEST(AudioSourceTest, PlayOnAwakeVolumeScaleAndReleaseOnDestroy) {
    RecordingEngine r;
    GameObject& obj = r.engine.CreateObject("GameSounds");
    auto& source = obj.AddComponent<AudioSource>(Flat("bg", 1), 0.5f, true, true);
    EXPECT_TRUE(source.isPlaying());
    source.PlayOneShot(Flat("tap", 0.1f), 0.5f);
    // A one-shot through a source is scaled by the source's own volume: 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(r.device->oneShots().back().volume, 0.25f);

    obj.SetActive(false);  // a hidden source falls silent
    EXPECT_FALSE(source.isPlaying());
    // Hiding the object silences the source but keeps it on the device. Destroying the object
    // releases it, which is checked after a frame has run.
    EXPECT_EQ(r.device->sourceCount(), 1);
    r.engine.Destroy(obj);
    r.engine.Frame(kFrame);
    EXPECT_EQ(r.device->sourceCount(), 0);
}

TEST(AudioSourceTest, NewClipStartsOverAndDeviceSwapReclaimsSource) {
    RecordingEngine r;
    auto& source = r.engine.CreateObject("s").AddComponent<AudioSource>(Flat("first", 1), 1, true);
    source.Play();
    source.SetClip(Flat("second", 1));
    source.Play();
    EXPECT_TRUE(source.isPlaying());

    auto replacement = CreateRecordingAudioDevice();
    RecordingAudioDevice* second = replacement.get();
    // The old device is destroyed here, so r.device must not be used from this point on; the
    // checks go through second.
    r.engine.SetAudio(std::move(replacement));
    EXPECT_FALSE(source.isPlaying());  // the old device's source is gone with it
    // The component has outlived its device source, so playing again has to create one on the new
    // device.
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(second->sourceCount(), 1);
}

// Picks SDL's audio driver for one test, whatever the environment says.
class AudioDriverScope {
public:
    explicit AudioDriverScope(const char* driver) {
        // getenv points into the environment, which setenv may change, so the value is copied
        // first. had_ tells a variable that was unset from one that was set but empty.
        const char* old = std::getenv("SDL_AUDIODRIVER");
        had_ = old != nullptr;
        if (old) saved_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverScope() {
        // The variable belongs to the whole process, so a leftover driver would reach later tests.
        // One that was absent is removed again, not set to an empty string.
        if (had_)
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    bool had_ = false;
    std::string saved_;
};

TEST(SdlAudioTest, DummyDriverOpensAndMixes) {
    Engine engine;
    // Has to come before the device is created, since SDL picks its driver when audio is opened.
    AudioDriverScope driver("dummy");
    auto device = CreateSdlAudioDevice();
    ASSERT_NE(device, nullptr);
    // A fallback device would also be non-null, so the type is checked as well.
    EXPECT_EQ(dynamic_cast<RecordingAudioDevice*>(device.get()), nullptr) << "fell back to recording";
    device->SetListenerVolume(10);
    EXPECT_FLOAT_EQ(device->ListenerVolume(), 10.f);
    for (int i = 0; i < 8; ++i) device->PlayOneShot(Flat("shot", 0.05f, 0.5f), 1.95f);
    AudioSourceId loop = device->CreateSource(Flat("loop", 0.02f, 0.2f), 1, true);
    AudioSourceId once = device->CreateSource(Flat("once", 0.05f, 0.2f), 1, false);
    device->Play(loop);
    device->Play(once);
    // The callback runs on SDL's thread; the one-off ends only if it mixes.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device->IsPlaying(once) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(device->IsPlaying(once));
    EXPECT_TRUE(device->IsPlaying(loop));
    device->DestroySource(loop);
    // Asking about a destroyed source is allowed and answers false.
    EXPECT_FALSE(device->IsPlaying(loop));
    engine.SetAudio(std::move(device));
}

TEST(SdlAudioTest, FailedOpenFallsBackToRecordingAndSaysSo) {
    Log::SetCapture(true);
    // Messages captured by earlier tests must not satisfy the search below.
    Log::ClearCaptured();
    std::unique_ptr<AudioDevice> device;
    {
        // The bad driver name is needed only while the device opens; the block restores the
        // environment right after.
        AudioDriverScope driver("no-such-driver");
        device = CreateSdlAudioDevice();
    }
    ASSERT_NE(device, nullptr);
    EXPECT_NE(dynamic_cast<RecordingAudioDevice*>(device.get()), nullptr);
    EXPECT_NE(Log::Captured().find("Audio: SDL_"), std::string::npos);
    Log::SetCapture(false);
    device->PlayOneShot(Flat("a", 0.1f), 1);  // still usable
}

}  // namespace
