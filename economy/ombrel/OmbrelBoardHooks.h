#pragma once
#include "economy/ombrel/PrizeSlot.h"

namespace corvana {

/// What the board reports to the game flow above it.
class OmbrelBoardHooks {
public:
    virtual ~OmbrelBoardHooks() = default;
    /// The ball reached a slot: slot is that slot's entry of the table in force.
    virtual void ReachedSlot(const PrizeSlot& slot) = 0;
};

}  // namespace corvana
