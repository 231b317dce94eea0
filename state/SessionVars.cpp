#include "state/SessionVars.h"

#include <limits>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"

namespace corvana {

SessionVars::SessionVars() {
    OnMessage("CountSeconds", [this] { CountSeconds(); });
}

void SessionVars::Awake() { Engine::Current().ClaimInstance(*this); }

void SessionVars::Start() {
    if (Instance() != this) return;
    currentTimestamp = PlayerPrefs::GetInt(LAST_RECORDED_TIMESTAMP_KEY);
    secondsSinceFirstAppLaunch = currentTimestamp - PlayerPrefs::GetInt(FIRST_APP_LAUNCH_TIMESTAMP_KEY);
    sessionSeconds = 0;
    lastDeviceReadRealtime_ = Engine::Current().realtimeSinceStartup();
    // Scaled time: the tick stands still on pause screens and the drift
    // check takes up the missed seconds afterwards.
    InvokeRepeating("CountSeconds", 1, 1);
    SetTimeStampData();
    debugCanvas = Ref<GameObject>(Engine::Current().Find("DebugCanvas"));
}

void SessionVars::OnApplicationPause(bool paused) {
    if (!paused) SetTimeStampData();
}

int SessionVars::GetTimeFromDevice() {
    const int64_t t = Device::UtcNow();
    // The game clock is an int everywhere; a clock past its range is not believable.
    if (t > std::numeric_limits<int>::max()) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

void SessionVars::SetTimeStampData() { ReadDeviceClock(); }

bool SessionVars::ReadDeviceClock() {
    const int t = GetTimeFromDevice();
    if (t <= kMinValidTimestamp) {
        Log::Write("PARSED INT IS INVALID: ", t);
        return false;
    }
    int first = PlayerPrefs::GetInt(FIRST_APP_LAUNCH_TIMESTAMP_KEY);
    if (first == 0) {
        PlayerPrefsHelper::SetInt(FIRST_APP_LAUNCH_TIMESTAMP_KEY, t);
        first = t;
    }
    currentTimestamp = t;
    PlayerPrefsHelper::SetInt(LAST_RECORDED_TIMESTAMP_KEY, t);
    sessionSeconds = 0;
    lastDeviceReadRealtime_ = Engine::Current().realtimeSinceStartup();
    secondsSinceFirstAppLaunch = t - first;
    return true;
}

void SessionVars::CountSeconds() {
    ++sessionSeconds;
    ++secondsSinceFirstAppLaunch;
    ++currentTimestamp;
    const int elapsed = static_cast<int>(Engine::Current().realtimeSinceStartup() - lastDeviceReadRealtime_);
    const int drift = elapsed - sessionSeconds;
    if (drift >= kMinDriftToAdd) {
        // Without a believable device clock the long gap is taken up as
        // counted seconds too, or it would be retried, and lost, every tick.
        if (drift < kMinDriftToReread || !ReadDeviceClock()) {
            sessionSeconds += drift;
            secondsSinceFirstAppLaunch += drift;
            currentTimestamp += drift;
        }
    }
    if (sessionSeconds >= 11 && sessionSeconds % kSaveEverySeconds == 0)
        PlayerPrefsHelper::SetInt(LAST_RECORDED_TIMESTAMP_KEY, currentTimestamp);
}

}  // namespace corvana
