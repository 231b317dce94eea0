#include "match/GifRecorder.h"

#include <limits>

#include "platform/Time.h"

namespace corvana {

void GifRecorder::LateUpdate() {
    if (!recording) return;
    ++numStoredFrames;
    ++framesSinceGoodLookingEvent;
}

void Fps::Update() {
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    timeleft_ -= dt;
    accum_ += 1.f / dt;
    ++frames_;
    if (timeleft_ <= 0) {
        totCumFPSs_ += accum_ / static_cast<float>(frames_);
        ++totIntervals_;
        lastFpsTotAverage = totCumFPSs_ / static_cast<float>(totIntervals_);
        timeleft_ = updateInterval;
        accum_ = 0;
        frames_ = 0;
    }
}

float Fps::GetFpsTotAverage() const {
    if (totIntervals_ == 0) return std::numeric_limits<float>::quiet_NaN();
    return totCumFPSs_ / static_cast<float>(totIntervals_);
}

}  // namespace corvana
