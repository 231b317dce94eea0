#pragma once
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/PublisherSdk.h"
#include "platform/Ref.h"

namespace corvana {

/// The run-long overlay of the publisher's SDK: the more-games and debug
/// buttons, the exit panel, short tips, and the one place that saves the app
/// data record (on focus loss and on quit).
class SDKUseUI : public Component, public Singleton<SDKUseUI> {
public:
    Kq::ScreenRect LoadMsgIMG;
    Kq::ScreenRect MiniVideoIMG;
    Ref<GameObject> debugBtn;
    Ref<GameObject> MoreBtn_op;
    Ref<GameObject> panelExit;
    Ref<GameObject> debugpenl;
    bool isshowBanner = false;
    /// The text of the last tip shown.
    std::string lastTip;

    /// What saving the app data record does. Until the record's owner installs
    /// its save here, only the preference store is flushed.
    static void SetSaveHook(std::function<void()> save);

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    /// "oppo" builds only: shows or hides the more-games button.
    void ShowMoreBtn(bool show);
    /// A short tip ("ShowTips" under the overlay) removed after 1 s.
    void creatShowTips(const std::string& tips);
    void openExitPanel();
    void OnExitPanelClick(bool isExit);
    void SetexitPanelEnable(bool isActive);
    void Ondebug();

private:
    void SaveAppData();
};

}  // namespace corvana
