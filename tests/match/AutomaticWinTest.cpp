/*
 * Taps the automatic-win control with simulated mouse input and checks when it exists, when it is
 * hidden and what the fifth tap does to a match or to the tutorial. The publisher channel, the
 * preference switch and the tutorial flag decide this, so the tests set them before Build. Results
 * are read from the match director, the static match statistics and the saved state.
 */
#include "match/AutomaticWinButton.h"

#include "MatchFixture.h"
#include "online/DeveloperBuild.h"
#include "platform/PublisherSdk.h"
#include "platform/Ui.h"
#include "state/AppData.h"

namespace corvana::testing_match {
namespace {

class AutomaticWin : public DirectorFixture {
protected:
    // The channel is shared by the whole process; the reset keeps it from reaching the next test.
    void TearDown() override { PublisherSdk::Reset(); }

    AutomaticWinButton* Control() {
        // Find passes over inactive objects, so a null result means that the control is either
        // absent or hidden.
        GameObject* o = engine.Find("AutomaticWinButton");
        return o ? o->GetComponent<AutomaticWinButton>() : nullptr;
    }
    // A press and release of the mouse on the control, a frame each.
    void Tap() {
        GameObject* o = engine.Find("AutomaticWinButton");
        ASSERT_NE(o, nullptr);
        Vec2 at = o->GetComponent<RectTransform>()->screenRect().center();
        engine.input().SetMouse(at, true);
        engine.Frame(kDt);
        engine.input().SetMouse(at, false);
        engine.Frame(kDt);
    }
};

TEST_F(AutomaticWin, OnlyPublisherTestBuildsAndDeveloperBuildsHaveTheControl) {
    Build();
    // A developer build makes it; switched off, it has already hidden itself.
    bool made = false;
    // AllObjects also lists inactive objects, which is how a control that has hidden itself can
    // still be found.
    for (GameObject* o : engine.AllObjects()) made = made || o->GetComponent<AutomaticWinButton>() != nullptr;
    EXPECT_EQ(made, DeveloperBuild::kCompiledIn);
    EXPECT_EQ(engine.FindObjectOfType<AutomaticWinButton>(), nullptr) << "off without its switch or the tutorial";
}

TEST_F(AutomaticWin, FifthTapWinsWithInventedStatistics) {
    PublisherSdk::SetChannel("sucai");
    PlayerPrefs::SetInt("AUTO_WIN_ENABLED", 1);
    Build();
    ASSERT_TRUE(PlayUntilLive());
    for (int i = 0; i < 4; ++i) Tap();
    EXPECT_FALSE(gc().gameIsOver);
    EXPECT_EQ(Stats::p1Score, 0);
    // Taken before the fifth tap, because the invented match length is added to the time already
    // played.
    const float before = gc().gameSeconds;
    Tap();
    EXPECT_GE(Stats::numPoints, 11);
    EXPECT_LE(Stats::numPoints, 12);
    // The invented 11 or 12 points reach the target without claiming a three-pointer.
    EXPECT_EQ(Stats::num3PtMakes, 0);
    EXPECT_GE(gc().gameSeconds - before, 28);
    // The tap starts the end sequence; gameIsOver follows once that has run.
    Advance(2);
    EXPECT_TRUE(gc().gameIsOver);
    EXPECT_EQ(gc().numGameOvers, 1);
    EXPECT_EQ(Stats::p1Score, gc().Player1Score());
    EXPECT_GT(Stats::p1Score, Stats::p2Score);
    // Taps during the end of the match do not end it again.
    for (int i = 0; i < 6; ++i) Tap();
    EXPECT_EQ(gc().numGameOvers, 1);
}

TEST_F(AutomaticWin, GoneFromTheStartOfAnOrdinaryMatchWithoutTheSwitch) {
    PublisherSdk::SetChannel("sucai");
    Build();
    EXPECT_EQ(Control(), nullptr);
    GameObject* o = nullptr;
    for (GameObject* g : engine.AllObjects())
        if (g->name() == "AutomaticWinButton") o = g;
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(AutomaticWin, InTheTutorialItSkipsTutorialAndScrimmage) {
    PublisherSdk::SetChannel("sucai");
    session->goToTutorial = true;
    Build();
    ASSERT_TRUE(gc().inTutorial);
    AutomaticWinButton* control = Control();
    ASSERT_NE(control, nullptr);
    for (int i = 0; i < 5; ++i) Tap();
    // Skipping has to leave the same marks as playing: the scrimmage counts as started and
    // completed, and the tutorial flags are cleared both in the saved AppData and in the session.
    EXPECT_EQ(PlayerPrefs::GetInt("STARTED_SCRIM"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("COMPLETED_SCRIM"), 1);
    EXPECT_FALSE(TolvinStudio::AppData::Instance().IsTutorial);
    EXPECT_FALSE(TolvinStudio::AppData::Instance().IsTutorial2);
    EXPECT_FALSE(session->goToTutorial);
}

}  // namespace
}  // namespace corvana::testing_match
