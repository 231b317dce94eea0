/*
 * Writes an item's ownership and its type's worn choice to integer prefs.
 */
#include "team/CustomItem.h"

#include "state/PlayerPrefsHelper.h"
#include "team/CustomItems.h"

namespace corvana {

std::string CustomItem::OwnedKey(int type, int num) {
    // The underscore between the numbers keeps type 1, num 12 apart from type 11, num 2.
    return OWNED_KEY + std::to_string(type) + "_" + std::to_string(num);
}

void CustomItem::Claim() {
    owned = true;
    PlayerPrefsHelper::SetInt(OwnedKey(type, num), 1, true);
    PlayerPrefsHelper::SetInt(NEW_CUSTOM_ITEM_KEY, 1, false);
}

void CustomItem::SetToActive(bool saveToPlayFab) {
    PlayerPrefsHelper::SetInt(CustomItems::ActiveKey(type), num, saveToPlayFab);
}

}  // namespace corvana
