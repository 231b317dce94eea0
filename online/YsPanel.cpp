/*
 * Runs one native ad through a delayed open, a show request and the SDK's open and close reports.
 * OpenNativePanel starts the DelayedOpen routine, which reads the ad's data, shows the frame and
 * calls ShowMsgAD; OpenCalBack and CloseCalBack then keep isOpen in step with the SDK. A close can
 * come at any point on that path, so CloseNativePanel stops a waiting routine, asks the SDK to
 * close a showing ad, or notes that an ad still on its way must close on arrival. The banner gives
 * way while the panel is open.
 */
#include "online/YsPanel.h"

#include "online/SDKUseUI.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace corvana {

// A key of the wrong type is treated like an absent one: {"id": "7"} leaves id at 0.
std::optional<NativeData> NativeData::FromJson(const std::string& text) {
    auto parsed = ParseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    NativeData d;
    const json& j = *parsed;
    if (auto it = j.find("id"); it != j.end() && it->is_number_integer()) d.id = it->get<int>();
    if (auto it = j.find("title"); it != j.end() && it->is_string()) d.title = it->get<std::string>();
    if (auto it = j.find("desc"); it != j.end() && it->is_string()) d.desc = it->get<std::string>();
    if (auto it = j.find("button"); it != j.end() && it->is_string()) d.button = it->get<std::string>();
    return d;
}

namespace {
bool BannerShown() {
    auto* ui = SDKUseUI::Instance();
    return ui && ui->isshowBanner;
}
}  // namespace

YsPanel::YsPanel() {
    OnMessageFloat("OpenNativePanel", [this](float delay) { OpenNativePanel(delay); });
    OnMessage("CloseYsNativePanel", [this] { CloseYsNativePanel(); });
}

void YsPanel::OnEnable() {
    if (openDelayOnShow >= 0) OpenNativePanel(openDelayOnShow);
}

void YsPanel::OnDisable() {
    if (openDelayOnShow >= 0) CloseYsNativePanel();
}

void YsPanel::OpenNativePanel(float dealytime, std::function<void()>) {
    isClickClosebtn = false;
    // A newer open replaces the waiting one, so two delays never run side by side.
    if (openYsNative) StopRoutine(openYsNative);
    openYsNative = StartRoutine(DelayedOpen(dealytime));
}

Routine YsPanel::DelayedOpen(float delay) {
    if (delay != 0) co_await WaitForSecondsRealtime(delay);
    // The wait is over, so the id is cleared; a close from here on goes by isOpen and
    // showRequested_ instead.
    openYsNative = {};
    // The banner goes before the ad is known to be ready; CloseNativePanel asks for it again.
    if (BannerShown()) Kq::ADManager::Instance().CloseAd("banner");
    auto& ads = Kq::ADManager::Instance();
    if (!ads.IsAdReady(PLACE)) co_return;
    auto data = NativeData::FromJson(ads.GetNativeData(PLACE));
    if (!data) {
        Log::Write("_nativeData is null =======================");
        co_return;
    }
    _nativeData = *data;
    if (Text* t = descTxt.Get()) t->SetText(_nativeData.desc);
    ShowUI();
    std::vector<Kq::ScreenRect> clicks;
    for (const auto& r : clickRectArr)
        if (RectTransform* rt = r.Get()) clicks.push_back(ToScreenRect(*rt));
    const Kq::ScreenRect rect = showRect ? ToScreenRect(*showRect) : Kq::ScreenRect{};
    // The SDK's reports may come after the panel is gone; the Ref then gives null and the report
    // is dropped.
    Ref<YsPanel> self(this);
    // Both flags are set before ShowMsgAD, so a report made from inside that call finds them right
    // and is not overwritten.
    showRequested_ = true;
    closeBeforeOpen_ = false;
    ads.ShowMsgAD(
        PLACE, rect, clicks,
        [self](Kq::ADResult r, const Kq::ADParam& p) {
            if (YsPanel* panel = self.Get()) panel->CloseCalBack(r, p);
        },
        [self](Kq::ADResult r, const Kq::ADParam& p) {
            if (YsPanel* panel = self.Get()) panel->OpenCalBack(r, p);
        });
}

Kq::ScreenRect YsPanel::ToScreenRect(const RectTransform& r) {
    const Rect s = r.screenRect();
    return {s.x, s.y, s.w, s.h};
}

