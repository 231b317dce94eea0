#pragma once
#include <array>
#include <memory>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "state/SessionClock.h"

namespace corvana {

class Tournament;

/// The one state object of a run: flags and selections that one screen sets
/// before it opens another, and the game clock every timed feature reads.
/// Created by the start-up scene, kept across scene loads (a later copy
/// removes itself), reached through Instance(). Only the clock is persisted.
class SessionVars : public Component, public Singleton<SessionVars>, public SessionClock {
public:
    static constexpr const char* FIRST_APP_LAUNCH_TIMESTAMP_KEY = "FIRST_APP_LAUNCH_TIMESTAMP";
    static constexpr const char* LAST_RECORDED_TIMESTAMP_KEY = "LAST_RECORDED_TIMESTAMP";
    static constexpr const char* TAG = "SessionVars";
    /// Device clocks at or before this (2015-04-30 18:33:57 UTC) are not believed.
    static constexpr int kMinValidTimestamp = 1430418837;
    /// Missed seconds from this many on are taken up as counted ticks...
    static constexpr int kMinDriftToAdd = 3;
    /// ...and from this many on answered by a fresh device read.
    static constexpr int kMinDriftToReread = 181;
    /// The clock is saved every this many counted seconds.
    static constexpr int kSaveEverySeconds = 20;

    // Match set-up.
    bool goToTutorial = false;
    bool goToScrimmage = false;
    bool goToPractice = false;
    bool twoPlayerMode = false;
    // Roster views.
    bool showingBackups = false;
    bool showingFemales = false;
    int selectedStarterNum = 0;
    int selectedStarterFemaleNum = 0;
    int selectedBackupNum = 0;
    int selectedBackupFemaleNum = 0;
    /// Supply type preselected by the supplies screen (4: drink).
    int selectedSupply = 4;
    /// One flag per powerup slot (grip, chalk, protein) chosen before the match.
    std::array<bool, 3> usingPowerups{};
    bool justCompletedMatch = false;
    bool wonLastGame = false;
    int numMapViewsThisSession = 0;
    /// The tournament of the match being set up.
    std::shared_ptr<Tournament> currentTournament;

    // The game clock.
    /// Ticks counted since the last device-clock read.
    int sessionSeconds = 0;
    int secondsSinceFirstAppLaunch = 0;
    /// Unix seconds (UTC).
    int currentTimestamp = 0;

    Ref<GameObject> debugCanvas;

    SessionVars();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    /// Reads the device clock into the game clock; an implausible device
    /// clock is logged and leaves the clock as it was.
    void SetTimeStampData();
    /// Whole seconds since 1970-01-01 UTC of the device clock.
    static int GetTimeFromDevice();
    /// The 1 s tick (invoked by name), with the drift check.
    void CountSeconds();

    int CurrentTimestamp() const override { return currentTimestamp; }

private:
    /// SetTimeStampData; false when the device clock was not believed.
    bool ReadDeviceClock();
    /// Engine real time of the last accepted device read (or of the start):
    /// sessionSeconds counts from the same point, so their difference is
    /// the seconds that passed without a tick.
    float lastDeviceReadRealtime_ = 0;
};

}  // namespace corvana
