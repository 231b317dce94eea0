/*
 * Builds the replay player's controls and hands each one to the ReplayCamera component, which runs
 * them from then on. Everything hangs under one object, so the order of creation is also the
 * drawing order: frame, picture, buttons, result line, progress box. Button clicks go back to the
 * component through Bind.
 */
#include "screens/replay/ReplayBox.h"

#include "match/ReplayCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::Place;
using theme::TextSize;

constexpr float kButtonsBottom = theme::kSafeMargin;

// Wraps fn in a click handler that looks the player up at the moment of the click, so a click
// after its destruction is ignored. fn is copied into the handler, so a temporary lambda can be
// passed.
template <class F>
void Bind(theme::ThemedButton& b, Ref<ReplayCamera> replay, F fn) {
    theme::BindClick(*b.button, [replay, fn] {
        if (ReplayCamera* r = replay.Get()) fn(*r);
    });
}

}  // namespace

ReplayCamera& BuildReplayBox(Engine& engine, GameObject& box) {
    GameObject& obj = CreateUiObject(engine, "ReplayCamera", &box);
    ReplayCamera& replay = obj.AddComponent<ReplayCamera>();
    Ref<ReplayCamera> ref(replay);
    replay.replayBorderColor = theme::kGold;
    replay.replayBorderSize = 8;

    // The player places these from the canvas's top left once it knows the recording.
    GameObject& border = CreateUiObject(engine, "ReplayBorder", &obj);
    Image& borderImg = border.AddComponent<Image>();
    borderImg.cornerRadius = 6;
    // Neither the frame nor the picture takes taps, so they cannot block a control they overlap.
    borderImg.raycastTarget = false;
    replay.replayBorder = &borderImg;
    // Created after the border, so the picture covers its middle and just the rim stays visible as
    // a frame.
    GameObject& picture = CreateUiObject(engine, "ReplayImage", &obj);
    Image& pictureImg = picture.AddComponent<Image>();
    pictureImg.raycastTarget = false;
    replay.replayImage = &pictureImg;

    // Save, cancel and open-photos share one place and size, so they are meant to be shown one at
    // a time; with several active, the last one created would cover the rest. The player keeps
    // each object so that it can switch them.
    auto save = theme::PrimaryButton(engine, obj, "SaveGifButton", "保存GIF", {360, theme::kButtonMinHeight});
    Place(*save.object, {0.5f, 0}, {-300, kButtonsBottom}, {360, theme::kButtonMinHeight}, {0.5f, 0});
    Bind(save, ref, [](ReplayCamera& r) { r.SaveGif(); });
    replay.saveGifButton = save.object;
    replay.saveGifLabel = save.label;
    auto cancel = theme::DangerButton(engine, obj, "CancelSaveButton", "取消", {360, theme::kButtonMinHeight});
    Place(*cancel.object, {0.5f, 0}, {-300, kButtonsBottom}, {360, theme::kButtonMinHeight}, {0.5f, 0});
    Bind(cancel, ref, [](ReplayCamera& r) { r.CancelSave(); });
    replay.cancelButton = cancel.object;
    auto photos = theme::SecondaryButton(engine, obj, "OpenPhotosButton", "打开相册", {360, theme::kButtonMinHeight});
    Place(*photos.object, {0.5f, 0}, {-300, kButtonsBottom}, {360, theme::kButtonMinHeight}, {0.5f, 0});
    Bind(photos, ref, [](ReplayCamera& r) { r.OpenUserPhotos(); });
    replay.openPhotosButton = photos.object;

    Text& result = theme::Label(engine, obj, "SavingGifResult", "", TextSize::Caption, theme::kText);
    // Sits 8 units above the buttons' upper edge, because its pivot is at the bottom.
    Place(result.gameObject(), {0.5f, 0}, {0, kButtonsBottom + theme::kButtonMinHeight + 8}, {1500, 84}, {0.5f, 0});
    result.outline = Color{0, 0, 0, 0.6f};
    replay.savingGifResult = &result;

    // The progress box over the picture's lower part. The bar fills the box's
    // width left to right, so the box is the bar's track and its card lies around it.
    GameObject& saving = CreateUiObject(engine, "SavingGifMsgBox", &obj);
    Place(saving, {0.5f, 0}, {0, 360}, {640, 110}, {0.5f, 0});
    // Negative insets push the card out past the box: 640 + 40 + 40 gives 720 wide, and 110 + 32 +
    // 24 gives 166 high.
    theme::Panel(engine, saving, "Card").GetComponent<RectTransform>()->Stretch(-40, -32, -40, -24);
    Text& savingText = theme::Label(engine, saving, "Label", "正在生成GIF...", TextSize::Body);
    Place(savingText.gameObject(), {0.5f, 1}, {0, -30}, {640, 56});
    GameObject& track = CreateUiObject(engine, "Track", &saving);
    // Anchored across the full width of the box, so the zero width delta means exactly as wide as
    // the box; only the height of 28 is fixed.
    track.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 0}).SetPivot({0, 0}).SetSizeDelta({0, 28})
        .SetAnchoredPosition({0, 0});
    Image& trackImg = track.AddComponent<Image>();
    trackImg.color = theme::kPanelBorder;
    trackImg.cornerRadius = 12;
    GameObject& bar = CreateUiObject(engine, "ProgressBar", &track);
    // Starts out filling the track. The pivot at the left edge keeps that edge in place when the
    // player resizes the bar.
    bar.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1}).SetPivot({0, 0.5f}).SetSizeDelta({0, 0})
        .SetAnchoredPosition({0, 0});
    Image& barImg = bar.AddComponent<Image>();
    barImg.color = theme::kPrimary;
    barImg.cornerRadius = 12;
    replay.savingGifMsgBox = &saving;
    replay.savingGifProgressBar = bar.GetComponent<RectTransform>();
    saving.SetActive(false);
    return replay;
}

}  // namespace corvana
