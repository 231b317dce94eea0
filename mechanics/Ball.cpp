#include "mechanics/Ball.h"

#include <algorithm>

#include "sound/GameSounds.h"
#include "mechanics/CourtLayout.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Time.h"

namespace corvana {

void Ball::LookUp() {
    PhysicsWorld& physics = gameObject().engine().physics();
    aboveRimLayer = physics.NameToLayer(CourtLayers::kAboveRimBall);
    readyToReboundLayer = physics.NameToLayer(CourtLayers::kReadyToRebound);
    rb = GetComponent<Rigidbody2D>();
}

// Looked up at creation as well: contacts of the first step arrive before Start.
void Ball::Awake() { LookUp(); }
void Ball::Start() { LookUp(); }

void Ball::FixedUpdate() {
    // The physics step integrates semi-implicitly, which drops a thrown ball
    // by g·dt·t/2 below its analytic arc; half a step of gravity on the
    // launch velocity cancels that, so the ball flies the arc it was given.
    // Nothing else happens here: the ball leaves the fixed-step list.
    Component::FixedUpdate();
    if (flightCorrected_) return;
    flightCorrected_ = true;
    if (rb) rb->SetVelocity(rb->velocity() - Vec2{0, Physics2D::gravity().y * rb->gravityScale() * Time::fixedDeltaTime() / 2});
}

bool Ball::IsOnLayer(const char* layerName) const {
    return gameObject().layer() == gameObject().engine().physics().NameToLayer(layerName);
}

void Ball::SetLayerByName(const char* layerName) {
    int layer = gameObject().engine().physics().NameToLayer(layerName);
    if (layer >= 0) gameObject().SetLayer(layer);
}

void Ball::Update() {
    float dt = Time::deltaTime();
    if (bounceSoundTimer < bounceSoundLength) bounceSoundTimer += dt;

    // A ball balanced on the rim: pushed gently after 10 s, lifted clear once after 20 s.
    if (secondsAlive > couldBeStuckOnRimTime + 10 && !movedToGetUnstuck) {
        transform().SetLocalPosition({0, 4});
        movedToGetUnstuck = true;
    } else if (secondsAlive > couldBeStuckOnRimTime && !movedToGetUnstuck) {
        if (rb) rb->AddForce({0.02f, 0});
    }

    secondsAlive += dt;

    if (isAboveRim) {
        aboveRimTimer += dt;
        if (aboveRimTimer >= aboveRimExpireTime) {
            aboveRimTimer = 0;
            if (readyToReboundLayer >= 0) gameObject().SetLayer(readyToReboundLayer);
        }
    }

    if (canBeBlocked && rb && rb->velocity().y <= -4 && !wasDunked) canBeBlocked = false;
}

void Ball::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().CompareTag("AboveRim")) {
        if (gameObject().layer() != readyToReboundLayer && !hitBehindBackBoard) {
            SetToCanScore();
            return;
        }
    }
    if (other.gameObject().CompareTag("DirectlyAboveCylinder")) isDirectlyAboveCylinder = true;
}

void Ball::OnTriggerExit2D(Collider2D& other) {
    if (other.gameObject().CompareTag("BehindBackBoard")) {
        SetToAsIfJustShot();
        hitBehindBackBoard = true;
    } else if (other.gameObject().CompareTag("DirectlyAboveCylinder")) {
        isDirectlyAboveCylinder = false;
    }
}

void Ball::SetToCanScore() {
    canScore = true;
    if (aboveRimLayer >= 0) gameObject().SetLayer(aboveRimLayer);
    isAboveRim = true;
}

void Ball::SetToAsIfJustShot() {
    SetLayerByName(CourtLayers::kBall);
    canBeBlocked = true;
    canScore = false;
    isAboveRim = false;
}

void Ball::OnCollisionEnter2D(const Collision2D& collision) {
    const GameObject* other = collision.gameObject;
    if (!other) return;
    StartRoutine(CollisionEntered(other->CompareTag("Player"), other->CompareTag("Rim"), other->CompareTag("Ground")));
}

Routine Ball::CollisionEntered(bool otherIsPlayer, bool otherIsRim, bool otherIsGround) {
    if (beingLayedUp && !otherIsPlayer && rb) rb->SetVelocity(rb->velocity() / 1.5f);

    if (gameObject().layer() == aboveRimLayer && !didScore && otherIsRim) {
        ++numRimHits;
        canBeBlocked = false;
        Ref<GameObject> self(gameObject());
        co_await WaitForSeconds(0.012f);
        // A catch zone may have taken the ball in the meantime.
        if (self && !self->IsMarkedForDestroy() && readyToReboundLayer >= 0) self->SetLayer(readyToReboundLayer);
        co_return;
    }
    if (otherIsGround) {
        if (bounceSoundTimer >= bounceSoundLength && bounceNum < bounceMaxNum) {
            float volume = std::max(1.f - 0.25f * static_cast<float>(bounceNum), 0.25f);
            if (!didScore) Hooks().VibrateBounce(bounceNum);
            if (GameSounds* sounds = gameSounds.Get()) sounds->Play_ball_dribble(volume);
            ++bounceNum;
            // A ball that reached the floor can no longer score.
            if (canScore) SetToAsIfJustShot();
        }
        co_return;
    }
    if (gameObject().layer() == readyToReboundLayer && !didScore && otherIsRim) ++numRimHits;
}

}  // namespace corvana
