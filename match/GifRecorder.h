#pragma once
#include <deque>
#include <limits>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/GifEncoder.h"

namespace corvana {

/// The game-winner recorder on the recording camera: while recording it
/// copies the match picture (the renderer's last frame, scaled down) into a
/// queue of the most recent frames, and saves the queue as an animated GIF on
/// the background encoder. Once recording starts its object is kept across
/// the load of the results scene, which shows the replay.
class GifRecorder : public Component {
public:
    // Recorder settings (scene values).
    /// Width of a stored frame in pixels; the height follows the picture's shape.
    int captureWidth = 400;
    /// Frames stored per second of real time.
    float framesPerSecond = 1.f / 0.06f;
    /// Frames kept; the oldest goes when a new one arrives.
    int bufferSize = 100;
    /// Hundredths of a second between the saved GIF's frames.
    int gifFrameDelayCs = 6;
    /// Where GIFs go; empty: the user's pictures folder, else the data directory.
    std::string saveFolder;

    bool recording = false;
    /// Frames stored since the marked moment; the game writes it to mark one.
    int framesSinceGoodLookingEvent = 0;
    /// The queue, oldest first. Reordered by taking from the front and adding at the back.
    std::deque<std::shared_ptr<const PixelBuffer>> frames;

    int numStoredFrames() const { return static_cast<int>(frames.size()); }

    void LateUpdate() override;
    void OnSceneLoaded(const std::string& sceneName) override;

    /// Starts or resumes capturing; the object now outlives the match scene.
    virtual void Record();
    virtual void Pause() { recording = false; }
    /// Discards every captured frame.
    virtual void FlushMemory();
    /// Starts encoding the queue, in queue order, on the background encoder.
    /// Nothing (and the reason in *error) when there are no frames, a save is
    /// still running or there is no folder to save in.
    virtual std::shared_ptr<GifSaveJob> Save(std::string* error = nullptr);
    /// "Corvana_" + local date and time as yyyy_MM_dd_HHmmss + ".gif".
    static std::string FileNameFor(std::time_t when);

    /// Copies a picture scaled down to width w (box filter), keeping its shape.
    static PixelBuffer ScaleDown(const PixelBuffer& source, int w);

private:
    float captureClock_ = 0;
    PixelBuffer scratch_;
    std::shared_ptr<GifSaveJob> job_;
};

/// Frame-rate meter of the match scene: the running average of one-second
/// intervals decides whether the device may record the game-winner.
class Fps : public Component {
public:
    float updateInterval = 1;
    static inline float lastFpsTotAverage = 0;

    void Start() override { timeleft_ = updateInterval; }
    void Update() override;
    /// Average rate of the completed intervals, rounded; NaN before the first one.
    virtual float GetFpsTotAverage();
    /// The last average in analytics bands (60, 55, 50, 40, 30, 20, 10, else min(average, 5)).
    static float GetFpsAverageForAnalytics();
    /// The last interval's rate and the running average.
    std::string text;

private:
    float accum_ = 0;
    int frames_ = 0;
    float timeleft_ = 1;
    int totIntervals_ = 0;
    float totCumFPSs_ = 0;
    // The last frame's rate and its rounding (NaN for a rate that is not finite).
    float lastRate_ = std::numeric_limits<float>::quiet_NaN();
    float lastRounded_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace corvana
