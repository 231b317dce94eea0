/*
 * Turns contacts between a character's zones and the ball into possession. Trigger entries, and a
 * timed poll in the feet zone, lead to GetTheBall, which refuses first, then settles statistics
 * and feedback, hands the ball to the character and destroys the loose object. Contact with a
 * tagged body trigger leads instead to TryToSteal, where possession passes straight between the
 * two characters. The attach functions set the zone flags and pointers that all of this reads.
 */
#include "mechanics/BallCatcher.h"

#include "sound/GameSounds.h"
#include "sound/GameVibrations.h"
#include "state/Stats.h"
#include "sound/VoiceOvers.h"
#include "mechanics/Ball.h"
#include "mechanics/BallVisual.h"
#include "mechanics/Court.h"
#include "mechanics/CourtLayout.h"
#include "mechanics/PlayerController.h"
#include "mechanics/SprintBar.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Time.h"

namespace corvana {

namespace {
constexpr float kInterceptionAge = 0.55f;

void Vibrate(void (GameVibrations::*hook)()) {
    if (GameVibrations* v = GameVibrations::Instance()) (v->*hook)();
}
}  // namespace

void BallCatcher::Start() {
    if (!gameSounds) gameSounds = GameSounds::GetInstance();
    if (!whatIsBall) whatIsBall = BallLayersMask();
}

void BallCatcher::FixedUpdate() {
    // Only the feet zone polls; the others leave the engine's fixed-step list.
    if (!isLow) return Component::FixedUpdate();
    if (!pc || pc->hasBall || !pc->IsGrounded()) return;
    // The timer stands still, without being reset, while the character holds the ball or is in the
    // air. At 0.2 s it allows about five polls a second.
    checkOverlapTimer += Time::deltaTime();
    if (checkOverlapTimer < checkOverlapFreq) return;
    checkOverlapTimer = 0;
    // A ball lying still in the feet zone never enters it again.
    GameObject* current = pc->Match().CurrentBall();
    if (!current || current->IsMarkedForDestroy()) return;
    // A live component never changes object, and one found first stays first.
    Ball* ball = polledBall_.Get();
    // The address check replaces the cached Ball as soon as another ball becomes the current one.
    if (!ball || &ball->gameObject() != current) polledBall_ = ball = current->GetComponent<Ball>();
    if (ball && gameObject().engine().physics().OverlapCircle(transform().position(), 0.5f, whatIsBall))
        GetTheBall(*ball);
}

void BallCatcher::OnTriggerEnter2D(Collider2D& other) {
    if (!pc) return;
    const GameObject& o = other.gameObject();
    // A character cannot catch the ball it has only just let go of.
    if (pc->timeWithoutBall >= pc->bufferAfterShootingBall && o.CompareTag(Ball::TAG)) {
        if (Ball* ball = o.GetComponent<Ball>()) GetTheBall(*ball);
    } else if (isLow && o.CompareTag("UnderHoop")) {
        pc->isUnderHoop = true;
        if (!pc->isPlayer2 && pc->Match().InTutorial()) Hooks().TutorialEnteredUnderHoop();
    } else if (isMiddle && o.CompareTag("PlayerMiddle")) {
        TryToSteal();
    }
}

void BallCatcher::OnTriggerExit2D(Collider2D& other) {
    if (pc && isLow && other.gameObject().CompareTag("UnderHoop")) pc->isUnderHoop = false;
}

// A refusal has no side effects: every rule runs before the first statistic, sound or flag
// changes.
bool BallCatcher::GetTheBall(Ball& ball) {
    // aboutToBeDestroyed stops a second zone that touches the same ball from catching and counting
    // it again.
    if (!pc || ball.didScore || ball.aboutToBeDestroyed) return false;
    // Over the ring on its way down: goaltending.
    if (ball.isDirectlyAboveCylinder && !ball.canBeBlocked) return false;
    // Raised hands refuse a young ball once the character has been without one for more than 2 s.
    // A ball 0.4 s old is refused after 3 s without it, but passes this rule after 1.5 s.
    if (isHigh && ball.secondsAlive < kInterceptionAge && pc->timeWithoutBall > 2 && !ball.isTipoff) return false;
    if (isLow && !pc->IsGrounded()) return false;

    const bool isUser = !pc->isComputer;
    bool userRebound = false;
    // The tip-off test comes first, so a young tip-off ball is never counted. Otherwise age
    // decides: for a user, a catch at 0.5 s counts as a block and one at 0.6 s as a rebound.
    if (ball.isTipoff) {
        // A plain pick-up.
    } else if (ball.secondsAlive < kInterceptionAge) {
        if (isUser) ++Stats::numBlocks;
        if (GameSounds* s = gameSounds.Get()) s->Play_chime_2_beeps();
        if (VoiceOvers* v = voiceOvers.Get()) v->PlayInterceptedShot(isUser, Hooks().IsFemaleTournament());
        if (drawnBall) drawnBall->ShortFlicker();
        Vibrate(&GameVibrations::PlayBlockCatch);
    } else if (isUser) {
        ++Stats::numRebounds;
        userRebound = true;
    }

    pc->GetBall();

    const bool inAir = !pc->IsGrounded();
    Animator* anim = pc->anim;
    if (isLow) {
        if (anim) anim->SetTrigger("PickupBall");
    } else if (isMiddle) {
        if (anim) anim->SetTrigger("PickupBallMiddle");
        if (userRebound && inAir)
            if (VoiceOvers* v = voiceOvers.Get()) v->PlayGetsRebound();
    } else if (isHigh) {
        // A high catch in the air sets no trigger here.
        if (!inAir && anim) anim->SetTrigger("CatchOnGround");
        if (userRebound && inAir)
            if (VoiceOvers* v = voiceOvers.Get()) v->PlayGetsRebound();
    }

    // The character carries the ball now.
    ball.aboutToBeDestroyed = true;
    gameObject().engine().Destroy(ball.gameObject());
    return true;
}

// All conditions must hold together, and the limits are strict: an opponent who has held the ball
// for exactly 2.25 s still keeps it.
bool BallCatcher::CanSteal() const {
    if (!pc || !opponent || !pc->sprintBar || !opponent->sprintBar) return false;
    if (!pc->sprintBar->isFull || !opponent->sprintBar->isTired) return false;
    // A user's windup prevents the steal from its start; a computer's does so only once the timer
    // reaches 0.4.
    if (opponent->jumpShotWindingup && !opponent->isComputer) return false;
    if (!(opponent->jumpShotWindupTimer < 0.4f)) return false;
    if (!opponent->IsGrounded() || !(opponent->timeWithBall > 2.25f)) return false;
    if (!pc->IsGrounded()) return false;
    if (pc->isComputer && pc->Match().InScrimmage()) return false;
    return true;
}

void BallCatcher::TryToSteal() {
    if (!CanSteal()) return;
    const bool isUser = !pc->isComputer;
    if (isUser) ++Stats::numSteals;
    // The opponent is told of the loss before pc takes the ball. No loose Ball takes part, so the
    // rules in GetTheBall do not apply.
    opponent->BallStolen();
    if (drawnBall) drawnBall->ShortFlicker();
    pc->GetBall();
    if (pc->anim) pc->anim->SetTrigger("PickupBall");
    if (GameSounds* s = gameSounds.Get()) s->Play_chime_2_beeps();
    if (VoiceOvers* v = voiceOvers.Get()) v->PlayStolen(isUser, Hooks().IsFemaleTournament());
    Vibrate(&GameVibrations::PlayStolen);
}

// ---------------------------------------------------------------- wiring

void AttachCatchZones(PlayerController& pc, PlayerController* opponent, GameObject& lowZone,
                      GameObject& middleZone, GameObject& highZone, Court* court) {
    // The array order fixes the roles: index 0 is the feet zone, 1 the body and 2 the hands. An
    // existing BallCatcher is rewired rather than doubled, so a zone can be attached again.
    GameObject* zones[] = {&lowZone, &middleZone, &highZone};
    for (int i = 0; i < 3; ++i) {
        BallCatcher* c = zones[i]->GetComponent<BallCatcher>();
        if (!c) c = &zones[i]->AddComponent<BallCatcher>();
        c->isLow = i == 0;
        c->isMiddle = i == 1;
        c->isHigh = i == 2;
        c->pc = &pc;
        c->opponent = opponent;
        c->whatIsBall = BallLayersMask();
        // Without a court these pointers keep their values; a null drawnBall skips the flicker,
        // and null hooks fall back to CourtHooks::None().
        if (court) {
            c->drawnBall = court->ballVisual;
            c->hooks = court->hooks;
        }
        if (!c->voiceOvers) c->voiceOvers = pc.gameObject().engine().FindObjectOfType<VoiceOvers>();
    }
}

void AttachCatchZones(PlayerController& pc, PlayerController* opponent, Court* court) {
    using namespace CourtLayout;
    GameObject& root = pc.gameObject();
    Engine& engine = root.engine();
    const int layer = CourtLayers::kPlayerZoneIndex;
    // A child that already has the name is returned as it is, with its tag, layer, place and size
    // untouched, so a second call stacks no colliders.
    auto zone = [&](const char* name, const char* tag, Vec2 offset, Vec2 size) -> GameObject& {
        if (Transform* t = root.transform().Find(name)) return t->gameObject();
        GameObject& o = engine.CreateObject(name, &root);
        o.SetTag(tag);
        o.SetLayer(layer);
        o.transform().SetLocalPosition(offset);
        o.AddComponent<BoxCollider2D>(size, Vec2{}, true);
        return o;
    };
    GameObject& low = zone("CatchZoneLow", "Untagged", kLowZoneOffset, kLowZoneSize);
    GameObject& middle = zone("CatchZoneMiddle", "Untagged", kMiddleZoneOffset, kMiddleZoneSize);
    GameObject& high = zone("CatchZoneHigh", "Untagged", kHighZoneOffset, kHighZoneSize);
    // This trigger gets no catcher: its tag is what a body zone looks for before it tries to
    // steal.
    zone("PlayerMiddle", "PlayerMiddle", kPlayerMiddleOffset, kPlayerMiddleSize);
    AttachCatchZones(pc, opponent, low, middle, high, court);
}

}  // namespace corvana
