/*
 * Rolls cards and buys bags with queued random numbers, then checks the cards, the balances and
 * the store. SetCardItem fills one card, RollBag fills a whole bag, and DealBag::Buy uses up an
 * owned bag or takes gold and returns the cards. Prizes are credited and items claimed during the
 * roll itself, not when a card is turned over. The order of draws is part of what is checked:
 * first the branch, then the kind of prize, then its tier or candidate. The last two tests work as
 * a pair across two processes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "economy/BagCardRoll.h"
#include "economy/Currency.h"
#include "economy/DealBag.h"
#include "economy/EconomyFixture.h"
#include "economy/Supplies.h"
#include "state/Stats.h"
#include "support/KilledRun.h"
#include "team/CustomItem.h"
#include "team/CustomItems.h"

namespace corvana {
namespace {

using testing::EconomyTest;

class BagTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The base SetUp has to come first, as the catalogue is attached to the fixture's engine.
        // The frame after it lets the catalogue start before a test searches its lists.
        catalogue = &CustomItems::Ensure(engine);
        Frames(1);
    }
    /// The position in a type's list of the first unowned item of a rarity.
    int FirstUnowned(int type, int goldValue) {
        // The position doubles as the item's num and as the candidate draw that hits it. A result
        // of -1 means that no unowned item of that value is left.
        const auto& list = catalogue->GetItems(type);
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->goldValue == goldValue && !list[i]->owned) return static_cast<int>(i);
        return -1;
    }
    CustomItems* catalogue = nullptr;
};

TEST_F(BagTest, CardAmountsFollowTheTierTable) {
    struct Case {
        int roll;
        int gold, cash, supply;          // standard bag
        int goldP, cashP, supplyP;       // premium bag
    };
    // Rolls are taken at both ends of each tier: 0-19, 20-69, 70-79, 80-89 and 90-99. Cash is 750
    // times and supplies are twice the gold figure of the same bag, so a roll of 70 gives 4 gold,
    // 3000 cash or 8 supplies, and in a premium bag 6, 4500 or 12.
    const Case cases[] = {
        {0, 1, 750, 2, 2, 1500, 4},     {19, 1, 750, 2, 2, 1500, 4},     {20, 2, 1500, 4, 3, 2250, 6},
        {69, 2, 1500, 4, 3, 2250, 6},   {70, 4, 3000, 8, 6, 4500, 12},   {79, 4, 3000, 8, 6, 4500, 12},
        {80, 6, 4500, 12, 9, 6750, 18}, {89, 6, 4500, 12, 9, 6750, 18}, {90, 8, 6000, 16, 12, 9000, 24},
        {99, 8, 6000, 16, 12, 9000, 24},
    };
    for (const Case& c : cases) {
        // Queues the roll anew for each call, so that all six amounts come from the same number.
        auto amount = [&](bool premium, bool cash, bool supply) {
            Random::QueueInts({c.roll});
            return BagCardRoll::GenerateAmount(premium, cash, supply, false);
        };
        EXPECT_EQ(amount(false, false, false), c.gold) << c.roll;
        EXPECT_EQ(amount(false, true, false), c.cash) << c.roll;
        EXPECT_EQ(amount(false, false, true), c.supply) << c.roll;
        EXPECT_EQ(amount(true, false, false), c.goldP) << c.roll;
        EXPECT_EQ(amount(true, true, false), c.cashP) << c.roll;
        EXPECT_EQ(amount(true, false, true), c.supplyP) << c.roll;
    }
}

TEST_F(BagTest, ExampleCardsShowOnlyTheUpperTiers) {
    // The first roll is drawn and replaced by one in [80, 100) (premium) or [65, 100).
    Random::QueueInts({0, 0});
    // The second queued 0 lies below the range and comes out as its low end, 80. That is tier 6,
    // worth 9 gold in a premium bag.
    EXPECT_EQ(BagCardRoll::GenerateAmount(true, false, false, true), 9) << "premium examples start at tier 6";
    Random::QueueInts({0, 0});
    // A roll of 65 still lies in the 20 to 69 tier, hence 2 gold.
    EXPECT_EQ(BagCardRoll::GenerateAmount(false, false, false, true), 2) << "standard examples start at 65";
    Random::QueueInts({0, 99});
    EXPECT_EQ(BagCardRoll::GenerateAmount(true, true, false, true), 9000);
}

TEST_F(BagTest, TheFirstRollPicksCurrencyItemOrSupply) {
    struct Case {
        int r0, r1, r2;
        int gold, cash, supplyType, supplyAmount;
        bool item;
    };
    // currency: roll, cash roll, tier; supply: roll, type, tier.
    const Case cases[] = {
        {50, 49, 20, 2, 0, 0, 0, false},
        {99, 50, 95, 0, 6000, 0, 0, false},
        {25, 1, 0, 0, 0, Supplies::GRIP, 2, false},
        {49, 4, 75, 0, 0, Supplies::DRINK, 8, false},
    };
    // Rolls of 50 and up give currency and 25 to 49 give supplies; lower ones, such as the 10 used
    // further down, take the item branch. In the currency branch a second draw of 49 still means
    // gold and 50 means cash.
    for (const Case& c : cases) {
        BagCardContents card;
        Random::QueueInts({c.r0, c.r1, c.r2});
        EXPECT_EQ(BagCardRoll::SetCardItem(card, false, false, false, catalogue), c.item);
        EXPECT_EQ(card.goldAmount, c.gold);
        EXPECT_EQ(card.cashAmount, c.cash);
        EXPECT_EQ(card.supplyType, c.supplyType);
        EXPECT_EQ(card.supplyAmount, c.supplyAmount);
        // Drops draws a case has not used, so that they cannot feed the next one.
        Random::ClearQueues();
    }
}

TEST_F(BagTest, LargePrizesMarkTheirCards) {
    // The same card takes all three rolls, so SetCardItem also has to clear old marks: the small
    // cash prize must switch off what the 4 gold switched on.
    BagCardContents card;
    Random::QueueInts({60, 10, 70});  // gold, tier 4: more than 3 is large
    BagCardRoll::SetCardItem(card, false, false, false, catalogue);
    EXPECT_EQ(card.goldAmount, 4);
    EXPECT_TRUE(card.largeAmount && card.playChime && card.premiumIcon);
    Random::QueueInts({60, 60, 20});  // cash 1500: small
    BagCardRoll::SetCardItem(card, false, false, false, catalogue);
    EXPECT_FALSE(card.largeAmount || card.playChime || card.premiumIcon);
    Random::QueueInts({30, 2, 70});  // chalk x8: more than 7 glows
    BagCardRoll::SetCardItem(card, false, false, false, catalogue);
    EXPECT_TRUE(card.playChime && card.premiumIcon);
}

// A standard bag spends an extra draw on the value band, so its queue holds four numbers where the
// premium one below holds three.
TEST_F(BagTest, ItemRollsClaimAnUnownedItemOfTheBand) {
    // Item branch, shoes, the low band [0, 5] by the standard bag's further roll.
    const int shoe = FirstUnowned(CustomItems::SHOES, 5);
    ASSERT_GE(shoe, 0);
    BagCardContents card;
    Random::QueueInts({10, CustomItems::SHOES, 20, shoe});  // roll, type, band roll, candidate
    EXPECT_TRUE(BagCardRoll::SetCardItem(card, false, false, false, catalogue));
    ASSERT_TRUE(card.customItem);
    EXPECT_EQ(card.customItem->num, shoe);
    EXPECT_TRUE(card.customItem->owned);
    // The claim is written to the store during the roll, so the item is owned even if the card is
    // never turned over.
    EXPECT_EQ(Pref(CustomItem::OwnedKey(CustomItems::SHOES, shoe)), 1);
    EXPECT_EQ(Pref("NEW_CUSTOM_ITEM"), 1);
    EXPECT_FALSE(card.rareIcon);

    // A premium bag looks in [10, 999] only; a rare item gets its marks.
    const int ball = FirstUnowned(CustomItems::BALL, 15);
    Random::QueueInts({0, CustomItems::BALL, ball});
    EXPECT_TRUE(BagCardRoll::SetCardItem(card, true, false, false, catalogue));
    ASSERT_TRUE(card.customItem);
    EXPECT_EQ(card.customItem->num, ball);
    EXPECT_TRUE(card.rareIcon && card.premiumIcon && card.playChime);

    // Example cards show an item but claim nothing.
    const int jersey = FirstUnowned(CustomItems::JERSEY, 10);
    // A band roll of 70 leaves the low band, so an item of value 10 can come up; the 20 used for
    // the shoes limits the value to 5.
    Random::QueueInts({0, CustomItems::JERSEY, 70, jersey});
    EXPECT_TRUE(BagCardRoll::SetCardItem(card, false, false, true, catalogue));
    ASSERT_TRUE(card.customItem);
    EXPECT_FALSE(card.customItem->owned);
}

TEST_F(BagTest, WithEveryItemOfATypeOwnedTheItemRollBecomesCurrency) {
    // With the whole type claimed, each candidate drawn is already owned. The later draws are not
    // queued, so the test can ask only for some gold or cash, not for a fixed amount.
    for (const auto& item : catalogue->GetItems(CustomItems::ARM_BAND)) item->Claim();
    BagCardContents card;
    Random::QueueInts({0, CustomItems::ARM_BAND});  // the candidates then all fail
    EXPECT_TRUE(BagCardRoll::SetCardItem(card, true, false, false, catalogue)) << "the item branch was taken";
    EXPECT_FALSE(card.customItem);
    EXPECT_TRUE(card.goldAmount > 0 || card.cashAmount > 0);
    EXPECT_TRUE(card.itemBranch);
}

// Tier roll 20 gives 3 gold in a premium bag, so the first three cards bring 9. A roll of 99 would
// mean currency again, but the 0 put in its place leads to the item branch. The candidates are
// left to chance and may all fail, in which case the card pays currency, so its gold is added to
// the 9.
TEST_F(BagTest, ABagWhoseFirstCardsMissTheItemsForcesItsLastCard) {
    // Three currency cards (roll, cash roll, tier each), then the forced card
    // draws its roll, which is replaced by 0.
    Random::QueueInts({60, 10, 20, 60, 10, 20, 60, 10, 20, 99, CustomItems::BALL});
    const auto cards = BagCardRoll::RollBag(true, 4, catalogue);
    ASSERT_EQ(cards.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cards[static_cast<size_t>(i)].goldAmount, 3);
    EXPECT_TRUE(cards[3].itemBranch);
    EXPECT_EQ(Currency::GetCurrentGold(), 9 + cards[3].goldAmount) << "everything is credited at the roll";
}

// An owned bag is used up before gold is asked for, and PURCHSED_BAG then stays 0. Taking the
// discount pays gold although a bag is owned, so that bag is still there afterwards.
TEST_F(BagTest, BuyingUsesAnOwnedBagUnlessTheDiscountIsTaken) {
    DealBag::AddStandardBag("bonusReward");
    Currency::AddGold(10, "iap");
    const auto owned = DealBag::Buy(DealBag::STANDARD, false, catalogue);
    EXPECT_EQ(owned.outcome, DealBag::Outcome::Opened);
    EXPECT_EQ(DealBag::GetNumStandardBags(), 0);
    EXPECT_EQ(Pref("PURCHSED_BAG"), 0);

    DealBag::AddStandardBag("bonusReward");
    // Read only now, because the cards of the first bag may already have added gold.
    const int goldBefore = Currency::GetCurrentGold();
    const auto discounted = DealBag::Buy(DealBag::STANDARD, true, catalogue);
    ASSERT_EQ(discounted.outcome, DealBag::Outcome::Opened);
    // The cards credit their gold within the same call, so their sum has to be taken into account
    // before the price of 8 can be seen in the balance.
    int cardGold = 0;
    for (const auto& c : discounted.cards) cardGold += c.goldAmount;
    EXPECT_EQ(Currency::GetCurrentGold(), goldBefore - 8 + cardGold) << "8 gold even with a bag owned";
    EXPECT_EQ(DealBag::GetNumStandardBags(), 1);
    EXPECT_EQ(Pref("PURCHSED_BAG"), 1);

    std::vector<EventAttributes> bags;
    for (const auto& e : AnalyticsSink::Events())
        if (e.name == "self_bag") bags.push_back(e.attrs);
    // A buy_way of 1 marks an owned bag being used and 2 marks one paid for with gold.
    EXPECT_EQ(bags, (std::vector<EventAttributes>{{{"buy_id", "普通"}, {"buy_way", "1"}},
                                                  {{"buy_id", "普通"}, {"buy_way", "2"}}}));
}

TEST_F(BagTest, ShortGoldAndAnUnavailableDailyBagChangeNothing) {
    // 14 is one short of the premium price of 15, and the single win set next is one short of the
    // two that make the daily bag available.
    Currency::AddGold(14, "iap");
    PlayerPrefs::SetInt(Stats::NUM_WINS_KEY, 1);
    const auto before = Snapshot();
    EXPECT_EQ(DealBag::Buy(DealBag::PREMIUM, false, catalogue).outcome, DealBag::Outcome::NeedGold);
    EXPECT_EQ(DealBag::Buy(DealBag::DAILY, false, catalogue).outcome, DealBag::Outcome::NotAvailable);
    // Comparing the whole store, not just the balance, shows that a refused purchase leaves no
    // trace such as a timestamp or a counter.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(EventCount("self_bag"), 0);

    PlayerPrefs::SetInt(Stats::NUM_WINS_KEY, 2);
    const auto daily = DealBag::Buy(DealBag::DAILY, false, catalogue);
    EXPECT_EQ(daily.outcome, DealBag::Outcome::Opened);
    EXPECT_FALSE(daily.cards.empty());
    // The next daily bag is due after 86200 seconds, 200 short of a full day.
    EXPECT_EQ(Pref(DealBag::NEXT_DAILY_BAG_TS_KEY), kNow + 86200);
}

// A bag opened in one run and never turned over: killed hard, the next run
// finds the spend and every card's contents in the store.
TEST(BagDurability, KillingTheGameBetweenOpeningAndFlippingLosesNothing) {
    // The process id keeps test runs going on at the same time apart. A directory left under the
    // same id is removed first, so the killed run starts with an empty store.
    const auto dir = std::filesystem::temp_directory_path() / ("corvana-bagkill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The string must match the suite and test name of the run below exactly, since that is how
    // the other process picks what to execute.
    ASSERT_TRUE(corvana::testing::RunKilled("BagDurability.KilledRunOpensABagAndDies", dir.string()));
    const std::vector<int> expected = corvana::testing::ReadKilledRunReport(dir.string());
    // The report holds gold, cash and whether the bag opened, in that order. Its size is asserted
    // first because the entries are read by index.
    ASSERT_EQ(expected.size(), 3u);
    ASSERT_EQ(expected[2], 1);

    // Opens the database file without an engine, so the checks see just what had reached the disk
    // when the run died.
    PrefStore disk((dir / "prefs.sqlite3").string());
    EXPECT_EQ(disk.GetInt("GOLD"), expected[0]);
    EXPECT_EQ(disk.GetInt("CASH"), expected[1]);
    EXPECT_EQ(disk.GetInt("GOLD_REV_iap"), 40);
    // The balance has to add up from its sources: 40 granted, 15 spent, plus the gold from the
    // cards. Cash has no other source in this run, so all of it must be booked to the bag.
    EXPECT_EQ(disk.GetInt("GOLD"), 40 - 15 + disk.GetInt("GOLD_REV_bag")) << "the spend and the cards' gold";
    EXPECT_EQ(disk.GetInt("CASH"), disk.GetInt("CASH_REV_bag"));
    std::filesystem::remove_all(dir);
}

// The dying run: buys a premium bag, ends the frame (its writes one commit)
// and dies before any card is turned over.
TEST(BagDurability, KilledRunOpensABagAndDies) {
    const char* dir = corvana::testing::KilledRunDir();
    // An ordinary test run has no such directory, so the test skips there instead of killing the
    // whole test program.
    if (dir == nullptr) GTEST_SKIP() << "started only by KillingTheGameBetweenOpeningAndFlippingLosesNothing";
    Engine engine({.headless = true, .dataDir = dir});
    CustomItems& items = CustomItems::Ensure(engine);
    // Starts the scene, so that the catalogue is ready before the bag is bought.
    engine.Frame(0);
    Currency::AddGold(40, "iap");
    // Closes the frame with the gold grant, which leaves the purchase in a frame and a commit of
    // its own.
    engine.Frame(1 / 60.f);
    const auto bag = DealBag::Buy(DealBag::PREMIUM, false, &items);
    // The purchase reaches the store at the end of this frame, so the frame has to come before the
    // kill.
    engine.Frame(1 / 60.f);
    corvana::testing::WriteKilledRunReport(
        dir, {Currency::GetCurrentGold(), Currency::GetCurrentCash(), bag.outcome == DealBag::Outcome::Opened});
    corvana::testing::DieNow();
}

}  // namespace
}  // namespace corvana
