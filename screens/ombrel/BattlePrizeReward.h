#pragma once
#include "economy/ombrel/PrizeSlot.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

/// The Ombrel game's reward panel: the reached slot's prize with its icon.
class BattlePrizeReward : public Component {
public:
    Ref<Text> amount;
    /// What the amount is of (cash, gold, bags).
    Ref<Text> kindText;
    Ref<GameObject> cashIcon, goldIcon, bagIcon;

    /// Credits a prize: cash, gold (and the tour panel's gold fly-in next
    /// time it shows) or standard bags, each under the tag "ombrel"; any
    /// other type grants nothing.
    static void SaveReward(PrizeSlot::SlotType type, int amount);
    /// Shows the slot's prize (granted already, when the ball reached it).
    void SetReward(const PrizeSlot& prizeSlot);
    /// The close control: a click, and the panel hides 0.15 s later.
    void CloseOnClick();
    bool closing() const { return closing_; }

    void OnEnable() override { closing_ = false; }

private:
    Routine Close();
    bool closing_ = false;
};

}  // namespace corvana
