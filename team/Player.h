#pragma once
#include <string>

#include "platform/Vec2.h"

namespace corvana {

class CharacterSprites;
class SessionClock;

/// One roster player: its fixed description and everything the preference
/// store keeps for it (ownership, upgrade levels and a running timed upgrade,
/// a name override, face colours). Only fullName is cached; the rest is read
/// from the store on every call, so a record built earlier stays current.
class Player {
public:
    static constexpr const char* PLAYER_OWNED_KEY = "PLAYER_OWNED_";
    static constexpr const char* PLAYER_SOLD_KEY = "PLAYER_SOLD_";
    static constexpr const char* PLAYER_COLOR_SKIN_KEY = "PLAYER_COLOR_SKIN_";
    static constexpr const char* PLAYER_COLOR_HAIR_KEY = "PLAYER_COLOR_HAIR_";
    static constexpr const char* PLAYER_COLOR_EYES_KEY = "PLAYER_COLOR_EYES_";
    static constexpr const char* PLAYER_COLOR_BROWS_KEY = "PLAYER_COLOR_BROWS_";
    static constexpr const char* UPGRADE_SPEED_KEY = "PLAYER_SPEED_";
    static constexpr const char* UPGRADE_JUMP_KEY = "PLAYER_JUMP_";
    static constexpr const char* UPGRADE_SHOOTING_KEY = "PLAYER_SHOOTING_";
    static constexpr const char* UPGRADE_DEFENSE_KEY = "PLAYER_DEFENSE_";
    static constexpr const char* UPGRADE_TIMESTAMP_KEYTAG = "_UPGRADE_TS";
    /// The price that also marks the free backup, owned from the start.
    static constexpr int FREE_BACKUP_PRICE = -199;
    /// The longest name a player can be given, in characters.
    static constexpr int MAX_NAME_CHARACTERS = 16;
    /// Set by SetName; while set, cards re-read names from the store. The
    /// pre-match screen clears it.
    static inline bool playerNamesMayHaveChanged = false;

    Player() = default;
    virtual ~Player() = default;

    int num = 0;
    int playerPrefNum = 0;
    bool isBackup = false;
    bool isFemale = false;
    /// A look-only record of the computer's player: always the opponent face
    /// set's default colours.
    bool isP2 = false;
    std::string fullNameKey;
    std::string fullName;
    /// 0 or more: gold; below 0: cash of its magnitude.
    int goldPrice = 0;
    /// Above 0: gold; otherwise cash of its magnitude.
    int goldSellReward = 0;
    int reqXP = 0;
    float size = 10, speed = 10, jump = 10, shooting = 10, defense = 10;
    /// The game clock that completes timed upgrades; none reads as "not yet known".
    const SessionClock* sessionVars = nullptr;

    virtual bool IsOwned();
    /// Completed level of upgrade type num (0 speed .. 3 defense), completing
    /// a timed upgrade whose wait has passed first.
    virtual int GetUpgradeLevelByNum(int num);
    virtual bool IsStatBeingUpgraded(int num);
    virtual int GetStatUpgradeTimeStampByNum(int num);
    /// Records a purchase; prices and checks are the caller's.
    virtual void BuyStatUpgradeByNum(int num, bool instant, bool instantComplete);
    /// Current value of stat num (Players::SIZE .. DEFENSE), a whole number; 0 for any other.
    virtual float GetStatByNum(int num);
    virtual float GetMaxStatByNum(int num);
    /// Star rating in halves from the base stats only.
    virtual float GetStarValue();
    virtual float GetStatTotal();
    virtual float GetStatMaxTotal();
    /// Owned, not sold, and the active player of its slot. Payment is the caller's.
    virtual void Buy();
    virtual void Sell();
    virtual void SetPlayerPrefNum(int prefNum);
    /// Stores a name override, cut to MAX_NAME_CHARACTERS whole characters.
    virtual void SetName(const std::string& name);
    /// A typed name made safe to store and show: whole printable UTF-8
    /// characters only, at most MAX_NAME_CHARACTERS of them.
    static std::string CleanName(const std::string& name);

    virtual Color GetSkinToneColor(const CharacterSprites& sprites);
    virtual int GetSkinToneColorNum();
    virtual Color GetDefaultSkinToneColor(const CharacterSprites& sprites);
    virtual Color GetHeadColor(const CharacterSprites& sprites);
    virtual Color GetDefaultHeadColor(const CharacterSprites& sprites);
    virtual Color GetHairColor(const CharacterSprites& sprites);
    virtual int GetHairColorNum();
    virtual Color GetDefaultHairColor(const CharacterSprites& sprites);
    virtual Color GetBrowsColor(const CharacterSprites& sprites);
    virtual int GetBrowsColorNum();
    virtual Color GetDefaultBrowsColor(const CharacterSprites& sprites);
    virtual Color GetEyesColor(const CharacterSprites& sprites);
    virtual int GetEyesColorNum();
    virtual Color GetDefaultEyesColor(const CharacterSprites& sprites);
    virtual void SaveCustomColors(int skin, int hair, int brows, int eyes);

    /// The level key of upgrade type num; empty for an unknown type.
    std::string GetUpgradeKey(int num) const;
    /// Shows "Screen_Players" and "Screen_Upgrade" again so they pick up a
    /// changed name or colours.
    void RefreshScreens();

private:
    std::string Key(const char* prefix) const;
    int CurrentTimestamp() const;
};

}  // namespace corvana
