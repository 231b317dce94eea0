#include <gtest/gtest.h>

#include "career/Tournament.h"
#include "economy/Currency.h"
#include "match/GameController.h"
#include "match/GamePlayScene.h"
#include "screens/career/CareerScreensFixture.h"
#include "screens/career/Matchup.h"
#include "screens/career/TournamentPin.h"
#include "screens/results/GameResults.h"
#include "state/Stats.h"

namespace corvana::testing {
namespace {

// A stored career played through tournament 0 as a person plays it: the map,
// the pin, the panel, Play, the pre-match screen, the match (the autoplay
// brain on the user's side, timeouts and halftime left as the headless run
// leaves them), the results screen and back to the map, round after round
// until the championship moves the map on to the next pin.
class CareerWalk : public CareerScreens {
protected:
    void SetUp() override {
        CareerScreens::SetUp();
        // A second session of an install that did its tutorial and named its team.
        PlayerPrefs::SetInt("NUM_SESSIONS", 1);
        PlayerPrefs::SetInt("FEMALES_AND_CUSTOMIZATIONS_ARE_SETUP", 1);
        Currency::SetStartingAmounts();
        engine->RegisterScene("GamePlay", [this](Engine& e) {
            GamePlayParts parts = BuildGamePlay(e, true);
            director = parts.director;
            if (SessionVars* s = SessionVars::Instance(); s && !s->currentTournament && parts.tournaments)
                s->currentTournament = parts.tournaments->GetTournament(Tournaments::GetCurrentTournamentNum());
        });
    }
    bool InScene(const char* name) const { return engine->ActiveSceneName() == name; }
    bool PlayMatchToResults() {
        float onScreen = 0;
        for (int i = 0; i < 60 * 60 * 10 && !InScene("GameResults"); ++i) {
            engine->Frame(1 / 60.f);
            // Stop screens are left through their own controls a second after they show.
            if (InScene("GamePlay") && director && director->showingMsg && (onScreen += 1 / 60.f) >= 1) {
                if (ui().CanClick("OutCountineButton")) ui().Click("OutCountineButton");
                if (ui().CanClick("ResumeButton")) ui().Click("ResumeButton");
                onScreen = 0;
            }
        }
        return InScene("GameResults");
    }
    /// From the results screen back to the menu, pressing what each box
    /// between offers to go on (the claim, a bonus, a level-up, the Ombrel game).
    bool BackToTheMenu() {
        static const char* kOnwards[] = {"ReplayContinueButton", "ClaimButton",       "PlainClaimButton",
                                         "ClaimBonusButton",     "LevelUpContinueButton", "ClaimPrizeButton",
                                         "NoticeOkButton",       "DropBallButton",    "ContinueButton"};
        for (int i = 0; i < 60 * 120 && !InScene("MainUI"); ++i) {
            bool pressed = false;
            for (const char* name : kOnwards)
                if (!pressed && ui().CanClick(name)) pressed = ui().Click(name);
            if (!pressed) ui().Frames(5);
        }
        return InScene("MainUI");
    }
    /// Play in the open panel, Start on the pre-match screen, the match, and
    /// the way back; returns the match's scores.
    std::pair<int, int> PlayRound() {
        EXPECT_TRUE(ClickPlay());
        EXPECT_TRUE(ui().StepUntil([&] { return InScene("Matchup"); }, 10));
        ui().Seconds(1.6f);
        // Before the first win the help on the stats comes up first.
        if (ui().CanClick("CoachOkButton")) EXPECT_TRUE(ui().Click("CoachOkButton"));
        EXPECT_TRUE(ui().Click("StartMatchButton")) << ui().lastError();
        EXPECT_TRUE(ui().StepUntil([&] { return InScene("GamePlay"); }, 10));
        EXPECT_TRUE(PlayMatchToResults()) << engine->ActiveSceneName();
        const std::pair<int, int> score{Stats::p1Score, Stats::p2Score};
        auto* results = engine->Find(GameResults::OBJECT_NAME)->GetComponent<GameResults>();
        lastResultsCash = results ? results->totalCashNum : -1;
        // The results' cash is in the store as the screen opens; a bonus box
        // on the way back may add more.
        cashAtResults = Currency::GetCurrentCash();
        EXPECT_TRUE(BackToTheMenu()) << engine->ActiveSceneName();
        return score;
    }
    std::string SlotText(const std::string& name) const { return TextOf(name); }
    std::string TeamIn(const char* slot) const {
        GameObject* o = engine->Find(slot);
        Text* t = o ? o->GetComponentInChildren<Text>() : nullptr;
        return t ? t->text : "<none>";
    }

