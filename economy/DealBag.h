#pragma once
#include <string>

namespace corvana {

/// The owned bag counts and the free daily bag, read and written at once in
/// the preference store. The bag shop and the bag-opening screen build on
/// this; the reward boxes and the Ombrel prizes credit bags through it.
class DealBag {
public:
    static constexpr const char* NUM_STANDARD_BAGS_KEY = "NUM_STANDARD_BAGS";
    static constexpr const char* NUM_PREMIUM_BAGS_KEY = "NUM_PREMIUM_BAGS";
    /// Game-clock second from which the daily bag is available again (0: never opened).
    static constexpr const char* NEXT_DAILY_BAG_TS_KEY = "NEXT_DAILY_BAG_TS";
    /// Seconds from one daily bag to the next (just under a day).
    static constexpr int kDailyBagInterval = 86200;
    /// The daily bag counts as available this many seconds early.
    static constexpr int kDailyBagSlack = 3;
    /// Lifetime wins before the first daily bag.
    static constexpr int kDailyBagMinWins = 2;

    static int GetNumStandardBags();
    static int GetNumPremiumBags();
    /// May be negative: the bag has been waiting that long.
    static int SecondsUntilDailyBagAvailable();
    /// 1 from the second lifetime win on whenever the wait is under 3 s, else 0.
    static int GetNumDailyBags();

    /// Credits standard bags and their source counter; the count saturates and logs at the int limits.
    static void AddStandardBags(int amount, const std::string& tag);
    static void AddStandardBag(const std::string& tag) { AddStandardBags(1, tag); }
    /// Take one owned bag; false and nothing written when none is owned.
    static bool UseStandardBag();
    static bool UsePremiumBag();
    /// Starts the next daily wait (also sent to the back-end) and counts the
    /// opening; false and nothing written while the daily bag is not available.
    static bool UseDailyBag();
};

}  // namespace corvana
