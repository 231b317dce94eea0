#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class CharacterSprites;
class GameSounds;
class HeadVisual;
class PlayerDetails;
class Players;
class SessionVars;
class TabChanger;

/// The players screen: the eight players of one category (starters or
/// backups, men or women) with their heads, names, stars and overall values,
/// and the selected one on the player card, where it is bought, made the
/// active player, upgraded or customised.
class PlayersScreen : public Component {
public:
    std::vector<Ref<Image>> typeButtonImages;
    std::vector<Ref<Text>> playerNames, starValues, kelvoValues;
    std::vector<Ref<GameObject>> playerTabs;
    std::vector<Ref<HeadVisual>> headVisuals;
    std::vector<Ref<GameObject>> playerStatuses, playerDeactiveStatuses;
    Ref<PlayerDetails> playerDetails;
    Players* players = nullptr;
    CharacterSprites* characterSprites = nullptr;
    int selectedNum = 0;
    Color unselectedTypeColor = Colors::White, selectedTypeColor = Colors::White;
    SessionVars* sessionVars = nullptr;
    GameSounds* gameSounds = nullptr;
    bool tonyNoelIsPurchased = false;
    std::array<Ref<GameObject>, 2> hintArrows;

    void Awake() override;
    void OnEnable() override;
    virtual void SelectPlayer(int num);
    /// Buys through the card and reports the purchase.
    virtual void BuyPlayer0000(bool isgold);
    virtual void BuyPlayer();
    virtual void PlaySelectSound();
    virtual void ActivatePlayer();
    void ShowHintArrow(int num);

private:
    bool Buy();
};

/// The Players tab: four entries (men's and women's starters and backups)
/// with hint arrows for a new player and locks over the women's entries until
/// the first tournament is won. On the scene object "PlayerCategories".
class PlayersCategories : public Component {
public:
    static constexpr const char* OBJECT_NAME = "PlayerCategories";

    Ref<PlayersScreen> playersScreen;
    Ref<GameObject> maleHintArrow, femaleHintArrow, tourTabHintArrow;
    std::vector<Ref<GameObject>> femaleLocks;
    GameSounds* gameSounds = nullptr;
    SessionVars* sessionVars = nullptr;

    void Awake() override;
    void OnEnable() override;
    virtual void ShowStarters(bool female);
    virtual void ShowBackups(bool female);

private:
    void Open(bool backups, bool female);
};

}  // namespace corvana
