#include <gtest/gtest.h>

#include <memory>

#include "CharacterFixture.h"
#include "mechanics/CharacterBrainHooks.h"
#include "mechanics/ComputerAI.h"
#include "mechanics/PlayerState.h"

using namespace corvana;
using namespace corvana::test;

namespace {

/// The real characters on the floor with a brain on player 2 (and, for the
/// autoplay, one on player 1 too), wired as the match scene wires them.
struct ComputerOnCourt : CharacterFixture {
    ComputerAI* Brain(CharacterParts& self, CharacterParts& other, int offence, int defence) {
        auto& ai = self.root->AddComponent<ComputerAI>();
        ai.SetHooks(std::make_unique<CharacterBrainHooks>(*self.controller));
        auto& state = other.root->AddComponent<PlayerState>();
        ai.SetOpponentState(state);
        self.controller->computerAI = &ai;
        // No director in this scene: the levels stay as set here.
        ai.offenseLevel = offence;
        ai.defenseLevel = defence;
        ai.canWin = true;
        return &ai;
    }
    int ShotsBy(bool player1) const {
        int n = 0;
        for (const auto& s : match.shots) n += s.p1ShotBall == player1;
        return n;
    }
};

// The watch on the other side reads only the motion and the brain only its
// view of the opponent; each must be the very part the full reads give,
// through running, jumping and shooting, seen from either side.
TEST_F(ComputerOnCourt, PartialReadsAgreeWithTheFullReads) {
    Brain(p2, p1, 100, 50);
    Brain(p1, p2, 100, 50);
    GiveBall(p2, 0.05f);
    CharacterBrainHooks hooks(pc2()), other(pc1());
    auto expectSame = [](const BrainMotion& m, const BrainCharacterState& s) {
        EXPECT_EQ(m.position, s.position);
        EXPECT_EQ(m.velocity, s.velocity);
        EXPECT_EQ(m.springing, s.springing);
        EXPECT_EQ(m.timeOnGround, s.timeOnGround);
    };
    auto expectSameView = [](const BrainOpponentView& v, const BrainCharacterState& s) {
        EXPECT_EQ(v.position, s.position);
        EXPECT_EQ(v.hasBall, s.hasBall);
        EXPECT_EQ(v.hasTripleThreat, s.hasTripleThreat);
        EXPECT_EQ(v.isUnderHoop, s.isUnderHoop);
        EXPECT_EQ(v.jumpShotWindingup, s.jumpShotWindingup);
        EXPECT_EQ(v.jumpShotWindupTimer, s.jumpShotWindupTimer);
        EXPECT_EQ(v.timeWithBall, s.timeWithBall);
        EXPECT_EQ(v.barTired, s.barTired);
        EXPECT_EQ(v.numPumpFakes, s.numPumpFakes);
    };
    bool sawAir = false, sawWindup = false;
    for (int i = 0; i < 400; ++i) {
        Steps(1);
        sawAir = sawAir || !hooks.Self().grounded || !hooks.Opponent().grounded;
        sawWindup = sawWindup || other.Opponent().jumpShotWindingup;
        for (const CharacterBrainHooks* h : {&hooks, &other}) {
            expectSame(h->SelfMotion(), h->Self());
            expectSame(h->OpponentMotion(), h->Opponent());
            expectSameView(h->OpponentView(), h->Opponent());
            const BrainWatchView watch = h->WatchView();
            EXPECT_EQ(watch.selfIsPlayer2, h->SelfIsPlayer2());
            EXPECT_EQ(watch.selfX, h->SelfMotion().position.x);
            expectSame(watch.opponent, h->Opponent());
        }
        // Read over a slot that holds the other side: every field is rewritten.
        BrainCharacterBasics slot = other.SelfBasics();
        hooks.ReadSelfBasics(slot);
        EXPECT_TRUE(slot == hooks.SelfBasics());
        BrainOpponentView view = other.OpponentView();
        hooks.ReadOpponentView(view);
        EXPECT_TRUE(view == hooks.OpponentView());
        for (const CharacterBrainHooks* h : {&hooks, &other})
            EXPECT_TRUE(h->SelfGear() == static_cast<const BrainCharacterGear&>(h->Self()));
    }
    EXPECT_TRUE(sawAir);
    EXPECT_TRUE(sawWindup);
    pc2().opponent = nullptr;
    expectSame(hooks.OpponentMotion(), hooks.Opponent());
    expectSameView(hooks.OpponentView(), hooks.Opponent());
    BrainOpponentView view = other.OpponentView();
    hooks.ReadOpponentView(view);
    EXPECT_TRUE(view == BrainOpponentView{});
    expectSame(hooks.WatchView().opponent, hooks.Opponent());
    // Without a bar or a shooter the gear reads as a fresh one.
    pc2().sprintBar = nullptr;
    pc2().shooter = nullptr;
    BrainCharacterGear none;
    none.velocity = hooks.SelfMotion().velocity;
    EXPECT_TRUE(hooks.SelfGear() == none);
}

TEST_F(ComputerOnCourt, ComputerWithTheBallWalksToItsSpotAndShootsAtItsBasket) {
    Brain(p2, p1, 100, 50);
    Place(p1, -8);  // the user far away: nobody in front
    GiveBall(p2, 0.05f);
    const float x0 = p2.root->transform().position().x;
    for (int i = 0; i < 600 && ShotsBy(false) == 0; ++i) Steps(1);
    ASSERT_EQ(ShotsBy(false), 1);
    EXPECT_FALSE(pc2().hasBall);
    // It attacks the left basket: it never walked away from it to shoot.
    EXPECT_LE(p2.root->transform().position().x, x0 + 1.5f);
    GameObject* ball = match.shots.back().ball;
    ASSERT_NE(ball, nullptr);
    EXPECT_LT(ball->GetComponent<Rigidbody2D>()->velocity().x, 0.f);
}

TEST_F(ComputerOnCourt, ComputerGuardsTheUserFromTheStandardSpot) {
    ComputerAI* ai = Brain(p2, p1, 50, 50);
    GiveBall(p1, 0.05f);
    Seconds(2);
    ASSERT_EQ(ai->defense, ComputerAI::DEFENSE_STANDARD);
    const float ux = p1.root->transform().position().x;
    const float cx = p2.root->transform().position().x;
    EXPECT_NEAR(cx - ux, 1.1f, 0.35f);  // between the user and the basket the user attacks
    EXPECT_TRUE(pc2().grounded);
}

TEST_F(ComputerOnCourt, AutoplayBrainOnPlayer1AttacksToTheRight) {
    Brain(p2, p1, 50, 50);
    ComputerAI* left = Brain(p1, p2, 100, 50);
    Place(p2, 8.5f);
    GiveBall(p1, 0.05f);
    for (int i = 0; i < 600 && ShotsBy(true) == 0; ++i) Steps(1);
    ASSERT_EQ(ShotsBy(true), 1);
    GameObject* ball = match.shots.back().ball;
    EXPECT_GT(ball->GetComponent<Rigidbody2D>()->velocity().x, 0.f);
    EXPECT_FALSE(left->shotEmergencyShot);
}

}  // namespace
