#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class CurrencyExchangeBox;
class GameSounds;
class NotificationQueue;
class Player;
class PlayerDetails;
class Players;
class SessionVars;

/// The stat upgrade screen: one player on its card, a grid of four upgrade
/// types by five levels and the buy panel of the selected type. Only types at
/// the player's lowest level can be raised, instantly for gold, as a timed
/// upgrade (cash, or gold for speed), or, while a timed upgrade of the type
/// runs, finished at once for 1 gold.
class UpgradeScreen : public Component {
public:
    static constexpr int NUM_TYPES = 4, NUM_LEVELS = 5;
    static constexpr const char* BUY_UPGRADE_KEY = "BUY_UPGRADE";
    static constexpr const char* USED_INSTANT_COMPLETE_KEY = "USED_INSTANT_COMPLETE";
    static constexpr const char* UPGRADE_PRICE_MULTIPLIER_KEY = "UPGRADE_PRICE_MULTIPLIER";
    static constexpr int INSTANT_COMPLETE_GOLD = 1;

    Ref<PlayerDetails> playerDetails;
    Ref<Text> kelvoValue;
    std::vector<Ref<GameObject>> lockIcons;
    std::vector<Ref<Text>> statValues;
    /// Grid cells, index type * 5 + level.
    std::vector<Ref<GameObject>> buttons, upgradingButtons, owned;
    Ref<GameObject> buyPanel;
    std::array<Ref<Text>, 2> buyButtonAmount;
    Ref<GameObject> timeredPriceCashIcon, timeredPriceGoldIcon;
    /// The buy panel's three purchases; only those that fit the selected type show.
    Ref<GameObject> instantButton, timeredButton, instantCompleteButton;
    Ref<Text> upgradeType, upgradeTypeDesc;
    Ref<GameObject> upgradeInProgress;
    Ref<GameObject> purchasedMessage;
    Ref<GameObject> goldButton;
    std::array<Ref<GameObject>, 3> hintArrows;
    Ref<GameObject> signNewPlayerButton;
    Ref<CurrencyExchangeBox> currencyExchangeBox;
    std::shared_ptr<Player> player;
    Players* players = nullptr;
    SessionVars* sessionVars = nullptr;
    Ref<NotificationQueue> notificationQueue;
    GameSounds* gameSounds = nullptr;

    int currentType = 2;
    int currentTypeTimeLeft = 0;
    int currentLevel = 0;
    int instantPrice = 2;
    int timeredCashPrice = 0, timeredGoldPrice = 0;
    Color unselectedTypeColor = Colors::White, selectedTypeColor = Colors::White;
    std::array<Color, 2> LockTypeColor{Colors::White, Colors::Gray};
    bool animatingToNextUpgrade = false;
    int priceMultiplier = 1;

    UpgradeScreen();
    void Awake() override;
    void OnEnable() override;

    virtual void UpdateUpgradeDisplay(bool animate);
    virtual void SelectUpgrade(int num);
    virtual void UpdateStatValues();
    virtual void UpdateBuyPanel();
    virtual void BuyTimeredUpgrade();
    virtual void BuyInstantUpgrade();
    virtual void BuyInstantComplete();
    virtual void ExchangeGoldForCashAndBuyUpgrade();
    virtual Routine GoToNextUpgradeOption(float delay);
    virtual void TimerComplete(int completedUpgradeType);
    virtual void OnModifyUpgradeTypeLocalization();
    virtual void PlaySelectSound();

    /// The smallest of the four levels, counted from 4 (so at most 4).
    int GetLowestUpgrade();
    /// False when refused (gold or cash short, or the purchase does not fit
    /// the type's running upgrade).
    bool BuyUpgrade(bool instant, bool instantComplete);

    /// The price step of a lowest level: level + 1, except that level 1 costs as level 0.
    static int PriceStep(int lowestLevel);
    /// The "+N" gain of the next level from a lowest level.
    static int NextLevelGain(int lowestLevel);

private:
    void SetTimer(GameObject* holder, const char* child, int seconds, int intVal);
    void RequeueRunningUpgrades();
    void ShowPurchases();
    RoutineId nextOption_;
};

}  // namespace corvana
