#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "team/Player.h"

namespace corvana {

class SessionClock;

/// The roster: 32 fixed players in four lists of eight, rebuilt from the
/// roster table by every InstantiatePlayers call, plus the active-player
/// choices and the upgrade lengths, which live in the preference store.
/// Records are shared so one handed out earlier stays valid after a rebuild.
class Players : public Component {
public:
    static constexpr int SIZE = 0;
    static constexpr int SPEED = 1;
    static constexpr int JUMP = 2;
    static constexpr int SHOOTING = 3;
    static constexpr int DEFENSE = 4;

    static constexpr const char* PLAYER_STARTER_KEY = "PLAYER_STARTER";
    static constexpr const char* PLAYER_STARTER_FEMALE_KEY = "PLAYER_STARTER_FEMALE";
    static constexpr const char* PLAYER_BACKUP_ACTIVE_KEY = "PLAYER_BACKUP_ACTIVE";
    static constexpr const char* PLAYER_BACKUP_ACTIVE_FEMALE_KEY = "PLAYER_BACKUP_ACTIVE_FEMALE";
    static constexpr const char* PLAYER_PRICING_KEY = "PLAYER_PRICING";
    static constexpr const char* INCREASE_UPGRADE_TIME_KEY = "INCREASE_UPGRADE_TIME";
    /// Preference-number offsets of the four lists.
    static constexpr int MALE_BACKUP_OFFSET = 1000;
    static constexpr int FEMALE_STARTER_OFFSET = 2000;
    static constexpr int FEMALE_BACKUP_OFFSET = 3000;

    using PlayerList = std::vector<std::shared_ptr<Player>>;

    PlayerList starters;
    PlayerList backups;
    PlayerList startersFemale;
    PlayerList backupsFemale;
    /// The session's game clock, handed to every record.
    const SessionClock* sessionVars = nullptr;

    /// Takes the session's game clock (when none was given) and builds the lists.
    void Awake() override;

    virtual const PlayerList& GetStarters(bool female);
    virtual const PlayerList& GetBackups(bool female);
    /// Entry num of the gender's list; a num outside the men's list gives men's entry 1.
    virtual std::shared_ptr<Player> GetStarter(bool female, int num);
    virtual std::shared_ptr<Player> GetBackup(bool female, int num);
    /// 3000+: female backup, 2000+: female starter, 1000+: male backup, else male starter.
    virtual std::shared_ptr<Player> GetPlayerByPlayerPrefNum(int playerPrefNum);
    /// Replaces the four lists with the 32 players of the roster table, priced
    /// by "PLAYER_PRICING".
    virtual void InstantiatePlayers();

    /// The active starter's index; -1 = none.
    static int GetActiveStarterNum(bool female);
    static void SetActiveStarterNum(bool female, int num);
    static int GetActiveBackupNum(bool female);
    static void SetActiveBackupNum(bool female, int num);
    /// Owns the male starter num and makes it active (the store deals).
    static void RecieveStarterFromDeal(bool female, int num);
    /// Whether the male starter num is owned.
    static bool IsStarterPurchased(bool female, int num);
    /// Seconds a timed upgrade from this level takes; -2 beyond level 4.
    static int GetUpgradeLength(int level);

private:
    void AddPlayer(bool isFemale, bool isBackup, const char* name, int reqXP, int goldPrice, int goldSellReward,
                   float size, float speed, float jump, float shooting, float defense);
    void EnsureBuilt();
};

}  // namespace corvana
