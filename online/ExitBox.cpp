/*
 * Picks between the SDK's exit dialog and this box, whose native panel is driven by messages that
 * are skipped when the reference is empty.
 */
#include "online/ExitBox.h"

#include "online/SdkController.h"
#include "platform/GameObject.h"
#include "platform/PublisherSdk.h"

namespace corvana {

void ExitBox::showYsAd() {
    if (auto* panel = ysMsg_exit.Get()) panel->SendMessage("OpenNativePanel", 1.0f);
}

void ExitBox::CloseYsAd() {
    if (auto* panel = ysMsg_exit.Get()) panel->SendMessage("CloseYsNativePanel");
}

void ExitBox::ExitGame() {
    CloseYsAd();
    Engine::Current().RequestQuit();
}

void ExitBox::OpenExitPrompt() {
    if (Kq::PayManager::Instance().IsSupportExit()) {
        Kq::PayManager::Instance().OpenExitGame();
        return;
    }
    gameObject().SetActive(true);
    showYsAd();
    // The lambda captures nothing: its temporary closure is gone by the time the routine resumes
    // after the wait.
    StartRoutine([]() -> Routine {
        co_await WaitForSeconds(0.5f);
        SdkController::creatCPAd("exit_game", 999);
    }());
}

}  // namespace corvana
