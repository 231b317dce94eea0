/*
 * Checks what a single player record does: being bought and sold, upgrading its stats, rating
 * itself in stars, and keeping a custom name and colours. The records come from a Players roster
 * built in SetUp, and nearly everything that changes is stored in PlayerPrefs under keys ending in
 * the player's preference number. Timed upgrades depend on a clock that the tests set by hand: a
 * purchase stores the time, and a later read completes the upgrade once enough time has passed.
 * The colour tests fill their own small sprite tables, so that a colour shows which list and entry
 * it came from.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "team/CharacterSprites.h"
#include "team/Player.h"
#include "team/Players.h"
#include "state/SessionClock.h"

namespace corvana {
namespace {

// A clock that moves when a test assigns now, so waiting times can be checked to the second
// without sleeping.
struct FakeClock : SessionClock {
    int now = 0;
    int CurrentTimestamp() const override { return now; }
};

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The roster keeps a pointer to the clock, so later changes to clock.now are seen by
        // records that already exist. The clock is attached before the records are built.
        players.sessionVars = &clock;
        players.InstantiatePlayers();
        // The flag is static and outlives the fixture. Without this reset, a name change in one
        // test would make the check in another pass by itself.
        Player::playerNamesMayHaveChanged = false;
    }
    Engine engine{{.headless = true, .dataDir = ""}};
    FakeClock clock;
    Players players;
};

TEST_F(PlayerTest, FreeBackupIsOwnedUntilSoldAndBuyingRestoresIt) {
    auto joe = players.GetBackup(false, 0);
    ASSERT_EQ(joe->goldPrice, -199);
    // This backup is owned without any stored purchase, so a missing owned key does not mean that
    // the player is not owned.
    EXPECT_FALSE(PlayerPrefs::HasKey("PLAYER_OWNED_1000"));
    EXPECT_TRUE(joe->IsOwned());
    // For a player owned by default, selling needs a mark of its own, as there is no purchase to
    // erase. Buying has to clear that mark again, or the player would stay sold.
    joe->Sell();
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_SOLD_1000"), 1);
    EXPECT_FALSE(joe->IsOwned());
    joe->Buy();
    EXPECT_TRUE(joe->IsOwned());
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_OWNED_1000"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_SOLD_1000"), 0);
}

TEST_F(PlayerTest, BuyingMakesThePlayerActiveInItsSlot) {
    // Begins with no starter chosen, so the 3 read below can only have come from Buy.
    PlayerPrefs::SetInt("PLAYER_STARTER", -1);
    auto scott = players.GetStarter(false, 3);
    EXPECT_FALSE(scott->IsOwned());
    scott->Buy();
    EXPECT_TRUE(scott->IsOwned());
    EXPECT_EQ(Players::GetActiveStarterNum(false), 3);

    players.GetBackup(true, 5)->Buy();
    EXPECT_EQ(Players::GetActiveBackupNum(true), 5);
    players.GetStarter(true, 2)->Buy();
    EXPECT_EQ(Players::GetActiveStarterNum(true), 2);
    // Men and women, and starters and backups, have separate active slots, so buying a woman
    // leaves the chosen man in place.
    EXPECT_EQ(Players::GetActiveStarterNum(false), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_OWNED_2002"), 1);
}

TEST_F(PlayerTest, UpgradeLevelsAddTheirBonusAndReachTheMaximumAtFive) {
    auto p = players.GetStarter(false, 1);  // 15 15 10 10 17
    // The total bonus at each level, not the step from one level to the next: level 3 gives 15 + 5
    // = 20, and level 5 gives 15 + 10 = 25.
    const int added[] = {0, 2, 3, 5, 7, 10};
    for (int level = 0; level <= 5; ++level) {
        PlayerPrefs::SetInt("PLAYER_SPEED_1", level);
        EXPECT_EQ(p->GetStatByNum(Players::SPEED), 15 + added[level]) << level;
    }
    EXPECT_EQ(p->GetStatByNum(Players::SPEED), p->GetMaxStatByNum(Players::SPEED));
    // Size cannot be upgraded, so its current value and its maximum are both the base value.
    EXPECT_EQ(p->GetStatByNum(Players::SIZE), 15);
    EXPECT_EQ(p->GetMaxStatByNum(Players::SIZE), 15);
    EXPECT_EQ(p->GetStatTotal(), 15 + 25 + 10 + 10 + 17);

    for (const char* key : {"PLAYER_JUMP_1", "PLAYER_SHOOTING_1", "PLAYER_DEFENSE_1"}) PlayerPrefs::SetInt(key, 5);
    EXPECT_EQ(p->GetStatTotal(), p->GetStatMaxTotal());
    // The base stats add up to 15 + 15 + 10 + 10 + 17 = 67, and four upgradable stats can each
    // gain 10.
    EXPECT_EQ(p->GetStatMaxTotal(), 67 + 40);

    // Stat numbers that do not exist read as 0, which adds nothing to a total.
    EXPECT_EQ(p->GetStatByNum(7), 0);
    EXPECT_EQ(p->GetMaxStatByNum(7), 0);
    EXPECT_EQ(p->GetStatByNum(-1), 0);
}

TEST_F(PlayerTest, UpgradeKeysFollowTheTypeNumbers) {
    auto p = players.GetBackup(true, 6);
    // The number after the stat name is the preference number: women's backups start at 3000, so
    // position 6 gives 3006. These strings are the saved format, and changing them would lose
    // stored upgrades.
    EXPECT_EQ(p->GetUpgradeKey(0), "PLAYER_SPEED_3006");
    EXPECT_EQ(p->GetUpgradeKey(1), "PLAYER_JUMP_3006");
    EXPECT_EQ(p->GetUpgradeKey(2), "PLAYER_SHOOTING_3006");
    EXPECT_EQ(p->GetUpgradeKey(3), "PLAYER_DEFENSE_3006");
    EXPECT_EQ(p->GetUpgradeKey(4), "");
    EXPECT_EQ(p->GetUpgradeLevelByNum(4), 0);
    // Upgrades are numbered 0 to 3. A purchase for number 4 has no key to write to, so it must do
    // nothing and leave no stray timestamp behind.
    p->BuyStatUpgradeByNum(4, true, false);
    EXPECT_FALSE(PlayerPrefs::HasKey(""));
    EXPECT_FALSE(PlayerPrefs::HasKey("_UPGRADE_TS"));
}

TEST_F(PlayerTest, TimedUpgradeCompletesOnTheFirstReadAfterItsLength) {
    auto p = players.GetStarter(false, 2);
    clock.now = 1000;
    // With both flags false the purchase starts a timed upgrade: it stores the current time, and
    // the level stays as it is until a later read.
    p->BuyStatUpgradeByNum(1, false, false);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_JUMP_2_UPGRADE_TS"), 1000);
    EXPECT_TRUE(p->IsStatBeingUpgraded(1));
    EXPECT_EQ(p->GetStatUpgradeTimeStampByNum(1), 1000);

    clock.now = 1003;
    // The first upgrade takes 3 seconds and completes only when more than that has passed: 1003 -
    // 1000 = 3 is still running, 1004 - 1000 = 4 is done.
    EXPECT_EQ(p->GetUpgradeLevelByNum(1), 0);
    EXPECT_TRUE(p->IsStatBeingUpgraded(1));

    // The clock not yet known: a due upgrade keeps running.
    clock.now = -1;
    EXPECT_EQ(p->GetUpgradeLevelByNum(1), 0);

    clock.now = 1004;
    // Reading the stat completes it too.
    EXPECT_EQ(p->GetStatByNum(Players::JUMP), 13 + 1 + 1);
    EXPECT_FALSE(p->IsStatBeingUpgraded(1));
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_JUMP_2"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_JUMP_2_UPGRADE_TS"), 0);
}

TEST_F(PlayerTest, UpgradeLengthIsReadWithTheRemoteSettingAtReadTime) {
    auto p = players.GetStarter(false, 2);
    clock.now = 1000;
    p->BuyStatUpgradeByNum(0, false, false);
    // Set after the purchase on purpose: the length is worked out when the upgrade is read, so a
    // changed setting also affects upgrades already running. Here it is 3 + 60 = 63, still running
    // at 1063 and done at 1064.
    PlayerPrefs::SetInt("INCREASE_UPGRADE_TIME", 1);  // 63 s from level 0
    clock.now = 1063;
    EXPECT_EQ(p->GetUpgradeLevelByNum(0), 0);
    clock.now = 1064;
    EXPECT_EQ(p->GetUpgradeLevelByNum(0), 1);
}

TEST_F(PlayerTest, InstantPurchasesRaiseTheLevelAndEndARunningUpgrade) {
    auto p = players.GetStarter(false, 2);
    clock.now = 5000;
    p->BuyStatUpgradeByNum(3, false, false);
    // With the last flag set, the running upgrade is finished at once: the level rises by one, not
    // two, and the timestamp is cleared so that it cannot complete again later.
    p->BuyStatUpgradeByNum(3, false, true);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_DEFENSE_2"), 1);
    EXPECT_FALSE(p->IsStatBeingUpgraded(3));
    p->BuyStatUpgradeByNum(3, true, false);
    EXPECT_EQ(p->GetUpgradeLevelByNum(3), 2);

    // A due upgrade completes before an instant one is added on top.
    clock.now = 6000;
    p->BuyStatUpgradeByNum(3, false, false);
    // The upgrade from level 2 takes 118 seconds and 200 have passed, so it is due but not yet
    // counted. The purchase first brings the level to 3 and then adds its own, giving 4; the other
    // order could lose one.
    clock.now = 6200;
    p->BuyStatUpgradeByNum(3, true, false);
    EXPECT_EQ(p->GetUpgradeLevelByNum(3), 4);
}

TEST_F(PlayerTest, PurchaseBeforeTheClockIsKnownIsKeptAndCompletesLater) {
    auto p = players.GetStarter(false, 2);
    // A finished upgrade leaves a timestamp that reads as 0, so a purchase made while the clock
    // shows 0 must still be told apart from having no upgrade at all.
    clock.now = 0;
    p->BuyStatUpgradeByNum(2, false, false);
    EXPECT_TRUE(p->IsStatBeingUpgraded(2));
    clock.now = 1700000000;
    EXPECT_EQ(p->GetUpgradeLevelByNum(2), 1);
}

TEST_F(PlayerTest, StarValueRoundsHalfToEvenFromBaseStatsOnly) {
    struct Case {
        float total;
        float stars;
    };
    // The results fit the total divided by 40. Exact halves go to the even whole number: 180 / 40
    // = 4.5 gives 4, and 60 / 40 = 1.5 gives 2. Smaller fractions may give a half star: 54 / 40 =
    // 1.35 gives 1.5, while 44 / 40 = 1.1 gives 1.
    const Case cases[] = {{180, 4}, {54, 1.5f}, {44, 1}, {215, 5.5f}, {42, 1}, {125, 3.5f}, {221, 6}, {60, 2},
                          {100, 2}, {20, 0}, {174, 4.5f}};
    for (const Case& c : cases) {
        Player p;
        // The whole total goes into one stat and the others are zeroed, since the rating depends
        // on the sum alone.
        p.size = c.total;
        p.speed = p.jump = p.shooting = p.defense = 0;
        EXPECT_FLOAT_EQ(p.GetStarValue(), c.stars) << c.total;
    }
    auto p = players.GetStarter(false, 5);  // 31 27 29 25 38 = 150 → 3.75
    const float before = p->GetStarValue();
    // Raises the speed stat by 10 for play, but the rating must stay the same because it describes
    // the player as listed, not as trained.
    PlayerPrefs::SetInt("PLAYER_SPEED_5", 5);
    EXPECT_EQ(p->GetStarValue(), before);
    EXPECT_EQ(before, 4);
}

TEST_F(PlayerTest, RosterStarValuesOfEveryList) {
    // Base totals of list index 0..7 and the stars they give.
    struct Case {
        bool female, backup;
        float stars[8];
    };
    const Case cases[] = {
        {false, false, {1.5f, 2, 2, 3, 3.5f, 4, 4.5f, 5.5f}},
        {false, true, {1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 5}},
        {true, false, {1.5f, 2, 2, 3, 3.5f, 4, 4, 6}},
        {true, true, {1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 5}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 8; ++i) {
            auto p = c.backup ? players.GetBackup(c.female, i) : players.GetStarter(c.female, i);
            // The streamed flags and index name the failing entry: 016, for example, is a men's
            // backup at position 6.
            EXPECT_FLOAT_EQ(p->GetStarValue(), c.stars[i]) << c.female << c.backup << i;
        }
}

TEST_F(PlayerTest, SetNameStoresTheOverrideAndAnEmptyNameRestoresTheDefault) {
    auto anne = players.GetStarter(true, 1);
    anne->SetName("AMY");
    EXPECT_EQ(anne->fullName, "AMY");
    // The override is stored under the player's default name, not under a number. Two players with
    // the same default name would share it, and renaming one in the roster would lose the stored
    // name.
    EXPECT_EQ(PlayerPrefs::GetString("安"), "AMY");
    EXPECT_TRUE(Player::playerNamesMayHaveChanged);

    // The key stays present after the name is cleared, so the existence of the key does not prove
    // that there is an override; the stored text has to be looked at too.
    anne->SetName("");
    EXPECT_TRUE(PlayerPrefs::HasKey("安"));
    players.InstantiatePlayers();
    EXPECT_EQ(players.GetStarter(true, 1)->fullName, "安");
}

TEST_F(PlayerTest, SetNameAndColoursShowTheOpenScreensAgain) {
    GameObject& screen = engine.CreateObject("Screen_Players");
    // Counts how often its object is enabled, which reveals a screen being switched off and on
    // again even though it ends up active.
    struct Counter : Component {
        int enables = 0;
        void OnEnable() override { ++enables; }
    };
    auto& counter = screen.AddComponent<Counter>();
    // Taken after the component is added, because adding it to an active object may already have
    // counted once.
    const int before = counter.enables;
    players.GetStarter(false, 0)->SetName("TONY");
    EXPECT_EQ(counter.enables, before + 1);
    players.GetStarter(false, 0)->SaveCustomColors(1, 0, 0, 0);
    EXPECT_EQ(counter.enables, before + 2);
    EXPECT_TRUE(screen.activeSelf());
}

// Gives each list its own red value and puts the entry number in green, so a wrong list and a
// wrong index look different: entry 3 of p1SkinTones is {0.1, 0.3, 0, 1}. Lists not filled here
// stay empty, so a test can only ask for the looks it needs.
void FillLooks(CharacterSprites& s) {
    const auto fill = [](std::vector<Color>& v, float r) {
        for (int i = 0; i < 8; ++i) v.push_back({r, i / 10.f, 0, 1});
    };
    fill(s.p1SkinTones, 0.1f);
    fill(s.p1SkinTonesFemale, 0.2f);
    fill(s.p1BackupSkinTones, 0.3f);
    fill(s.p1BackupSkinTonesFemale, 0.4f);
    fill(s.p2SkinTones, 0.5f);
    fill(s.p2SkinTonesFemale, 0.6f);
    fill(s.p1HeadColors, 0.11f);
    fill(s.p2HeadColors, 0.51f);
    fill(s.p1HairColors, 0.12f);
    fill(s.p1BackupFemaleHairColors, 0.42f);
    fill(s.p2FemaleHairColors, 0.62f);
    fill(s.p1BrowsColors, 0.13f);
    fill(s.p1EyesColors, 0.14f);
    fill(s.p2EyesColors, 0.54f);
    // Entry 0 of a custom palette stands for the default look, so the first real choice is number
    // 1. White there would be noticed if it were ever used as a colour.
    s.customSkinTones = {Colors::White, Colors::Red, Colors::Green};
    s.customHairColors = {Colors::White, Colors::Yellow, Colors::Gray};
    s.customEyesColors = {Colors::White, Colors::Black};
}

TEST_F(PlayerTest, ColoursComeFromTheFaceSetUntilACustomNumberIsStored) {
    CharacterSprites looks;
    FillLooks(looks);
    auto tony = players.GetStarter(false, 3);
    EXPECT_EQ(tony->GetSkinToneColor(looks), (Color{0.1f, 0.3f, 0, 1}));
    EXPECT_EQ(tony->GetHeadColor(looks), (Color{0.11f, 0.3f, 0, 1}));
    EXPECT_EQ(tony->GetHairColor(looks), (Color{0.12f, 0.3f, 0, 1}));
    EXPECT_EQ(tony->GetBrowsColor(looks), (Color{0.13f, 0.3f, 0, 1}));
    EXPECT_EQ(tony->GetEyesColor(looks), (Color{0.14f, 0.3f, 0, 1}));

    tony->SaveCustomColors(2, 1, 2, 1);
    EXPECT_EQ(tony->GetSkinToneColorNum(), 2);
    EXPECT_EQ(tony->GetHairColorNum(), 1);
    EXPECT_EQ(tony->GetBrowsColorNum(), 2);
    EXPECT_EQ(tony->GetEyesColorNum(), 1);
    EXPECT_EQ(tony->GetSkinToneColor(looks), Colors::Green);
    EXPECT_EQ(tony->GetHeadColor(looks), Colors::Green);  // the head follows the skin
    EXPECT_EQ(tony->GetHairColor(looks), Colors::Yellow);
    EXPECT_EQ(tony->GetBrowsColor(looks), Colors::Gray);  // brows share the hair palette
    EXPECT_EQ(tony->GetEyesColor(looks), Colors::Black);
    // Asking for the default still gives the face set's tone after a custom one is stored, so a
    // screen can show both.
    EXPECT_EQ(tony->GetDefaultSkinToneColor(looks), (Color{0.1f, 0.3f, 0, 1}));

    auto kira = players.GetBackup(true, 6);
    // Kira has no stored numbers, so saving colours for one player must not affect another.
    EXPECT_EQ(kira->GetSkinToneColor(looks), (Color{0.4f, 0.6f, 0, 1}));
    EXPECT_EQ(kira->GetHairColor(looks), (Color{0.42f, 0.6f, 0, 1}));
}

TEST_F(PlayerTest, LookOnlyRecordsIgnoreStoredColours) {
    CharacterSprites looks;
    FillLooks(looks);
    Player opponent;
    opponent.isP2 = true;
    opponent.num = 3;
    opponent.isBackup = true;  // isP2 wins over the backup flag
    // Preference number 0 belongs to the first men's starter. An opponent is not in the roster, so
    // colours saved for that player must not appear on it.
    PlayerPrefs::SetInt("PLAYER_COLOR_SKIN_0", 1);
    PlayerPrefs::SetInt("PLAYER_COLOR_EYES_0", 1);
    EXPECT_EQ(opponent.GetSkinToneColor(looks), (Color{0.5f, 0.3f, 0, 1}));
    EXPECT_EQ(opponent.GetHeadColor(looks), (Color{0.51f, 0.3f, 0, 1}));
    EXPECT_EQ(opponent.GetEyesColor(looks), (Color{0.54f, 0.3f, 0, 1}));
    opponent.isFemale = true;
    EXPECT_EQ(opponent.GetSkinToneColor(looks), (Color{0.6f, 0.3f, 0, 1}));
    EXPECT_EQ(opponent.GetHairColor(looks), (Color{0.62f, 0.3f, 0, 1}));
}

TEST_F(PlayerTest, ColourNumbersOutsideThePalettesFallBackSafely) {
    CharacterSprites looks;
    FillLooks(looks);
    auto tony = players.GetStarter(false, 3);
    // Covers both directions and the exact edge: 99 is far too large, -4 is negative, and 3 and 2
    // are one past the three hair colours and the two eye colours.
    tony->SaveCustomColors(99, -4, 3, 2);
    EXPECT_EQ(tony->GetSkinToneColor(looks), (Color{0.1f, 0.3f, 0, 1}));
    EXPECT_EQ(tony->GetHairColor(looks), (Color{0.12f, 0.3f, 0, 1}));
    EXPECT_EQ(tony->GetBrowsColor(looks), (Color{0.13f, 0.3f, 0, 1}));
    EXPECT_EQ(tony->GetEyesColor(looks), (Color{0.14f, 0.3f, 0, 1}));
    // A face set shorter than the roster gives white.
    Player lonely;
    // The lists have eight entries, so position 12 has no default either and white is the last
    // resort.
    lonely.num = 12;
    EXPECT_EQ(lonely.GetDefaultSkinToneColor(looks), Colors::White);
}

TEST_F(PlayerTest, TypedNamesAreKeptShortAndWellFormedBeforeTheyAreStored) {
    // The length limit counts characters rather than bytes, so a Chinese name, at three bytes a
    // character, is not cut shorter than a Latin one. Broken UTF-8 is dropped and the valid text
    // around it kept. The literal before AB is split because a hex escape would otherwise take in
    // the A and B as digits.
    const std::pair<std::string, std::string> cases[] = {
        {"Tony", "Tony"},
        {std::string(20, 'a'), std::string(16, 'a')},
        {"托尼托尼托尼托尼托尼托尼托尼托尼托尼", "托尼托尼托尼托尼托尼托尼托尼托尼"},
        {"\xff\xfe" "AB", "AB"},        // stray bytes
        {"托\xe5", "托"},               // a character cut in half
        {"A\nB\x7f", "AB"},              // control characters
        {"\xc0\xafx", "x"},            // an overlong slash
        {"\xed\xa0\x80y", "y"},        // a lone surrogate
        {"", ""},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(Player::CleanName(typed), kept) << typed;

    auto p = players.GetStarter(false, 1);
    // SetName cleans the text itself, so the name shown and the name stored are the same shortened
    // one, whatever the caller passes.
    p->SetName(std::string(30, 'z') + "\xff");
    EXPECT_EQ(p->fullName, std::string(16, 'z'));
    EXPECT_EQ(PlayerPrefs::GetString("诺尔"), std::string(16, 'z'));
}

}  // namespace
}  // namespace corvana
