/*
 * Drives the SDK overlay: it pauses the game behind the exit panel, swaps the self-rendered ads
 * around it, shows tips and triggers saving. The exit panel works as a pair of calls,
 * openExitPanel and OnExitPanelClick, which share the ad flags in SdkController's state.
 */
#include "online/SDKUseUI.h"

#include "online/SdkController.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"

namespace corvana {

namespace {
// A function-local static is built on first use, so the hook can be installed before any overlay
// exists.
std::function<void()>& SaveHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void SDKUseUI::SetSaveHook(std::function<void()> save) { SaveHook() = std::move(save); }

void SDKUseUI::Awake() {
    // A copy that fails to claim the instance leaves its debug button untouched.
    if (!Engine::Current().ClaimInstance(*this)) return;
    if (auto* button = debugBtn.Get()) button->SetActive(SdkController::IsTest());
}

void SDKUseUI::SaveAppData() {
    // A later copy is on its way out; only the claimed overlay saves.
    if (Instance() != this) return;
    if (SaveHook())
        SaveHook()();
    else
        PlayerPrefs::Save();
}

void SDKUseUI::OnApplicationFocus(bool focused) {
    if (!focused) SaveAppData();
}

void SDKUseUI::OnApplicationQuit() { SaveAppData(); }

void SDKUseUI::ShowMoreBtn(bool show) {
    // On other channels a request to hide is ignored too.
    if (!SdkController::GetchannelType(channelType::oppo)) return;
    if (auto* button = MoreBtn_op.Get(); button && button->activeSelf() != show) button->SetActive(show);
}

void SDKUseUI::creatShowTips(const std::string& tips) {
    lastTip = tips;
    auto& engine = Engine::Current();
    GameObject& tip = engine.CreateObject("ShowTips", &gameObject());
    // The tip's text is carried as the name of a child object, which goes when its parent is
    // destroyed.
    engine.CreateObject(tips, &tip);
    engine.Destroy(tip, 1.0f);
}

void SDKUseUI::openExitPanel() {
    Engine::Current().SetTimeScale(0);
    // The argument is read before the call clears isOpenAdWhenRead, so isOpenHt keeps whether the
    // ad was open. If it was, OnExitPanelClick(false) finds isOpenHt true and opens the ad again.
    SdkController::OpenYsAdWhenRead(false, SdkController::state().isOpenAdWhenRead);
    ShowMoreBtn(false);
    SetexitPanelEnable(true);
    SdkController::creatCPAd("exit_game", 999);
}

void SDKUseUI::OnExitPanelClick(bool isExit) {
    if (isExit) {
        Kq::ToolManager::Instance().ApplicationExit();
        return;
    }
    Engine::Current().SetTimeScale(1);
    if (SdkController::state().isOpenHt) SdkController::OpenYsAdWhenRead(true, false);
    SetexitPanelEnable(false);
}

void SDKUseUI::SetexitPanelEnable(bool isActive) {
    SdkController::creatYsAD(isActive);
    if (auto* panel = panelExit.Get()) panel->SetActive(isActive);
}

void SDKUseUI::Ondebug() {
    if (auto* panel = debugpenl.Get()) panel->SetActive(true);
}

}  // namespace corvana
