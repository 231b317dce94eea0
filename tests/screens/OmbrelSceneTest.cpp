/*
 * Plays the Ombrel ball-drop scene through its buttons and checks the purse, the prizes and the
 * offers around it. Enter stores a ball count and loads the scene; with balls the drop button
 * appears, without them the way out and the video offer do. A drop spends a ball, the slot nearest
 * to where it lands picks the entry of the prize table, and claiming leads to the next ball or
 * back to the offers. Purse and winnings are PlayerPrefs counters, while payments, ads and
 * analytics are reached through static calls, so tests that start over must reset what they reuse.
 */
#include <gtest/gtest.h>

#include "economy/Currency.h"
#include "economy/DealBag.h"
#include "economy/PurchaseGiver.h"
#include "economy/ombrel/Ombrel.h"
#include "economy/ombrel/OmbrelBoard.h"
#include "economy/ombrel/PrizeSlotHolder.h"
#include "platform/Payments.h"
#include "screens/ombrel/OmbrelGameController.h"
#include "support/ShellFixture.h"
#include "theme/PlayeAgainVideGetAwark.h"
#include "support/UiDriver.h"

namespace corvana::testing {
namespace {

using Type = PrizeSlot::SlotType;

class OmbrelScene : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Payments is reached through static calls, so its state could pass from one test to the
        // next; it is reset on both sides.
        Payments::Reset();
        PlayerPrefs::SetString("TEAM_NAME", "Hawks");
    }
    void TearDown() override {
        Payments::Reset();
        ShellTest::TearDown();
    }
    // The purse is written before the scene loads, since the count decides whether the scene
    // begins with a ball or with the offers. This also creates the long-lived objects, so a test
    // that calls it twice starts a new engine in between.
    void Enter(int balls) {
        PlayerPrefs::SetInt(Currency::OMBRELS_KEY, balls);
        CreateRunLongObjects(*engine);
        engine->LoadScene("Ombrel");
        Frames(2);
    }
    bool Shown(const std::string& name) {
        GameObject* o = engine->Find(name);
        return o && o->activeInHierarchy();
    }
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    OmbrelGameController& game() { return *engine->Find("OmbrelGame")->GetComponent<OmbrelGameController>(); }
    Ombrel& ball() { return *engine->FindObjectOfType<Ombrel>(); }
    const std::vector<PrizeSlot>& table() { return engine->FindObjectOfType<PrizeSlotHolder>()->slots; }
    // Only the value of an event's first attribute is compared with place; events without
    // attributes are passed over.
    int EventCount(const std::string& name, const std::string& place) {
        int n = 0;
        for (const auto& e : AnalyticsSink::Events())
            if (e.name == name && !e.attrs.empty() && e.attrs[0].second == place) ++n;
        return n;
    }
    /// Waits for the drop button, presses it, and waits for the prize panel.
    bool DropAndLand(int extraFrames = 0) {
        // The button comes some time after the scene loads or a prize is claimed, hence the wait.
        // A false result may come from either wait or from the click.
        if (!ui().StepUntil([&] { return Shown("DropBallButton"); }, 120)) return false;
        // Delays the press so that successive drops do not all start from the same moment and can
        // end in different slots.
        ui().Frames(extraFrames);
        if (!ui().Click("DropBallButton")) return false;
        return ui().StepUntil([&] { return Shown("BattlePrizeReward"); }, 60 * 25);
    }
    /// What the ombrel prizes so far are worth, as cash, gold and bags.
    static std::array<int, 3> Winnings() {
        // These are running totals, not the last prize. They equal a single prize only after the
        // first drop of a test.
        return {Pref("CASH_REV_ombrel"), Pref("GOLD_REV_ombrel"), Pref("STANDARD_BAGS_COLLECTED_ombrel")};
    }

    std::optional<UiDriver> driver;
};

