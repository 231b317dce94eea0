#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace corvana {

class GameObject;

/// Reveals the one-player and two-player buttons in place of itself.
class DisplayModeButton : public Component {
public:
    Ref<GameObject> onePlayerButton, twoPlayerButton;
    Routine OnClick();
};

}  // namespace corvana
