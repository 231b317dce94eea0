/*
 * Tests the boxes that hand out or trade currency over the menu: free gold, gold packs, ad
 * removal, the cash exchange and the coach's reward. Outcomes that would come from outside are
 * fixed beforehand: ad and payment results are scripted, random rolls are queued, and the device
 * clock is a variable the test moves. Scripts and rolls must be in place before the click or
 * activation that uses them, and an answer arrives some frames later, which is why the tests step
 * a few frames before checking balances.
 */
#include <gtest/gtest.h>

#include "economy/Currency.h"
#include "economy/FreeGold.h"
#include "economy/PurchaseGiver.h"
#include "economy/Supplies.h"
#include "platform/Payments.h"
#include "screens/economy/CoachRewardBox.h"
#include "screens/economy/CurrencyExchangeBox.h"
#include "screens/economy/RewardBoxes.h"
#include "screens/menu/TopNavBar.h"
#include "state/AppData.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "support/ShellFixture.h"
#include "support/UiDriver.h"
#include "theme/PlayeAgainVideGetAwark.h"

namespace corvana::testing {
namespace {

class FreeGoldBox : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Payment scripts are static, so they are cleared both here and in TearDown; a result left
        // unused by one test could otherwise answer a purchase in another.
        Payments::Reset();
        TopNavBar::ResetStatics();
        PlayerPrefs::SetString("TEAM_NAME", "Hawks");
    }
    void TearDown() override {
        Payments::Reset();
        ShellTest::TearDown();
    }
    void OpenMenu() {
        CreateRunLongObjects(*engine);
        engine->LoadScene("MainUI");
        Frames(2);
    }
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    bool Shown(const std::string& name) { return engine->Find(name) != nullptr; }
    std::string TextOf(const std::string& name) {
        GameObject* o = engine->Find(name);
        auto* t = o ? o->GetComponentInChildren<corvana::Text>() : nullptr;
        return t ? t->text : "(hidden)";
    }
    std::optional<UiDriver> driver;
};

TEST_F(FreeGoldBox, TheGoldCounterOpensTheBoxAndTheFreeClaimCoolsDownFourHours) {
    OpenMenu();
    ASSERT_TRUE(ui().Click("PlusButton")) << ui().lastError();
    ASSERT_TRUE(Shown("GetGoldBox"));
    EXPECT_FALSE(Shown("DownTime")) << "never claimed: no countdown";
    ASSERT_TRUE(ui().Click("FreeGoldButton")) << ui().lastError();
    ui().Seconds(0.5f);
    EXPECT_EQ(Currency::GetCurrentGold(), 1);
    EXPECT_FALSE(ui().CanClick("FreeGoldButton"));
    const std::string shown = TextOf("DownTime");
    // Half a second has gone by since the claim, so the countdown may or may not have ticked once.
    EXPECT_TRUE(shown == "04:00:00" || shown == "03:59:59") << shown;
    // Moves the device clock on by 14400 seconds without running frames; the two frames after it
    // let the box notice.
    deviceNow += 4 * 3600;
    ui().Frames(2);
    EXPECT_TRUE(ui().CanClick("FreeGoldButton")) << "claimable again 4 hours on";
}

TEST_F(FreeGoldBox, AVideoClaimWithTheReplayBonusGivesThirteenGold) {
    // Results for a placement are used in the order they are queued: the first click gets the
    // failure and the second the success, whose extra true adds the replay bonus.
    PublisherSdk::ScriptAdResult("item_mfzs", Kq::ADResult::Failed);
    PublisherSdk::ScriptAdResult("item_mfzs", Kq::ADResult::Success, true);
    OpenMenu();
    ASSERT_TRUE(ui().Click("PlusButton"));
    ASSERT_TRUE(ui().Click("VideoGoldButton")) << ui().lastError();
    ui().Frames(3);
    EXPECT_EQ(Currency::GetCurrentGold(), 0) << "a failed video gives nothing";
    EXPECT_EQ(TolvinStudio::AppData::Instance().nowrefreshTime_1, "00");
    // Works only if the failed video did not start a wait, since the same button is pressed again
    // at once.
    ASSERT_TRUE(ui().Click("VideoGoldButton")) << ui().lastError();
    ui().Frames(3);
    // The award box names 8 gold as the bonus, which leaves 5 for the video itself.
    EXPECT_EQ(Currency::GetCurrentGold(), 13);
    ASSERT_TRUE(Shown("GetAwarkBox"));
    EXPECT_EQ(engine->Find("GetAwarkBox")->GetComponent<PlayeAgainVideGetAwark>()->titleText->text, "8块黄金");
}

