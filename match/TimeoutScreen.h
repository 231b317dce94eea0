#pragma once
#include <array>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

namespace corvana {

class GameController;
class GameRoster;
class GameSounds;
class Image;
class SprintBar;
class Text;

/// The overlay of every stop: a timeout, or halftime after its overlay. The
/// game stands still behind it (time scale 0), so everything here runs in
/// real time. The user gives drinks (half a bar each) and puts the bench
/// player in; every stop refills both energy bars. At halftime, when the
/// publisher's "game_in" interstitial is ready, an ad notice comes first.
/// The resume button is wired to GameController::ExitTimeout.
class TimeoutScreen : public Component {
public:
    /// The drink's supply number.
    static constexpr int DRINK = 4;
    static constexpr float DRINK_HYDRATION = 0.5f;
    static constexpr float BAR_GROW_SECONDS = 0.45f;

    Ref<GameObject> timeOutBox;
    /// The ad-continue panel shown before the main one at halftime.
    Ref<GameObject> outcpBox;
    Ref<GameObject> adfroundText;
    Ref<GameObject> OutCountine;
    Ref<GameObject> OutCountineButton;
    Ref<Text> leftHeading;
    Ref<Text> rightHeadingText;
    Ref<Text> resumeButtonText;
    /// Per player (0 the starter, 1 the bench player).
    std::array<Ref<Image>, 2> hydrationBarFill;
    /// Each with the children "Amount" and "addIcon".
    std::array<Ref<GameObject>, 2> useDrinkButtons;
    std::array<Ref<GameObject>, 2> putInGameButtons;
    std::array<Ref<GameObject>, 2> ballOutlines;
    std::array<Ref<GameObject>, 2> ballFills;
    std::array<Ref<GameObject>, 2> teamText;
    /// The two players' names, written at every fill.
    std::array<Ref<Text>, 2> playerNames;
    /// Texts that show the number of drinks owned.
    std::vector<Ref<Text>> drinkAmounts;
    Color hydrationFullColor = Colors::White;
    Color hydrationLowColor = Colors::White;
    Ref<GameController> gameController;
    Ref<GameRoster> gameRoster;
    Ref<SprintBar> sprintBar;
    Ref<SprintBar> sprintBarEnemy;
    /// The in-match quick purchase box of the supplies shop, and how to put
    /// it on a supply type; without one a purchase request is only logged.
    Ref<GameObject> hotPurchaseBox;
    std::function<void(int supplyType)> selectHotPurchaseType;
    GameSounds* gameSounds = nullptr;

    /// Timeouts left, as the match director gave them.
    int timeOue = 0;
    /// The half seen at the last fill; whether the last fill was a halftime.
    int currentHalf = 1;
    bool isHalfTime = false;
    bool didPutInPlayer = false;
    bool DidPutInPlayer() const { return didPutInPlayer; }
    bool isHint0 = false, ishint1 = false;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Timeout entry, with the timeouts left.
    virtual void RefreshPaushGame(int num);
    /// Halftime entry, from the halftime overlay.
    virtual void RefreshTimeoutScreen();
    /// Leaves the ad-continue panel for the main panel and fills it.
    virtual void OnOutCountineButtonClick();
    virtual void UseDrink(int player);
    virtual void PutInPlayer(int player);
    virtual void ShowHotPurchase(int type);
    virtual void CloseHotPurchase();
    /// Redraws the bars; a bar that grows does so over animationLength (0: at once).
    virtual void UpdateBars(float animationLength);
    virtual void UpdateSupplyAmounts();
    /// A new match in the running scene starts from the first half and no substitution.
    void ResetForNewMatch();

private:
    void Fill();
    void RefreshDrinkButtons();
    void ShowPlayerMarks();
    bool FewWins() const;
    Routine HintRoutine();
    Routine AdRoutine();
    void ShowAdContinue();
    void StopDrinkPulses();

    /// Tweens that were running when the screen was filled, paused while it
    /// is up and resumed when it goes.
    std::vector<TweenHandle> pausedTweens_;
};

/// The halftime overlay: it leads to the timeout screen (after an ad panel
/// when the ad hub has a native ad or a banner to show).
class HalfTime : public Component {
public:
    Ref<GameObject> halfTimeBox;
    Ref<GameObject> cheerleader;
    Ref<GameObject> coach;
    Ref<GameObject> coachSpeachArrow;
    Ref<GameObject> continueButton;
    Ref<TimeoutScreen> timeoutScreen;
    Ref<GameController> gameController;
    Ref<GameObject> nativeAdHolder;
    GameSounds* gameSounds = nullptr;
    float secondsToWait = 5;
    /// Whether the ad hub has a native ad or a centre banner loaded.
    std::function<bool()> adHubHasAd;

    void OnEnable() override;
    void Start() override;

    virtual void ContinueOnClick();
    /// "NUM_HALFTIME_ADS" + 1.
    virtual void LogAd();
    virtual Routine PlayersStep();

private:
    Routine AdRoutine();
    Routine ContinueRoutine();
};

}  // namespace corvana
