/*
 * Earns and buys supplies in two ways, through rewarded videos counted towards packs and through
 * the supply shop's gold, free and video offers, then reads the outcome back from item counts,
 * gold, preferences and analytics events. The calls are static and their state lives in shared
 * stores, so each expected number is a running total within its test. The tests count on starting
 * with no items, no gold and no pack progress.
 */
#include <gtest/gtest.h>

#include "economy/Currency.h"
#include "economy/EconomyFixture.h"
#include "economy/Supplies.h"
#include "economy/SupplyShop.h"
#include "economy/VideoPacks.h"
#include "state/AppData.h"
#include "team/Players.h"

namespace corvana {
namespace {

using testing::EconomyTest;

class PacksTest : public EconomyTest {
protected:
    // The order is grip, chalk, protein, drink, and every expected array in these tests relies on
    // it.
    static std::array<int, 4> Counts() {
        return {Supplies::GetItemAmount(Supplies::GRIP), Supplies::GetItemAmount(Supplies::CHALK),
                Supplies::GetItemAmount(Supplies::PROTEIN), Supplies::GetItemAmount(Supplies::DRINK)};
    }
    // Keeps the order in which the events were sent, so front() is the first video or purchase and
    // back() the latest.
    static std::vector<EventAttributes> Attrs(const std::string& name) {
        std::vector<EventAttributes> out;
        for (const auto& e : AnalyticsSink::Events())
            if (e.name == name) out.push_back(e.attrs);
        return out;
    }
};

TEST_F(PacksTest, AllStarPackCompletesOnTheFifthVideoWithItsSuppliesAndPlayer) {
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(VideoPacks::VideoWatched(VideoPacks::kAllStar, false).completed);
        EXPECT_EQ(VideoPacks::Progress(VideoPacks::kAllStar), i);
    }
    EXPECT_EQ(Counts(), (std::array<int, 4>{0, 0, 0, 0})) << "no reward per video";
    const auto done = VideoPacks::VideoWatched(VideoPacks::kAllStar, false);
    EXPECT_TRUE(done.completed);
    EXPECT_TRUE(done.gavePlayer);
    EXPECT_EQ(Counts(), (std::array<int, 4>{10, 10, 10, 0}));
    EXPECT_TRUE(Players::IsStarterPurchased(false, 3));
    EXPECT_EQ(Players::GetActiveStarterNum(false), 3);
    EXPECT_EQ(VideoPacks::Progress(VideoPacks::kAllStar), 0);
    EXPECT_TRUE(VideoPacks::Completed(VideoPacks::kAllStar));
    const auto events = Attrs("self_video");
    ASSERT_EQ(events.size(), 5u);
    // The attribute is the progress left after the video: 1 after the first, but 0 after the
    // fifth, because completing the pack has already reset the count.
    EXPECT_EQ(events.front(), (EventAttributes{{"all_star", "1"}}));
    EXPECT_EQ(events.back(), (EventAttributes{{"all_star", "0"}}));

