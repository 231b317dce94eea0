/*
 * Plays the recorded frames in a loop inside a bordered box and runs the saving of them as a GIF.
 * Start takes the frames from the recorder and lays out the box; Update then advances the picture
 * and, while savingGif is set, polls the replay recorder for failure, completion or progress.
 * SaveGif starts that polling, and a failure, a completion or CancelSave ends it. Once a save has
 * completed, calledSaveGifCompleted stays set and the save button only shares the finished file
 * again.
 */
#include "match/ReplayCamera.h"

#include <algorithm>

#include "match/BasketballReplayRecorder.h"
#include "match/GifRecorder.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "sound/GameSounds.h"
#include "state/JxUtils.h"

namespace corvana {

namespace {

void PlaySelect() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
}

// Places a rectangle given from the canvas's top left.
void PlaceFromTopLeft(RectTransform* rt, const Rect& r) {
    // r.y counts down from the top edge, so it is negated for a position measured upward from the
    // top left anchor.
    if (rt) rt->Place({0, 1}, {0, 1}, {r.x, -r.y}, {r.w, r.h});
}

}  // namespace

void ReplayCamera::SetShown(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* o = obj.Get()) o->SetActive(shown);
}

void ReplayCamera::Start() {
    if (GameObject* cam = Engine::Current().Find("RecordCamera")) {
        recorder = cam->GetComponent<GifRecorder>();
        kelvoReplayRecorder = cam->GetComponent<BasketballReplayRecorder>();
    }
    GifRecorder* r = recorder.Get();
    // With nothing recorded the picture and its border are hidden, and the frame list stays empty,
    // which keeps Update from playing anything.
    if (!r || r->frames.empty()) {
        SetShown(Ref<GameObject>(replayImage ? &replayImage->gameObject() : nullptr), false);
        SetShown(Ref<GameObject>(replayBorder ? &replayBorder->gameObject() : nullptr), false);
        return;
    }
    recordedRenderTextures.assign(r->frames.begin(), r->frames.end());
    delayBetweenFrames = 0.06f;
    // Needs the frame list filled above, because the box is fitted to the first frame's shape.
    Layout();
    SetShown(openPhotosButton, false);
    SetShown(cancelButton, false);
    if (Text* t = savingGifResult.Get()) t->SetText("");
    ShowFrame(0);
}

void ReplayCamera::Layout() {
    Vec2 size{1920, 1080};
    if (replayImage)
        if (Canvas* c = replayImage->gameObject().GetComponentInParent<Canvas>()) size = c->size();
    const float W = size.x, H = size.y;
    if (JxUtils::IsSuperWideScreenDevice(float(Input::screenWidth()), float(Input::screenHeight())))
        replayRect = {0.225f * W, 0.105f * H, 0.55f * W, 0.55f * H};
    else
        replayRect = {0.175f * W, 0.08f * H, 0.65f * W, 0.65f * H};
    // The recorded picture keeps its shape inside the box.
    if (!recordedRenderTextures.empty()) {
        const auto& f = *recordedRenderTextures.front();
        // Height the frame would have at the full box width. On a 1920 x 1080 canvas the normal
        // box is 1248 x 702 at y = 86.4; a 400 x 200 frame needs only 624, so the box shrinks to
        // that and moves down 39 to stay centred.
        const float h = replayRect.w * float(f.height) / float(std::max(1, f.width));
        if (h < replayRect.h) {
            replayRect.y += (replayRect.h - h) / 2;
            replayRect.h = h;
        }
    }
    const float b = replayBorderSize;
    replayBorderRect = {replayRect.x - b, replayRect.y - b, replayRect.w + 2 * b, replayRect.h + 2 * b};
    if (replayImage) PlaceFromTopLeft(replayImage->gameObject().GetComponent<RectTransform>(), replayRect);
    if (Image* border = replayBorder.Get()) {
        PlaceFromTopLeft(border->gameObject().GetComponent<RectTransform>(), replayBorderRect);
        border->color = replayBorderColor;
    }
}

void ReplayCamera::ShowFrame(int index) {
    if (index < 0 || index >= static_cast<int>(recordedRenderTextures.size())) return;
    const PixelBuffer& frame = *recordedRenderTextures[size_t(index)];
    // A new texture is made only for the first frame or when the size changes; otherwise the
    // pixels are overwritten in place, which spares an allocation for every step of the loop.
    if (!replayTexture || replayTexture->width() != frame.width || replayTexture->height() != frame.height) {
        replayTexture = Texture::Create(frame, true);
    } else {
        replayTexture->mutablePixels() = frame;
        replayTexture->Touch();
    }
    if (Image* img = replayImage.Get()) img->sprite = Sprite::FromTexture(replayTexture);
}