    GameController* director = nullptr;
    int lastResultsCash = 0;
    int cashAtResults = 0;
};

TEST_F(CareerWalk, TournamentZeroFromTheMapToTheChampionshipAndTheNextPin) {
    ASSERT_EQ(RunStartup(), "MainUI");
    ui().Frames(2);
    ASSERT_EQ(TabChanger::currentTabNum, TabChanger::tabEnum::Tour) << "a team with fewer than two wins starts on the map";
    ASSERT_TRUE(ui().StepUntil([&] { return PanelOpen(); }, 90)) << "tournament 0 opens by itself";
    ASSERT_TRUE(ui().Click("CloseTournamentButton")) << ui().lastError();
    OpenPin(0);
    EXPECT_EQ(TeamIn("slot8a"), "HAWKS");
    EXPECT_EQ(TeamIn("slot7a"), "马斯特");

    // The opponents of the rounds, as the simulated bracket leaves them.
    const char* opponents[] = {"马斯特", "篮球_王", "狂野-突破者"};
    const char* userSlots[] = {"slot8a", "slot4b", "slot2c"};
    const char* opponentSlots[] = {"slot7a", "slot3b", "slot1c"};
    int round = 1, matches = 0;
    while (round <= 3 && matches < 8) {
        SCOPED_TRACE("round " + std::to_string(round) + ", match " + std::to_string(matches + 1));
        const int cashBefore = Currency::GetCurrentCash();
        const int xpBefore = Currency::GetCurrentXp();
        const auto [mine, theirs] = PlayRound();
        ++matches;
        const bool won = mine >= theirs;
        EXPECT_EQ(cashAtResults - cashBefore, lastResultsCash) << "the results screen's cash is in the store";
        ASSERT_TRUE(ui().StepUntil([&] { return PanelOpen(); }, 120)) << "the bracket under way opens by itself";
        ui().Seconds(0.6f);
        if (won && round == 3) {
            EXPECT_EQ(Tournaments::GetCurrentRound(0), 4);
            EXPECT_EQ(Tournaments::GetNumCompletions(0), 1);
            EXPECT_GE(lastResultsCash, 800) << "the championship pays the cash prize";
            EXPECT_GE(Currency::GetCurrentXp() - xpBefore, 250) << "and the first title's XP";
            ui().Seconds(4.8f);
            EXPECT_EQ(SlotText("slot2cScore"), std::to_string(mine));
            EXPECT_EQ(SlotText("slot1cScore"), std::to_string(theirs));
            EXPECT_TRUE(Shown("ChampionMark"));
            EXPECT_EQ(TextOf("RibbonText"), "1/3");
            ++round;
            break;
        }
        if (won) {
            ++round;
            EXPECT_EQ(Tournaments::GetCurrentRound(0), round);
            EXPECT_EQ(SlotText(std::string(userSlots[round - 2]) + "Score"), std::to_string(mine));
            EXPECT_EQ(SlotText(std::string(opponentSlots[round - 2]) + "Score"), std::to_string(theirs));
            EXPECT_EQ(TeamIn(userSlots[round - 1]), "HAWKS") << "the user moves on";
            EXPECT_EQ(TeamIn(opponentSlots[round - 1]), opponents[round - 1]);
            EXPECT_EQ(PlayLabel(), "进入比赛");
            ui().Seconds(4.5f);  // the round just won stays lit a moment
        } else {
            EXPECT_EQ(Tournaments::GetCurrentRound(0), round) << "a loss keeps the round";
            EXPECT_EQ(PlayLabel(), "重新参赛");
            for (const char* slot : {"slot1c", "slot2c"}) EXPECT_NE(TeamIn(slot), "") << "a loss settles the bracket";
            ASSERT_TRUE(ClickPlay());
            ui().Seconds(1.2f);
            round = 1;
            EXPECT_EQ(Tournaments::GetCurrentRound(0), 1);
        }
    }
    ASSERT_EQ(round, 4) << "the championship within " << matches << " matches";

    // The championship closes the panel and moves the map to tournament 1.
    ASSERT_TRUE(ui().StepUntil([&] { return !Shown("TournamentPanel"); }, 300));
    ASSERT_TRUE(ui().StepUntil([&] { return Tournaments::GetCurrentTournamentNum() == 1; }, 180));
    ui().Seconds(0.6f);
    EXPECT_TRUE(Tournaments::IsReigningChamp(0));
    EXPECT_TRUE(engine->Find("Pin1")->GetComponent<TournamentPin>()->selected());
    EXPECT_FALSE(Play()->disabled);
    EXPECT_EQ(engine->Find("Pin0")->GetComponent<TournamentPin>()->unselectedGraphic, TournamentPin::LOOK_WON_1);
}

}  // namespace
}  // namespace corvana::testing
