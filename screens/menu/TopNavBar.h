#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class GameSounds;
class PlayeAgainVideGetAwark;

/// The bar across the top of the menu (object "TopNavBar"): team name, XP
/// level and bar, gold and cash with their count-ups, a title some screens
/// set, and the season check. Its last-shown values are static, so a new
/// menu animates from what the previous bar last showed.
///
/// Messages: "UpdateGoldDisplay", "UpdateCashDisplay", "UpdateCurrencyDisplay",
/// "UpdateGoldWithNoAnimationOrAnyDelay", "UpadteGoldWithCashNum",
/// "HideTitle", "SetTitleTerm" (string) and "SetTeamNameText" (a name on offer).
class TopNavBar : public Component {
public:
    static constexpr const char* OBJECT_NAME = "TopNavBar";
    static constexpr const char* SHOW_SEASON_RESULTS_KEY = "SHOW_USER_SEASON_RESULTS";
    /// A rising balance shows its old value this long before it pops.
    static constexpr float kCountDelay = 2.5f;
    /// The season check retries its request this many times...
    static constexpr int kSeasonRetries = 3;
    /// ...the first this long after the request, each later one twice as long.
    static constexpr float kSeasonRetryWait = 10;
    /// Longest gap between two season checks after repeated checks that found nothing new.
    static constexpr float kSeasonMaxRefresh = 120;

    static inline float lastShownXpProgress = -1;
    static inline int lastShownCashNum = -1;
    static inline int lastShownGoldNum = -1;
    static inline GameSounds* gameSounds = nullptr;
    static void ResetStatics();

    Ref<PlayeAgainVideGetAwark> getawakeBox;
    Ref<Text> teamName;
    Ref<Text> xpLevelNum;
    Ref<RectTransform> xpLevelBarBg;
    Ref<GameObject> xpLevelBarFill;
    Ref<Image> xpLevelBarFillImage;
    Ref<RectTransform> xpRectTransform;
    Ref<Graphic> cashIcon, goldIcon;
    Ref<Text> cashNum, goldNum;
    Ref<Text> title;
    Ref<GameObject> seasonCompletePanel;
    bool showedSeasonCompletePanel = false;

    float refreshTime = 1.5f;
    float refreshTimer = 0;
    float animXpFreq = 0.1f;
    float animXpTimer = 0;
    Color origXpColor = Colors::White;
    Color animXpColor = Colors::White;
    bool animXpColorFlag = false;
    float animXpPct = 0;
    float animXpNewProgress = 0;
    bool animXpToNewLevel = false;
    bool animXpCompleted = false;
    float animTotTime = 0;

    TopNavBar();
    static TopNavBar* Find();

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    void UpdateCurrencyDisplay();
    void UpdateGoldDisplay();
    void UpdateCashDisplay();
    void SetTitleTerm(const std::string& term);
    void HideTitle();
    void UpadteGoldWithCashNum();
    void UpdateGoldWithNoAnimationOrAnyDelay();

    /// The count-change of one balance text: the old value, and for a rise a
    /// wait, a pop, the new value and a second pop.
    Routine AnimateTextNum(Ref<Text> text, int oldNum, int newNum);
    /// One season check: opens the season panel when its results are due,
    /// else asks the back-end when the season's reset time has passed.
    Routine CheckLeaderboardReset();
    bool seasonCheckRunning() const;

private:
    void UpdateXpDisplay();
    void DrawXpFill(float pct);
    /// Starts a count-change on text, ending any still pending on it first.
    void Animate(Ref<Text> text, RoutineId& slot, int oldNum, int newNum);
    /// Ends a pending count-change and puts its text back to rest size.
    void StopCount(RoutineId& slot, Text* text);
    RoutineId goldCount_, cashCount_;
    RoutineId seasonCheck_;
    /// Checks in a row that asked the back-end and saw nothing come of it.
    int fruitlessChecks_ = 0;
};

}  // namespace corvana
