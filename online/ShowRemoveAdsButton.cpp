/*
 * Checks the stored purchase count once, at Start; a later purchase hides nothing here.
 */
#include "online/ShowRemoveAdsButton.h"

#include "platform/GameObject.h"
#include "platform/PrefStore.h"

namespace corvana {

void ShowRemoveAdsButton::Start() {
    if (PlayerPrefs::GetInt("NUM_PURCHASES") > 0 && PlayerPrefs::GetInt("DEVMODE") != 1) gameObject().SetActive(false);
}

}  // namespace corvana
