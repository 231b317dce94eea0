#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class GameController;

/// A developer control of the match scene: five taps end the running match
/// as a win of player 1 with invented statistics (in the tutorial they skip
/// the tutorial and the scrimmage). It is only put into the scene where the
/// developer tools are reachable, and even there it is gone at once unless
/// "AUTO_WIN_ENABLED" is set or the match is the tutorial.
class AutomaticWinButton : public Component {
public:
    static constexpr int CLICKS_TO_WIN = 5;
    Ref<GameController> gameController;
    int numClicks = 0;

    /// Checked on the first frame, once the match director has set the match up.
    void Update() override;
    /// Hides the control unless the switch is on or the match is the tutorial.
    virtual void CheckIfActive();
    virtual void OnClick();

private:
    bool Allowed() const;
    bool checked_ = false;
};

}  // namespace corvana
