#pragma once
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

/// One stat-requirement box of the tournament panel: the player's stat
/// total against what the tournament asks.
class AbilityReqBox : public Component {
public:
    Ref<Text> currentText;
    Ref<Text> reqText;

    void SetText(int current, int required);
};

}  // namespace corvana