TEST_F(FreeGoldBox, OfferWallGoldWaitingOpensTheBoxAndIsCollectedOnce) {
    // Two separate rewards are waiting. They are paid as one sum of 100, while the message still
    // lists them as 30+70.
    PlayerPrefs::SetIntArray("GOLD_OFFERWALL_REWARDS", {30, 70});
    OpenMenu();
    ui().Seconds(1.2f);
    ASSERT_TRUE(Shown("GetGoldBox")) << "the + button opens the box for waiting gold";
    EXPECT_EQ(Currency::GetCurrentGold(), 100);
    EXPECT_EQ(Pref("GOLD_REV_offerwall"), 100);
    // The list is emptied along with the grant; if it stayed, the same gold would be paid at the
    // next opening.
    EXPECT_TRUE(PlayerPrefs::GetIntArray("GOLD_OFFERWALL_REWARDS").empty());
    ASSERT_TRUE(Shown("MessageBox"));
    EXPECT_EQ(TextOf("GoldGroup"), "30+70");
    // Three more seconds with the box open show that nothing pays the sum a second time.
    ui().Seconds(3);
    EXPECT_EQ(Currency::GetCurrentGold(), 100);
}

TEST_F(FreeGoldBox, AGoldPackIsGrantedOnlyWhenTheStoreConfirms) {
    // Just one result is scripted, so the first purchase is refused and the second falls back on
    // the default, which the test expects to succeed.
    Payments::ScriptResult(PurchaseGiver::ProductId(StoreProduct::GoldPack2), Payments::Result::Refused);
    OpenMenu();
    ASSERT_TRUE(ui().Click("PlusButton"));
    GameObject* pack = engine->Find("GoldPack2");
    ASSERT_NE(pack, nullptr);
    // The price button is looked up under its own pack and clicked by position, because its name
    // alone does not say which pack is meant.
    ui().ClickAt(UiDriver::Centre(pack->transform().Find("PriceButton")->gameObject()));
    EXPECT_TRUE(Shown("LoadingBox"));
    ui().Frames(3);
    EXPECT_FALSE(Shown("LoadingBox"));
    EXPECT_EQ(Currency::GetCurrentGold(), 0);
    // A refused purchase must leave the purchase counter alone as well as the gold.
    EXPECT_EQ(Pref("NUM_PURCHASES"), 0);

    ui().ClickAt(UiDriver::Centre(pack->transform().Find("PriceButton")->gameObject()));
    ui().Frames(3);
    EXPECT_EQ(Currency::GetCurrentGold(), 200);
    EXPECT_EQ(Pref("IAP_TOTAL_IN_USD"), 10);
    ASSERT_TRUE(Shown("MessageBox"));
    EXPECT_EQ(TextOf("GoldGroup"), "200");
    ASSERT_TRUE(ui().Click("MessageBoxContinue")) << "the confirmation is over the box: " << ui().lastError();
    EXPECT_FALSE(Shown("MessageBox"));
}

TEST_F(FreeGoldBox, RemovingAdsFromTheBoxGrantsOnceAndTakesTheOfferAway) {
    OpenMenu();
    ASSERT_TRUE(ui().Click("PlusButton"));
    ASSERT_TRUE(ui().Click("RemoveAdsButton")) << ui().lastError();
    ASSERT_TRUE(ui().Click("BuyRemoveAdsButton")) << ui().lastError();
    ui().Frames(3);
    EXPECT_EQ(Pref("IAP_ADS_REMOVED"), 1);
    // Removing ads also brings 100 gold, granted together with the flag.
    EXPECT_EQ(Currency::GetCurrentGold(), 100);
    EXPECT_EQ(Pref("IAP_TOTAL_IN_USD"), 2);
    ASSERT_TRUE(ui().Click("RemovedAdsOk")) << ui().lastError();
    EXPECT_FALSE(Shown("RemoveAdsMsgBox"));
    EXPECT_FALSE(ui().CanClick("RemoveAdsButton")) << "nothing left to remove";
}

TEST_F(FreeGoldBox, TheExchangeBoxAsksTheGoldOfTheMissingCash) {
    PlayerPrefs::SetInt(Currency::CASH_KEY, 600);
    OpenMenu();
    // FindObjectOfType passes over inactive objects, so null here means hidden, not missing. The
    // loop below goes through AllObjects, which includes inactive ones.
    auto* box = engine->FindObjectOfType<CurrencyExchangeBox>();
    ASSERT_EQ(box, nullptr) << "hidden until a purchase lacks cash";
    // The menu's own box, over the whole canvas (the players and upgrade screens hold theirs).
    CurrencyExchangeBox* hidden = nullptr;
    for (GameObject* o : engine->AllObjects())
        if (auto* c = o->GetComponent<CurrencyExchangeBox>(); c && o->parent() && o->parent()->name() == "MenuCanvas")
            hidden = c;
    ASSERT_NE(hidden, nullptr);
    int retried = 0;
    // The callback stands for the purchase that lacked cash; counting its calls shows that the
    // exchange retries it exactly once.
    hidden->dealBag = [&] { ++retried; };
    hidden->gameObject().SetActive(true);
    hidden->SetCashPrice(1000, 0);
    // The price of 1000 less the 600 already owned: the player is asked to cover only the gap.
    EXPECT_EQ(hidden->cashAmount->text, "400");
    EXPECT_EQ(hidden->goldAmount->text, std::to_string(Currency::GetCashGoldPrice(400, 0)));
    ASSERT_TRUE(ui().Click("ExchangeButton"));
    EXPECT_EQ(retried, 1);
    ASSERT_TRUE(ui().Click("CloseExchangeButton"));
    EXPECT_FALSE(Shown("CurrencyExchangeBox"));
}

