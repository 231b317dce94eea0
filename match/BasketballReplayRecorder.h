#pragma once
#include <memory>
#include <string>
#include <thread>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class GifRecorder;
class GifSaveJob;

/// The game's hook on the GIF recorder of "RecordCamera": it turns the frame
/// queue so the GIF starts at the marked moment, starts the save, and follows
/// the background encoder. The encoder's news is read here once per frame on
/// the main thread, so these fields are plain values for the replay screen.
class BasketballReplayRecorder : public Component {
public:
    Ref<GifRecorder> m_Recorder;
    /// Encoding progress in percent.
    float m_Progress = 0;
    /// Path of the last saved GIF.
    std::string m_LastFile;
    /// Encoding has started and not yet finished.
    bool m_IsSaving = false;
    /// A GIF file has been saved.
    bool savingCompleted = false;
    /// The last save failed; m_SaveError says why.
    bool saveFailed = false;
    std::string m_SaveError;
    /// The thread that encoded the last finished save.
    std::thread::id m_EncoderThread;

    void Start() override;
    void Update() override;

    /// Turns the queue to the marked moment and starts the save; false (with
    /// m_SaveError) when the save cannot start, so the caller can say so at once.
    virtual bool SaveGif();
    /// Makes the frame framesFromEnd places before the end the first one; the
    /// frames before it follow the last. Leaves the order for 1 or less.
    virtual void SetToThisNumFramesFromEnd(int framesFromEnd);

    virtual void OnProcessingDone() { m_IsSaving = true; }
    virtual void OnFileSaveProgress(int id, float percent) { m_Progress = percent * 100; }
    virtual void OnFileSaved(int id, const std::string& filepath);

private:
    std::shared_ptr<GifSaveJob> job_;
    bool reportedProcessing_ = false;
};

}  // namespace corvana
