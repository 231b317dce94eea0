/*
 * Checks how the computer player's strength, tiredness, look and stats follow from the tournament,
 * round, score, half and random rolls. Most tests store a tournament's state in the preferences,
 * make a director, queue the rolls it will draw, pass a score to SetComputerAttributes and read
 * the results. Rolls are taken in the order queued: match rolls on a director's first play,
 * dehydration rolls when the score calls for them, then the two hard-mode rolls. One roll too many
 * or too few shifts those behind it. Preferences and the roll queue are static, so all directors
 * share them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "career/Tournaments.h"
#include "mechanics/GameComputer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "team/Players.h"

using namespace corvana;

namespace {

// Rolls that fail both hard-mode tests, which draw on every call.
constexpr int kNoHardMode = 99;

struct GameComputerTest : testing::Test {
    Engine engine;
    Tournaments* table = nullptr;

    void SetUp() override {
        // The queue outlives a test, so it is cleared at both ends; a leftover roll would be drawn
        // as the next test's first.
        Random::ClearQueues();
        table = &engine.CreateObject("Tournaments").AddComponent<Tournaments>();
    }
    void TearDown() override { Random::ClearQueues(); }

    // Selects a tournament with its stored round and finals won, as the menus leave them.
    void Select(int num, int round, int completions = 0) {
        // The keys are written before the table is rebuilt from them. Completions are written
        // every time, 0 by default, so a count from an earlier case of the same tournament does
        // not carry over.
        PlayerPrefs::SetInt(Tournaments::TOURNAMENT_CURRENT_NUM_KEY, num);
        PlayerPrefs::SetInt(Tournament::TOURNAMENT_CURRENT_ROUND_KEY + std::to_string(num), round);
        PlayerPrefs::SetInt(Tournament::TOURNAMENT_COMPLETED_KEY + std::to_string(num), completions);
        table->InstantiateTournaments();
    }

    // Each call adds a fresh director whose match-long draws are still to come, so a case with its
    // own match rolls needs its own director.
    GameComputer& NewDirector() {
        auto& d = engine.CreateObject("GameComputer").AddComponent<GameComputer>();
        d.tournaments = table;
        return d;
    }

    // One play: the given rolls are drawn first, then the two hard-mode rolls.
    void Play(GameComputer& d, int p1, int cpu, int playTo, int half, std::initializer_list<int> rolls = {},
              bool scrimmage = false) {
        Random::QueueInts(rolls);
        // Queued last because a play draws its hard-mode rolls after all its others.
        Random::QueueInts({kNoHardMode, kNoHardMode});
        d.SetComputerAttributes(p1, cpu, playTo, scrimmage, half);
    }
};

TEST_F(GameComputerTest, MatchLongChancesByTournamentRollAndCompletions) {
    struct Case {
        int num, round, completions;
        bool scrimmage;
        std::initializer_list<int> rolls;  // the win roll, then the pump-fake roll
        bool canWin, shouldWin, noWay;
        int pumpFake;
        float movementTimer;
    };
    // Neighbouring rows hold the limits. In tournament 10 a win roll of 80 makes the computer
    // meant to win and 79 does not; a 19 still leaves it able to win there, but not in tournament
    // 3. Two or more finals won make it meant to win even on a roll of 0. The movement timer
    // follows the round: -0.15 in round 1, 0.14 in round 2, -0.05 in rounds 3 and 4.
    const Case cases[] = {
        {0, 1, 0, false, {}, false, false, true, 100, -0.15f},
        {13, 2, 0, false, {}, false, false, true, 100, 0.14f},
        {20, 3, 0, true, {}, false, false, true, 100, -0.05f},
        {10, 1, 0, false, {80, 50}, true, true, false, 30, -0.15f},
        {10, 1, 0, false, {79, 49}, true, false, false, 60, -0.15f},
        {10, 1, 0, false, {19, 0}, true, false, false, 60, -0.15f},
        {3, 1, 0, false, {19, 0}, false, false, false, 60, -0.15f},
        {30, 2, 0, false, {0, 49}, true, false, false, 30, 0.14f},
        {40, 1, 0, false, {0, 99}, true, true, false, 30, -0.15f},
        {4, 1, 1, false, {}, true, false, false, 30, -0.15f},
        {1, 1, 2, false, {}, true, true, false, 10, -0.15f},
        {10, 4, 3, false, {0, 0}, true, true, false, 10, -0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tournament " + std::to_string(c.num) + " round " + std::to_string(c.round));
        Select(c.num, c.round, c.completions);
        GameComputer& d = NewDirector();
        Play(d, 0, 0, 11, 2, c.rolls, c.scrimmage);
        EXPECT_TRUE(d.hasSetAttributes);
        EXPECT_EQ(d.CanWin(), c.canWin);
        EXPECT_EQ(d.ShouldWin(), c.shouldWin);
        EXPECT_EQ(d.NoWayPhysicallyPossibleToWin(), c.noWay);
        EXPECT_EQ(d.GetChanceOfGoingForPumpFake(), c.pumpFake);
        EXPECT_FLOAT_EQ(d.XMovementChangeUpdateTimerResetValue(), c.movementTimer);
    }
}

TEST_F(GameComputerTest, MatchLongDrawsHappenOnceAndLaterSelectionsDoNotMatter) {
    Select(10, 1);
    GameComputer& d = NewDirector();
    Play(d, 0, 0, 11, 2, {80, 50});
    // A later roll that would forbid the win is never drawn.
    Select(0, 1);
    // Tournament 0 is one the computer cannot win, so a true ShouldWin and number 10 show that the
    // director keeps what it took on its first play.
    Play(d, 0, 0, 11, 2);
    EXPECT_TRUE(d.ShouldWin());
    EXPECT_EQ(d.tournament->num, 10);
}

TEST_F(GameComputerTest, LevelsFollowTheScore) {
    // Traced for tournament 5, round 2: the base is 5 x 2 = 10. A lead of 3 gives 10 + 60 = 70
    // offence and 10 + 3 = 13 defence. At 9-6 the player is also 2 short of 11, so offence becomes
    // 90. At 5-0 defence is 10 + 5 = 15 and offence stops at 100. For tournament 30, round 3, the
    // base 90 falls to 70 and 50.
    struct Case {
        int num, round, p1, cpu, playTo;
        int offense, defense;
    };
    // Computers that are not meant to win: no boost near the target.
    const Case cases[] = {
        {5, 2, 0, 0, 11, 10, 10},    // base = tournament x round
        {5, 2, 2, 0, 11, 10, 10},    // a lead of 2 changes nothing
        {5, 2, 3, 0, 11, 70, 13},    // lead 3: +60 offence, +3 defence
        {5, 2, 9, 6, 11, 90, 13},    // ... +20 more within 2 of the target
        {5, 2, 5, 0, 11, 100, 15},   // capped at 100
        {30, 3, 0, 2, 11, 70, 50},   // computer leads by 2: -20 and -40
        {5, 2, 1, 2, 11, 1, 1},      // never below 1
        {0, 1, 0, 0, 11, 1, 1},      // tournament 0's base is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.num) + ": " + std::to_string(c.p1) + "-" + std::to_string(c.cpu));
        Select(c.num, c.round);
        GameComputer& d = NewDirector();
        // A win roll of 50 is below the 80 that would make the computer meant to win, which keeps
        // the boost near the target out of these numbers.
        Play(d, c.p1, c.cpu, c.playTo, 2, {50, 50});
        ASSERT_FALSE(d.ShouldWin());
        EXPECT_EQ(d.GetOffenseLevel(), c.offense);
        EXPECT_EQ(d.GetDefenseLevel(), c.defense);
    }
}

TEST_F(GameComputerTest, ComputerMeantToWinClosesInNearTheTarget) {
    Select(40, 1);
    GameComputer& d = NewDirector();
    // Tournament 40 makes the computer meant to win even on a roll of 0. At one point 1 + 9 is
    // still short of 11, so the level stays at its base of 40 x 1.
    Play(d, 1, 0, 11, 2, {0, 0});
    ASSERT_TRUE(d.ShouldWin());
    EXPECT_EQ(d.GetOffenseLevel(), 40);
    Play(d, 2, 0, 11, 2);  // 2 + 9 reaches 11
    EXPECT_EQ(d.GetOffenseLevel(), 100);
    EXPECT_EQ(d.GetDefenseLevel(), 100);
    EXPECT_FLOAT_EQ(d.GetEnergyRegenerationSpeed(), 1.5f);
}

TEST_F(GameComputerTest, DehydrationRollsLastTheHalf) {
    auto& warning = engine.CreateObject("HydrationWarning").AddComponent<SpriteRenderer>();
    Select(10, 1);
    GameComputer& d = NewDirector();
    d.hydrationWarning = &warning;
    // The first frame starts the director, which hides the warning; before it the object is still
    // active.
    engine.Frame(0.02f);
    EXPECT_FALSE(warning.gameObject().activeSelf()) << "hidden when the director starts";

    // A dehydration roll passes from 50 up, so both 49s fail. With 8 points in the first half
    // there are two chances, and the next play needs only the second to pass. That play lists no
    // match rolls, as they were drawn here.
    Play(d, 0, 8, 11, 1, {50, 0, 49, 49});  // match rolls, then both dehydration rolls fail
    EXPECT_FALSE(d.IsLowOnHydration());
    Play(d, 0, 8, 11, 1, {49, 50});  // the second chance in the first half
    EXPECT_TRUE(d.IsLowOnHydration());
    EXPECT_TRUE(warning.gameObject().activeSelf());
    // The computer's score is back at 0, so this play makes no dehydration roll, and the state
    // from the play before must survive.
    Play(d, 0, 0, 11, 1);  // nothing clears it within the half
    EXPECT_TRUE(d.IsLowOnHydration());

    // The change of half clears the state and hides the warning. Were a roll drawn at 5 points
    // here, it would take a queued 99, which passes, and the check would fail.
    Play(d, 0, 5, 11, 2);  // new half; 5 points roll only in the first half
    EXPECT_FALSE(d.IsLowOnHydration());
    EXPECT_FALSE(warning.gameObject().activeSelf());
    Play(d, 0, 8, 11, 2, {50});
    EXPECT_TRUE(d.IsLowOnHydration());
}

TEST_F(GameComputerTest, ComputerMeantToWinTiresOnlyLateAndRarely) {
    Select(40, 1);
    GameComputer& d = NewDirector();
    Play(d, 0, 9, 21, 2, {0, 0});  // no roll below 10 points
    EXPECT_FALSE(d.IsLowOnHydration());
    // For a computer meant to win the limit is higher: 74 fails and 75 passes, where others tire
    // from 50 up.
    Play(d, 0, 10, 21, 2, {74});
    EXPECT_FALSE(d.IsLowOnHydration());
    Play(d, 0, 10, 21, 2, {75});
    EXPECT_TRUE(d.IsLowOnHydration());
}

TEST_F(GameComputerTest, HardModesByTournamentHalfAndRound) {
    struct Case {
        int num, round, half;
        bool offense, defense;
    };
    // With both rolls passing, only the tournament, round and half decide. Limits show up as
    // pairs: in round 3 of the first half, offence starts at tournament 8 and not 7, and defence
    // at 30 and not 29. In the second half of round 1, offence starts at 25 and not 24.
    const Case cases[] = {
        {100, 1, 2, true, true}, {75, 1, 1, true, true},  {74, 1, 2, true, true},
        {50, 2, 2, true, false},  {49, 2, 2, false, false}, {25, 1, 2, true, false},
        {24, 1, 2, false, false}, {8, 3, 1, true, false},   {7, 3, 1, false, false},
        {2, 2, 1, true, false},   {120, 3, 1, true, true},  {90, 2, 1, true, true},
        {90, 3, 2, false, true},   {60, 1, 2, true, true},   {30, 3, 1, true, true},
        {29, 3, 1, true, false},  {15, 2, 1, true, true},   {14, 2, 1, true, false},
        {6, 1, 1, false, true},   {5, 1, 1, false, false},  {89, 3, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.num) + " round " + std::to_string(c.round) + " half " +
                     std::to_string(c.half));
        Select(c.num, c.round);
        GameComputer& d = NewDirector();
        Random::QueueInts({50, 50, 0, 0});  // match rolls, then both hard-mode rolls pass
        // Called directly because Play would queue rolls that fail both modes.
        d.SetComputerAttributes(0, 0, 11, false, c.half);
        EXPECT_EQ(d.IsDefeatJoeOffense(), c.offense);
        EXPECT_EQ(d.IsDefeatJoeDefense(), c.defense);
        if (c.offense) EXPECT_EQ(d.GetOffenseLevel(), 100);
        if (c.defense) {
            EXPECT_EQ(d.GetDefenseLevel(), 100);
            EXPECT_EQ(d.GetChanceOfGoingForPumpFake(), 6);
        }
    }
}

TEST_F(GameComputerTest, HardModeRollThresholds) {
    Select(75, 1);  // both modes in reach in the first half
    GameComputer& d = NewDirector();
    // Offence passes below 95 and defence below 90, each on its own roll. The modes are decided
    // again on every call, so one director can go on, off and on again.
    const struct {
        int offenseRoll, defenseRoll;
        bool offense, defense;
    } rolls[] = {{94, 89, true, true}, {95, 90, false, false}, {0, 99, true, false}};
    bool first = true;
    for (const auto& r : rolls) {
        // Match rolls are drawn once per director. Queued again, the 50s would be taken as
        // hard-mode rolls, and 50 passes both.
        if (first) Random::QueueInts({50, 50});
        first = false;
        Random::QueueInts({r.offenseRoll, r.defenseRoll});
        d.SetComputerAttributes(0, 0, 11, false, 1);
        EXPECT_EQ(d.IsDefeatJoeOffense(), r.offense) << r.offenseRoll;
        EXPECT_EQ(d.IsDefeatJoeDefense(), r.defense) << r.defenseRoll;
    }
}

TEST_F(GameComputerTest, HardModeOverridesAnUnwinnableTournamentButKeepsTheNoWayFlag) {
    Select(4, 2);
    GameComputer& d = NewDirector();
    // This tournament draws no match rolls while the computer has no way to win it, so the 0 goes
    // to offence, which passes, and the 99 to defence, which fails.
    Random::QueueInts({0, 99});
    d.SetComputerAttributes(0, 0, 11, false, 1);
    EXPECT_TRUE(d.IsDefeatJoeOffense());
    EXPECT_TRUE(d.CanWin());
    EXPECT_EQ(d.GetOffenseLevel(), 100);
    EXPECT_TRUE(d.NoWayPhysicallyPossibleToWin());
}

TEST_F(GameComputerTest, ScrimmageStopsShootingThreePointsFromTheTarget) {
    Select(0, 1);
    GameComputer& d = NewDirector();
    Play(d, 7, 0, 11, 1, {}, true);
    EXPECT_FALSE(d.NeverShoot());
    // With a target of 11, three points away is 8: at 7 the computer may still shoot, at 8 it
    // stops.
    Play(d, 8, 0, 11, 1, {}, true);
    EXPECT_TRUE(d.NeverShoot());
    EXPECT_FLOAT_EQ(d.GetEnergyRegenerationSpeed(), 1.01f);
    // The score is even closer to the target, but the scrimmage flag is taken from each call, so
    // shooting is allowed again.
    Play(d, 10, 0, 11, 1);
    EXPECT_FALSE(d.NeverShoot()) << "only a scrimmage";
}

TEST_F(GameComputerTest, StuckDribbleSecondsByHalfAndRound) {
    struct Case {
        int round, half;
        float seconds;
    };
    const Case cases[] = {{1, 1, 0.5f}, {2, 1, 3}, {3, 1, 1}, {1, 2, 3}, {2, 2, 0.1f}, {3, 2, 3}};
    // The seconds by round and half apply only once tournament 0 has been won, so its count is set
    // by hand. Select writes only the count of the tournament it is given and leaves this one
    // alone.
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
    for (const Case& c : cases) {
        Select(10, c.round);
        GameComputer& d = NewDirector();
        Play(d, 0, 0, 11, c.half, {50, 50});
        EXPECT_FLOAT_EQ(d.MaxSecondsStuckDribblingIntoDefender(), c.seconds)
            << "round " << c.round << " half " << c.half;
    }
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 0);
    Select(10, 2);
    GameComputer& d = NewDirector();
    // The same round and half gave 0.1 s above; with tournament 0 not won, the limit is 6 s.
    Play(d, 0, 0, 11, 2, {50, 50});
    EXPECT_FLOAT_EQ(d.MaxSecondsStuckDribblingIntoDefender(), 6) << "until the first tournament is won";
}

TEST_F(GameComputerTest, LiveEventDifficultyRisesWithTheScore) {
    struct Case {
        int p1;
        bool canWin, noWay, shouldWin;
        int level;
        bool offenseMode, defenseMode;
        int pumpFake;
        float movementTimer, stuck;
    };
    // The player's score alone sets the stage, with steps at 15, 30 and 60; the rows test the last
    // score before each step and the first one on it. Offence mode comes on at 30 while the level
    // is 90, so here it does not force the level to 100.
    const Case cases[] = {
        {0, false, true, false, 0, false, false, 100, -0.25f, 6},
        {14, false, true, false, 0, false, false, 100, -0.25f, 6},
        {15, true, false, false, 30, false, false, 50, -0.15f, 2},
        {29, true, false, false, 30, false, false, 50, -0.15f, 2},
        {30, true, false, true, 90, true, false, 10, 0.15f, 1},
        {59, true, false, true, 90, true, false, 10, 0.15f, 1},
        {60, true, false, true, 100, true, true, 5, 0.08f, 0.1f},
    };
    Select(Tournament::LIVE_EVENT_NUM, 1);
    // One director serves all the rows, since an event works out its chances again on every call
    // instead of keeping the first result.
    GameComputer& d = NewDirector();
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.p1));
        // All four are 0, so a roll left over from one row cannot change the next.
        Random::QueueInts({0, 0, 0, 0});  // hard-mode rolls pass; the event overrides them
        d.SetComputerAttributes(c.p1, 0, 1000, false, 1);
        EXPECT_EQ(d.CanWin(), c.canWin);
        EXPECT_EQ(d.NoWayPhysicallyPossibleToWin(), c.noWay);
        EXPECT_EQ(d.ShouldWin(), c.shouldWin);
        EXPECT_EQ(d.GetOffenseLevel(), c.level);
        EXPECT_EQ(d.GetDefenseLevel(), c.level);
        EXPECT_EQ(d.IsDefeatJoeOffense(), c.offenseMode);
        EXPECT_EQ(d.IsDefeatJoeDefense(), c.defenseMode);
        EXPECT_EQ(d.GetChanceOfGoingForPumpFake(), c.pumpFake);
        EXPECT_FLOAT_EQ(d.XMovementChangeUpdateTimerResetValue(), c.movementTimer);
        EXPECT_FLOAT_EQ(d.MaxSecondsStuckDribblingIntoDefender(), c.stuck);
    }
}

TEST_F(GameComputerTest, ComputerNumberPicksTheLook) {
    GameComputer& d = NewDirector();
    EXPECT_EQ(d.GetComputerNum(), 0) << "no tournament";
    Select(7, 2);
    d.SetTournament(table->GetTournament(7));
    // Tournament 7 in round 2 gives 23, which is 7 x 3 + 2.
    EXPECT_EQ(d.GetComputerNum(), 23);
    d.SetTournament(table->GetTournament(Tournament::LIVE_EVENT_NUM));
    EXPECT_EQ(d.GetComputerNum(), 0);
    // In a live event the look comes from this preference, read on each call: the new value shows
    // without setting the tournament again.
    PlayerPrefs::SetInt("LB_VERSION", 3);
    EXPECT_EQ(d.GetComputerNum(), 3);
}

TEST_F(GameComputerTest, StatsByTournamentAndRound) {
    struct Case {
        int tournament, round;
        float size, speed, jump, shooting, defense;
    };
    // GetStatByNum is static and takes the tournament and round as arguments, but it reads the
    // finals won from the preferences, so the two rows that depend on them need these keys first.
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_12", 1);
    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_125", 5);
    // For tournament 5, round 2, R is 5 x 2 + 1 = 11, and size is 11 x 1.25 = 13.75 and jump 11 x
    // 1.2 = 13.2. Tournament 125 has the size and jump of tournament 30, while its completions add
    // 30 to speed, 40 to shooting and 30 to defence.
    const Case cases[] = {
        {0, 1, 1, 1.55f, 1.2f, 0.35f, 1},
        {1, 1, 2.5f, 4.025f, 1.375f, 18, 1},  // tournament 1's first round shoots 18
        {5, 2, 13.75f, 13.8f, 13.2f, 3.85f, 6.05f},
        {5, 0, 6, 8.05f, 7.2f, 6, 3.3f},  // never played: raw round 0
        {7, 2, 18.75f, 26.1625f, 18, 15, 8.25f},
        {11, 1, 17.5f, 21.275f, 21, 59.5546875f, 25.375f},
        {12, 3, 44.95f, 63.05f, 37.2f, 58.75f, 32.05f},  // one final won
        {30, 2, 76.25f, 71.3f, 73.2f, 125.8125f, 33.55f},
        {125, 2, 76.25f, 101.3f, 73.2f, 165.8125f, 63.55f},  // as 30, with its own completions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tournament) + " round " + std::to_string(c.round));
        auto stat = [&](int s, int counter = 0) { return GameComputer::GetStatByNum(s, counter, c.tournament, c.round); };
        EXPECT_NEAR(stat(Players::SIZE), c.size, 1e-4f);
        EXPECT_NEAR(stat(Players::SPEED), c.speed, 1e-4f);
        EXPECT_NEAR(stat(Players::JUMP), c.jump, 1e-4f);
        EXPECT_NEAR(stat(Players::SHOOTING), c.shooting, 1e-4f);
        EXPECT_NEAR(stat(Players::DEFENSE), c.defense, 1e-4f);
        // Counter stats swap shooting with jump and speed with defence.
        EXPECT_FLOAT_EQ(stat(Players::SHOOTING, 1), stat(Players::JUMP));
        EXPECT_FLOAT_EQ(stat(Players::JUMP, 1), stat(Players::SHOOTING));
        EXPECT_FLOAT_EQ(stat(Players::SPEED, 1), stat(Players::DEFENSE));
        EXPECT_FLOAT_EQ(stat(Players::DEFENSE, 1), stat(Players::SPEED));
        EXPECT_FLOAT_EQ(stat(Players::SIZE, 1), stat(Players::SIZE));
    }
    EXPECT_FLOAT_EQ(GameComputer::GetStatByNum(7, 0, 5, 2), 11) << "an unknown stat is R";
}

TEST_F(GameComputerTest, CharacterValuesFromStatsRoundAndHalf) {
    GameComputer& d = NewDirector();
    const auto three = tournamentTypeEnum::ThreeRound, live = tournamentTypeEnum::LiveEvent;
    // The scale is 0.9 + size / 200, with the size stat moved by 20 in round 2. In the first half
    // (13.75 + 20) / 200 gives 1.06875. In the second, 13.75 - 20 is negative and becomes 1, which
    // gives 0.905.
    EXPECT_NEAR(d.GetCurrentPlayerSize(three, 5, 2, 1), 1.06875f, 1e-5f);
    EXPECT_NEAR(d.GetCurrentPlayerSize(three, 5, 2, 2), 0.905f, 1e-5f);  // floored at 1
    EXPECT_NEAR(d.GetCurrentPlayerSize(three, 12, 3, 1), 1.07475f, 1e-5f);
    EXPECT_NEAR(d.GetCurrentPlayerSize(three, 5, 4, 1), 1.f, 1e-5f);  // no adjustment
    EXPECT_NEAR(d.GetCurrentPlayerSize(live, 125, 2, 1), 0.975f, 1e-5f);
    EXPECT_NEAR(d.GetCurrentPlayerSize(live, 125, 2, 2), 1.15f, 1e-5f);  // capped
    EXPECT_FLOAT_EQ(d.GetCurrentPlayerJumpForce(), 450);

    Select(5, 2);
    // The result is s / (s + argument), where s starts from 13.8, the tabled speed, which is the
    // counter stat of defence. The first half takes 20 off and the floor of 1 gives 1 / 21; the
    // second adds 20, for 33.8 / 53.8.
    EXPECT_NEAR(d.GetCurrentDefendedMultiplier(20, 1), 1.f / 21, 1e-5f);
    EXPECT_NEAR(d.GetCurrentDefendedMultiplier(20, 2), 33.8f / 53.8f, 1e-5f);
    Select(5, 0);
    // Round 0 starts from 8.05 and adds 15, so against 10 the result is 23.05 / 33.05.
    EXPECT_NEAR(d.GetCurrentDefendedMultiplier(10, 1), 23.05f / 33.05f, 1e-5f);
}

TEST_F(GameComputerTest, ShootingArchBoostWaitsForTheSixthWin) {
    GameComputer& d = NewDirector();
    Select(5, 3);
    PlayerPrefs::SetInt(GameComputer::NUM_WINS_KEY, 5);
    // The arch is 60 + 30 x s / (s + argument), so it stays between 60 and 90. With five wins s is
    // 22.275; the sixth adds 20 in the first half, while the second half takes 20 off, leaving
    // 2.275.
    EXPECT_NEAR(d.GetCurrentShootingArch(20, 1), 60 + 30 * 22.275f / 42.275f, 1e-4f);
    PlayerPrefs::SetInt(GameComputer::NUM_WINS_KEY, 6);
    EXPECT_NEAR(d.GetCurrentShootingArch(20, 1), 60 + 30 * 42.275f / 62.275f, 1e-4f);
    EXPECT_NEAR(d.GetCurrentShootingArch(20, 2), 60 + 30 * 2.275f / 22.275f, 1e-4f);

    Select(5, 2);  // the -15 of round 2 needs no wins
    PlayerPrefs::SetInt(GameComputer::NUM_WINS_KEY, 0);
    // Taking 15 off brings the stat below the floor, so it counts as 1 and the fraction is 1 / 21.
    EXPECT_NEAR(d.GetCurrentShootingArch(20, 1), 60 + 30.f / 21, 1e-4f);
}

TEST_F(GameComputerTest, SprintBarsOffHidesTheWarningForGood) {
    PlayerPrefs::SetInt(GameComputer::SPRINTBARS_OFF_KEY, 1);
    auto& warning = engine.CreateObject("HydrationWarning").AddComponent<SpriteRenderer>();
    GameComputer& d = NewDirector();
    d.hydrationWarning = &warning;
    engine.Frame(0.02f);
    // This switches off the renderer itself, not the object as in the dehydration test, so
    // activating the object later would not make the warning visible.
    EXPECT_FALSE(warning.enabled());
}

// Stands outside the fixture because the fixture always creates a table and hands it to its
// directors.
TEST(GameComputerNoTableTest, MissingTournamentTableIsLoggedAndLeavesDefaults) {
    Engine engine;
    Log::SetCapture(true);
    // Drops text captured earlier, so that only a message from this call can satisfy the search
    // below.
    Log::ClearCaptured();
    auto& d = engine.CreateObject("GameComputer").AddComponent<GameComputer>();
    d.SetComputerAttributes(5, 0, 11, false, 1);
    EXPECT_FALSE(d.hasSetAttributes);
    EXPECT_EQ(d.GetOffenseLevel(), 1);
    EXPECT_NE(Log::Captured().find("no tournament table"), std::string::npos);
    // Capture is a static setting, so it is switched off again for the tests that follow.
    Log::SetCapture(false);
}

}  // namespace
