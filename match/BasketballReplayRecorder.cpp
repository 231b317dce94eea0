/*
 * Turns the recorded frames so a GIF begins at the marked moment, starts the save, and polls its
 * background job once a frame. SaveGif sets up the job, and Update reports progress and then the
 * outcome.
 */
#include "match/BasketballReplayRecorder.h"

#include "match/GifRecorder.h"
#include "platform/GameObject.h"
#include "platform/GifEncoder.h"
#include "platform/Log.h"

namespace corvana {

void BasketballReplayRecorder::Start() {
    m_Recorder = gameObject().GetComponent<GifRecorder>();
    if (GifRecorder* r = m_Recorder.Get()) r->Record();
}

void BasketballReplayRecorder::Update() {
    if (!job_) return;
    if (!reportedProcessing_ && job_->processingDone()) {
        reportedProcessing_ = true;
        OnProcessingDone();
    }
    if (reportedProcessing_) OnFileSaveProgress(0, job_->progress());
    if (!job_->finished()) return;
    // Moving the job out empties the member, so the result is handled once and the next frame
    // returns at the top.
    auto job = std::move(job_);
    m_EncoderThread = job->encoderThread();
    if (job->succeeded()) {
        OnFileSaved(0, job->path());
    } else {
        Log::Write("BasketballReplayRecorder: saving the GIF failed: ", job->error());
        m_IsSaving = false;
        saveFailed = true;
        m_SaveError = job->error();
    }
}

void BasketballReplayRecorder::OnFileSaved(int id, const std::string& filepath) {
    m_LastFile = filepath;
    m_IsSaving = false;
    savingCompleted = true;
}

void BasketballReplayRecorder::SetToThisNumFramesFromEnd(int framesFromEnd) {
    GifRecorder* r = m_Recorder.Get();
    if (!r) return;
    const int c = r->numStoredFrames();
    const int n = c - framesFromEnd;
    // With 40 frames and 10 from the end, n is 30: thirty frames go from front to back and old
    // frame 30 comes first.
    if (n + 1 >= c || n <= 0) return;
    for (int i = 0; i < n; ++i) {
        r->frames.push_back(std::move(r->frames.front()));
        r->frames.pop_front();
    }
}

bool BasketballReplayRecorder::SaveGif() {
    GifRecorder* r = m_Recorder.Get();
    if (!r) {
        saveFailed = true;
        m_SaveError = "no recorder";
        return false;
    }
    int k = r->framesSinceGoodLookingEvent;
    // A mark older than the frames still stored falls back to the last ten.
    if (r->numStoredFrames() < k) k = 10;
    SetToThisNumFramesFromEnd(k);
    // The frames are turned once; a later save must not turn them again.
    r->framesSinceGoodLookingEvent = r->numStoredFrames();
    saveFailed = false;
    m_SaveError.clear();
    std::string error;
    job_ = r->Save(&error);
    reportedProcessing_ = false;
    m_Progress = 0;
    if (!job_) {
        saveFailed = true;
        m_SaveError = error;
        return false;
    }
    return true;
}

}  // namespace corvana
