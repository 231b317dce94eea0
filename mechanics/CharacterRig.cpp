#include "mechanics/CharacterRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace corvana {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The direction of a limb at this angle from straight down, forward positive.
Vec2 Dir(float degrees) {
    float r = degrees * kPi / 180.f;
    return {std::sin(r), -std::cos(r)};
}

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

CharacterPose CharacterPose::Lerp(const CharacterPose& a, const CharacterPose& b, float t) {
    auto l = [t](float x, float y) { return x + (y - x) * t; };
    CharacterPose p;
    p.lean = l(a.lean, b.lean);
    p.crouch = l(a.crouch, b.crouch);
    p.frontShoulder = l(a.frontShoulder, b.frontShoulder);
    p.frontElbow = l(a.frontElbow, b.frontElbow);
    p.backShoulder = l(a.backShoulder, b.backShoulder);
    p.backElbow = l(a.backElbow, b.backElbow);
    p.frontHip = l(a.frontHip, b.frontHip);
    p.frontKnee = l(a.frontKnee, b.frontKnee);
    p.backHip = l(a.backHip, b.backHip);
    p.backKnee = l(a.backKnee, b.backKnee);
    // The dribble height snaps: blending a bounce with "in the hands" looks wrong.
    p.ballHeight = b.ballHeight;
    return p;
}

PoseInputs PoseInputs::From(const Animator& a) {
    PoseInputs in;
    in.ground = a.GetBool("Ground");
    in.hasBall = a.GetBool("HasBall");
    in.windingUp = a.GetBool("WindingUp");
    in.windingUpFirstDribble = a.GetBool("WindingUpFirstDribble");
    in.stepBack = a.GetBool("StepBack");
    in.springing = a.GetBool("Springing");
    in.shootingBall = a.GetBool("ShootingBall");
    in.isDefending = a.GetBool("IsDefending");
    in.gameOver = a.GetBool("GameOver");
    in.speed = a.GetFloat("Speed");
    in.vSpeed = a.GetFloat("vSpeed");
    return in;
}

CharacterPose PoseFor(const PoseInputs& in, float cycle) {
    CharacterPose p;
    const float swing = std::sin(cycle * 2 * kPi);
    const float pace = std::clamp(std::fabs(in.speed) / 6.f, 0.f, 1.f);
    p.ballHeight = -1;

    if (!in.ground) {
        // In the air: the shot, the block (arms straight up) or the celebration.
        const bool shot = in.hasBall || in.windingUp || in.shootingBall;
        p.frontShoulder = shot ? 150 : 172;
        p.backShoulder = shot ? 140 : 165;
        p.frontElbow = p.backElbow = shot ? -25 : 0;
        p.frontHip = 25, p.frontKnee = -45, p.backHip = -5, p.backKnee = -30;
        if (in.vSpeed < -2) p.frontKnee = p.backKnee = -15;  // reaching for the floor
        return p;
    }
    if (in.gameOver && !in.springing) {
        p.frontShoulder = 170, p.backShoulder = 160;
        p.frontHip = 6 * swing, p.backHip = -6 * swing;
        return p;
    }
    if (in.springing) {
        p.crouch = 0.2f, p.lean = 12;
        p.frontShoulder = -35, p.backShoulder = -45, p.frontElbow = p.backElbow = 15;
        p.frontHip = 45, p.frontKnee = -80, p.backHip = 35, p.backKnee = -75;
        return p;
    }
    if (in.shootingBall) {
        p.frontShoulder = 155, p.frontElbow = -10, p.backShoulder = 140, p.backElbow = -30;
        return p;
    }
    if (in.windingUp) {
        // Gathering the ball under the chin before the shot.
        p.crouch = 0.14f, p.lean = 6;
        p.frontShoulder = 95, p.frontElbow = 70, p.backShoulder = 80, p.backElbow = 80;
        p.frontHip = 35, p.frontKnee = -60, p.backHip = 25, p.backKnee = -55;
        return p;
    }
    if (in.stepBack) {
        p.lean = -14, p.crouch = 0.06f;
        p.frontShoulder = 60, p.frontElbow = 40, p.backShoulder = -20;
        p.frontHip = 30, p.frontKnee = -20, p.backHip = -30, p.backKnee = -25;
        if (in.hasBall) p.ballHeight = 0.35f + 0.5f * std::fabs(swing);
        return p;
    }
    if (in.windingUpFirstDribble) {
        // Loaded on the back foot, ball low and forward.
        p.lean = 22, p.crouch = 0.16f;
        p.frontShoulder = 55, p.frontElbow = 30, p.backShoulder = -25, p.backElbow = 20;
        p.frontHip = 45, p.frontKnee = -50, p.backHip = -20, p.backKnee = -45;
        return p;
    }

    // Standing, running, defending and dribbling.
    const float stride = 40 * pace;
    p.lean = 10 * pace + (in.isDefending ? 10 : 0);
    p.crouch = in.isDefending ? 0.14f : 0.04f * pace;
    p.frontHip = stride * swing + (in.isDefending ? 20 : 0);
    p.backHip = -stride * swing - (in.isDefending ? 20 : 0);
    p.frontKnee = -(pace * 45) * std::max(0.f, -swing) - (in.isDefending ? 35 : 8);
    p.backKnee = -(pace * 45) * std::max(0.f, swing) - (in.isDefending ? 35 : 8);
    p.backShoulder = -stride * swing * 0.8f + (in.isDefending ? 70 : 0);
    p.backElbow = 35 * pace + (in.isDefending ? 10 : 0);
    if (in.hasBall) {
        // The ball bounces twice per stride; standing, the dribble is slower and low.
        const float bounce = std::fabs(std::sin(cycle * 2 * kPi));
        p.frontShoulder = 35, p.frontElbow = 25 + 20 * (1 - bounce);
        p.ballHeight = pace > 0.05f ? 0.1f + 0.55f * bounce : -1;
    } else {
        p.frontShoulder = stride * swing * 0.8f + (in.isDefending ? 85 : 0);
        p.frontElbow = 35 * pace + (in.isDefending ? 10 : 0);
    }
    return p;
}

