/*
 * Draws up the prize table for a drop and turns the slot a ball reaches into a prize.
 * GenerateSlots fills, shuffles and relabels in one go, so slots[i] and the label under anchor i
 * agree; the routine repeats this and leaves its last table in force. A reached slot goes first to
 * the labels, which start to flicker, and then to gameController with its entry.
 */
#include "economy/ombrel/PrizeSlotHolder.h"

#include <cmath>

#include "economy/ombrel/IListExtensions.h"
#include "economy/ombrel/OmbrelBoardHooks.h"
#include "economy/ombrel/PrizeSlotUIHolder.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace corvana {

namespace {

struct Prize {
    PrizeSlot::SlotType type;
    int amount;
};
// Every drop wins something: seven cash prizes, two of gold, two bags.
constexpr Prize kCorvanaTable[PrizeSlotHolder::kNumSlots] = {
    {PrizeSlot::SlotType::CashPrize, 100}, {PrizeSlot::SlotType::CashPrize, 100},
    {PrizeSlot::SlotType::CashPrize, 100}, {PrizeSlot::SlotType::CashPrize, 200},
    {PrizeSlot::SlotType::CashPrize, 500}, {PrizeSlot::SlotType::CashPrize, 900},
    {PrizeSlot::SlotType::CashPrize, 900}, {PrizeSlot::SlotType::GoldPrize, 10},
    {PrizeSlot::SlotType::GoldPrize, 25},  {PrizeSlot::SlotType::BagPrize, 1},
    {PrizeSlot::SlotType::BagPrize, 1},
};

}  // namespace

// Appends without clearing, so GenerateSlots empties the table first; a second call alone would
// leave 22 entries.
void PrizeSlotHolder::SetupSlotsForCorvana() {
    for (const Prize& p : kCorvanaTable) slots.push_back({p.amount, p.type, std::to_string(p.amount)});
}

void PrizeSlotHolder::GenerateSlots(int) {
    slots.clear();
    SetupSlotsForCorvana();
    IListExtensions::Shuffle(slots);
    if (!prizeSlotHolderUI) return;
    prizeSlotHolderUI->ClearSlots();
    for (size_t i = 0; i < slots.size(); ++i)
        prizeSlotHolderUI->SetupSlot(static_cast<int>(i), slots[i].label, slots[i].type);
}

RoutineId PrizeSlotHolder::StartAnimateGenerateSlots(int ballNum) { return StartRoutine(AnimateGenerateSlots(ballNum)); }

Routine PrizeSlotHolder::AnimateGenerateSlots(int ballNum) {
    rebuilding_ = true;
    for (int i = 0; i < kNumRebuilds; ++i) {
        // No wait comes before the first rebuild, so 20 rebuilds take 19 waits, about 0.475 s.
        if (i > 0) co_await WaitForSeconds(kRebuildInterval);
        GenerateSlots(ballNum);
    }
    rebuilding_ = false;
}

void PrizeSlotHolder::BallReachedSlot(int num) {
    // Also catches a ball arriving before the first GenerateSlots, when the table is still empty.
    if (num < 0 || num >= static_cast<int>(slots.size())) {
        Log::Write("PrizeSlotHolder.BallReachedSlot: no slot ", num);
        return;
    }
    if (prizeSlotHolderUI) prizeSlotHolderUI->ReachedSlot(num);
    if (gameController) gameController->ReachedSlot(slots[num]);
}

int PrizeSlotHolder::NearestSlot(Vec2 worldPos) const {
    if (!prizeSlotHolderUI) return -1;
    int best = -1;
    float bestDistance = 0;
    const auto& anchors = prizeSlotHolderUI->slots;
    for (size_t i = 0; i < anchors.size(); ++i) {
        if (!anchors[i]) continue;
        const float d = std::abs(anchors[i]->transform().position().x - worldPos.x);
        // The strict comparison keeps the lower slot on a tie: with anchors at 0 and 0.9, a point
        // at 0.45 goes to the first.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace corvana
