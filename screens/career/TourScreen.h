#pragma once
#include "platform/Engine.h"
#include "platform/Ref.h"

namespace corvana {

class ExitBox;

/// The Tour tab's root: the device's back key (while no tournament panel is
/// open) and the A key ask whether to leave the game.
class TourScreen : public Component {
public:
    Ref<GameObject> tournamentPanel;
    Ref<ExitBox> exitBox;

    void Update() override;
};

}  // namespace corvana
