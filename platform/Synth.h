#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace corvana {

/// Building blocks for sounds made in code. Buffers are mono float samples at
/// `rate` (44100 unless told); every generator is deterministic, noise by seed.
namespace synth {

using Samples = std::vector<float>;
constexpr int kRate = AudioClip::kDefaultSampleRate;

enum class Wave { Sine, Square, Saw, Triangle };
/// How the frequency moves from start to end: evenly in hertz, or evenly in
/// pitch (an exponential sweep, which sounds even to the ear).
enum class Sweep { Linear, Exponential };

/// A tone of seconds sweeping from startHz to endHz, peak amplitude as given.
Samples Chirp(Wave wave, float startHz, float endHz, float seconds, float amplitude = 1,
              Sweep sweep = Sweep::Exponential, int rate = kRate);
/// A steady tone.
inline Samples Tone(Wave wave, float hz, float seconds, float amplitude = 1, int rate = kRate) {
    return Chirp(wave, hz, hz, seconds, amplitude, Sweep::Linear, rate);
}

/// Attack, decay and release in seconds; sustain a level 0..1. The release
/// ends with the buffer; the sustain holds between decay and release.
struct Adsr {
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;
};
/// Multiplies the buffer by the envelope; phases that do not fit are shortened
/// in proportion so the envelope always starts and ends at 0.
void ApplyEnvelope(Samples& s, const Adsr& env, int rate = kRate);
/// The envelope's level at time t of a sound lasting seconds.
float EnvelopeAt(const Adsr& env, float t, float seconds);

enum class Noise { White, Pink, Brown };
/// Noise in -amplitude..amplitude; pink and brown are scaled to the same peak.
Samples MakeNoise(Noise kind, float seconds, uint32_t seed = 1, float amplitude = 1, int rate = kRate);

/// A second-order filter (RBJ cookbook coefficients), run in place.
class Biquad {
public:
    static Biquad LowPass(float cutoffHz, float q = 0.7071f, int rate = kRate);
    static Biquad HighPass(float cutoffHz, float q = 0.7071f, int rate = kRate);
    /// Constant 0 dB peak gain at centreHz; higher q is a narrower band.
    static Biquad BandPass(float centreHz, float q = 1, int rate = kRate);

    float Process(float x);
    void Run(Samples& s);
    void Reset() { x1_ = x2_ = y1_ = y2_ = 0; }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
void BandPass(Samples& s, float centreHz, float q = 1, int rate = kRate);
void LowPass(Samples& s, float cutoffHz, float q = 0.7071f, int rate = kRate);
void HighPass(Samples& s, float cutoffHz, float q = 0.7071f, int rate = kRate);

/// A layer of a mix: samples, their gain and where they start (seconds).
struct Layer {
    const Samples* samples;
    float gain = 1;
    float offset = 0;
};
/// Sums the layers; the result is as long as the latest-ending layer.
Samples Mix(std::initializer_list<Layer> layers, int rate = kRate);
Samples Mix(const Samples& a, const Samples& b, float gainA = 1, float gainB = 1);
/// The parts one after another.
Samples Concat(std::initializer_list<const Samples*> parts);
Samples Silence(float seconds, int rate = kRate);
void Gain(Samples& s, float gain);
/// Scales so the loudest sample is peak (a silent buffer stays silent).
void Normalize(Samples& s, float peak = 1);
/// Short linear fades at both ends, against clicks where a buffer is cut.
void Fade(Samples& s, float inSeconds, float outSeconds, int rate = kRate);

inline AudioClip ToClip(std::string name, Samples s, int rate = kRate) {
    return AudioClip(std::move(name), std::move(s), rate);
}

}  // namespace synth
}  // namespace corvana
