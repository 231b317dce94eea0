/*
 * Opening and closing mirror each other: each messages the native panel, switches the more-games
 * button and calls OpenYsAdWhenRead with a matching first flag. A missing panel or SDK UI is
 * skipped; the ad call is made regardless.
 */
#include "online/SettingScreen.h"

#include "online/SDKUseUI.h"
#include "online/SdkController.h"
#include "platform/GameObject.h"

namespace corvana {

SettingScreen::SettingScreen() {
    OnMessage("ShowYsMsg", [this] { ShowYsMsg(); });
    OnMessage("CloseYsmsg", [this] { CloseYsmsg(); });
}

void SettingScreen::ShowYsMsg() {
    if (auto* panel = ysMsf_setting.Get()) panel->SendMessage("OpenNativePanel", 0.5f);
    if (auto* ui = SDKUseUI::Instance()) ui->ShowMoreBtn(true);
    SdkController::OpenYsAdWhenRead(true, false);
}

void SettingScreen::CloseYsmsg() {
    if (auto* panel = ysMsf_setting.Get()) panel->SendMessage("CloseYsNativePanel");
    if (auto* ui = SDKUseUI::Instance()) ui->ShowMoreBtn(false);
    SdkController::OpenYsAdWhenRead(false, false);
}

}  // namespace corvana
