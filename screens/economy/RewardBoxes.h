#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;
class GameObject;
class Timer;

/// The reward boxes of the results screen. The results screen builds each
/// into its own canvas with the Build... functions, shows it when due and
/// binds the buttons it handles itself (noted per field).

/// The bonus box after certain matches: one standard bag or an amount of cash.
/// The results screen shows the box, calls one Give... once, and handles claimButton.
class BonusReward : public Component {
public:
    Ref<GameObject> ysMsg_bonusResult;
    Ref<GameObject> bag, cash;
    Ref<Text> cashAmount;
    Ref<GameObject> starParticles;
    /// The native-ad view's close control (hidden: no such ad loads here).
    Ref<GameObject> closeAdButton;
    /// Bound by the results screen (its ClaimBonusOnClick).
    Ref<Button> claimButton;
    bool rewardIsBag = false;

    virtual void GiveBagReward();
    virtual void GiveCashReward();
    /// 2000 under the tutorial flag, else a roll of 25 to 200.
    static int GetCashAmount();
    void ShowAd();
    void ShowReward();
};

/// The level-up box: the new level and its reward, then on to the Ombrel
/// game or the menu. Its routine runs when the results screen first shows it.
class LevelUpScreen : public Component {
public:
    Ref<GameObject> ysMsg_levelUp;
    Ref<GameObject> rewards;
    Ref<Text> prevLevel, newLevel;
    /// The reward panels: balls, gold alone, gold and cash; one shows.
    Ref<GameObject> oneItemOmbrelPanel, oneItemPanel, twoItemPanel;
    Ref<Text> ombrelsAmount, goldAmount, goldAmount2, cashAmount;
    Ref<GameObject> continueButton;

    void Start() override;
    Routine ShowLevel();
    /// "Ombrel" when a ball is held, else "MainUI".
    virtual void ContinueOnClick();
};

/// A holder of the double-rewards buttons, driven by the results screen.
class DoubleRewardsBox : public Component {
public:
    Ref<GameObject> bubble, bubbleWithTimer;
    /// Bound by the results screen (its ClaimOnClick).
    Ref<GameObject> claimButton;
    Ref<GameObject> dontDoubleButton;
    /// Bound by the results screen (its DoubleRewardsOnClick).
    Ref<GameObject> doubleRewardsButton;
    Ref<Timer> timer;

    /// Hides both bubbles, then after 0.15 s shows the plain one for split
    /// test 1, else the one with the timer when seconds are left.
    void ShowBubbles(float seconds, int splitTestNum);

private:
    Routine Bubbles(float seconds, int splitTestNum);
};

/// Each builds its box hidden, centred on parent.
BonusReward& BuildBonusReward(Engine& engine, GameObject& parent);
LevelUpScreen& BuildLevelUpScreen(Engine& engine, GameObject& parent);
/// The double-rewards box is a row of its buttons; the caller places it.
DoubleRewardsBox& BuildDoubleRewardsBox(Engine& engine, GameObject& parent);

}  // namespace corvana
