/*
 * Writes frames as an animated GIF, reads a GIF's properties back, finds the pictures folder, and
 * runs saves on one background thread. A save becomes a job in the worker's queue; the thread
 * takes jobs in order and passes each to Write, which encodes under a temporary name and renames
 * at the end. The worker's mutex guards the queue, while each job has its own mutex for its texts
 * and atomics for its progress and flags. When the process ends, the worker sets a cancel flag
 * that Write checks between frames.
 */
#include "platform/GifEncoder.h"

#include <gif_lib.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>

#include "platform/DataDir.h"
#include "platform/GlibLibrary.h"
#include "platform/Log.h"

namespace corvana {

namespace {

std::string GifError(int code) {
    const char* s = GifErrorString(code);
    // GifErrorString returns null for a code it does not know.
    return s ? s : "giflib error " + std::to_string(code);
}

// Closes an encoder on every path out, keeping the first error.
struct EncoderHandle {
    GifFileType* gif = nullptr;
    // Covers leaving by an exception, such as a failed allocation; after Close it has nothing to
    // do.
    ~EncoderHandle() {
        if (gif) {
            int err = 0;
            EGifCloseFile(gif, &err);
        }
    }
    bool Close(std::string& error) {
        int err = 0;
        GifFileType* g = gif;
        // Cleared before closing, so the destructor cannot close the same handle again even when
        // this close fails.
        gif = nullptr;
        if (g && EGifCloseFile(g, &err) == GIF_ERROR) {
            error = "closing the file: " + GifError(err);
            return false;
        }
        return true;
    }
};

// Has to be written before the first frame; Read looks for it among the first image's extensions.
bool WriteLoopBlock(GifFileType* gif) {
    static const GifByteType kApp[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kLoop[] = {1, 0, 0};  // sub-block 1: repeat count 0, for ever
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kApp, kApp) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

// Needs frame.pixels to hold width times height entries, which Write has checked. The caller owns
// planes so that frames of one size reuse the same memory: 0 to 2 take red, green and blue, and 3
// receives each pixel's palette index.
bool WriteFrame(GifFileType* gif, const PixelBuffer& frame, int delayCs, std::vector<GifByteType> planes[4],
                std::string& error) {
    const int w = frame.width, h = frame.height;
    const size_t n = size_t(w) * size_t(h);
    for (int c = 0; c < 4; ++c) planes[c].resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Color32 p = frame.pixels[i];
        planes[0][i] = p.r;
        planes[1][i] = p.g;
        planes[2][i] = p.b;
    }
    int mapSize = 256;
    GifColorType colors[256] = {};
    if (GifQuantizeBuffer(unsigned(w), unsigned(h), &mapSize, planes[0].data(), planes[1].data(), planes[2].data(),
                          planes[3].data(), colors) == GIF_ERROR) {
        error = "quantizing a frame";
        return false;
    }
    GraphicsControlBlock gcb{};
    // Each frame covers the whole picture with opaque pixels, so the one before can simply stay
    // until it is drawn over.
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.DelayTime = delayCs;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    const size_t extLen = EGifGCBToExtension(&gcb, ext);
    // The map's size must be a power of two; unused entries stay black.
    ColorMapObject* map = GifMakeMapObject(256, colors);
    if (!map) {
        error = "making a colour map";
        return false;
    }
    // The control extension applies to the image that follows it, so it must come first for the
    // delay to reach this frame.
    bool ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(extLen), ext) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, map) == GIF_OK;
    for (int y = 0; ok && y < h; ++y) ok = EGifPutLine(gif, planes[3].data() + size_t(y) * size_t(w), w) == GIF_OK;
    // Reached on success and failure alike, so the map is freed either way.
    GifFreeMapObject(map);
    if (!ok) error = "writing a frame: " + GifError(gif->Error);
    return ok;
}

}  // namespace

