#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;

/// The big-wallet offer (object "BonusOfferMsgBox"): 100 gold and 100,000
/// cash for the store's price; a completed purchase closes it.
class BonusOfferMsgBox : public Component {
public:
    static constexpr const char* OBJECT_NAME = "BonusOfferMsgBox";
    Ref<Text> cashLabel, goldLabel, oldPriceLabel, priceLabel;

    BonusOfferMsgBox();
    void OnEnable() override;
    void BuyButtonOnClick();
    void CloseButtonOnClick();
};

/// The remove-ads offer (object "RemoveAdsMsgBox") and its completion box.
class RemoveAdsMsgBox : public Component {
public:
    static constexpr const char* OBJECT_NAME = "RemoveAdsMsgBox";
    Ref<GameObject> box, completedBox, removeAdsButton;
    Ref<Text> oldPriceLabel, priceLabel;

    RemoveAdsMsgBox();
    void OnEnable() override;
    void BuyButtonOnClick();
    void RemovedAds();
    void CloseButtonOnClick();
};

BonusOfferMsgBox& BuildBonusOfferMsgBox(Engine& engine, GameObject& root);
RemoveAdsMsgBox& BuildRemoveAdsMsgBox(Engine& engine, GameObject& root);

}  // namespace corvana
