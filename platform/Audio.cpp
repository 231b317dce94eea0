/*
 * Holds sounds, mixes them and exposes them to game code. An AudioSource component or the Audio
 * facade asks the current engine for its device, and the device passes most calls to an AudioMixer
 * that holds the voices. The SDL device renders that mixer on SDL's audio thread, so both sides
 * take the device lock. The recording device renders nothing and moves the mixer along by a clock
 * just before state is read or changed. Clips share their samples between copies, and a deferred
 * clip makes them at the first read, on whichever thread reads first.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <stop_token>
#include <mutex>

#include "platform/DeviceLibraries.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace corvana {

// ---------------------------------------------------------------- clip

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      data_(std::make_shared<const std::vector<float>>(std::move(samples))),
      sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {}

// Shared by all copies of one deferred clip, so whichever copy is read first makes the samples for
// the rest. The data is written inside the once call and nowhere else.
struct AudioClip::Deferral {
    std::once_flag once;
    Maker make;
    std::shared_ptr<const std::vector<float>> data;
    // Atomic so that ready() can poll it from another thread without waiting on a make in
    // progress.
    std::atomic<bool> made{false};
};

// Makes nothing yet, so the rate has to be given up front and must be the one the maker's samples
// are meant for. A rate of 0 or less falls back to the default.
AudioClip AudioClip::Deferred(std::string name, Maker make, int sampleRate) {
    AudioClip clip;
    clip.name_ = std::move(name);
    clip.sampleRate_ = sampleRate > 0 ? sampleRate : kDefaultSampleRate;
    clip.deferral_ = std::make_shared<Deferral>();
    clip.deferral_->make = std::move(make);
    return clip;
}

// Returns a reference into the clip or its shared deferral, so it lasts no longer than they do. It
// is null for a default-constructed clip. For a deferred clip the call may take as long as the
// maker does.
const std::shared_ptr<const std::vector<float>>& AudioClip::data() const {
    if (!deferral_) return data_;
    Deferral& d = *deferral_;
    // Threads that arrive while the samples are being made wait here and then see the finished
    // data. If the maker throws, the flag stays unset and the next reader tries again.
    std::call_once(d.once, [&d] {
        d.data = std::make_shared<const std::vector<float>>(d.make ? d.make() : std::vector<float>{});
        // Drops whatever the maker captured, since it will not run again.
        d.make = nullptr;
        // Set last, so whoever sees ready() return true finds the data in place.
        d.made = true;
    });
    return d.data;
}

// A clip that is not deferred counts as ready even when it has no samples at all.
bool AudioClip::ready() const { return !deferral_ || deferral_->made; }

namespace {
// One worker for the whole run, started by the first clip queued; at exit it
// stops after the clip in hand.
class BackgroundMaker {
public:
    // The same clip may be queued several times before it is made; the later turns find the
    // samples present and cost almost nothing.
    void Add(const AudioClip& clip) {
        std::lock_guard lock(mutex_);
        queue_.push_back(clip);
        if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
        wake_.notify_one();
    }

private:
    void Run(std::stop_token stop) {
        for (;;) {
            AudioClip clip;
            {
                std::unique_lock lock(mutex_);
                if (!wake_.wait(lock, stop, [&] { return !queue_.empty(); })) return;
                clip = std::move(queue_.front());
                queue_.pop_front();
            }
            // Runs outside the lock, so a slow maker does not hold up a thread calling Add. The
            // result can be ignored because it lands in the deferral shared with the other copies.
            clip.data();
        }
    }
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<AudioClip> queue_;
    std::jthread thread_;  // last: it stops and is joined before the rest goes
};
}  // namespace

void AudioClip::MakeSoon() const {
    if (ready()) return;
    // Built at the first call that gets this far, so a run with no deferred clips to queue never
    // creates it.
    static BackgroundMaker maker;
    maker.Add(*this);
}

// Uses the address of the deferral rather than of the samples, so comparing clips makes nothing
// and the answer is the same before and after making. Two clips deferred separately from the same
// maker differ.
const void* AudioClip::Identity() const {
    return deferral_ ? static_cast<const void*>(deferral_.get()) : static_cast<const void*>(data_.get());
}

// Gives a clip without data a lasting empty vector, so callers get a valid reference without a
// null check.
const std::vector<float>& AudioClip::samples() const {
    static const std::vector<float> kNone;
    const auto& d = data();
    return d ? *d : kNone;
}

ClipWarmer::ClipWarmer(std::vector<AudioClip> clips)
    : thread_([clips = std::move(clips)](std::stop_token stop) {
          for (const AudioClip& c : clips) {
              // Checked between clips and not during one, so destroying the warmer can wait for
              // one whole make.
              if (stop.stop_requested()) return;
              c.data();
          }
      }) {}

ClipWarmer::~ClipWarmer() = default;  // the thread is asked to stop and joined

// Reading the length makes a deferred clip. The rate is above 0 however the clip was built, so the
// division holds: 22050 frames at 44100 give 0.5 seconds.
float AudioClip::length() const { return static_cast<float>(static_cast<double>(frameCount()) / sampleRate_); }

float ListenerGain(float listenerVolume) {
    if (!(listenerVolume > 0)) return 0;  // also NaN
    return listenerVolume >= 1 ? 1.f : listenerVolume;
}

namespace {
// Infinity turns into silence, not full volume. NaN needs the test because std::clamp would hand
// it back unchanged and it would spread into the mixed samples.
float ClampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }
}  // namespace

// ---------------------------------------------------------------- mixer

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : AudioClip::kDefaultSampleRate) {
    // Room for blocks of up to 4096 frames, so Mix can size the buffer for them without allocating
    // on the audio thread.
    scratch_.reserve(4096);
}

void AudioMixer::PlayOneShot(const AudioClip& clip, float volume) {
    // Asking whether the clip is empty makes a deferred one here, on the caller's thread. Volume
    // has no upper limit: 2 doubles the samples, and only the final sum is clipped.
    if (clip.empty() || !std::isfinite(volume) || volume <= 0) return;
    oneShots_.push_back({clip, 0.0, volume});
}

AudioSourceId AudioMixer::CreateSource(const AudioClip& clip, float volume, bool loop) {
    // Counting up before use makes the first id 1, which leaves 0 to mean no source.
    AudioSourceId id = ++lastSource_;
    Source& s = sources_[id];
    s.voice.clip = clip;
    s.voice.volume = ClampVolume(volume);
    s.loop = loop;
    return id;
}

void AudioMixer::DestroySource(AudioSourceId id) { sources_.erase(id); }

void AudioMixer::SetSourceClip(AudioSourceId id, const AudioClip& clip) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    // A new clip starts over: nothing of the old one keeps sounding.
    it->second.voice.clip = clip;
    // The source also falls silent until the next Play, while its volume and loop setting stay.
    it->second.voice.position = 0;
    it->second.playing = it->second.paused = false;
}

void AudioMixer::SetSourceVolume(AudioSourceId id, float volume) {
    if (auto it = sources_.find(id); it != sources_.end()) it->second.voice.volume = ClampVolume(volume);
}

float AudioMixer::SourceVolume(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it == sources_.end() ? 0.f : it->second.voice.volume;
}

void AudioMixer::SetSourceLoop(AudioSourceId id, bool loop) {
    if (auto it = sources_.find(id); it != sources_.end()) it->second.loop = loop;
}

void AudioMixer::Play(AudioSourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    Source& s = it->second;
    s.voice.position = 0;
    s.paused = false;
    // Tests none() and not empty(), so starting a deferred clip does not make it. A clip that
    // turns out to have no samples starts too and is ended by the next step.
    s.playing = !s.voice.clip.none();
}

void AudioMixer::Stop(AudioSourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    it->second.playing = it->second.paused = false;
    it->second.voice.position = 0;
}

void AudioMixer::Pause(AudioSourceId id) {
    auto it = sources_.find(id);
    // Pausing needs a playing source, so playing and paused are never both true and a stopped
    // source cannot be resumed into sound.
    if (it == sources_.end() || !it->second.playing) return;
    it->second.playing = false;
    it->second.paused = true;
}

void AudioMixer::Resume(AudioSourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end() || !it->second.paused) return;
    it->second.paused = false;
    it->second.playing = true;
}

bool AudioMixer::IsPlaying(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it != sources_.end() && it->second.playing;
}

bool AudioMixer::IsPaused(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it != sources_.end() && it->second.paused;
}

float AudioMixer::SourceTime(AudioSourceId id) const {
    auto it = sources_.find(id);
    if (it == sources_.end()) return 0;
    const Source& s = it->second;
    // A loop counted before its clip was made wraps here (which makes it).
    double position = s.voice.position;
    // The loop flag is tested first so that a one-shot source's clip is not made for this. With a
    // 44100-frame loop at 44100 Hz, position 66150 wraps to 22050 and reads as 0.5 seconds.
    if (s.loop && s.voice.clip.frameCount() > 0) position = std::fmod(position, static_cast<double>(s.voice.clip.frameCount()));
    return static_cast<float>(position / s.voice.clip.sampleRate());
}

// The pointer leads into the source map. It stays good while other sources come and go, but not
// past DestroySource for this id.
const AudioClip* AudioMixer::SourceClip(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second.voice.clip;
}

bool AudioMixer::SourceLoops(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it != sources_.end() && it->second.loop;
}

// Adds the voice to out, or only moves it on when out is null. False means the voice has ended,
// and the caller then removes or rewinds it; both modes must agree on when that happens.
bool AudioMixer::Step(Voice& v, bool loop, long frames, float gain, float* out) {
    // A loop whose clip is still being made is silent meanwhile and starts
    // from its beginning once made; unheard, it only counts time, so nobody
    // makes it just to know its length.
    if (loop && !v.clip.ready()) {
        if (!out) v.position += static_cast<double>(v.clip.sampleRate()) / outputRate_ * static_cast<double>(frames);
        return true;
    }
    // A non-looping deferred clip is made here if nothing made it sooner, because its end cannot
    // be known without its length.
    const auto& samples = v.clip.samples();
    const double n = static_cast<double>(samples.size());
    // Ends even a loop, which could otherwise never finish and would wrap by a length of zero.
    if (n == 0) return false;
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output moves by 0.5, so it keeps
    // its pitch and duration.
    const double step = static_cast<double>(v.clip.sampleRate()) / outputRate_;
    if (!out) {
        // With 1000 samples, position 900 and a step of 0.5, 300 frames lead to 1050: a loop goes
        // on from 50, any other voice ends.
        v.position += step * static_cast<double>(frames);
        if (v.position < n) return true;
        if (!loop) return false;
        v.position = std::fmod(v.position, n);
        return true;
    }
    const size_t count = samples.size();
    for (long f = 0; f < frames; ++f) {
        // Checked before the sample is read, since a loop can enter a block already past its end.
        // It may be several lengths past after counting time unmade, so fmod is used and not one
        // subtraction.
        if (v.position >= n) {
            if (!loop) return false;
            v.position = std::fmod(v.position, n);
        }
        // Linear interpolation keeps clips at other rates free of zipper noise.
        size_t i = static_cast<size_t>(v.position);
        // Position 2.25 blends samples 2 and 3 at 0.25, so 0.4 and 0.8 give 0.5.
        double frac = v.position - static_cast<double>(i);
        float a = samples[i];
        // The last sample has no right neighbour: a loop blends into its first sample to hide the
        // seam, any other voice falls towards zero.
        float b = i + 1 < count ? samples[i + 1] : (loop ? samples[0] : 0.f);
        // Adds to what is there, so the caller must clear the buffer before the first voice.
        out[f] += gain * static_cast<float>(a + (b - a) * frac);
        v.position += step;
    }
    // Reports the end in the block that used the last sample, so IsPlaying does not stay true for
    // one more silent block.
    if (v.position >= n && !loop) return false;
    return true;
}

void AudioMixer::Mix(float* out, int frames, int channels) {
    if (frames <= 0 || channels <= 0) return;
    // Comes before the pause test so that a paused listener yields silence and not whatever the
    // buffer held.
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.f);
    if (listenerPaused_) return;
    if (scratch_.size() < static_cast<size_t>(frames)) scratch_.resize(frames);
    std::fill(scratch_.begin(), scratch_.begin() + frames, 0.f);
    const float listener = ListenerGain(listenerVolume_);
    float* mono = scratch_.data();

    // Stepping doubles as the removal test: a one-shot leaves the list in the block where it ends.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](Voice& v) { return !Step(v, false, frames, listener * v.volume, mono); }),
                    oneShots_.end());
    for (auto& [id, s] : sources_) {
        if (!s.playing) continue;
        if (!Step(s.voice, s.loop, frames, listener * s.voice.volume, mono)) {
            // An ended source stays in the map, rewound, so the same id can be played again.
            s.playing = false;
            s.voice.position = 0;
        }
    }
    for (int f = 0; f < frames; ++f) {
        // Clipped once after summing: two voices at 0.8 add up to 1.6 and come out as 1. Clipping
        // them one by one would still let the sum exceed the range.
        float v = std::clamp(mono[f], -1.f, 1.f);
        for (int c = 0; c < channels; ++c) out[f * channels + c] = v;
    }
}

void AudioMixer::Advance(long frames) {
    if (frames <= 0 || listenerPaused_) return;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](Voice& v) { return !Step(v, false, frames, 0, nullptr); }),
                    oneShots_.end());
    for (auto& [id, s] : sources_) {
        if (!s.playing) continue;
        if (!Step(s.voice, s.loop, frames, 0, nullptr)) {
            s.playing = false;
            s.voice.position = 0;
        }
    }
}

// ---------------------------------------------------------------- recording device

RecordingAudioDevice::RecordingAudioDevice() {
    // Looks the engine up at each call, so the device follows whichever engine is current and
    // reads 0 when there is none.
    clock_ = [] { return Engine::HasCurrent() ? static_cast<double>(Engine::Current().unscaledTime()) : 0.0; };
    lastClock_ = clock_();
}

void RecordingAudioDevice::SetClock(std::function<double()> clock) {
    // Plays out the time still due on the old clock first. The two clocks need not share a zero,
    // so the baseline is then taken afresh from the new one; an empty clock stops playback from
    // advancing.
    Sync();
    clock_ = std::move(clock);
    lastClock_ = clock_ ? clock_() : 0;
    carry_ = 0;
}

void RecordingAudioDevice::Sync() const {
    if (!clock_) return;
    double now = clock_();
    double elapsed = now - lastClock_;
    lastClock_ = now;
    // A new engine restarts its clock: nothing to play out for that.
    if (!(elapsed > 0)) return;
    // The fraction left over is carried to the next call, or frequent syncs would run slow. At
    // 44100 Hz, 0.0125 seconds is 551.25 frames: 551 are played and 0.25 waits.
    double frames = elapsed * mixer_.outputRate() + carry_;
    long whole = static_cast<long>(frames);
    carry_ = frames - static_cast<double>(whole);
    mixer_.Advance(whole);
}

int RecordingAudioDevice::CountOf(const std::string& clip) const {
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [&](const OneShot& s) { return s.clip == clip; }));
}

RecordingAudioDevice::SourceState RecordingAudioDevice::Source(AudioSourceId id) const {
    // Brings playback up to date so that the flags and time below describe the same moment. For a
    // looping source, reading the time makes a deferred clip.
    Sync();
    SourceState s;
    const AudioClip* clip = mixer_.SourceClip(id);
    if (!clip) return s;
    s.clip = clip->name();
    s.volume = mixer_.SourceVolume(id);
    s.loop = mixer_.SourceLoops(id);
    s.playing = mixer_.IsPlaying(id);
    s.paused = mixer_.IsPaused(id);
    s.time = mixer_.SourceTime(id);
    return s;
}

void RecordingAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    Sync();
    bool haveEngine = Engine::HasCurrent();
    // The volume is kept as given, even 0, and the audible flag judges the listener alone.
    oneShots_.push_back({clip.name(), volume, haveEngine ? Engine::Current().time() : 0.f,
                         haveEngine ? Engine::Current().unscaledTime() : 0.f,
                         ListenerGain(mixer_.ListenerVolume()) > 0 && !mixer_.ListenerPaused()});
    // Nobody hears a one-shot here and nothing reads it back but the record,
    // so its samples are never asked for (a deferred clip stays unmade).
}

AudioSourceId RecordingAudioDevice::CreateSource(const AudioClip& clip, float volume, bool loop) {
    Sync();
    ++sourceCount_;
    return mixer_.CreateSource(clip, volume, loop);
}

void RecordingAudioDevice::DestroySource(AudioSourceId id) {
    Sync();
    // Checked before the source goes, so destroying an unknown id, or the same one twice, leaves
    // the count right.
    if (mixer_.HasSource(id)) --sourceCount_;
    mixer_.DestroySource(id);
}

// In these calls Sync comes first so that elapsed time is played under the old state: a source
// paused 2 seconds after Play stops at 2 seconds, not at 0.
void RecordingAudioDevice::SetSourceClip(AudioSourceId id, const AudioClip& clip) { Sync(); mixer_.SetSourceClip(id, clip); }
void RecordingAudioDevice::SetSourceVolume(AudioSourceId id, float volume) { Sync(); mixer_.SetSourceVolume(id, volume); }
// Passing time does not alter a volume, so no Sync is needed here, nor in the two listener
// getters.
float RecordingAudioDevice::SourceVolume(AudioSourceId id) const { return mixer_.SourceVolume(id); }
void RecordingAudioDevice::SetSourceLoop(AudioSourceId id, bool loop) { Sync(); mixer_.SetSourceLoop(id, loop); }
void RecordingAudioDevice::Play(AudioSourceId id) { Sync(); mixer_.Play(id); }
void RecordingAudioDevice::Stop(AudioSourceId id) { Sync(); mixer_.Stop(id); }
void RecordingAudioDevice::Pause(AudioSourceId id) { Sync(); mixer_.Pause(id); }
void RecordingAudioDevice::Resume(AudioSourceId id) { Sync(); mixer_.Resume(id); }
// Needs the Sync, because a non-looping clip may have run out since the last call.
bool RecordingAudioDevice::IsPlaying(AudioSourceId id) const { Sync(); return mixer_.IsPlaying(id); }
void RecordingAudioDevice::SetListenerVolume(float volume) { Sync(); mixer_.SetListenerVolume(volume); }
float RecordingAudioDevice::ListenerVolume() const { return mixer_.ListenerVolume(); }
// When the pause is lifted, Sync still runs under it, so the paused time is used up without moving
// a voice.
void RecordingAudioDevice::SetListenerPaused(bool paused) { Sync(); mixer_.SetListenerPaused(paused); }
bool RecordingAudioDevice::ListenerPaused() const { return mixer_.ListenerPaused(); }

std::unique_ptr<RecordingAudioDevice> CreateRecordingAudioDevice() { return std::make_unique<RecordingAudioDevice>(); }

// ---------------------------------------------------------------- SDL device

namespace {

// The mixer is shared between the game's threads and SDL's callback. Open must succeed before any
// other call, since it replaces the mixer and anything set in the earlier one.
class SdlAudioDevice : public AudioDevice {
public:
    ~SdlAudioDevice() override {
        // Closing waits for a running callback, so the mixer is free afterwards.
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Opens the default output; false (with the failing call logged) when it cannot.
    bool Open(bool ownsSubsystem) {
        ownsSubsystem_ = ownsSubsystem;
        SDL_AudioSpec want{};
        want.freq = AudioClip::kDefaultSampleRate;
        // Callback writes floats straight into the stream, so the format is fixed. Only rate and
        // channel count may differ from the request, and both are read back from have.
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioDevice::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (device_ == 0) {
            Log::Write("Audio: SDL_OpenAudioDevice failed: ", SDL_GetError(), "; sound is recorded only");
            return false;
        }
        // The device opens paused, so the callback cannot see the mixer yet.
        channels_ = have.channels > 0 ? have.channels : 1;
        // Rebuilt at the rate actually granted, so each voice's step is right: a 44100 Hz clip on
        // a 48000 Hz device moves by 0.91875 per frame.
        mixer_ = AudioMixer(have.freq);
        // Starts the callbacks, so the channel count and mixer must be final by now.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    static void Callback(void* user, Uint8* stream, int len) {
        auto* self = static_cast<SdlAudioDevice*>(user);
        // The length is in bytes: 8192 bytes in stereo are 8192 / 8 = 1024 frames.
        int frames = len / static_cast<int>(sizeof(float) * self->channels_);
        // SDL holds the device lock around the callback.
        self->mixer_.Mix(reinterpret_cast<float*>(stream), frames, self->channels_);
    }
    void PlayOneShot(const AudioClip& clip, float volume) override { Locked([&] { mixer_.PlayOneShot(clip, volume); }); }
    AudioSourceId CreateSource(const AudioClip& clip, float volume, bool loop) override {
        AudioSourceId id = 0;
        Locked([&] { id = mixer_.CreateSource(clip, volume, loop); });
        return id;
    }
    void DestroySource(AudioSourceId id) override { Locked([&] { mixer_.DestroySource(id); }); }
    void SetSourceClip(AudioSourceId id, const AudioClip& clip) override { Locked([&] { mixer_.SetSourceClip(id, clip); }); }
    void SetSourceVolume(AudioSourceId id, float v) override { Locked([&] { mixer_.SetSourceVolume(id, v); }); }
    float SourceVolume(AudioSourceId id) const override {
        float v = 0;
        Locked([&] { v = mixer_.SourceVolume(id); });
        return v;
    }
    void SetSourceLoop(AudioSourceId id, bool loop) override { Locked([&] { mixer_.SetSourceLoop(id, loop); }); }
    void Play(AudioSourceId id) override { Locked([&] { mixer_.Play(id); }); }
    void Stop(AudioSourceId id) override { Locked([&] { mixer_.Stop(id); }); }
    void Pause(AudioSourceId id) override { Locked([&] { mixer_.Pause(id); }); }
    void Resume(AudioSourceId id) override { Locked([&] { mixer_.Resume(id); }); }
    bool IsPlaying(AudioSourceId id) const override {
        bool p = false;
        Locked([&] { p = mixer_.IsPlaying(id); });
        return p;
    }
    void SetListenerVolume(float v) override { Locked([&] { mixer_.SetListenerVolume(v); }); }
    float ListenerVolume() const override {
        float v = 0;
        Locked([&] { v = mixer_.ListenerVolume(); });
        return v;
    }
    void SetListenerPaused(bool p) override { Locked([&] { mixer_.SetListenerPaused(p); }); }
    bool ListenerPaused() const override {
        bool p = false;
        Locked([&] { p = mixer_.ListenerPaused(); });
        return p;
    }

private:
    // Keeps the callback out while f runs, and waits for one already running. Work done in f can
    // delay the next block of sound.
    template <class F>
    void Locked(F&& f) const {
        SDL_LockAudioDevice(device_);
        f();
        SDL_UnlockAudioDevice(device_);
    }

    SDL_AudioDeviceID device_ = 0;
    int channels_ = 2;
    bool ownsSubsystem_ = false;
    mutable AudioMixer mixer_;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSdlAudioDevice() {
    bool ownsSubsystem = false;
    // A subsystem someone else started is left running at the end; only one started here is shut
    // down with the device.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Write("Audio: SDL_InitSubSystem(SDL_INIT_AUDIO) failed: ", SDL_GetError(), "; sound is recorded only");
            return CreateRecordingAudioDevice();
        }
        ownsSubsystem = true;
    }
    auto device = std::make_unique<SdlAudioDevice>();
    // A failed open still quits the subsystem through the device's destructor.
    if (!device->Open(ownsSubsystem)) return CreateRecordingAudioDevice();
    return device;
}

// ---------------------------------------------------------------- facade

AudioDevice* Audio::Device() { return Engine::HasCurrent() ? Engine::Current().audio() : nullptr; }

void Audio::PlayOneShot(const AudioClip& clip, float volume) {
    if (auto* d = Device()) d->PlayOneShot(clip, volume);
}
float Audio::listenerVolume() {
    auto* d = Device();
    return d ? d->ListenerVolume() : 1.f;
}
void Audio::SetListenerVolume(float volume) {
    if (auto* d = Device()) d->SetListenerVolume(volume);
}
bool Audio::listenerPaused() {
    auto* d = Device();
    return d && d->ListenerPaused();
}
void Audio::SetListenerPaused(bool paused) {
    if (auto* d = Device()) d->SetListenerPaused(paused);
}

// ---------------------------------------------------------------- component

AudioSource::AudioSource(AudioClip clip, float volume, bool loop, bool playOnAwake)
    : clip_(std::move(clip)), volume_(ClampVolume(volume)), loop_(loop), playOnAwake_(playOnAwake) {}

AudioSourceId AudioSource::EnsureSource() {
    AudioDevice* device = Audio::Device();
    if (!device) return 0;
    if (device->heard()) clip_.MakeSoon();
    // A changed device knows nothing of the old id, so a new source is claimed there. The old
    // pointer is compared but not followed, here and in the calls below, as its device may be
    // gone.
    if (device != device_ || id_ == 0) {
        device_ = device;
        id_ = device->CreateSource(clip_, volume_, loop_);
        // The new source was created with the current clip, so no swap is pending.
        clipChanged_ = false;
    } else if (clipChanged_) {
        device->SetSourceClip(id_, clip_);
        clipChanged_ = false;
    }
    return id_;
}

void AudioSource::Release() {
    // Only give the source back to the device that made it.
    if (id_ != 0 && device_ && Audio::Device() == device_) device_->DestroySource(id_);
    // Cleared even when nothing was given back, so a later Play claims a new source.
    id_ = 0;
    device_ = nullptr;
}

void AudioSource::SetClip(AudioClip clip) {
    clip_ = std::move(clip);
    // Only noted here: the old clip sounds on until EnsureSource hands the new one over at the
    // next Play.
    clipChanged_ = true;
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    // With no source claimed yet the stored value is enough, since CreateSource receives it at the
    // first Play.
    if (id_ != 0 && Audio::Device() == device_) device_->SetSourceVolume(id_, volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (id_ != 0 && Audio::Device() == device_) device_->SetSourceLoop(id_, loop_);
}

void AudioSource::Play() {
    if (AudioSourceId id = EnsureSource()) device_->Play(id);
}
void AudioSource::Stop() {
    // Unlike Play, this claims no source: without one there is nothing to stop.
    if (id_ != 0 && Audio::Device() == device_) device_->Stop(id_);
}
void AudioSource::Pause() {
    if (id_ != 0 && Audio::Device() == device_) device_->Pause(id_);
}
void AudioSource::UnPause() {
    if (id_ != 0 && Audio::Device() == device_) device_->Resume(id_);
}
bool AudioSource::isPlaying() const { return id_ != 0 && Audio::Device() == device_ && device_->IsPlaying(id_); }

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // A scale of 0.5 on a source at 0.5 plays at 0.25. The one-shot is not tied to this source, so
    // Stop, or a later SetVolume, does not reach it.
    Audio::PlayOneShot(clip, volumeScale * volume_);
}

void AudioSource::OnEnable() {
    // Runs at each enabling, so a source that was disabled starts again from the beginning of its
    // clip.
    if (playOnAwake_ && !clip_.none()) Play();
}
// A disabled source falls silent, as a hidden object's sound should.
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Release(); }

}  // namespace corvana
