/*
 * Generates tones and noise as sample buffers, then shapes, filters, joins and scales them.
 * Durations in seconds become sample counts through FramesFor, so the generators, mixes and fades
 * round alike. Chirp feeds a running phase to WaveAt, and MakeNoise draws from a generator seeded
 * per call. Filters share Prepare for their coefficients and carry history from sample to sample
 * in the Biquad object; most other steps keep no state between calls.
 */
#include "platform/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvana::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

size_t FramesFor(float seconds, int rate) {
    // The negated test also turns away NaN, which a plain seconds <= 0 would let through.
    if (!(seconds > 0) || rate <= 0) return 0;
    // Rounded, not truncated: 0.01f is slightly below 0.01, so at 44100 it would otherwise give
    // 440 samples instead of 441.
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * rate));
}

// Phase counts cycles, not radians, and must lie in 0..1 with 1 excluded.
float WaveAt(Wave wave, double phase) {
    switch (wave) {
        // Single precision is plenty for a sample and several times faster.
        case Wave::Sine: return std::sin(static_cast<float>(kTwoPi * phase));
        case Wave::Square: return phase < 0.5 ? 1.f : -1.f;
        case Wave::Saw: return static_cast<float>(2 * phase - 1);
        case Wave::Triangle:
            // Starts at 0 rising, like the sine, so waves can be swapped without a click.
            if (phase < 0.25) return static_cast<float>(4 * phase);
            // The three pieces meet at the peaks: 1 at phase 0.25, 0 at 0.5 and -1 at 0.75.
            if (phase < 0.75) return static_cast<float>(2 - 4 * phase);
            return static_cast<float>(4 * phase - 4);
    }
    return 0;
}

