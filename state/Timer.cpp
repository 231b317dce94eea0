/*
 * Counts game seconds through a repeating "CountSeconds" message that runs while the component is
 * enabled, and messages notifyObject once no time is left.
 */
#include "state/Timer.h"

#include "platform/GameObject.h"
#include "state/VandrelUtils.h"

namespace corvana {

Timer::Timer() {
    // The repeat and its cancel name the tick by this same string, so the three must match.
    OnMessage("CountSeconds", [this] { CountSeconds(); });
}

Text* Timer::Label() {
    if (!timeText) timeText = GetComponent<Text>();
    return timeText.Get();
}

void Timer::Start() { Label(); }

void Timer::OnEnable() { InvokeRepeating("CountSeconds", 1, 1); }

void Timer::OnDisable() { CancelInvoke("CountSeconds"); }

void Timer::SetSecondsToWait(int seconds, int intVal) {
    intValPassed = intVal;
    waitSeconds = seconds;
    secondsWaited = 0;
    if (Text* t = Label()) t->SetText(VandrelUtils::GetTimeFromSeconds(seconds));
}

void Timer::CountSeconds() {
    // A wait of 0 means idle: no label change and no message.
    if (waitSeconds == 0) return;
    ++secondsWaited;
    const int remaining = waitSeconds - secondsWaited;
    if (remaining > 0) {
        if (Text* t = Label()) t->SetText(VandrelUtils::GetTimeFromSeconds(remaining));
    } else if (GameObject* o = notifyObject.Get()) {
        o->SendMessage("TimerComplete", intValPassed);
    }
}

}  // namespace corvana
