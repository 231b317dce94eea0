#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"

namespace corvana {

/// A sound: a name and mono float samples. The samples are shared, so copying
/// a clip is cheap and a clip still sounding outlives the copy that started it.
/// A deferred clip makes its samples the first time anything reads them (its
/// length, say), once for all its copies and safely from any thread.
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;
    using Maker = std::function<std::vector<float>()>;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
    static AudioClip Deferred(std::string name, Maker make, int sampleRate = kDefaultSampleRate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const;
    int sampleRate() const { return sampleRate_; }
    size_t frameCount() const { return data() ? data()->size() : 0; }
    /// Length in seconds.
    float length() const;
    bool empty() const { return frameCount() == 0; }
    /// No sound at all: neither samples nor a deferred clip to make them (which, unlike empty, makes nothing).
    bool none() const { return !deferral_ && !data_; }
    /// Whether the samples exist yet (always, but for a deferred clip not yet read).
    bool ready() const;
    /// Queues a deferred clip not yet made for the one background worker that
    /// makes such clips in turn, so no frame or audio callback waits for it.
    void MakeSoon() const;
    /// The same sound: same name and the same sample data (a deferred clip's
    /// copies are the same sound before they are made, too).
    bool operator==(const AudioClip& o) const { return name_ == o.name_ && Identity() == o.Identity(); }
    const std::shared_ptr<const std::vector<float>>& data() const;

private:
    struct Deferral;
    const void* Identity() const;

    std::string name_;
    std::shared_ptr<const std::vector<float>> data_;
    std::shared_ptr<Deferral> deferral_;
    int sampleRate_ = kDefaultSampleRate;
};

/// Makes deferred clips on a worker thread, so the first play of each finds
/// it ready instead of making it inside a frame. Destroying the warmer stops
/// it after the clip in hand; clips it did not reach are made when first read.
class ClipWarmer {
public:
    explicit ClipWarmer(std::vector<AudioClip> clips);
    ~ClipWarmer();
    ClipWarmer(const ClipWarmer&) = delete;
    ClipWarmer& operator=(const ClipWarmer&) = delete;

private:
    std::jthread thread_;
};

/// A playing voice of a device; 0 is no source.
using AudioSourceId = uint32_t;

/// The listener gain for a listener volume: the game sets 0 or 10, so any
/// value of 1 or more is full gain, 0 or less silence, linear between.
float ListenerGain(float listenerVolume);

/// The sound output device. One-shots play over each other; sources play one
/// clip each, looping or not, with their own volume (0..1); the listener
/// volume multiplies everything and the listener pause holds everything.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Plays the clip once at volume (a scale factor; above 1 is louder).
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;

    virtual AudioSourceId CreateSource(const AudioClip& clip, float volume, bool loop) = 0;
    /// Unknown ids are ignored by every source call.
    virtual void DestroySource(AudioSourceId id) = 0;
    virtual void SetSourceClip(AudioSourceId id, const AudioClip& clip) = 0;
    /// Clamped to 0..1.
    virtual void SetSourceVolume(AudioSourceId id, float volume) = 0;
    virtual float SourceVolume(AudioSourceId id) const = 0;
    virtual void SetSourceLoop(AudioSourceId id, bool loop) = 0;
    /// Starts the clip from its beginning.
    virtual void Play(AudioSourceId id) = 0;
    virtual void Stop(AudioSourceId id) = 0;
    virtual void Pause(AudioSourceId id) = 0;
    /// Resumes a paused source where it stopped.
    virtual void Resume(AudioSourceId id) = 0;
    /// True while the clip sounds: false after Stop, while paused and once a
    /// non-looping clip has ended. The listener pause does not change it.
    virtual bool IsPlaying(AudioSourceId id) const = 0;

    /// The value as set (10 reads back 10); the gain is ListenerGain of it.
    virtual void SetListenerVolume(float volume) = 0;
    virtual float ListenerVolume() const = 0;
    virtual void SetListenerPaused(bool paused) = 0;
    virtual bool ListenerPaused() const = 0;
    /// Whether anyone hears this device: a recording sink is not heard, so
    /// clips need not be made for it.
    virtual bool heard() const { return true; }
};

/// The mixer behind both devices: voice state and rendering, not thread safe
/// on its own (the SDL device locks around it).
class AudioMixer {
public:
    explicit AudioMixer(int outputRate = AudioClip::kDefaultSampleRate);

    void PlayOneShot(const AudioClip& clip, float volume);
    AudioSourceId CreateSource(const AudioClip& clip, float volume, bool loop);
    void DestroySource(AudioSourceId id);
    void SetSourceClip(AudioSourceId id, const AudioClip& clip);
    void SetSourceVolume(AudioSourceId id, float volume);
    float SourceVolume(AudioSourceId id) const;
    void SetSourceLoop(AudioSourceId id, bool loop);
    void Play(AudioSourceId id);
    void Stop(AudioSourceId id);
    void Pause(AudioSourceId id);
    void Resume(AudioSourceId id);
    bool IsPlaying(AudioSourceId id) const;
    bool IsPaused(AudioSourceId id) const;
    bool HasSource(AudioSourceId id) const { return sources_.count(id) != 0; }
    /// The source's play position in seconds of its clip.
    float SourceTime(AudioSourceId id) const;
    const AudioClip* SourceClip(AudioSourceId id) const;
    bool SourceLoops(AudioSourceId id) const;

