#pragma once
#include "platform/Component.h"

namespace corvana {

/// The game-winner recorder on the recording camera. Capturing frames and
/// the GIF encoder come with the replay later; the match drives these states
/// and the moment marker.
class GifRecorder : public Component {
public:
    bool recording = false;
    int numStoredFrames = 0;
    /// Frames stored since the marked moment; the game writes it to mark one.
    int framesSinceGoodLookingEvent = 0;

    void LateUpdate() override;

    virtual void Record() { recording = true; }
    virtual void Pause() { recording = false; }
    /// Discards every captured frame.
    virtual void FlushMemory() { numStoredFrames = 0; }
};

/// Frame-rate meter of the match scene: the running average of one-second
/// intervals decides whether the device may record the game-winner.
class Fps : public Component {
public:
    float updateInterval = 1;
    static inline float lastFpsTotAverage = 0;

    void Start() override { timeleft_ = updateInterval; }
    void Update() override;
    /// Average rate of the completed intervals; NaN before the first one.
    virtual float GetFpsTotAverage() const;

private:
    float accum_ = 0;
    int frames_ = 0;
    float timeleft_ = 1;
    int totIntervals_ = 0;
    float totCumFPSs_ = 0;
};

}  // namespace corvana
