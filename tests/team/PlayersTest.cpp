/*
 * Checks the roster: four lists of eight players, for men and women as starters and backups, with
 * the names, stats and prices each record is built from. InstantiatePlayers makes new records and
 * reads the pricing choice and name overrides from PlayerPrefs at that moment, so a test stores
 * those keys first and then builds. Ownership and the active choices are instead read from their
 * keys when asked for, partly through static functions that need no roster. The remaining tests
 * cover lookups by position or preference number and the length of upgrades.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "team/Players.h"

namespace corvana {
namespace {

class PlayersTest : public ::testing::Test {
protected:
    Engine engine{{.headless = true, .dataDir = ""}};
    Players players;
};

TEST_F(PlayersTest, ListsHoldEightPlayersWithTheirPreferenceNumbers) {
    players.InstantiatePlayers();
    struct List {
        bool female, backup;
        // The first preference number of the list; a player's number is this plus the position, so
        // the last women's backup is 3000 + 7 = 3007. Saved data is keyed by it, so players cannot
        // be reordered freely.
        int offset;
        const char* first;
        const char* last;
    };
    const List lists[] = {{false, false, 0, "托尼", "邓肯"},
                          {false, true, 1000, "乔", "比尔"},
                          {true, false, 2000, "萨拉", "德莉娜"},
                          {true, true, 3000, "蒂娜", "佩恩"}};
    for (const List& l : lists) {
        const auto& list = l.backup ? players.GetBackups(l.female) : players.GetStarters(l.female);
        ASSERT_EQ(list.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(list[i]->num, i);
            EXPECT_EQ(list[i]->playerPrefNum, l.offset + i);
            EXPECT_EQ(list[i]->isFemale, l.female);
            EXPECT_EQ(list[i]->isBackup, l.backup);
            EXPECT_FALSE(list[i]->isP2);
        }
        // Compares the shown name for the first player and the name key for the last. The two are
        // equal while no override is stored.
        EXPECT_EQ(list.front()->fullName, l.first);
        EXPECT_EQ(list.back()->fullNameKey, l.last);
    }
    EXPECT_EQ(players.GetBackup(false, 6)->playerPrefNum, 1006);
}

TEST_F(PlayersTest, BaseStatsAndSellRewardsComeFromTheTable) {
    auto kyle = players.GetStarter(false, 6);
    EXPECT_EQ(kyle->size, 29);
    EXPECT_EQ(kyle->speed, 45);
    EXPECT_EQ(kyle->jump, 20);
    EXPECT_EQ(kyle->shooting, 50);
    EXPECT_EQ(kyle->defense, 30);
    EXPECT_EQ(kyle->goldSellReward, 200);
    auto tony = players.GetStarter(false, 0);
    EXPECT_EQ(tony->goldPrice, -299);
    // The first men's starter carries the same negative figure as price and as sell reward, unlike
    // players priced in gold, so the reward is not always an amount to add.
    EXPECT_EQ(tony->goldSellReward, -299);
}

TEST_F(PlayersTest, PricingChoosesTheTableAndScalesRequiredXp) {
    struct Case {
        int pricing;  // kMissing: no key stored
        bool female, backup;
        int index;
        int reqXP, price;
    };
    // Marks the cases where the key must be absent, which is not the same as a stored 0. The value
    // lies far outside the settings used below.
    constexpr int kMissing = 1 << 30;
    // A missing key, 0, 1 and 2 use one table; 3, 7 and -1 use the other. Setting 1 halves the
    // required XP and 2 adds a quarter: 2500 becomes 1250 or 3125. The price is not scaled and
    // stays 35.
    const Case cases[] = {
        {kMissing, false, false, 2, 16500, -36000},  // 比利
        {0, false, false, 1, 2500, 35},
        {1, false, false, 1, 1250, 35},              // 诺尔
        {1, true, true, 6, 25000, -189000},          // 凯拉
        {2, false, false, 6, 78125, -270000},        // 凯尔
        {2, false, false, 1, 3125, 35},
        {3, false, false, 2, 0, 49},                 // table B
        {-1, false, false, 2, 0, 49},
        {-1, true, true, 7, 10000, 700},             // 佩恩
        {7, false, true, 5, 4000, 199},
        {kMissing, false, false, 0, 0, -299},        // cash in both tables
        {3, false, false, 0, 0, -299},
        {3, true, true, 0, 0, -199},
    };
    for (const Case& c : cases) {
        // The cases share one preference store, so the key left by the case before has to be
        // deleted, not just left unset.
        if (c.pricing == kMissing)
            PlayerPrefs::DeleteKey("PLAYER_PRICING");
        else
            PlayerPrefs::SetInt("PLAYER_PRICING", c.pricing);
        // Prices are fixed when the records are built, so the new setting has no effect until this
        // rebuild.
        players.InstantiatePlayers();
        auto p = c.backup ? players.GetBackup(c.female, c.index) : players.GetStarter(c.female, c.index);
        EXPECT_EQ(p->reqXP, c.reqXP) << c.pricing << " " << p->fullName;
        EXPECT_EQ(p->goldPrice, c.price) << c.pricing << " " << p->fullName;
    }
}

TEST_F(PlayersTest, TableAPricesThirteenPlayersInCashBesidesTony) {
    for (int pricing : {0, 3}) {
        PlayerPrefs::SetInt("PLAYER_PRICING", pricing);
        players.InstantiatePlayers();
        int cash = 0;
        // Goes through all 32 records. A negative price counts as cash, leaving out those at -199
        // and the one player named in the condition, who is matched by name key so that a changed
        // display name makes no difference.
        for (bool female : {false, true})
            for (int i = 0; i < 8; ++i)
                for (const auto& p : {players.GetStarter(female, i), players.GetBackup(female, i)})
                    if (p->goldPrice < 0 && p->goldPrice != -199 && p->fullNameKey != "托尼") ++cash;
        EXPECT_EQ(cash, pricing == 0 ? 13 : 0);
    }
}

TEST_F(PlayersTest, OutOfRangeIndexesGiveMaleEntryOne) {
    // The fallback ignores which list was asked for: a bad position among the women still gives
    // the man at position 1. The result is a usable record, so a caller cannot detect a bad index
    // from it.
    EXPECT_EQ(players.GetStarter(true, -1)->fullName, "诺尔");
    EXPECT_EQ(players.GetStarter(false, 8)->fullName, "诺尔");
    EXPECT_EQ(players.GetBackup(false, 8)->fullName, "布莱恩");
    EXPECT_EQ(players.GetBackup(true, 99)->fullName, "布莱恩");
    EXPECT_EQ(players.GetStarter(true, 7)->fullName, "德莉娜");
}

TEST_F(PlayersTest, PreferenceNumbersFindTheirPlayer) {
    // The thousands choose the list and the rest is the position, so 2003 is women's starter 3. A
    // position past 7 takes the usual fallback: 8 gives men's starter 1, while 1999 and 3100 both
    // give men's backup 1.
    const std::pair<int, const char*> cases[] = {{2003, "艾丽"}, {1000, "乔"}, {3007, "佩恩"}, {0, "托尼"},
                                                 {7, "邓肯"},    {8, "诺尔"},  {1999, "布莱恩"}, {3100, "布莱恩"}};
    for (auto [num, name] : cases) EXPECT_EQ(players.GetPlayerByPlayerPrefNum(num)->fullName, name) << num;
}

TEST_F(PlayersTest, ActiveChoicesLiveInTheirKeys) {
    // With nothing stored, the choice reads as position 0, which differs from the stored -1 for no
    // starter used below.
    EXPECT_EQ(Players::GetActiveStarterNum(false), 0);
    EXPECT_EQ(Players::GetActiveBackupNum(true), 0);
    Players::SetActiveStarterNum(false, -1);
    Players::SetActiveStarterNum(true, 4);
    Players::SetActiveBackupNum(false, 2);
    Players::SetActiveBackupNum(true, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_STARTER"), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_STARTER_FEMALE"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_BACKUP_ACTIVE"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_BACKUP_ACTIVE_FEMALE"), 3);
    // No male starter signed: the out-of-range rule plays 诺尔.
    EXPECT_EQ(players.GetStarter(false, Players::GetActiveStarterNum(false))->fullName, "诺尔");
}

TEST_F(PlayersTest, DealGrantOwnsAndActivatesTheStarter) {
    EXPECT_FALSE(Players::IsStarterPurchased(false, 5));
    // A static call without a roster: it writes the preferences, and the record checked at the end
    // sees the change because ownership is read from there.
    Players::RecieveStarterFromDeal(false, 5);
    EXPECT_TRUE(Players::IsStarterPurchased(false, 5));
    EXPECT_EQ(Players::GetActiveStarterNum(false), 5);
    EXPECT_TRUE(players.GetStarter(false, 5)->IsOwned());
}

TEST_F(PlayersTest, UpgradeLengths) {
    const int base[] = {3, 58, 118, 238, 298};
    for (int level = 0; level < 5; ++level) EXPECT_EQ(Players::GetUpgradeLength(level), base[level]);
    // Levels 0 to 4 can be upgraded. Level 5 is the maximum, so it has no next length and gives
    // -2, as does a negative level.
    EXPECT_EQ(Players::GetUpgradeLength(5), -2);
    EXPECT_EQ(Players::GetUpgradeLength(-1), -2);
    // Seconds added for settings 0 to 6. Setting 6 is past the last known one and adds nothing,
    // just like a negative setting.
    const int extra[] = {0, 60, 300, 600, 1800, 3000, 0};
    for (int setting = 0; setting <= 6; ++setting) {
        PlayerPrefs::SetInt("INCREASE_UPGRADE_TIME", setting);
        EXPECT_EQ(Players::GetUpgradeLength(0), 3 + extra[setting]) << setting;
    }
    PlayerPrefs::SetInt("INCREASE_UPGRADE_TIME", 4);
    EXPECT_EQ(Players::GetUpgradeLength(0), 1803);
    PlayerPrefs::SetInt("INCREASE_UPGRADE_TIME", -3);
    EXPECT_EQ(Players::GetUpgradeLength(4), 298);
}

TEST_F(PlayersTest, NameOverridesAreReadAtBuild) {
    // Has to be stored before the build, as the shown name is copied into the record there. The
    // key remains the default name, so the override can still be found and removed later.
    PlayerPrefs::SetString("安", "ANNIE");
    players.InstantiatePlayers();
    auto anne = players.GetStarter(true, 1);
    EXPECT_EQ(anne->fullName, "ANNIE");
    EXPECT_EQ(anne->fullNameKey, "安");
}

TEST_F(PlayersTest, RecordsHandedOutEarlierOutliveARebuild) {
    players.InstantiatePlayers();
    // Holds a share of the record, which keeps it alive when the rebuild empties the lists.
    auto held = players.GetStarter(false, 3);
    players.InstantiatePlayers();
    EXPECT_NE(held.get(), players.GetStarter(false, 3).get());
    players.GetStarter(false, 3)->Buy();
    // The purchase was made through the new record, yet the old one reports it too, because both
    // look up the same preference key. Fields filled in at build time, such as the price, would
    // not follow in this way.
    EXPECT_TRUE(held->IsOwned());
}

}  // namespace
}  // namespace corvana
