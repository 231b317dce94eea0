#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class DealBagCard;
class DealPack;

/// The Deals tab: six type buttons (the three bag kinds, then the three
/// video packs) over the bags panel and the packs panel. The selection
/// travels in TabChanger::subSection: 0 to 2 a bag kind, 3 to 5 a pack.
class DealsScreen : public Component {
public:
    int selectedItem = -1;
    bool firstTimeEnabling = true;
    std::array<Ref<Image>, 6> typeButtonImages;
    Color selectedColor = Colors::White, unselectedColor = Colors::White;
    std::array<Ref<GameObject>, 3> packTypeButtons;
    Ref<GameObject> packsPanel, bagsPanel;
    Ref<DealPack> dealPack;
    Ref<DealBagCard> dealBag;

    void OnEnable() override;
    void SelectBag(int num) { SelectItem(num, true); }
    void SelectPack(int num) { SelectItem(num, false); }
    void SelectItem(int num, bool isBag);
    void ShowPacksWithNoDelay(int num, bool isBag);
    void PlaySelectSound();

private:
    Routine ShowAfterTurn(int num, bool isBag);
    void ScalePanels(float scale, float seconds);
    RoutineId switching_{};
};

}  // namespace corvana
