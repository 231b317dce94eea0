#pragma once
#include "platform/Component.h"

namespace corvana {

/// The timeout and halftime screen. Its drinks and substitutions come later;
/// the match leaves it through GameController::ExitTimeout.
class TimeoutScreen : public Component {
public:
    int timeoutsShown = 0;
    virtual void RefreshPaushGame(int numTimeouts) { timeoutsShown = numTimeouts; }
};

}  // namespace corvana
