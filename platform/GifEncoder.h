#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Painter.h"

namespace corvana {

/// Frames of an animation: each the same size, shared read-only so a
/// background encoder can hold them while the game drops its own copies.
using GifFrames = std::vector<std::shared_ptr<const PixelBuffer>>;

/// What a GIF file holds, as giflib reads it back.
struct GifInfo {
    int width = 0;
    int height = 0;
    int frameCount = 0;
    /// Delay of each frame, in hundredths of a second.
    std::vector<int> delaysCs;
    /// 0 repeats for ever; -1 when the file has no loop block.
    int loopCount = -1;
};

/// Animated GIFs through giflib: a median-cut palette per frame and a loop
/// block that repeats for ever.
class GifEncoder {
public:
    /// Writes frames to path (through a ".part" file renamed at the end, so no
    /// half-written GIF is ever seen under the name). progress gets the share
    /// of frames written, 0 to 1; cancel, when it turns true, stops between
    /// frames. False with the reason in *error on failure; nothing is left behind.
    static bool Write(const std::string& path, const GifFrames& frames, int delayCs,
                      const std::function<void(float)>& progress = {}, const std::atomic<bool>* cancel = nullptr,
                      std::string* error = nullptr);
    /// Reads a GIF's size, frame count, delays and loop count; nothing (and a
    /// log line) when the file is no readable GIF.
    static std::optional<GifInfo> Read(const std::string& path);
    /// The user's pictures folder (the XDG pictures directory), else
    /// fallback; created when missing. Empty when neither can be made.
    static std::string PicturesFolder(const std::string& fallback);
};

/// One background save. The encoder thread writes the fields and the game
/// reads them on its own thread: progress and the flags are atomics, the texts
/// sit behind a mutex, and finished is set last, so a reader that sees it also
/// sees the path or the error.
class GifSaveJob {
public:
    /// Frames written so far, 0 to 1.
    float progress() const { return progress_.load(std::memory_order_relaxed); }
    /// The encoder has taken the job up (its pre-processing is done).
    bool processingDone() const { return started_.load(std::memory_order_acquire); }
    /// The job is over, saved or failed.
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    bool succeeded() const { return finished() && !failed_.load(std::memory_order_acquire); }
    /// The saved file's path, once finished.
    std::string path() const;
    /// Why the save failed, once finished.
    std::string error() const;
    /// The thread that encoded the job (unset until it starts).
    std::thread::id encoderThread() const;

private:
    friend class GifWorker;
    std::string target_;
    GifFrames frames_;
    int delayCs_ = 6;
    std::atomic<float> progress_{0};
    std::atomic<bool> started_{false};
    std::atomic<bool> failed_{false};
    std::atomic<bool> finished_{false};
    mutable std::mutex mutex_;
    std::string path_;
    std::string error_;
    std::thread::id thread_;
};

/// Encodes saves one after another on a background thread, never on the
/// caller's. A job stays valid for as long as anyone holds it, so a screen or
/// recorder may go away while its save runs. The thread is started on the
/// first save and joined when the process ends (a running save is cancelled).
class GifWorker {
public:
    static std::shared_ptr<GifSaveJob> Save(GifFrames frames, std::string path, int delayCs);
    /// Blocks until every queued save is over (tests and benchmarks).
    static void WaitIdle();
};

}  // namespace corvana
