/*
 * Builds the roster records from a constant table and finds them by list index, or by one
 * preference number that also tells the list. Awake builds at once, and the lookups build on
 * demand, so they work before Awake too. Two preferences steer the numbers: pricing is read during
 * a build, so a change shows only after the next InstantiatePlayers, while the upgrade-time
 * setting is read on each query. The active choices and ownership are not held in the object; they
 * go straight to and from the preference store.
 */
#include "team/Players.h"

#include <array>

#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"
#include "state/SessionVars.h"

namespace corvana {

namespace {

// A row carries two price sets: baseReqXpA with priceA, and reqXpB with priceB. A row's place
// among those of the same gender and role becomes the player's index, which preferences save, so
// reordering or inserting rows would make saved choices and ownership point at other players.
struct RosterRow {
    bool female;
    bool backup;
    const char* name;
    int size, speed, jump, shooting, defense;
    int sellReward;
    int baseReqXpA;  // scaled by the pricing multiplier
    int priceA;
    int reqXpB;
    int priceB;
};

// Prices: 0 or more is gold, below 0 cash of the magnitude; -199 is the free backup.
constexpr std::array<RosterRow, 32> kRoster{{
    {false, false, "托尼", 6, 10, 10, 10, 18, -299, 0, -299, 0, -299},
    {false, false, "诺尔", 15, 15, 10, 10, 17, 10, 2500, 35, 0, 35},
    {false, false, "比利", 13, 20, 13, 14, 19, 20, 16500, -36000, 0, 49},
    {false, false, "斯科特", 15, 30, 18, 30, 15, 30, 8000, 85, 0, 85},
    {false, false, "拜伦", 28, 24, 21, 20, 32, 50, 37500, -79800, 2500, 125},
    {false, false, "詹姆斯", 31, 27, 29, 25, 38, 100, 8000, 199, 0, 199},
    {false, false, "凯尔", 29, 45, 20, 50, 30, 200, 62500, -270000, 7500, 399},
    {false, false, "邓肯", 45, 35, 45, 40, 50, 999, 41500, 350, 10000, 999},
    {false, true, "乔", 2, 14, 6, 6, 14, -199, 0, -199, 0, -199},
    {false, true, "布莱恩", 8, 19, 6, 6, 13, 10, 1500, 29, 0, 29},
    {false, true, "汤姆", 7, 24, 9, 10, 15, 20, 12500, -33000, 0, 45},
    {false, true, "布洛克", 11, 25, 14, 11, 26, 30, 10000, 59, 0, 59},
    {false, true, "亚历克斯", 17, 28, 17, 16, 28, 40, 25000, -66000, 2500, 99},
    {false, true, "马克", 24, 29, 31, 11, 38, 100, 20500, 95, 4000, 199},
    {false, true, "杰特", 20, 49, 16, 46, 26, 180, 33000, -186000, 7500, 299},
    {false, true, "比尔", 32, 41, 41, 37, 46, 995, 25000, 249, 10000, 749},
    {true, false, "萨拉", 5, 10, 10, 10, 18, 4, 0, 2, 0, 2},
    {true, false, "安", 14, 15, 12, 11, 17, 10, 0, -29400, 0, 34},
    {true, false, "杰西", 12, 20, 14, 15, 19, 20, 1500, 45, 0, 45},
    {true, false, "艾丽", 18, 21, 20, 16, 30, 30, 8000, -48000, 0, 69},
    {true, false, "凯丽", 27, 24, 22, 22, 32, 50, 10000, 99, 2500, 129},
    {true, false, "丽萨", 31, 25, 37, 16, 42, 100, 25000, -114000, 4000, 179},
    {true, false, "泰勒", 28, 45, 22, 55, 30, 200, 33000, 189, 7500, 349},
    {true, false, "德莉娜", 43, 35, 46, 47, 50, 999, 50000, -299400, 10000, 949},
    {true, true, "蒂娜", 2, 16, 6, 6, 14, -199, 0, -199, 0, -199},
    {true, true, "克丽丝", 7, 20, 9, 8, 15, 10, 2500, 19, 0, 30},
    {true, true, "卡拉", 6, 24, 10, 12, 16, 20, 8000, -30000, 0, 40},
    {true, true, "莫妮卡", 10, 26, 15, 15, 25, 30, 8000, 29, 0, 64},
    {true, true, "珊莎", 16, 28, 19, 17, 25, 40, 25000, -66000, 2500, 97},
    {true, true, "爱丽儿", 23, 32, 32, 12, 36, 100, 20500, 89, 4000, 185},
    {true, true, "凯拉", 19, 51, 18, 49, 26, 180, 50000, -189000, 7500, 315},
    {true, true, "佩恩", 26, 45, 42, 39, 46, 995, 50000, 199, 10000, 700},
}};

// "PLAYER_PRICING" 0, 1 and 2 pick table A with these multipliers of its base XP.
constexpr std::array<float, 3> kPricingMultiplier{1.0f, 0.5f, 1.25f};

// Seconds, indexed by the level being upgraded from.
constexpr std::array<int, 5> kUpgradeLength{3, 58, 118, 238, 298};
// Extra seconds for "INCREASE_UPGRADE_TIME" 1 to 5.
constexpr std::array<int, 5> kExtraUpgradeTime{60, 300, 600, 1800, 3000};

}  // namespace

void Players::Awake() {
    // Without the clock a finished timed upgrade would never count.
    if (!sessionVars) sessionVars = SessionVars::Instance();
    // Must follow the clock assignment: AddPlayer hands the pointer to each record as it is built,
    // so setting the member later would not reach records that already exist. Lists built earlier
    // on demand are replaced here.
    InstantiatePlayers();
}

// One list stands for all four, because InstantiatePlayers fills them together.
void Players::EnsureBuilt() {
    if (starters.empty()) InstantiatePlayers();
}

// The reference is to the member list itself, so a later InstantiatePlayers changes what the
// caller sees through it. Copy the shared pointers to hold on to particular records.
const Players::PlayerList& Players::GetStarters(bool female) {
    EnsureBuilt();
    return female ? startersFemale : starters;
}

const Players::PlayerList& Players::GetBackups(bool female) {
    EnsureBuilt();
    return female ? backupsFemale : backups;
}

std::shared_ptr<Player> Players::GetStarter(bool female, int num) {
    EnsureBuilt();
    // The men's size bounds both genders, which holds because the table has eight starters for
    // each. A table with fewer female starters would let the next line index past the end. A num
    // of -1, meaning no choice, also ends here.
    if (num < 0 || num >= static_cast<int>(starters.size())) return starters[1];
    return female ? startersFemale[num] : starters[num];
}

std::shared_ptr<Player> Players::GetBackup(bool female, int num) {
    EnsureBuilt();
    if (num < 0 || num >= static_cast<int>(backups.size())) return backups[1];
    return female ? backupsFemale[num] : backups[num];
}

// Tests run from the highest offset down, since 3002 would also pass the lower ones. 3002 gives
// index 2 of the female backups; 1008 gives index 8, out of range, so GetBackup falls back to its
// entry 1.
std::shared_ptr<Player> Players::GetPlayerByPlayerPrefNum(int n) {
    if (n >= FEMALE_BACKUP_OFFSET) return GetBackup(true, n - FEMALE_BACKUP_OFFSET);
    if (n >= FEMALE_STARTER_OFFSET) return GetStarter(true, n - FEMALE_STARTER_OFFSET);
    if (n >= MALE_BACKUP_OFFSET) return GetBackup(false, n - MALE_BACKUP_OFFSET);
    return GetStarter(false, n);
}

void Players::InstantiatePlayers() {
    // The lists must be empty before the loop, because AddPlayer takes each record's number from
    // the current list size.
    starters = {};
    backups = {};
    startersFemale = {};
    backupsFemale = {};
    const int pricing = PlayerPrefs::GetInt(PLAYER_PRICING_KEY);
    // Tested unsigned, so every negative value picks table B too.
    const bool tableA = static_cast<unsigned>(pricing) < kPricingMultiplier.size();
    for (const RosterRow& row : kRoster) {
        int reqXP = row.reqXpB;
        int price = row.priceB;
        if (tableA) {
            // For a base of 2500, pricing 0, 1 and 2 give 2500, 1250 and 3125. The cast drops any
            // fraction, though the present bases all come out whole. Table B's requirement is used
            // unscaled.
            reqXP = static_cast<int>(kPricingMultiplier[pricing] * static_cast<float>(row.baseReqXpA));
            price = row.priceA;
        }
        AddPlayer(row.female, row.backup, row.name, reqXP, price, row.sellReward, row.size, row.speed, row.jump,
                  row.shooting, row.defense);
    }
}

void Players::AddPlayer(bool isFemale, bool isBackup, const char* name, int reqXP, int goldPrice,
                        int goldSellReward, float size, float speed, float jump, float shooting, float defense) {
    auto p = std::make_shared<Player>();
    p->isFemale = isFemale;
    p->isBackup = isBackup;
    p->isP2 = false;
    p->sessionVars = sessionVars;
    p->fullNameKey = name;
    const std::string stored = PlayerPrefs::GetString(name);
    // A non-empty string stored under the roster name replaces it as fullName; fullNameKey keeps
    // the roster name, so the entry can still be found.
    p->fullName = stored.empty() ? std::string(name) : stored;
    p->goldPrice = goldPrice;
    p->goldSellReward = goldSellReward;
    p->reqXP = reqXP;
    p->size = size;
    p->speed = speed;
    p->jump = jump;
    p->shooting = shooting;
    p->defense = defense;
    // This choice and the offset below must agree, or GetPlayerByPlayerPrefNum would return a
    // different record for the number given here.
    PlayerList& list = isFemale ? (isBackup ? backupsFemale : startersFemale) : (isBackup ? backups : starters);
    const int offset =
        isFemale ? (isBackup ? FEMALE_BACKUP_OFFSET : FEMALE_STARTER_OFFSET) : (isBackup ? MALE_BACKUP_OFFSET : 0);
    // Read before push_back, so the size is the index the record is about to take. The third
    // female backup gets num 2 and preference number 3002.
    p->num = static_cast<int>(list.size());
    p->SetPlayerPrefNum(p->num + offset);
    list.push_back(std::move(p));
}

int Players::GetActiveStarterNum(bool female) {
    return PlayerPrefs::GetInt(female ? PLAYER_STARTER_FEMALE_KEY : PLAYER_STARTER_KEY);
}

void Players::SetActiveStarterNum(bool female, int num) {
    PlayerPrefsHelper::SetInt(female ? PLAYER_STARTER_FEMALE_KEY : PLAYER_STARTER_KEY, num);
}

int Players::GetActiveBackupNum(bool female) {
    return PlayerPrefs::GetInt(female ? PLAYER_BACKUP_ACTIVE_FEMALE_KEY : PLAYER_BACKUP_ACTIVE_KEY);
}

void Players::SetActiveBackupNum(bool female, int num) {
    PlayerPrefsHelper::SetInt(female ? PLAYER_BACKUP_ACTIVE_FEMALE_KEY : PLAYER_BACKUP_ACTIVE_KEY, num);
}

void Players::RecieveStarterFromDeal(bool female, int num) {
    // The deals only grant male starters, whose preference number is their index.
    PlayerPrefsHelper::SetInt(Player::PLAYER_OWNED_KEY + std::to_string(num), 1, true);
    SetActiveStarterNum(female, num);
}

bool Players::IsStarterPurchased(bool, int num) {
    // Just the exact value 1, as written by RecieveStarterFromDeal, counts as owned.
    return PlayerPrefs::GetInt(Player::PLAYER_OWNED_KEY + std::to_string(num)) == 1;
}

int Players::GetUpgradeLength(int level) {
    const int base = (level >= 0 && level < static_cast<int>(kUpgradeLength.size())) ? kUpgradeLength[level] : -2;
    const int extra = PlayerPrefs::GetInt(INCREASE_UPGRADE_TIME_KEY);
    // The setting counts from 1 and the array from 0, hence the minus one. Level 2 with setting 3
    // takes 118 + 600 = 718 seconds; a setting outside 1 to 5 adds nothing.
    if (extra >= 1 && extra <= static_cast<int>(kExtraUpgradeTime.size())) return base + kExtraUpgradeTime[extra - 1];
    return base;
}

}  // namespace corvana
