#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "economy/SupplyShop.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;
class HotPurchaseBox;

/// One supply pack card, in the Supplies tab's row and in the in-match quick
/// purchase: the supply of the selected type with its amount and gold price,
/// the once-only free first drink pack, or the video pack that gives drinks.
class SuppliesPack : public Component {
public:
    SupplyShop::Pack pack;
    int currentType = 0;
    bool isFree = false;
    /// The free sample was taken on this showing.
    bool claimedFree = false;
    int priceMultiplier = SupplyShop::kPriceMultiplier;
    /// The quick-purchase box holding the pack, when it is in a match.
    Ref<HotPurchaseBox> hotBox;
    /// Runs after the pack changed the supplies in a match (the timeout
    /// screen's drink counts).
    std::function<void()> onSuppliesChanged;
    /// Receives "UpdateCurrencyDisplay" after a purchase (the menu's top bar when unset).
    Ref<GameObject> topBar;
    /// Whether a shortage opens the free-gold box ("ShowGetGoldBox" to "PlusButton").
    bool hasGetGoldButton = false;

    Ref<Image> picture;
    Ref<Text> amountLabel, descriptionLabel, priceLabel, priceText1, notEnoughGold;
    Ref<GameObject> priceIcon, hintArrow, buyButton;
    /// Count labels by type id that count up after a purchase.
    std::vector<Ref<Text>> buttonAmounts;

    /// Sets the pack up for a supply type (a routine: the free sample's hint
    /// arrow comes 0.65 s later).
    void SetType(int type, bool free);
    /// The pack's button.
    void BuyPack();
    int Price() const { return SupplyShop::Price(pack, currentType); }

private:
    Routine SetTypeRoutine(int type, bool free);
    Routine CountUp(Ref<Text> label, int previous, int amount);
    void VideoDone(bool success, bool playAgain);
    void RefreshTopBar();
    RoutineId setTypeRoutine_{};
};

/// A pack card of the given kind under parent, 300x470, placed by the caller.
SuppliesPack& BuildSuppliesPack(Engine& engine, GameObject& parent, const std::string& name,
                                const SupplyShop::Pack& pack);

}  // namespace corvana
