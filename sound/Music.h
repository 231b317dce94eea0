#pragma once
#include "platform/Component.h"

namespace corvana {

/// The run-long background music, found by the object name "Music".
class Music : public Component {
public:
    bool fadedOut = false;
    virtual void FadeOutMusic() { fadedOut = true; }
};

}  // namespace corvana
