#include "mechanics/ShotBlocker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/GameSounds.h"
#include "sound/GameVibrations.h"
#include "state/Stats.h"
#include "sound/VoiceOvers.h"
#include "mechanics/Ball.h"
#include "mechanics/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Random.h"

namespace corvana {

namespace {

/// Reads and marks the Ball component itself; no replay marker or flicker.
struct BallComponentHooks : ShotBlockerHooks {
    std::optional<BlockableBall> ReadBall(GameObject& obj) override {
        const Ball* b = obj.GetComponent<Ball>();
        if (!b) return std::nullopt;
        return BlockableBall{b->didScore, b->wasBlocked, b->canBeBlocked, b->isTipoff, b->wasDunked};
    }
    void SetWasBlocked(GameObject& obj) override {
        if (Ball* b = obj.GetComponent<Ball>()) b->wasBlocked = true;
    }
};

ShotBlockerHooks& Plain() {
    static BallComponentHooks plain;
    return plain;
}

}  // namespace

void ShotBlocker::Start() {
    if (!bc2D) bc2D = GetComponent<BoxCollider2D>();
}

ShotBlockerHooks& ShotBlocker::Hooks() const { return hooks ? *hooks : Plain(); }

float ShotBlocker::GetDistanceToHoop(float hoopPosX) const {
    return std::fabs(transform().position().x - hoopPosX);
}

bool ShotBlocker::StaysOnItsSide(float hoopPosX) const {
    const Transform* holder = transform().parent();
    if (!holder) return false;
    // The box's x is its holder's plus its offset scaled and turned by the
    // holder's: at most |x offset| plus |y offset| times |sin|, which is at
    // most the turn in radians. The slack is far beyond the rounding.
    const Vec2 at = holder->position();
    const Vec2 scale = holder->lossyScale();
    const Vec2 offset = transform().localPosition();
    const float sinBound = std::min(1.f, std::fabs(holder->rotation()) * (std::numbers::pi_v<float> / 180));
    const float far = std::fabs(at.x - hoopPosX);
    const float reach = std::fabs(offset.x * scale.x) + std::fabs(offset.y * scale.y) * sinBound +
                        1e-3f * (1 + far + std::fabs(hoopPosX));
    // Any NaN on the way fails both tests, so the exact distance decides.
    return wideShotBlocker ? far + reach < 1 : far - reach >= 1;
}

void ShotBlocker::SetSize() {
    if (!opponentHoop || !bc2D) return;
    const float hoopPosX = opponentHoop->transform().position().x;
    // Only which side of the 1-unit line the box is on matters. Its own world
    // pose, worked out afresh after every physics step and read by nothing
    // else, is needed only near that line: elsewhere the holder's pose tells.
    if (StaysOnItsSide(hoopPosX)) return;
    const float d = GetDistanceToHoop(hoopPosX);
    if (d < 1 && !wideShotBlocker) {
        bc2D->SetSize(pc && pc->isComputer ? kWideComputerSize : kWidePersonSize);
        wideShotBlocker = true;
    } else if (d >= 1 && wideShotBlocker) {
        bc2D->SetSize(kNormalSize);
        wideShotBlocker = false;
    }
}

void ShotBlocker::OnTriggerEnter2D(Collider2D& other) {
    if (!pc || !other.gameObject().CompareTag("Ball")) return;
    const std::optional<BlockableBall> flags = Hooks().ReadBall(other.gameObject());
    if (!flags) return;
    if (flags->didScore || pc->grounded || flags->wasBlocked || !flags->canBeBlocked || flags->isTipoff) return;
    // A character never deflects its own fresh shot or a rebound it just lost.
    if (pc->timeWithoutBall <= 2) return;
    Block(other.gameObject(), *flags);
}

ShotBlocker::Deflection ShotBlocker::Deflect(int roll, Vec2 bv, Vec2 dv, bool facingRight, bool defenderIsPlayer2,
                                             bool shooterIsComputer, bool dunked) {
    float k, c;
    bool block = true;
    if (roll >= 76) {
        k = -0.65f, c = 1.35f;
    } else if (roll >= 61) {
        k = -0.30f, c = 1.25f;
    } else if (roll >= 46) {
        k = -0.35f, c = 1.25f;
    } else if (roll >= 31) {
        k = -0.15f, c = 1.25f;
    } else if (roll >= 16) {
        k = 0.15f, c = 1.40f, block = false;
    } else {
        k = shooterIsComputer ? 0.35f : 0.75f, c = 1.35f, block = false;
    }
    float t = k * bv.x;
    if ((!defenderIsPlayer2 && !facingRight && t > 0) || (defenderIsPlayer2 && facingRight && t < 0)) {
        t = -t;
        block = false;
    }
    float vx = 0.75f * dv.x + t;
    // The ball always leaves in the defender's facing direction.
    vx = facingRight ? std::max(vx, 1.75f) : std::min(vx, -1.75f);
    const float vy = dunked ? 15.f : 0.25f * dv.y + c * bv.y;
    return {{vx, vy}, block};
}

void ShotBlocker::Block(GameObject& ball, const BlockableBall& flags) {
    auto* ballBody = ball.GetComponent<Rigidbody2D>();
    if (!ballBody || !pc) return;
    Rigidbody2D* body = pc->rig2D ? pc->rig2D : pc->GetComponent<Rigidbody2D>();
    const Vec2 dv = body ? body->velocity() : Vec2{};
    const bool shooterIsComputer = pc->opponent && pc->opponent->isComputer;
    const Deflection out = Deflect(Random::Range(0, 100), ballBody->velocity(), dv, pc->IsFacingRight(),
                                   pc->isPlayer2, shooterIsComputer, flags.wasDunked);

    GameSounds* sounds = GameSounds::GetInstance();
    if (flags.wasDunked && sounds) sounds->Play_dunk();
    ballBody->SetVelocity(out.velocity);
    Hooks().SetWasBlocked(ball);
    if (sounds) sounds->Play_BlockSound();

    const bool isUser = !pc->isComputer;
    if (isUser) ++Stats::numBlocks;
    GameVibrations* vibrations = GameVibrations::Instance();
    if (out.isBlock) {
        if (voiceOvers) voiceOvers->PlayBlocked(isUser);
        if (vibrations) vibrations->PlayBigBlock();
    } else {
        if (voiceOvers) voiceOvers->PlayTipped(isUser);
        if (vibrations) vibrations->PlayTipped();
    }
    Hooks().MarkGoodMoment();
    Hooks().FlickerDrawnBall();
}

}  // namespace corvana
