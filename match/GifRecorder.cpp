/*
 * Captures scaled-down match pictures into a bounded queue, hands that queue to a background GIF
 * encoder on request, and separately measures the frame rate. LateUpdate fills the queue while
 * recording is set, and Save passes on its own list of the frames so that capturing can go on. Fps
 * sums rounded frame rates over an interval, then folds each usable interval into a running
 * average. That average is kept in a static field, which lets the analytics call work without an
 * instance.
 */
#include "match/GifRecorder.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/SameBits.h"
#include "platform/Time.h"
#include "platform/Video.h"

namespace corvana {

// Each output pixel is the plain average of a box of source pixels. Going from 1000 to 400 wide,
// column 0 averages source columns 0 and 1, and column 1 averages 2 to 4, so the boxes meet
// without gaps or overlap. An empty source gives an empty buffer.
PixelBuffer GifRecorder::ScaleDown(const PixelBuffer& src, int w) {
    if (src.width <= 0 || src.height <= 0) return {};
    // Never enlarges: a picture narrower than the requested width keeps its own size.
    w = std::clamp(w, 1, src.width);
    const int h = std::max(1, static_cast<int>(std::lround(double(src.height) * w / src.width)));
    PixelBuffer out(w, h);
    for (int y = 0; y < h; ++y) {
        // The max keeps at least one source row in the box, as its twin below does for columns, so
        // n cannot be 0 in the division.
        const int y0 = y * src.height / h, y1 = std::max(y0 + 1, (y + 1) * src.height / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * src.width / w, x1 = std::max(x0 + 1, (x + 1) * src.width / w);
            unsigned r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const Color32* row = &src.pixels[size_t(sy) * size_t(src.width)];
                for (int sx = x0; sx < x1; ++sx) {
                    r += row[sx].r;
                    g += row[sx].g;
                    b += row[sx].b;
                    ++n;
                }
            }
            out.at(x, y) = {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), 255};
        }
    }
    return out;
}

void GifRecorder::LateUpdate() {
    if (!recording) return;
    VideoBackend* video = Engine::Current().video();
    if (!video) return;  // nothing is drawn, so there is nothing to keep
    const float interval = framesPerSecond > 0 ? 1.f / framesPerSecond : 0.06f;
    // Unscaled time keeps the capture rate steady when the game's time scale changes.
    captureClock_ += Time::unscaledDeltaTime();
    if (captureClock_ < interval) return;
    // A long frame stores one picture, not a burst of copies of it.
    captureClock_ = std::fmod(captureClock_, interval);
    // The clock has already been reduced, so a failed read loses this picture and the next try
    // comes an interval later.
    if (!video->ReadPixels(scratch_)) return;
    auto frame = std::make_shared<PixelBuffer>(ScaleDown(scratch_, captureWidth));
    // A resized window changes the picture's shape; a GIF keeps one size.
    if (!frames.empty() && (frames.back()->width != frame->width || frames.back()->height != frame->height))
        frames.clear();
    frames.push_back(std::move(frame));
    while (static_cast<int>(frames.size()) > std::max(1, bufferSize)) frames.pop_front();
    // Not limited by bufferSize, so it can grow past the number of frames still held.
    ++framesSinceGoodLookingEvent;
}

// Record lets the object survive scene loads, so this is where it gets released.
void GifRecorder::OnSceneLoaded(const std::string& sceneName) {
    // The recording is only kept for the results screen's replay.
    if (sceneName != "GameResults") Engine::Current().Destroy(gameObject());
}

void GifRecorder::Record() {
    recording = true;
    Engine::Current().DontDestroyOnLoad(gameObject());
}

// Also restarts the clock, so the next picture comes a full interval later. Neither recording nor
// framesSinceGoodLookingEvent changes.
void GifRecorder::FlushMemory() {
    frames.clear();
    captureClock_ = 0;
}

std::string GifRecorder::FileNameFor(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y_%m_%d_%H%M%S", &local);
    return std::string("Corvana_") + buf + ".gif";
}

std::shared_ptr<GifSaveJob> GifRecorder::Save(std::string* error) {
    auto refuse = [&](const char* why) -> std::shared_ptr<GifSaveJob> {
        Log::Write("GifRecorder.Save(): ", why);
        if (error) *error = why;
        return nullptr;
    };
    if (frames.empty()) return refuse("no frames recorded");
    // One save at a time; a finished job is simply replaced by the new one.
    if (job_ && !job_->finished()) return refuse("a save is still running");
    std::string folder = saveFolder;
    if (folder.empty()) folder = GifEncoder::PicturesFolder(Engine::Current().config().dataDir);
    if (folder.empty()) return refuse("no folder to save in");
    const std::string path = (std::filesystem::path(folder) / FileNameFor(std::time(nullptr))).string();
    // A separate list, so LateUpdate may push and drop queue entries while the encoder works.
    GifFrames copy(frames.begin(), frames.end());
    job_ = GifWorker::Save(std::move(copy), path, gifFrameDelayCs);
    return job_;
}

void Fps::Update() {
    const float dt = Time::deltaTime();
    timeleft_ -= dt;
    // The real-time rate of this frame; 0 / 0 while paused spoils the interval.
    // Frames mostly repeat the last one's rate, so its rounding is kept.
    const float rate = Time::timeScale() / dt;
    if (!SameBits(rate, lastRate_)) {
        lastRate_ = rate;
        lastRounded_ = std::isfinite(rate) ? static_cast<float>(RoundHalfEven(rate))
                                           : std::numeric_limits<float>::quiet_NaN();
    }
    // Once NaN, the sum stays NaN until the interval ends, because adding to NaN gives NaN.
    accum_ = std::isfinite(rate) ? accum_ + lastRounded_ : std::numeric_limits<float>::quiet_NaN();
    ++frames_;
    if (timeleft_ <= 0) {
        // Intervals with a spoiled sum or fewer than two frames are left out of the average, but
        // the reset below still happens.
        if (!std::isnan(accum_) && accum_ > 1 && frames_ >= 2) {
            const float rate = static_cast<float>(RoundHalfEven(accum_ / static_cast<float>(frames_)));
            ++totIntervals_;
            totCumFPSs_ += static_cast<float>(static_cast<int>(rate));
            text = std::to_string(static_cast<int>(rate)) + " " + FormatN0(static_cast<long long>(GetFpsTotAverage()));
        }
        accum_ = 0;
        frames_ = 0;
        timeleft_ = updateInterval;
    }
}

float Fps::GetFpsTotAverage() {
    if (totIntervals_ == 0) {
        lastFpsTotAverage = std::numeric_limits<float>::quiet_NaN();
        return lastFpsTotAverage;
    }
    // Halves go to the even number: intervals of 60 and 57 average 58.5, which is stored as 58.
    lastFpsTotAverage = static_cast<float>(RoundHalfEven(totCumFPSs_ / static_cast<float>(totIntervals_)));
    return lastFpsTotAverage;
}

// Rounds down to a band: 57 gives 55 and 7 gives 5, while 3 stays 3. NaN fails each comparison and
// comes back as NaN.
float Fps::GetFpsAverageForAnalytics() {
    const float a = lastFpsTotAverage;
    for (float band : {60.f, 55.f, 50.f, 40.f, 30.f, 20.f, 10.f})
        if (a >= band) return band;
    return std::min(a, 5.f);
}

}  // namespace corvana
