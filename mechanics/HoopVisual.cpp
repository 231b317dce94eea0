/*
 * Draws the basket in two layers and animates it. HoopVisual paints pole, board and the ring
 * behind, and jitters its own transform while a shake lasts; HoopFrontRenderer paints the net, the
 * front of the ring and the star burst. The front layer takes its cues from animator triggers:
 * Update consumes them and restarts a clock, and Draw computes the sway or burst from that clock
 * alone.
 */
#include "mechanics/HoopVisual.h"

#include <cmath>
#include <iterator>

#include "mechanics/CourtLayout.h"
#include "mechanics/Hoop.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SameBits.h"
#include "platform/Time.h"

namespace corvana {

// ---------------------------------------------------------------- HoopVisual

void HoopVisual::OnEnable() { originalPos = transform().localPosition(); }

// Offsets are taken from originalPos and not from the current place, so a shake cannot drift.
// Moving the transform by other means is undone here on the next frame.
void HoopVisual::Update() {
    if (shakeDuration > 0) {
        // A random point inside the unit disc.
        Vec2 p;
        // Draws from the square until a point falls inside the disc, which takes fewer than two
        // tries on average and favours no diagonal.
        do p = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
        while (p.SqrLength() > 1);
        gameObject().transform().SetLocalPosition(originalPos + p * shakeAmount);
        shakeDuration -= Time::deltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0;
        // At rest it mostly is where it rests already; a set would mark it moved.
        Transform& t = gameObject().transform();
        if (!SameBits(t.localPosition(), originalPos)) t.SetLocalPosition(originalPos);
    }
}

// Replaces a running shake, even a stronger one: a backboard hit of 1 and 0.045 cuts short a rim
// shake of 2 and 0.065.
void HoopVisual::Shake(float duration, float amount) {
    shakeDuration = duration;
    shakeAmount = amount;
}

void HoopVisual::Draw(Painter& p, const Camera&) {
    using namespace CourtLayout;
    const float s = side;
    const float boardFront = kBackboardFrontX, boardBack = kBackboardFrontX + kBackboardThickness;
    // Drawing is relative to the ring's centre at the origin, so the floor's height is converted
    // from court coordinates.
    const float floorY = kFloorTopY - kHoop.y;

    // Pole from the floor up behind the board, with its arm.
    const Color pole = Tinted(backboardStand.color);
    float poleX = s * kPoleOffsetX;
    float armY = kBackboardAboveRim * 0.45f;
    p.FillRect(Rect::FromCenter({poleX, (floorY + armY) / 2}, {0.16f, armY - floorY}), pole);
    p.DrawLine({s * boardBack, armY}, {poleX, armY}, pole, 0.1f);
    p.DrawLine({s * boardBack, armY - 0.35f}, {poleX, armY + 0.2f}, pole, 0.06f);
    p.FillRect(Rect::FromCenter({poleX, floorY + 0.06f}, {0.5f, 0.12f}), pole);
    // The padded base of the pole carries the side's emblem.
    const Rect pad = Rect::FromCenter({poleX, floorY + 0.55f}, {0.5f, 0.8f});
    p.FillRoundedRect(pad, 0.08f, Tinted(backboardGraphicOutline.color));
    backboardGraphic.sprite.Draw(p, Rect::FromCenter(pad.center(), {0.4f, 0.4f}), Tinted(backboardGraphic.color));

    // Backboard seen edge-on, with the shooter's square above the ring.
    float x0 = std::min(s * boardFront, s * boardBack), x1 = std::max(s * boardFront, s * boardBack);
    // x0 and x1 were sorted because multiplying by side can swap front and back, and the width
    // must stay positive.
    Rect board{x0, -kBackboardBelowRim, x1 - x0, kBackboardBelowRim + kBackboardAboveRim};
    backboard.sprite.Draw(p, board, Tinted(backboard.color));
    p.StrokeRect(board, Tinted(backboardOutline.color), 0.025f);
    // Spans 0.05 to 0.5 above the ring and sticks out 0.005 past the board on both sides.
    p.FillRect({x0 - 0.005f, 0.05f, x1 - x0 + 0.01f, 0.45f}, Tinted(rectangle.color));

    // Bracket and the back half of the ring.
    p.DrawLine({s * kRimHalfWidth, 0}, {s * boardFront, 0}, Tinted(rimConnector.color), 0.07f);
    p.StrokeEllipse({0, 0}, {kRimHalfWidth, 0.07f}, Tinted(rimBehind.color), 0.05f);
}

// ---------------------------------------------------------------- HoopFrontRenderer

void HoopFrontRenderer::Update() {
    // The clocks advance before the triggers are read, so a new sway or burst is drawn from time
    // 0.
    const float dt = Engine::Current().deltaTime();
    swayTime += dt;
    starsTime += dt;
    // Until a flag, a trigger or a kind has changed since the last look, no
    // trigger can be set: the look is out of the way of the usual frame.
    Animator* netAnim = net ? net->anim : nullptr;
    if (netAnim && (netSlotsOf_ != netAnim->Id() || netRevision_ != netAnim->flagRevision())) SwayOnNetTriggers(*netAnim);
    if (stars && (starSlotsOf_ != stars->Id() || starRevision_ != stars->flagRevision())) BurstOnStarTriggers(*stars);
}

namespace {
// Looks the names up once per animator and remembers its Id. The shared N makes a list of the
// wrong length a compile error.
template <size_t N>
void FindSlots(Animator& a, uint64_t& of, size_t (&at)[N], const char* const (&names)[N]) {
    if (of == a.Id()) return;
    for (size_t i = 0; i < N; ++i) at[i] = a.Slot(names[i]);
    of = a.Id();
}
}  // namespace

void HoopFrontRenderer::SwayOnNetTriggers(Animator& a) {
    static constexpr const char* kSways[] = {"SwishMiddle", "SwishBack", "Shake"};
    static constexpr float kStrength[] = {1, 1.3f, 0.5f};
    FindSlots(a, netSlotsOf_, netSlots_, kSways);
    // No early exit: every set trigger is consumed and the last one wins, so SwishMiddle together
    // with Shake sways at 0.5.
    for (size_t i = 0; i < std::size(kSways); ++i)
        if (a.ConsumeTriggerAt(netSlots_[i])) swayTime = 0, swayStrength = kStrength[i];
    // Read after the loop, so changes made by consuming count as seen already.
    netRevision_ = a.flagRevision();
}

void HoopFrontRenderer::BurstOnStarTriggers(Animator& a) {
    struct Burst { const char* trigger; Color color; int count; };
    static constexpr Burst kBursts[] = {
        {"Score2", Color::RGB(255, 214, 64), 8},      {"Score3", Color::RGB(255, 236, 120), 12},
        {"ScoreDunk", Color::RGB(255, 140, 60), 12},  {"Score2Enemy", Color::RGB(200, 210, 230), 6},
        {"Score3Enemy", Color::RGB(200, 210, 230), 9},
    };
    // Must keep the order of kBursts, since a slot's index also selects the colour and count.
    static constexpr const char* kNames[] = {kBursts[0].trigger, kBursts[1].trigger, kBursts[2].trigger,
                                             kBursts[3].trigger, kBursts[4].trigger};
    FindSlots(a, starSlotsOf_, starSlots_, kNames);
    for (size_t i = 0; i < std::size(kBursts); ++i)
        if (a.ConsumeTriggerAt(starSlots_[i])) {
            starsTime = 0;
            starsColor = kBursts[i].color;
            starsCount = kBursts[i].count;
            lastStars = kBursts[i].trigger;
        }
    starRevision_ = a.flagRevision();
}

void HoopFrontRenderer::Draw(Painter& p, const Camera&) {
    using namespace CourtLayout;
    // Net: strings from the ring down to a narrower bottom, swaying after a swish.
    float sway = swayTime < 1.2f ? swayStrength * 0.12f * std::exp(-3 * swayTime) * std::sin(swayTime * 18) : 0;
    // The stretch is greatest at time 0, while the sway starts at zero through its sine. By 1.2 s
    // both have faded to a few thousandths, so the cut does not show.
    float stretch = swayTime < 1.2f ? swayStrength * 0.1f * std::exp(-4 * swayTime) : 0;
    // Six gaps, hence seven strings, as the loop includes both ends.
    const int strings = 6;
    const float top = kRimHalfWidth, bottom = kRimHalfWidth * 0.55f, depth = kNetDepth + stretch;
    Color net = Tinted(netBase.color);
    for (int i = 0; i <= strings; ++i) {
        float t = static_cast<float>(i) / strings;
        float xt = -top + 2 * top * t, xb = -bottom + 2 * bottom * t + sway;
        p.DrawLine({xt, 0}, {xb, -depth}, net, 0.022f);
        // Diagonal knots toward the mirrored string give the mesh.
        float xcb = -bottom + 2 * bottom * (1 - t) + sway;
        p.DrawLine({xt, 0}, {(xt + xcb) / 2, -depth * 0.5f}, net.WithAlpha(net.a * 0.6f), 0.016f);
    }
    for (int row = 1; row <= 3; ++row) {
        float f = row / 3.f;
        // Row 1 is 0.85 of the ring's half width and row 3 is 0.55. Scaling the sway by f keeps
        // the rows on the slanted strings.
        float half = top + (bottom - top) * f;
        p.DrawLine({-half + sway * f, -depth * f}, {half + sway * f, -depth * f}, net, 0.02f);
    }
    // Front of the ring over the net, with a darker edge.
    p.FillArc({0, 0}, kRimHalfWidth + 0.012f, 180, 180, Tinted(rimOutline.color), kRimHalfWidth - 0.062f);
    // The outline beneath is 0.012 wider on both edges of this band, so it must be painted first.
    p.FillArc({0, 0}, kRimHalfWidth, 180, 180, Tinted(rimFront.color), kRimHalfWidth - 0.05f);
    // Round caps cover the cut ends of the arc.
    p.FillEllipse({-kRimHalfWidth, 0}, {kRimEdgeRadius, kRimEdgeRadius}, Tinted(rimFront.color));
    p.FillEllipse({kRimHalfWidth, 0}, {kRimEdgeRadius, kRimEdgeRadius}, Tinted(rimFront.color));

    // Star burst over the basket after a counted ball.
    if (starsTime < 0.9f && starsCount > 0) {
        // Progress from 0 to 1. At 0.45 s it is 0.5: radius 0.85, half transparent, star size
        // 0.0675.
        float t = starsTime / 0.9f;
        float r = 0.3f + 1.1f * t;
        Color c = Tinted(starsColor.WithAlpha(1 - t));
        for (int i = 0; i < starsCount; ++i) {
            // Spaces the stars evenly, 45 degrees apart for eight; the side term turns the pattern
            // differently for each side.
            float a = (static_cast<float>(i) / starsCount) * 6.2831853f + side * 0.3f;
            Vec2 at{std::cos(a) * r, 0.5f + std::sin(a) * r * 0.8f};
            float size = 0.09f * (1 - 0.5f * t);
            // Eight corners alternate between 1.6 sizes out along the axes and half a size on the
            // diagonals, giving a four-pointed star.
            p.FillPolygon({at + Vec2{0, size * 1.6f}, at + Vec2{size * 0.5f, size * 0.5f}, at + Vec2{size * 1.6f, 0},
                           at + Vec2{size * 0.5f, -size * 0.5f}, at + Vec2{0, -size * 1.6f},
                           at + Vec2{-size * 0.5f, -size * 0.5f}, at + Vec2{-size * 1.6f, 0},
                           at + Vec2{-size * 0.5f, size * 0.5f}},
                          c);
        }
    }
}

}  // namespace corvana
