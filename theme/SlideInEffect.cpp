/*
 * Slides an object between an offset position and its own place, with coroutines that start tweens
 * and wait alongside them. StartSequence has to record the three positions first, because SlideIn
 * and SlideOut move to them. isSlidIn holds the last direction taken, and a second flag turns away
 * SlideIn calls during an out-and-in replay.
 */
#include "theme/SlideInEffect.h"

#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace corvana {

namespace {

// One move at a time: a new one takes over from any still running.
void Move(GameObject& obj, Vec2 to, float seconds, Ease ease = Ease::Linear) {
    Tween::Kill(obj);
    Tween::MoveLocal(obj, to, seconds, ease);
}

}  // namespace

SlideInEffect::SlideInEffect() {
    OnMessage("SlideIn", [this] { StartRoutine(SlideIn()); });
    OnMessage("SlideOut", [this] { StartRoutine(SlideOut()); });
}

void SlideInEffect::Start() { StartRoutine(StartSequence()); }

Routine SlideInEffect::StartSequence() {
    // The position at Start counts as the slid-in place: from x 0 with xOffset 500, the panel
    // waits at 500 and its far exit is -500.
    originalLoc = transform().localPosition();
    startLocation = originalLoc + Vec2{xOffset, yOffset};
    slideOutLocation = originalLoc - Vec2{xOffset, yOffset};
    transform().SetLocalPosition(startLocation);
    if (Image* i = img.Get()) i->SetEnabled(true);
    if (slideInAtStart) {
        StartRoutine(SlideIn());
        co_return;
    }
    co_await WaitForSeconds(0.5f);
    if (!dontDeactivateAtTheStart) gameObject().SetActive(false);
}

Routine SlideInEffect::SlideIn() {
    if (slideOutAndInBecauseAlreadyShowing) co_return;
    if (!isSlidIn || !slideOutAndInIfAlreadyShowing) {
        isSlidIn = true;
        Move(gameObject(), originalLoc, time, Ease::OutExpo);
        co_return;
    }
    slideOutAndInBecauseAlreadyShowing = true;
    Move(gameObject(), startLocation, time / 2);
    // Lets the outward move finish; the next Move kills the running tween.
    co_await WaitForSeconds(time / 2);
    Move(gameObject(), originalLoc, time, Ease::OutExpo);
    co_await WaitForSeconds(time / 2);
    slideOutAndInBecauseAlreadyShowing = false;
}

Routine SlideInEffect::SlideOut() {
    if (!isSlidIn) co_return;
    // Cleared before the first wait, so a second SlideOut in the meantime returns at once.
    isSlidIn = false;
    co_await WaitForSeconds(0.1f);
    if (slideOutOtherSide) {
        Move(gameObject(), slideOutLocation, time / 2, Ease::OutSine);
        co_await WaitForSeconds(time / 2);
        // Killed before the position is set, or a tween on its last frame could write over the
        // reset.
        Tween::Kill(gameObject());
        transform().SetLocalPosition(startLocation);
    } else {
        Move(gameObject(), startLocation, time / 2);
    }
    if (dontAutoDeactivateOnSlideout) co_return;
    co_await WaitForSeconds(2);
    gameObject().SetActive(false);
}

}  // namespace corvana
