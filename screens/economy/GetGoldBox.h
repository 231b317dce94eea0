#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class MessageBox;
class SpecilOffer;
class YsPanel;

/// The free-gold box (object "GetGoldBox"): the free and the video gold
/// claims, the video offers, the gold packs of the store, and the offer
/// wall's gold, collected every 1.5 s while the box is open.
class GetGoldBox : public Component {
public:
    static constexpr const char* OBJECT_NAME = "GetGoldBox";
    std::vector<Ref<SpecilOffer>> speciloffer;
    Ref<YsPanel> ysMsg_GetGold;
    Ref<MessageBox> messageBox;
    /// The received amounts shown in the message box.
    std::string amount;

    GetGoldBox();
    void OnEnable() override;
    void Start() override;

    void CheckForEarnedCurrency();
    /// Credits gold and shows it, joining amounts while the message box is open.
    void RewardGold(int gold, const std::string& amountTxt, const std::string& source);
    /// A gold video finished (from the gold-video button).
    void AdComplete(int gold);
    void AddedGoldPackage(int pkgNum);
    void AddedGoldAndCashPackage(int pkgNum);
    void CloseYs();
    void Close();
};

/// The "+" beside the gold counter (object "PlusButton"): opens the box,
/// also when the offer wall has gold waiting.
class GetGoldButton : public Component {
public:
    static constexpr const char* OBJECT_NAME = "PlusButton";
    Ref<GetGoldBox> getGoldBox;

    GetGoldButton();
    void Start() override;
    void ShowGetGoldBox();
    void CheckForEarnedCurrency();

private:
    Routine CheckSoon();
};

}  // namespace corvana
