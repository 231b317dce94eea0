/*
 * Drives a single Tournament record through its bracket and checks both what it shows and what it
 * stores. CompleteRound takes the user's score, the opponent's score and a forfeit flag, stores
 * the results, and makes up the other games from Random; the slot getters then read the scores
 * back and hide slots the bracket has not reached. Records are built by hand instead of by the
 * table, on top of a headless engine made anew for each test. Queued draws are used up in order,
 * so a change in how many are drawn shifts every score after it.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "state/NotificationSink.h"
#include "career/Tournament.h"
#include "career/Tournaments.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"

namespace corvana {
namespace {

const std::vector<std::string> kOpponents{"O1", "O2", "O3", "O4", "O5", "O6", "O7"};

class TournamentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is static and outlives a test, so draws left over from an earlier one would
        // otherwise feed this one.
        Random::ClearQueues();
        PlayerPrefs::SetString("TEAM_NAME", "Hoopers");
    }
    void TearDown() override { Random::ClearQueues(); }

    // A record as the table builds it, with its stored round.
    Tournament Make(int num, tournamentTypeEnum type = tournamentTypeEnum::ThreeRound) {
        Tournament t;
        t.num = num;
        t.name = "T" + std::to_string(num);
        t.type = type;
        t.opponentNames = kOpponents;
        // num has to be set before this, because the stored round is looked up by it. With nothing
        // stored the record reads round 1, although Tournaments::GetCurrentRound gives 0 for the
        // same number.
        t.currentRound = t.GetCurrentRound();
        return t;
    }
    std::vector<std::string> Teams(Tournament& t) {
        std::vector<std::string> out;
        for (int slot = 0; slot < Tournament::NUM_SLOTS; ++slot) out.push_back(t.GetSlotTeam(slot));
        return out;
    }
    std::vector<std::string> Scores(Tournament& t) {
        std::vector<std::string> out;
        for (int slot = 0; slot < Tournament::NUM_SLOTS; ++slot) out.push_back(t.GetSlotScore(slot));
        return out;
    }

    // As a fixture member it is built before SetUp runs and destroyed after TearDown, so both run
    // while it exists.
    Engine engine{{.headless = true, .dataDir = ""}};
};

using Slots = std::vector<std::string>;

// Slots pair up by game: 0-3, 6-8, 10-11 and 12-13 in round one, 1-4 and 7-9 in round two, and 2-5
// in the final. The user starts in slot 13, so the seven opponent names fill the other first-round
// slots in order and O7 in slot 12 is the first opponent.
TEST_F(TournamentTest, FreshBracketShowsTheQuarterFinalTeamsAndNoScores) {
    Tournament t = Make(3);
    EXPECT_EQ(t.GetCurrentRound(), 1);
    EXPECT_EQ(Tournaments::GetCurrentRound(3), 0);
    EXPECT_EQ(Teams(t), (Slots{"O1", "", "", "O2", "", "", "O3", "", "O4", "", "O5", "O6", "O7", "HOOPERS"}));
    EXPECT_EQ(Scores(t), Slots(14, ""));
    EXPECT_EQ(t.GetCurrentOpponentName(), "O7");
    EXPECT_EQ(t.GetCurrentRoundName(), "四分之一决赛");
}

// Each win moves HOOPERS on, from slot 13 to 9 and then to 5. Completing round one also settles
// the three other games: the kept draws 12 and 8 go to slots 0 and 3, which puts O1 through to
// slot 1.
TEST_F(TournamentTest, WinningEveryRoundWalksTheBracketToTheTitle) {
    Tournament t = Make(8);
    // Each made-up score is a discarded draw, then the kept one.
    Random::QueueInts({9, 12, 9, 8, 9, 11, 9, 5, 9, 12, 9, 10});
    t.CompleteRound(21, 15, false);
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_EQ(Tournaments::GetCurrentRound(8), 2);
    EXPECT_FALSE(t.LostLastAttempt());
    EXPECT_EQ(Scores(t), (Slots{"12", "", "", "8", "", "", "11", "", "5", "", "12", "10", "15", "21"}));
    EXPECT_EQ(Teams(t), (Slots{"O1", "O1", "", "O2", "O3", "", "O3", "O5", "O4", "HOOPERS", "O5", "O6", "O7",
                               "HOOPERS"}));
    EXPECT_EQ(t.GetCurrentOpponentName(), "O5");
    EXPECT_EQ(t.GetCurrentRoundName(), "半决赛");
    EXPECT_EQ(PlayerPrefs::GetInt("T8四分之一决赛"), 1);

    // One other semi-final is left, O1 against O3 in slots 1 and 4, so two scores are made up from
    // four queued values.
    Random::QueueInts({7, 11, 7, 6});
    t.CompleteRound(30, 28, false);
    EXPECT_EQ(t.currentRound, 3);
    EXPECT_EQ(t.GetSlotScore(1), "11");
    EXPECT_EQ(t.GetSlotScore(4), "6");
    EXPECT_EQ(t.GetSlotScore(7), "28");
    EXPECT_EQ(t.GetSlotScore(9), "30");
    EXPECT_EQ(t.GetSlotTeam(2), "O1");
    EXPECT_EQ(t.GetSlotTeam(5), "HOOPERS");
    EXPECT_EQ(t.GetCurrentOpponentName(), "O1");
    EXPECT_EQ(t.GetCurrentRoundName(), "冠军赛");
    EXPECT_EQ(PlayerPrefs::GetInt("T8半决赛"), 1);

    // The final leaves no other game to make up, so nothing is queued. Winning it moves the round
    // to 4, one past the last, which is why the round name and the opponent name are empty
    // afterwards.
    t.CompleteRound(40, 12, false);
    EXPECT_EQ(t.currentRound, 4);
    EXPECT_EQ(Tournaments::GetCurrentRound(8), 4);
    EXPECT_TRUE(t.completed);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(Tournaments::GetNumCompletions(8), 1);
    EXPECT_EQ(t.GetSlotScore(2), "12");
    EXPECT_EQ(t.GetSlotScore(5), "40");
    EXPECT_EQ(t.GetCurrentRoundName(), "");
    EXPECT_EQ(t.GetCurrentOpponentName(), "");
    // A won final is not counted under the round names.
    EXPECT_FALSE(PlayerPrefs::HasKey("T8冠军赛"));
}

// Without a forfeit, level scores still advance the user: 20-20 moves the round to 2 and HOOPERS
// to slot 9.
TEST_F(TournamentTest, ATieIsAWinForTheUser) {
    Tournament t = Make(4);
    t.CompleteRound(20, 20, false);
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_FALSE(t.LostLastAttempt());
    EXPECT_EQ(t.GetSlotTeam(9), "HOOPERS");
}

// The forfeit flag overrides the played score. The 30-10 is dropped, the opponent in slot 12 gets
// 1, the user in slot 13 gets 0, and O7 goes on to slot 9.
TEST_F(TournamentTest, AForfeitIsALossStoredOneToNil) {
    Tournament t = Make(4);
    t.CompleteRound(30, 10, true);
    EXPECT_EQ(t.currentRound, 1);
    EXPECT_TRUE(t.LostLastAttempt());
    EXPECT_EQ(t.GetSlotScoreInt(12), 1);
    EXPECT_EQ(t.GetSlotScoreInt(13), 0);
    EXPECT_EQ(t.GetSlotTeam(9), "O7");
}

// Nothing is queued, so the made-up scores are checked by range and not by value. The user plays
// no further game in a lost attempt, so the later rounds are made up at once and no slot may stay
// blank.
TEST_F(TournamentTest, ALossInRoundOneSettlesTheWholeBracket) {
    Tournament t = Make(10);
    t.CompleteRound(10, 21, false);
    EXPECT_TRUE(t.LostLastAttempt());
    EXPECT_EQ(t.currentRound, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TOURNAMENT_LOST_LAST_ATTEMPT_10"), 1);
    for (int slot = 0; slot < Tournament::NUM_SLOTS; ++slot) {
        EXPECT_GE(t.GetSlotScoreInt(slot), 0) << slot;
        EXPECT_NE(t.GetSlotScore(slot), "") << slot;
    }
    // Every simulated game goes to its upper slot.
    for (auto [upper, lower] : {std::pair{0, 3}, {6, 8}, {10, 11}, {1, 4}, {2, 5}}) {
        // Made-up scores run 11 or 12, then 5 to 10, in turn. With the upper slot drawn first the
        // two ranges cannot overlap, so a simulated game cannot end level.
        EXPECT_GE(t.GetSlotScoreInt(upper), 11) << upper;
        EXPECT_LE(t.GetSlotScoreInt(lower), 10) << lower;
    }
    EXPECT_EQ(t.GetSlotTeam(2), "O1");
    EXPECT_EQ(t.GetSlotTeam(9), "O7");
    // The key under the round's name counts wins, so a loss leaves it absent.
    EXPECT_FALSE(PlayerPrefs::HasKey("T10四分之一决赛"));

    // The try-again button: scores stay stored but a fresh bracket hides them.
    t.ReloadBracket();
    EXPECT_FALSE(t.LostLastAttempt());
    EXPECT_FALSE(t.ReigningChamp());
    EXPECT_EQ(t.currentRound, 1);
    // GetSlotScoreInt reads the raw stored score, still 10, while GetSlotScore blanks it because
    // the bracket is back in round one without a lost attempt.
    EXPECT_EQ(t.GetSlotScoreInt(13), 10);
    EXPECT_EQ(Scores(t), Slots(14, ""));
}

// O5 in slot 7 beats the user in slot 9 by 9 to 5 and so takes slot 5. The final is then made up
// too, with O1 as its winner from the upper slot.
TEST_F(TournamentTest, ALossInTheSemiFinalSimulatesTheOtherGamesLeft) {
    Tournament t = Make(10);
    t.CompleteRound(21, 10, false);
    t.CompleteRound(5, 9, false);
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_TRUE(t.LostLastAttempt());
    EXPECT_EQ(t.GetSlotScoreInt(7), 9);
    EXPECT_EQ(t.GetSlotScoreInt(9), 5);
    EXPECT_GE(t.GetSlotScoreInt(2), 11);
    EXPECT_LE(t.GetSlotScoreInt(5), 10);
    EXPECT_EQ(t.GetSlotTeam(5), "O5");
    EXPECT_EQ(t.GetSlotTeam(2), "O1");
}

// A fresh record makes up a high score first, and this is what puts the winner in the upper slot
// of each simulated pair.
TEST_F(TournamentTest, MadeUpScoresAlternateHighAndLow) {
    Tournament t = Make(1);
    for (int i = 0; i < 20; ++i) {
        const int score = t.GetRandomScore();
        if (i % 2 == 0) {
            EXPECT_TRUE(score == 11 || score == 12) << i << ": " << score;
        } else {
            EXPECT_TRUE(score >= 5 && score <= 10) << i << ": " << score;
        }
        EXPECT_EQ(t.lastRandomScore, score);
    }
}

// The fallback covers every visible slot when no names are loaded, even the user's own slot 13,
// and slot numbers outside 0 to 13 when names are there. Hiding is decided first, so slot 1 stays
// empty in round one.
TEST_F(TournamentTest, MissingOpponentNamesGiveOpponent) {
    Tournament t = Make(2);
    t.opponentNames.clear();
    EXPECT_EQ(t.GetSlotTeam(0), "OPPONENT");
    EXPECT_EQ(t.GetSlotTeam(13), "OPPONENT");
    EXPECT_EQ(t.GetSlotTeam(1), "");  // still hidden first
    t.opponentNames = kOpponents;
    EXPECT_EQ(t.GetSlotTeam(14), "OPPONENT");
    EXPECT_EQ(t.GetSlotTeam(-1), "OPPONENT");
}

TEST_F(TournamentTest, StatRequirement) {
    struct Case {
        int num;
        float starter, backup;
    };
    // Index 0 is held to the starter figure, while indexes 1 and 2 share the backup figure.
    // Numbers without a requirement of their own, such as 0, 2 and 125, give 1.
    const Case cases[] = {{1, 55, 38},    {8, 58, 49},  {10, 69, 52}, {14, 63, 46}, {124, 239, 222},
                          {6, 62, 45},    {13, 60, 50}, {11, 63, 54}, {19, 71, 54}, {0, 1, 1},
                          {2, 1, 1},      {3, 1, 1},    {4, 1, 1},    {5, 1, 1},    {7, 1, 1},
                          {9, 1, 1},      {12, 1, 1},   {125, 1, 1}};
    for (const Case& c : cases) {
        Tournament t = Make(c.num);
        EXPECT_FLOAT_EQ(t.GetReqAbility(0), c.starter) << c.num;
        EXPECT_FLOAT_EQ(t.GetReqAbility(1), c.backup) << c.num;
        EXPECT_FLOAT_EQ(t.GetReqAbility(2), c.backup) << c.num;
    }
}

// Two things lift the requirement independently: being past round one, or a stored completion even
// when the bracket is back in round one. UPGRADE_REQ_OFF lifts it for 14 but leaves 1 at 55 and
// 38.
TEST_F(TournamentTest, RequirementOnlyBeforeTheFirstWinOfANeverCompletedBracket) {
    Tournament t = Make(8);
    t.currentRound = 2;
    EXPECT_EQ(t.GetReqAbility(0), 1);
    t.currentRound = 1;
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_8", 1);
    EXPECT_EQ(t.GetReqAbility(0), 1);
    EXPECT_EQ(t.GetReqAbility(1), 1);

    PlayerPrefs::SetInt("UPGRADE_REQ_OFF", 1);
    EXPECT_EQ(Make(14).GetReqAbility(0), 1);
    EXPECT_EQ(Make(1).GetReqAbility(0), 55);
    EXPECT_EQ(Make(1).GetReqAbility(1), 38);
}

TEST_F(TournamentTest, FirstVisitWaits) {
    const std::pair<int, float> cases[] = {{2, 547},   {5, 2647}, {7, 3247}, {9, 5227}, {12, 8827}, {18, 5227},
                                           {24, 5227}, {120, 5227}, {0, 0},  {6, 0},    {15, 0},    {125, 0}};
    for (auto [num, wait] : cases) EXPECT_EQ(Make(num).GetSecondsToWait(), wait) << num;
}

// Keeps the badges in call order instead of acting on them. It is a Component so that it can sit
// on a scene object, and a NotificationSink so that StartWaiting can hand it a badge.
struct RecordingQueue : Component, NotificationSink {
    std::vector<std::tuple<int, int, int>> added;
    void Add(int completionTimeStamp, int type, int num) override { added.emplace_back(completionTimeStamp, type, num); }
};

TEST_F(TournamentTest, StartingAWaitStampsItOnceAndQueuesTheTourBadge) {
    // The queue has to be in the scene before the wait starts; without one the wait is still
    // stamped, as the next test shows.
    auto& queue = engine.CreateObject("NotificationQueue").AddComponent<RecordingQueue>();
    Tournament t = Make(2);
    EXPECT_EQ(t.GetSecondsWaited(1000), 0);
    t.StartWaiting(1000);
    EXPECT_EQ(PlayerPrefs::GetInt("TOURNAMENT_WAIT_TIMESTAMP_2"), 1000);
    ASSERT_EQ(queue.added.size(), 1u);
    // The badge is due at the start plus the wait of tournament 2: 1000 + 547 = 1547.
    EXPECT_EQ(queue.added[0], std::make_tuple(1547, NotificationSink::TAB_TOUR, 0));

    // Again in the same second, later, or after the clock went back: the
    // first stamp stays and no second badge is queued.
    for (int again : {1000, 1200, 900}) {
        SCOPED_TRACE(again);
        t.StartWaiting(again);
        EXPECT_EQ(queue.added.size(), 1u);
        EXPECT_EQ(PlayerPrefs::GetInt("TOURNAMENT_WAIT_TIMESTAMP_2"), 1000);
    }
    EXPECT_EQ(t.GetSecondsWaited(1200), 200);
    // A clock behind the stamp gives a negative time and is not raised to 0: 900 - 1000 = -100.
    EXPECT_EQ(t.GetSecondsWaited(900), -100);
}

TEST_F(TournamentTest, WaitStartsWithoutAQueue) {
    Tournament t = Make(5);
    t.StartWaiting(5000);
    EXPECT_EQ(t.GetSecondsWaited(5100), 100);
    // A stamp below 2 counts as no wait started.
    PlayerPrefs::SetInt("TOURNAMENT_WAIT_TIMESTAMP_5", 1);
    EXPECT_EQ(t.GetSecondsWaited(5100), 0);
}

TEST_F(TournamentTest, MadeUpOpponentRecord) {
    PlayerPrefs::SetInt("NUM_WINS", 3);
    PlayerPrefs::SetInt("NUM_LOSSES", 4);
    Tournament t = Make(10);
    const std::pair<int, const char*> cases[] = {{1, "18-12"}, {2, "16-9"}, {3, "20-12"}, {4, ""}};
    for (auto [round, record] : cases) {
        t.currentRound = round;
        Random::QueueInts({2});
        EXPECT_EQ(t.GetCurrentOpponentRecord(), record) << round;
    }
    // Round 4 returns an empty text and may leave its queued 2 unused, which would fix the first
    // result of the loop below.
    Random::ClearQueues();
    t.currentRound = 1;
    for (int i = 0; i < 20; ++i) {
        // stoi stops at the dash, so this reads just the number in front of it.
        const int first = std::stoi(t.GetCurrentOpponentRecord());
        EXPECT_GE(first, 16);
        EXPECT_LE(first, 20);
    }
}

TEST_F(TournamentTest, LiveEventNamesItsRoundAndOpponentByLeaderboardVersion) {
    Tournament t = Make(125, tournamentTypeEnum::LiveEvent);
    EXPECT_EQ(t.GetCurrentRoundName(), "连续得分挑战");
    EXPECT_EQ(t.GetCurrentOpponentName(), "O5");  // missing version reads 4
    // The version picks a name by its remainder over the seven names: 9 gives index 2, O3, and 13
    // gives index 6, O7. A version of -1 wraps round to the last name instead of indexing below
    // the list.
    const std::pair<int, const char*> cases[] = {{0, "O1"}, {9, "O3"}, {13, "O7"}, {-1, "O7"}};
    for (auto [version, name] : cases) {
        PlayerPrefs::SetInt("LB_VERSION", version);
        EXPECT_EQ(t.GetCurrentOpponentName(), name) << version;
    }
}

TEST_F(TournamentTest, FlagsAndReload) {
    Tournament t = Make(20);
    t.SetReigningChamp(true);
    EXPECT_TRUE(t.ReigningChamp());
    EXPECT_TRUE(Tournaments::IsReigningChamp(20));
    // The flag is compared with 1 and not with nonzero, so a stored 2 reads as false.
    PlayerPrefs::SetInt("TOURNAMENT_REIGNING_CHAMP_20", 2);
    EXPECT_FALSE(t.ReigningChamp());
    t.SetCurrentRound(4);
    t.ReloadBracket();
    EXPECT_EQ(t.GetCurrentRound(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TOURNAMENT_REIGNING_CHAMP_20"), 0);

    // The round is set to 3 both in memory and in the store, so the checks can tell which of them
    // PersistToRoundOne resets: the stored one drops to 1 and the record keeps 3.
    t.currentRound = 3;
    PlayerPrefs::SetInt("TOURNAMENT_CURRENT_ROUND_20", 3);
    t.PersistToRoundOne();
    EXPECT_EQ(Tournaments::GetCurrentRound(20), 1);
    EXPECT_EQ(t.currentRound, 3);
}

// One stored completion of the prerequisite is enough to show the record. A prereq of -1 means
// there is none, so the record shows whatever the store holds.
TEST_F(TournamentTest, VisibilityFollowsThePrerequisitesFirstTitle) {
    Tournament t = Make(6);
    t.prereq = 3;
    EXPECT_FALSE(t.IsVisible());
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_3", 1);
    EXPECT_TRUE(t.IsVisible());
    t.prereq = -1;
    EXPECT_TRUE(t.IsVisible());
}

}  // namespace
}  // namespace corvana