TEST_F(OmbrelScene, WithNoBallsOnlyTheWayOutAndAReadyVideoAreOffered) {
    Enter(0);
    // The offers are due at 0.75 s: 0.6 s is still short of that, and the further 0.3 s goes past
    // it.
    ui().Seconds(0.6f);
    EXPECT_FALSE(Shown("ContinueButton")) << "the offers come 0.75 s in";
    ui().Seconds(0.3f);
    EXPECT_TRUE(Shown("ContinueButton"));
    EXPECT_TRUE(Shown("WatchVideoForBalls"));
    // Leaves ample time for a late drop button, so its absence is more than a matter of looking
    // too early.
    ui().Seconds(2);
    EXPECT_FALSE(Shown("DropBallButton"));
    EXPECT_EQ(EventCount("ad_video_ready", "box_mfzs"), 1);
    EXPECT_EQ(engine->Find("Heading")->GetComponent<Text>()->text, "Ombrel");
    EXPECT_EQ(engine->Find("BestScore")->GetComponent<Text>()->text, "最佳: 0");
    EXPECT_EQ(table().size(), 11u) << "the board shows its prizes all the same";

    StartEngine();
    PublisherSdk::Reset();
    AnalyticsSink::Reset();
    // Set after the SDK reset and before the scene is entered, so that the scene already finds no
    // video when it decides on its offers.
    PublisherSdk::SetAdReady("box_mfzs", false);
    // The old driver was built on the engine used before StartEngine. Dropping it makes the next
    // ui() call bind to the current one.
    driver.reset();
    Enter(0);
    ui().Seconds(1);
    EXPECT_TRUE(Shown("ContinueButton"));
    EXPECT_FALSE(Shown("WatchVideoForBalls"));
    EXPECT_EQ(EventCount("ad_video_ready", "box_mfzs"), 0) << "no offer, no ready event";
}

TEST_F(OmbrelScene, ADropPaysTheTableEntryOfTheSlotItReaches) {
    Enter(1);
    ASSERT_TRUE(DropAndLand());
    EXPECT_EQ(Currency::GetNumOmbrels(), 0);
    // Where the ball lands is not fixed in advance, so the test asks the same holder for the
    // nearest slot and derives every expected value from that entry. It must be read before the
    // claim, while the ball still lies where it landed.
    const int slot = engine->FindObjectOfType<PrizeSlotHolder>()->NearestSlot(ball().transform().position());
    const PrizeSlot prize = table()[slot];
    EXPECT_EQ(engine->Find("Amount")->GetComponent<Text>()->text, prize.label);
    // Read before the claim button is pressed: the prize is already paid when its panel shows. A
    // cash entry of 100, for example, must give 100, 0, 0.
    const auto won = Winnings();
    EXPECT_EQ(won[0], prize.type == Type::CashPrize ? prize.amount : 0);
    EXPECT_EQ(won[1], prize.type == Type::GoldPrize ? prize.amount : 0);
    EXPECT_EQ(won[2], prize.type == Type::BagPrize ? prize.amount : 0);
    EXPECT_EQ(Shown("CashIcon"), prize.type == Type::CashPrize);
    EXPECT_EQ(Shown("GoldIcon"), prize.type == Type::GoldPrize);
    EXPECT_EQ(Shown("BagIcon"), prize.type == Type::BagPrize);

    ASSERT_TRUE(ui().Click("ClaimPrizeButton")) << ui().lastError();
    ui().Seconds(1);
    EXPECT_FALSE(Shown("BattlePrizeReward"));
    EXPECT_TRUE(Shown("ContinueButton")) << "the last ball leads to the out-of-balls offers";
    ASSERT_TRUE(ui().Click("ContinueButton")) << ui().lastError();
    EXPECT_TRUE(ui().StepUntil([&] { return engine->ActiveSceneName() == "MainUI"; }, 10));
}

