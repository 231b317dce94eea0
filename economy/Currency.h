#pragma once
#include <string>

namespace corvana {

/// Gold, cash, Ombrel balls and experience with its levels. Keeps no copy of
/// any balance: every call reads or writes the preference store at once.
class Currency {
public:
    static constexpr const char* GOLD_KEY = "GOLD";
    static constexpr const char* CASH_KEY = "CASH";
    static constexpr const char* OMBRELS_KEY = "OMBRELS";
    static constexpr const char* XP_KEY = "XP";
    /// Experience per level: level = XP / 500 + 1.
    static constexpr int XP_PER_LEVEL = 500;

    static int GetCurrentGold();
    static int GetCurrentCash();
    static int GetNumOmbrels();
    static int GetCurrentXp();

    /// Credits the balance and its source counter; returns the new total.
    /// Any sign is accepted; a total beyond the int range is clamped and logged.
    static int AddGold(int amount, const std::string& tag);
    static int AddCash(int amount, const std::string& tag);
    static int AddOmbrels(int amount, const std::string& tag);
    /// Experience has no source counter.
    static int AddXp(int amount);

    /// False and nothing written when cash < amount.
    static bool SpendCash(int amount);
    /// Whether gold covers amount; changes nothing.
    static bool IsSpendGold(int amount);
    /// Silently does nothing when amount <= 0 or gold is short, so callers ask
    /// IsSpendGold first. itemType only labels the purchase.
    static void SpendGold(int amount, const std::string& itemType);
    /// False when no ball is left.
    static bool UseOmbrel();

    static int GetXpLevelForXp(int xp);
    static int GetCurrentXpLevel();
    /// (XP mod 500) / 500, in [0, 1) for a non-negative XP.
    static float GetCurrentXpLevelProgress();
    static int GetCurrentXpLevelGoldReward() { return 0; }
    static int GetCurrentXpLevelCashReward() { return 0; }
    static int GetCurrentXpLevelOmbrelsReward() { return 1; }

    /// Gold that pays for cash: cash / 400 rounded half to even, at least 1
    /// when that is exactly 0, capped by maxGoldPrice when it is 1 or more.
    static int GetCashGoldPrice(int cash, int maxGoldPrice);

    /// The first-run grant: 225 XP, 500 cash and 6 gold; no supplies.
    static void SetStartingAmounts();
};

}  // namespace corvana
