#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;
class GameObject;

/// The reward notice box: a text and an OK button that runs an optional
/// action once, then hides the box. The caller shows the box itself.
class PlayeAgainVideGetAwark : public Component {
public:
    Ref<Text> titleText;
    Ref<Button> okButton;
    std::function<void()> CallBackAct;

    void Start() override;
    void InitUI(const std::string& text, std::function<void()> callBackAct);
    void okButtonOnclick();
    void CallBacckAct() {}
};

/// A themed notice box (hidden) over parent, a full-canvas modal with a scrim.
PlayeAgainVideGetAwark& BuildRewardNoticeBox(Engine& engine, GameObject& parent);

}  // namespace corvana
