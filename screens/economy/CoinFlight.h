#pragma once
#include "platform/Component.h"
#include "platform/Vec2.h"

namespace corvana {

class Engine;
class GameObject;

/// Coins (or notes) that fly from a card to the top bar's counter they fill,
/// then tell the bar to show the new balance and go.
class CoinFlight : public Component {
public:
    static constexpr float kDelay = 0.25f;
    static constexpr float kFlight = 0.8f;
    Vec2 fromScreen{}, toScreen{};
    bool cash = false;
    float elapsed = 0;

    void Update() override;

    /// A flight over the canvas that holds from, to the gold or cash icon of
    /// the object "TopNavBar" (straight up when there is none).
    static void Launch(Engine& engine, GameObject& from, bool cash);
};

}  // namespace corvana
