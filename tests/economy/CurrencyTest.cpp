/*
 * Checks the player's balances, the per-source counters and the supply counts by calling the
 * economy functions and reading the results back through getters or straight from PlayerPrefs.
 * Both look at the same stored values, so a test can plant a balance with SetInt and then run the
 * code on it. GoogleTest builds a new fixture, and with it a new Engine, for each test, and the
 * expected totals count on starting with nothing stored.
 */
#include <gtest/gtest.h>

#include <climits>

#include "economy/Currency.h"
#include "economy/RevenueTracker.h"
#include "economy/Supplies.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace corvana {
namespace {

class EconomyTest : public ::testing::Test {
protected:
    Engine engine{{.headless = true, .dataDir = ""}};
};

TEST_F(EconomyTest, LevelAndProgressFollowFiveHundredXpPerLevel) {
    struct Case {
        int xp;
        int level;
        float progress;
    };
    // The level is xp / 500 + 1 in whole numbers and the progress is the remainder over 500. 1499
    // gives 2 + 1 = level 3 and 499 / 500 = 0.998; 500 has just entered level 2, so its progress
    // is 0.
    const Case cases[] = {{0, 1, 0.f}, {225, 1, 0.45f}, {499, 1, 0.998f}, {500, 2, 0.f}, {999, 2, 0.998f},
                          {1499, 3, 0.998f}, {25000, 51, 0.f}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("XP", c.xp);
        EXPECT_EQ(Currency::GetXpLevelForXp(c.xp), c.level) << c.xp;
        EXPECT_EQ(Currency::GetCurrentXpLevel(), c.level) << c.xp;
        EXPECT_FLOAT_EQ(Currency::GetCurrentXpLevelProgress(), c.progress) << c.xp;
    }
}

TEST_F(EconomyTest, CashGoldPriceRoundsHalfToEvenAndRaisesOnlyZero) {
    struct Case {
        int cash, cap, gold;
    };
    // The price is cash / 400 with halves going to the even neighbour: 600 is 1.5 and gives 2,
    // 1000 is 2.5 and also gives 2. A result of zero becomes 1, as for 200, but -1000 stays at -2.
    // Only a positive cap applies: 4000 costs 10, cut to 5 by a cap of 5 and left alone by 0 or
    // -3.
    const Case cases[] = {{200, 0, 1},   {600, 0, 2},   {1000, 0, 2}, {1400, 0, 4},  {399, 0, 1},
                          {4000, 5, 5},  {4000, 0, 10}, {4000, -3, 10}, {0, 0, 1},   {100, 0, 1},
                          {1800, 0, 4},  {-1000, 0, -2}, {36000, 0, 90}, {36000, 100, 90}};
    for (const Case& c : cases) EXPECT_EQ(Currency::GetCashGoldPrice(c.cash, c.cap), c.gold) << c.cash << "/" << c.cap;
}

TEST_F(EconomyTest, AddsReturnTheNewTotalAndCountTheirSource) {
    EXPECT_EQ(Currency::AddGold(10, "iap"), 10);
    EXPECT_EQ(Currency::AddGold(5, "iap"), 15);
    EXPECT_EQ(Currency::AddCash(300, "gameResults"), 300);
    EXPECT_EQ(Currency::AddOmbrels(2, "video"), 2);
    EXPECT_EQ(Currency::AddXp(40), 40);
    EXPECT_EQ(Currency::GetCurrentGold(), 15);
    EXPECT_EQ(Currency::GetCurrentCash(), 300);
    EXPECT_EQ(Currency::GetNumOmbrels(), 2);
    EXPECT_EQ(Currency::GetCurrentXp(), 40);
    // A counter's key is a prefix plus the source name, so the 10 and 5 from iap add up to 15.
    // AddXp takes no source.
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD_REV_iap"), 15);
    EXPECT_EQ(PlayerPrefs::GetInt("CASH_REV_gameResults"), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("OMBRELS_COLLECTED_video"), 2);

    // A zero credit still creates its counter.
    EXPECT_FALSE(PlayerPrefs::HasKey("GOLD_REV_levelUp"));
    Currency::AddGold(0, "levelUp");
    EXPECT_TRUE(PlayerPrefs::HasKey("GOLD_REV_levelUp"));
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD_REV_levelUp"), 0);
}

TEST_F(EconomyTest, OtherCountersAddOneOrTheBagCount) {
    RevenueTracker::AddedStandardBags(2, "bonusReward");
    RevenueTracker::AddedStandardBags(1, "bonusReward");
    RevenueTracker::OpenedPremiumBag();
    RevenueTracker::OpenedPremiumBag();
    RevenueTracker::OpenedDailyBag();
    RevenueTracker::PurchasedBag();
    EXPECT_EQ(PlayerPrefs::GetInt("STANDARD_BAGS_COLLECTED_bonusReward"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("PREMIUM_BAGS_OPENED"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("DAILY_BAGS_OPENED"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PURCHSED_BAG"), 1);
}

TEST_F(EconomyTest, SpendingReportsShortagesAndChangesNothingThen) {
    PlayerPrefs::SetInt("CASH", 500);
    // Spending is all or nothing: 501 out of 500 fails and leaves the balance, 0 succeeds, and the
    // exact balance may be spent.
    EXPECT_FALSE(Currency::SpendCash(501));
    EXPECT_EQ(Currency::GetCurrentCash(), 500);
    EXPECT_TRUE(Currency::SpendCash(0));
    EXPECT_TRUE(Currency::SpendCash(500));
    EXPECT_EQ(Currency::GetCurrentCash(), 0);

    EXPECT_TRUE(Currency::IsSpendGold(0));
    EXPECT_FALSE(Currency::IsSpendGold(1));
    PlayerPrefs::SetInt("GOLD", 6);
    // With 6 gold held, a zero, an unaffordable and a negative amount each leave the balance
    // alone. SpendCash differs on negatives: the clamping test shows it accepting -1.
    Currency::SpendGold(0, "player");
    Currency::SpendGold(7, "player");
    Currency::SpendGold(-2, "player");
    EXPECT_EQ(Currency::GetCurrentGold(), 6);
    Currency::SpendGold(6, "player");
    EXPECT_EQ(Currency::GetCurrentGold(), 0);
    // Spending is never counted as a source.
    EXPECT_FALSE(PlayerPrefs::HasKey("GOLD_REV_player"));

    EXPECT_FALSE(Currency::UseOmbrel());
    EXPECT_EQ(Currency::GetNumOmbrels(), 0);
    Currency::AddOmbrels(1, "levelUp");
    EXPECT_TRUE(Currency::UseOmbrel());
    EXPECT_FALSE(Currency::UseOmbrel());
}

TEST_F(EconomyTest, BalancesClampAtTheIntRangeInsteadOfWrapping) {
    Log::SetCapture(true);
    Log::ClearCaptured();
    PlayerPrefs::SetInt("GOLD", INT_MAX - 5);
    EXPECT_EQ(Currency::AddGold(10, "iap"), INT_MAX);
    EXPECT_EQ(Currency::GetCurrentGold(), INT_MAX);
    EXPECT_NE(Log::Captured().find("overflows"), std::string::npos);

    PlayerPrefs::SetInt("CASH", INT_MIN + 1);
    EXPECT_EQ(Currency::AddCash(-10, "test"), INT_MIN);
    // The source counter has a clamp of its own. CASH is at INT_MIN here, so only the counter
    // stands at its limit when 1 is added.
    PlayerPrefs::SetInt("CASH_REV_iap", INT_MAX);
    Currency::AddCash(1, "iap");
    EXPECT_EQ(PlayerPrefs::GetInt("CASH_REV_iap"), INT_MAX);

    PlayerPrefs::SetInt("ITEM_4", INT_MAX);
    EXPECT_EQ(Supplies::AddItem(Supplies::DRINK, 1), INT_MAX);
    // A negative spend that would pass the top is clamped too.
    PlayerPrefs::SetInt("CASH", INT_MAX);
    EXPECT_TRUE(Currency::SpendCash(-1));
    EXPECT_EQ(Currency::GetCurrentCash(), INT_MAX);
    // Capture stays on until switched off, so it is reset for the tests that follow. The checks
    // above are EXPECTs, which let the test reach this line even after a failure.
    Log::SetCapture(false);
}

TEST_F(EconomyTest, StartingAmountsGrantBalancesButNoSupplies) {
    Currency::SetStartingAmounts();
    EXPECT_EQ(Currency::GetCurrentXp(), 225);
    EXPECT_EQ(Currency::GetCurrentXpLevel(), 1);
    EXPECT_EQ(Currency::GetCurrentCash(), 500);
    EXPECT_EQ(Currency::GetCurrentGold(), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("CASH_REV_startingAmount"), 500);
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD_REV_startingAmount"), 6);
    // Supplies have their own SetStartingAmounts. The loop relies on the type numbers running
    // without gaps from OXYGEN to DRINK.
    for (int type = Supplies::OXYGEN; type <= Supplies::DRINK; ++type) EXPECT_EQ(Supplies::GetItemAmount(type), 0);
}

TEST_F(EconomyTest, LevelRewardsAreZeroGoldZeroCashOneBall) {
    EXPECT_EQ(Currency::GetCurrentXpLevelGoldReward(), 0);
    EXPECT_EQ(Currency::GetCurrentXpLevelCashReward(), 0);
    EXPECT_EQ(Currency::GetCurrentXpLevelOmbrelsReward(), 1);
}

TEST_F(EconomyTest, SuppliesCountUseAndMapPowerupSlots) {
    Supplies::SetStartingAmounts();
    EXPECT_EQ(PlayerPrefs::GetInt("ITEM_1"), 31);
    EXPECT_EQ(PlayerPrefs::GetInt("ITEM_2"), 20);
    EXPECT_EQ(PlayerPrefs::GetInt("ITEM_3"), 43);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 0);

    EXPECT_EQ(Supplies::AddItem(Supplies::DRINK, 3), 3);
    // Asking for more than is held takes nothing: 4 out of 3 fails and leaves 3.
    EXPECT_FALSE(Supplies::UseItem(Supplies::DRINK, 4));
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 3);
    EXPECT_TRUE(Supplies::UseItem(Supplies::DRINK, 3));
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 0);
    EXPECT_FALSE(Supplies::UseItem(Supplies::DRINK, 1));

    // Powerup slots 0 to 2 map to a supply; a number outside them, such as 3 or -1, gives 0.
    const int slots[][2] = {{0, Supplies::GRIP}, {1, Supplies::CHALK}, {2, Supplies::PROTEIN}, {3, 0}, {-1, 0}};
    for (auto [slot, type] : slots) EXPECT_EQ(Supplies::GetSupplyByPowerupNum(slot), type) << slot;
    EXPECT_STREQ(Supplies::NAMES_FOR_LOGGING[Supplies::PROTEIN], "protein");
}

}  // namespace
}  // namespace corvana
