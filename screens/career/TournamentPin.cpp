/*
 * Refreshes a map pin from its tournament's stored progress and reacts when the pin is chosen.
 * UpdateState sets the look, tint and icons. GoToPin has the map unselect its pins, then starts
 * this pin's growth, scrolls to it and either opens a panel or just records the tournament as
 * current. The selection flag links MakeSelected and MakeUnselected across a wait.
 */
#include "screens/career/TournamentPin.h"

#include "career/Tournaments.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "screens/career/Map.h"
#include "theme/ScrollRectScroller.h"
#include "screens/career/TournamentView.h"

namespace corvana {

namespace {
void SetActive(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}
}  // namespace

void TournamentPin::UpdateState(int starterReq, int starterAbility, int backupReq, int backupAbility) {
    numCompletions = Tournaments::GetNumCompletions(tournamentNum);
    const int round = Tournaments::GetCurrentRound(tournamentNum);
    isActive = round == 2 || round == 3;
    SetActive(continueTournamentIcon, isActive);
    if (numCompletions >= 3)
        unselectedGraphic = LOOK_WON_3;
    else if (numCompletions == 2)
        unselectedGraphic = LOOK_WON_2;
    else if (numCompletions == 1)
        unselectedGraphic = LOOK_WON_1;
    // One win waives the stat requirement. Without a win both players must reach theirs: a starter
    // at 50 of 45 does not make up for a backup at 30 of 35, and the pin is tinted.
    const bool meets = numCompletions >= 1 || (starterAbility >= starterReq && backupAbility >= backupReq);
    if (Button* b = button.Get()) {
        if (auto* g = b->GetComponent<Graphic>()) g->color = meets ? Colors::White : kShortTint;
    }
    SetActive(upradeReqTournamentIcon, !meets);
}

void TournamentPin::GoToPin(bool showTournament) {
    if (Map* m = map.Get()) m->MakeAllPinsUnselected();
    StartRoutine(MakeSelected());
    ScrollTo();
    if (showTournament)
        StartRoutine(OpenRoutine());
    else
        Tournaments::SetCurrentTournamentNum(tournamentNum);
}

void TournamentPin::ScrollTo() {
    ScrollRectScroller* s = scrollRectScroller.Get();
    auto* rt = GetComponent<RectTransform>();
    if (!s || !rt) return;
    // Centred in the view whatever the screen's shape.
    const Vec2 target = s->PositionCentring(rt->anchorMin());
    scrollX = target.x;
    scrollY = target.y;
    s->SetPos(scrollX, scrollY);
}

Routine TournamentPin::MakeSelected() {
    selected_ = true;
    co_await WaitForSeconds(0.25f);
    // A pin unselected during the wait stays small, because MakeUnselected has cleared the flag by
    // then.
    if (!selected_) co_return;
    Tween::Scale(gameObject(), {kSelectedScale, kSelectedScale}, 0.085f, Ease::OutQuad).SetUnscaled();
}

void TournamentPin::MakeUnselected() {
    selected_ = false;
    Tween::Scale(gameObject(), {1, 1}, 0.085f, Ease::OutQuad).SetUnscaled();
}

Routine TournamentPin::OpenRoutine() {
    co_await WaitForSeconds(0.5f);
    if (isPractice) {
        if (GameObject* view = practiceView.Get()) {
            view->SetActive(true);
            view->BroadcastMessage("OpenNativePanel", 0.5f);
        }
        co_return;
    }
    TournamentView* view = tournamentView.Get();
    if (!view) co_return;
    // While the view is hidden this call just stores the tournament; activating the view below
    // runs its OnEnable, which fills the panel in.
    view->SetViewToTournament(tournamentNum);
    Tournaments::SetCurrentTournamentNum(tournamentNum);
    view->gameObject().SetActive(true);
}

}  // namespace corvana
