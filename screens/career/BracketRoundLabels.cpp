/*
 * Repaints all three columns on each call, so no colour or dimmer of an earlier round is left
 * behind, and an unset label, arrow or dimmer is passed over.
 */
#include "screens/career/BracketRoundLabels.h"

#include "platform/GameObject.h"

namespace corvana {

void BracketRoundLabels::SetCurrentRound(int r, bool failed, bool allowDimmingOfChampionship) {
    currentRound = r;
    for (int k = 0; k < NUM_ROUNDS; ++k) {
        Color arrow = roundArrowColor, name = roundNameColor;
        bool dimmed = true;
        // Rounds count from 1 and k from 0: with r = 2, column 0 is done, 1 is current and 2 is to
        // come; r = 4 makes all three done.
        if (k == r - 1) {
            arrow = failed ? failedRoundArrowColor : currentRoundArrowColor;
            name = failed ? failedRoundNameColor : currentRoundNameColor;
            dimmed = failed;
        } else if (k < r - 1) {
            arrow = completedRoundArrowColor;
            name = completedRoundNameColor;
        } else if (failed) {
            arrow = failedRoundArrowColor;
            name = failedRoundNameColor;
        }
        if (k == NUM_ROUNDS - 1 && !allowDimmingOfChampionship) dimmed = false;
        if (Image* a = roundArrows[k].Get()) a->color = arrow;
        if (Text* n = roundNames[k].Get()) n->color = name;
        if (GameObject* d = roundDimmers[k].Get()) d->SetActive(dimmed);
    }
}

}  // namespace corvana
