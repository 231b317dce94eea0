/*
 * Sends a click to the SdkController page chosen by m_type; a button left at NONE does nothing.
 */
#include "online/UserAndPrivacyButton.h"

#include "online/SdkController.h"

namespace corvana {

void UserAndPrivacyButton::OnClick() {
    switch (m_type) {
    case ButttonState::用户协议: SdkController::UserAgreementBy(); break;
    case ButttonState::隐私政策: SdkController::PrivacyPolicy(); break;
    case ButttonState::NONE: break;
    }
}

}  // namespace corvana
