#pragma once
#include <array>
#include <vector>

#include "economy/DealBag.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class BagCard;
class CurrencyExchangeBox;
class OpenBag;

/// The bag offer of the Deals tab: one bag kind with its price, or "open"
/// with the count owned, or the daily bag's countdown, and example cards
/// that show what a bag may hold. Buying opens the bag screen.
class DealBagCard : public Component {
public:
    int num = DealBag::STANDARD;
    std::array<Color, 3> colors{};
    bool discounted = false;
    Ref<Text> titleLabel, descLabel, priceLabel, openLabel, countLabel, timerLabel;
    Ref<GameObject> goldPriceIcon, cashPriceIcon, countBadge, buyButton;
    std::vector<Ref<BagCard>> exampleCards;
    Ref<OpenBag> openBag;
    Ref<CurrencyExchangeBox> exchangeBox;

    void OnEnable() override { SetItem(num); }
    void Update() override;

    /// Shows bag kind num.
    void SetItem(int kind);
    /// Buys or opens one bag of the shown kind.
    void Buy(bool useDiscount);
    /// The exchange box's retry: pays the missing cash in gold and buys.
    void ExchangeGoldForCashAndBuy();
    /// Bags of the shown kind can be opened without paying.
    bool Available() const;

private:
    void ShowPurchasedBag(const DealBag::Purchase& purchase);
    void Handle(const DealBag::Purchase& purchase);
    int lastCountdown_ = -1;
};

/// The bag picture: a sack in the kind's colour.
void DrawBagPicture(Painter& p, const Rect& r, Color color, float alpha);

}  // namespace corvana
