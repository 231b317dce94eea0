#pragma once
#include <array>
#include <memory>
#include <vector>

#include "career/Tournament.h"
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"
#include "theme/Theme.h"

namespace corvana {

class AbilityReqBox;
class BracketRoundLabels;
class CoachMsgBox;
class LeaderboardCells;
class PlayButton;
class Players;
class PanelPlayerCard;
class Tournaments;
class TournamentWaitBox;

/// The panel over the tour map (object "TournamentPanel") for one
/// tournament. A three-round tournament shows its name, prizes, the
/// championship ribbon, the eight-team bracket, the user's starter and
/// backup, the stat requirement, the first-visit wait and the coach's
/// advice, and sets the Play button; the live event shows its entries and
/// its leaderboard. After a game it animates what changed: the bracket
/// advance, the prizes flying to the top bar, and after a won final the
/// championship and the move to the next pin.
///
/// The results screen leaves its requests in the three static flags, which
/// the next showing consumes.
class TournamentView : public Component {
public:
    static constexpr const char* OBJECT_NAME = "TournamentPanel";

    static inline bool showCashAnim = false;
    static inline bool showGoldAnim = false;
    static inline bool showLeaderboardPanel = false;
    static void ResetStatics() { showCashAnim = showGoldAnim = showLeaderboardPanel = false; }

    Ref<Tournaments> tournaments;
    Ref<Players> players;
    /// The map's object ("MapPanel"), told "SegueToPin" after a won final.
    Ref<GameObject> map;
    Ref<BracketRoundLabels> bracketRoundLabels;
    Ref<GameObject> reloadingBox;
    /// [0] no active starter of this gender; [1] below the stat requirement.
    std::array<Ref<GameObject>, 2> warningMsgs;
    /// The starter's and the backup's cards.
    std::vector<Ref<PanelPlayerCard>> playerDetails;
    std::vector<Ref<GameObject>> upgradeButtons;
    Ref<Image> headingBoxImage;
    Color lightBlueColor = Colors::White;
    Color redColor = Colors::White;
    Ref<Text> tName;
    Ref<GameObject> tWomenIcon, tLiveEventIcon;
    Ref<GameObject> tBracketBox, tLiveEventBox;
    /// The championship prizes, which the live event has none of.
    Ref<GameObject> tPrizeBox;
    Ref<Text> tCashPrize, tXpPrize, tGoldPrize;
    Ref<GameObject> tGoldIcon;
    Ref<Text> numWins;
    Ref<GameObject> numWinsIcon;
    /// One team text and one score text per bracket slot, by slot number.
    std::array<Ref<Text>, Tournament::NUM_SLOTS> slotTeam;
    std::array<Ref<Text>, Tournament::NUM_SLOTS> slotScore;
    /// Element i shows while the round is at least i + 1.
    std::vector<Ref<GameObject>> highLights;
    /// [0] marks the champion.
    std::vector<Ref<GameObject>> winnerHighlights;
    Ref<PlayButton> playButton;
    std::array<Ref<AbilityReqBox>, 2> abilityReqBoxes;
    Ref<CoachMsgBox> coachMsgBox;
    Ref<TournamentWaitBox> tournamentWaitBox;
    Ref<LeaderboardCells> leaderboardEntries;
    Ref<GameObject> leaderboardPanel;

    std::shared_ptr<Tournament> t;
    bool loadedWithoutStarter = false;

    /// Answers "UpgradeWasCompleted", which the notifications panel sends.
    TournamentView();
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    virtual void SetViewToTournament(int tournamentNum);
    /// The Play button's try-again and play-again (runs on the button).
    virtual Routine ReloadBracket();
    virtual void CloseTournament();
    virtual void UpgradeWasCompleted();
    /// The pulse shown when a disabled Play is pressed (runs on the button).
    virtual Routine AnimateUpgradeReq();

    void HideTournament();
    void SetupTournament(tournamentTypeEnum type);
    void SetupThreeRoundBracket();
    Routine SetupLiveEvent();
    Routine ShowBracketProgress(std::shared_ptr<Tournament> shown);
    Routine ShowCurrencyAnim();
    Routine SetRibbonNumDisplay(int wins, bool animate);
    /// Sends one prize icon from the beaten opponent's name to a top-bar target.
    void ShowCurrencyAnimPrefab(theme::Icon currency, const Ref<Graphic>& destination);

    /// The ribbon's text for a number of championships ("" for none).
    static std::string RibbonText(int wins);

private:
    void ShowPlayerRequirement(bool backup);
    bool ShowsPanel() const;
};

}  // namespace corvana