TEST_F(OmbrelScene, GoldAndBagPrizesPlayTheLargePrizeEffectAndCashOnlyChimes) {
    Enter(40);
    bool sawLarge = false, sawCash = false;
    // Stops once both kinds of prize have been seen, and at the latest when the 40 balls are used
    // up.
    for (int drop = 0; drop < 40 && !(sawLarge && sawCash); ++drop) {
        // 7 and 40 share no factor, so the delays 0, 7, 14, 21, 28, 35, 2 and so on run through
        // all values from 0 to 39 without a repeat.
        ASSERT_TRUE(DropAndLand(drop * 7 % 40)) << ui().lastError();
        const PrizeSlot prize =
            table()[engine->FindObjectOfType<PrizeSlotHolder>()->NearestSlot(ball().transform().position())];
        const bool large = prize.type == Type::GoldPrize || prize.type == Type::BagPrize;
        ui().Seconds(0.3f);
        EXPECT_EQ(Shown("LargePrizeEffect"), large) << prize.label;
        sawLarge |= large;
        sawCash |= !large;
        if (large) {
            // With the 0.3 s above this makes 6.4 s, just past the 6.25 s for which the effect
            // stays.
            ui().Seconds(6.1f);
            EXPECT_FALSE(Shown("LargePrizeEffect")) << "gone 6.25 s after the prize";
        }
        // Without the claim the next ball would not come, and the following DropAndLand would time
        // out.
        ASSERT_TRUE(ui().Click("ClaimPrizeButton")) << ui().lastError();
    }
    EXPECT_TRUE(sawLarge);
    EXPECT_TRUE(sawCash);
}

TEST_F(OmbrelScene, ADoubleTapSpendsOneBallAndAnEmptyPurseDropsNothing) {
    Enter(2);
    ASSERT_TRUE(ui().StepUntil([&] { return Shown("DropBallButton"); }, 120));
    ASSERT_TRUE(ui().Click("DropBallButton"));
    // No frame is stepped by the test between the two clicks, so the first press itself must take
    // the button away. One ball of two is left.
    EXPECT_FALSE(ui().Click("DropBallButton")) << "the button went at the first press";
    EXPECT_EQ(Currency::GetNumOmbrels(), 1);
    ASSERT_TRUE(ui().StepUntil([&] { return Shown("BattlePrizeReward"); }, 60 * 25));
    ASSERT_TRUE(ui().Click("ClaimPrizeButton"));
    ASSERT_TRUE(ui().StepUntil([&] { return Shown("DropBallButton"); }, 120));

    // The last ball went elsewhere while the button showed: pressing it drops nothing.
    PlayerPrefs::SetInt(Currency::OMBRELS_KEY, 0);
    // The click succeeds because the button is still on screen; the purse has to be checked again
    // at the press, or the count would fall below zero.
    ASSERT_TRUE(ui().Click("DropBallButton"));
    EXPECT_EQ(Currency::GetNumOmbrels(), 0);
    EXPECT_FALSE(ball().dropped());
    ui().Seconds(1);
    EXPECT_TRUE(Shown("ContinueButton"));
}

TEST_F(OmbrelScene, BallsBoughtDuringADropLeaveTheFallingBallAlone) {
    Enter(1);
    ASSERT_TRUE(ui().StepUntil([&] { return Shown("DropBallButton"); }, 120));
    ASSERT_TRUE(ui().Click("DropBallButton"));
    ui().Seconds(0.3f);
    // The purse is at 0 here, its only ball in the air. The purchase raises it to 5, a change that
    // would start a new ball if none were falling.
    PurchaseGiver::BuyProduct(StoreProduct::Ombrels5);
    ui().Frames(3);
    EXPECT_EQ(Currency::GetNumOmbrels(), 5);
    EXPECT_TRUE(ball().dropped()) << "the falling ball was not reset";
    EXPECT_FALSE(Shown("DropBallButton"));
    ASSERT_TRUE(ui().StepUntil([&] { return Shown("BattlePrizeReward"); }, 60 * 25));
    const auto won = Winnings();
    // Any of the three counters may have grown, depending on the slot, so only their sum is
    // checked.
    EXPECT_GT(won[0] + won[1] + won[2], 0) << "its prize was paid";
    ASSERT_TRUE(ui().Click("ClaimPrizeButton"));
    EXPECT_TRUE(ui().StepUntil([&] { return Shown("DropBallButton"); }, 120)) << "the new balls come next";
}

