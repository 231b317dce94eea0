#pragma once
#include <array>
#include <string>

namespace corvana {

/// The consumable supplies used as powerups and drinks; each count is the int
/// preference "ITEM_" + type, read and written at once.
class Supplies {
public:
    /// Never given a value; also what GetSupplyByPowerupNum returns for an unknown slot.
    static constexpr int OXYGEN = 0;
    static constexpr int GRIP = 1;     ///< powerup slot 0
    static constexpr int CHALK = 2;    ///< powerup slot 1
    static constexpr int PROTEIN = 3;  ///< powerup slot 2
    static constexpr int DRINK = 4;    ///< drunk during timeouts
    static constexpr std::array<const char*, 5> NAMES_FOR_LOGGING{"oxygen", "grip", "chalk", "protein", "drink"};
    static constexpr const char* ITEM_KEY = "ITEM_";
    /// Prefix of the once-only free-sample flags, + type id; 1 = claimed.
    static constexpr const char* COLLECTED_FREE_KEY = "RECEIVED_SAMPLE_";

    static int GetItemAmount(int type);
    /// Returns the new count; a count beyond the int range is clamped and logged.
    static int AddItem(int type, int amount);
    /// False and nothing written when fewer than amount are owned.
    static bool UseItem(int type, int amount);
    /// 0 → GRIP, 1 → CHALK, 2 → PROTEIN, anything else → OXYGEN (0).
    static int GetSupplyByPowerupNum(int num);
    /// The developer reset's grant: 31 grip, 20 chalk, 43 protein.
    static void SetStartingAmounts();

private:
    static std::string Key(int type);
};

}  // namespace corvana
