/*
 * Builds gold-pack cards and sells their product. BuildGoldPackCard leaves the price text empty
 * for OnEnable to fill, and a press on the price button goes through OnClick to PurchaseGiver.
 */
#include "screens/economy/BuyIapButton.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "screens/economy/LoadingBox.h"
#include "sound/GameSounds.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Place;
using theme::TextSize;

// Asks for the price at every enable, so the label follows the text PurchaseGiver has at that
// time.
void BuyIapButton::OnEnable() {
    if (Text* t = priceLabel.Get()) t->SetText(PurchaseGiver::PriceText(product));
}

// The overlay goes up before the purchase starts, so it already covers the screen when the store
// is asked.
void BuyIapButton::OnClick() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
    LoadingBox::Show(gameObject().engine(), gameObject());
    PurchaseGiver::BuyProduct(product);
}

BuyIapButton& BuildGoldPackCard(Engine& engine, GameObject& parent, const std::string& name, StoreProduct product,
                                int goldAmount) {
    Image& card = theme::Panel(engine, parent, name, true);
    Place(card.gameObject(), {0.5f, 0.5f}, {0, 0}, {250, 280});
    GameObject& c = card.gameObject();
    BuyIapButton& buy = c.AddComponent<BuyIapButton>();
    buy.product = product;
    // More coins on the bigger packs.
    const int coins = goldAmount >= 1000 ? 3 : goldAmount >= 400 ? 2 : 1;
    // Centres the row and sets the second coin 8 lower. A 400 pack has two coins, at x -23 and 23
    // and y -62 and -70.
    for (int i = 0; i < coins; ++i) {
        Image& coin = theme::IconImage(engine, c, "Coin", theme::Icon::Gold, 90);
        Place(coin.gameObject(), {0.5f, 1}, {(float(i) - (coins - 1) / 2.f) * 46.f, -62.f - 8.f * float(i % 2)}, {90, 90});
    }
    Text& amount = theme::Label(engine, c, "Amount", FormatN0(goldAmount), TextSize::Heading, theme::kGold, true);
    Place(amount.gameObject(), {0.5f, 1}, {0, -132}, {230, 56});
    buy.amountLabel = &amount;
    auto price = theme::PrimaryButton(engine, c, "PriceButton", "", {240, 120});
    Place(*price.object, {0.5f, 0}, {0, 62}, {240, 120});
    buy.priceLabel = price.label;
    theme::BindClick(*price.button, [&buy] { buy.OnClick(); });
    return buy;
}

}  // namespace corvana
