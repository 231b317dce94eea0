/*
 * Turns a ball entering the net's trigger into one counted basket, then drives the stars and the
 * hoop shake from the result. The match director scores the ball first, and the points it returns
 * pick the star animation. A separate component keeps a zone's x position and a flag for player
 * contact.
 */
#include "mechanics/BasketTrigger.h"

#include "mechanics/Ball.h"
#include "mechanics/CourtLayout.h"
#include "mechanics/HoopVisual.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Random.h"

namespace corvana {

// Three points are tested before the dunk, so 3 with dunk set still gives a Score3 name. A dunk on
// the other side has no name of its own: 2, true, false gives "Score2Enemy".
const char* BasketTrigger::StarTrigger(int points, bool dunk, bool own) {
    if (points == 3) return own ? "Score3" : "Score3Enemy";
    if (dunk) return own ? "ScoreDunk" : "Score2Enemy";
    return own ? "Score2" : "Score2Enemy";
}

void BasketTrigger::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject().CompareTag(Ball::TAG)) return;
    Ball* ball = other.gameObject().GetComponent<Ball>();
    // didScore is set below, so a ball entering again is not counted twice.
    if (!ball || !ball->canScore || ball->didScore) return;

    ball->SetLayerByName(CourtLayers::kScoredBall);
    ball->didScore = true;
    ball->beingLayedUp = false;
    // Slowed so it drops gently through the net.
    if (Rigidbody2D* rb = other.gameObject().GetComponent<Rigidbody2D>()) rb->SetVelocity(rb->velocity() / 5.f);

    CourtHooks& director = gameController ? *gameController : CourtHooks::None();
    int points = director.BallInBasket(isEnemyBasket, ball->numRimHits, ball->wasBlocked);
    // With two players, both baskets use the own-side stars.
    bool own = !isEnemyBasket || director.TwoPlayerMode();
    const char* trigger = StarTrigger(points, points != 3 && director.IsDunkTriggered(), own);
    if (starParticles) starParticles->SetTrigger(trigger);
    if (hoopVisual) hoopVisual->Shake(0.85f, 0.035f);
}

void BonusArea::Start() {
    posX = 3.3f;
    Vec2 p = transform().position();
    transform().SetPosition({posX, p.y});
}

void BonusArea::NewPosition() {
    posX = Random::Range(-4.1f, 5.8f);
    Vec2 p = transform().position();
    transform().SetPosition({posX, p.y});
}

void BonusArea::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) isTouchingPlayer = true;
}

void BonusArea::OnTriggerExit2D(Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) isTouchingPlayer = false;
}

}  // namespace corvana
