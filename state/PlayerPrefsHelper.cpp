/*
 * Forwards both kinds of write unchanged to PlayerPrefs; the third parameter is unnamed because
 * neither body uses it.
 */
#include "state/PlayerPrefsHelper.h"

#include "platform/PrefStore.h"

namespace corvana {

void PlayerPrefsHelper::SetInt(const std::string& key, int value, bool) {
    PlayerPrefs::SetInt(key, value);
}

void PlayerPrefsHelper::SetString(const std::string& key, const std::string& value, bool) {
    PlayerPrefs::SetString(key, value);
}

}  // namespace corvana
