#include "platform/Speech.h"

#include <algorithm>
#include <cstring>

#include "platform/DeviceLibraries.h"
#include "platform/Log.h"

namespace corvana {

namespace {

// The synthesiser keeps one global state: every use goes through this lock,
// and it is shut down when the process ends.
class Synthesiser {
public:
    static Synthesiser& Get() {
        static Synthesiser s;
        return s;
    }

    ~Synthesiser() {
        if (rate_ > 0) espeak_Terminate();
    }

    // Empty samples and an error text when the line cannot be spoken.
    std::vector<float> Speak(const std::string& text, const SpeechVoice& voice, int& rate, std::string& error) {
        std::lock_guard lock(mutex_);
        if (!Ready(error)) return {};
        if (voice.language != voiceName_) {
            if (espeak_SetVoiceByName(voice.language.c_str()) != EE_OK) {
                error = "espeak_SetVoiceByName(" + voice.language + ") failed";
                return {};
            }
            voiceName_ = voice.language;
        }
        espeak_SetParameter(espeakRATE, std::clamp(voice.wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
        espeak_SetParameter(espeakPITCH, std::clamp(voice.pitch, 0, 100), 0);
        espeak_SetParameter(espeakRANGE, std::clamp(voice.pitchRange, 0, 100), 0);
        std::vector<short> pcm;
        // Synchronous output: the call returns once the whole line is rendered.
        current_ = &pcm;
        espeak_ERROR r = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                                      nullptr);
        current_ = nullptr;
        if (r != EE_OK) {
            error = "espeak_Synth failed with " + std::to_string(static_cast<int>(r));
            return {};
        }
        rate = rate_;
        std::vector<float> out(pcm.size());
        for (size_t i = 0; i < pcm.size(); ++i) out[i] = static_cast<float>(pcm[i]) / 32768.f;
        return out;
    }

private:
    bool Ready(std::string& error) {
        if (rate_ > 0) return true;
        if (failed_) {
            error = "speech synthesiser unavailable";
            return false;
        }
        rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate_ <= 0) {
            failed_ = true;
            rate_ = 0;
            error = "espeak_Initialize failed (no espeak-ng data?)";
            return false;
        }
        espeak_SetSynthCallback(&Synthesiser::Collect);
        return true;
    }

    static int Collect(short* wav, int count, espeak_EVENT*) {
        // Called inside espeak_Synth on the thread that holds the lock.
        std::vector<short>* out = Get().current_;
        if (wav && count > 0 && out) out->insert(out->end(), wav, wav + count);
        return 0;
    }

    std::mutex mutex_;
    int rate_ = 0;
    bool failed_ = false;
    std::string voiceName_;
    std::vector<short>* current_ = nullptr;
};

// Trims leading and trailing near-silence so a clip's length is its speech.
void TrimSilence(std::vector<float>& s) {
    constexpr float kFloor = 0.004f;
    auto loud = [](float v) { return v > kFloor || v < -kFloor; };
    auto first = std::find_if(s.begin(), s.end(), loud);
    auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    if (first >= last) {
        s.clear();
        return;
    }
    s = std::vector<float>(first, last);
}

AudioClip RenderLine(const std::string& name, const std::string& text, const SpeechVoice& voice,
                     std::string& error) {
    int rate = 0;
    std::vector<float> samples = Synthesiser::Get().Speak(text, voice, rate, error);
    TrimSilence(samples);
    if (samples.empty()) return {};
    return AudioClip(name, std::move(samples), rate);
}

}  // namespace

AudioClip Speech::Render(const std::string& name, const std::string& utf8Text, const SpeechVoice& voice) {
    std::string error;
    AudioClip clip = RenderLine(name, utf8Text, voice, error);
    if (!error.empty()) Log::Write("Speech.Render(", name, "): ", error);
    return clip;
}

SpeechBank::SpeechBank(std::vector<Line> lines, SpeechVoice voice)
    : lines_(std::move(lines)), voice_(std::move(voice)), clips_(lines_.size()) {
    // The synthesiser is made first so it outlives every bank at the end of the run.
    Synthesiser::Get();
    worker_ = std::thread([this] { Work(); });
}

SpeechBank::~SpeechBank() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

void SpeechBank::Work() {
    for (size_t i = 0; i < lines_.size() && !stop_; ++i) {
        std::string error;
        AudioClip clip = RenderLine(lines_[i].name, lines_[i].text, voice_, error);
        std::lock_guard lock(mutex_);
        clips_[i] = std::move(clip);
        if (!error.empty() && firstError_.empty()) firstError_ = lines_[i].name + ": " + error;
    }
    done_ = true;
}

AudioClip SpeechBank::Clip(size_t index) const {
    std::lock_guard lock(mutex_);
    if (!firstError_.empty() && !errorLogged_) {
        // Logged here, on the reader's thread: the log is not for the worker.
        errorLogged_ = true;
        Log::Write("SpeechBank: ", firstError_);
    }
    return index < clips_.size() ? clips_[index] : AudioClip();
}

void SpeechBank::WaitUntilDone() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace corvana
