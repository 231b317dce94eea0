/*
 * Shows one board record in a row and routes clicks on it. UpdateDisplay either hides the row or
 * fills its texts and colours, and it keeps the id, the shown name and isCurrentUser, which
 * OnClick later uses to choose between the challenge box and the player's own profile.
 */
#include "screens/online/LeaderboardEntry.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/Ui.h"

namespace corvana::leaderboard {

Color LeaderboardEntry::RankColor(int pos) {
    switch (pos) {
        case 0: return Color::RGB(231, 193, 60);
        case 1: return Color::RGB(146, 146, 146);
        case 2: return Color::RGB(255, 96, 24);
        default: return Color::RGB(195, 195, 195);
    }
}

void LeaderboardEntry::UpdateDisplay(int pos, const std::string& name, int score, const std::string& id,
                                     const std::string& currentUserId, bool) {
    if (name == HIDE_NAME) {
        // Out of view: the row keeps its slot in the list.
        shown_ = false;
        gameObject().SetActive(false);
        return;
    }
    std::string shownName = name;
    // A nameless player gets a label from the last 7 characters of the id: "ABCDEF1234567890"
    // gives "PLAYER_4567890". Ids of 9 characters or fewer leave the name empty.
    if (shownName.empty() && id.size() > 9) shownName = "PLAYER_" + id.substr(id.size() - 7);
    isCurrentUser = id == currentUserId;
    shown_ = true;
    gameObject().SetActive(true);
    if (Image* b = bg.Get()) b->color = isCurrentUser ? bgColorCurrentUser : bgColor;
    if (Image* r = rankHolder.Get()) r->color = RankColor(pos);
    if (Text* t = playfabId.Get()) t->SetText(id);
    // Positions count from 0, so the leader's 0 reads "1".
    if (Text* t = rankNum.Get()) t->SetText(FormatN0(pos + 1));
    if (Text* t = statAmount.Get()) t->SetText(FormatN0(score));
    if (Text* t = displayName.Get()) t->SetText(shownName);
    playFabId = id;
    playFabDisplayName = shownName;
}

void LeaderboardEntry::OnClick() {
    Engine& engine = gameObject().engine();
    // Looked up on the first click and kept; a failed lookup is tried again on the next.
    if (!gameSounds) gameSounds = engine.Find("GameSounds");
    if (!isCurrentUser) {
        if (GameObject* s = gameSounds.Get()) s->SendMessage("Play_select");
        // The player id and the name, one per line; nothing answers the challenge box in this edition.
        if (GameObject* panel = engine.Find("LeaderboardPanel"))
            panel->SendMessage("ShowChallengeBox", Value(playFabId + "\n" + playFabDisplayName));
        return;
    }
    if (GameObject* profile = engine.Find("ShowPlayerProfileButton")) profile->SendMessage("ShowProfile");
}

}  // namespace corvana::leaderboard
