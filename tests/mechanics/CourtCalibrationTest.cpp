#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "mechanics/Ball.h"
#include "mechanics/Court.h"
#include "mechanics/Shooter.h"
#include "mechanics/CourtLayout.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

using namespace corvana;

namespace {

constexpr float kPi = 3.14159265f;

// The shot release's launch formula, as the game writes it.
Vec2 BallisticVel(Vec2 start, Vec2 target, float angle, float gravity) {
    Vec2 dir = target - start;
    float h = dir.y;
    dir.y = 0;
    float dist = std::fabs(dir.x);
    float a = angle * kPi / 180;
    dir.y = dist * std::tan(a);
    dist += h / std::tan(a);
    float speed = std::sqrt(dist * gravity / std::sin(2 * a));
    return dir.Normalized() * speed;
}

// A jump shot's ideal velocity: the distance rules on the angle and speed,
// release factors (1, 1).
Vec2 IdealJumpShot(Vec2 release, Vec2 target, float d, float arch, float gravity) {
    float angle = std::min(arch - 3 * d, 66.f);
    if (d <= 4) angle *= 1.1f;
    Vec2 v = BallisticVel(release, target, angle, gravity);
    if (d <= 4) v = v * 1.0075f;
    if (d < 2.1f) v.y += 3;
    if (d < 0.75f) v.y += 1;
    return v;
}

struct CountingDirector : CourtHooks {
    int madeByP1 = 0, madeByP2 = 0;
    int BallInBasket(bool isEnemyBasket, int, bool) override {
        (isEnemyBasket ? madeByP2 : madeByP1)++;
        return 2;
    }
};

struct Shot {
    bool player2;
    float distance;
    float arch;
    float releaseY;
    Vec2 factors{1, 1};  ///< the release timing's factors on the launch velocity
};

// Flies one shot on a fresh court; returns whether the attacked basket counted it.
bool Scores(const Shot& s, std::string* why = nullptr) {
    Engine engine;
    CountingDirector director;
    Court& court = BuildCourt(engine, &director);
    const Court::Side& side = court.AttackedBy(s.player2);
    Vec2 hoop = side.hoop->transform().position();
    float toward = s.player2 ? -1.f : 1.f;
    Vec2 release{hoop.x - toward * s.distance, s.releaseY};
    Vec2 v = IdealJumpShot(release, side.shootTarget->transform().position(), s.distance, s.arch,
                           std::fabs(engine.physics().gravity().y));
    v = {v.x * s.factors.x, v.y * s.factors.y};
    GameObject& ball = court.SpawnBall(release);
    engine.Frame(0);  // the body exists from the first frame
    auto* rb = ball.GetComponent<Rigidbody2D>();
    rb->SetVelocity(v);
    rb->SetAngularVelocity(v.x <= 0 ? -550.f : 550.f);
    Ball* b = ball.GetComponent<Ball>();
    for (int i = 0; i < 200 && !b->didScore; ++i) engine.Frame(Engine::kFixedStep);
    if (why) {
        std::ostringstream o;
        o << "ball ended at (" << ball.transform().position().x << ", " << ball.transform().position().y
          << ") rim hits " << b->numRimHits << " canScore " << b->canScore;
        *why = o.str();
    }
    int made = s.player2 ? director.madeByP2 : director.madeByP1;
    int wrong = s.player2 ? director.madeByP1 : director.madeByP2;
    return b->didScore && made == 1 && wrong == 0;
}

std::vector<Shot> Spots() {
    using namespace CourtLayout;
    std::vector<Shot> out;
    for (bool p2 : {false, true})
        for (float d : {2.15f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f, 9.f, 9.4f, 10.f})
            for (float arch : {60.f, 65.f, 72.f, 80.f, 90.f})
                for (float dy : {-kReleaseBand, 0.f, kReleaseBand}) out.push_back({p2, d, arch, kNominalReleaseY + dy});
    return out;
}

}  // namespace

// Every spot from just outside the lay-up range to beyond the three-point
// line scores with the ideal launch, for every arch a player can have (60 to
// 90), release heights across the band the characters' jumps give, and both
// baskets.
TEST(CourtCalibrationTest, IdealJumpShotsScoreFromEverySpot) {
    int misses = 0;
    for (const Shot& s : Spots()) {
        std::string why;
        if (!Scores(s, &why)) {
            ++misses;
            ADD_FAILURE() << (s.player2 ? "player 2" : "player 1") << " d=" << s.distance << " arch=" << s.arch
                          << " releaseY=" << s.releaseY << ": " << why;
        }
    }
    EXPECT_EQ(misses, 0);
}

// A hopeless shot the computer spoils (thrown long, or high and short)
// never goes in; a person's early release, thrown with the factors its roll
// gives, misses most of the time from a spread of spots.
TEST(CourtCalibrationTest, SpoiledShotsNeverScoreAndEarlyReleasesMostlyMiss) {
    using namespace CourtLayout;
    for (Vec2 spoiled : {Vec2{1.45f, 1.45f}, Vec2{0.45f, 1.25f}})
        for (float d : {3.f, 5.f, 7.f, 9.f})
            EXPECT_FALSE(Scores({true, d, 72.f, kNominalReleaseY, spoiled}))
                << "spoiled (" << spoiled.x << ", " << spoiled.y << ") from " << d;
    int shots = 0, made = 0;
    for (int roll = 0; roll < 100; roll += 5)
        for (float d : {3.f, 5.f, 7.f, 9.f}) {
            Shot s{roll % 10 == 5, d, 72.f, kNominalReleaseY, Shooter::ReleaseFactors(false, false, true, roll)};
            ++shots;
            if (Scores(s)) ++made;
        }
    EXPECT_LT(made * 2, shots) << made << " of " << shots << " early releases went in";
}

// Balls dropping straight through the ring at the fastest speeds of play are
// counted once, never stepped over.
TEST(CourtCalibrationTest, FastBallsThroughTheRingAreCountedOnce) {
    for (float speed : {2.f, 10.f, 18.f, 26.f}) {
        Engine engine;
        CountingDirector director;
        Court& court = BuildCourt(engine, &director);
        Vec2 hoop = court.right.hoop->transform().position();
        GameObject& ball = court.SpawnBall(hoop + Vec2{0, 1.2f});
        engine.Frame(0);
        ball.GetComponent<Rigidbody2D>()->SetVelocity({0, -speed});
        for (int i = 0; i < 150; ++i) engine.Frame(Engine::kFixedStep);
        EXPECT_TRUE(ball.GetComponent<Ball>()->didScore) << "speed " << speed;
        EXPECT_EQ(director.madeByP1, 1) << "speed " << speed;
        EXPECT_EQ(director.madeByP2, 0);
    }
}
