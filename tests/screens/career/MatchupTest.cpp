/*
 * Opens the Matchup scene through the fixture's UI and checks the powerup slots, the comparison
 * bars, the live-event look, the first-match help and the way to the Supplies tab. The state the
 * scene opens with is stored in PlayerPrefs, Supplies or the event context before OpenMatchup
 * loads it; clicks and stepped time then drive it. Results are read back from the widgets, from
 * SessionVars and from the EventContrl context, which have to agree on the powerups the match
 * starts with.
 */
#include <gtest/gtest.h>

#include "economy/Supplies.h"
#include "online/EventContrl.h"
#include "screens/career/CareerScreensFixture.h"
#include "screens/career/CoachMsgBox.h"
#include "screens/career/Matchup.h"
#include "screens/career/SelectPowerupsScreen.h"
#include "theme/Theme.h"

namespace corvana::testing {
namespace {

class MatchupScreen : public CareerScreens {
protected:
    void OpenMatchup(int tournament) {
        // The number is stored before the load so that the scene finds its tournament when it
        // starts; the two frames let it set itself up before anything is read or clicked.
        PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", tournament);
        CreateRunLongObjects(*engine);
        engine->LoadScene("Matchup");
        Frames(2);
    }
    // Good only while the Matchup scene is loaded: the found object is dereferenced at once, so
    // call this after OpenMatchup and before Start leaves the scene.
    Matchup& Screen() { return *engine->Find("Matchup")->GetComponent<Matchup>(); }
    SelectPowerupsScreen& Powerups() { return *engine->Find("SelectPowerups")->GetComponent<SelectPowerupsScreen>(); }
    std::array<bool, 3>& Using() { return SessionVars::Instance()->usingPowerups; }
    std::string CountOf(int slot) { return Powerups().typeAmounts[slot]->text; }
    // ASSERT_TRUE returns from this helper only, so a click that finds no target fails the test
    // but the test body still runs on.
    void Click(const std::string& name) { ASSERT_TRUE(ui().Click(name)) << ui().lastError(); }
};

// A selection costs nothing until Start; Start spends one of each selected
// supply and reports the powerups the match really starts with.
TEST_F(MatchupScreen, PowerupsArePaidAtTheStartAndReportedFromWhatWasUsed) {
    // One win keeps away the help that a player without wins gets on opening.
    PlayerPrefs::SetInt("NUM_WINS", 1);
    Supplies::AddItem(Supplies::GRIP, 2);
    Supplies::AddItem(Supplies::PROTEIN, 1);
    OpenMatchup(0);
    EXPECT_EQ(CountOf(0), "2");
    EXPECT_EQ(CountOf(1), "0");
    EXPECT_TRUE(Shown("GetMore1")) << "no chalk: the get-more link";
    EXPECT_FALSE(Shown("GetMore0"));
    EXPECT_TRUE(Shown("PowerupArrow0")) << "the first slot that can be picked";

    Click("Powerup0");
    EXPECT_TRUE(Using()[0]);
    EXPECT_EQ(CountOf(0), "1") << "what will be left after the game";
    Click("Powerup1");
    EXPECT_FALSE(Using()[1]) << "nothing to spend";
    Click("Powerup2");
    Click("Powerup2");
    EXPECT_FALSE(Using()[2]);
    // The two clicks before cancelled each other; this third one leaves the slot selected, so
    // Start has a protein bar to try to pay for.
    Click("Powerup2");
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::GRIP), 2) << "nothing is spent before Start";
    auto& ctx = EventContrl::context();
    EXPECT_EQ(ctx.bars_id, "0") << "toggling sets no analytics flag";

    Click("StartMatchButton");
    EXPECT_EQ(engine->ActiveSceneName(), "Matchup") << "Start answers only after 1.5 s";
    // The protein bar went elsewhere meanwhile: its spend fails and the game starts without it.
    PlayerPrefs::SetInt("ITEM_3", 0);
    // The slot is still selected although its stock is now 0; the wait takes Start past its delay.
    ui().Seconds(1.5f);
    Click("StartMatchButton");
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), "GamePlay");
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::GRIP), 1);
    // Slot 2 was selected but could not be paid, so Start has cleared it: the array now holds what
    // the match uses, not what was picked.
    EXPECT_EQ((std::array<bool, 3>{true, false, false}), Using());
    EXPECT_EQ(ctx.sprays_id, "1");
    EXPECT_EQ(ctx.chalks_id, "0");
    EXPECT_EQ(ctx.bars_id, "0");
    EXPECT_EQ(ctx.eventmatch_id, "明尼苏达州 锦标赛_四分之一决赛");
    EXPECT_TRUE(Sent("self_number"));
    EXPECT_EQ(TabChanger::currentTabNum, TabChanger::tabEnum::Tour);
}

