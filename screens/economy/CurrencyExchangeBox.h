#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;
class GameObject;
class GameSounds;
class PlayerDetails;
class UpgradeScreen;

/// The dialog a purchase opens when cash is short: it shows the missing cash
/// and the gold that pays for it, and on exchange retries the purchase on the
/// screen that opened it (the upgrade screen, the players screen's card, or
/// the bag offer), which pays the gold, hides the box and buys.
class CurrencyExchangeBox : public Component {
public:
    Ref<GameObject> panel;
    Ref<Text> cashAmount, goldAmount;
    /// The bag offer's retry (its gold-for-cash purchase), when a bag opened the box.
    std::function<void()> dealBag;
    Ref<UpgradeScreen> upgradeScreen;
    Ref<PlayerDetails> playersScreenPlayerDetails;
    Ref<GameObject> bonusOfferMsgBox;
    GameSounds* gameSounds = nullptr;

    void Start() override;
    /// The opener shows the box, then calls this.
    virtual void SetCashPrice(int price, int goldPrice);
    virtual void ExchangeOnClick();
    virtual void CloseCurrencyExchangeBox();

    /// The themed dialog over parent (a full-screen scrim with a centred card), hidden.
    static CurrencyExchangeBox& Build(Engine& engine, GameObject& parent);
};

}  // namespace corvana
