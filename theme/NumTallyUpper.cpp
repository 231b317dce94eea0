/*
 * Counts a number up in a coroutine that writes the text, waits one step and repeats. UpdateNum
 * keeps the routine's id in count_, which lets the next call find and stop a count still under
 * way. Whatever value the steps reach, the ending writes finishNum itself.
 */
#include "theme/NumTallyUpper.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/Tween.h"
#include "theme/Theme.h"

namespace corvana {
namespace {

void Click(Engine& engine) {
    if (GameObject* s = engine.Find(theme::kSoundPlayerName)) s->SendMessage("Play_light_click_2");
}

}  // namespace

void NumTallyUpper::Awake() {
    if (!text) text = GetComponent<Text>();
}

void NumTallyUpper::UpdateNum(int startNum, int finishNum, int speed, bool playSound) {
    // A newer count replaces one still running on the same text.
    if (count_ && gameObject().engine().RoutineRunning(count_)) StopRoutine(count_);
    count_ = StartRoutine(AnimateTextNum(text, startNum, finishNum, speed, playSound));
}

Routine NumTallyUpper::AnimateTextNum(Ref<Text> t, int startNum, int finishNum, int speed, bool playSound) {
    Engine& engine = gameObject().engine();
    if (Text* x = t.Get()) x->SetText(FormatN0(startNum));
    bool up = true;
    // The long long keeps i += speed from overflowing when finishNum is near the int limit. From 0
    // to 250 by 100, the loop shows 0, 100 and 200, and the code after it shows 250; a start above
    // the finish skips the loop.
    for (long long i = startNum; i <= finishNum && speed > 0; i += speed) {
        if (Text* x = t.Get()) x->SetText(FormatN0(i));
        co_await WaitForSeconds(kStepSeconds);
        if (playSound) Click(engine);
        if (i % 100 == 0)
            if (Text* x = t.Get()) {
                const float s = up ? 1.15f : 1.f;
                Tween::Scale(x->gameObject(), {s, s}, 0.05f, Ease::OutExpo);
                up = !up;
            }
    }
    if (playSound) Click(engine);
    if (Text* x = t.Get()) {
        // The pulses alternate between 1.15 and 1, so a count can end on the enlarged one; this
        // brings the text back to size.
        Tween::Scale(x->gameObject(), {1, 1}, 1, Ease::OutExpo);
        x->SetText(FormatN0(finishNum));
    }
}

}  // namespace corvana
