/*
 * Routes the game's ad and channel requests to the publisher's SDK managers. The channel tests
 * come first in most ad calls: on "sucai", "common" and "bh" interstitials, banners and
 * self-rendered ads are skipped, and videos report success without being shown. The flags in
 * state() link separate calls, blocking a second interstitial and remembering which self-rendered
 * ads are open.
 */
#include "online/SdkController.h"

#include "online/EventContrl.h"
#include "online/SDKUseUI.h"
#include "platform/PublisherSdk.h"

namespace corvana {

namespace {
// Indexed by the value of channelType, so the order has to follow the enum: csj is 3 and entry 3
// is "csj".
constexpr const char* kChannelNames[] = {"", "oppo", "vivo", "csj", "common", "sucai"};
}  // namespace

SdkController::State& SdkController::state() {
    static State s;
    return s;
}

void SdkController::Reset() { state() = State{}; }

bool SdkController::GetchannelType(channelType type) {
    const int k = static_cast<int>(type);
    // Keeps the index inside the table and makes none match no channel, even when the SDK reports
    // an empty string.
    if (k < 1 || k > 5) return false;
    return Kq::CoreManager::Instance().GetChannel() == kChannelNames[k];
}

bool SdkController::IsChannel() { return GetchannelType(channelType::sucai); }

bool SdkController::IsCommon() {
    return GetchannelType(channelType::common) || Kq::CoreManager::Instance().GetChannel() == "bh";
}

bool SdkController::IsTest() {
    if (kInEditor) return true;
    const std::string prjid = Kq::CoreManager::Instance().GetPrjid();
    for (const char* id : kTestProjectIds)
        if (prjid == id) return true;
    return IsChannel();
}

void SdkController::creatCPAd(const std::string& place, int level, std::function<void()> onClose) {
    if (IsChannel() || IsCommon()) return;
    if (state().isShowAd) return;
    if (!Kq::ADManager::Instance().IsAdBeOpenInLevel(place, level)) return;
    if (!adReady(place)) return;
    // Set before OpenAd, so that a result delivered during that call still clears the flag last.
    state().isShowAd = true;
    Kq::ADManager::Instance().OpenAd(place, [onClose = std::move(onClose)](Kq::ADResult, const Kq::ADParam&) {
        // Cleared before onClose runs, so onClose can itself request another interstitial.
        state().isShowAd = false;
        if (onClose) onClose();
    });
}

void SdkController::creatVideoAd(const std::string& place, VideoCallback callback) {
    // With ads switched off the reward is given at once, and playAgain is true as well; the
    // channels below get success with playAgain false.
    if (!state().isAd) {
        if (callback) callback(true, true);
        return;
    }
    if (IsChannel() || IsCommon()) {
        if (callback) callback(true, false);
        return;
    }
    Kq::ADManager::Instance().OpenAd(place, [callback = std::move(callback)](Kq::ADResult result, const Kq::ADParam& param) {
        if (callback) callback(result == Kq::ADResult::Success, param.GetIsPlayAgain());
    });
}

bool SdkController::adReady(const std::string& place) {
    // Reports ready here because creatVideoAd succeeds on these channels without an ad.
    if (IsChannel() || IsCommon()) return true;
    return Kq::ADManager::Instance().IsAdReady(place);
}

void SdkController::VedioEvent(const std::string& place) { EventContrl::Event("ad_video_ready", {{"ad_pos", place}}); }

void SdkController::closeAd(const std::string& place) { Kq::ADManager::Instance().CloseAd(place); }

void SdkController::OpenYsAdWhenRead(bool isVis, bool isexit) {
    if (IsChannel() || IsCommon()) return;
    if (isVis) {
        Kq::ScreenRect rect;
        if (auto* ui = SDKUseUI::Instance()) rect = ui->MiniVideoIMG;
        Kq::ADManager::Instance().OpenYsAdWhenReady(rect, "mini_video");
    } else {
        closeAd("mini_video");
    }
    state().isOpenAdWhenRead = isVis;
    // Closing with isexit true records that the ad should come back: (false, true) leaves
    // isOpenAdWhenRead false and isOpenHt true, while (false, false) clears both.
    state().isOpenHt = isexit || isVis;
}

void SdkController::creatYsAD(bool isOpen) {
    if (IsChannel() || IsCommon()) return;
    // A repeated request stops here, so the SDK sees only changes between open and closed.
    if (isOpen == state().isYsAdOpen) return;
    state().isYsAdOpen = isOpen;
    if (isOpen) {
        Kq::ScreenRect rect;
        if (auto* ui = SDKUseUI::Instance()) rect = ui->LoadMsgIMG;
        Kq::ADManager::Instance().OpenYsAd(rect, "load_msg");
    } else {
        closeAd("load_msg");
    }
}

void SdkController::showcAdBanner(bool isshow) {
    if (IsChannel() || IsCommon()) return;
    if (isshow)
        Kq::ADManager::Instance().OpenAd("banner");
    else
        Kq::ADManager::Instance().CloseAd("banner");
    // The banner's state is kept on the overlay; without an overlay it is not recorded.
    if (auto* ui = SDKUseUI::Instance()) ui->isshowBanner = isshow;
}

void SdkController::MoreSplendid_op() { Kq::PayManager::Instance().OpenMoreGame(); }

void SdkController::UserAgreementBy() { Kq::CoreManager::Instance().OpenUserAgreementByWeb(); }

void SdkController::PrivacyPolicy() { Kq::CoreManager::Instance().OpenPrivacyPolicy(); }

std::string SdkController::GetVivoEmail() {
    if (kInEditor) return kEditorSupportEmail;
    return Kq::CoreManager::Instance().getConfigSelmoValue("Email");
}

void SdkController::OnClickOpenDaemonScreenDebugDialog() {
    Kq::AndroidBridge::Instance().CallActivityFun("screenDebugDialog");
}

}  // namespace corvana
