/*
 * Leads the user through moving, jumping, shooting and the layup with short messages and sliding
 * thumb pictures. Begin gives the movement hint, and the routines for game events then advance the
 * lesson, using latches and counters kept between calls to decide which step an event triggers.
 * ThumbSlide does the movement when it receives "SlideIn" or "SlideOut". TutorialCompleted ends
 * the lesson, either with a scrimmage or with the completion panel.
 */
#include "match/Tutorial.h"

#include "match/GameController.h"
#include "online/EventContrl.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "state/AppData.h"
#include "state/SessionVars.h"

namespace corvana {

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
}  // namespace

void Tutorial::Start() { StartRoutine(Begin()); }

// This clock starts with EnteredUnderHoop and is what JumpBlocked checks.
void Tutorial::FixedUpdate() {
    if (enteredUnderHoop) timeSinceEnteredUnderHooop += Time::deltaTime();
}

void Tutorial::Update() { seconds += Time::deltaTime(); }

void Tutorial::Slide(const Ref<GameObject>& thumb, const char* message) {
    if (GameObject* t = thumb.Get()) {
        t->SetActive(true);
        t->SendMessage(message);
    }
}

Routine Tutorial::Begin() {
    Show(leftThumb, false);
    Show(rightThumb, false);
    Show(messageBox, false);
    if (Text* t = messageText.Get()) t->SetText("");
    co_await WaitForSeconds(0.1f);
    Slide(leftThumb, "SlideIn");
    co_await WaitForSeconds(0.5f);
    Show(messageBox, true);
    Say("使用左侧方向键控制移动");
    if (TolvinStudio::AppData::Instance().IsTutorial) EventContrl::Event("self_number", {{"game_in", "引导1"}});
}

// An empty term shrinks the box and hides it, a new term writes the text and pops the box, and a
// repeat of the last term does nothing.
Routine Tutorial::SetMessage(std::string newTerm) {
    GameObject* box = messageBox.Get();
    if (newTerm.empty()) {
        if (box) Tween::Scale(*box, {0.25f, 0.25f}, 0.16f, Ease::InQuad);
        co_await WaitForSeconds(0.14f);
        Show(messageBox, false);
        co_return;
    }
    if (newTerm == prevTerm) co_return;
    if (Text* t = messageText.Get()) t->SetText(newTerm);
    StartRoutine(TweenMessageBox());
    prevTerm = std::move(newTerm);
}

// Overshoots to 1.08 and settles at 1. The box is fetched again after the wait because it may be
// gone by then.
Routine Tutorial::TweenMessageBox() {
    if (GameObject* box = messageBox.Get()) Tween::Scale(*box, {1.08f, 1.08f}, 0.16f, Ease::OutQuad);
    co_await WaitForSeconds(0.14f);
    if (GameObject* box = messageBox.Get()) Tween::Scale(*box, {1, 1}, 0.16f, Ease::InQuad);
}

Routine Tutorial::EnteredUnderHoop() {
    if (enteredUnderHoop) co_return;
    // Set before the first wait, so a second entry during the waits returns at once.
    enteredUnderHoop = true;
    co_await WaitForSeconds(1.f);
    Say("");
    co_await WaitForSeconds(0.5f);
    Show(messageBox, true);
    Say("长按右侧按键控制跳跃");
    Slide(rightThumb, "SlideIn");
}

Routine Tutorial::JumpBlocked() {
    // Blocks in the first 3 s under the hoop are not counted.
    if (timeSinceEnteredUnderHooop < 3) co_return;
    // Only the first counted block goes on: one at 2.5 s is ignored, one at 3.2 s runs the step,
    // and later ones return here.
    if (++numJumpBlocks != 1) co_return;
    Slide(leftThumb, "SlideOut");
    Slide(rightThumb, "SlideOut");
    co_await WaitForSeconds(1.f);
    Say("");
    co_await WaitForSeconds(0.5f);
    Show(messageBox, true);
    Say("球员头顶显示了当前体力值");
    co_await WaitForSeconds(3.f);
    Show(leftThumb, false);
    Say("");
    if (GameController* gc = gameController.Get()) gc->StartRoutine(gc->NewTutorialPlay());
}

