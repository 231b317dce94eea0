#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"
#include "screens/results/ResultRewards.h"

namespace corvana {

class BonusReward;
class ChampAward_C;
class CurrencyAnim;
class DoubleRewardsBox;
class GameSounds;
class LevelUpScreen;
class PlayeAgainVideGetAwark;
class SessionVars;
class Tournament;
class Tournaments;

/// The results screen (object "GameResults" of the scene "GameResults"): it
/// turns the finished match into cash and XP rows, grants them before the
/// screen shows (the store makes them durable at the end of that frame),
/// records the round, may grant a bonus, offers the double-rewards video,
/// counts the totals up and on the claim moves on to the level-up box, the
/// Ombrel game, the naming scene or the menu.
///
/// Messages: "ContinueButton" (the interstitial was closed) and
/// "AdComplete" (a double-rewards video finished).
class GameResults : public Component {
public:
    static constexpr const char* OBJECT_NAME = "GameResults";
    static constexpr int kXpCountSpeed = 7;
    static constexpr int kCashCountSpeed = 40;

    bool isCatchWideo = false;
    Ref<GameObject> ysMsg_gameResult;
    Ref<PlayeAgainVideGetAwark> getAwarkBox;
    Ref<GameObject> replayBox;
    Ref<GameObject> msgBox;
    Ref<GameObject> continueButton;
    Ref<GameObject> claimButtonsHolder;
    /// The claim offered when the double-rewards box stays hidden (practice, forfeits).
    Ref<GameObject> plainClaimButton;
    Ref<ChampAward_C> champAward;
    Ref<BonusReward> bonusReward;
    Ref<LevelUpScreen> levelUpScreen;
    Ref<Text> heading, p1Name, p1Score, p2Name, p2Score;
    Ref<Text> shootingStat, shootingPrize;
    Ref<Text> reboundsStat, reboundsPrize;
    Ref<Text> blocksStat, blocksPrize;
    Ref<Text> stealsStat, stealsPrize;
    Ref<Text> secondsStat, secondsPrize;
    Ref<GameObject> winMarginRow;
    Ref<Text> winMarginStat, winMarginPrize;
    Ref<GameObject> rowPrize;
    Ref<Text> championXpPrize, championCashPrize;
    Ref<Text> totalXp, totalCash, totalGold;
    Ref<GameObject> totalGoldIcon;
    Ref<GameObject> cashDoubledMessageBox;
    Ref<DoubleRewardsBox> doubleRewardsBox;
    Ref<GameObject> xpDoubledBox, cashDoubledBox;
    Ref<Text> xpDoubledNum, cashDoubledNum;
    std::vector<Ref<GameObject>> currencyAnims;
    Ref<Tournaments> tournaments;

    ResultRewards rewards;
    int totalXpNum = 0, totalCashNum = 0, totalGoldNum = 0;
    bool leveledUp = false;
    bool giveBagBonusReward = false, giveCashBonusReward = false;
    bool showIntAd = false;
    bool intCompleted = false;
    bool isLiveEvent = false, isChampionship = false, won = false, gameEligibleForAchievements = false;
    int roundThatWeJustPlayed = 1;
    GameSounds* gameSounds = nullptr;
    SessionVars* sessionVars = nullptr;
    Ref<GameObject> music;
    std::shared_ptr<Tournament> tournament;

    /// Counts a finished rewarded video by its kind (the video buttons' log); none: not counted.
    static inline std::function<void(const std::string&)> logVideoView;

    GameResults();
    /// The whole start: rewards computed and granted, rows filled, the
    /// display started. Runs when the screen's object wakes in the scene load.
    void Awake() override;
    /// Escape and A end the interstitial pause (tested every frame, as the
    /// pause stops the fixed steps).
    void Update() override;

    void ContinueFromReplayOnClick();
    void ClaimOnClick();
    void ClaimBonusOnClick();
    void DoubleRewardsOnClick();
    void AdComplete();
    void AdMessageContinueOnClick();
    void ContinueButton();
    void CreateTabNotifications(int tournamentNum);
    /// Adds the XP and, the first time a level is crossed here, the level's rewards.
    void EarnedXP(int amount);
    void CalculateBonusRewardAndIntAd(Tournament* t);
    void HideCurrencyAnims();
    void DestroyReplayCameras();

    Routine InvokeShowClaimButton();
    Routine ShowResultsBox();
    Routine ShowBonusReward();
    Routine GoToNextScene();
    Routine AnimateTextNum(Ref<Text> text, int num, int speed, bool playSound);

    /// True once the claim has been pressed (a second press does nothing).
    bool claimed() const { return claimed_; }
    bool doubled() const { return doubled_; }

private:
    void ShowRows();
    void Play(void (GameSounds::*clip)());
    bool claimed_ = false;
    bool doubled_ = false;
    int countUpsRunning_ = 0;
};

}  // namespace corvana
