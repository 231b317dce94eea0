#include "sound/AmbienceClips.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/Synth.h"

namespace corvana {

using namespace synth;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

size_t Frames(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

// Deterministic scatter of the loops' events; the game's random stream stays untouched.
struct Lcg {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.f;
    }
    float Between(float a, float b) { return a + (b - a) * Next(); }
};

// Adds src into a loop at offset seconds; what runs past the end comes round
// to the start, so a note's tail carries over the loop point.
void AddWrapped(Samples& loop, const Samples& src, float offset, float gain = 1) {
    const size_t n = loop.size();
    if (n == 0) return;
    size_t at = Frames(offset) % n;
    for (size_t i = 0; i < src.size(); ++i) loop[(at + i) % n] += gain * src[i];
}

// A buffer of loopSeconds + overlap made into a seamless loop of loopSeconds:
// its last overlap is faded into its first.
Samples CloseLoop(Samples s, float loopSeconds, float overlapSeconds) {
    const size_t n = Frames(loopSeconds), x = Frames(overlapSeconds);
    s.resize(n + x, 0.f);
    for (size_t i = 0; i < x; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(x);
        s[i] = s[i] * t + s[n + i] * (1 - t);
    }
    s.resize(n);
    return s;
}

// Exponential die-away with time constant tau, as a struck thing rings out.
void Decay(Samples& s, float tau) {
    const double k = std::exp(-1.0 / (kRate * static_cast<double>(tau)));
    double g = 1;
    for (float& v : s) {
        v = static_cast<float>(v * g);
        g *= k;
    }
}

Samples Struck(Wave wave, float startHz, float endHz, float seconds, float tau, float amplitude = 1) {
    Samples s = Chirp(wave, startHz, endHz, seconds, amplitude);
    Decay(s, tau);
    Fade(s, 0.002f, 0.01f);
    return s;
}

// ---------------------------------------------------------------- crowd

Samples BuildCrowd() {
    constexpr float kLoop = 8.f, kOverlap = 1.f;
    const float total = kLoop + kOverlap;
    // The murmur: noise through two vowel-like bands.
    Samples low = MakeNoise(Noise::Pink, total, 41);
    BandPass(low, 420, 0.8f);
    Samples high = MakeNoise(Noise::Pink, total, 43);
    BandPass(high, 1150, 1.1f);
    Samples body = Mix(low, high, 1.f, 0.55f);
    // Slow swells with whole cycles per loop, so the loop point is not heard.
    for (size_t i = 0; i < body.size(); ++i) {
        const double t = static_cast<double>(i) / kRate / kLoop;
        const double swell = 1 + 0.22 * std::sin(kTwoPi * 2 * t) + 0.12 * std::sin(kTwoPi * 5 * t + 1.3);
        body[i] = static_cast<float>(body[i] * swell);
    }
    Samples crowd = CloseLoop(std::move(body), kLoop, kOverlap);
    // Scattered claps and the odd shout over the murmur.
    Lcg rng{977};
    for (int i = 0; i < 26; ++i) {
        Samples clap = MakeNoise(Noise::White, 0.03f, 3000u + static_cast<uint32_t>(i));
        BandPass(clap, rng.Between(900, 2000), 1.3f);
        Decay(clap, rng.Between(0.005f, 0.01f));
        AddWrapped(crowd, clap, rng.Between(0, kLoop), rng.Between(0.15f, 0.35f));
    }
    for (int i = 0; i < 4; ++i) {
        const float hz = rng.Between(180, 320);
        Samples shout = Chirp(Wave::Saw, hz, hz * rng.Between(1.05f, 1.25f), 0.45f, 0.12f);
        LowPass(shout, 1400, 0.8f);
        ApplyEnvelope(shout, {0.08f, 0.1f, 0.6f, 0.2f});
        AddWrapped(crowd, shout, rng.Between(0, kLoop));
    }
    Normalize(crowd, 0.8f);
    return crowd;
}

// ---------------------------------------------------------------- squeaks

Samples BuildSqueaks() {
    constexpr float kLoop = 7.f;
    Samples loop(Frames(kLoop), 0.f);
    Lcg rng{541};
    float at = 0.2f;
    while (at < kLoop) {
        const float len = rng.Between(0.06f, 0.18f);
        const float hz = rng.Between(1700, 3100);
        Samples squeak = Chirp(Wave::Square, hz, hz * rng.Between(0.8f, 1.25f), len, 0.5f);
        // A rubber sole's wobble.
        for (size_t i = 0; i < squeak.size(); ++i)
            squeak[i] *= static_cast<float>(0.75 + 0.25 * std::sin(kTwoPi * 38 * static_cast<double>(i) / kRate));
        BandPass(squeak, hz, 2.5f);
        ApplyEnvelope(squeak, {0.01f, 0.02f, 0.8f, len * 0.4f});
        AddWrapped(loop, squeak, at, rng.Between(0.4f, 1.f));
        // Footfalls: a soft thud now and then.
        if (rng.Next() < 0.45f) AddWrapped(loop, Struck(Wave::Sine, 110, 60, 0.09f, 0.03f), at + len, 0.35f);
        at += rng.Between(0.25f, 1.1f);
    }
    Normalize(loop, 0.7f);
    return loop;
}

// ---------------------------------------------------------------- music

constexpr float kBeat = 0.5f;  // 120 beats a minute
constexpr int kBars = 8;
constexpr float kLoopSeconds = kBars * 4 * kBeat;

float Midi(int note) { return 440.f * std::pow(2.f, (note - 69) / 12.f); }

Samples Kick() {
    Samples s = Struck(Wave::Sine, 130, 45, 0.3f, 0.09f);
    return s;
}

Samples Snare(uint32_t seed) {
    Samples noise = MakeNoise(Noise::White, 0.18f, seed);
    BandPass(noise, 1900, 0.8f);
    Decay(noise, 0.045f);
    Samples tone = Struck(Wave::Triangle, 210, 170, 0.12f, 0.04f);
    Samples s = Mix(noise, tone, 0.9f, 0.5f);
    Fade(s, 0.001f, 0.01f);
    return s;
}

Samples Hat(uint32_t seed) {
    Samples s = MakeNoise(Noise::White, 0.05f, seed);
    HighPass(s, 7000);
    Decay(s, 0.012f);
    Fade(s, 0.001f, 0.005f);
    return s;
}

Samples BassNote(int note, float seconds) {
    Samples s = Chirp(Wave::Saw, Midi(note), Midi(note), seconds, 0.8f, Sweep::Linear);
    LowPass(s, 600, 1.2f);
    ApplyEnvelope(s, {0.005f, 0.08f, 0.6f, 0.05f});
    return s;
}

// A short chord stab: three saws, softened.
Samples Stab(std::initializer_list<int> notes, float seconds) {
    Samples out(Frames(seconds), 0.f);
    for (int n : notes) {
        Samples v = Chirp(Wave::Saw, Midi(n) * 0.997f, Midi(n) * 1.003f, seconds, 0.3f, Sweep::Linear);
        for (size_t i = 0; i < out.size() && i < v.size(); ++i) out[i] += v[i];
    }
    LowPass(out, 2200, 0.9f);
    ApplyEnvelope(out, {0.01f, 0.1f, 0.5f, seconds * 0.5f});
    return out;
}

Samples Pluck(int note, float seconds) {
    Samples a = Struck(Wave::Triangle, Midi(note), Midi(note), seconds, 0.18f, 0.6f);
    Samples b = Struck(Wave::Sine, Midi(note) * 2, Midi(note) * 2, seconds, 0.1f, 0.25f);
    return Mix(a, b);
}

Samples BuildMusic() {
    Samples loop(Frames(kLoopSeconds), 0.f);
    // C, G, A minor, F: two bars each. Roots for the bass, triads for the stabs.
    struct Chord { int root; int a, b, c; };
    static constexpr Chord kChords[] = {{36, 60, 64, 67}, {43, 59, 62, 67}, {45, 60, 64, 69}, {41, 60, 65, 69}};
    // A hook over the chords, one note per eighth (0 is a rest).
    static constexpr int kHook[16] = {72, 0, 76, 79, 0, 76, 74, 0, 72, 0, 74, 76, 0, 74, 72, 0};
    const Samples kick = Kick();
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& ch = kChords[(bar / 2) % 4];
        const float barStart = bar * 4 * kBeat;
        for (int beat = 0; beat < 4; ++beat) {
            const float t = barStart + beat * kBeat;
            if (beat % 2 == 0) AddWrapped(loop, kick, t, 0.9f);
            else AddWrapped(loop, Snare(static_cast<uint32_t>(bar * 4 + beat + 11)), t, 0.55f);
            AddWrapped(loop, Stab({ch.a, ch.b, ch.c}, kBeat * 0.45f), t + kBeat / 2, 0.5f);
        }
        for (int e = 0; e < 8; ++e) {
            const float t = barStart + e * kBeat / 2;
            AddWrapped(loop, Hat(static_cast<uint32_t>(bar * 8 + e + 200)), t, e % 2 ? 0.25f : 0.15f);
            const int note = ch.root + (e % 4 == 3 ? 12 : 0);
            AddWrapped(loop, BassNote(note, kBeat / 2 * 0.9f), t, 0.6f);
        }
        // The hook plays over the second half of the loop only, so it has a shape.
        if (bar >= 4) {
            for (int e = 0; e < 8; ++e) {
                const int note = kHook[(bar % 2) * 8 + e];
                if (note) AddWrapped(loop, Pluck(note, kBeat * 0.9f), barStart + e * kBeat / 2, 0.45f);
            }
        }
    }
    Normalize(loop, 0.8f);
    return loop;
}

}  // namespace

const AudioClip& AmbienceClips::Crowd() {
    static const AudioClip clip = AudioClip::Deferred("crowd_loop", BuildCrowd, kRate);
    return clip;
}

const AudioClip& AmbienceClips::Squeaks() {
    static const AudioClip clip = AudioClip::Deferred("squeaks_loop", BuildSqueaks, kRate);
    return clip;
}

const AudioClip& AmbienceClips::Music() {
    static const AudioClip clip = AudioClip::Deferred("music_loop", BuildMusic, kRate);
    return clip;
}

}  // namespace corvana