void YsPanel::OpenCalBack(Kq::ADResult result, const Kq::ADParam&) {
    showRequested_ = false;
    if (result == Kq::ADResult::NotReady) {
        Log::Write("YsPanel Open NotReady================");
        return;
    }
    if (result == Kq::ADResult::Failed) {
        Log::Write("YsPanel Open Failed==================");
        return;
    }
    // isOpen must be true before the CloseNativePanel call below, or that would take the branch
    // for no ad and never reach the SDK.
    isOpen = true;
    callback.clear();
    // The close came first (the SDK's, or the dialog's own while the ad was
    // on its way): the ad must not stay on screen without its dialog.
    const bool closeNow = isClickClosebtn || closeBeforeOpen_;
    closeBeforeOpen_ = false;
    if (closeNow) CloseNativePanel({});
    // Cleared after the close, so the flag ends false even if the SDK reports that close from
    // within the call.
    isClickClosebtn = false;
}

void YsPanel::CloseCalBack(Kq::ADResult result, const Kq::ADParam&) {
    // Set for every close report, failed ones too; OpenCalBack reads it to close an ad whose close
    // was reported first.
    isClickClosebtn = true;
    if (result == Kq::ADResult::NotReady) {
        Log::Write("YsPanel Close NotReady================");
        return;
    }
    if (result == Kq::ADResult::Failed) {
        Log::Write("YsPanel Close Failed==================");
        return;
    }
    isOpen = false;
    // The list is moved out before it runs, so an action that opens or closes the panel again
    // cannot disturb the loop.
    auto waiting = std::move(callback);
    callback.clear();
    for (auto& fn : waiting)
        if (fn) fn();
}

// Hides the frame at once, without waiting for the SDK. With an ad showing, cb waits in the
// callback list for CloseCalBack; otherwise it runs here, even while a show request is still
// unanswered.
void YsPanel::CloseNativePanel(std::function<void()> cb) {
    if (openYsNative) {
        StopRoutine(openYsNative);
        openYsNative = {};
    }
    if (isOpen) {
        if (cb) callback.push_back(std::move(cb));
        Kq::ADManager::Instance().CloseMSGAD(PLACE);
    } else {
        if (showRequested_) closeBeforeOpen_ = true;
        if (cb) cb();
    }
    if (BannerShown()) Kq::ADManager::Instance().OpenAd("banner");
    HideUI();
}

void YsPanel::ShowUI() {
    if (RectTransform* r = showRect.Get()) r->gameObject().SetActive(true);
    // The text's parent is switched, not the text itself, so the whole description box comes and
    // goes.
    if (Text* t = descTxt.Get())
        if (Transform* parent = t->transform().parent()) parent->gameObject().SetActive(true);
    for (const auto& c : clickRectArr)
        if (RectTransform* r = c.Get()) r->gameObject().SetActive(true);
}

void YsPanel::HideUI() {
    if (RectTransform* r = showRect.Get()) r->gameObject().SetActive(false);
    if (Text* t = descTxt.Get())
        if (Transform* parent = t->transform().parent()) parent->gameObject().SetActive(false);
    for (const auto& c : clickRectArr)
        if (RectTransform* r = c.Get()) r->gameObject().SetActive(false);
}

}  // namespace corvana

namespace corvana {

YsPanel& YsPanel::AttachTo(GameObject& dialog, float delay, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    Engine& engine = Engine::Current();
    GameObject& holder = CreateUiObject(engine, "YsPanel", &dialog);
    holder.GetComponent<RectTransform>()->Place(anchor, pivot, position, size);
    auto& panel = holder.AddComponent<YsPanel>();
    // Set after AddComponent: an OnEnable run during that call still saw -1 and opened nothing,
    // which is why an active dialog gets its own open at the end.
    panel.openDelayOnShow = delay;

    GameObject& frame = CreateUiObject(engine, "AdFrame", &holder);
    auto& frameImage = frame.AddComponent<Image>();
    frameImage.color = Color::RGB(0x2A, 0x41, 0x70);
    frameImage.cornerRadius = 18;
    frameImage.outlineColor = Color::RGB(0x0E, 0x18, 0x30);
    frameImage.outlineWidth = 3;
    panel.showRect = frame.GetComponent<RectTransform>();

    GameObject& descBox = CreateUiObject(engine, "AdDesc", &holder);
    // Centred at the bottom, 8 units up, with 16 units free on each side: a strip 600 wide gets a
    // box of 568.
    descBox.GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {0, 8}, {size.x - 32, 44});
    GameObject& descObject = CreateUiObject(engine, "Text", &descBox);
    auto& desc = descObject.AddComponent<Text>();
    desc.fontSize = 28;
    desc.color = Color::RGB(0xAF, 0xC2, 0xE6);
    desc.bestFit = true;
    desc.minSize = 28;
    desc.wrap = false;
    panel.descTxt = desc;
    // Needs showRect and descTxt already set, as it reaches the frame and the box through them.
    panel.HideUI();
    // A dialog already on screen counts as just shown.
    if (holder.activeInHierarchy()) panel.OpenNativePanel(delay);
    return panel;
}

}  // namespace corvana
