#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class CharacterSprites;
class CurrencyExchangeBox;
class CustomItems;
class GameSounds;
class LockedButton;
class Player;
class PlayerFigure;
class Players;
class SessionVars;

/// The five stat values of a card with their bars (current and at full upgrade).
class PlayerStatsDisplay : public Component {
public:
    /// Index k is stat number k (SIZE 0 .. DEFENSE 4).
    std::vector<Ref<Text>> statValues;
    std::vector<Ref<RectTransform>> statBarBg;
    std::vector<Ref<RectTransform>> statBarFills;
    std::vector<Ref<RectTransform>> statMaxBarFills;
    float totalFillSize = 60;

    virtual void UpdateDisplay(Player& p);
    /// The width offset of a bar of this value over a track of width w.
    static float FillOffset(float value, float totalFillSize, float w);
};

/// The player card: one roster player with name, stars, overall value, stat
/// bars, price, the drawn player in the worn items and the buttons that fit
/// its state; it buys players for gold or cash (with the gold-for-cash
/// exchange), grants them, renames them and leads to the upgrade screen and
/// the customise box. Every widget is optional: each placement supplies what
/// it shows.
class PlayerDetails : public Component {
public:
    bool showingBackups = false, showingFemales = false;
    bool alwaysShowFemaleHere = false, alwaysShowMaleHere = false;
    bool upgradeScreen = false, timeoutScreen = false;

    Ref<Text> fullName;
    Ref<InputField> fullNameInputField;
    Ref<GameObject> starIcon;
    Ref<Text> starValue;
    std::vector<Ref<Image>> starIconsEven, starIconsOdd;
    Sprite starIconSprite, starHalfIconSprite;
    Ref<Text> kelvoValue, kelvoMaxValue;
    Ref<PlayerFigure> playerVisual;
    std::vector<Ref<GameObject>> guiItems;
    Ref<GameObject> buyButton, buyButtonCash;
    /// The store deal offer of this player, with the deal's index.
    Ref<GameObject> viewDealButton;
    int viewDealIndex = -1;
    Ref<GameObject> upgradeButton, activateButton, sellButton, activeLabel;
    /// Covers the buy buttons until the team's level reaches the player's required XP.
    Ref<LockedButton> lockedButton;
    Ref<GameObject> customizeButton;
    Ref<Text> price, priceCash;
    Ref<PlayerStatsDisplay> playerStatsDisplay;
    Ref<GameObject> customizePlayerBox;
    Ref<Text> customizePlayerBoxHeading;
    Ref<PlayerDetails> customizePlayerBoxPlayerDetails;
    Ref<CurrencyExchangeBox> currencyExchangeBox;
    std::shared_ptr<Player> player;
    Players* players = nullptr;
    SessionVars* sessionVars = nullptr;
    CustomItems* customItems = nullptr;
    CharacterSprites* characterSprites = nullptr;
    GameSounds* gameSounds = nullptr;
    Ref<GameObject> playersButton;
    float defaultScale = 1;
    bool scaleCharacter = false;
    bool flickerWhenSettingCharacter = false, flicker = false;
    bool autoShowCorrectPlayer = true;

    void Awake() override;
    void OnEnable() override;

    virtual void ShowCorrectPlayer();
    virtual void SetPlayerAndGender(int num, bool isFemale);
    /// Fills the card with list entry num of the card's view; the drawn
    /// player changes after a short flicker when the card asks for one.
    virtual Routine SetPlayer(int num);
    /// Fills the card now and starts its routine when it is on screen.
    void StartFill(int num);
    /// Pays and buys; false when gold or cash was short (the get-gold box or
    /// the exchange box is open then).
    virtual bool BuyPlayer();
    virtual void ExchangeGoldForCashAndBuyPlayer();
    virtual void ShowCustomizeBoxForThisPlayer(bool isNewPlayer);
    virtual void SellPlayer();
    /// The empty state's button: the players screen of this card's gender's
    /// starters, to sign one.
    void ShowPlayersScreen();
    virtual void SavePlayerName();
    virtual void GoToUpgradeScreenForThisPlayer();
    virtual std::shared_ptr<Player> GetPlayer() { return player; }
    /// A player granted without payment (a video pack).
    void BuyPlayer000();
    /// The deal button: to the Deals tab, opened on the pack of this player's
    /// deal, with the way back to the starting players.
    void ViewDeal();
    void SetToEmpty(bool empty);
    void SetStars(float starVal);
    Routine SetScale(float sizeStat);

    /// The list index of the shown gender's active backup or starter.
    int ActiveNum() const;

private:
    void SetUp();
    void ReloadName();
    void FillPlayer(int num);
    void DrawPlayer();
    Routine CompletedBuy();
    RoutineId setPlayer_;
    bool filledOnce_ = false;
    bool setUp_ = false;
};

/// A tab that switches a group of cards between the men's and the women's roster.
class PlayerGenderTab : public Component {
public:
    std::vector<Ref<PlayerDetails>> playerDetails;
    bool female = false;
    Ref<GameObject> otherTab;
    Ref<Text> text;
    /// Shown instead of the text while the tab is disabled (optional).
    Ref<GameObject> lockIcon;
    GameSounds* gameSounds = nullptr;
    bool tabDisabled = false;

    void Start() override;
    void OnEnable() override;
    void OnClick();
    void SetGender();
};

/// Sends a message by name to a scene object when it exists (the menu's
/// neighbours that sit above this folder: the get-gold box, the navigator).
void SendTo(const char* objectName, const char* method);

}  // namespace corvana