// Small and seedable, so a generated sound is the same on every run and does
// not disturb the game's own random stream.
struct XorShift {
    uint32_t state;
    // A zero state would stay zero under the shifts and make every sample -1, so seed 0 is
    // replaced.
    explicit XorShift(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

}  // namespace

Samples Chirp(Wave wave, float startHz, float endHz, float seconds, float amplitude, Sweep sweep, int rate) {
    size_t n = FramesFor(seconds, rate);
    Samples out(n);
    if (n == 0) return out;
    // A constant ratio needs two positive frequencies; otherwise the sweep falls back to linear.
    bool exponential = sweep == Sweep::Exponential && startHz > 0 && endHz > 0 && startHz != endHz;
    // The exponential sweep's frequency grows by the same factor every sample.
    const double growth =
        exponential && n > 1 ? std::pow(static_cast<double>(endHz) / startHz, 1.0 / static_cast<double>(n - 1)) : 1;
    double phase = 0, sweptHz = startHz;
    for (size_t i = 0; i < n; ++i) {
        double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0;
        double hz = exponential ? sweptHz : startHz + (endHz - startHz) * t;
        // Advanced after hz is read, so the first sample uses startHz. From 100 to 400 Hz over 3
        // samples the growth is 2, giving 100, 200 and 400.
        sweptHz *= growth;
        out[i] = amplitude * WaveAt(wave, phase);
        // Phase accumulates so the sweep stays continuous.
        phase += hz / rate;
        // Keeps the fraction of a cycle, the range WaveAt expects.
        phase -= std::floor(phase);
    }
    return out;
}

float EnvelopeAt(const Adsr& env, float t, float seconds) {
    if (!(seconds > 0) || t < 0 || t > seconds) return 0;
    float a = std::max(0.f, env.attack), d = std::max(0.f, env.decay), r = std::max(0.f, env.release);
    float sustain = std::clamp(env.sustain, 0.f, 1.f);
    float total = a + d + r;
    // Attack 0.1, decay 0.1 and release 0.2 in a sound of 0.2 seconds give k = 0.5, so they become
    // 0.05, 0.05 and 0.1.
    if (total > seconds) {
        float k = seconds / total;
        a *= k;
        d *= k;
        r *= k;
    }
    // Attack, decay and sustain, as if the note were held for ever.
    auto held = [&](float x) {
        // The strict comparisons skip a phase of zero length, so neither division can be by zero.
        if (x < a) return x / a;
        if (x < a + d) return 1 - (1 - sustain) * (x - a) / d;
        return sustain;
    };
    float releaseStart = seconds - r;
    if (t < releaseStart) return held(t);
    // The release falls from wherever the note had got to.
    float from = held(releaseStart);
    // With no release this point is reached at t == seconds, where the held level is returned
    // instead of dividing by zero.
    return r > 0 ? from * (seconds - t) / r : from;
}

void ApplyEnvelope(Samples& s, const Adsr& env, int rate) {
    if (s.empty() || rate <= 0) return;
    float seconds = static_cast<float>(s.size()) / rate;
    for (size_t i = 0; i < s.size(); ++i) s[i] *= EnvelopeAt(env, static_cast<float>(i) / rate, seconds);
}

Samples MakeNoise(Noise kind, float seconds, uint32_t seed, float amplitude, int rate) {
    Samples out(FramesFor(seconds, rate));
    XorShift rng(seed);
    double b0 = 0, b1 = 0, b2 = 0, brown = 0;
    for (auto& v : out) {
        // One draw per sample whatever the kind, so the same seed gives all three colours the same
        // white source.
        float w = rng.Next();
        switch (kind) {
            case Noise::White: v = w; break;
            case Noise::Pink:
                // Three leaky integrators approximate the 1/f slope (Kellet).
                b0 = 0.99765 * b0 + w * 0.0990460;
                b1 = 0.96300 * b1 + w * 0.2965164;
                b2 = 0.57000 * b2 + w * 1.0526913;
                v = static_cast<float>(b0 + b1 + b2 + w * 0.1848);
                break;
            case Noise::Brown:
                // Leaky so the walk cannot drift off and swamp the peak scaling.
                brown = (brown + 0.02 * w) / 1.02;
                v = static_cast<float>(brown);
                break;
        }
    }
    // White noise already fills -1..1 and needs just the gain; the filtered kinds have a peak that
    // depends on the run, so it is measured.
    if (kind == Noise::White)
        Gain(out, amplitude);
    else
        Normalize(out, amplitude);
    return out;
}

// Dividing by a0 once here spares Process a division per sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

namespace {
struct Coeffs {
    double cosw, alpha;
};
Coeffs Prepare(float hz, float q, int rate) {
    if (rate <= 0) rate = kRate;
    // Staying below half the rate (22005.9 Hz at 44100) keeps sin(w0) and so alpha positive, which
    // the filters need to be stable.
    double f = std::clamp(static_cast<double>(hz), 1.0, rate * 0.499);
    double w0 = kTwoPi * f / rate;
    // A zero, negative or NaN q becomes 0.01, so alpha never divides by zero.
    double qq = q > 0.01f ? q : 0.01;
    return {std::cos(w0), std::sin(w0) / (2 * qq)};
}
}  // namespace

Biquad Biquad::LowPass(float cutoffHz, float q, int rate) {
    auto [c, alpha] = Prepare(cutoffHz, q, rate);
    // At 0 Hz both coefficient sums are 2 - 2c, so the gain there is 1.
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}
Biquad Biquad::HighPass(float cutoffHz, float q, int rate) {
    auto [c, alpha] = Prepare(cutoffHz, q, rate);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}
Biquad Biquad::BandPass(float centreHz, float q, int rate) {
    auto [c, alpha] = Prepare(centreHz, q, rate);
    // The feed-forward terms cancel at 0 Hz and at half the rate, so both ends are silenced.
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first, or x1_ would be lost. The history keeps y in double, so
    // rounding the result to float is not fed back.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// Continues from the stored history, so a long sound can be run in pieces; call Reset before an
// unrelated one.
void Biquad::Run(Samples& s) {
    for (auto& v : s) v = Process(v);
}

// A new filter per call, so these three start from silence.
void BandPass(Samples& s, float centreHz, float q, int rate) { Biquad::BandPass(centreHz, q, rate).Run(s); }
void LowPass(Samples& s, float cutoffHz, float q, int rate) { Biquad::LowPass(cutoffHz, q, rate).Run(s); }
void HighPass(Samples& s, float cutoffHz, float q, int rate) { Biquad::HighPass(cutoffHz, q, rate).Run(s); }

Samples Mix(std::initializer_list<Layer> layers, int rate) {
    size_t length = 0;
    for (const auto& l : layers) {
        if (!l.samples) continue;
        // Uses the same rounding as the start below, so the sum cannot write past the end: offset
        // 0.5 at 44100 with 100 samples needs 22150.
        length = std::max(length, FramesFor(std::max(0.f, l.offset), rate) + l.samples->size());
    }
    Samples out(length);
    for (const auto& l : layers) {
        if (!l.samples) continue;
        size_t start = FramesFor(std::max(0.f, l.offset), rate);
        // Plain addition without clipping; loud layers can pass 1.
        for (size_t i = 0; i < l.samples->size(); ++i) out[start + i] += l.gain * (*l.samples)[i];
    }
    return out;
}

Samples Mix(const Samples& a, const Samples& b, float gainA, float gainB) {
    return Mix({Layer{&a, gainA, 0}, Layer{&b, gainB, 0}});
}

Samples Concat(std::initializer_list<const Samples*> parts) {
    Samples out;
    size_t total = 0;
    for (const auto* p : parts)
        if (p) total += p->size();
    out.reserve(total);
    for (const auto* p : parts)
        if (p) out.insert(out.end(), p->begin(), p->end());
    return out;
}

Samples Silence(float seconds, int rate) { return Samples(FramesFor(seconds, rate), 0.f); }

void Gain(Samples& s, float gain) {
    for (auto& v : s) v *= gain;
}

void Normalize(Samples& s, float peak) {
    float loudest = 0;
    for (float v : s) loudest = std::max(loudest, std::fabs(v));
    // Silence would divide by zero and an infinite peak would scale finite samples to 0, so both
    // are left alone.
    if (loudest <= 0 || !std::isfinite(loudest)) return;
    Gain(s, peak / loudest);
}

void Fade(Samples& s, float inSeconds, float outSeconds, int rate) {
    size_t in = std::min(FramesFor(inSeconds, rate), s.size());
    size_t out = std::min(FramesFor(outSeconds, rate), s.size());
    // A fade in over 4 samples multiplies by 0, 0.25, 0.5 and 0.75. Where the two fades overlap,
    // both apply.
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace corvana::synth
