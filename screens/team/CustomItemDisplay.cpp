/*
 * Lists the owned items of one type on a fixed pool of cards and lets the player wear one. SetType
 * picks the type, finds its worn item and calls Refresh, which deals the owned items onto the
 * cards. A card's ActivateItem changes the worn item and calls Refresh back with its number. Start
 * writes the two stored flags that CustomizeButton reads to decide on its mark.
 */
#include "screens/team/CustomItemDisplay.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "screens/menu/TopNavBar.h"
#include "screens/team/CustomItemVisual.h"
#include "screens/team/PlayerDetails.h"
#include "sound/GameSounds.h"
#include "state/PlayerPrefsHelper.h"
#include "team/CustomItems.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

// The rarity ribbon: free items grey, then blue, purple and gold.
Color RarityColor(int goldValue) {
    switch (goldValue) {
        case 5: return theme::kSecondary;
        case 10: return Color::RGB(0x9B, 0x59, 0xE6);
        case 15: return theme::kGold;
        default: return theme::kTextDisabled;
    }
}

}  // namespace

void CustomItemCard::SetToItem(std::shared_ptr<CustomItem> newItem, bool) {
    item = std::move(newItem);
    if (!item) return;
    if (CustomItemVisual* v = visual.Get()) v->SetVisual(*item);
    if (Image* r = rarity.Get()) r->color = RarityColor(item->goldValue);
}

void CustomItemCard::ActivateItem() {
    if (!item) return;
    // The item becomes active first, so the player picture and the list redrawn below come after
    // the change.
    item->SetToActive(true);
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
    Show(activateButton, false);
    Show(activeLabel, true);
    if (PlayerDetails* card = playerDetails.Get()) card->ShowCorrectPlayer();
    // Refreshing the whole list also takes the worn label off the card that had it before.
    if (CustomItemDisplay* d = display.Get()) d->Refresh(item->num);
}

void CustomItemDisplay::Start() {
    PlayerPrefsHelper::SetInt(CustomItem::NEW_CUSTOM_ITEM_KEY, 0);
    PlayerPrefsHelper::SetInt(SHOWED_CUSTOMIZE_SCREEN_KEY, 1);
}

void CustomItemDisplay::OnEnable() {
    if (TopNavBar* bar = TopNavBar::Find()) bar->SetTitleTerm("定制装备");
    SetType(currentItemType);
}

void CustomItemDisplay::SetType(int type) {
    currentItemType = type;
    customItems = CustomItems::Find(gameObject().engine());
    if (!customItems) return;
    auto active = customItems->GetActiveItem(type);
    // With no active item of this type, 0 is passed as the worn number.
    Refresh(active ? active->num : 0);
    if (ScrollRect* s = scrollRect.Get()) s->SetVerticalNormalizedPosition(1);
    for (size_t i = 0; i < tabImages.size(); ++i)
        if (Image* img = tabImages[i].Get()) img->color = int(i) == type ? activeColor : notActiveColor;
}

void CustomItemDisplay::Refresh(int activeItemNum) {
    if (!customItems) customItems = CustomItems::Find(gameObject().engine());
    if (!customItems) return;
    const auto owned = customItems->GetOwnedItems(currentItemType);
    // Cards past the owned count are switched off and keep their old item.
    for (size_t i = 0; i < bagCards.size(); ++i) {
        CustomItemCard* card = bagCards[i].Get();
        if (!card) continue;
        const bool shown = i < owned.size();
        card->gameObject().SetActive(shown);
        if (!shown) continue;
        card->SetToItem(owned[i], false);
        Show(card->front, true);
        const bool worn = owned[i]->num == activeItemNum;
        Show(card->activeLabel, worn);
        Show(card->activateButton, !worn);
    }
    if (RectTransform* content = scrollSize.Get()) {
        // Whole rows plus one, and at least three: 12 items give 2 + 1 = 3 rows and a height of
        // 960, 17 items give 4 rows and 1280.
        const int rows = static_cast<int>(owned.size()) / 5;
        content->SetSizeDelta({content->sizeDelta().x, float(std::max(rows + 1, 3)) * ROW_HEIGHT});
    }
}

void CustomizeButton::OnEnable() {
    const bool fresh = PlayerPrefs::GetInt(CustomItem::NEW_CUSTOM_ITEM_KEY) > 0 &&
                       PlayerPrefs::GetInt(CustomItemDisplay::SHOWED_CUSTOMIZE_SCREEN_KEY) == 0;
    Show(newIcon, fresh);
}

}  // namespace corvana
