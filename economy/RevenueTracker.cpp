/*
 * Adds each credited amount to an int preference whose key is a fixed prefix plus the caller's
 * source tag; bag openings and purchases count by one under a fixed key.
 */
#include "economy/RevenueTracker.h"

#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"

namespace corvana {

// The sum goes through CheckedAdd, so a counter near the int limit does not wrap around.
void RevenueTracker::AddTo(const std::string& key, int amount) {
    PlayerPrefsHelper::SetInt(key, CheckedAdd(PlayerPrefs::GetInt(key), amount), true);
}

void RevenueTracker::AddedGold(int amount, const std::string& tag) { AddTo(GOLD_KEY + tag, amount); }
void RevenueTracker::AddedCash(int amount, const std::string& tag) { AddTo(CASH_KEY + tag, amount); }
void RevenueTracker::AddedOmbrels(int amount, const std::string& tag) { AddTo(OMBRELS_KEY + tag, amount); }
void RevenueTracker::AddedStandardBags(int amount, const std::string& tag) {
    AddTo(STANDARD_BAGS_KEY + tag, amount);
}
void RevenueTracker::OpenedPremiumBag() { AddTo(PREMIUM_BAGS_OPENED_KEY, 1); }
void RevenueTracker::OpenedDailyBag() { AddTo(DAILY_BAGS_OPENED_KEY, 1); }
void RevenueTracker::PurchasedBag() { AddTo(PURCHASED_BAG_KEY, 1); }

}  // namespace corvana
