/*
 * Checks a clock that is read from the device at start, on resume and after long gaps, and is
 * counted on by one-second ticks in between. The tests steer it through deviceNow, frames, the
 * time scale and pause messages, then compare currentTimestamp, sessionSeconds and the saved
 * timestamps. An accepted read sets the clock, saves it and restarts sessionSeconds. When the read
 * at start is rejected, the clock goes on from the last saved value, or from zero if there is
 * none.
 */
#include "state/SessionVars.h"
#include "support/ShellFixture.h"

namespace corvana::testing {
namespace {

class SessionVarsTest : public ShellTest {
protected:
    // The object does not start until the next frame, so a caller can add a second one before
    // stepping.
    SessionVars& AddSession() {
        GameObject& obj = engine->CreateObject("SessionVars");
        obj.SetTag(SessionVars::TAG);
        return obj.AddComponent<SessionVars>();
    }
    /// A session object started at 0.1 s; the half frame after it puts the
    /// ticks (due at 1.1, 2.1, ...) halfway between the frames of Run.
    SessionVars& StartSession() {
        SessionVars& s = AddSession();
        engine->Frame(0.1f);
        engine->Frame(0.05f);
        return s;
    }
    /// Frames of 0.1 s for this many seconds: one tick per second.
    void Run(int seconds) { Frames(seconds * 10, 0.1f); }
    /// Holds a pause screen (time scale 0) for this long.
    void HoldPause(int seconds) {
        // Frames still pass at scale 0 but the ticks stand still, so the first tick after the
        // pause finds a gap to make up.
        engine->SetTimeScale(0);
        Run(seconds);
        engine->SetTimeScale(1);
    }
    static int LastRecorded() { return Pref(SessionVars::LAST_RECORDED_TIMESTAMP_KEY); }
};

TEST_F(SessionVarsTest, FirstLaunchStartsTheClockAtTheDeviceTime) {
    SessionVars& s = StartSession();
    EXPECT_EQ(s.currentTimestamp, kDeviceNow);
    EXPECT_EQ(Pref(SessionVars::FIRST_APP_LAUNCH_TIMESTAMP_KEY), kDeviceNow);
    EXPECT_EQ(LastRecorded(), kDeviceNow);
    EXPECT_EQ(s.secondsSinceFirstAppLaunch, 0);
    Run(5);
    EXPECT_EQ(s.currentTimestamp, kDeviceNow + 5) << "one tick per second between device reads";
}

TEST_F(SessionVarsTest, DeviceClocksAtOrBeforeTheCutOffAreRejected) {
    struct Case {
        int64_t device;
        bool accepted;
    };
    // The first two values sit on either side of the limit: 1430418837 is refused, and one second
    // more is accepted.
    for (Case c : {Case{1430418837, false}, Case{1430418838, true}, Case{0, false}}) {
        SCOPED_TRACE(c.device);
        PlayerPrefs::DeleteAll();
        // This is the value the clock must fall back to when the device read is refused.
        PlayerPrefs::SetInt(SessionVars::LAST_RECORDED_TIMESTAMP_KEY, 1500000000);
        Log::ClearCaptured();
        deviceNow = c.device;
        // Each case needs a new engine: a session left from the previous case would make the added
        // one remove itself as a later copy.
        StartEngine();
        SessionVars& s = StartSession();
        EXPECT_EQ(s.currentTimestamp, c.accepted ? c.device : 1500000000);
        EXPECT_EQ(Logged("PARSED INT IS INVALID: " + std::to_string(c.device)), !c.accepted);
        EXPECT_EQ(Pref(SessionVars::FIRST_APP_LAUNCH_TIMESTAMP_KEY), c.accepted ? c.device : 0);
    }
}

TEST_F(SessionVarsTest, AnImplausibleFirstLaunchCountsFromZeroUntilAReadSucceeds) {
    // A refused read with nothing saved starts the clock at 0, so three ticks give 3, and no first
    // launch is recorded until the resume below reads a good time.
    deviceNow = 1000;
    SessionVars& s = StartSession();
    Run(3);
    EXPECT_EQ(s.currentTimestamp, 3);
    EXPECT_EQ(Pref(SessionVars::FIRST_APP_LAUNCH_TIMESTAMP_KEY), 0);

    deviceNow = kDeviceNow;
    engine->SendApplicationPause(true);
    engine->SendApplicationPause(false);
    EXPECT_EQ(s.currentTimestamp, kDeviceNow);
    EXPECT_EQ(Pref(SessionVars::FIRST_APP_LAUNCH_TIMESTAMP_KEY), kDeviceNow);
}

TEST_F(SessionVarsTest, ALaterCopyRemovesItself) {
    SessionVars& first = AddSession();
    engine->Frame(0.1f);
    AddSession();
    // The copy is gone only after this frame, so the returned reference to it is not kept.
    engine->Frame(0.1f);
    EXPECT_EQ(SessionVars::Instance(), &first);
    EXPECT_EQ(engine->FindGameObjectsWithTag(SessionVars::TAG).size(), 1u);
}

TEST_F(SessionVarsTest, MissedTicksAreAddedAndLongGapsReadTheDevice) {
    SessionVars& s = StartSession();
    Run(5);
    ASSERT_EQ(s.currentTimestamp, kDeviceNow + 5);

    // A device clock moved meanwhile is taken up only at the next read.
    deviceNow = kDeviceNow + 5000;
    // 5 counted seconds, 100 missed and 1 ticked make 106; the device's jump to +5000 must not
    // show yet.
    HoldPause(100);
    Run(1);
    EXPECT_EQ(s.currentTimestamp, kDeviceNow + 106) << "100 s pause: the missed seconds are added";

    // Adding this gap would give 106 + 201 = 307, so +5000 can only come from a device read.
    HoldPause(200);
    Run(1);
    EXPECT_EQ(s.currentTimestamp, kDeviceNow + 5000) << "200 s pause: the device clock is read again";
    EXPECT_EQ(LastRecorded(), kDeviceNow + 5000);
}

TEST_F(SessionVarsTest, DriftIsMeasuredFromTheLastDeviceRead) {
    SessionVars& s = StartSession();
    Run(50);
    // A resume 50 s into the run reads the device; the ticks after it must
    // not count those 50 s again.
    deviceNow = kDeviceNow + 50;
    engine->SendApplicationPause(true);
    engine->SendApplicationPause(false);
    ASSERT_EQ(s.currentTimestamp, kDeviceNow + 50);
    // The resume put sessionSeconds back to 0 at +50, so ten ticks give 10 and +60. If drift were
    // still measured from the start of the run, the first 50 s would be added twice.
    Run(10);
    EXPECT_EQ(s.currentTimestamp, kDeviceNow + 60);
    EXPECT_EQ(s.sessionSeconds, 10);
    // sessionSeconds reaches 310 here. The last multiple of 20 was 300, and counted from the read
    // at +50 that saved +350.
    Run(300);
    EXPECT_EQ(s.currentTimestamp, kDeviceNow + 360) << "a long run never mistakes its age for a gap";
    EXPECT_EQ(LastRecorded(), kDeviceNow + 360 - 10) << "saved at every 20 counted seconds";
}

TEST_F(SessionVarsTest, TheClockIsSavedEveryTwentyCountedSeconds) {
    SessionVars& s = StartSession();
    // Until the 20th tick, the saved value is the one written by the read at start.
    Run(19);
    EXPECT_EQ(LastRecorded(), kDeviceNow);
    Run(1);
    EXPECT_EQ(LastRecorded(), kDeviceNow + 20);
    // A tick that adds drift past a multiple of 20 skips that save.
    Run(15);
    // 35 counted seconds plus 10 missed and 1 ticked make 46. The count jumps over 40 without
    // landing on it, so the save at +20 stands.
    HoldPause(10);
    Run(1);
    EXPECT_EQ(s.sessionSeconds, 46);
    EXPECT_EQ(LastRecorded(), kDeviceNow + 20);

    // The saved clock is where the next run starts until its first read.
    deviceNow = 0;
    StartEngine();
    SessionVars& next = StartSession();
    EXPECT_EQ(next.currentTimestamp, kDeviceNow + 20);
}

TEST_F(SessionVarsTest, AResumeAlwaysReadsTheDevice) {
    SessionVars& s = StartSession();
    Run(2);
    // The device is one second behind the counted clock, so a resume may also move the time
    // backwards.
    deviceNow = kDeviceNow + 1;
    engine->SendApplicationPause(true);
    EXPECT_EQ(s.currentTimestamp, kDeviceNow + 2) << "pausing reads nothing";
    engine->SendApplicationPause(false);
    EXPECT_EQ(s.currentTimestamp, kDeviceNow + 1);
    EXPECT_EQ(s.sessionSeconds, 0);
}

TEST_F(SessionVarsTest, WithoutABelievableDeviceClockALongGapIsStillCounted) {
    deviceNow = 1000;
    PlayerPrefs::SetInt(SessionVars::LAST_RECORDED_TIMESTAMP_KEY, 1600000000);
    SessionVars& s = StartSession();
    Run(2);
    // A gap this long asks for a device read, which 1000 fails. The gap is then added instead: 2 +
    // 300 + 1 = 303.
    HoldPause(300);
    Run(1);
    EXPECT_EQ(s.currentTimestamp, 1600000000 + 303);
    // Drops the messages of the refused reads so far, so that the check below sees only the next
    // five ticks.
    Log::ClearCaptured();
    Run(5);
    EXPECT_EQ(s.currentTimestamp, 1600000000 + 308);
    EXPECT_FALSE(Logged("PARSED INT IS INVALID")) << "the gap is taken up once, not retried every tick";
}

}  // namespace
}  // namespace corvana::testing
