/*
 * Starts the two free modes by their buttons and checks that each sets its session flags and ends
 * in the GamePlay scene. The first test goes through the real menu tab; the second builds the
 * practice view on a bare canvas. Both modes share the SessionVars flags, so each must clear the
 * other's.
 */
#include <gtest/gtest.h>

#include "online/EventContrl.h"
#include "platform/Engine.h"
#include "platform/Ui.h"
#include "screens/career/TwoPlayerTab.h"
#include "shell/Scenes.h"
#include "state/SessionVars.h"
#include "state/TabChanger.h"
#include "support/UiDriver.h"

namespace corvana {
namespace {

TEST(FreeModes, TwoPlayerTabStartsATwoPlayerGameAtNormalSpeed) {
    Engine engine{EngineConfig{true, "", 4}};
    CreateRunLongObjects(engine);
    RegisterShellScenes(engine);
    engine.LoadScene("MainUI");
    testing::UiDriver ui(engine);
    ui.Frames(5);
    engine.Find("BottomNavBar")->GetComponent<TabChanger>()->SetToTab(TabChanger::tabEnum::TwoPlayer);
    ui.Frames(30);
    SessionVars* s = SessionVars::Instance();
    // The other mode's flag and a stopped clock are set on purpose, so the click has to undo both.
    s->goToPractice = true;
    engine.SetTimeScale(0);
    ASSERT_TRUE(ui.Click("开始双人比赛")) << ui.lastError();
    ui.Frames(2);
    EXPECT_TRUE(s->twoPlayerMode);
    EXPECT_FALSE(s->goToPractice);
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_EQ(engine.ActiveSceneName(), "GamePlay");
}

TEST(FreeModes, WomensPracticeSetsTheFlagsAndTheAnalyticsType) {
    Engine engine{EngineConfig{true, "", 4}};
    CreateRunLongObjects(engine);
    // No scene is loaded by hand here, but the click needs GamePlay to be registered.
    RegisterShellScenes(engine);
    Canvas& canvas = CreateCanvas(engine, "Canvas");
    PracticeView& view = BuildPracticeView(engine, canvas.gameObject());
    view.gameObject().SetActive(true);
    testing::UiDriver ui(engine);
    ui.Frames(10);
    SessionVars* s = SessionVars::Instance();
    s->twoPlayerMode = true;
    ASSERT_TRUE(ui.Click("女子练习")) << ui.lastError();
    ui.Frames(2);
    EXPECT_TRUE(s->goToPractice);
    EXPECT_FALSE(s->twoPlayerMode);
    EXPECT_TRUE(s->showingFemales);
    EXPECT_EQ(EventContrl::context().event_type, "2");
    EXPECT_EQ(engine.ActiveSceneName(), "GamePlay");
    // The event context is static and would otherwise reach later tests.
    EventContrl::Reset();
}

}  // namespace
}  // namespace corvana