    // Watching on: the count restarts and a second completion gives supplies only.
    for (int i = 0; i < 5; ++i) VideoPacks::VideoWatched(VideoPacks::kAllStar, false);
    EXPECT_EQ(Counts(), (std::array<int, 4>{20, 20, 20, 0}));
}

TEST_F(PacksTest, ReplayBonusOnTheCompletingSuperStarVideo) {
    for (int i = 0; i < 7; ++i) VideoPacks::VideoWatched(VideoPacks::kSuperStar, false);
    // Set after seven videos and before the eighth, so ownership has to be looked up when the pack
    // completes.
    PlayerPrefs::SetInt("PLAYER_OWNED_5", 1);  // already owned: supplies only
    const auto done = VideoPacks::VideoWatched(VideoPacks::kSuperStar, true);
    EXPECT_TRUE(done.completed);
    EXPECT_FALSE(done.gavePlayer);
    EXPECT_EQ(Counts(), (std::array<int, 4>{17, 17, 17, 12}));
}

TEST_F(PacksTest, PropsPackGivesOneOfEachPerVideoAndNeverCompletes) {
    VideoPacks::VideoWatched(VideoPacks::kProps, false);
    VideoPacks::VideoWatched(VideoPacks::kProps, true);
    // The plain video gives 1 of each and the one with the replay flag 2, which makes 3.
    EXPECT_EQ(Counts(), (std::array<int, 4>{3, 3, 3, 3}));
    EXPECT_FALSE(VideoPacks::Completed(VideoPacks::kProps));
    // Both events carry the same attribute, so the replay flag changes the reward but not what is
    // reported.
    EXPECT_EQ(Attrs("self_video"), (std::vector<EventAttributes>{{{"one", "道具"}}, {{"one", "道具"}}}));
}

TEST_F(PacksTest, PackProgressIsStoredWithItsGrantInOneCommit) {
    VideoPacks::VideoWatched(VideoPacks::kSuperStar, false);
    EXPECT_FALSE(PlayerPrefs::Store().Dirty()) << "saved at once";
    // Parsing the stored string again checks what was written to the preferences, not the copy
    // held in memory.
    const auto stored = TolvinStudio::AppData::FromJson(PlayerPrefs::GetString("AppData"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->videoNum_shop[VideoPacks::kSuperStar], 1);
}

TEST_F(PacksTest, SupplyPacksChargeThreeTimesTheirBasePrice) {
    const auto& row = SupplyShop::Row();
    const SupplyShop::Pack& small = row[0];
    // A base price of 2 times 3 gives 6; the 24 below comes from a base of 8.
    EXPECT_EQ(SupplyShop::Price(small, Supplies::GRIP), 6);
    EXPECT_EQ(SupplyShop::Price(row[2], Supplies::CHALK), 24);

    // One gold short of the price of 6, so the refusal is tested right at its limit.
    Currency::AddGold(5, "iap");
    EXPECT_EQ(SupplyShop::BuyPack(small, Supplies::GRIP, false), SupplyShop::Outcome::NotEnoughGold);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::GRIP), 0);
    EXPECT_EQ(Currency::GetCurrentGold(), 5);
    EXPECT_TRUE(Attrs("self_store").empty()) << "no purchase event for a refused purchase";

    // Brings the balance to exactly 6: an equal balance is enough, and the purchase leaves 0.
    Currency::AddGold(1, "iap");
    int total = 0;
    EXPECT_EQ(SupplyShop::BuyPack(small, Supplies::GRIP, false, &total), SupplyShop::Outcome::Bought);
    EXPECT_EQ(Currency::GetCurrentGold(), 0);
    EXPECT_EQ(total, 5);
    EXPECT_EQ(Attrs("self_store"), (std::vector<EventAttributes>{{{"buy_id", "grip_小包"}}}));
}

TEST_F(PacksTest, FirstDrinkPackIsFreeOnceAndThenPriced) {
    const SupplyShop::Pack& small = SupplyShop::Row()[0];
    // The sample needs both the small pack and the drink; the next two checks change one of these
    // each and get false.
    EXPECT_TRUE(SupplyShop::IsFreeSample(small, Supplies::DRINK));
    EXPECT_FALSE(SupplyShop::IsFreeSample(small, Supplies::GRIP));
    EXPECT_FALSE(SupplyShop::IsFreeSample(SupplyShop::Row()[1], Supplies::DRINK));
    EXPECT_EQ(SupplyShop::BuyPack(small, Supplies::DRINK, true), SupplyShop::Outcome::ClaimedFree);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 3);
    EXPECT_EQ(Pref("RECEIVED_SAMPLE_4"), 1);
    EXPECT_FALSE(SupplyShop::IsFreeSample(small, Supplies::DRINK));
}

TEST_F(PacksTest, VideoPackAlwaysGivesDrinks) {
    EXPECT_EQ(SupplyShop::VideoWatched(false), 4);
    // The result is what this video gave, not the new stock: 4 and then 6 are returned, and the
    // stock ends at 10.
    EXPECT_EQ(SupplyShop::VideoWatched(true), 6);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 10);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::GRIP), 0);
}

}  // namespace
}  // namespace corvana
