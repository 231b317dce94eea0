#pragma once
#include <string>

namespace corvana {

/// One prize of the Ombrel board's table: what the slot at the same index pays.
struct PrizeSlot {
    /// The first six belong to a points-scoring table this edition never builds.
    enum class SlotType {
        NoPrize = 0,
        SmallPrize = 1,
        MedPrize = 2,
        LargePrize = 3,
        GrandPrize = 4,
        GameOver = 5,
        CashPrize = 6,
        GoldPrize = 7,
        BagPrize = 8,
    };
    static constexpr int kNumTypes = 9;

    int amount = 0;  ///< cash, gold or number of bags
    SlotType type = SlotType::NoPrize;
    std::string label;

    bool operator==(const PrizeSlot&) const = default;
};

}  // namespace corvana
