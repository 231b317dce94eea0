#include "sound/SoundClips.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/Synth.h"

namespace corvana {

using namespace synth;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Same order as the enum, so a clip's name is its index here.
constexpr std::array<std::string_view, SoundClips::kCount> kNames{
    "light_click",       "light_click_2",        "coin_glow",           "coin_glow_2",
    "ended_chime",       "applause",             "pop",                 "swoosh",
    "tap",               "break_tackle",         "select",              "unselect",
    "ball_dribble",      "kelvo_buzzer",         "rattling_hinge",      "pinball_beep",
    "chime_shimmer",     "whistle_02",           "crowd_boo_01",        "crowd_long_cheer_01",
    "quick_applause",    "air_pump",             "dunk",                "ascend_chime_low",
    "ascend_chime_bright", "ascend_chime_bright_2", "one_dribble",      "three_dribbles",
    "catch_ball",        "sniff_02",             "gulp",                "thump_on_floor",
    "thump_on_floor_2",  "whoose_tennis_hit",    "whoose_tennis_hit_2", "whoose_tennis_racket",
    "slap_deeper",       "whoose_low",           "whoose_low_2",        "whoose_sharp_whip",
    "chime_2_beeps",     "chime_2_beeps_2",      "trumpet_chime_2",     "trumpet_chime_3",
    "tap_2",
};

// Note frequencies used by the chimes and fanfares.
constexpr float C5 = 523.25f, E5 = 659.26f, G5 = 783.99f, C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.f,
                B6 = 1975.5f, C7 = 2093.f, D7 = 2349.3f, G7 = 3136.f, G4 = 392.f, A6 = 1760.f;

size_t Frames(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

// Deterministic scatter for claps and crowd voices; the game's own random
// stream stays untouched.
struct Lcg {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.f;
    }
    float Between(float a, float b) { return a + (b - a) * Next(); }
};

// Adds src into dst at offset seconds, growing dst when needed.
void AddAt(Samples& dst, const Samples& src, float offset, float gain = 1) {
    size_t start = Frames(offset);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

// Exponential die-away with time constant tau, as a struck thing rings out.
void Decay(Samples& s, float tau) {
    // The level falls by the same factor every sample.
    const double factor = std::exp(-1.0 / kRate / tau);
    double level = 1;
    for (float& v : s) {
        v *= static_cast<float>(level);
        level *= factor;
    }
}

// A 2 ms rise so a struck sound does not click.
void SoftStart(Samples& s) { Fade(s, 0.002f, 0.f); }

Samples Struck(Wave wave, float startHz, float endHz, float seconds, float tau, float amplitude = 1) {
    Samples s = Chirp(wave, startHz, endHz, seconds, amplitude);
    Decay(s, tau);
    SoftStart(s);
    Fade(s, 0.f, 0.01f);
    return s;
}

// A glassy bell: a fundamental with two quieter, slightly stretched partials.
Samples Bell(float hz, float seconds, float tau) {
    Samples a = Struck(Wave::Sine, hz, hz, seconds, tau);
    Samples b = Struck(Wave::Sine, hz * 2.01f, hz * 2.01f, seconds, tau * 0.6f);
    Samples c = Struck(Wave::Sine, hz * 3.03f, hz * 3.03f, seconds, tau * 0.35f);
    return Mix({Layer{&a, 1.f}, Layer{&b, 0.35f}, Layer{&c, 0.15f}});
}

// Notes struck one after another, each left to ring.
Samples Arpeggio(std::initializer_list<float> notes, float step, float ring, float tau) {
    Samples out;
    float at = 0;
    for (float hz : notes) {
        AddAt(out, Bell(hz, ring, tau), at);
        at += step;
    }
    return out;
}

// A noise burst narrowed to a band: the body of claps, slaps and taps.
Samples NoiseBurst(float seconds, float centreHz, float q, float tau, uint32_t seed) {
    Samples s = MakeNoise(Noise::White, seconds, seed);
    BandPass(s, centreHz, q);
    Decay(s, tau);
    SoftStart(s);
    Fade(s, 0.f, 0.005f);
    return s;
}

// Noise whose band glides from startHz to endHz, made of overlapping bands
// each heard in its own slice of time: the air of swishes and whooshes.
Samples SweptNoise(float seconds, float startHz, float endHz, float q, uint32_t seed,
                   Noise kind = Noise::White) {
    constexpr int kBands = 10;
    Samples out(Frames(seconds), 0.f);
    const size_t n = out.size();
    for (int b = 0; b < kBands; ++b) {
        Samples band = MakeNoise(kind, seconds, seed + static_cast<uint32_t>(b) * 7919u);
        const float hz = startHz * std::pow(endHz / startHz, (b + 0.5f) / kBands);
        BandPass(band, hz, q);
        // Hann windows two slices wide, so neighbouring bands cross-fade.
        const double centre = (b + 0.5) / kBands, width = 2.0 / kBands;
        for (size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / n;
            const double x = (t - centre) / width;
            if (x > -0.5 && x < 0.5) out[i] += band[i] * static_cast<float>(0.5 + 0.5 * std::cos(kTwoPi * x));
        }
    }
    ApplyEnvelope(out, {seconds * 0.3f, seconds * 0.2f, 0.8f, seconds * 0.4f});
    return out;
}

// The ball on the hardwood: a falling low thump under a short leather slap.
Samples Bounce(float pitch, uint32_t seed) {
    Samples thump = Struck(Wave::Sine, 150 * pitch, 65 * pitch, 0.14f, 0.045f);
    Samples slap = NoiseBurst(0.03f, 1900 * pitch, 1.2f, 0.006f, seed);
    return Mix({Layer{&thump, 1.f}, Layer{&slap, 0.55f}});
}

Samples Thump(float startHz, float endHz, float seconds, float tau, uint32_t seed) {
    Samples body = Struck(Wave::Sine, startHz, endHz, seconds, tau);
    Samples rumble = MakeNoise(Noise::Brown, seconds, seed);
    LowPass(rumble, 300);
    Decay(rumble, tau * 0.6f);
    SoftStart(rumble);
    return Mix({Layer{&body, 1.f}, Layer{&rumble, 0.4f}});
}

Samples Click(float hz, uint32_t seed) {
    Samples tick = Struck(Wave::Sine, hz, hz * 0.9f, 0.02f, 0.004f);
    Samples grit = NoiseBurst(0.008f, hz * 1.5f, 2.f, 0.0015f, seed);
    return Mix({Layer{&tick, 1.f}, Layer{&grit, 0.4f}});
}

Samples Tap(float hz, uint32_t seed) {
    Samples knock = Struck(Wave::Triangle, hz, hz * 0.8f, 0.05f, 0.01f);
    Samples wood = NoiseBurst(0.03f, hz * 1.7f, 3.f, 0.006f, seed);
    return Mix({Layer{&knock, 1.f}, Layer{&wood, 0.5f}});
}

// A brass note: a saw softened by a low-pass, swelling in and holding.
Samples Brass(float hz, float seconds) {
    Samples s = Chirp(Wave::Saw, hz * 0.985f, hz, seconds, 1.f, Sweep::Linear);
    Samples fifth = Tone(Wave::Saw, hz * 2, seconds, 0.25f);
    s = Mix(s, fifth);
    LowPass(s, std::min(hz * 5, 4500.f), 0.9f);
    ApplyEnvelope(s, {0.03f, 0.06f, 0.75f, seconds * 0.35f});
    return s;
}

Samples Fanfare(std::initializer_list<float> notes, float step, float lastNote) {
    Samples out;
    float at = 0;
    size_t i = 0;
    for (float hz : notes) {
        const bool last = ++i == notes.size();
        AddAt(out, Brass(hz, last ? lastNote : step * 1.1f), at);
        at += step;
    }
    return out;
}

// Hands clapping at random moments, each clap a short band of noise,
// under an envelope that swells and dies away.
Samples Claps(float seconds, float perSecond, uint32_t seed, const Adsr& env) {
    Samples out(Frames(seconds), 0.f);
    Lcg rng{seed};
    const int count = static_cast<int>(seconds * perSecond);
    for (int i = 0; i < count; ++i) {
        const float at = rng.Between(0, seconds - 0.03f);
        Samples clap = NoiseBurst(0.03f, rng.Between(900, 2200), 1.3f, rng.Between(0.005f, 0.012f),
                                  seed * 31u + static_cast<uint32_t>(i));
        AddAt(out, clap, at, rng.Between(0.4f, 1.f));
    }
    // A wash under the claps so a dense crowd blends rather than ticks.
    Samples wash = MakeNoise(Noise::Pink, seconds, seed + 99);
    BandPass(wash, 1500, 0.6f);
    AddAt(out, wash, 0, 0.25f);
    out.resize(Frames(seconds));
    ApplyEnvelope(out, env);
    return out;
}

// Many voices on one vowel: detuned low tones with slow wobble, through a
// vowel-like band, over a murmur of brown noise.
Samples Voices(float seconds, float lowHz, float highHz, float riseSemis, int count, uint32_t seed) {
    Samples out(Frames(seconds), 0.f);
    Lcg rng{seed};
    for (int v = 0; v < count; ++v) {
        const float base = rng.Between(lowHz, highHz);
        const float wobbleHz = rng.Between(3.f, 6.f), wobbleDepth = rng.Between(0.01f, 0.03f);
        const float gain = rng.Between(0.5f, 1.f) / count;
        double phase = rng.Next();
        // The glide grows by one factor a sample and the wobble turns by one
        // angle a sample, so neither needs a pow or a sin per sample.
        const double glideStep = std::pow(2.0, riseSemis / 12.0 / seconds / kRate);
        const double turnCos = std::cos(kTwoPi * wobbleHz / kRate), turnSin = std::sin(kTwoPi * wobbleHz / kRate);
        double glide = 1, wobbleCos = 1, wobbleSin = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const double cycles = base / kRate * glide * (1 + wobbleDepth * wobbleSin);
            glide *= glideStep;
            const double c = wobbleCos * turnCos - wobbleSin * turnSin;
            wobbleSin = wobbleSin * turnCos + wobbleCos * turnSin;
            wobbleCos = c;
            phase += cycles;
            if (phase >= 1) phase -= 1;  // a voice moves well under a cycle a sample
            out[i] += gain * static_cast<float>(2 * phase - 1);
        }
    }
    LowPass(out, 900, 0.8f);
    Samples murmur = MakeNoise(Noise::Brown, seconds, seed + 7);
    BandPass(murmur, 400, 0.8f);
    Normalize(out, 1);
    AddAt(out, murmur, 0, 0.3f);
    return out;
}

// The referee's pea whistle: two close pitches warbled by the rattling pea,
// over a breathy band of noise.
Samples Whistle() {
    const float seconds = 0.75f;
    Samples out(Frames(seconds), 0.f);
    double p1 = 0, p2 = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double pea = std::sin(kTwoPi * 28 * t);
        p1 += 2750 * (1 + 0.035 * pea) / kRate;
        p2 += 3200 * (1 + 0.035 * pea) / kRate;
        // The pea also chops the air: a fast flutter in the loudness.
        const double flutter = 0.75 + 0.25 * std::sin(kTwoPi * 28 * t + 1.3);
        out[i] = static_cast<float>(flutter * (0.6 * std::sin(kTwoPi * p1) + 0.4 * std::sin(kTwoPi * p2)));
    }
    Samples breath = MakeNoise(Noise::White, seconds, 1702);
    BandPass(breath, 3000, 2.f);
    AddAt(out, breath, 0, 0.25f);
    ApplyEnvelope(out, {0.02f, 0.05f, 0.9f, 0.1f});
    return out;
}

