/*
 * Pulses the device unless a flag, loaded from the saved vibration setting at Start, is set;
 * UnMute clears it only when that setting permits.
 */
#include "sound/GameVibrations.h"

#include "platform/Device.h"
#include "platform/PrefStore.h"
#include "sound/MuteButton.h"

namespace corvana {

void GameVibrations::Start() { isMuted = PlayerPrefs::GetInt(MuteButton::VIBRATE_OFF_PREF_KEY) == 1; }

void GameVibrations::UnMute() {
    if (PlayerPrefs::GetInt(MuteButton::VIBRATE_OFF_PREF_KEY) != 1) isMuted = false;
}

void GameVibrations::Pulse() {
    if (isMuted) return;
    ++numPulses;
    Device::Vibrate();
}

}  // namespace corvana
