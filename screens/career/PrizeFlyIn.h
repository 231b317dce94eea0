#pragma once
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

/// A collected prize icon that appears over a screen and flies to the top
/// bar's counter it fills: it chimes, waits 1 s, moves straight at its
/// target at a fixed speed and is gone 2.25 s after it appeared, whether or
/// not it arrived; then the bar counts its balances up.
class PrizeFlyIn : public Component {
public:
    enum Currency { CASH, XP, GOLD };
    static constexpr float kMoveDelay = 1;
    /// Canvas units a second.
    static constexpr float kMoveSpeed = 1000;
    static constexpr float kLifetime = 2.25f;
    /// Where the icon appears, from the middle of the text it leaves.
    static constexpr Vec2 kStartOffset{190, 120};

    Ref<Graphic> destination;
    float timeSinceEnabled = 0;

    /// An icon of currency from beside `from` towards `to`, over the canvas
    /// that holds `to`.
    static PrizeFlyIn* Launch(int currency, const Graphic& from, const Graphic& to);

    void Start() override;
    void Update() override;

private:
    Routine Play();
};

}  // namespace corvana
