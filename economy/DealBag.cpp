/*
 * Keeps the owned bag counts and the daily wait, and carries a bag purchase from payment to
 * granted cards. Buy first settles how the bag is paid for, by an owned bag, the daily bag, gold
 * or cash, and returns early if that fails. Only then does it roll and grant the cards through
 * BagCardRoll and report the opening. ExchangeGoldForCashAndBuy tops up the cash and then goes
 * through Buy as well.
 */
#include "economy/DealBag.h"

#include "economy/Currency.h"
#include "economy/RevenueTracker.h"
#include "online/AchievementsManager.h"
#include "online/EventContrl.h"
#include "online/PlayFabManager.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"
#include "state/SessionVars.h"
#include "state/Stats.h"

namespace corvana {

namespace {

// Without a session the clock reads 0, so the daily wait becomes the whole stored timestamp.
int Now() {
    SessionVars* session = SessionVars::Instance();
    return session ? session->currentTimestamp : 0;
}

bool TakeOne(const char* key) {
    const int count = PlayerPrefs::GetInt(key);
    if (count <= 0) return false;
    PlayerPrefsHelper::SetInt(key, count - 1, true);
    return true;
}

}  // namespace

int DealBag::GetNumStandardBags() { return PlayerPrefs::GetInt(NUM_STANDARD_BAGS_KEY); }
int DealBag::GetNumPremiumBags() { return PlayerPrefs::GetInt(NUM_PREMIUM_BAGS_KEY); }

int DealBag::SecondsUntilDailyBagAvailable() {
    return CheckedSub(PlayerPrefs::GetInt(NEXT_DAILY_BAG_TS_KEY), Now());
}

int DealBag::GetNumDailyBags() {
    // The slack makes a wait of 2 seconds count as available and a wait of 3 not.
    return Stats::GetNumWins() >= kDailyBagMinWins && SecondsUntilDailyBagAvailable() < kDailyBagSlack ? 1 : 0;
}

void DealBag::AddStandardBags(int amount, const std::string& tag) {
    PlayerPrefsHelper::SetInt(NUM_STANDARD_BAGS_KEY, CheckedAdd(GetNumStandardBags(), amount), true);
    RevenueTracker::AddedStandardBags(amount, tag);
}

bool DealBag::UseStandardBag() { return TakeOne(NUM_STANDARD_BAGS_KEY); }

bool DealBag::UsePremiumBag() {
    // The opening is counted only once a bag has really been taken.
    if (!TakeOne(NUM_PREMIUM_BAGS_KEY)) return false;
    RevenueTracker::OpenedPremiumBag();
    return true;
}

bool DealBag::UseDailyBag() {
    if (GetNumDailyBags() <= 0) return false;
    // The new wait runs from the moment of opening, not from the old due time, so unused days do
    // not add up.
    const int next = CheckedAdd(Now(), kDailyBagInterval);
    PlayerPrefsHelper::SetInt(NEXT_DAILY_BAG_TS_KEY, next, true);
    if (auto* backend = PlayFabManager::Instance()) backend->SetUserDataForKey(NEXT_DAILY_BAG_TS_KEY, next);
    RevenueTracker::OpenedDailyBag();
    return true;
}

DealBag::Purchase DealBag::Buy(int kind, bool useDiscount, CustomItems* catalogue) {
    Purchase p;
    p.kind = kind;
    p.discounted = useDiscount;
    // Must precede the table lookups, which index by kind; the outcome stays NotAvailable.
    if (kind < STANDARD || kind > DAILY) return p;
    const int listed = (useDiscount ? goldPricesDiscounted : goldPrices)[static_cast<size_t>(kind)];
    if (kind == STANDARD && GetNumStandardBags() > 0 && !useDiscount) {
        UseStandardBag();
    } else if (kind == PREMIUM && GetNumPremiumBags() > 0 && !useDiscount) {
        UsePremiumBag();
    } else if (kind == DAILY) {
        // Daily bags leave here with price 0, before the price sign is looked at.
        if (!UseDailyBag()) return p;
    } else if (goldPrices[static_cast<size_t>(kind)] > 0) {
        p.price = listed;
        if (!Currency::IsSpendGold(listed)) {
            p.outcome = Outcome::NeedGold;
            return p;
        }
        Currency::SpendGold(listed, "bag");
        RevenueTracker::PurchasedBag();
    } else {
        // A cash price is stored negated: an entry of -2000 asks for 2000 cash.
        p.price = -listed;
        p.cashPrice = true;
        if (!Currency::SpendCash(p.price)) {
            p.outcome = Outcome::NeedCash;
            return p;
        }
        RevenueTracker::PurchasedBag();
    }
    // A daily bag opens as a standard bag.
    p.cards = BagCardRoll::RollBag(kind == PREMIUM, kCardsPerBag, catalogue);
    p.outcome = Outcome::Opened;
    AchievementsManager::Instance().OpenedBag();
    EventContrl::Event("self_bag", {{"buy_id", titles[static_cast<size_t>(kind)]}, {"buy_way", useDiscount ? "2" : "1"}});
    return p;
}

DealBag::Purchase DealBag::ExchangeGoldForCashAndBuy(int kind, bool discounted, CustomItems* catalogue) {
    Purchase p;
    p.kind = kind;
    p.discounted = discounted;
    if (kind < STANDARD || kind > DAILY) return p;
    // A gold-priced kind gives a negative price here, so nothing is missing and Buy handles it
    // directly.
    const int price = -(discounted ? goldPricesDiscounted : goldPrices)[static_cast<size_t>(kind)];
    const int missing = CheckedSub(price, Currency::GetCurrentCash());
    if (missing <= 0) return Buy(kind, discounted, catalogue);
    // The 0 means no cap. A bag at 2000 cash with 1300 held lacks 700, which is 1.75 and costs 2
    // gold.
    const int gold = Currency::GetCashGoldPrice(missing, 0);
    if (!Currency::IsSpendGold(gold)) {
        p.outcome = Outcome::NeedGold;
        // Here the price reported is the gold for the missing cash, not the price of the bag.
        p.price = gold;
        return p;
    }
    Currency::SpendGold(gold, "gold_for_standardbag_cash");
    // Brings the cash up to exactly the bag's price, so it has to come before Buy.
    Currency::AddCash(missing, "gold_for_bag");
    return Buy(kind, discounted, catalogue);
}

}  // namespace corvana
