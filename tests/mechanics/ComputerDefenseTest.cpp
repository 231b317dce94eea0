#include <gtest/gtest.h>

#include <vector>

#include "ComputerAIFixture.h"

using namespace corvana;
using namespace corvana::test;

namespace {

using ComputerDefense = BrainFixture;

TEST_F(ComputerDefense, PerceptionBandsMomentumAndJumpPhaseFromEitherSide) {
    struct Case {
        bool brainIsPlayer2;
        float cx, ux, uvx, uvy;
        bool springing;
        float userOnGround;
        Location loc;
        Momemtum mom;
        Action act;
    };
    const std::vector<Case> cases = {
        {true, 2, -5, 0, 0, false, 1, Location::VeryFarInFrontOfBall, Momemtum::None, Action::None},
        {true, 2, -2, 2, 0, false, 1, Location::FarInFrontOfBall, Momemtum::MovingToBall, Action::None},
        {true, 2, 0, -2, 0, true, 1, Location::DirectlyInFrontOfBall, Momemtum::MovingAwayFromBall,
         Action::WindingUpJump},
        {true, 2, 2.5f, 2, 3, false, 0, Location::DirectlyOnTopOfBall, Momemtum::MovingAwayFromBall,
         Action::JumpingOnTheWayUp},
        {true, 2, 6, -2, -3, false, 0, Location::DirectlyBehindBall, Momemtum::MovingToBall,
         Action::JumpingOnTheWayDown},
        {true, 2, 8, 0, 0, false, 1, Location::FarBehindBall, Momemtum::None, Action::None},
        // A brain on player 1 sees the mirror image.
        {false, -2, 5, 0, 0, false, 1, Location::VeryFarInFrontOfBall, Momemtum::None, Action::None},
        {false, -2, 2, -2, 0, false, 1, Location::FarInFrontOfBall, Momemtum::MovingToBall, Action::None},
        {false, -2, -8, 0, 0, false, 1, Location::FarBehindBall, Momemtum::None, Action::None},
    };
    for (const Case& c : cases) {
        hooks->self.isPlayer2 = c.brainIsPlayer2;
        hooks->self.position.x = c.cx;
        hooks->opp.position.x = c.ux;
        hooks->opp.velocity = {c.uvx, c.uvy};
        hooks->opp.springing = c.springing;
        hooks->opp.timeOnGround = c.userOnGround;
        state->Perceive();
        EXPECT_EQ(state->currentLocation, c.loc) << c.cx << " " << c.ux;
        EXPECT_EQ(state->currentMomemtum, c.mom) << c.cx << " " << c.ux;
        EXPECT_EQ(state->currentAction, c.act) << c.cx << " " << c.ux;
    }
    // A body exactly at vertical rest in the air keeps its phase.
    hooks->opp.timeOnGround = 0;
    hooks->opp.velocity.y = 3;
    state->Perceive();
    hooks->opp.velocity.y = 0;
    state->Perceive();
    EXPECT_EQ(state->currentAction, Action::JumpingOnTheWayUp);
}

TEST_F(ComputerDefense, GuardSpotByDefenceMode) {
    hooks->opp.hasBall = true;
    hooks->opp.position.x = 0;
    struct Case {
        int mode;
        bool underHoop;
        float x;
        int expected;
    };
    const std::vector<Case> cases = {
        {ComputerAI::DEFENSE_STANDARD, false, 2, -1},    // spot 1.1
        {ComputerAI::DEFENSE_STANDARD, false, 1.15f, 0}, // at the spot
        {ComputerAI::DEFENSE_NO_JUMPSHOT, false, 1.1f, -1},  // tight: 0.5
        {ComputerAI::DEFENSE_NO_DRIVE, false, 2, 1},     // sagging: 2.5
        {ComputerAI::DEFENSE_STEEL, false, 2, -1},       // behind the user: -2.5
        {ComputerAI::DEFENSE_STEEL, false, -3, 1},
        {ComputerAI::DEFENSE_NO_DRIVE, true, 0.9f, 0},   // under the hoop: 0.9 whatever the mode
        {ComputerAI::DEFENSE_STANDARD, false, -3, 1},    // the holder got past: go after them
    };
    for (const Case& c : cases) {
        ai->defense = c.mode;
        hooks->opp.isUnderHoop = c.underHoop;
        EXPECT_EQ(ai->MoveWithoutBall(7, c.x), c.expected) << c.mode << " at " << c.x;
    }
    // The user-side brain of an autoplay run guards the same way from the
    // other end: positions mirrored, the same answers in its own frame.
    hooks->self.isPlayer2 = false;
    hooks->opp.isPlayer2 = true;
    for (const Case& c : cases) {
        ai->defense = c.mode;
        hooks->opp.isUnderHoop = c.underHoop;
        EXPECT_EQ(ai->MoveWithoutBall(7, c.x), c.expected) << "player 1, " << c.mode << " at " << c.x;
    }
    hooks->self.isPlayer2 = true;
    hooks->opp.isPlayer2 = false;
    // In the air at the spot the old direction stays.
    hooks->self.grounded = false;
    ai->defense = ComputerAI::DEFENSE_STANDARD;
    hooks->opp.isUnderHoop = false;
    EXPECT_EQ(ai->MoveWithoutBall(1, 1.1f), 1);
}

TEST_F(ComputerDefense, DefenceClockPicksStealModeAgainstATiredUserHoldingTooLong) {
    hooks->opp.hasBall = true;
    hooks->opp.barTired = true;
    hooks->opp.timeWithBall = 2.5f;
    ai->xMovement = 0;
    auto tick = [&] {
        ai->defenseTimer = 3.5f;
        ai->SetDefense();
    };
    ai->defense = ComputerAI::DEFENSE_NO_DRIVE;
    Random::QueueInts({49, 10});  // no steal; the 10 keeps the mode
    tick();
    EXPECT_EQ(ai->defense, ComputerAI::DEFENSE_NO_DRIVE);
    EXPECT_FLOAT_EQ(ai->defenseTimer, 0.f);
    Random::QueueInts({50});
    tick();
    EXPECT_EQ(ai->defense, ComputerAI::DEFENSE_STEEL);

    ai->defense = ComputerAI::DEFENSE_STANDARD;
    ai->defeatJoeDefense = true;  // always, no roll
    tick();
    EXPECT_EQ(ai->defense, ComputerAI::DEFENSE_STEEL);

    // A moving computer re-picks mode and anticipation: hard mode always standard.
    ai->xMovement = -1;
    Random::QueueInts({70});
    tick();
    EXPECT_EQ(ai->defense, ComputerAI::DEFENSE_STANDARD);
    EXPECT_FLOAT_EQ(ai->anticipateShotTime, 0.38f);
    ai->defeatJoeDefense = false;
    Random::QueueInts({2, 40});  // mode 2, anticipation roll 40
    tick();
    EXPECT_EQ(ai->defense, ComputerAI::DEFENSE_NO_DRIVE);
    EXPECT_FLOAT_EQ(ai->anticipateShotTime, 0.25f);
}

TEST_F(ComputerDefense, ReactionsToPumpFakesAndFirstDribbleWindups) {
    HoldStill();
    hooks->self.timeWithoutBall = 5;
    hooks->director->chanceOfGoingForPumpFake = 50;
    ai->SetStats();
    ai->defense = ComputerAI::DEFENSE_STANDARD;
    Random::QueueInts({10});
    ai->OpponentPumpFaked(4);  // a fourth fake against standard defence: ignored
    EXPECT_FALSE(ai->aboutToSpring);
    Random::QueueInts({60});
    ai->OpponentPumpFaked(1);  // above the chance
    EXPECT_FALSE(ai->aboutToSpring);
    ai->xMovement = 1;
    Random::QueueInts({10});
    ai->OpponentPumpFaked(1);
    EXPECT_TRUE(ai->aboutToSpring);
    EXPECT_EQ(ai->xMovement, 0);

    hooks->opp.hasTripleThreat = true;
    Random::QueueInts({49});
    ai->OpponentStartedFirstDribbleWindup(1);
    EXPECT_EQ(ai->defense, ComputerAI::DEFENSE_NO_DRIVE);
    EXPECT_FLOAT_EQ(ai->defenseTimer, 1.5f);
    ai->defense = ComputerAI::DEFENSE_STANDARD;
    hooks->opp.barTired = true;
    ai->OpponentStartedFirstDribbleWindup(1);
    EXPECT_EQ(ai->defense, ComputerAI::DEFENSE_STANDARD);

    hooks->opp.barTired = false;
    Random::QueueInts({19});  // below 10 x 2: the computer keeps its mode
    ai->OpponentCancelledFirstDribbleWindup(2);
    EXPECT_EQ(ai->defense, ComputerAI::DEFENSE_STANDARD);
    Random::QueueInts({20, 60});
    ai->OpponentCancelledFirstDribbleWindup(2);
    EXPECT_EQ(ai->defense, ComputerAI::DEFENSE_NO_DRIVE);
    EXPECT_FLOAT_EQ(ai->defenseTimer, -0.55f);
}

TEST_F(ComputerDefense, JumpsToBlockOnceTheWindupOutlastsTheAnticipation) {
    hooks->opp.hasBall = true;
    hooks->opp.jumpShotWindingup = true;
    hooks->self.timeWithoutBall = 5;
    ai->anticipateShotTime = 0.25f;
    hooks->opp.jumpShotWindupTimer = 0.2f;
    ai->MoveWithoutBall(0, 1.1f);
    EXPECT_FALSE(ai->aboutToSpring);
    hooks->opp.jumpShotWindupTimer = 0.3f;
    ai->MoveWithoutBall(0, 1.1f);
    EXPECT_TRUE(ai->aboutToSpring);
}

TEST_F(ComputerDefense, FetchDelayByLevelAndLastJump) {
    hooks->self.timeSinceStartOfPlay = 5;
    hooks->self.lastAirWasFromShot = true;
    struct Case {
        int offence;
        bool hard;
        float expected;
    };
    for (const Case& c : std::vector<Case>{{1, false, 1.34f}, {99, false, 0.36f}, {100, false, 0.2f}, {50, true, 0.08f}}) {
        ai->offenseLevel = c.offence;
        ai->defeatJoeOffense = c.hard;
        EXPECT_NEAR(ai->GetFetchBallDelay(), c.expected, 1e-5f) << c.offence;
    }
    ai->defeatJoeOffense = false;
    hooks->self.lastAirWasFromShot = false;
    ai->offenseLevel = 19;
    EXPECT_FLOAT_EQ(ai->GetFetchBallDelay(), 0.5f);
    ai->offenseLevel = 20;
    EXPECT_FLOAT_EQ(ai->GetFetchBallDelay(), 0.f);
    hooks->self.timeSinceStartOfPlay = 0.9f;  // early in the play: at once
    ai->offenseLevel = 1;
    EXPECT_FLOAT_EQ(ai->GetFetchBallDelay(), 0.f);
    hooks->scrimmage = true;
    EXPECT_FLOAT_EQ(ai->GetFetchBallDelay(), 3.5f);
}

struct LooseBall : BrainFixture {
    GameObject* ballObj = nullptr;
    void SetUp() override {
        BrainFixture::SetUp();
        ballObj = &engine.CreateObject("Ball(Clone)");
        hooks->ball = ballObj;
        hooks->self.timeSinceStartOfPlay = 5;
        hooks->self.lastAirWasFromShot = true;
        hooks->self.timeWithoutBall = 5;
        hooks->director->offenseLevel = 1;  // 1.34 s on the ground after its own shot
        hooks->director->defenseLevel = 50;
        ai->SetStats();
    }
};

TEST_F(LooseBall, ChasesAfterTheFetchDelayAndJumpsOnlyWhereAllowed) {
    ballObj->transform().SetPosition({6, -1.5f});
    hooks->ballAge = 0.5f;
    hooks->self.timeOnGround = 1.0f;
    EXPECT_EQ(ai->MoveWithoutBall(-1, 2), -1);  // still waiting: a fresh ball keeps the old direction
    hooks->ballAge = 1;
    EXPECT_EQ(ai->MoveWithoutBall(-1, 2), 0);   // an older ball: stand
    hooks->self.timeOnGround = 1.4f;
    EXPECT_EQ(ai->MoveWithoutBall(0, 2), 1);
    EXPECT_EQ(ai->MoveWithoutBall(0, 6.05f), 0);  // low ball: within 0.1
    EXPECT_FALSE(ai->aboutToSpring);
    EXPECT_EQ(ai->secondsToHoldJumpButton, 0.f);  // right of 5.75: no jump

    ballObj->transform().SetPosition({3, 0});
    EXPECT_EQ(ai->MoveWithoutBall(0, 2), 1);
    EXPECT_FLOAT_EQ(ai->secondsToHoldJumpButton, 0.65f);

    ai->secondsToHoldJumpButton = 0;
    ai->defenseLevel = 9;
    ai->MoveWithoutBall(0, 2);
    EXPECT_EQ(ai->secondsToHoldJumpButton, 0.f);
    ai->defenseLevel = 50;
    hooks->self.timeSinceStartOfPlay = 2.9f;  // not in the first 3 s
    ai->MoveWithoutBall(0, 2);
    EXPECT_EQ(ai->secondsToHoldJumpButton, 0.f);
}

TEST_F(LooseBall, RemembersItsBallUntilItGoesAndMirrorsForPlayer1) {
    ballObj->transform().SetPosition({6, -1.5f});
    hooks->self.timeOnGround = 2;
    Steps(10);
    EXPECT_EQ(ai->ball.Get(), ballObj);
    EXPECT_FLOAT_EQ(hooks->move, 1.f);

    // The play's ball is replaced: the remembered one goes, the new one is taken.
    GameObject& next = engine.CreateObject("Ball(Clone)");
    next.transform().SetPosition({-6, -1.5f});
    hooks->ball = &next;
    Steps(1);
    EXPECT_EQ(ai->ball.Get(), ballObj);
    engine.Destroy(*ballObj);
    Steps(10);
    EXPECT_EQ(ai->ball.Get(), &next);
    EXPECT_FLOAT_EQ(hooks->move, -1.f);

    // The same chase from player 1's side moves the world's way too.
    hooks->self.isPlayer2 = false;
    hooks->self.position.x = -2;
    next.transform().SetPosition({-6, -1.5f});
    Steps(10);
    EXPECT_EQ(ai->xMovement, 1);       // +1 in its own frame: toward the basket it defends
    EXPECT_FLOAT_EQ(hooks->move, -1.f);  // which for player 1 is to the left
}

}  // namespace