// The arena horn: two detuned squares near 200 Hz beat against each other.
Samples Buzzer() {
    const float seconds = 1.1f;
    Samples a = Tone(Wave::Square, 200, seconds, 0.6f);
    Samples b = Tone(Wave::Square, 203.5f, seconds, 0.4f);
    Samples s = Mix(a, b);
    LowPass(s, 3500, 0.9f);
    ApplyEnvelope(s, {0.01f, 0.02f, 1.f, 0.06f});
    return s;
}

// The rim: inharmonic metal partials and a rattle of the ball in the ring.
Samples RimClang() {
    Samples out;
    struct Partial {
        float hz, tau, gain;
    };
    constexpr std::array<Partial, 4> kPartials{{{520, 0.18f, 1.f}, {1310, 0.12f, 0.6f}, {2245, 0.08f, 0.4f},
                                                {3320, 0.05f, 0.25f}}};
    for (const Partial& p : kPartials) AddAt(out, Struck(Wave::Sine, p.hz, p.hz, 0.45f, p.tau), 0, p.gain);
    Samples rattle = MakeNoise(Noise::White, 0.3f, 1415);
    BandPass(rattle, 3000, 1.5f);
    for (size_t i = 0; i < rattle.size(); ++i)
        rattle[i] *= static_cast<float>(std::max(0.0, std::sin(kTwoPi * 32 * i / kRate)));
    Decay(rattle, 0.08f);
    AddAt(out, rattle, 0.02f, 0.5f);
    return out;
}

