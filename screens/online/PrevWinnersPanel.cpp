/*
 * Asks for the previous event's top three on each enable and passes along the list that is to show
 * them. The builder assembles the panel while it is inactive, and switching it on at the end
 * starts the first request.
 */
#include "screens/online/PrevWinnersPanel.h"

#include "online/PlayFabLeaderboard.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/online/LeaderboardEntries.h"
#include "theme/Theme.h"

namespace corvana {

void PrevWinnersPanel::OnEnable() {
    // Hidden before the request, so rows from an earlier showing do not stand there in the
    // meantime.
    if (LeaderboardEntries* cells = leaderboardEntries.Get()) cells->HideCells();
    if (PlayFabLeaderboard::leaderBoardVersion <= 0) {
        gameObject().SetActive(false);
        return;
    }
    PlayFabLeaderboard::GetPrevEventTopThree(leaderboardEntries.Get(), true, false);
}

PrevWinnersPanel& BuildPrevWinnersPanel(Engine& engine, GameObject& area) {
    GameObject& root = CreateUiObject(engine, "PrevWinnersPanel", &area);
    // An active root would run OnEnable as soon as the component is added, before
    // leaderboardEntries is set.
    root.SetActive(false);
    Image& card = theme::Panel(engine, root, "Card");
    card.gameObject().GetComponent<RectTransform>()->Stretch();
    Text& title = theme::Label(engine, card.gameObject(), "Title", "上赛季前三名", theme::TextSize::Heading, theme::kGold);
    theme::Place(title.gameObject(), {0.5f, 1}, {30, -48}, {360, 60});
    theme::Place(theme::IconImage(engine, card.gameObject(), "Trophy", theme::Icon::Trophy, 60).gameObject(),
                 {0, 1}, {60, -48}, {60, 60});
    GameObject& listArea = CreateUiObject(engine, "List", &card.gameObject());
    // The top inset of 96 leaves room for the title row.
    listArea.GetComponent<RectTransform>()->Stretch(20, 16, 20, 96);
    PrevWinnersPanel& panel = root.AddComponent<PrevWinnersPanel>();
    panel.leaderboardEntries = &BuildLeaderboardList(engine, listArea, 3, false, false, 80, "上赛季没有排名");
    root.SetActive(true);
    return panel;
}

}  // namespace corvana
