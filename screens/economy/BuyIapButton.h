#pragma once
#include "economy/PurchaseGiver.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;

/// A store product's buy button: its amount and the store's price; a press
/// shows the busy overlay and asks the store to sell the product.
class BuyIapButton : public Component {
public:
    StoreProduct product = StoreProduct::GoldPack1;
    Ref<Text> amountLabel, priceLabel;

    void OnEnable() override;
    void OnClick();
};

/// A gold-pack card: coins, the amount and a price button; 250x280.
BuyIapButton& BuildGoldPackCard(Engine& engine, GameObject& parent, const std::string& name, StoreProduct product,
                                int goldAmount);

}  // namespace corvana
