#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"

namespace corvana {

class BasketballReplayRecorder;
class GameObject;
class GifRecorder;
class Image;
class RectTransform;
class Text;

/// The replay player of the results scene: it loops the recorded frames of
/// "RecordCamera" in a bordered box and turns them into an animated GIF on
/// request, with a progress bar while the background encoder works, then
/// hands the file to the share action.
class ReplayCamera : public Component {
public:
    Ref<GifRecorder> recorder;
    Ref<BasketballReplayRecorder> kelvoReplayRecorder;
    /// The recorded frames, copied from the recorder's queue, oldest first.
    std::vector<std::shared_ptr<const PixelBuffer>> recordedRenderTextures;
    /// The frame on show, drawn by replayImage.
    std::shared_ptr<Texture> replayTexture;
    float delayBetweenFrames = 0.06f;
    float frameTimer = 0;
    int currentFrame = 0;
    Color replayBorderColor = Color::RGB(255, 255, 255);
    float replayBorderSize = 8;
    /// Canvas rectangles from the top left: x, y, width, height.
    Rect replayRect, replayBorderRect;

    bool savingGif = false;
    float savingGifProgFreq = 0.1f;
    float savingGifProgTimer = 1;
    float savingGifProgBonusNum = 1;
    bool calledSaveGifCompleted = false;
    /// Path of the saved GIF, process-wide.
    static inline std::string gifFilePath;
    /// The store link in the share text (a setting).
    static inline std::string shareStoreLink = "https://corvana.example/app";

    // Scene references.
    Ref<Image> replayImage;
    Ref<Image> replayBorder;
    Ref<GameObject> saveGifButton, openPhotosButton, cancelButton;
    /// The save button's label: it shares the file once one is saved.
    Ref<Text> saveGifLabel;
    Ref<RectTransform> savingGifProgressBar;
    Ref<GameObject> savingGifMsgBox;
    Ref<Text> savingGifResult;

    void Start() override;
    void Update() override;

    virtual void SaveGif();
    virtual void CancelSave();
    virtual void OpenUserPhotos();
    virtual void RequestAndroidWritePermission() {}
    virtual void ScreenshotSaved(const std::string& path);
    virtual void SaveGifCompleted();
    virtual void ShowNativeShare();
    virtual void OpenAndroidGallery();
    static int GetiOSVersion() { return 0; }

    /// What the share action was last handed (there is no share sheet on the desktop).
    static inline std::string lastShareText;

private:
    void Layout();
    void ShowFrame(int index);
    void SetProgress(float percent);
    static void SetShown(const Ref<GameObject>& obj, bool shown);
};

}  // namespace corvana
