#pragma once
#include "platform/Engine.h"

namespace corvana {

enum class ButttonState { NONE = 0, 用户协议 = 1, 隐私政策 = 2 };

/// Opens the user agreement or the privacy policy, as set on the button.
class UserAndPrivacyButton : public Component {
public:
    ButttonState m_type = ButttonState::NONE;

    void OnClick();
};

}  // namespace corvana
