#pragma once
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Map;
class ScrollRectScroller;
class TournamentView;

/// One pin of the tour map: a tournament's (or the practice court's) place.
/// It shows how often the tournament was won, whether a bracket is under
/// way and whether the team falls short of its stat requirement; it grows
/// when selected, scrolls the map to itself and opens the panel.
class TournamentPin : public Component {
public:
    /// The pin's looks: never won, won once, twice, three times or more.
    enum Look { LOOK_OPEN = 0, LOOK_WON_1 = 1, LOOK_WON_2 = 2, LOOK_WON_3 = 3 };
    static constexpr Color kShortTint{1, 0.64f, 0.64f, 1};
    static constexpr float kSelectedScale = 1.5f;

    Ref<Map> map;
    bool isPractice = false;
    Ref<ScrollRectScroller> scrollRectScroller;
    /// The normalised scroll position that centres this pin (set by ScrollTo).
    float scrollX = 0, scrollY = 0;
    Ref<Button> button;
    Ref<GameObject> practiceView;
    Ref<TournamentView> tournamentView;
    int tournamentNum = 0;
    /// The look shown: the never-won one until UpdateState picks another.
    int unselectedGraphic = LOOK_OPEN;
    /// Shown while a bracket is under way (stored round 2 or 3).
    Ref<GameObject> continueTournamentIcon;
    /// Shown while the team falls short of the requirement.
    Ref<GameObject> upradeReqTournamentIcon;
    /// Shown while the tournament's first-visit wait runs.
    Ref<GameObject> waitingIcon;
    bool isActive = false;
    int numCompletions = 0;

    virtual void UpdateState(int starterReq, int starterAbility, int backupReq, int backupAbility);
    virtual void GoToPin(bool showTournament);
    virtual void ScrollTo();
    virtual Routine MakeSelected();
    virtual void MakeUnselected();
    bool selected() const { return selected_; }

private:
    Routine OpenRoutine();
    bool selected_ = false;
};

}  // namespace corvana
