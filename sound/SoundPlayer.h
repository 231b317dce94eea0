#pragma once
#include "platform/Component.h"

namespace corvana {

/// A scene control's select click, forwarded to the run's sound-effect player
/// when there is one.
class SoundPlayer : public Component {
public:
    virtual void Play_select();
};

}  // namespace corvana