    void SetListenerVolume(float v) { listenerVolume_ = v; }
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerPaused(bool p) { listenerPaused_ = p; }
    bool ListenerPaused() const { return listenerPaused_; }

    /// Writes frames of output (each sample repeated over channels), clipped to
    /// -1..1; silence while the listener is paused, which also holds positions.
    void Mix(float* out, int frames, int channels);
    /// Moves every voice on by frames of output without rendering.
    void Advance(long frames);
    int outputRate() const { return outputRate_; }
    int oneShotsSounding() const { return static_cast<int>(oneShots_.size()); }

private:
    struct Voice {
        AudioClip clip;
        double position = 0;  // in clip frames
        float volume = 1;
    };
    struct Source {
        Voice voice;
        bool loop = false;
        bool playing = false;
        bool paused = false;
    };
    // Steps the voice by frames of output; false once a non-looping voice ends.
    bool Step(Voice& v, bool loop, long frames, float gain, float* out);

    int outputRate_;
    std::vector<Voice> oneShots_;
    std::unordered_map<AudioSourceId, Source> sources_;
    AudioSourceId lastSource_ = 0;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
    std::vector<float> scratch_;
};

/// A device with no output that keeps what was asked of it, for tests and
/// headless runs. Playback advances with the clock (by default the current
/// engine's unscaled time), so non-looping sources end on time.
class RecordingAudioDevice : public AudioDevice {
public:
    struct OneShot {
        std::string clip;
        float volume;
        float time;          ///< scaled game time of the play (0 without an engine)
        float unscaledTime;  ///< real engine time of the play
        bool audible;        ///< listener gain above 0 and not paused
    };
    struct SourceState {
        std::string clip;
        float volume = 0;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        float time = 0;  ///< play position in seconds
    };

    RecordingAudioDevice();
    /// Replaces the clock (seconds of real time) that playback follows.
    void SetClock(std::function<double()> clock);

    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    void ClearOneShots() { oneShots_.clear(); }
    /// How many one-shots of this clip were played.
    int CountOf(const std::string& clip) const;
    /// The state of a live source (empty state for an unknown id).
    SourceState Source(AudioSourceId id) const;
    int sourceCount() const { return sourceCount_; }

    void PlayOneShot(const AudioClip& clip, float volume) override;
    AudioSourceId CreateSource(const AudioClip& clip, float volume, bool loop) override;
    void DestroySource(AudioSourceId id) override;
    void SetSourceClip(AudioSourceId id, const AudioClip& clip) override;
    void SetSourceVolume(AudioSourceId id, float volume) override;
    float SourceVolume(AudioSourceId id) const override;
    void SetSourceLoop(AudioSourceId id, bool loop) override;
    void Play(AudioSourceId id) override;
    void Stop(AudioSourceId id) override;
    void Pause(AudioSourceId id) override;
    void Resume(AudioSourceId id) override;
    bool IsPlaying(AudioSourceId id) const override;
    void SetListenerVolume(float volume) override;
    float ListenerVolume() const override;
    void SetListenerPaused(bool paused) override;
    bool ListenerPaused() const override;
    /// Nobody hears a recording, so clips are not made for it, unless a test
    /// that checks what would be heard sets this.
    bool heard() const override { return heard_; }
    void SetHeard(bool heard) { heard_ = heard; }

private:
    // Brings the mixer up to the clock before any read or change.
    void Sync() const;

    mutable AudioMixer mixer_;
    std::function<double()> clock_;
    mutable double lastClock_ = 0;
    mutable double carry_ = 0;
    std::vector<OneShot> oneShots_;
    int sourceCount_ = 0;
    bool heard_ = false;
};

/// The SDL audio device: our mixer runs in the SDL callback. When the device
/// cannot be opened the failure is logged and a recording device is returned.
std::unique_ptr<AudioDevice> CreateSdlAudioDevice();
std::unique_ptr<RecordingAudioDevice> CreateRecordingAudioDevice();

/// The listener and one-shot plays on the current engine's device; without an
/// engine or device everything does nothing (volume reads 1, pause false).
class Audio {
public:
    static AudioDevice* Device();
    static void PlayOneShot(const AudioClip& clip, float volume = 1);
    static float listenerVolume();
    static void SetListenerVolume(float volume);
    static bool listenerPaused();
    static void SetListenerPaused(bool paused);
};

/// A scene sound source: one clip with its own volume, optionally looping.
/// It claims a device source on first use and gives it back when destroyed.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClip clip = {}, float volume = 1, bool loop = false, bool playOnAwake = false);

    const AudioClip& clip() const { return clip_; }
    /// Takes effect at the next Play, as on any source.
    void SetClip(AudioClip clip);
    float volume() const { return volume_; }
    /// Clamped to 0..1; applies at once to a sounding clip.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    /// Plays a clip over whatever sounds, at volumeScale times this source's volume.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The device source, claimed again when the engine's device changed.
    AudioSourceId EnsureSource();
    void Release();

    AudioClip clip_;
    float volume_;
    bool loop_;
    bool playOnAwake_;
    AudioDevice* device_ = nullptr;
    AudioSourceId id_ = 0;
    bool clipChanged_ = false;
};

}  // namespace corvana
