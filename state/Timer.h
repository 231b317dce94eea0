#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class GameObject;

/// A countdown label: shows the seconds left as "m:ss" (or "h:mm:ss") and,
/// once the wait is over, tells notifyObject "TimerComplete" with its int on
/// every tick until it is set again. Ticks every second of game time while
/// shown; hiding it pauses the count.
class Timer : public Component {
public:
    Ref<GameObject> notifyObject;
    /// The label; the text on this object when empty.
    Ref<Text> timeText;
    int waitSeconds = 0;
    int intValPassed = 0;
    int secondsWaited = 0;

    Timer();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetSecondsToWait(int seconds, int intVal);
    void CountSeconds();

private:
    Text* Label();
};

}  // namespace corvana
