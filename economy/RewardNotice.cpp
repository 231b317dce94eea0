/*
 * Keeps one presenter for the whole program and shows notices through it, or logs the text and
 * runs onOk when there is none.
 */
#include "economy/RewardNotice.h"

#include "platform/Component.h"
#include "platform/Log.h"

namespace corvana {

RewardNotice::Registered& RewardNotice::R() {
    static Registered r;
    return r;
}

void RewardNotice::SetPresenter(Component& owner, Presenter presenter) { R() = {&owner, std::move(presenter)}; }

// Also false once the owner is gone, so a destroyed box is not called.
bool RewardNotice::HasPresenter() { return R().owner && R().presenter; }

void RewardNotice::Show(const std::string& text, std::function<void()> onOk) {
    if (HasPresenter()) {
        R().presenter(text, std::move(onOk));
        return;
    }
    Log::Write("RewardNotice: no notice box in the scene for \"", text, "\"");
    if (onOk) onOk();
}

}  // namespace corvana
