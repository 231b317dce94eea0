#pragma once
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class TournamentView;

/// The one Play button of the Tour tab, shared by the map, the tournament
/// panel and the wait box, which switch its state. Pressed while the panel
/// is closed it opens the selected tournament's panel; in the panel it
/// loads "Matchup", or reloads a lost or won bracket. For the live event it
/// shows the entries left and, with none, becomes a rewarded-video button
/// that earns more. Also answers the messages "DisableButton" and
/// "EnableButton".
class PlayButton : public Component {
public:
    static constexpr const char* OBJECT_NAME = "PlayButton";
    static constexpr const char* VIDEO_PLACE = "mission_mfzs";
    static constexpr const char* ENTRIES_KEY = "ENTRIES_REMAINING";

    bool isVido = false;
    Ref<Text> text;
    Ref<Image> image;
    Ref<GameObject> VideoBtnIcon;
    Color enabledColor = Colors::White;
    Color disabledColor = Colors::White;
    Ref<GameObject> enabledIcon;
    Ref<GameObject> disabledIcon;
    Ref<TournamentView> tournamentView;
    /// A press reloads the bracket.
    bool playAgain = false;
    bool disabled = false;

    PlayButton();

    virtual void DisableButton();
    virtual void EnableButton();
    virtual void SetToTryAgain();
    virtual void SetToPlayAgain();
    virtual void SetToPlay();
    virtual void SetToEntriesRemaining(int num);
    virtual void OnClick();
    void EnableVideoButton();

    /// The rewarded video's result: one more entry, two with the bonus.
    void OnVideoResult(bool success, bool playAgainBonus);

private:
    Routine SetTournamentViewActive();
    void Paint(bool enabled, bool showLabel);
};

}  // namespace corvana