bool GifEncoder::Write(const std::string& path, const GifFrames& frames, int delayCs,
                       const std::function<void(float)>& progress, const std::atomic<bool>* cancel,
                       std::string* errorOut) {
    std::string error;
    auto fail = [&](std::string why) {
        if (errorOut) *errorOut = why;
        return false;
    };
    if (frames.empty() || !frames.front()) return fail("no frames to save");
    const int w = frames.front()->width, h = frames.front()->height;
    // GIF stores each side in 16 bits, so 65535 is the largest.
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF) return fail("frame size is not drawable");
    // WriteFrame relies on these sizes when it indexes pixels, so a null, short or differently
    // sized frame is refused before a file is opened.
    for (const auto& f : frames)
        if (!f || f->width != w || f->height != h || f->pixels.size() != size_t(w) * size_t(h))
            return fail("frames differ in size");

    const std::string part = path + ".part";
    int err = 0;
    EncoderHandle enc;
    enc.gif = EGifOpenFileName(part.c_str(), false, &err);
    if (!enc.gif) return fail("opening " + part + ": " + GifError(err));
    // Selects GIF89a, the version that has the extension blocks used for looping and delays.
    EGifSetGifVersion(enc.gif, true);
    // No global palette is given, as each frame brings its own.
    bool ok = EGifPutScreenDesc(enc.gif, w, h, 8, 0, nullptr) == GIF_OK && WriteLoopBlock(enc.gif);
    if (!ok) error = "writing the header: " + GifError(enc.gif->Error);
    std::vector<GifByteType> planes[4];
    for (size_t i = 0; ok && i < frames.size(); ++i) {
        // Looked at only before a frame, so a cancel during the last one no longer stops the save.
        if (cancel && cancel->load()) {
            error = "cancelled";
            ok = false;
            break;
        }
        ok = WriteFrame(enc.gif, *frames[i], delayCs, planes, error);
        // Four frames report 0.25, 0.5, 0.75 and 1. The 1 comes before closing and renaming, so it
        // does not yet mean success.
        if (ok && progress) progress(float(i + 1) / float(frames.size()));
    }
    // Closing writes the end of the file, so it must succeed before the rename. It runs after a
    // failed frame too, ahead of removing the part file.
    if (!enc.Close(error)) ok = false;
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(part, path, ec);
        if (ec) {
            error = "renaming to " + path + ": " + ec.message();
            ok = false;
        }
    }
    if (!ok) {
        std::filesystem::remove(part, ec);
        return fail(error);
    }
    return true;
}

std::optional<GifInfo> GifEncoder::Read(const std::string& path) {
    int err = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &err);
    if (!gif) {
        Log::Write("GifEncoder: DGifOpenFileName(", path, ") failed: ", GifError(err));
        return std::nullopt;
    }
    std::optional<GifInfo> info;
    // A failed read leaves info empty but still reaches DGifCloseFile below.
    if (DGifSlurp(gif) == GIF_OK) {
        info.emplace();
        info->width = gif->SWidth;
        info->height = gif->SHeight;
        info->frameCount = gif->ImageCount;
        for (int i = 0; i < gif->ImageCount; ++i) {
            GraphicsControlBlock gcb{};
            // A frame without a control extension gets 0, which keeps one entry per frame.
            info->delaysCs.push_back(DGifSavedExtensionToGCB(gif, i, &gcb) == GIF_OK ? gcb.DelayTime : 0);
        }
        if (gif->ImageCount > 0) {
            const SavedImage& first = gif->SavedImages[0];
            // The block's name and its data are neighbouring entries, hence the pair. The count is
            // stored low byte first: bytes 44 and 1 give 44 + 256 = 300.
            for (int b = 0; b + 1 < first.ExtensionBlockCount; ++b) {
                const ExtensionBlock& app = first.ExtensionBlocks[b];
                const ExtensionBlock& sub = first.ExtensionBlocks[b + 1];
                if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
                    std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && sub.ByteCount >= 3 && sub.Bytes[0] == 1)
                    info->loopCount = sub.Bytes[1] | (sub.Bytes[2] << 8);
            }
        }
    } else {
        Log::Write("GifEncoder: DGifSlurp(", path, ") failed: ", GifError(gif->Error));
    }
    DGifCloseFile(gif, &err);
    return info;
}

