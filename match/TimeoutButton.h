#pragma once
#include "platform/Component.h"

namespace corvana {

/// The in-match timeout control: it looks ready while the user holds the
/// ball and turns to its dehydrated colour while the player on court is drained.
class TimeoutButton : public Component {
public:
    bool hasBall = false;
    bool dehydrated = false;
    virtual void SetHasBall(bool hb) { hasBall = hb; }
    virtual void SetDehydrated(bool d) { dehydrated = d; }
};

}  // namespace corvana