class CoachReward : public FreeGoldBox {
protected:
    // Searches all objects because the box starts out inactive. It returns null before the menu is
    // loaded, so OpenMenu must come before Offer, which uses the result unchecked.
    CoachRewardBox* Box() {
        for (GameObject* o : engine->AllObjects())
            if (auto* c = o->GetComponent<CoachRewardBox>()) return c;
        return nullptr;
    }
    /// The tour map shows the box once in the scene.
    void Offer() { Box()->gameObject().SetActive(true); }
};

TEST_F(CoachReward, ThePlayerWithoutAWinNeverSeesIt) {
    OpenMenu();
    // Activating the box makes it decide for itself whether to stay; with no wins it hides again
    // and counts that.
    Offer();
    EXPECT_FALSE(Shown("CoachRewardBox"));
    EXPECT_EQ(Pref("COACH_REWARD_HIDDEN"), 1);
}

TEST_F(CoachReward, TwoDifferentRewardsForOneVideoAndFiveHundredCashForTheReplay) {
    PlayerPrefs::SetInt(Stats::NUM_WINS_KEY, 3);
    PublisherSdk::ScriptAdResult("dj_mfzs", Kq::ADResult::Success, true);
    OpenMenu();
    SessionVars::Instance()->numMapViewsThisSession = 1;
    // The rolls are used as the box is activated, so they are queued first. After the 50, the
    // first 6 becomes reward1, the second 6 repeats it and is thrown away, and the 2 becomes
    // reward2.
    Random::QueueInts({50, 6, 6, 2});  // stays; gold 5, then chalk after a repeat
    Offer();
    ASSERT_TRUE(Shown("CoachRewardBox"));
    EXPECT_EQ(TextOf("Header"), "欢迎回来！");
    EXPECT_EQ(Pref("TOTAL_COACH_REWARDS_OFFERED"), 1);
    CoachRewardBox* box = Box();
    EXPECT_EQ(box->reward1, 6);
    EXPECT_EQ(box->reward2, 2);
    ASSERT_TRUE(ui().Click("CoachWatchButton")) << ui().lastError();
    ui().Seconds(2.2f);
    EXPECT_EQ(Currency::GetCurrentGold(), 5);
    EXPECT_EQ(Pref("GOLD_REV_rewVid"), 5);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::CHALK), 2);
    EXPECT_EQ(Currency::GetCurrentCash(), 500);
    // One video is counted although it paid out two rewards and a bonus.
    EXPECT_EQ(Pref("NUM_VIDEO_ADS"), 1);
    ASSERT_TRUE(Shown("GetAwarkBox")) << "the replay's 500 cash is announced";
    ASSERT_TRUE(ui().Click("OkButton")) << ui().lastError();
    ASSERT_TRUE(ui().Click("CoachContinueButton")) << ui().lastError();
    EXPECT_FALSE(Shown("CoachRewardBox"));
}

TEST(BonusRewardCash, RollsToItsTable) {
    Engine engine({.headless = true, .dataDir = ""});
    const struct {
        // Each roll is paired with its amount. Rolls 0 and 29 mark the ends of the lowest band,
        // paying 25, and 90 and 99 those of the highest, paying 200; 29 and 30 lie on either side
        // of a step.
        int roll, cash;
    } cases[] = {{0, 25}, {29, 25}, {30, 50}, {49, 75}, {59, 100}, {69, 115}, {89, 125}, {90, 200}, {99, 200}};
    for (auto c : cases) {
        Random::QueueInts({c.roll});
        EXPECT_EQ(BonusReward::GetCashAmount(), c.cash) << c.roll;
    }
    Random::ClearQueues();
    // SessionVars is created only after the loop, so the table is checked without a tutorial flag.
    // Once the flag is set, a fixed 2000 takes the table's place.
    auto& session = engine.CreateObject("SessionVars").AddComponent<SessionVars>();
    session.goToTutorial = true;
    EXPECT_EQ(BonusReward::GetCashAmount(), 2000);
}

}  // namespace
}  // namespace corvana::testing