void ReplayCamera::Update() {
    if (!recordedRenderTextures.empty()) {
        // The timer restarts from 0 and drops any excess, so a step lasts a whole number of
        // updates: at 60 updates a second, a 0.06 s delay becomes 4 updates, about 0.067 s.
        if (frameTimer > delayBetweenFrames) {
            frameTimer = 0;
            ShowFrame(currentFrame);
            currentFrame = (currentFrame + 1) % static_cast<int>(recordedRenderTextures.size());
        }
        frameTimer += Time::deltaTime();
    }
    if (!savingGif) return;
    BasketballReplayRecorder* hook = kelvoReplayRecorder.Get();
    // Checked before completion, so a failed save is never reported as finished.
    if (!hook || hook->saveFailed) {
        // The encoder gave up (or the recording went): say so instead of spinning.
        Log::Write("ReplayCamera: the GIF save ended without a file",
                   hook ? ": " + hook->m_SaveError : std::string());
        if (Text* t = savingGifResult.Get()) t->SetText("ERROR! Contact support for help.");
        savingGif = false;
        SetShown(savingGifMsgBox, false);
        SetShown(cancelButton, false);
        return;
    }
    if (hook->savingCompleted) {
        if (!calledSaveGifCompleted) SaveGifCompleted();
        return;
    }
    // Limits how often the bar moves: until savingGifProgFreq seconds have gathered, only the
    // timer runs.
    if (savingGifProgTimer < savingGifProgFreq) {
        savingGifProgTimer += Time::deltaTime();
        return;
    }
    // The bonus starts at 1 and grows by 0.5 a step up to 5, so the bar creeps on even while the
    // recorder's progress stands still. A progress of 40 at the first step gives 41.5, shown as
    // 42; 98 with a bonus of 5 is held at 100.
    if (savingGifProgBonusNum < 5) savingGifProgBonusNum += 0.5f;
    SetProgress(std::min(100.f, float(RoundHalfEven(hook->m_Progress + savingGifProgBonusNum))));
    savingGifProgTimer = 0;
}

void ReplayCamera::SetProgress(float percent) {
    RectTransform* bar = savingGifProgressBar.Get();
    if (!bar) return;
    float boxWidth = 0;
    if (GameObject* box = savingGifMsgBox.Get())
        if (auto* rt = box->GetComponent<RectTransform>()) boxWidth = rt->size().x;
    // The bar is sized by how much it falls short of the message box: for a box 400 wide, 25
    // percent gives -300 and 100 percent gives 0. The height is kept.
    bar->SetSizeDelta({-(boxWidth * (1 - percent / 100)), bar->sizeDelta().y});
}

void ReplayCamera::SaveGif() {
    PlaySelect();
    if (calledSaveGifCompleted) {
        ShowNativeShare();
        return;
    }
    SetShown(saveGifButton, false);
    SetShown(savingGifMsgBox, true);
    savingGif = true;
    savingGifProgBonusNum = 1;
    savingGifProgTimer = 1;
    SetProgress(0);
    SetShown(cancelButton, true);
    if (Text* t = savingGifResult.Get()) t->SetText("");
    BasketballReplayRecorder* hook = kelvoReplayRecorder.Get();
    // The saving display is already up at this point, so a refused start has to take down the
    // message box and the cancel button again.
    if (!hook || !hook->SaveGif()) {
        if (Text* t = savingGifResult.Get()) t->SetText("ERROR: CONTACT SUPPORT FOR HELP");
        savingGif = false;
        SetShown(savingGifMsgBox, false);
        SetShown(cancelButton, false);
    }
}

void ReplayCamera::SaveGifCompleted() {
    // Set first, as this flag marks the file as ready for both Update and SaveGif.
    calledSaveGifCompleted = true;
    SetProgress(100);
    BasketballReplayRecorder* hook = kelvoReplayRecorder.Get();
    gifFilePath = hook ? hook->m_LastFile : std::string();
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_coin_glow();
    if (Text* t = savingGifResult.Get()) t->SetText("");
    savingGif = false;
    SetShown(cancelButton, false);
    SetShown(savingGifMsgBox, false);
    // Comes last because it writes the file's path into the result text, which was cleared above,
    // and brings the save button back as a share button.
    ShowNativeShare();
}

void ReplayCamera::ShowNativeShare() {
    // No share sheet on the desktop: the share goes to the log, and the
    // player is told where the file is.
    lastShareText = "#Corvana " + shareStoreLink;
    Log::Write("Share GIF!: subject 'Game winner!', text '", lastShareText, "', file ", gifFilePath);
    if (Text* t = savingGifResult.Get()) t->SetText("GIF已保存: " + gifFilePath);
    if (Text* t = saveGifLabel.Get()) t->SetText("分享GIF");
    SetShown(saveGifButton, true);
}

void ReplayCamera::CancelSave() {
    PlaySelect();
    if (Text* t = savingGifResult.Get()) t->SetText("CANCELLED Preparing GIF");
    SetShown(cancelButton, false);
    SetShown(savingGifMsgBox, false);
    // Stops the polling in Update, so a completion that arrives later does not lead into the share
    // step.
    savingGif = false;
}

void ReplayCamera::OpenUserPhotos() {
    PlaySelect();
    OpenAndroidGallery();
}

void ReplayCamera::OpenAndroidGallery() {
    // The desktop has no photo gallery to start.
    if (Text* t = savingGifResult.Get()) t->SetText("UNABLE TO OPEN PHOTOS\nOPEN PHOTOS APP TO SEE YOUR GIF!");
}

void ReplayCamera::ScreenshotSaved(const std::string& path) {
    // The component is passed as a parameter instead of being captured: a coroutine keeps its
    // parameters in its own frame, while captures would belong to this temporary lambda and be
    // gone after the wait.
    StartRoutine([](ReplayCamera* self) -> Routine {
        co_await WaitForSeconds(2);
        SetShown(self->savingGifMsgBox, false);
        if (GameSounds* s = GameSounds::GetInstance()) s->Play_coin_glow();
        if (Text* t = self->savingGifResult.Get()) t->SetText("ANIMATED GIF SAVED TO YOUR PHOTOS!");
        SetShown(self->openPhotosButton, true);
        self->savingGif = false;
        SetShown(self->cancelButton, false);
    }(this));
}

}  // namespace corvana