// The bars: the opponent's share of each row; grip and chalk take a quarter
// of the speed and shooting rows from it, and a visible change flashes the
// user's bar.
TEST_F(MatchupScreen, ComparisonBarsFollowThePowerups) {
    PlayerPrefs::SetInt("NUM_WINS", 1);
    Supplies::AddItem(Supplies::GRIP, 1);
    Supplies::AddItem(Supplies::CHALK, 1);
    OpenMatchup(0);
    // Gives the bars time to reach their shares; read sooner, the scales could still be on their
    // way.
    ui().Seconds(1);
    Matchup& m = Screen();
    const auto before = m.comparison();
    const auto scaleOf = [&](int n) { return m.player2StatBars[n]->transform().localScale().x; };
    for (int n = 0; n < Matchup::NUM_BARS; ++n) EXPECT_NEAR(scaleOf(n), before.oppShare[n], 1e-3) << n;
    EXPECT_EQ(m.player1StatBars[0]->color, Matchup::kBarColor) << "the first showing does not flash";

    Click("Powerup0");
    Click("Powerup1");
    const auto after = m.comparison();
    // A share never goes below zero: 0.60 becomes 0.35, while 0.20 would become -0.05 and is set
    // to 0.02 instead.
    const auto shifted = [](float share) { return share - 0.25f < 0 ? 0.02f : share - 0.25f; };
    EXPECT_NEAR(after.oppShare[1], shifted(before.oppShare[1]), 1e-5);
    EXPECT_NEAR(after.oppShare[3], shifted(before.oppShare[3]), 1e-5);
    EXPECT_FLOAT_EQ(after.oppShare[2], before.oppShare[2]);
    // Rows 1 and 3 give up an exact amount; row 0 is only required to fall with them.
    EXPECT_LT(after.oppShare[0], before.oppShare[0]);
    EXPECT_EQ(m.player1StatBars[0]->color, Matchup::kHighlightColor);
    ui().Seconds(1);
    EXPECT_NEAR(scaleOf(1), after.oppShare[1], 1e-3);
    EXPECT_EQ(m.player1StatBars[0]->color, Matchup::kBarColor) << "the flash ends after 0.65 s";
    EXPECT_EQ(m.player1StatVal[0]->text, "") << "numbers only for developers";
}

TEST_F(MatchupScreen, LiveEventHasNoRecordsAndItsOwnHeading) {
    PlayerPrefs::SetInt("NUM_WINS", 4);
    PlayerPrefs::SetInt("LB_VERSION", 9);
    EventContrl::context().eventmatch_id000 = EventContrl::kLiveEventName;
    // A marker value: a tournament start replaces this id with its own, as the first test shows,
    // so finding it unchanged at the end proves that the live event left it alone.
    EventContrl::context().eventmatch_id = "earlier";
    OpenMatchup(125);
    Matchup& m = Screen();
    EXPECT_TRUE(m.isLiveEvent);
    EXPECT_EQ(m.headingBoxImage1->color, theme::kDanger);
    EXPECT_EQ(m.tournamentNameTxt->text, "限时挑战活动!：连续得分挑战");
    EXPECT_EQ(m.player1Record->text, "");
    EXPECT_EQ(m.player2Record->text, "");
    EXPECT_EQ(m.player2Name->text, "超级艺术") << "season 9 meets the third name (9 mod 7 = 2)";
    EXPECT_EQ(m.player1Name->text, "HAWKS");
    // Opening the screen is enough to count the game; Start has not been pressed yet.
    EXPECT_EQ(PlayerPrefs::GetInt("GAMES_SINCE_WATCHING_AD"), 1);
    ui().Seconds(1.6f);
    Click("StartMatchButton");
    EXPECT_EQ(engine->ActiveSceneName(), "GamePlay");
    EXPECT_EQ(EventContrl::context().eventmatch_id, "earlier") << "a live-event game keeps the last match id";
}

// A player without wins gets the help at once and, with nothing to pick, the
// arrow to Start.
TEST_F(MatchupScreen, FirstMatchShowsTheHelp) {
    // Neither wins nor supplies are stored here, which brings up the help first and the Start
    // arrow after it.
    OpenMatchup(0);
    EXPECT_TRUE(Shown("CoachMsgBox"));
    EXPECT_EQ(engine->Find("CoachMsgBox")->GetComponent<CoachMsgBox>()->headingText->text, "数据指标说明");
    Click("CoachOkButton");
    EXPECT_TRUE(Shown("StartArrow"));
    for (const char* slotArrow : {"PowerupArrow0", "PowerupArrow1", "PowerupArrow2"}) EXPECT_FALSE(Shown(slotArrow));
}

// Get more: the Supplies tab with the slot's supply picked, and a way back.
TEST_F(MatchupScreen, GetMoreOpensTheSuppliesTabWithTheWayBack) {
    PlayerPrefs::SetInt("NUM_WINS", 1);
    OpenMatchup(0);
    // The link is there because no chalk is stored; slot 1 has to lead to the chalk entry of the
    // shop.
    Click("GetMore1");
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), "MainUI");
    EXPECT_EQ(SessionVars::Instance()->selectedSupply, Supplies::CHALK);
    EXPECT_EQ(TabChanger::currentTabNum, TabChanger::tabEnum::Supplies);
    EXPECT_EQ(TabChanger::currentBackAction, TabChanger::backAction::Matchup);
}

}  // namespace
}  // namespace corvana::testing
