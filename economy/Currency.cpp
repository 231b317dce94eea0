/*
 * Reads and changes the player's balances directly in the preference store. Credits share Add,
 * which clamps the total, and the gold, cash and Ombrel credits then report the amount to
 * RevenueTracker under the caller's tag. Spending checks the balance first and writes nothing when
 * it falls short. Levels and the gold price of cash are computed on demand from the stored or
 * given numbers.
 */
#include "economy/Currency.h"

#include "economy/RevenueTracker.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"

namespace corvana {

namespace {

int Add(const char* key, int amount) {
    const int total = CheckedAdd(PlayerPrefs::GetInt(key), amount);
    PlayerPrefsHelper::SetInt(key, total, true);
    return total;
}

}  // namespace

int Currency::GetCurrentGold() { return PlayerPrefs::GetInt(GOLD_KEY); }
int Currency::GetCurrentCash() { return PlayerPrefs::GetInt(CASH_KEY); }
int Currency::GetNumOmbrels() { return PlayerPrefs::GetInt(OMBRELS_KEY); }
int Currency::GetCurrentXp() { return PlayerPrefs::GetInt(XP_KEY); }

int Currency::AddGold(int amount, const std::string& tag) {
    const int total = Add(GOLD_KEY, amount);
    RevenueTracker::AddedGold(amount, tag);
    return total;
}

int Currency::AddCash(int amount, const std::string& tag) {
    const int total = Add(CASH_KEY, amount);
    RevenueTracker::AddedCash(amount, tag);
    return total;
}

int Currency::AddOmbrels(int amount, const std::string& tag) {
    const int total = Add(OMBRELS_KEY, amount);
    RevenueTracker::AddedOmbrels(amount, tag);
    return total;
}

int Currency::AddXp(int amount) { return Add(XP_KEY, amount); }

bool Currency::SpendCash(int amount) {
    const int cash = GetCurrentCash();
    if (cash < amount) return false;
    PlayerPrefsHelper::SetInt(CASH_KEY, CheckedSub(cash, amount), true);
    return true;
}

bool Currency::IsSpendGold(int amount) { return GetCurrentGold() >= amount; }

// The guard keeps 0 < amount <= gold, so the plain subtraction cannot overflow or go below zero.
void Currency::SpendGold(int amount, const std::string&) {
    const int gold = GetCurrentGold();
    if (amount <= 0 || gold < amount) return;
    PlayerPrefsHelper::SetInt(GOLD_KEY, gold - amount, true);
}

bool Currency::UseOmbrel() {
    const int balls = GetNumOmbrels();
    if (balls <= 0) return false;
    PlayerPrefsHelper::SetInt(OMBRELS_KEY, balls - 1, true);
    return true;
}

// Levels start at 1: 499 XP is level 1, 500 is level 2 and 1250 is level 3, halfway through.
int Currency::GetXpLevelForXp(int xp) { return xp / XP_PER_LEVEL + 1; }

int Currency::GetCurrentXpLevel() { return GetXpLevelForXp(GetCurrentXp()); }

float Currency::GetCurrentXpLevelProgress() {
    return static_cast<float>(GetCurrentXp() % XP_PER_LEVEL) / XP_PER_LEVEL;
}

// A half goes to the even neighbour: 600 cash is 1.5 and costs 2 gold, while 1000 is 2.5 and also
// costs 2. 100 cash rounds to 0 and is lifted to 1.
int Currency::GetCashGoldPrice(int cash, int maxGoldPrice) {
    const float q = static_cast<float>(cash) / 400.f;
    // The quotient of an int by 400 always fits an int.
    int r = static_cast<int>(RoundHalfEven(q));
    if (r == 0) r = 1;
    if (maxGoldPrice >= 1 && r > maxGoldPrice) r = maxGoldPrice;
    return r;
}

// Adds to the balances instead of setting them, so a second call would grant everything again.
void Currency::SetStartingAmounts() {
    AddXp(225);
    AddCash(500, "startingAmount");
    AddGold(6, "startingAmount");
}

}  // namespace corvana
