#include <gtest/gtest.h>

#include <string>

#include "MatchFixture.h"
#include "economy/Supplies.h"
#include "match/GameController.h"
#include "match/GameRoster.h"
#include "match/TimeoutScreen.h"
#include "mechanics/PlayerController.h"
#include "online/SdkController.h"
#include "platform/Audio.h"
#include "platform/PublisherSdk.h"
#include "platform/Video.h"
#include "shell/Scenes.h"
#include "sound/CommentaryClips.h"
#include "sound/GameNoise.h"
#include "state/AppData.h"

using namespace corvana;
using namespace corvana::testing_match;

namespace {

// A whole tournament round drawn in an offscreen window: the computer's brain
// plays the user's side, and the test presses what the person would press
// between the plays: a timeout with a drink and a substitution, the
// halftime's controls, until the game is over and the results load.
TEST(MatchWindow, ATournamentRoundPlaysThroughTimeoutHalftimeAndGameOver) {
    // Every frame is drawn, so the round is the developer's short one (to 6)
    // at 20 frames a second (the physics steps 0.02 s as ever).
    constexpr float kFrame = 0.05f;
    Engine engine{EngineConfig{true, "", 6}};
    engine.SetVideo(CreateOffscreenRenderer(320, 180));
    ASSERT_TRUE(engine.video());
    auto audio = CreateRecordingAudioDevice();
    RecordingAudioDevice* device = audio.get();
    device->SetHeard(true);  // the commentary is spoken as for a speaker
    engine.SetAudio(std::move(audio));
    corvana::testing::UiDriver ui(engine, kFrame);
    PlayerPrefs::SetInt("DEVMODE", 1);
    Random::Seed(6);
    Stats::ResetMatchCounters();
    PublisherSdk::Reset();
    SdkController::Reset();
    RegisterShellScenes(engine);
    engine.CreateObject("SessionVars").AddComponent<SessionVars>();
    TolvinStudio::AppData::Instance().IsTutorial = false;
    TolvinStudio::AppData::Instance().IsTutorial2 = false;
    Tournaments::SetCurrentTournamentNum(0);
    Supplies::AddItem(Supplies::DRINK, 1);
    GamePlayParts parts = BuildGamePlay(engine, true);
    GameController& gc = *parts.director;

    bool tookTimeout = false, sawHalftimeOverlay = false, sawHalftimeTexts = false;
    for (int frame = 0; frame < 20 * 600 && !gc.gameIsOver; ++frame) {
        engine.Frame(kFrame);
        if (gc.halfTime && gc.halfTime->activeSelf()) sawHalftimeOverlay = true;
        // The first time the user's side holds the ball in the first half: a timeout.
        if (!tookTimeout && gc.currentHalf == 1 && gc.playingGame && parts.player1->hasBall &&
            ui.CanClick("TimeoutButton")) {
            ASSERT_TRUE(ui.Click("TimeoutButton"));
            ASSERT_TRUE(ui.StepUntil([&] { return ui.CanClick("ResumeButton"); }, 30)) << ui.lastError();
            parts.roster->playerHydration[1] = 0.4f;
            ASSERT_TRUE(ui.Click("UseDrinkButton1")) << ui.lastError();
            EXPECT_FLOAT_EQ(parts.roster->GetPlayerHydration(1), 0.9f);
            ASSERT_TRUE(ui.Click("PutInButton1")) << ui.lastError();
            EXPECT_EQ(parts.roster->GetPlayerInGame(), 1);
            ASSERT_TRUE(ui.Click("ResumeButton"));
            tookTimeout = true;
            continue;
        }
        if (!gc.showingMsg) continue;
        if (ui.CanClick("OutCountineButton")) {
            ASSERT_TRUE(ui.Click("OutCountineButton"));
        }
        if (ui.CanClick("ResumeButton")) {
            if (parts.timeoutScreen->leftHeading->text == "中场休息") sawHalftimeTexts = true;
            ASSERT_TRUE(ui.Click("ResumeButton"));
        }
    }
    ASSERT_TRUE(gc.gameIsOver) << gc.Player1Score() << "-" << gc.Player2Score();
    EXPECT_TRUE(tookTimeout);
    EXPECT_TRUE(sawHalftimeOverlay);
    EXPECT_TRUE(sawHalftimeTexts);
    EXPECT_EQ(gc.timeouts, 3) << "the second half starts with three again";
    EXPECT_TRUE(gc.Player1Score() >= 6 || gc.Player2Score() >= 6);
    // The match was heard: spoken phrases over the crowd.
    int phrases = 0;
    for (const auto& shot : device->oneShots())
        for (int i = 0; i < CommentaryClips::kCount; ++i) phrases += shot.clip == CommentaryClips::Name(Phrase(i));
    EXPECT_GT(phrases, 2);
    EXPECT_TRUE(gc.gameNoise->CrowdPlaying());
    EXPECT_TRUE(ui.StepUntil([&] { return engine.ActiveSceneName() == "GameResults"; }, 200));
}

}  // namespace