CharacterRig::CharacterRig() {
    SetSortingLayerName("Player");
    OnMessageBool("SetFlip", [this](bool left) { flipped = left; });
}

void CharacterRig::Update() {
    const float dt = Time::deltaTime();
    const PoseInputs in = anim ? PoseInputs::From(*anim) : PoseInputs{};
    cycle_ = std::fmod(cycle_ + dt * (0.6f + std::fabs(in.speed) * 0.28f), 1.f);
    pose_ = CharacterPose::Lerp(pose_, PoseFor(in, cycle_), 1 - std::exp(-dt * 18));

    if (animatedBall) {
        Vec2 at = pose_.ballHeight >= 0 ? Vec2{FrontHand().x + 0.08f, kFeetY + 0.12f + pose_.ballHeight}
                                        : FrontHand() + Vec2{0.06f, 0.1f};
        animatedBall->transform().SetLocalPosition({flipped ? -at.x : at.x, at.y});
    }
}

CharacterRig::Joints CharacterRig::Solve() const {
    Joints j;
    j.hip = {0, kHipY - pose_.crouch};
    const Vec2 spine = Dir(180 - pose_.lean) * (kShoulderY - kHipY);
    j.shoulder = j.hip + spine;
    j.neck = j.shoulder + spine.Normalized() * 0.08f;
    j.frontKnee = j.hip + Dir(pose_.frontHip) * kUpperLeg;
    j.frontFoot = j.frontKnee + Dir(pose_.frontHip + pose_.frontKnee) * kLowerLeg;
    j.backKnee = j.hip + Dir(pose_.backHip) * kUpperLeg;
    j.backFoot = j.backKnee + Dir(pose_.backHip + pose_.backKnee) * kLowerLeg;
    j.frontElbow = j.shoulder + Dir(pose_.frontShoulder) * kUpperArm;
    j.frontHand = j.frontElbow + Dir(pose_.frontShoulder + pose_.frontElbow) * kForearm;
    j.backElbow = j.shoulder + Dir(pose_.backShoulder) * kUpperArm;
    j.backHand = j.backElbow + Dir(pose_.backShoulder + pose_.backElbow) * kForearm;
    return j;
}

Vec2 CharacterRig::FrontHand() const { return Solve().frontHand; }

void CharacterRig::DrawLimb(Painter& p, Vec2 a, Vec2 b, Vec2 c, float width, Color upper, Color lower) const {
    p.DrawLine(a, b, Tinted(upper), width);
    p.DrawLine(b, c, Tinted(lower), width * 0.9f);
    p.FillCircle(b, width * 0.5f, Tinted(lower));
}

