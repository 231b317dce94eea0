/*
 * Follows real-money purchases from the buy request through the payment answer to the goods, the
 * spending records and the messages that screens receive. The fixture places a PurchaseGiver in
 * the engine, and Buy runs frames after each request so that the answer has arrived before a test
 * checks anything. A payment succeeds unless a test has scripted a refusal for that product id.
 * Balances and spending records add up in the preferences, so a test either clears them between
 * purchases or expects sums.
 */
#include <gtest/gtest.h>

#include "economy/Currency.h"
#include "economy/EconomyFixture.h"
#include "economy/PurchaseGiver.h"
#include "economy/Supplies.h"
#include "team/Players.h"

namespace corvana {
namespace {

using testing::EconomyTest;

class PurchaseGiverTest : public EconomyTest {
protected:
    // The base set-up comes first so that the component joins an engine that is ready for the
    // test.
    void SetUp() override {
        EconomyTest::SetUp();
        engine.CreateObject(PurchaseGiver::OBJECT_NAME).AddComponent<PurchaseGiver>();
    }
    /// Presses buy on a product and lets the store answer.
    void Buy(StoreProduct p) {
        PurchaseGiver::BuyProduct(p);
        Frames();
    }
};

TEST_F(PurchaseGiverTest, EveryConfirmedProductGrantsItsGoodsAndRecordsItsDollars) {
    struct Case {
        StoreProduct product;
        // Expected balances after one purchase from an empty store. The grip figure also stands
        // for chalk and protein, usd is in whole dollars, and player is -1 when the product brings
        // no player.
        int gold, cash, balls, grip, drink, player, usd;
    };
    const Case cases[] = {
        {StoreProduct::GoldPack1, 100, 0, 0, 0, 0, -1, 5},     {StoreProduct::GoldPack2, 200, 0, 0, 0, 0, -1, 10},
        {StoreProduct::GoldPack3, 480, 0, 0, 0, 0, -1, 20},    {StoreProduct::GoldPack4, 750, 0, 0, 0, 0, -1, 30},
        {StoreProduct::GoldPack5, 1325, 0, 0, 0, 0, -1, 50},   {StoreProduct::GoldPack6, 3200, 0, 0, 0, 0, -1, 100},
        {StoreProduct::SpecialGold1, 100, 0, 0, 0, 0, -1, 5},  {StoreProduct::SpecialGold2, 200, 0, 0, 0, 0, -1, 10},
        {StoreProduct::BonusGold80, 80, 0, 0, 0, 0, -1, 2},    {StoreProduct::BonusGold500, 500, 0, 0, 0, 0, -1, 6},
        {StoreProduct::BigWallet, 100, 100000, 0, 0, 0, -1, 2}, {StoreProduct::Deal1, 0, 0, 0, 10, 0, 3, 10},
        {StoreProduct::Deal2, 0, 0, 0, 15, 10, 5, 20},         {StoreProduct::RemoveAds, 100, 0, 0, 0, 0, -1, 2},
        {StoreProduct::Ombrels15, 0, 0, 15, 0, 0, -1, 5},      {StoreProduct::Ombrels5, 0, 0, 5, 0, 0, -1, 2},
    };
    for (const Case& c : cases) {
        // Without this the balances would carry over: after GoldPack1 with 100, GoldPack2 would
        // read 300 instead of its own 200.
        PlayerPrefs::DeleteAll();
        Buy(c.product);
        const std::string id = PurchaseGiver::ProductId(c.product);
        EXPECT_EQ(Currency::GetCurrentGold(), c.gold) << id;
        EXPECT_EQ(Currency::GetCurrentCash(), c.cash) << id;
        EXPECT_EQ(Currency::GetNumOmbrels(), c.balls) << id;
        EXPECT_EQ(Supplies::GetItemAmount(Supplies::GRIP), c.grip) << id;
        EXPECT_EQ(Supplies::GetItemAmount(Supplies::CHALK), c.grip) << id;
        EXPECT_EQ(Supplies::GetItemAmount(Supplies::PROTEIN), c.grip) << id;
        EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), c.drink) << id;
        if (c.player >= 0) {
            EXPECT_TRUE(Players::IsStarterPurchased(false, c.player)) << id;
            // A bought player is put into the active place as well as marked as owned.
            EXPECT_EQ(Players::GetActiveStarterNum(false), c.player) << id;
        }
        EXPECT_EQ(Pref("NUM_PURCHASES"), 1) << id;
        // With a single purchase on record, the total and the most recent amount are both the
        // product's own price.
        EXPECT_EQ(Pref("IAP_TOTAL_IN_USD"), c.usd) << id;
        EXPECT_EQ(Pref("IAP_MOST_RECENT_IN_USD"), c.usd) << id;
        EXPECT_EQ(Pref("IAP_MOST_RECENT_TIMESTAMP"), kNow) << id;
        // Every entry is followed by a comma and a space, the last one too, so a purchase of 5
        // reads "5, ".
        EXPECT_EQ(PlayerPrefs::GetString("IAP_HISTORY_IN_USD"), std::to_string(c.usd) + ", ") << id;
        // The revenue key holds gold alone: for BigWallet it is 100, and the 100000 cash does not
        // enter it. Products that bring neither gold nor cash skip the check.
        if (c.gold > 0 || c.cash > 0) EXPECT_EQ(Pref("GOLD_REV_iap"), c.gold) << id;
    }
}