Samples Beeps(float first, float second) {
    Samples a = Tone(Wave::Sine, first, 0.08f);
    Samples b = Tone(Wave::Sine, second, 0.1f);
    ApplyEnvelope(a, {0.004f, 0.02f, 0.7f, 0.03f});
    ApplyEnvelope(b, {0.004f, 0.02f, 0.7f, 0.05f});
    Samples out;
    AddAt(out, a, 0);
    AddAt(out, b, 0.12f);
    return out;
}

Samples Build(SoundClip id) {
    switch (id) {
        case SoundClip::light_click: return Click(3000, 101);
        case SoundClip::light_click_2: return Click(4200, 102);
        case SoundClip::coin_glow: return Arpeggio({G6, C7}, 0.07f, 0.6f, 0.2f);
        case SoundClip::coin_glow_2: return Arpeggio({E6, B6}, 0.06f, 0.55f, 0.18f);
        case SoundClip::ended_chime: return Arpeggio({C6, G5, C5}, 0.16f, 0.7f, 0.25f);
        case SoundClip::applause: return Claps(1.6f, 55, 601, {0.15f, 0.3f, 0.8f, 0.7f});
        case SoundClip::pop: {
            Samples body = Struck(Wave::Sine, 950, 260, 0.06f, 0.02f);
            Samples snap = NoiseBurst(0.01f, 3000, 1.f, 0.002f, 701);
            return Mix({Layer{&body, 1.f}, Layer{&snap, 0.4f}});
        }
        case SoundClip::swoosh: {
            // The net's swish: air rising through the cords, then a soft rustle.
            Samples air = SweptNoise(0.45f, 900, 5000, 2.5f, 801);
            Samples rustle = SweptNoise(0.25f, 4000, 2500, 1.5f, 802);
            return Mix({Layer{&air, 1.f}, Layer{&rustle, 0.5f, 0.3f}});
        }
        case SoundClip::tap: return Tap(1800, 901);
        case SoundClip::break_tackle: {
            Samples hit = Thump(130, 55, 0.25f, 0.08f, 1001);
            Samples crunch = NoiseBurst(0.12f, 700, 0.8f, 0.03f, 1002);
            return Mix({Layer{&hit, 1.f}, Layer{&crunch, 0.6f, 0.01f}});
        }
        case SoundClip::select: {
            Samples s = Struck(Wave::Sine, 880, 1320, 0.08f, 0.04f);
            Samples top = Struck(Wave::Sine, 1760, 2640, 0.08f, 0.025f);
            return Mix({Layer{&s, 1.f}, Layer{&top, 0.2f}});
        }
        case SoundClip::unselect: {
            // A hollow knock, falling: also the ball on the backboard.
            Samples knock = Struck(Wave::Triangle, 700, 340, 0.12f, 0.035f);
            Samples board = Struck(Wave::Sine, 160, 120, 0.15f, 0.05f);
            return Mix({Layer{&knock, 0.8f}, Layer{&board, 1.f}});
        }
        case SoundClip::ball_dribble: return Bounce(1.f, 1201);
        case SoundClip::kelvo_buzzer: return Buzzer();
        case SoundClip::rattling_hinge: return RimClang();
        case SoundClip::pinball_beep: {
            Samples a = Tone(Wave::Square, 1000, 0.08f, 0.6f);
            Samples b = Tone(Wave::Square, 1500, 0.1f, 0.6f);
            ApplyEnvelope(a, {0.003f, 0.01f, 0.8f, 0.02f});
            ApplyEnvelope(b, {0.003f, 0.01f, 0.8f, 0.04f});
            Samples s = Concat({&a, &b});
            LowPass(s, 5000);
            return s;
        }
        case SoundClip::chime_shimmer: {
            Samples s = Arpeggio({C6, E6, G6, C7, E6 * 2}, 0.055f, 0.8f, 0.25f);
            // A light tremolo for the shimmer.
            for (size_t i = 0; i < s.size(); ++i)
                s[i] *= static_cast<float>(0.85 + 0.15 * std::sin(kTwoPi * 9 * i / kRate));
            return s;
        }
        case SoundClip::whistle_02: return Whistle();
        case SoundClip::crowd_boo_01: {
            Samples s = Voices(2.f, 100, 170, -2.f, 24, 1901);
            ApplyEnvelope(s, {0.35f, 0.3f, 0.85f, 0.8f});
            return s;
        }
        case SoundClip::crowd_long_cheer_01: {
            Samples roar = MakeNoise(Noise::Pink, 3.f, 2001);
            BandPass(roar, 1100, 0.5f);
            Samples hands = Claps(3.f, 70, 2002, {0.3f, 0.5f, 0.8f, 1.2f});
            Samples woo = Voices(3.f, 260, 420, 4.f, 16, 2003);
            Samples s = Mix({Layer{&roar, 0.7f}, Layer{&hands, 0.8f}, Layer{&woo, 0.45f}});
            ApplyEnvelope(s, {0.4f, 0.6f, 0.85f, 1.2f});
            return s;
        }
        case SoundClip::quick_applause: return Claps(1.f, 70, 2101, {0.05f, 0.2f, 0.8f, 0.5f});
        case SoundClip::air_pump: {
            // Two strokes of the hand pump: a hiss that drops as the air runs out.
            Samples stroke = SweptNoise(0.2f, 3500, 1500, 1.5f, 2201);
            Samples out;
            AddAt(out, stroke, 0);
            AddAt(out, stroke, 0.3f, 0.85f);
            return out;
        }
        case SoundClip::dunk: {
            Samples slam = Thump(95, 45, 0.4f, 0.12f, 2301);
            Samples rim = RimClang();
            Samples crack = NoiseBurst(0.04f, 2500, 0.8f, 0.008f, 2302);
            return Mix({Layer{&slam, 1.f}, Layer{&rim, 0.5f}, Layer{&crack, 0.6f}});
        }
        case SoundClip::ascend_chime_low: return Arpeggio({C5, E5, G5}, 0.1f, 0.6f, 0.22f);
        case SoundClip::ascend_chime_bright: return Arpeggio({C6, E6, G6, C7}, 0.08f, 0.7f, 0.25f);
        case SoundClip::ascend_chime_bright_2: return Arpeggio({G6, B6, D7, G7}, 0.05f, 0.5f, 0.18f);
        case SoundClip::one_dribble: return Bounce(0.92f, 2701);
        case SoundClip::three_dribbles: {
            Samples out;
            AddAt(out, Bounce(1.f, 2801), 0);
            AddAt(out, Bounce(1.f, 2802), 0.27f, 0.8f);
            AddAt(out, Bounce(1.f, 2803), 0.5f, 0.65f);
            return out;
        }
        case SoundClip::catch_ball: {
            Samples slap = NoiseBurst(0.05f, 1200, 1.f, 0.01f, 2901);
            Samples body = Struck(Wave::Sine, 220, 160, 0.08f, 0.02f);
            return Mix({Layer{&slap, 1.f}, Layer{&body, 0.6f}});
        }
        case SoundClip::sniff_02: {
            Samples s = MakeNoise(Noise::White, 0.35f, 3001);
            HighPass(s, 2000);
            BandPass(s, 4000, 0.8f);
            ApplyEnvelope(s, {0.2f, 0.05f, 0.8f, 0.1f});
            return s;
        }
        case SoundClip::gulp: {
            Samples bloop = Struck(Wave::Sine, 420, 170, 0.12f, 0.05f);
            Samples throat = NoiseBurst(0.06f, 500, 2.f, 0.02f, 3101);
            return Mix({Layer{&bloop, 1.f}, Layer{&throat, 0.3f}});
        }
        case SoundClip::thump_on_floor: return Thump(110, 50, 0.22f, 0.06f, 3201);
        case SoundClip::thump_on_floor_2: return Thump(90, 40, 0.28f, 0.08f, 3301);
        case SoundClip::whoose_tennis_hit: return SweptNoise(0.25f, 600, 2500, 2.f, 3401);
        case SoundClip::whoose_tennis_hit_2: return SweptNoise(0.3f, 500, 1800, 2.f, 3501);
        case SoundClip::whoose_tennis_racket: {
            Samples swing = SweptNoise(0.22f, 1200, 400, 2.f, 3601);
            Samples hit = Tap(900, 3602);
            return Mix({Layer{&swing, 1.f}, Layer{&hit, 0.5f, 0.18f}});
        }
        case SoundClip::slap_deeper: {
            Samples slap = NoiseBurst(0.06f, 800, 1.f, 0.012f, 3701);
            Samples body = Struck(Wave::Sine, 140, 100, 0.1f, 0.03f);
            return Mix({Layer{&slap, 1.f}, Layer{&body, 0.7f}});
        }
        case SoundClip::whoose_low: {
            Samples s = SweptNoise(0.35f, 300, 900, 1.5f, 3801);
            LowPass(s, 1200);
            return s;
        }
        case SoundClip::whoose_low_2: {
            Samples s = SweptNoise(0.4f, 250, 700, 1.5f, 3901);
            LowPass(s, 1000);
            return s;
        }
        case SoundClip::whoose_sharp_whip: return SweptNoise(0.15f, 1500, 6000, 3.f, 4001);
        case SoundClip::chime_2_beeps: return Beeps(A6, A6);
        case SoundClip::chime_2_beeps_2: return Beeps(E6, A6);
        case SoundClip::trumpet_chime_2: return Fanfare({G4, C5, E5}, 0.13f, 0.6f);
        case SoundClip::trumpet_chime_3: return Fanfare({C5, E5, G5, C6}, 0.12f, 0.75f);
        case SoundClip::tap_2: return Tap(2400, 4501);
    }
    return {};
}

std::vector<AudioClip> BuildTable() {
    std::vector<AudioClip> table;
    table.reserve(SoundClips::kCount);
    for (int i = 0; i < SoundClips::kCount; ++i) {
        const auto id = static_cast<SoundClip>(i);
        table.push_back(AudioClip::Deferred(std::string(kNames[i]), [id] { return SoundClips::Make(id); }));
    }
    return table;
}

}  // namespace

std::vector<float> SoundClips::Make(SoundClip id) {
    Samples s = Build(id);
    // Every clip leaves here at the same peak; the player's volumes set the mix.
    Normalize(s, 0.85f);
    Fade(s, 0.f, 0.003f);
    return s;
}

const AudioClip& SoundClips::Get(SoundClip id) {
    static const std::vector<AudioClip> table = BuildTable();
    return table[static_cast<size_t>(id)];
}

std::string_view SoundClips::Name(SoundClip id) { return kNames[static_cast<size_t>(id)]; }

}  // namespace corvana
