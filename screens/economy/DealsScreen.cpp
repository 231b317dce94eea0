/*
 * Switches the Deals tab between its bag and pack panels with a short shrink and grow. OnEnable
 * picks up a selection made elsewhere through TabChanger::subSection. SelectItem records and
 * colours the choice, then ShowAfterTurn swaps the panels while they are small.
 */
#include "screens/economy/DealsScreen.h"

#include "economy/VideoPacks.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "screens/economy/DealBagCard.h"
#include "screens/economy/DealPack.h"
#include "sound/GameSounds.h"
#include "state/TabChanger.h"

namespace corvana {

void DealsScreen::OnEnable() {
    if (selectedItem != TabChanger::subSection || firstTimeEnabling) {
        const int section = TabChanger::subSection;
        // Section -1 selects bag 0, section 2 bag 2, and section 4 pack 1.
        if (section < 3)
            SelectBag(section < 0 ? 0 : section);
        else
            SelectPack(section - 3);
    }
    for (size_t i = 0; i < packTypeButtons.size(); ++i)
        if (GameObject* b = packTypeButtons[i].Get()) b->SetActive(!VideoPacks::Completed(static_cast<int>(i)));
    firstTimeEnabling = false;
}

void DealsScreen::ScalePanels(float scale, float seconds) {
    for (const auto& p : {packsPanel, bagsPanel})
        if (GameObject* g = p.Get()) Tween::Scale(*g, {scale, scale}, seconds, Ease::OutSine);
}

void DealsScreen::SelectItem(int num, bool isBag) {
    const int index = isBag ? num : num + 3;
    selectedItem = index;
    TabChanger::subSection = index;
    for (size_t i = 0; i < typeButtonImages.size(); ++i)
        if (Image* img = typeButtonImages[i].Get()) img->color = static_cast<int>(i) == index ? selectedColor : unselectedColor;
    ScalePanels(0.25f, 0.075f);
    // A turn still under way is dropped, so after two quick presses only the last choice is shown.
    if (switching_) StopRoutine(switching_);
    switching_ = {};
    if (gameObject().activeInHierarchy())
        switching_ = StartRoutine(ShowAfterTurn(num, isBag));
    else
        ShowPacksWithNoDelay(num, isBag);
}

Routine DealsScreen::ShowAfterTurn(int num, bool isBag) {
    // The 0.075 s shrink fits within this wait, so the swap happens at quarter size.
    co_await WaitForSeconds(0.15f);
    ShowPacksWithNoDelay(num, isBag);
    co_await WaitForSeconds(0.15f);
    switching_ = {};
}

void DealsScreen::ShowPacksWithNoDelay(int num, bool isBag) {
    // Panels come first: SetItem can fill the daily timer only while its label is active in the
    // hierarchy.
    if (GameObject* p = packsPanel.Get()) p->SetActive(!isBag);
    if (GameObject* p = bagsPanel.Get()) p->SetActive(isBag);
    if (isBag) {
        if (DealBagCard* bag = dealBag.Get()) bag->SetItem(num);
    } else if (DealPack* pack = dealPack.Get()) {
        pack->SetItem(num);
    }
    ScalePanels(1, 0.15f);
}

void DealsScreen::PlaySelectSound() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
}

}  // namespace corvana
