/*
 * Turns animator parameters into a jointed 2D figure and paints it with simple shapes and sprites.
 * Each Update reads the parameters, advances the stride cycle, picks a target with PoseFor and
 * eases pose_ toward it; Draw paints whatever pose_ then holds. The carried ball is a separate
 * object, so Update also moves it to the front hand, or notes that it is behind while no drawn
 * ball follows it. Drawing and ball placing share one hip-to-hand chain, which keeps ball and
 * painted hand together. Geometry is worked out facing right and mirrored at the end.
 */
#include "mechanics/CharacterRig.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SameBits.h"
#include "team/HeadVisual.h"
#include "team/PlayerVisual.h"

namespace corvana {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The direction of a limb at this angle from straight down, forward positive.
Vec2 Dir(float degrees) {
    // Measured from straight down, 0 gives (0, -1), 90 gives (1, 0) and 180 gives (0, 1), so a
    // spine near 180 points up.
    float r = degrees * kPi / 180.f;
    return {std::sin(r), -std::cos(r)};
}

/// fmod(x, 1) without the library call for the x a frame gives, in [0, 2):
/// there x - 1 is exact, as fmod is.
float WrapCycle(float x) {
    if (x >= 0 && x < 1) return x;
    if (x >= 1 && x < 2) return x - 1;
    return std::fmod(x, 1.f);
}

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

PoseInputs PoseInputs::From(Animator& a, Slots& slots) {
    // The order here is the order of the indices below: 0 to 8 are flags, 9 and 10 the floats that
    // ReadFloats takes. A new name has to go in step with both.
    static constexpr const char* kNames[] = {"Ground",      "HasBall",     "WindingUp",    "WindingUpFirstDribble",
                                             "StepBack",    "Springing",   "ShootingBall", "IsDefending",
                                             "GameOver",    "Speed",       "vSpeed"};
    // Catches a wrong count, not a wrong order.
    static_assert(std::size(kNames) == std::size(Slots{}.at));
    // The lookup by name is done once per animator, told apart by its id. An id of 0 means that no
    // slots are found yet.
    if (slots.animatorId != a.Id()) {
        for (size_t i = 0; i < std::size(kNames); ++i) slots.at[i] = a.Slot(kNames[i]);
        slots.animatorId = a.Id();
    }
    PoseInputs in;
    in.ground = a.GetBoolAt(slots.at[0]);
    in.hasBall = a.GetBoolAt(slots.at[1]);
    in.windingUp = a.GetBoolAt(slots.at[2]);
    in.windingUpFirstDribble = a.GetBoolAt(slots.at[3]);
    in.stepBack = a.GetBoolAt(slots.at[4]);
    in.springing = a.GetBoolAt(slots.at[5]);
    in.shootingBall = a.GetBoolAt(slots.at[6]);
    in.isDefending = a.GetBoolAt(slots.at[7]);
    in.gameOver = a.GetBoolAt(slots.at[8]);
    in.ReadFloats(a, slots);
    return in;
}

void PoseInputs::ReadFloats(const Animator& a, const Slots& slots) {
    speed = a.GetFloatAt(slots.at[9]);
    vSpeed = a.GetFloatAt(slots.at[10]);
}

// The first state that matches wins, so the order of the tests is the priority: airborne before
// game over, springing before shooting. Joints that a branch leaves alone stay at 0, a straight
// limb hanging down.
CharacterPose PoseFor(const PoseInputs& in, float cycle) {
    CharacterPose p;
    const float swing = std::sin(cycle * 2 * kPi);
    // Full pace comes at a speed of 6; a speed of -3 gives 0.5, since direction does not change
    // the stride.
    const float pace = std::clamp(std::fabs(in.speed) / 6.f, 0.f, 1.f);
    p.ballHeight = -1;

    if (!in.ground) {
        // In the air: the shot, the block (arms straight up) or the celebration.
        const bool shot = in.hasBall || in.windingUp || in.shootingBall;
        p.frontShoulder = shot ? 150 : 172;
        p.backShoulder = shot ? 140 : 165;
        // An elbow or knee angle adds to the bone above it: a shoulder at 150 with an elbow at -25
        // points the forearm at 125.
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
        // Straight legs just span hip to floor (0.33 + 0.31 = 0.64, from -0.08 to -0.72), so hips
        // lowered by 0.2 need the knee bends below to keep the feet near the floor.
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
    // The defender's fixed 20 each way keeps the feet apart even at a standstill, where stride is
    // 0.
    p.frontHip = stride * swing + (in.isDefending ? 20 : 0);
    p.backHip = -stride * swing - (in.isDefending ? 20 : 0);
    // A knee folds further only while its own leg swings back: at full pace, not defending, the
    // front knee goes from -8 at swing 1 to -53 at swing -1.
    p.frontKnee = -(pace * 45) * std::max(0.f, -swing) - (in.isDefending ? 35 : 8);
    p.backKnee = -(pace * 45) * std::max(0.f, swing) - (in.isDefending ? 35 : 8);
    p.backShoulder = -stride * swing * 0.8f + (in.isDefending ? 70 : 0);
    p.backElbow = 35 * pace + (in.isDefending ? 10 : 0);
    if (in.hasBall) {
        // The ball bounces twice per stride; standing, the dribble is slower and low.
        const float bounce = std::fabs(std::sin(cycle * 2 * kPi));
        p.frontShoulder = 35, p.frontElbow = 25 + 20 * (1 - bounce);
        // Above a pace of 0.05 (a speed of 0.3) the height runs from 0.1 to 0.65; at or below it
        // the ball stays in the hands.
        p.ballHeight = pace > 0.05f ? 0.1f + 0.55f * bounce : -1;
    } else {
        p.frontShoulder = stride * swing * 0.8f + (in.isDefending ? 85 : 0);
        p.frontElbow = 35 * pace + (in.isDefending ? 10 : 0);
    }
    return p;
}

CharacterRig::CharacterRig() {
    SetSortingLayerName("Player");
    // Draw shows the new facing at once, while the ball changes sides with the next Update.
    OnMessageBool("SetFlip", [this](bool left) { flipped = left; });
}

namespace {

// The chain from the hips to the front hand: all that placing the carried
// ball needs each frame, without the other limbs' sines.
struct FrontArm {
    Vec2 hip, spine, shoulder, elbow, hand;
};
/// The chain with its bones turned to these directions.
FrontArm FrontArmAlong(const CharacterPose& pose, Vec2 spine, Vec2 upperArm, Vec2 forearm) {
    using R = CharacterRig;
    FrontArm a;
    // The chain starts at the hip, so a crouch lowers shoulder, arm and hand by the same amount.
    a.hip = {0, R::kHipY - pose.crouch};
    a.spine = spine * (R::kShoulderY - R::kHipY);
    a.shoulder = a.hip + a.spine;
    a.elbow = a.shoulder + upperArm * R::kUpperArm;
    a.hand = a.elbow + forearm * R::kForearm;
    return a;
}
FrontArm SolveFrontArm(const CharacterPose& pose) {
    return FrontArmAlong(pose, Dir(180 - pose.lean), Dir(pose.frontShoulder), Dir(pose.frontShoulder + pose.frontElbow));
}

}  // namespace

Vec2 CharacterRig::KeptDir::At(float d) {
    // kept guards the first call, when an angle of 0 would match the default without a direction
    // worked out.
    if (kept && SameBits(d, degrees)) return dir;
    degrees = d;
    dir = Dir(d);
    kept = true;
    return dir;
}

void CharacterRig::Update() {
    const float dt = Engine::Current().deltaTime();
    static const PoseInputs kNoAnimator;
    if (anim) {
        // Parameters are set every step but seldom change, and mostly only
        // the speeds do.
        if (slots_.animatorId != anim->Id() || inputsFlagRevision_ != anim->flagRevision()) {
            // A new animator needs its slots found again, and a changed flag needs a full read.
            // That read takes the floats too, so both revisions are noted.
            inputs_ = PoseInputs::From(*anim, slots_);
            inputsFlagRevision_ = anim->flagRevision();
            inputsRevision_ = anim->revision();
        } else if (inputsRevision_ != anim->revision()) {
            inputs_.ReadFloats(*anim, slots_);
            inputsRevision_ = anim->revision();
        }
    }
    const PoseInputs& in = anim ? inputs_ : kNoAnimator;
    // The cycle also turns at rest, at 0.6 a second; at speed 6 it makes 0.6 + 1.68 = 2.28 strides
    // a second.
    cycle_ = WrapCycle(cycle_ + dt * (0.6f + std::fabs(in.speed) * 0.28f));
    if (!easeKept_ || !SameBits(dt, easeDt_)) {
        easeDt_ = dt;
        // The exponential makes the easing independent of the frame rate: 1/60 s covers about 26
        // percent of the way, and two such frames as much as one of 1/30 s. The factor does not
        // pass 1, so a long frame cannot overshoot.
        ease_ = 1 - std::exp(-dt * 18);
        easeKept_ = true;
    }
    // Must precede the placing below, which finds the hand from pose_.
    pose_ = CharacterPose::Lerp(pose_, PoseFor(in, cycle_), ease_);

    // Kept for a late placing in SetBallFollowed, since SetFlip may arrive between frames.
    flippedAtUpdate_ = flipped;
    if (!animatedBall) return;
    if (ballUnread_)
        ballBehind_ = true;
    else
        PlaceBall(flipped);
}

void CharacterRig::PlaceBall(bool flip) {
    const Vec2 hand = FrontArmAlong(pose_, spine_.At(180 - pose_.lean), upperArm_.At(pose_.frontShoulder),
                                    forearm_.At(pose_.frontShoulder + pose_.frontElbow))
                          .hand;
    // A dribbled ball takes only its x from the hand: a height of 0.1 puts it at -0.72 + 0.12 +
    // 0.1 = -0.5. A held ball follows the hand in both directions.
    const Vec2 at = pose_.ballHeight >= 0 ? Vec2{hand.x + 0.08f, kFeetY + 0.12f + pose_.ballHeight}
                                          : hand + Vec2{0.06f, 0.1f};
    // The mirroring in DrawFigure does not reach this object, so its x is negated here.
    const Vec2 local{flip ? -at.x : at.x, at.y};
    // A set marks the ball moved; a ball held still need not be.
    Transform& ball = animatedBall->transform();
    if (!SameBits(ball.localPosition(), local)) ball.SetLocalPosition(local);
    ballBehind_ = false;
}

void CharacterRig::SetBallFollowed(bool followed) {
    ballUnread_ = !followed;
    // The pose is the last frame's; the facing may have turned since.
    if (followed && ballBehind_ && animatedBall) PlaceBall(flippedAtUpdate_);
}

namespace {

struct Joints {
    Vec2 hip, shoulder, neck;
    Vec2 frontKnee, frontFoot, backKnee, backFoot;
    Vec2 frontElbow, frontHand, backElbow, backHand;
};

Joints Solve(const CharacterPose& pose) {
    using R = CharacterRig;
    Joints j;
    // Going through the same chain as PlaceBall keeps the drawn hand where the ball is put.
    const FrontArm arm = SolveFrontArm(pose);
    j.hip = arm.hip;
    j.shoulder = arm.shoulder;
    // The neck continues along the spine, so the head goes forward with the lean.
    j.neck = j.shoulder + arm.spine.Normalized() * 0.08f;
    j.frontKnee = j.hip + Dir(pose.frontHip) * R::kUpperLeg;
    j.frontFoot = j.frontKnee + Dir(pose.frontHip + pose.frontKnee) * R::kLowerLeg;
    j.backKnee = j.hip + Dir(pose.backHip) * R::kUpperLeg;
    j.backFoot = j.backKnee + Dir(pose.backHip + pose.backKnee) * R::kLowerLeg;
    j.frontElbow = arm.elbow;
    j.frontHand = arm.hand;
    j.backElbow = j.shoulder + Dir(pose.backShoulder) * R::kUpperArm;
    j.backHand = j.backElbow + Dir(pose.backShoulder + pose.backElbow) * R::kForearm;
    return j;
}

/// One figure's drawing, with every colour tinted and shaded limbs behind.
class FigurePainter {
public:
    FigurePainter(Painter& p, const CharacterLook& look, Color tint) : p_(p), look_(look), tint_(tint) {}

    // Shade darkens the colour but leaves alpha, so back limbs stay as opaque as front ones; the
    // tint scales alpha too and can fade the whole figure.
    Color T(Color c, float shade = 1) const {
        return {c.r * shade * tint_.r, c.g * shade * tint_.g, c.b * shade * tint_.b, c.a * tint_.a};
    }

    void Arm(Vec2 shoulder, Vec2 elbow, Vec2 hand, float width, float shade) {
        const Color skin = T(look_.body.skin.color, shade);
        p_.DrawLine(shoulder, elbow, skin, width);
        p_.DrawLine(elbow, hand, skin, width * 0.9f);
        p_.FillCircle(elbow, width * 0.5f, skin);
        // The band sits on the forearm, just short of the wrist.
        const Vec2 a = Vec2::Lerp(elbow, hand, 0.55f), b = Vec2::Lerp(elbow, hand, 0.8f);
        p_.DrawLine(a, b, T(look_.body.armbands.color, shade), width * 1.12f);
        p_.FillCircle(hand, width * 0.55f, skin);
    }

    void Leg(Vec2 hip, Vec2 knee, Vec2 foot, float width, float shade) {
        const Color skin = T(look_.body.skin.color, shade);
        // Long shorts over the thigh, then the bare shin and a white sock.
        p_.DrawLine(knee, foot, skin, width * 0.82f);
        p_.DrawLine(Vec2::Lerp(knee, foot, 0.72f), foot, T(Colors::White, shade * 0.96f), width * 0.86f);
        p_.DrawLine(hip, Vec2::Lerp(hip, knee, 1.08f), T(look_.body.pants.color, shade), width * 1.25f);
        p_.FillCircle(hip, width * 0.62f, T(look_.body.pants.color, shade));
        // The width doubles as the mark of the front leg: DrawFigure passes 0.16 for the front and
        // 0.15 for the back, and new widths must stay on either side of 0.155.
        Shoe(foot, shade, width > 0.155f);
    }

    void Shoe(Vec2 foot, float shade, bool front) {
        const Vec2 size = front ? Vec2{0.25f, 0.1f} : Vec2{0.23f, 0.09f};
        const Vec2 c = foot + Vec2{0.06f, 0.02f};
        p_.FillRoundedRect(Rect::FromCenter(c, size), 0.045f, T(look_.body.shoes.color, shade));
        p_.FillRoundedRect(Rect::FromCenter(c + Vec2{-0.02f, 0.012f}, {size.x * 0.55f, size.y * 0.42f}), 0.018f,
                           T(look_.body.shoesFill.color, shade));
        p_.FillRect(Rect::FromCenter(c + Vec2{0, -size.y * 0.42f}, {size.x * 0.96f, 0.022f}), T(Colors::White, shade));
    }

    void Torso(const Joints& j, float lean) {
        const Vec2 mid = (j.hip + j.shoulder) * 0.5f;
        const LookLayer& jersey = look_.body.jersey;
        const LookLayer& graphic = look_.body.jerseyGraphics;
        if (jersey.picture.texture) {
            p_.Push();
            p_.Translate(mid + Vec2{0, 0.04f});
            p_.Rotate(-lean);
            p_.DrawSprite(jersey.picture, T(jersey.color));
            // A graphic is shown only over a pictured jersey; the plain torso below leaves it out.
            if (graphic.picture.texture) p_.DrawSprite(graphic.picture, T(graphic.color));
            p_.Pop();
        } else {
            p_.FillRotatedRect(mid + Vec2{0, 0.03f}, {0.34f, CharacterRig::kShoulderY - CharacterRig::kHipY}, -lean,
                               T(jersey.color));
        }
    }

    void Head(Vec2 neck, float scale) {
        const float r = CharacterRig::kHeadRadius * scale;
        // The centre rises with the radius, so a larger head grows upward from the neck instead of
        // down over the chest.
        const Vec2 c = neck + Vec2{0.02f, r * 0.95f};
        p_.DrawLine(neck - Vec2{0, 0.05f}, c, T(look_.body.skin.color), 0.1f);
        const HeadLayers& h = look_.head;
        // The head picture alone decides: without it the plain head is drawn even if the hair or
        // hat has a picture.
        if (!h.head.picture.texture) {
            PlainHead(c, r, scale);
            return;
        }
        p_.Push();
        p_.Translate(c);
        p_.Scale({scale, scale});
        // Painted back to front, so the hair behind comes first and the hat last; layers without a
        // picture are skipped.
        for (const LookLayer* layer : {&h.hairBehind, &h.head, &h.headOutline, &h.mouth, &h.face, &h.hair, &h.eyes,
                                       &h.nose, &h.brows, &h.hat})
            if (layer->picture.texture) p_.DrawSprite(layer->picture, T(layer->color));
        p_.Pop();
    }

    // An undressed head: plain shapes in the layers' colours.
    void PlainHead(Vec2 c, float r, float s) {
        const HeadLayers& h = look_.head;
        p_.FillCircle(c, r, T(h.head.color));
        // The hair arc is slightly larger than the head, and the smaller circle painted next
        // leaves it showing as a rim.
        p_.FillArc(c, r * 1.03f, 20, 200, T(h.hair.color));
        p_.FillCircle(c + Vec2{0.02f, -0.02f} * s, r * 0.8f, T(h.head.color));
        const Vec2 eye = c + Vec2{r * 0.5f, r * 0.18f};
        p_.FillEllipse(eye, Vec2{0.045f, 0.035f} * s, T(Colors::White));
        p_.FillCircle(eye + Vec2{0.012f, 0}, 0.022f * s, T(h.eyes.color));
        p_.DrawLine(eye + Vec2{-0.05f, 0.06f} * s, eye + Vec2{0.05f, 0.07f} * s, T(h.brows.color), 0.025f * s);
        p_.DrawLine(c + Vec2{r * 0.35f, -r * 0.45f}, c + Vec2{r * 0.75f, -r * 0.4f}, T(h.mouth.color), 0.025f * s);
        p_.FillEllipse(c + Vec2{-r * 0.15f, 0}, Vec2{0.04f, 0.06f} * s, T(h.face.color, 0.9f));
    }

private:
    Painter& p_;
    const CharacterLook& look_;
    Color tint_;
};

}  // namespace

CharacterLook::CharacterLook() {
    // Taking the skin from the body makes an undressed head match the bare arms.
    const Color skin = body.skin.color;
    head.head.color = skin;
    head.face.color = skin;
    head.hair.color = Color::RGB(40, 30, 25);
    head.brows.color = Color::RGB(40, 30, 25);
    head.eyes.color = Color::RGB(50, 35, 25);
    head.mouth.color = Color::RGB(150, 60, 60);
}

// Works on the eased pose and ignores flipped, so a caller that needs the shown side mirrors x
// itself.
Vec2 CharacterRig::FrontHand() const { return SolveFrontArm(pose_).hand; }
Vec2 CharacterRig::FrontHandOf(const CharacterPose& pose) { return SolveFrontArm(pose).hand; }

void CharacterRig::DrawFigure(Painter& p, const CharacterLook& look, const CharacterPose& pose, float headScale,
                              bool flipped, Color tint) {
    const Joints j = Solve(pose);
    FigurePainter f(p, look, tint);
    // The mirroring holds for the whole figure and is undone by the Pop at the end, so it does not
    // leak into what the caller draws next.
    p.Push();
    if (flipped) p.Scale({-1, 1});
    // Back limbs first, in shade, so the body covers them.
    f.Arm(j.shoulder, j.backElbow, j.backHand, 0.1f, 0.82f);
    f.Leg(j.hip, j.backKnee, j.backFoot, 0.15f, 0.82f);
    f.Torso(j, pose.lean);
    f.Leg(j.hip, j.frontKnee, j.frontFoot, 0.16f, 1);
    f.Head(j.neck, headScale);
    // Last, so that the front arm passes over jersey and face.
    f.Arm(j.shoulder, j.frontElbow, j.frontHand, 0.11f, 1);
    p.Pop();
}

void CharacterRig::Draw(Painter& p, const Camera&) {
    const float headScale = head ? head->transform().localScale().y : 1.f;
    DrawFigure(p, look, pose_, headScale, flipped, color);
}

PlayerVisual& AttachPlayerVisual(CharacterRig& rig, BallDressing* ball) {
    GameObject& obj = rig.gameObject();
    auto& head = obj.AddComponent<HeadVisual>();
    // The components point into rig.look, so the rig must outlive their use of it.
    head.layers = &rig.look.head;
    auto& visual = obj.AddComponent<PlayerVisual>();
    visual.body = &rig.look.body;
    visual.headVisual = &head;
    visual.ballVisual = ball;
    return visual;
}

}  // namespace corvana