std::string GifEncoder::PicturesFolder(const std::string& fallback) {
    // The user's own list of folders may have changed since it was last read.
    g_reload_user_special_dirs_cache();
    const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    // A folder set to the home directory itself means "none" to the desktop.
    const char* home = g_get_home_dir();
    if (pictures && *pictures && !(home && std::filesystem::path(pictures) == std::filesystem::path(home)) &&
        DataDir::Ensure(pictures))
        return pictures;
    if (!fallback.empty() && DataDir::Ensure(fallback)) return fallback;
    return std::string();
}

std::string GifSaveJob::path() const {
    // The encoder thread assigns path_, so a copy is made under the lock. It stays empty when the
    // save failed.
    std::lock_guard lock(mutex_);
    return path_;
}

std::string GifSaveJob::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::thread::id GifSaveJob::encoderThread() const {
    std::lock_guard lock(mutex_);
    return thread_;
}

namespace {

class WorkerThread {
public:
    // Loop returns only when the queue is empty, so waiting jobs are still taken up here. The
    // cancel flag stops them before their first frame, and each still ends as finished.
    ~WorkerThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            cancel_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Push(std::shared_ptr<GifSaveJob> job, std::function<void(GifSaveJob&)> run) {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(job), std::move(run)});
        // The new thread blocks on mutex_ until Push returns, and then finds the job queued.
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        wake_.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        // busy_ is needed because a running job has already left the queue.
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

    const std::atomic<bool>& cancelFlag() const { return cancel_; }

private:
    struct Item {
        std::shared_ptr<GifSaveJob> job;
        std::function<void(GifSaveJob&)> run;
    };

    void Loop() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Woken with nothing queued, so stopping_ must be set.
            if (queue_.empty()) return;
            Item item = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            // Encoding runs unlocked, so a caller of Push does not wait for a whole GIF.
            lock.unlock();
            item.run(*item.job);
            // Lets go of the job before busy_ clears, and outside the lock, as this may destroy
            // it.
            item = {};
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Item> queue_;
    std::atomic<bool> cancel_{false};
    bool stopping_ = false;
    bool busy_ = false;
    std::thread thread_;
};

WorkerThread& Worker() {
    static WorkerThread worker;
    return worker;
}

}  // namespace

std::shared_ptr<GifSaveJob> GifWorker::Save(GifFrames frames, std::string path, int delayCs) {
    auto job = std::make_shared<GifSaveJob>();
    job->frames_ = std::move(frames);
    job->target_ = std::move(path);
    job->delayCs_ = delayCs;
    WorkerThread& worker = Worker();
    worker.Push(job, [&worker](GifSaveJob& j) {
        {
            std::lock_guard lock(j.mutex_);
            j.thread_ = std::this_thread::get_id();
        }
        j.started_.store(true, std::memory_order_release);
        std::string error;
        const bool ok = GifEncoder::Write(
            j.target_, j.frames_, j.delayCs_,
            [&j](float p) { j.progress_.store(p, std::memory_order_relaxed); }, &worker.cancelFlag(), &error);
        j.frames_.clear();  // the pictures are no longer needed once written
        {
            std::lock_guard lock(j.mutex_);
            if (ok) j.path_ = j.target_;
            else j.error_ = error;
        }
        // Must come before finished_; otherwise succeeded() could still read the initial false and
        // report a failed save as saved.
        j.failed_.store(!ok, std::memory_order_release);
        j.finished_.store(true, std::memory_order_release);
    });
    return job;
}

void GifWorker::WaitIdle() { Worker().WaitIdle(); }

}  // namespace corvana