Routine Tutorial::GotBall() {
    if (gotBall) co_return;
    gotBall = true;
    co_await WaitForSeconds(0.5f);
    Show(messageBox, true);
    Say("长按右侧按键跳跃投球");
    Slide(rightThumb, "SlideIn");
}

// The first shot clears the message after 3 s, and the second brings the release hint after half a
// second.
Routine Tutorial::ShotBall() {
    ++numShots;
    if (numShots == 1) {
        co_await WaitForSeconds(3.f);
        Say("");
        co_await WaitForSeconds(0.5f);
    } else {
        co_await WaitForSeconds(0.5f);
    }
    if (numShots == 2) {
        Show(messageBox, true);
        Say("在跳跃最高点松手最容易进球");
    }
}

// The first made shot sends the right thumb away, the third suggests a layup, and the fourth, if
// it is a layup, shows the stamina advice for 3 s.
Routine Tutorial::MadeShot(bool isLayup) {
    ++numMadeShots;
    if (numMadeShots == 1) {
        Slide(rightThumb, "SlideOut");
    } else if (numMadeShots == 3) {
        co_await WaitForSeconds(0.25f);
        Show(messageBox, true);
        Say("运球到篮筐下 尝试三步上篮");
    } else if (numMadeShots == 4 && isLayup) {
        Say("");
        co_await WaitForSeconds(0.5f);
        Show(messageBox, true);
        Say("比赛时要注意保持最佳体力");
        co_await WaitForSeconds(3.f);
        Say("");
    }
}

// With isfirst the lesson moves on to a scrimmage and IsTutorial stays set; otherwise the flag is
// cleared and the completion panel shown.
Routine Tutorial::TutorialCompleted(bool isfirst) {
    if (isfirst) {
        co_await WaitForSeconds(0.005f);
        if (GameController* gc = gameController.Get()) gc->NewScrimmageGame();
        co_return;
    }
    co_await WaitForSeconds(0.25f);
    TolvinStudio::AppData::Instance().IsTutorial = false;
    Show(tutorialComplete, true);
    EventContrl::Event("self_number", {{"game_complete", "引导1"}});
}

// ---------------------------------------------------------------- ThumbSlide

void ThumbSlide::Awake() {
    // The rest position is taken once, at the first slide, so a later slide that interrupts
    // another does not mistake a midway position for it.
    auto remember = [this] {
        if (!haveRest_) {
            rest_ = transform().localPosition();
            haveRest_ = true;
        }
    };
    OnMessage("SlideIn", [this, remember] {
        remember();
        Tween::Kill(gameObject());
        transform().SetLocalPosition(rest_ + offscreenOffset);
        Tween::MoveLocal(gameObject(), rest_, seconds, Ease::OutQuad);
    });
    OnMessage("SlideOut", [this, remember] {
        remember();
        // The old tween is killed so that two do not pull at the position; the thumb leaves from
        // wherever it is.
        Tween::Kill(gameObject());
        Tween::MoveLocal(gameObject(), rest_ + offscreenOffset, seconds, Ease::InQuad);
    });
}

// ---------------------------------------------------------------- ReplayTutorialButton

void ReplayTutorialButton::OnClick() {
    // The other mode flags are cleared so that only the tutorial is requested when the scene
    // loads.
    if (SessionVars* s = SessionVars::Instance()) {
        s->twoPlayerMode = false;
        s->goToScrimmage = false;
        s->goToPractice = false;
        s->goToTutorial = true;
    }
    // Undoes a stopped clock, since the tutorial's waits are scaled.
    Time::SetTimeScale(1);
    gameObject().engine().LoadScene(scene);
}

}  // namespace corvana
