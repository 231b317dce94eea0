/*
 * Declares static counting calls for gold, cash, ombrels and bags, all of which end in AddTo on
 * one preference key.
 */
#pragma once
#include <string>

namespace corvana {

/// Per-source counters of what was credited. They only grow, stay on the
/// device and nothing reads them back.
class RevenueTracker {
public:
    // The first four keys are prefixes: the tag "iap" on gold gives "GOLD_REV_iap", so each source
    // gets its own counter.
    static constexpr const char* GOLD_KEY = "GOLD_REV_";
    static constexpr const char* CASH_KEY = "CASH_REV_";
    static constexpr const char* OMBRELS_KEY = "OMBRELS_COLLECTED_";
    static constexpr const char* STANDARD_BAGS_KEY = "STANDARD_BAGS_COLLECTED_";
    // Complete keys, used without a tag. Changing a key's text leaves the old count behind.
    static constexpr const char* PREMIUM_BAGS_OPENED_KEY = "PREMIUM_BAGS_OPENED";
    static constexpr const char* DAILY_BAGS_OPENED_KEY = "DAILY_BAGS_OPENED";
    static constexpr const char* PURCHASED_BAG_KEY = "PURCHSED_BAG";

    static void AddedGold(int amount, const std::string& tag);
    static void AddedCash(int amount, const std::string& tag);
    static void AddedOmbrels(int amount, const std::string& tag);
    static void AddedStandardBags(int amount, const std::string& tag);
    static void OpenedPremiumBag();
    static void OpenedDailyBag();
    static void PurchasedBag();

private:
    static void AddTo(const std::string& key, int amount);
};

}  // namespace corvana