TEST_F(OmbrelScene, BallsBoughtWhenOutOfBallsStartANewBall) {
    Enter(0);
    // One second takes the scene past the 0.75 s at which the offers appear, so the buy button can
    // be pressed.
    ui().Seconds(1);
    ASSERT_TRUE(ui().Click("BuyOmbrels15")) << ui().lastError();
    ui().Frames(3);
    EXPECT_EQ(Currency::GetNumOmbrels(), 15);
    EXPECT_EQ(Pref("IAP_TOTAL_IN_USD"), 5);
    EXPECT_TRUE(ui().StepUntil([&] { return Shown("DropBallButton"); }, 120));
    EXPECT_FALSE(Shown("ContinueButton"));
}

TEST_F(OmbrelScene, AVideoBringsTwoBallsAndReplayBonusTwoMore) {
    // The results are used up in this order, one for each video watched. The true on the third
    // asks for the replay bonus.
    PublisherSdk::ScriptAdResult("box_mfzs", Kq::ADResult::Failed);
    PublisherSdk::ScriptAdResult("box_mfzs", Kq::ADResult::Success);
    PublisherSdk::ScriptAdResult("box_mfzs", Kq::ADResult::Success, true);
    Enter(0);
    ui().Seconds(1);
    ASSERT_TRUE(ui().Click("WatchVideoForBalls"));
    ui().Frames(3);
    EXPECT_EQ(Currency::GetNumOmbrels(), 0) << "a failed video grants nothing";
    // The offers must survive a failed video, since the next step presses the same button again.
    EXPECT_TRUE(Shown("ContinueButton"));

    ASSERT_TRUE(ui().Click("WatchVideoForBalls"));
    ui().Frames(3);
    EXPECT_EQ(Currency::GetNumOmbrels(), 2);
    EXPECT_TRUE(ui().StepUntil([&] { return Shown("DropBallButton"); }, 120)) << "the scene starts again";

    // Emptying the purse and loading the scene again brings back the offers. The engine and its
    // long-lived objects stay, so Enter is not used.
    PlayerPrefs::SetInt(Currency::OMBRELS_KEY, 0);
    engine->LoadScene("Ombrel");
    ui().Seconds(1);
    ASSERT_TRUE(ui().Click("WatchVideoForBalls"));
    ui().Frames(3);
    EXPECT_EQ(Currency::GetNumOmbrels(), 4);
    // The collected total ignores the purse being set to 0: 2 from the first good video plus 2 + 2
    // from the one with the bonus make 6, while the purse holds 4.
    EXPECT_EQ(Pref("OMBRELS_COLLECTED_video"), 6);
    ASSERT_TRUE(Shown("GetAwarkBox"));
    // The box names the 2 bonus balls alone, not the 4 gained in all.
    EXPECT_EQ(engine->Find("GetAwarkBox")->GetComponent<PlayeAgainVideGetAwark>()->titleText->text, "2个Ombrel");
    ASSERT_TRUE(ui().Click("OkButton"));
    EXPECT_TRUE(ui().StepUntil([&] { return Shown("DropBallButton"); }, 120));
}

TEST_F(OmbrelScene, KeyAOpensTheExitPromptAndTheBackKeyDoesNot) {
    Enter(1);
    // Escape is tried first, while the box is still closed; after key A the check could not tell
    // the two keys apart.
    ui().PressKey(Key::Escape);
    EXPECT_FALSE(Shown("ExitBox"));
    ui().PressKey(Key::A);
    EXPECT_TRUE(Shown("ExitBox"));
    // The exit prompt's ad is looked for only after this wait, and anywhere in the list, since
    // other ads may have been opened before it.
    ui().Seconds(0.6f);
    const auto& ads = PublisherSdk::OpenedAds();
    EXPECT_NE(std::find(ads.begin(), ads.end(), "exit_game"), ads.end());
    ASSERT_TRUE(ui().Click("CancelExitButton"));
    EXPECT_FALSE(Shown("ExitBox"));
}

}  // namespace
}  // namespace corvana::testing