void CharacterRig::DrawHead(Painter& p, Vec2 neck) const {
    const Vec2 s = head ? head->transform().localScale() : Vec2{1, 1};
    const float r = kHeadRadius * s.y;
    const Vec2 c = neck + Vec2{0.02f, r * 0.95f};
    p.DrawLine(neck - Vec2{0, 0.05f}, c, Tinted(look.skin), 0.1f);
    p.FillCircle(c, r, Tinted(look.head));
    // Hair as a cap over the back and top of the head.
    p.FillArc(c, r * 1.03f, 20, 200, Tinted(look.hair));
    p.FillCircle(c + Vec2{0.02f, -0.02f} * s.y, r * 0.8f, Tinted(look.head));
    // Face on the facing side.
    const Vec2 eye = c + Vec2{r * 0.5f, r * 0.18f};
    p.FillEllipse(eye, Vec2{0.045f, 0.035f} * s.y, Tinted(Colors::White));
    p.FillCircle(eye + Vec2{0.012f, 0}, 0.022f * s.y, Tinted(look.eyes));
    p.DrawLine(eye + Vec2{-0.05f, 0.06f} * s.y, eye + Vec2{0.05f, 0.07f} * s.y, Tinted(look.brows), 0.025f * s.y);
    p.DrawLine(c + Vec2{r * 0.35f, -r * 0.45f}, c + Vec2{r * 0.75f, -r * 0.4f}, Tinted(look.mouth), 0.025f * s.y);
    p.FillEllipse(c + Vec2{-r * 0.15f, 0}, Vec2{0.04f, 0.06f} * s.y, Tinted(Shade(look.skin, 0.9f)));  // ear
}

void CharacterRig::Draw(Painter& p, const Camera&) {
    const Joints j = Solve();
    p.Push();
    if (flipped) p.Scale({-1, 1});

    const Color backSkin = Shade(look.skin, 0.82f);
    // Back limbs first, in shade, so the body covers them.
    DrawLimb(p, j.shoulder, j.backElbow, j.backHand, 0.1f, Shade(look.jersey, 0.8f), backSkin);
    DrawLimb(p, j.hip, j.backKnee, j.backFoot, 0.15f, Shade(look.shorts, 0.8f), Shade(look.socks, 0.85f));
    p.FillRoundedRect(Rect::FromCenter(j.backFoot + Vec2{0.06f, 0.02f}, {0.22f, 0.09f}), 0.04f,
                      Tinted(Shade(look.shoes, 0.8f)));

    // Torso: shorts, jersey with trim and number.
    const Vec2 mid = (j.hip + j.shoulder) * 0.5f;
    const float torsoAngle = -pose_.lean;
    p.FillRotatedRect(j.hip + Vec2{0, 0.02f}, {0.36f, 0.24f}, torsoAngle, Tinted(look.shorts));
    p.FillRotatedRect(mid + Vec2{0, 0.03f}, {0.34f, kShoulderY - kHipY}, torsoAngle, Tinted(look.jersey));
    p.FillRotatedRect(j.shoulder + Vec2{0, -0.02f}, {0.3f, 0.04f}, torsoAngle, Tinted(look.trim));
    if (look.number > 0) {
        TextStyle style;
        style.size = 0.16f;
        style.color = Tinted(look.trim);
        // Numbers read the right way round whichever way the body faces.
        p.Push();
        p.Translate(mid + Vec2{0.02f, 0.05f});
        if (flipped) p.Scale({-1, 1});
        p.DrawText(std::to_string(look.number), Rect::FromCenter({}, {0.3f, 0.2f}), style);
        p.Pop();
    }

    DrawLimb(p, j.hip, j.frontKnee, j.frontFoot, 0.16f, look.shorts, look.socks);
    p.FillRoundedRect(Rect::FromCenter(j.frontFoot + Vec2{0.06f, 0.02f}, {0.24f, 0.1f}), 0.04f, Tinted(look.shoes));
    p.FillRect(Rect::FromCenter(j.frontFoot + Vec2{0.04f, 0.045f}, {0.16f, 0.02f}), Tinted(look.trim));

    DrawHead(p, j.neck);
    DrawLimb(p, j.shoulder, j.frontElbow, j.frontHand, 0.11f, look.jersey, look.skin);
    p.FillCircle(j.frontHand, 0.055f, Tinted(look.skin));
    p.Pop();
}

}  // namespace corvana
