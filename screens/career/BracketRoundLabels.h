#pragma once
#include <array>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

/// The three round labels over the bracket's columns: an arrow and a name
/// each, tinted by the round's state (to come, current, done, failed), and
/// a dimmer over every round but the current one.
class BracketRoundLabels : public Component {
public:
    static constexpr int NUM_ROUNDS = 3;

    std::array<Ref<Text>, NUM_ROUNDS> roundNames;
    std::array<Ref<Image>, NUM_ROUNDS> roundArrows;
    std::array<Ref<GameObject>, NUM_ROUNDS> roundDimmers;
    Color roundArrowColor, currentRoundArrowColor, completedRoundArrowColor, failedRoundArrowColor;
    Color roundNameColor, currentRoundNameColor, completedRoundNameColor, failedRoundNameColor;
    int currentRound = 1;

    /// r is the round being played (4 once the final was won); the final's
    /// dimmer is hidden unless allowDimmingOfChampionship.
    void SetCurrentRound(int r, bool failed, bool allowDimmingOfChampionship);
};

}  // namespace corvana
