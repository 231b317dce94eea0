#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class CoachMsgBox;
class PlayButton;
class Players;
class ScrollRectScroller;
class TournamentPin;
class Tournaments;

/// The tour map (object "MapPanel"): which pins show and how, the pin of
/// the current tournament selected when the tab opens, the coach's word to a
/// new team, and the move to the next pin after a championship (the message
/// "SegueToPin" with a tournament number).
class Map : public Component {
public:
    static constexpr const char* OBJECT_NAME = "MapPanel";

    /// A control only test and "common" builds show.
    Ref<GameObject> testButton;
    /// Element 0 is the practice court; element n + 1 the pin of tournament n.
    std::vector<Ref<TournamentPin>> pins;
    Ref<Tournaments> tournaments;
    Ref<Players> players;
    Ref<PlayButton> playButton;
    Ref<ScrollRectScroller> scroller;
    Ref<CoachMsgBox> coachMsgBox;
    Ref<GameObject> hintArrow;
    /// The coach reward box; found by name when unset.
    Ref<GameObject> coachRewardBox;

    Map();
    void OnEnable() override;
    void Start() override;

    virtual Routine RefreshUIScreen();
    virtual void GoToPin(int num, bool showTournament);
    virtual void UpgradeWasCompleted();
    virtual Routine SegueToPin(int num);
    virtual void DisablePlayButton();
    virtual void MakeAllPinsUnselected();
    virtual void PlaySelectSound(bool move);
    /// The test control: every pin shows.
    void setTesButton();

    void ShowCorrectPins();
};

}  // namespace corvana
