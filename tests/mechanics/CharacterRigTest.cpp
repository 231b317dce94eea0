#include <gtest/gtest.h>

#include <functional>

#include "mechanics/BallVisual.h"
#include "mechanics/CharacterRig.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SameBits.h"

using namespace corvana;

namespace {

// A character with its animator, its carried ball and its rig.
struct RiggedCharacter {
    Engine engine;
    GameObject& root = engine.CreateObject("Character");
    Animator& anim = root.AddComponent<Animator>();
    GameObject& ball = engine.CreateObject("AnimatedBall", &root);
    CharacterRig& rig = engine.CreateObject("Rig", &root).AddComponent<CharacterRig>();
    RiggedCharacter() {
        rig.anim = &anim;
        rig.animatedBall = &ball;
    }
};

// The rig keeps the last bone directions and easing it worked out. Whatever
// it keeps, the carried ball must sit at the hand of the very pose shown, in
// every frame: while the pose holds still, while it changes, when it comes
// back to angles seen before, when it flips and when the frame time changes.
TEST(CharacterRig, TheCarriedBallSitsAtTheHandOfThePoseShownEveryFrame) {
    RiggedCharacter character;
    auto& [engine, root, anim, ball, rig] = character;

    struct Phase {
        bool ground, hasBall, windingUp, flipped;
        float speed, dt;
        int frames;
        float shoulderAtEnd;  ///< the front shoulder the pose has settled to; < -90 when it swings
    };
    const Phase phases[] = {
        {true, true, false, false, 0, 0.02f, 60, 35},      // standing dribble: the pose settles
        {true, true, false, false, 5, 0.02f, 40, 35},      // running dribble
        {true, true, true, false, 0, 0.01f, 40, 95},       // windup, shorter frames
        {false, true, false, false, 0, 0.02f, 30, 150},    // in the air with the ball
        {true, true, false, true, 0, 0.02f, 40, 35},       // standing again, facing left
        {true, false, false, true, 3, 1 / 60.f, 30, -99},  // running without the ball
        {true, true, false, false, 0, 0.02f, 60, 35},      // back to the first pose
    };
    int frame = 0;
    for (const Phase& ph : phases) {
        anim.SetBool("Ground", ph.ground);
        anim.SetBool("HasBall", ph.hasBall);
        anim.SetBool("WindingUp", ph.windingUp);
        anim.SetFloat("Speed", ph.speed);
        rig.flipped = ph.flipped;
        for (int i = 0; i < ph.frames; ++i, ++frame) {
            engine.Frame(ph.dt);
            const CharacterPose& pose = rig.pose();
            const Vec2 hand = CharacterRig::FrontHandOf(pose);
            const Vec2 at = pose.ballHeight >= 0
                                ? Vec2{hand.x + 0.08f, CharacterRig::kFeetY + 0.12f + pose.ballHeight}
                                : hand + Vec2{0.06f, 0.1f};
            const Vec2 local = ball.transform().localPosition();
            ASSERT_EQ(local.x, ph.flipped ? -at.x : at.x) << "frame " << frame;
            ASSERT_EQ(local.y, at.y) << "frame " << frame;
        }
        // The pose follows the parameters of each phase, not those first read.
        if (ph.shoulderAtEnd > -90) EXPECT_NEAR(rig.pose().frontShoulder, ph.shoulderAtEnd, 0.5f) << "frame " << frame;
    }
}

// The rig rereads only the speeds while nothing but floats has changed. A
// twin whose animator also churns an unrelated trigger every frame rereads
// everything every frame; the two must show the same pose, to the bit, in
// every frame, through changes of the speeds alone, of flags alone, of both,
// and of a speed's kind.
TEST(CharacterRig, APoseFollowsEachParameterAsSoonAsItChanges) {
    RiggedCharacter plain;
    Engine& engine = plain.engine;
    GameObject& twin = engine.CreateObject("Twin");
    Animator& churned = twin.AddComponent<Animator>();
    CharacterRig& churnedRig = engine.CreateObject("TwinRig", &twin).AddComponent<CharacterRig>();
    churnedRig.anim = &churned;
    struct Step {
        const char* what;
        std::function<void(Animator&)> change;
    };
    const Step steps[] = {
        {"standing", [](Animator& a) { a.SetBool("Ground", true); }},
        {"running", [](Animator& a) { a.SetFloat("Speed", 4); }},
        {"faster", [](Animator& a) { a.SetFloat("Speed", 5.5f); }},
        {"dribbling", [](Animator& a) { a.SetBool("HasBall", true); }},
        {"slowing with the ball", [](Animator& a) { a.SetFloat("Speed", 1); }},
        {"jumping", [](Animator& a) { a.SetBool("Ground", false); a.SetFloat("vSpeed", 3); }},
        {"falling", [](Animator& a) { a.SetFloat("vSpeed", -4); }},
        {"landing", [](Animator& a) { a.SetBool("Ground", true); a.SetFloat("vSpeed", 0); }},
        {"speed as an int", [](Animator& a) { a.SetInteger("Speed", 5); }},
        {"speed a float again", [](Animator& a) { a.SetFloat("Speed", 5); }},
    };
    for (const Step& step : steps) {
        step.change(plain.anim);
        step.change(churned);
        for (int i = 0; i < 8; ++i) {
            churned.SetTrigger("Noise");
            churned.ConsumeTrigger("Noise");
            engine.Frame(0.02f);
            const CharacterPose &a = plain.rig.pose(), &b = churnedRig.pose();
            for (auto field : {&CharacterPose::lean, &CharacterPose::crouch, &CharacterPose::frontShoulder,
                               &CharacterPose::frontElbow, &CharacterPose::backShoulder, &CharacterPose::backElbow,
                               &CharacterPose::frontHip, &CharacterPose::frontKnee, &CharacterPose::backHip,
                               &CharacterPose::backKnee, &CharacterPose::ballHeight})
                ASSERT_TRUE(SameBits(a.*field, b.*field)) << step.what << " frame " << i;
        }
    }
    // Leaning into the last run: the steps reached the pose.
    EXPECT_GT(plain.rig.pose().lean, 7.f);
}

// Only the drawn ball reads where a rig puts the carried ball, so the rig
// leaves it while the drawn ball follows something else. Whenever the drawn
// ball follows it, the carried ball must be where the last frame put it: at
// once when it is taken back, even if the character turned since that frame,
// and at the hand of the pose shown in every frame after.
TEST(CharacterRig, ACarriedBallTakenBackIsWhereTheLastFrameWouldHavePutIt) {
    RiggedCharacter character;
    auto& [engine, root, anim, ball, rig] = character;
    GameObject& loose = engine.CreateObject("Ball");
    IkBall& drawn = engine.CreateObject("IkBall").AddComponent<IkBall>();

    // The carried ball for the pose shown, facing left or right.
    auto atHand = [&](bool left) {
        const CharacterPose& pose = rig.pose();
        const Vec2 hand = CharacterRig::FrontHandOf(pose);
        const Vec2 at = pose.ballHeight >= 0 ? Vec2{hand.x + 0.08f, CharacterRig::kFeetY + 0.12f + pose.ballHeight}
                                             : hand + Vec2{0.06f, 0.1f};
        return Vec2{left ? -at.x : at.x, at.y};
    };
    auto params = [&](bool hasBall, float speed) {
        anim.SetBool("HasBall", hasBall);
        anim.SetFloat("Speed", speed);
    };
    auto frames = [&](const char* when, int n, bool left) {
        for (int i = 0; i < n; ++i) {
            engine.Frame(0.02f);
            ASSERT_TRUE(SameBits(ball.transform().localPosition(), atHand(left))) << when << " frame " << i;
            ASSERT_EQ(drawn.transform().position(), ball.transform().position()) << when << " frame " << i;
        }
    };

    params(true, 4);
    drawn.FixToTarget(ball);
    frames("dribbling", 20, false);
    drawn.FollowTarget(loose);  // shot: the drawn ball leaves the hand
    params(false, 6);
    for (int i = 0; i < 25; ++i) engine.Frame(0.02f);
    params(true, 2);
    rig.gameObject().SendMessage("SetFlip", true);  // turns and catches between two frames
    drawn.FixToTarget(ball);
    ASSERT_TRUE(SameBits(ball.transform().localPosition(), atHand(false))) << "caught";
    frames("dribbling again", 20, true);
}

}  // namespace
