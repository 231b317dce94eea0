/*
 * Plays the wide-miss phrase when an object tagged as a ball enters the trigger without having
 * been blocked, scored or touched the rim.
 */
#include "mechanics/OutOfBounds.h"

#include "sound/VoiceOvers.h"
#include "mechanics/Ball.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace corvana {

void OutOfBounds::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject().CompareTag(Ball::TAG)) return;
    Ball* ball = other.gameObject().GetComponent<Ball>();
    if (!ball || ball->wasBlocked || ball->didScore || ball->numRimHits != 0) return;
    if (VoiceOvers* v = voiceOvers.Get()) v->PlayNotEvenClose();
}

}  // namespace corvana