TEST_F(PurchaseGiverTest, RefusedPaymentGrantsAndRecordsNothing) {
    // A balance above zero lets the comparison notice gold taken away as well as gold added.
    Currency::AddGold(7, "startingAmount");
    for (int i = 0; i < kNumStoreProducts; ++i) {
        // The cast needs the enumerators to run without gaps from 0 to kNumStoreProducts - 1.
        const auto p = static_cast<StoreProduct>(i);
        Payments::ScriptResult(PurchaseGiver::ProductId(p), Payments::Result::Refused);
    }
    // Taken after the gold and the scripted answers are in place, so that just the refused
    // purchases lie between the two snapshots.
    const auto before = Snapshot();
    for (int i = 0; i < kNumStoreProducts; ++i) Buy(static_cast<StoreProduct>(i));
    // Shows that each purchase did reach the payment step; otherwise the state would also be
    // unchanged if no request had gone out.
    EXPECT_EQ(Payments::Requests().size(), static_cast<size_t>(kNumStoreProducts));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(PurchaseGiverTest, SpendingHistoryAddsUpAndKeepsTheBiggest) {
    Buy(StoreProduct::GoldPack1);
    Buy(StoreProduct::GoldPack1);
    EXPECT_EQ(PlayerPrefs::GetString("IAP_HISTORY_IN_USD"), "5, 5, ");
    EXPECT_EQ(Pref("IAP_TOTAL_IN_USD"), 10);
    // Two equal purchases leave the biggest at 5 while the total grows to 10: it is a maximum, not
    // a sum.
    EXPECT_EQ(Pref("IAP_BIGGEST_IN_USD"), 5);
    Buy(StoreProduct::GoldPack3);
    Buy(StoreProduct::Ombrels5);
    EXPECT_EQ(PlayerPrefs::GetString("IAP_HISTORY_IN_USD"), "5, 5, 20, 2, ");
    EXPECT_EQ(Pref("IAP_BIGGEST_IN_USD"), 20);
    // The last purchase of 2 replaces the most recent amount but leaves the biggest at 20.
    EXPECT_EQ(Pref("IAP_MOST_RECENT_IN_USD"), 2);
    EXPECT_EQ(Pref("NUM_PURCHASES"), 4);
}

TEST_F(PurchaseGiverTest, RemoteBonusRaisesGoldPacksRoundingHalfToEven) {
    // The bonus is rounded by itself and then added: 10% of 1325 is 132.5, which goes to the even
    // 132 and gives 1457, whereas rounding the sum 1457.5 would give 1458. At 5% the 66.25 becomes
    // 66, hence 1391. A negative bonus counts as none, and package 6 stays at 100 even with a
    // bonus of 25.
    const struct {
        int bonus, pkg, gold;
    } cases[] = {{10, 4, 1457}, {0, 4, 1325}, {-5, 0, 100}, {50, 0, 150}, {25, 6, 100}, {10, 0, 110}, {5, 4, 1391}};
    for (auto c : cases) {
        PlayerPrefs::SetInt("TAPJOY_BONUS", c.bonus);
        EXPECT_EQ(PurchaseGiver::GetGoldAmountForPackage(c.pkg), c.gold) << c.bonus << "% of package " << c.pkg;
    }
}

TEST_F(PurchaseGiverTest, AdsAreRemovedOnceAndNeverSoldTwice) {
    Buy(StoreProduct::RemoveAds);
    Buy(StoreProduct::RemoveAds);
    // One request for two presses: the second is stopped before payment, not merely left without a
    // grant afterwards.
    EXPECT_EQ(Payments::Requests().size(), 1u);
    EXPECT_EQ(Currency::GetCurrentGold(), 100);
    EXPECT_EQ(Pref("NUM_PURCHASES"), 1);
    EXPECT_EQ(Pref("IAP_ADS_REMOVED"), 1);
}

TEST_F(PurchaseGiverTest, ScreensHearOfTheGrantAndTheBusyOverlaysGo) {
    auto& box = Listener("GetGoldBox", {"AddedGoldPackage", "AddedGoldAndCashPackage"});
    auto& offer = Listener("BonusOfferMsgBox", {"CompletedPurchase"});
    auto& hot = Listener("HotPurchaseBox", {"AddedGoldPackage"});
    auto& dealPack = Listener("DealPack", {"RecievedDeal"});
    auto& ombrel = Listener("OmbrelGame", {"PurchasedOmbrels"});
    // Two overlays, so that removing just the first one found would fail the check below.
    for (int i = 0; i < 2; ++i) engine.CreateObject("LoadingBox").SetTag(PurchaseGiver::LOADING_BOX_TAG);

    Buy(StoreProduct::GoldPack4);
    ASSERT_EQ(box.received.size(), 1u);
    EXPECT_EQ(box.received[0].first, "AddedGoldPackage");
    // The message carries the pack's position counted from 0, so GoldPack4 arrives as 3; deals
    // have their own count, in which Deal2 is 1.
    EXPECT_EQ(ValueAsInt(box.received[0].second), 3);
    EXPECT_TRUE(offer.Got("CompletedPurchase"));
    EXPECT_TRUE(hot.received.empty()) << "the free-gold box takes the notice when it is there";
    EXPECT_TRUE(engine.FindGameObjectsWithTag(PurchaseGiver::LOADING_BOX_TAG).empty());

    Buy(StoreProduct::BigWallet);
    EXPECT_EQ(box.received.back().first, "AddedGoldAndCashPackage");
    Buy(StoreProduct::Deal2);
    ASSERT_EQ(dealPack.received.size(), 1u);
    EXPECT_EQ(ValueAsInt(dealPack.received[0].second), 1);
    Buy(StoreProduct::Ombrels15);
    EXPECT_TRUE(ombrel.Got("PurchasedOmbrels"));

    // In a match there is no free-gold box: the quick purchase shows the gold at once.
    engine.Destroy(box.gameObject());
    // Gives the destroyed box a frame to leave the scene before the next purchase looks for a
    // receiver.
    Frames(1);
    Buy(StoreProduct::GoldPack1);
    // Exactly one message: the gold pack bought while the box existed did not reach this listener.
    ASSERT_EQ(hot.received.size(), 1u);
    EXPECT_EQ(ValueAsInt(hot.received[0].second), 0);
}

TEST_F(PurchaseGiverTest, ARefusalAlsoTakesTheBusyOverlayAway) {
    engine.CreateObject("LoadingBox").SetTag(PurchaseGiver::LOADING_BOX_TAG);
    // The refusal is scripted for this one product id; the overlay must go because an answer came,
    // whatever it says.
    Payments::ScriptResult(PurchaseGiver::ProductId(StoreProduct::GoldPack2), Payments::Result::Refused);
    Buy(StoreProduct::GoldPack2);
    EXPECT_TRUE(engine.FindGameObjectsWithTag(PurchaseGiver::LOADING_BOX_TAG).empty());
    EXPECT_EQ(Currency::GetCurrentGold(), 0);
}

}  // namespace
}  // namespace corvana
