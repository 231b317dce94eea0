/*
 * Builds the tournament table from the store and checks its rows, its unlock tree and its totals.
 * InstantiateTournaments makes 126 records numbered by position, fills in rounds, completions and
 * prizes from PlayerPrefs, and sets the static totals numChampionships and numTrophies; row 125 is
 * the live event, with a type, name and gender rule of its own. The store is read at build time,
 * so prefs have to be written before the build. A table on a scene object builds itself when its
 * scene starts, or earlier if a record is asked for.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "career/ArenaChooser.h"
#include "career/Tournaments.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"

namespace corvana {
namespace {

class TournamentsTest : public ::testing::Test {
protected:
    Engine engine{{.headless = true, .dataDir = ""}};
    // It sits on no scene object, so no scene start builds it. Tests call InstantiateTournaments,
    // or let GetTournament build the rows on first use.
    Tournaments table;
};

TEST_F(TournamentsTest, TableHas126RowsNumberedByPosition) {
    table.InstantiateTournaments();
    const auto& all = table.GetTournaments();
    // This must stop the test on failure, because the loop below indexes up to row 125.
    ASSERT_EQ(all.size(), 126u);
    int women = 0;
    for (int n = 0; n < 126; ++n) {
        const Tournament& t = *all[n];
        EXPECT_EQ(t.num, n);
        EXPECT_EQ(t.goldPrize, 0);
        EXPECT_EQ(t.xpPrizeForFirstWin, n < 2 ? 250 : 100);
        // The two XP prizes agree while nothing is completed; a stored completion lowers xpPrize
        // and leaves the other as it is.
        EXPECT_EQ(t.xpPrize, t.xpPrizeForFirstWin);
        EXPECT_EQ(t.currentRound, 1);
        EXPECT_FALSE(t.completed);
        ASSERT_EQ(t.opponentNames.size(), 7u);
        std::set<std::string> distinct(t.opponentNames.begin(), t.opponentNames.end());
        EXPECT_EQ(distinct.size(), 7u) << n;
        EXPECT_EQ(distinct.count(""), 0u) << n;
        if (n < 125) {
            EXPECT_EQ(t.type, tournamentTypeEnum::ThreeRound);
            EXPECT_TRUE(t.name.ends_with(" 锦标赛")) << n;
            // Each prerequisite is a lower number, and row 0 has -1, so following prerequisites
            // from any regular row has to end.
            EXPECT_LT(t.prereq, n);
            // The live event stays out of this count, because its gender depends on the store.
            women += t.isFemale;
        }
    }
    EXPECT_EQ(women, 58);
}

TEST_F(TournamentsTest, SpotChecksOfTheTable) {
    struct Row {
        int num;
        bool female;
        const char* name;
        int prereq, cash, arena;
    };
    // Names are not unique, as rows 2 and 22 show, so a record has to be identified by its number.
    const Row rows[] = {
        {0, false, "明尼苏达州 锦标赛", -1, 800, 73},
        {1, false, "威斯康星州 锦标赛", 0, 900, 10},
        {2, false, "密歇根州 锦标赛", 1, 1100, 33},
        {4, true, "夏洛特 锦标赛", 0, 1600, 12},
        {22, false, "密歇根州 锦标赛", 10, 1500, 67},
        {41, true, "北加州 锦标赛", 36, 450, 17},
        {55, true, "死亡谷 锦标赛", 35, 2400, 9},
        {86, true, "冰川公园 锦标赛", 50, 3100, 77},
        {107, true, "亚特兰蒂斯 锦标赛", 55, 900, 22},
        {112, false, "威奇塔 锦标赛", 100, 1400, 40},
        {123, true, "罗克斯普林斯 锦标赛", 121, 900, 38},
        {124, false, "施普林格 锦标赛", 122, 1400, 39},
        {125, true, "限时挑战活动!", 1, 0, 48},
    };
    table.InstantiateTournaments();
    for (const Row& r : rows) {
        auto t = table.GetTournament(r.num);
        EXPECT_EQ(t->isFemale, r.female) << r.num;
        EXPECT_EQ(t->name, r.name) << r.num;
        EXPECT_EQ(t->prereq, r.prereq) << r.num;
        EXPECT_EQ(t->cashPrize, r.cash) << r.num;
        EXPECT_EQ(t->arena, r.arena) << r.num;
    }
    auto live = table.GetTournament(125);
    EXPECT_EQ(live->type, tournamentTypeEnum::LiveEvent);
    EXPECT_EQ(live->opponentNames,
              (std::vector<std::string>{"游泳健身", "上火!", "超级艺术", "升降舱^", "丹克斯", "精英团队", "恐鸟"}));
    // The order of the names matters, since position decides the bracket slot: the first starts in
    // slot 0 and the seventh is the user's first opponent.
    EXPECT_EQ(table.GetTournament(0)->opponentNames,
              (std::vector<std::string>{"狂野-突破者", "曼巴队.", "3巴雷", "梦幻!", "篮球_王", "毒蛇", "马斯特"}));
    EXPECT_EQ(table.GetTournament(1)->opponentNames[6], "超速8");
    EXPECT_EQ(table.GetTournament(4)->opponentNames[3], "幸运女士...");
}

// The live event is left out: it names row 1 as its prerequisite but is not one of the regular
// rows. Among the others, one title may unlock at most three tournaments.
TEST_F(TournamentsTest, PrerequisitesFormOneTreeFromTournamentZero) {
    table.InstantiateTournaments();
    std::map<int, int> unlocks;
    int crossGender = 0;
    for (int n = 1; n < 125; ++n) {
        auto t = table.GetTournament(n);
        ++unlocks[t->prereq];
        crossGender += t->isFemale != table.GetTournament(t->prereq)->isFemale;
    }
    for (auto [prereq, count] : unlocks) EXPECT_LE(count, 3) << prereq;
    EXPECT_EQ(crossGender, 55);
    std::vector<int> chain;
    // Walks from the last regular row up to the root and inserts at the front, so the chain reads
    // from 0 onwards. It stops at the -1 of row 0, and a cycle in the table would keep it running
    // forever.
    for (int n = 124; n != -1; n = table.GetTournament(n)->prereq) chain.insert(chain.begin(), n);
    EXPECT_EQ(chain, (std::vector<int>{0, 1, 3, 6, 9, 11, 12, 16, 20, 25, 37, 38, 47, 57, 68, 80, 92, 104, 116,
                                       118, 120, 122, 124}));
}

TEST_F(TournamentsTest, ArenaOverridesForTheFirstTournamentAndTheLiveEvent) {
    // Zero and negative values count as no override, so the built-in arenas 73 and 48 stay.
    PlayerPrefs::SetInt("ARENA_MINNESOTA", 0);
    PlayerPrefs::SetInt("ARENA_LIVE", -4);
    table.InstantiateTournaments();
    EXPECT_EQ(table.GetTournament(0)->arena, 73);
    EXPECT_EQ(table.GetTournament(125)->arena, 48);
    PlayerPrefs::SetInt("ARENA_MINNESOTA", 5);
    PlayerPrefs::SetInt("ARENA_LIVE", 90);
    // The arena is read while the records are built, so the new overrides need another build to
    // show.
    table.InstantiateTournaments();
    EXPECT_EQ(table.GetTournament(0)->arena, 5);
    EXPECT_EQ(table.GetTournament(125)->arena, 90);
    EXPECT_EQ(ArenaChooser::GetTutorialArena(), 27);
    EXPECT_EQ(ArenaChooser::GetScrimmageArena(), 25);
    EXPECT_EQ(ArenaChooser::GetSignText(), "Corvana");
}

TEST_F(TournamentsTest, LiveEventAlternatesGenderOnlyWithAFemaleStarter) {
    struct Case {
        int femaleStarter;
        int lbVersion;  // -100: no key
        bool female;
    };
    // A starter of -1 means there is none, while 0 already counts as one. With a starter, an even
    // version gives a female event and an odd one does not; a missing version acts like an even
    // one, and -1 counts as odd.
    const Case cases[] = {{-1, 0, false}, {-1, 2, false}, {0, -100, true}, {0, 2, true},
                          {3, 3, false},  {3, 4, true},   {2, -1, false}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("PLAYER_STARTER_FEMALE", c.femaleStarter);
        if (c.lbVersion == -100)
            PlayerPrefs::DeleteKey("LB_VERSION");
        else
            PlayerPrefs::SetInt("LB_VERSION", c.lbVersion);
        table.InstantiateTournaments();
        EXPECT_EQ(table.GetTournament(125)->isFemale, c.female) << c.femaleStarter << "/" << c.lbVersion;
    }
}

// Championships add up all stored titles, the live event included: 1 + 3 + 5 + 2 + 4 = 15. A
// trophy needs three titles in a regular tournament, so 7 and 30 give one each while 31, with two,
// gives none.
TEST_F(TournamentsTest, CompletionsChangeThePrizesAndTheTotals) {
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_7", 3);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_30", 5);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_31", 2);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_125", 4);
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_ROUND_7", 4);
    table.InstantiateTournaments();
    auto first = table.GetTournament(0);
    // Once a tournament has been won its XP prize is 85, whether the first win was worth 250 or
    // 100.
    EXPECT_EQ(first->xpPrize, 85);
    EXPECT_EQ(first->xpPrizeForFirstWin, 250);
    EXPECT_EQ(first->goldPrize, 0);
    EXPECT_EQ(first->cashPrize, 800);
    EXPECT_TRUE(first->completed);
    EXPECT_EQ(table.GetTournament(7)->currentRound, 4);
    EXPECT_EQ(table.GetTournament(1)->xpPrize, 250);
    EXPECT_EQ(table.GetTournament(2)->xpPrize, 100);
    EXPECT_EQ(Tournaments::numChampionships, 15);
    EXPECT_EQ(Tournaments::numTrophies, 2);  // the live event never counts

    // The totals are static, so a build has to start them from zero; adding to the last build's 15
    // and 2 would show up here.
    PlayerPrefs::DeleteAll();
    table.InstantiateTournaments();
    EXPECT_EQ(Tournaments::numChampionships, 0);
    EXPECT_EQ(Tournaments::numTrophies, 0);
}

TEST_F(TournamentsTest, AWonFinalShowsInTheNextBuild) {
    table.InstantiateTournaments();
    auto t = table.GetTournament(1);
    EXPECT_FALSE(table.GetTournament(2)->IsVisible());
    // Three wins take row 1 to round 4 and store its title. Rows 2 and 3 both have row 1 as their
    // prerequisite, so both become visible in the second table, which shares nothing with the
    // first but the store.
    for (int round = 1; round <= 3; ++round) t->CompleteRound(21, 3, false);
    Tournaments rebuilt;
    rebuilt.InstantiateTournaments();
    EXPECT_EQ(rebuilt.GetTournament(1)->currentRound, 4);
    EXPECT_EQ(rebuilt.GetTournament(1)->xpPrize, 85);
    EXPECT_TRUE(rebuilt.GetTournament(2)->IsVisible());
    EXPECT_TRUE(rebuilt.GetTournament(3)->IsVisible());
    EXPECT_EQ(Tournaments::numChampionships, 1);
}

TEST_F(TournamentsTest, SelectedTournamentAndBadNumbers) {
    EXPECT_EQ(Tournaments::GetCurrentTournamentNum(), 0);
    Tournaments::SetCurrentTournamentNum(42);
    EXPECT_EQ(PlayerPrefs::GetInt("TOURNAMENT_CURRENT_NUM"), 42);
    EXPECT_EQ(Tournaments::GetCurrentTournamentNum(), 42);
    // A restored or edited store: out of the table reads 0 (logged), the edges stay.
    for (auto [stored, read] : {std::pair{125, 125}, {126, 0}, {-1, 0}, {100000, 0}}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt("TOURNAMENT_CURRENT_NUM", stored);
        EXPECT_EQ(Tournaments::GetCurrentTournamentNum(), read);
    }
    // Nor may a bad number handed to the table read outside it.
    EXPECT_EQ(table.GetTournament(126)->num, 0);
    EXPECT_EQ(table.GetTournament(-3)->num, 0);
}

TEST_F(TournamentsTest, TheComponentBuildsItsTableWhenItsSceneStarts) {
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_3", 3);
    auto& component = engine.CreateObject("Tournaments").AddComponent<Tournaments>();
    // The first frame starts the scene and with it the build; the three stored titles of row 3
    // make the one trophy.
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(component.tournaments.size(), 126u);
    EXPECT_EQ(Tournaments::numTrophies, 1);
}

TEST_F(TournamentsTest, SceneStartRebuildsOnlyWhenWhatTheLastBuildReadChanged) {
    // Asked for a record while the scene is built: the scene start keeps that
    // table when nothing it reads was written since.
    auto& kept = engine.CreateObject("Tournaments").AddComponent<Tournaments>();
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_3", 3);
    // This request builds the table before its scene has started, with the completion above
    // already in the store.
    auto handedOut = kept.GetTournament(3);
    // The table does not read this key, so writing it must not cause a rebuild.
    PlayerPrefs::SetInt("LAST_RECORDED_TIMESTAMP", 12345);
    // The totals are shared by all tables, so keeping the records is not enough: the scene start
    // also has to set the totals again from this table.
    Tournaments::numTrophies = 7;  // another table's build in between
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(kept.GetTournament(3), handedOut);
    EXPECT_EQ(Tournaments::numTrophies, 1);
    EXPECT_EQ(Tournaments::numChampionships, 3);

    // A write after the build: the scene start builds afresh from the store.
    auto& rebuilt = engine.CreateObject("Tournaments").AddComponent<Tournaments>();
    auto before = rebuilt.GetTournament(4);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_4", 1);
    engine.Frame(1.f / 60.f);
    EXPECT_NE(rebuilt.GetTournament(4), before);
    EXPECT_TRUE(rebuilt.GetTournament(4)->completed);
    // Three titles from row 3 and the new one from row 4.
    EXPECT_EQ(Tournaments::numChampionships, 4);

    // So does a record that drew a made-up score, which a new record would not hold.
    auto& drawn = engine.CreateObject("Tournaments").AddComponent<Tournaments>();
    auto scored = drawn.GetTournament(5);
    // The drawn score stays in lastRandomScore and decides whether the next one is high or low. A
    // record kept with it would continue that sequence, while a new one starts at 0.
    scored->GetRandomScore();
    engine.Frame(1.f / 60.f);
    EXPECT_NE(drawn.GetTournament(5), scored);
    EXPECT_EQ(drawn.GetTournament(5)->lastRandomScore, 0);
}

}  // namespace
}  // namespace corvana
