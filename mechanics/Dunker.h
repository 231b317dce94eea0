#pragma once
#include "platform/Component.h"

namespace corvana {

class PlayerController;

/// The dunk probe: a small trigger on the character's hands, switched on by
/// the character only during a lay-up or dunk. Touching a "DunkTrigger"
/// releases the dunk.
class Dunker : public Component {
public:
    PlayerController* playerController = nullptr;

    static constexpr const char* kDunkTriggerTag = "DunkTrigger";

    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace corvana
