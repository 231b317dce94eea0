/*
 * Puts two characters on the real court, gives each a feet, middle and high catch zone, and checks
 * who may take a ball and how the take is counted. A small match stub answers the characters'
 * questions about the game mode and the current ball. Some tests step the physics so that a ball
 * or a rival enters a zone; others ask a zone directly, which isolates the rule from the contact.
 * Statistics and random queues are shared by the whole program, so the fixture clears them before
 * building anything.
 */
#include "CourtFixture.h"

#include "state/Stats.h"
#include "mechanics/BallCatcher.h"
#include "mechanics/BallVisual.h"
#include "mechanics/Character.h"
#include "mechanics/PlayerController.h"
#include "mechanics/SprintBar.h"
#include "platform/Animator.h"
#include "platform/Random.h"

using namespace corvana;
using namespace corvana::test;

namespace {

// Both characters hold a pointer to one instance, so a test can change a mode in the middle of a
// run. The ball is held by Ref, which turns empty once the object is destroyed.
struct Match : MatchHooks {
    bool scrimmage = false, tutorial = false, twoPlayer = false;
    Ref<GameObject> ball;
    bool PlayingGame() const override { return true; }
    bool InScrimmage() const override { return scrimmage; }
    bool InTutorial() const override { return tutorial; }
    bool TwoPlayerMode() const override { return twoPlayer; }
    GameObject* CurrentBall() const override { return ball.Get(); }
};

// The real court with both characters standing on it, catch zones attached.
struct CatchTest : CourtFixture {
    Match match;
    CharacterParts p1, p2;

    CatchTest() {
        Random::ClearQueues();
        Stats::NewGame();
        CharacterSetup a;
        a.name = "Player1";
        a.startPosX = -3;
        a.hoop = court->right.hoop;
        a.shootTarget = court->right.shootTarget;
        a.defendedHoop = court->left.hoop;
        a.match = &match;
        p1 = MakeCharacter(engine, a);
        // Starts as a copy so that both share the match hooks. The name, start position and all
        // three court references are then replaced, which mirrors the sides: each defends the hoop
        // the other shoots at.
        CharacterSetup b = a;
        b.name = "Player2";
        b.isPlayer2 = true;
        b.isComputer = true;
        b.startPosX = 3;
        b.hoop = court->left.hoop;
        b.shootTarget = court->left.shootTarget;
        b.defendedHoop = court->right.hoop;
        p2 = MakeCharacter(engine, b);
        // Needs both controllers, so it can run only after the second character is made; the same
        // holds for attaching the zones.
        LinkOpponents(p1, p2);
        AttachCatchZones(*p1.controller, p2.controller, *p1.lowZone, *p1.middleZone, *p1.highZone, court);
        AttachCatchZones(*p2.controller, p1.controller, *p2.lowZone, *p2.middleZone, *p2.highZone, court);
        // Energy bands are set by hand in these tests.
        p1.sprintBar->SetEnabled(false);
        p2.sprintBar->SetEnabled(false);
        Steps(40);  // both land on the floor
    }

