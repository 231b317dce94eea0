/*
 * Fills the card's role, name and ability texts from the roster whenever it is enabled; call
 * ShowCorrectPlayer again after changing the gender or role while it is showing.
 */
#include "screens/career/PanelPlayerCard.h"

#include <cmath>

#include "team/Player.h"
#include "team/Players.h"

namespace corvana {

void PanelPlayerCard::ShowCorrectPlayer() {
    if (Text* t = roleText.Get()) t->SetText(isBackup ? "替补" : "首发");
    Players* roster = players.Get();
    const int num = isBackup ? Players::GetActiveBackupNum(showingFemales) : Players::GetActiveStarterNum(showingFemales);
    if (!roster || num < 0) {
        if (Text* t = nameText.Get()) t->SetText("未签约");
        if (Text* t = statText.Get()) t->SetText("");
        return;
    }
    auto player = isBackup ? roster->GetBackup(showingFemales, num) : roster->GetStarter(showingFemales, num);
    // A null player blanks both texts. The cast drops the fraction, so 87.9 shows as 87.
    if (Text* t = nameText.Get()) t->SetText(player ? player->fullName : "");
    if (Text* t = statText.Get())
        t->SetText(player ? "能力 " + std::to_string(static_cast<int>(player->GetStatTotal())) : "");
}

}  // namespace corvana
