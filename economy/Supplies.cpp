/*
 * Keeps each supply count as an int preference: AddItem and UseItem read the count, change it and
 * write it back, with no cached copy.
 */
#include "economy/Supplies.h"

#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"

namespace corvana {

std::string Supplies::Key(int type) { return ITEM_KEY + std::to_string(type); }

int Supplies::GetItemAmount(int type) { return PlayerPrefs::GetInt(Key(type)); }

int Supplies::AddItem(int type, int amount) {
    const std::string key = Key(type);
    const int total = CheckedAdd(PlayerPrefs::GetInt(key), amount);
    PlayerPrefsHelper::SetInt(key, total, true);
    return total;
}

bool Supplies::UseItem(int type, int amount) {
    const std::string key = Key(type);
    const int count = PlayerPrefs::GetInt(key);
    // Using exactly what is owned is allowed and leaves 0; asking for 4 with 3 owned changes
    // nothing.
    if (count < amount) return false;
    PlayerPrefsHelper::SetInt(key, CheckedSub(count, amount), true);
    return true;
}

int Supplies::GetSupplyByPowerupNum(int num) {
    switch (num) {
        case 0: return GRIP;
        case 1: return CHALK;
        case 2: return PROTEIN;
        default: return OXYGEN;
    }
}

// Adds to what is owned, so a second call would bring grip from 31 to 62.
void Supplies::SetStartingAmounts() {
    AddItem(GRIP, 31);
    AddItem(CHALK, 20);
    AddItem(PROTEIN, 43);
}

}  // namespace corvana
