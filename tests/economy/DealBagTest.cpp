/*
 * Checks when the daily bag can be taken and how owned bags are counted and used up. Time comes
 * from session->currentTimestamp, which the tests move by hand; wins and counts are planted in
 * PlayerPrefs, where most results are read back too.
 */
#include <gtest/gtest.h>

#include <climits>

#include "economy/DealBag.h"
#include "economy/EconomyFixture.h"
#include "state/Stats.h"

namespace corvana {
namespace {

using testing::EconomyTest;

class DealBagTest : public EconomyTest {};

TEST_F(DealBagTest, DailyBagComesFromTheSecondWinAndThenJustUnderADayApart) {
    PlayerPrefs::SetInt(Stats::NUM_WINS_KEY, 1);
    // Ten days on, so that only the win count can be holding the bag back.
    session->currentTimestamp = kNow + 10 * 86400;
    EXPECT_EQ(DealBag::GetNumDailyBags(), 0) << "one win is never enough";
    EXPECT_FALSE(DealBag::UseDailyBag());
    EXPECT_EQ(Pref(DealBag::NEXT_DAILY_BAG_TS_KEY), 0);

    PlayerPrefs::SetInt(Stats::NUM_WINS_KEY, 2);
    EXPECT_EQ(DealBag::GetNumDailyBags(), 1) << "available at once when never opened";
    const int opened = session->currentTimestamp;
    EXPECT_TRUE(DealBag::UseDailyBag());
    EXPECT_EQ(Pref(DealBag::NEXT_DAILY_BAG_TS_KEY), opened + 86200);
    EXPECT_EQ(Pref("DAILY_BAGS_OPENED"), 1);
    EXPECT_FALSE(DealBag::UseDailyBag()) << "a second daily bag the same day is refused";
    EXPECT_EQ(Pref("DAILY_BAGS_OPENED"), 1);

    // The next bag is due 86200 seconds after the last, 200 short of a day, and is already
    // available with 2 seconds to go: at 86197 there are 3 left and no bag, at 86198 there are 2
    // and one bag. The remaining time is not cut off at zero, so at 86400 it is -200.
    const struct {
        int after, bags;
    } waits[] = {{86197, 0}, {86198, 1}, {86200, 1}, {86400, 1}};
    for (auto w : waits) {
        session->currentTimestamp = opened + w.after;
        EXPECT_EQ(DealBag::GetNumDailyBags(), w.bags) << w.after;
        EXPECT_EQ(DealBag::SecondsUntilDailyBagAvailable(), 86200 - w.after);
    }
}

TEST_F(DealBagTest, OwnedBagsAreTakenOnlyWhileThereAreAny) {
    DealBag::AddStandardBags(2, "ombrel");
    DealBag::AddStandardBag("bonusReward");
    EXPECT_EQ(DealBag::GetNumStandardBags(), 3);
    EXPECT_EQ(Pref("STANDARD_BAGS_COLLECTED_ombrel"), 2);
    EXPECT_EQ(Pref("STANDARD_BAGS_COLLECTED_bonusReward"), 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(DealBag::UseStandardBag());
    EXPECT_FALSE(DealBag::UseStandardBag());
    EXPECT_EQ(DealBag::GetNumStandardBags(), 0);

    PlayerPrefs::SetInt(DealBag::NUM_PREMIUM_BAGS_KEY, 1);  // season prizes write the count directly
    EXPECT_TRUE(DealBag::UsePremiumBag());
    EXPECT_FALSE(DealBag::UsePremiumBag());
    EXPECT_EQ(Pref("PREMIUM_BAGS_OPENED"), 1);
}

TEST_F(DealBagTest, BagCountSaturatesAndLogsAtTheLimit) {
    // INT_MAX - 1 plus 5 does not fit an int, so the count stops at INT_MAX.
    PlayerPrefs::SetInt(DealBag::NUM_STANDARD_BAGS_KEY, INT_MAX - 1);
    DealBag::AddStandardBags(5, "ombrel");
    EXPECT_EQ(DealBag::GetNumStandardBags(), INT_MAX);
    EXPECT_FALSE(Log::Captured().empty());
}

}  // namespace
}  // namespace corvana
