#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "mechanics/CharacterRig.h"

using namespace corvana;
using namespace corvana::test;

namespace {

struct CharacterControllerTest : CharacterFixture {
    float Vx(CharacterParts& p) { return body(p).velocity().x; }
};

TEST_F(CharacterControllerTest, CharactersStandOnTheFloorAtTheirStart) {
    EXPECT_TRUE(pc1().grounded);
    EXPECT_TRUE(pc2().grounded);
    // Standing still, the last direction's 0.1 units/s stays on the body (see SetMove).
    EXPECT_NEAR(p1.root->transform().position().x, -3, 0.1f);
    EXPECT_TRUE(pc1().IsFacingRight());
    EXPECT_FALSE(pc2().IsFacingRight());
}

TEST_F(CharacterControllerTest, RunnerWithoutBallReachesTwoAboveMaxSpeedAndDefenderInFrontStaysAtMax) {
    Place(p2, 8);  // far from player 1, so no defending
    pc1().SetMove(1);
    Seconds(1.2f);
    EXPECT_NEAR(Vx(p1), pc1().maxSpeed + 2, 1e-3f);

    // A defender in front of the ball is held to the ball holder's cap.
    pc1().SetMove(0);
    Place(p1, -6);
    Place(p2, -2);
    GiveBall(p1);
    pc2().SetMove(1);  // player 2 retreats toward its own basket side (right), still in front of the ball
    Seconds(1.2f);
    EXPECT_TRUE(pc2().IsBeet() == false);
    EXPECT_NEAR(Vx(p2), pc2().maxSpeed, 1e-3f);
}

TEST_F(CharacterControllerTest, FirstDribbleWindsUpStandingThenBurstsAndDribblesAtTheCap) {
    Place(p2, 8);
    GiveBall(p1);
    pc1().SetMove(1);
    Steps(3);
    EXPECT_TRUE(pc1().isWindingUpFirstDribble);
    EXPECT_TRUE(p1.anim->GetBool("WindingUpFirstDribble"));
    EXPECT_EQ(Vx(p1), 0.f);
    Seconds(0.24f);
    EXPECT_TRUE(pc1().isWindingUpFirstDribble);  // 0.35 s, the catch having been held for 0.65 s by then
    Seconds(0.1f);
    EXPECT_FALSE(pc1().isWindingUpFirstDribble);
    EXPECT_GT(Vx(p1), 5.f);
    Seconds(0.5f);
    // Toward the hoop with the ball: the cap 6, times 0.9.
    EXPECT_NEAR(Vx(p1), 6 * 0.9f, 1e-3f);
    EXPECT_TRUE(pc1().isDribbling);
}

TEST_F(CharacterControllerTest, CourtEndsHoldBackRunnersAndBallHolders) {
    struct Case {
        bool withBall;
        float limit;
    };
    for (Case c : {Case{false, 9.5f}, Case{true, 7.75f}}) {
        SCOPED_TRACE(c.withBall);
        Place(p2, 8);
        Place(p1, -(c.limit - 2));
        if (c.withBall) GiveBall(p1);
        pc1().SetMove(-1);  // away from the hoop, toward the far end
        Seconds(3);
        float x = p1.shooter->transform().position().x;
        EXPECT_LT(x, -c.limit + 0.01f);
        EXPECT_GT(x, -c.limit - 0.3f);
        EXPECT_NEAR(Vx(p1), 0, 1e-3f);
        pc1().SetMove(0);
        pc1().Reset();
        Seconds(0.3f);
    }
}

TEST_F(CharacterControllerTest, BallHolderIsSlowedUnderTheHoopAndComputerWithoutBallIsNeverHeldBack) {
    Place(p2, -8);
    Place(p1, 4.5f);
    GiveBall(p1);
    pc1().isPerformingFirstDribble = true;  // already past its windup
    pc1().firstDribbleTimer = 0;
    pc1().SetMove(1);
    Seconds(0.6f);
    EXPECT_GT(p1.shooter->transform().position().x, 5.75f);
    EXPECT_LE(Vx(p1), 1.25f + 1e-3f);

    // The computer's character runs past the court end when it has no ball.
    pc1().SetMove(0);
    Place(p1, -8);
    Place(p2, 8);
    pc2().SetMove(1);
    Seconds(1.5f);
    EXPECT_GT(p2.shooter->transform().position().x, 9.5f);
}

TEST_F(CharacterControllerTest, StepBackMovesAwayAtFourForItsLengthThenWaits) {
    Place(p2, 8);
    Place(p1, 1);
    GiveBall(p1);
    pc1().SetMove(-1);
    Steps(2);
    EXPECT_TRUE(pc1().isPeformingStepBack);
    EXPECT_TRUE(p1.anim->GetBool("StepBack"));
    EXPECT_FALSE(pc1().hasTripleThreat);
    EXPECT_NEAR(Vx(p1), -4, 1e-3f);
    EXPECT_EQ(sounds->Count("Play_whoose_low_2"), 1);
    Seconds(0.5f);
    EXPECT_FALSE(pc1().isPeformingStepBack);
    EXPECT_FALSE(p1.anim->GetBool("StepBack"));

    // A held direction does not start another; a fresh press too soon after the end is refused.
    Seconds(0.3f);
    EXPECT_FALSE(pc1().isPeformingStepBack);
    pc1().SetMove(0);
    Steps(1);
    pc1().SetMove(-1);
    Steps(1);
    EXPECT_FALSE(pc1().isPeformingStepBack);  // only 0.34 s since the last one ended
    pc1().SetMove(0);
    Seconds(0.2f);
    pc1().SetMove(-1);
    Steps(1);
    EXPECT_TRUE(pc1().isPeformingStepBack);
}

TEST_F(CharacterControllerTest, TurningIsRefusedAfterACatchALandingAndAnEarlierTurn) {
    Place(p2, 8);
    pc1().GetBall();
    Steps(5);  // 0.1 s of holding
    EXPECT_FALSE(pc1().Flip(false));
    Seconds(0.25f);
    EXPECT_TRUE(pc1().Flip(false));
    EXPECT_TRUE(p1.rig->flipped);  // the rig heard "SetFlip" true: facing left now

    // Without the ball nothing turns the character back by itself.
    pc1().hasBall = false;
    Steps(1);
    EXPECT_FALSE(pc1().Flip(false));  // within 0.5 s of the last turn
    Seconds(0.5f);
    EXPECT_TRUE(pc1().Flip(false));
    EXPECT_FALSE(p1.rig->flipped);

    // Within 0.2 s of a landing.
    pc1().timeOnGround = 0.1f;
    pc1().timeSinceLastLastFlip = 1;
    EXPECT_FALSE(pc1().Flip(false));
    EXPECT_TRUE(pc1().Flip(true));  // a new play turns whatever the ground says
}

TEST_F(CharacterControllerTest, HeldDirectionIsFrozenThroughALongShotWindup) {
    Place(p2, 8);
    GiveBall(p1);
    pc1().SetMove(1);
    pc1().jumpShotWindupTimer = 0.2f;
    pc1().SetMove(-1);
    EXPECT_EQ(pc1().move, 1.f);
    EXPECT_EQ(pc1().moveLast, 0.f);
    pc1().jumpShotWindupTimer = 0.19f;
    pc1().SetMove(-1);
    EXPECT_EQ(pc1().move, -1.f);
}

TEST_F(CharacterControllerTest, ClosedDefenceAndBeatenDefenderFollowPositions) {
    Place(p1, 0);
    Place(p2, 1);
    GiveBall(p1);
    EXPECT_TRUE(pc1().IsCloselyDefended());
    EXPECT_FALSE(pc1().IsBeet());
    EXPECT_TRUE(p2.anim->GetBool("IsDefending"));
    Place(p2, 2.4f);
    EXPECT_FALSE(pc1().IsCloselyDefended());
    Place(p2, -0.5f);
    EXPECT_TRUE(pc1().IsBeet());
    EXPECT_TRUE(pc2().IsBeet());  // seen from player 2, the dribbler has got past
}

TEST_F(CharacterControllerTest, CatchAndStealUpdatePossessionAndTurnAWindupIntoASpring) {
    RecordingBrain brain;
    pc2().computerAI = &brain;
    Place(p2, 8);
    GiveBall(p1);
    EXPECT_TRUE(pc1().hasBall);
    EXPECT_TRUE(pc1().hasTripleThreat);
    EXPECT_EQ(match.Count("PlayerGotBall"), 1);
    EXPECT_EQ(sounds->Count("Play_slap_deeper"), 1);
    EXPECT_TRUE(p1.anim->GetBool("HasBall"));

    pc2().SetJumpForce(450);
    pc2().GetBall();
    EXPECT_EQ(brain.gotBall, 1);
    pc2().jumpShotWindingup = true;
    pc2().BallStolen();
    EXPECT_FALSE(pc2().hasBall);
    EXPECT_TRUE(pc2().ballJustStolen);
    EXPECT_TRUE(pc2().springing);
    EXPECT_FALSE(pc2().jumpShotWindingup);
    EXPECT_TRUE(p2.anim->IsTriggerSet("BallStolen"));
    Seconds(0.3f);  // the crouch of 0.14 s, then the jump
    EXPECT_FALSE(pc2().grounded);
}

TEST_F(CharacterControllerTest, TipOffStartsTheBrainsRoutineOnTheCharacter) {
    RecordingBrain brain;
    pc2().computerAI = &brain;
    pc2().currentAcceleration = 3;
    pc2().OnTipOff(true, false, false, false);
    EXPECT_EQ(pc2().currentAcceleration, 0.f);
    EXPECT_EQ(brain.tipOffs, 1);  // the first segment runs at once
    Seconds(0.2f);
    EXPECT_EQ(brain.tipOffs, 2);
    pc1().OnTipOff(true, false, false, false);  // no brain: nothing to start
}

TEST_F(CharacterControllerTest, FirstTirednessShowsTheHintOncePerGameForPlayerOne) {
    Place(p2, 8);
    engine.prefs().DeleteKey(PlayerController::kHasBeenTiredKey);
    pc1().hasBeenTired = false;
    p1.sprintBar->fillPercent = 0.3f;
    Steps(2);
    EXPECT_TRUE(p1.sprintBar->isTired);
    EXPECT_EQ(match.Count("Fatigued"), 1);
    EXPECT_EQ(engine.prefs().GetInt(PlayerController::kHasBeenTiredKey), 1);
    Steps(5);
    EXPECT_EQ(match.Count("Fatigued"), 1);
    // A new game starts between plays, when the bar's stale band is not read.
    match.playing = false;
    pc1().NewGame();
    Steps(1);
    match.playing = true;
    EXPECT_FALSE(pc1().hasBeenTired);
    EXPECT_NEAR(p1.sprintBar->fillPercent, 1.f, 0.01f);

    // Player 2 never shows it.
    p2.sprintBar->fillPercent = 0.3f;
    Steps(2);
    EXPECT_EQ(match.Count("Fatigued"), 1);
}

TEST_F(CharacterControllerTest, EnergyRateFollowsWhatTheCharacterDoes) {
    Place(p2, 8);
    pc1().sneakyFastEnergyWhenOpponentTired = false;
    pc1().energyRegenerationSpeed = 1.15f;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(p1.sprintBar->generate, 1.15f);  // standing without the ball

    GiveBall(p1);
    EXPECT_FLOAT_EQ(p1.sprintBar->generate, -0.2f);  // standing with it
    pc2().GetBall();
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(p2.sprintBar->generate, -0.4f);  // the computer's hold drains faster
}

TEST_F(CharacterControllerTest, ResetPutsTheCharacterBackFacingItsBasketAtItsSize) {
    Place(p1, 5);
    pc1().Flip(true);
    pc1().SetSize(1.0f);
    pc1().hasBall = true;
    pc1().Reset();
    EXPECT_EQ(pc1().timeWithoutBall, 10.f);
    Steps(1);
    EXPECT_NEAR(p1.root->transform().position().x, pc1().startPosX, 0.01f);
    EXPECT_TRUE(pc1().IsFacingRight());
    EXPECT_FALSE(pc1().hasBall);
    EXPECT_EQ(p1.root->transform().localScale().x, 1.0f);
    EXPECT_NEAR(p1.head->transform().localScale().x, 1.09f, 1e-5f);
}

TEST_F(CharacterControllerTest, RigPosesFollowTheAnimatorParameters) {
    PoseInputs standing;
    PoseInputs windup = standing;
    windup.windingUp = true;
    windup.hasBall = true;
    PoseInputs block;
    block.ground = false;
    EXPECT_GT(PoseFor(windup, 0).crouch, PoseFor(standing, 0).crouch);
    EXPECT_GT(PoseFor(block, 0).frontShoulder, 170.f);  // arms up
    PoseInputs dribble;
    dribble.hasBall = true;
    dribble.speed = 5;
    EXPECT_GE(PoseFor(dribble, 0.25f).ballHeight, 0.f);  // the ball is on its way to the floor and back

    // The drawn ball object follows the rig's hand and mirrors with the facing.
    Steps(30);
    float right = p1.animatedBall->transform().localPosition().x;
    EXPECT_GT(right, 0.f);
    p1.rig->gameObject().SendMessage("SetFlip", Value{true});
    Steps(1);
    EXPECT_LT(p1.animatedBall->transform().localPosition().x, 0.f);
}

TEST_F(CharacterControllerTest, CloselyDefendedDribblerIsSlowedByTheDefendedMultiplier) {
    Place(p1, -2);
    Place(p2, 0.5f);
    GiveBall(p1);
    pc1().SetDefendedMultiplier(0.5f);
    pc1().SetMove(1);
    int defendedSteps = 0;
    for (int i = 0; i < 100 && defendedSteps < 3; ++i) {
        Steps(1);
        const bool moving = !pc1().isWindingUpFirstDribble && !pc1().isPerformingFirstDribble;
        defendedSteps = moving && pc1().IsCloselyDefended() ? defendedSteps + 1 : 0;
    }
    ASSERT_EQ(defendedSteps, 3);
    // The running speed is held at 4 while defended and grows by one step's
    // 0.2 before it is read again, then halved.
    EXPECT_NEAR(Vx(p1), (4 + 0.2f) * 0.5f, 1e-3f);
    EXPECT_EQ(pc1().currentAcceleration, 4.f);
}

TEST_F(CharacterControllerTest, StealChanceShowsOnATiredHolderAgainstAFullDefender) {
    Place(p1, -2);
    Place(p2, 0);
    GiveBall(p1, 0.1f);
    p1.sprintBar->fillPercent = 0.3f;
    Seconds(1.6f);
    EXPECT_EQ(match.Count("FlickerRed"), 0);
    Seconds(0.3f);  // held for more than 1.75 s
    EXPECT_GT(match.Count("FlickerRed"), 0);

    // In a scrimmage the user's ball never flickers.
    match.calls.clear();
    match.scrimmage = true;
    Seconds(0.2f);
    EXPECT_EQ(match.Count("FlickerRed"), 0);
}

}  // namespace