    PlayerController& P1() { return *p1.controller; }
    PlayerController& P2() { return *p2.controller; }
    // Index 0 is the feet, 1 the middle and 2 the high zone.
    BallCatcher& Zone(CharacterParts& p, int which) {
        GameObject* z[] = {p.lowZone, p.middleZone, p.highZone};
        return *z[which]->GetComponent<BallCatcher>();
    }
    /// A play's loose ball, known to the match.
    Ball& Loose(Vec2 at, Vec2 v = {}) {
        Ball& b = Spawn(at, v);
        match.ball = b.gameObject();
        return b;
    }
    Vec2 Above(PlayerController& pc, float dy) { return pc.transform().position() + Vec2{0, dy}; }
    // The time is written after GetBall, so the given value is the one that stands.
    void Hold(PlayerController& pc, float seconds) {
        pc.GetBall();
        pc.timeWithBall = seconds;
    }
};

TEST_F(CatchTest, TheShooterCatchesItsOwnBallOnlyAfterTheBuffer) {
    ASSERT_TRUE(P1().IsGrounded());
    // Zero means the ball has just left the hands, so the fall happens inside the buffer.
    P1().timeWithoutBall = 0;
    Ball& early = Loose(Above(P1(), 1.9f), {0, -14});
    Steps(6);  // falls through every zone within the buffer
    EXPECT_FALSE(P1().hasBall);
    ASSERT_FALSE(early.aboutToBeDestroyed);

    // Removes the refused ball first, so that the next catch can only be of the new one.
    engine.Destroy(early.gameObject());
    Steps(1);
    P1().timeWithoutBall = 0.3f;
    // Held by Ref because the catch destroys the ball; a plain reference could not be tested
    // afterwards.
    Ref<Ball> later(Loose(Above(P1(), 2.6f), {0, -3}));
    ASSERT_TRUE(StepUntil([&] { return P1().hasBall; }, 30));
    EXPECT_FALSE(later);  // the catch removed the ball
    Steps(1);
    EXPECT_FALSE(match.ball);
}

// The chime, the voice line and the flicker are expected for person and computer alike; only the
// block count differs.
TEST_F(CatchTest, InterceptionsCountAsBlocksOnlyForPeople) {
    struct Case { bool computer; int blocks; };
    for (Case c : {Case{false, 1}, Case{true, 0}}) {
        // Both rows share the counters, so without a reset the person's block would still be there
        // when the computer's row expects 0.
        Stats::NewGame();
        P2().isComputer = c.computer;
        P2().hasBall = false;
        P2().timeWithoutBall = 1;
        sounds->chimes = 0;
        Loose(Above(P2(), 0.2f));  // a fresh shot into the defender's body
        ASSERT_TRUE(StepUntil([&] { return P2().hasBall; }, 5)) << c.computer;
        EXPECT_EQ(Stats::numBlocks, c.blocks) << c.computer;
        EXPECT_EQ(Stats::numRebounds, 0);
        EXPECT_EQ(sounds->chimes, 1);
        EXPECT_EQ(voice->LastHeard(), "PlayInterceptedShot");
        EXPECT_GT(court->ballVisual->secondsToFlicker, 0.3f);
    }
}

TEST_F(CatchTest, AnOldLooseBallIsARebound) {
    Ball& b = Loose(Above(P1(), 0.2f));
    // Age is what separates this from an interception: a fresh ball at the same height counts as a
    // block.
    b.secondsAlive = 3;
    ASSERT_TRUE(StepUntil([&] { return P1().hasBall; }, 5));
    EXPECT_EQ(Stats::numRebounds, 1);
    EXPECT_EQ(Stats::numBlocks, 0);
    EXPECT_TRUE(P1().anim->IsTriggerSet("PickupBallMiddle"));
}

TEST_F(CatchTest, AJumpBallIsAPlainPickUpEvenFreshInTheHighZone) {
    Ball& b = Loose(Above(P1(), 1.3f));
    b.isTipoff = true;
    // Without gravity the ball hovers in the high zone and cannot drop into the middle one, which
    // would take it under another rule.
    Body(b).SetGravityScale(0);
    ASSERT_TRUE(StepUntil([&] { return P1().hasBall; }, 5));
    EXPECT_EQ(Stats::numBlocks + Stats::numRebounds, 0);
    EXPECT_TRUE(P1().anim->IsTriggerSet("CatchOnGround"));

    // The same fresh ball, not a jump ball, is left to the shot blocker.
    P1().hasBall = false;
    // More than 2 seconds without the ball marks the shot as someone else's, and a fresh one that
    // high is refused here.
    P1().timeWithoutBall = 3;
    Ball& shot = Loose(Above(P1(), 1.3f));
    EXPECT_FALSE(Zone(p1, 2).GetTheBall(shot));
}

TEST_F(CatchTest, ABallLyingAtTheFeetIsPickedUpByThePoll) {
    // It arrives while the character still holds a ball: the entry is refused.
    Hold(P1(), 1);
    Ball& b = Loose(P1().transform().position() + Vec2{0.1f, -0.6f});
    // Static keeps the ball inside the feet zone, so no second entry can happen and only the poll
    // can find it.
    Body(b).SetBodyType(BodyType::Static);
    Steps(5);
    ASSERT_FALSE(b.aboutToBeDestroyed);
    // Empty-handed, the feet find it at the next 0.2 s poll without a new entry.
    P1().hasBall = false;
    // Clears the trigger so that finding it set below proves a new pick-up.
    P1().anim->ResetTrigger("PickupBall");
    // 11 steps are 0.22 s, just enough to cover one poll wherever it falls.
    EXPECT_TRUE(StepUntil([&] { return P1().hasBall; }, 11));
    EXPECT_TRUE(P1().anim->IsTriggerSet("PickupBall"));

    // In the air, the feet pick up nothing.
    P1().hasBall = false;
    Ball& c = Spawn({-6, 0});
    P1().grounded = false;
    EXPECT_FALSE(Zone(p1, 0).GetTheBall(c));
}

TEST_F(CatchTest, CatchRulesRefuseWhatMayNotBeTaken) {
    struct Case {
        const char* what;
        int zone;
        void (*prepare)(Ball&, PlayerController&);
        bool caught;
    };
    // Several rows come in pairs that differ in one value. Over the ring, only canBeBlocked
    // decides between refusal and catch; high up, 2.5 seconds without the ball refuses and 1.5
    // allows. The lambdas capture nothing, so they convert to plain function pointers.
    const Case cases[] = {
        {"scored", 1, [](Ball& b, PlayerController&) { b.didScore = true; }, false},
        {"being removed", 1, [](Ball& b, PlayerController&) { b.aboutToBeDestroyed = true; }, false},
        {"falling over the ring", 1,
         [](Ball& b, PlayerController&) { b.isDirectlyAboveCylinder = true, b.canBeBlocked = false; }, false},
        {"rising over the ring", 1,
         [](Ball& b, PlayerController&) { b.isDirectlyAboveCylinder = true, b.canBeBlocked = true; }, true},
        {"feet in the air", 0, [](Ball&, PlayerController& pc) { pc.grounded = false; }, false},
        {"feet on the ground", 0, [](Ball&, PlayerController&) {}, true},
        {"fresh ball high, long without it", 2, [](Ball&, PlayerController& pc) { pc.timeWithoutBall = 2.5f; }, false},
        {"fresh ball high, just lost it", 2, [](Ball&, PlayerController& pc) { pc.timeWithoutBall = 1.5f; }, true},
    };
    for (const Case& c : cases) {
        P1().hasBall = false;
        P1().timeWithoutBall = 1;
        // x 0 and height 4 is away from both characters, so no zone meets the ball by itself and
        // the direct call is the only way to catch it.
        Ball& b = Spawn({0, 4});
        Body(b).SetBodyType(BodyType::Static);
        c.prepare(b, P1());
        EXPECT_EQ(Zone(p1, c.zone).GetTheBall(b), c.caught) << c.what;
        EXPECT_EQ(P1().hasBall, c.caught) << c.what;
        // Also lets the controller work out grounded again. "feet in the air" leaves it false, and
        // the row after it expects a catch without setting it.
        Steps(1);
    }
}

struct StealTest : CatchTest {
    // The user holds the ball tired; the computer comes with a full bar.
    void SetUpSteal() {
        Hold(P1(), 3);
        p1.sprintBar->isTired = true;
        p2.sprintBar->isFull = true;
        P2().timeWithoutBall = 0.1f;  // the ball entering is not what is tested
    }
    // Moves the computer onto the user so that their zones overlap during the next steps. The
    // energy flags and holding time are written again just before, so they hold at the moment of
    // contact.
    void Meet() {
        p1.sprintBar->isTired = true;
        p2.sprintBar->isFull = true;
        P2().transform().SetPosition(P1().transform().position());
        P1().timeWithBall = 3;
        Steps(2);
    }
};

TEST_F(StealTest, AGroundedComputerWithAFullBarStealsFromATiredUser) {
    SetUpSteal();
    Meet();
    EXPECT_TRUE(P2().hasBall);
    EXPECT_FALSE(P1().hasBall);
    EXPECT_TRUE(P1().ballJustStolen);
    EXPECT_EQ(Stats::numSteals, 0);  // the computer's steals are not the user's
    EXPECT_EQ(voice->LastHeard(), "PlayStolen");
}

TEST_F(StealTest, TheComputerNeverStealsInAScrimmage) {
    // The only difference from the successful steal above, so the refusal must come from the mode.
    match.scrimmage = true;
    SetUpSteal();
    Meet();
    EXPECT_TRUE(P1().hasBall);
    EXPECT_FALSE(P2().hasBall);
}

TEST_F(StealTest, StealConditions) {
    struct Case {
        const char* what;
        void (*change)(StealTest&);
        bool can;
    };
    // The first row shows that the setup allows a steal; every other row spoils one condition. A
    // windup clock of 0.4 blocks it even with the windup flag off, and 2.25 seconds of holding is
    // still too short where 3 is enough.
    const Case cases[] = {
        {"all hold", [](StealTest&) {}, true},
        {"stealer not full", [](StealTest& t) { t.p2.sprintBar->isFull = false; }, false},
        {"victim not tired", [](StealTest& t) { t.p1.sprintBar->isTired = false; }, false},
        {"user winding up a shot", [](StealTest& t) { t.P1().jumpShotWindingup = true; }, false},
        {"windup clock at 0.4", [](StealTest& t) { t.P1().jumpShotWindupTimer = 0.4f; }, false},
        {"held only 2.25 s", [](StealTest& t) { t.P1().timeWithBall = 2.25f; }, false},
        {"victim in the air", [](StealTest& t) { t.P1().grounded = false; }, false},
        {"stealer in the air", [](StealTest& t) { t.P2().grounded = false; }, false},
    };
    for (const Case& c : cases) {
        SetUpSteal();
        // SetUpSteal does not touch the windup or grounded fields, so a change made by one row
        // would spoil the next.
        P1().jumpShotWindingup = false;
        P1().jumpShotWindupTimer = 0;
        P1().grounded = P2().grounded = true;
        c.change(*this);
        // The two stand apart here: CanSteal judges their state and needs no contact.
        EXPECT_EQ(Zone(p2, 1).CanSteal(), c.can) << c.what;
    }
    // A computer winding up may still lose the ball to a person.
    SetUpSteal();
    Hold(P2(), 3);
    p2.sprintBar->isTired = true;
    p1.sprintBar->isFull = true;
    P2().jumpShotWindingup = true;
    // The last row left the computer in the air, and both must be grounded for a steal.
    P1().grounded = P2().grounded = true;
    EXPECT_TRUE(Zone(p1, 1).CanSteal());
}

TEST_F(CatchTest, TheFeetZoneKeepsTheUnderHoopFlag) {
    match.tutorial = true;
    // Only x changes; keeping y leaves the character standing on the floor beneath the right hoop.
    P1().transform().SetPosition({7.4f, P1().transform().position().y});
    Steps(3);
    EXPECT_TRUE(P1().isUnderHoop);
    EXPECT_EQ(director.underHoop, 1);
    P1().transform().SetPosition({2, P1().transform().position().y});
    Steps(3);
    EXPECT_FALSE(P1().isUnderHoop);
}

}  // namespace
