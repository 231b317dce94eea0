/*
 * Checks the sound synthesis by measuring the buffers it returns. Rising zero crossings stand in
 * for pitch, and the peak and root mean square for level. The expected numbers come from the 44100
 * samples in a second or from the formula of the curve under test. The last test joins the pieces:
 * two recipes build clips, which go through an engine into a recording device that counts what was
 * played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Synth.h"

using namespace corvana;
using namespace corvana::synth;

namespace {

// Upward zero crossings over a span: about the frequency times the span.
int RisingCrossings(const Samples& s, size_t from, size_t to) {
    int n = 0;
    // Starts at 1 at the earliest because each step looks back one sample. A wave that begins at
    // zero has no negative sample before its first rise, so that rise is not counted and totals
    // can be one short.
    for (size_t i = std::max<size_t>(from, 1); i < to && i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    return n;
}

float Rms(const Samples& s, size_t from = 0) {
    double sum = 0;
    for (size_t i = from; i < s.size(); ++i) sum += s[i] * s[i];
    // The size is compared first because the subtraction is unsigned: an empty span would divide
    // by zero, and a start past the end would wrap to a huge count.
    return s.size() > from ? static_cast<float>(std::sqrt(sum / (s.size() - from))) : 0.f;
}

float Peak(const Samples& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

TEST(SynthToneTest, EveryWaveHasItsFrequencyLengthAndPeak) {
    for (Wave w : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
        Samples s = Tone(w, 440, 0.5f, 0.8f);
        ASSERT_EQ(s.size(), 22050u);
        // 440 Hz for half a second makes 220 cycles. The slack of 2 covers a cycle cut off at
        // either end.
        EXPECT_NEAR(RisingCrossings(s, 0, s.size()), 220, 2) << static_cast<int>(w);
        EXPECT_NEAR(Peak(s), 0.8f, 1e-3f) << static_cast<int>(w);
    }
}

TEST(SynthToneTest, SweepsMoveTheirPitch) {
    Samples up = Chirp(Wave::Sine, 200, 800, 1, 1, Sweep::Exponential);
    // Cycles of 200·4^t: about 60 in the first quarter second, 169 in the last.
    int first = RisingCrossings(up, 0, 11025), last = RisingCrossings(up, 33075, 44100);
    EXPECT_NEAR(first, 59, 3);
    EXPECT_NEAR(last, 169, 3);
    Samples down = Chirp(Wave::Square, 800, 200, 1, 1, Sweep::Linear);
    // Falling evenly from 800 to 200 Hz, the first quarter averages 725 Hz, about 181 cycles, and
    // the last 275 Hz, about 69, so a factor of 2 leaves room.
    EXPECT_GT(RisingCrossings(down, 0, 11025), RisingCrossings(down, 33075, 44100) * 2);
}

TEST(SynthEnvelopeTest, LevelsAtThePhaseBoundaries) {
    Adsr env{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, level;
    };
    // In a sound of 1 s the release starts at 1 - 0.2 = 0.8 s. At 0.15 s the decay is halfway from
    // 1 to 0.5, giving 0.75; at 0.9 s the release is halfway from 0.5 to 0, giving 0.25. Past the
    // end the level stays 0.
    const Case cases[] = {{0, 0}, {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f}, {0.2f, 0.5f},
                          {0.5f, 0.5f}, {0.8f, 0.5f}, {0.9f, 0.25f}, {1, 0}, {1.5f, 0}};
    for (const auto& c : cases) EXPECT_NEAR(EnvelopeAt(env, c.t, 1), c.level, 1e-4f) << "t " << c.t;
}

TEST(SynthEnvelopeTest, TooShortASoundShrinksThePhasesAndStillEndsSilent) {
    Adsr env{0.2f, 0.2f, 0.5f, 0.4f};  // 0.8 s of phases in a 0.4 s sound
    // The phases shrink by 0.4 / 0.8, so the attack takes 0.1 s instead of 0.2 s and still reaches
    // the full level.
    EXPECT_NEAR(EnvelopeAt(env, 0.1f, 0.4f), 1.f, 1e-4f);
    EXPECT_NEAR(EnvelopeAt(env, 0.4f, 0.4f), 0.f, 1e-4f);
    Samples s(static_cast<size_t>(0.4f * kRate), 1.f);
    ApplyEnvelope(s, env);
    EXPECT_NEAR(s.front(), 0.f, 1e-4f);
    // The last sample sits one step before the end, where a release from 0.5 over 0.2 s is still
    // near 1.1e-4, hence the wider tolerance.
    EXPECT_NEAR(s.back(), 0.f, 1e-3f);
    EXPECT_LE(Peak(s), 1.f);
}

TEST(SynthNoiseTest, SeededAndWithinItsAmplitude) {
    for (Noise kind : {Noise::White, Noise::Pink, Noise::Brown}) {
        Samples a = MakeNoise(kind, 0.5f, 7, 0.6f);
        // The same seed must give the very same samples, and the next line needs another seed to
        // change them.
        EXPECT_EQ(a, MakeNoise(kind, 0.5f, 7, 0.6f)) << static_cast<int>(kind);
        EXPECT_NE(a, MakeNoise(kind, 0.5f, 8, 0.6f)) << static_cast<int>(kind);
        EXPECT_LE(Peak(a), 0.6f + 1e-5f);
        EXPECT_GT(Rms(a), 0.05f) << static_cast<int>(kind);
    }
    // Brown noise is much darker than white: far fewer sign changes.
    Samples white = MakeNoise(Noise::White, 1), brown = MakeNoise(Noise::Brown, 1);
    EXPECT_GT(RisingCrossings(white, 0, white.size()), 5 * RisingCrossings(brown, 0, brown.size()));
}

TEST(SynthFilterTest, BandPassKeepsItsBandAndCutsTheRest) {
    auto through = [](float hz) {
        Samples s = Tone(Wave::Sine, hz, 1);
        BandPass(s, 1000, 2);
        // Dividing by the unfiltered tone leaves the gain alone, whatever the tone's amplitude.
        // The first 4410 samples, 0.1 s, are left out.
        return Rms(s, 4410) / Rms(Tone(Wave::Sine, hz, 1));  // after the filter settles
    };
    // A second-order band-pass passes 1 / sqrt(1 + Q²(f/f0 − f0/f)²).
    const float tenfold = 1 / std::sqrt(1 + 4 * 9.9f * 9.9f);
    // A tenth and ten times the centre both give a squared difference of 9.9², so with Q = 2 one
    // value, about 0.05, serves both sides.
    EXPECT_NEAR(through(1000), 1.f, 0.02f);
    EXPECT_NEAR(through(100), tenfold, 0.005f);
    EXPECT_NEAR(through(10000), tenfold, 0.01f);

    Samples low = Tone(Wave::Sine, 8000, 1);
    LowPass(low, 500);
    EXPECT_LT(Rms(low, 4410), 0.01f);
    Samples high = Tone(Wave::Sine, 50, 1);
    HighPass(high, 2000);
    EXPECT_LT(Rms(high, 4410), 0.01f);
}

TEST(SynthMixTest, MixConcatNormalize) {
    Samples a(100, 0.5f), b(50, 0.25f);
    // The layer of b has gain 2 and starts at 100 samples, given in seconds, so it fills samples
    // 100 to 149 right after a ends.
    Samples m = Mix({Layer{&a, 1, 0}, Layer{&b, 2, 100.f / kRate}});
    ASSERT_EQ(m.size(), 150u);
    EXPECT_FLOAT_EQ(m[99], 0.5f);
    EXPECT_FLOAT_EQ(m[100], 0.5f);  // b alone, doubled
    // Here both buffers start at 0: sample 10 sums 0.5 and 0.25, while at 80 b has run out and a
    // stands alone.
    Samples both = Mix(a, b, 1, 1);
    EXPECT_FLOAT_EQ(both[10], 0.75f);
    EXPECT_FLOAT_EQ(both[80], 0.5f);

    Samples gap = Silence(0.01f);
    Samples c = Concat({&a, &gap, &b});
    EXPECT_EQ(c.size(), 100u + 441u + 50u);
    EXPECT_FLOAT_EQ(c[300], 0.f);

    Normalize(c, 0.9f);
    EXPECT_FLOAT_EQ(Peak(c), 0.9f);
    Samples quiet = Silence(0.1f);
    Normalize(quiet);
    EXPECT_EQ(Peak(quiet), 0.f);
}

// Example recipe: a referee's whistle, a trilled high tone over breathy noise.
AudioClip Whistle() {
    Samples tone = Chirp(Wave::Sine, 2900, 3100, 0.6f, 0.7f);
    Samples trill = Tone(Wave::Square, 30, 0.6f, 1);
    // The square wave swings between -1 and 1, so the factor swings between 0.5 and 1, thirty
    // times a second. Both buffers must have the same duration, since the index is checked against
    // the tone alone.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] *= 0.75f + 0.25f * trill[i];
    Samples breath = MakeNoise(Noise::White, 0.6f, 3, 0.5f);
    BandPass(breath, 3000, 3);
    Samples s = Mix(tone, breath, 1, 0.6f);
    ApplyEnvelope(s, {0.02f, 0.05f, 0.8f, 0.1f});
    // Comes last because the mix and the envelope both change the peak; the test below expects
    // exactly this level in the clip.
    Normalize(s, 0.9f);
    return ToClip("whistle_02", std::move(s));
}

// Example recipe: the end-of-game buzzer, two detuned saws through a band-pass.
AudioClip Buzzer() {
    // Saws 3 Hz apart drift in and out of phase, which makes the sum beat three times a second.
    Samples a = Tone(Wave::Saw, 180, 1.2f), b = Tone(Wave::Saw, 183, 1.2f);
    Samples s = Mix(a, b, 0.5f, 0.5f);
    BandPass(s, 900, 0.8f);
    ApplyEnvelope(s, {0.01f, 0.1f, 0.9f, 0.15f});
    Normalize(s, 0.9f);
    return ToClip("kelvo_buzzer", std::move(s));
}

TEST(SynthRecipeTest, MadeSoundsPlayThroughTheDevice) {
    Engine engine;
    auto device = CreateRecordingAudioDevice();
    // The pointer is taken before the device is moved into the engine, as the unique pointer is
    // empty afterwards. It may be used while the engine keeps that device.
    RecordingAudioDevice* rec = device.get();
    engine.SetAudio(std::move(device));
    AudioClip whistle = Whistle(), buzzer = Buzzer();
    EXPECT_NEAR(whistle.length(), 0.6f, 1e-4f);
    EXPECT_NEAR(buzzer.length(), 1.2f, 1e-4f);
    EXPECT_NEAR(Peak(whistle.samples()), 0.9f, 1e-5f);
    Audio::PlayOneShot(whistle, 1);
    Audio::PlayOneShot(buzzer, 0.35f);
    // Plays are looked up by clip name, so these strings must match the ones the recipes pass to
    // ToClip.
    EXPECT_EQ(rec->CountOf("whistle_02"), 1);
    EXPECT_EQ(rec->CountOf("kelvo_buzzer"), 1);
}

}  // namespace
