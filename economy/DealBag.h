#pragma once
#include <array>
#include <string>
#include <vector>

#include "economy/BagCardRoll.h"

namespace corvana {

class CustomItems;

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

    // ---- the bag shop ----
    static constexpr int STANDARD = 0, PREMIUM = 1, DAILY = 2;
    static constexpr std::array<const char*, 3> titles{"普通", "高级", "免费"};
    /// Gold prices (0 or less: a cash price of that size), full and discounted.
    static constexpr std::array<int, 3> goldPrices{10, 15, 0};
    static constexpr std::array<int, 3> goldPricesDiscounted{8, 12, 0};
    /// Cards in every bag.
    static constexpr int kCardsPerBag = 4;

    enum class Outcome { Opened, NeedGold, NeedCash, NotAvailable };
    struct Purchase {
        Outcome outcome = Outcome::NotAvailable;
        int kind = STANDARD;
        bool discounted = false;
        /// The price asked (gold, or cash for a cash-priced bag).
        int price = 0;
        bool cashPrice = false;
        /// The bag's cards, rolled and already granted.
        std::vector<BagCardContents> cards;
    };
    /// Buys or opens one bag of a kind: an owned bag is used unless the
    /// discounted offer is taken; the daily bag only while available; else
    /// it is paid in gold (or cash). On success the bag is rolled and every
    /// card granted in the same frame as the spend, so a quit before the
    /// cards are turned loses nothing; "self_bag" is sent.
    static Purchase Buy(int kind, bool useDiscount, CustomItems* catalogue);
    /// Pays the missing cash of a cash-priced bag in gold, then buys it;
    /// NeedGold when the gold is short.
    static Purchase ExchangeGoldForCashAndBuy(int kind, bool discounted, CustomItems* catalogue);
};

}  // namespace corvana
