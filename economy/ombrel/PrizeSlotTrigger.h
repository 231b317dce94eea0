#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class PrizeSlotHolder;

/// The trigger zone of one slot: the first slot a ball enters reports, once.
class PrizeSlotTrigger : public Component {
public:
    Ref<PrizeSlotHolder> prizeSlotHolder;
    int slotNum = 0;

    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace corvana
