#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Audio.h"

namespace corvana {

/// How a voice speaks: speed in words per minute, pitch and its range (0..100).
struct SpeechVoice {
    std::string language = "cmn";
    int wordsPerMinute = 175;
    int pitch = 50;
    int pitchRange = 50;
};

/// The speech synthesiser: turns a line of text into a clip of speech. Lines
/// are rendered one at a time (the synthesiser keeps one global state), from
/// any thread. When the synthesiser or its voice is missing the failure is
/// logged once and every render gives an empty clip.
class Speech {
public:
    /// The line spoken, as a clip named name; empty when it cannot be rendered.
    static AudioClip Render(const std::string& name, const std::string& utf8Text, const SpeechVoice& voice = {});
};

/// A list of lines rendered once, in order, on a worker thread of its own, so
/// a frame never waits for speech. Each clip can be read as soon as it is
/// done; the worker is joined when the bank goes.
class SpeechBank {
public:
    struct Line {
        std::string name;
        std::string text;
    };

    SpeechBank(std::vector<Line> lines, SpeechVoice voice = {});
    ~SpeechBank();
    SpeechBank(const SpeechBank&) = delete;
    SpeechBank& operator=(const SpeechBank&) = delete;

    size_t size() const { return lines_.size(); }
    /// The rendered clip of line index; empty while it is not done (or failed).
    AudioClip Clip(size_t index) const;
    /// Every line has been tried.
    bool Done() const { return done_.load(); }
    /// Blocks until every line has been tried.
    void WaitUntilDone();

private:
    void Work();

    const std::vector<Line> lines_;
    const SpeechVoice voice_;
    mutable std::mutex mutex_;
    std::vector<AudioClip> clips_;
    std::string firstError_;
    mutable bool errorLogged_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace corvana
