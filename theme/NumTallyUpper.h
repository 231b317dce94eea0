#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

/// A number text that counts up: by speed every 0.025 s, with a click per
/// step and a pulse at every multiple of 100 it lands on.
class NumTallyUpper : public Component {
public:
    static constexpr float kStepSeconds = 0.025f;
    /// The number text; the one on this object when empty.
    Ref<Text> text;

    void Awake() override;
    /// Counts from startNum to finishNum; a speed of 0 or less shows finishNum at once.
    void UpdateNum(int startNum, int finishNum, int speed, bool playSound);
    Routine AnimateTextNum(Ref<Text> t, int startNum, int finishNum, int speed, bool playSound);

private:
    RoutineId count_;
};

}  // namespace corvana
