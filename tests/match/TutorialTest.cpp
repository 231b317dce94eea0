#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MatchFixture.h"
#include "match/GameController.h"
#include "match/GameScore.h"
#include "match/Tutorial.h"
#include "mechanics/PlayerController.h"
#include "platform/Input.h"
#include "platform/PublisherSdk.h"
#include "platform/Ui.h"
#include "state/AppData.h"

using namespace corvana;
using namespace corvana::testing_match;

namespace {

/// The first-launch lesson on the real court, played with the keys a person
/// uses: arrows to move, Space to jump.
struct TutorialScene : DirectorFixture {
    Tutorial* tutorial = nullptr;

    void SetUp() override {
        DirectorFixture::SetUp();
        PublisherSdk::Reset();
        session->goToTutorial = true;
        TolvinStudio::AppData::Instance().IsTutorial = true;
        TolvinStudio::AppData::Instance().IsTutorial2 = true;
        Tournaments::SetCurrentTournamentNum(0);
        parts = BuildGamePlay(engine);
        tutorial = parts.tutorial;
        engine.Frame(kDt);
    }

    PlayerController& P1() { return *parts.player1; }
    std::string Message() const { return tutorial->messageText ? tutorial->messageText->text : ""; }
    bool BoxShowing() const { return tutorial->messageBox && tutorial->messageBox->activeSelf(); }
    void Hold(Key k) { engine.input().PressKey(k); }
    void Let(Key k) { engine.input().ReleaseKey(k); }
    void Tap(Key k) {
        Hold(k);
        engine.Frame(kDt);
        Let(k);
        engine.Frame(kDt);
    }
    float X() const { return parts.player1->transform().position().x; }
    bool Until(const std::function<bool()>& cond, float seconds) {
        return ui.StepUntil(cond, static_cast<int>(seconds / kDt));
    }

    /// One tutorial ball: chase it, carry it to the hoop on the right and
    /// jump near the rim for the lay-up. True once the ball went in.
    bool ScoreOneBall(int madeBefore) {
        for (int attempt = 0; attempt < 6; ++attempt) {

            // Chase the loose ball along the floor.
            bool caught = Until([&] {
                GameObject* ball = gc().ball.Get();
                if (P1().hasBall || tutorial->numMadeShots > madeBefore) return true;
                float bx = ball ? ball->transform().position().x : X();
                Let(Key::Left);
                Let(Key::Right);
                if (bx > X() + 0.2f) Hold(Key::Right);
                else if (bx < X() - 0.2f) Hold(Key::Left);
                return false;
            }, 15);
            Let(Key::Left);
            Let(Key::Right);
            if (tutorial->numMadeShots > madeBefore) return true;
            if (!caught) continue;
            // Back out in front of the hoop, then drive to the rim and go up for the lay-up.
            if (X() > 4.5f) {
                Hold(Key::Left);
                Until([&] { return !P1().hasBall || X() < 4.5f; }, 6);
                Let(Key::Left);
            }
            Hold(Key::Right);
            Until([&] { return !P1().hasBall || P1().DistanceToHoop() < 1.6f; }, 6);
            if (P1().hasBall) {
                // Held, not tapped: a quick tap is a pump fake.
                Hold(Key::Space);
                ui.Seconds(0.3f);
                Let(Key::Space);
            }
            Let(Key::Right);
            if (Until([&] { return tutorial->numMadeShots > madeBefore; }, 3)) return true;
        }
        return false;
    }
};

TEST_F(TutorialScene, TheLessonRunsFromTheFirstMessageToTheCompletionPanel) {
    ui.Seconds(0.7f);
    EXPECT_TRUE(BoxShowing());
    EXPECT_EQ(Message(), "使用左侧方向键控制移动");
    EXPECT_TRUE(tutorial->leftThumb->activeSelf());

    // Walk to the hoop on the right until the feet reach the area under it.
    Hold(Key::Right);
    ASSERT_TRUE(Until([&] { return tutorial->enteredUnderHoop; }, 10)) << "x " << X();
    Let(Key::Right);
    ASSERT_TRUE(Until([&] { return Message() == "长按右侧按键控制跳跃"; }, 3));
    EXPECT_TRUE(tutorial->rightThumb->activeSelf());

    // A block in the first 3 s under the hoop is not counted.
    Tap(Key::Space);
    ui.Seconds(1.5f);
    EXPECT_EQ(tutorial->numJumpBlocks, 0);
    ASSERT_TRUE(Until([&] { return tutorial->timeSinceEnteredUnderHooop > 3.1f && P1().IsGrounded(); }, 5));
    Tap(Key::Space);
    ASSERT_TRUE(Until([&] { return tutorial->numJumpBlocks == 1; }, 2));
    ASSERT_TRUE(Until([&] { return Message() == "球员头顶显示了当前体力值"; }, 3));
    // Then the director throws the first of five balls.
    ASSERT_TRUE(Until([&] { return gc().numTutorialBalls == 1; }, 5));
    // A second block starts nothing more.
    Tap(Key::Space);
    ui.Seconds(1);
    EXPECT_EQ(gc().numTutorialBalls, 1);

    ASSERT_TRUE(ScoreOneBall(0)) << "ball 1";
    // The board is hidden in the lesson, yet its baskets count.
    EXPECT_FALSE(parts.score->visual->activeInHierarchy());
    EXPECT_EQ(parts.score->player1Score, 2);
    for (int ball = 1; ball < 5; ++ball) ASSERT_TRUE(ScoreOneBall(ball)) << "ball " << ball + 1;
    EXPECT_EQ(tutorial->numMadeShots, 5);
    EXPECT_GE(tutorial->numShots, 5);
    ASSERT_TRUE(Until([&] { return tutorial->tutorialComplete->activeInHierarchy(); }, 3));
    EXPECT_FALSE(TolvinStudio::AppData::Instance().IsTutorial);
    EXPECT_FALSE(gc().gameControls->activeSelf());
    bool guide = false;
    for (const auto& e : AnalyticsSink::Events()) guide |= e.name == "self_guide";
    EXPECT_TRUE(guide);

    // The completion panel leads on to the scrimmage.
    ASSERT_TRUE(ui.Click("StartScrimmageButton")) << ui.lastError();
    EXPECT_TRUE(gc().inScrimmage);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    EXPECT_EQ(gc().playToScore, 7);
    TolvinStudio::AppData::Instance().IsTutorial2 = false;
}

TEST_F(TutorialScene, SkippingFromThePauseDialogCompletesTheLesson) {
    ui.Seconds(0.7f);
    ASSERT_TRUE(ui.Click("PauseButton")) << ui.lastError();
    ASSERT_TRUE(ui.Click("SkipButton")) << ui.lastError();
    EXPECT_FALSE(gc().pauseDialog->activeSelf());
    EXPECT_GT(engine.timeScale(), 0);
    ASSERT_TRUE(Until([&] { return tutorial->tutorialComplete->activeInHierarchy(); }, 1));
    bool skipped = false;
    for (const auto& e : AnalyticsSink::Events())
        if (e.name == "self_guide")
            for (const auto& [k, v] : e.attrs) skipped |= k == "skip" && v == "1";
    EXPECT_TRUE(skipped);
    TolvinStudio::AppData::Instance().IsTutorial2 = false;
}

}  // namespace
