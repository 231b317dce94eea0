#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;

/// The confirmation after a purchase or a reward: the amounts received, or
/// a bought deal with the way to the Players tab. Object "MessageBox".
class MessageBox : public Component {
public:
    static constexpr const char* OBJECT_NAME = "MessageBox";
    /// The tab Continue switches to (-1: none).
    int goToTab = -1;
    Ref<Text> body, continueText, goldAmount, cashAmount;
    Ref<GameObject> picture, goldGroup, cashGroup;

    void OnEnable() override;
    void SetToPurchasedDeal(const std::string& title);
    void SetToPurchasedCurrency(int gold, int cash);
    /// The reward form: a body term and the gold text shown.
    void SetToReward(const std::string& bodyTerm, const std::string& goldText);
    void ContinueButton();
};

/// The box, hidden, over parent.
MessageBox& BuildMessageBox(Engine& engine, GameObject& parent);

/// Gives the economy's localised terms their texts when the table has none.
void RegisterEconomyTerms();

}  // namespace corvana
