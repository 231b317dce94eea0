#pragma once
#include <vector>

#include "economy/ombrel/PrizeSlot.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace corvana {

class OmbrelBoardHooks;
class PrizeSlotUIHolder;

/// The prize table of the board: rebuilt and shuffled before every drop, so
/// a physical slot pays a different prize from drop to drop. Index i is the
/// prize of slot anchor i and of the trigger whose slotNum is i.
class PrizeSlotHolder : public Component {
public:
    static constexpr int kNumSlots = 11;
    /// Rebuilds per new ball, and the wait between them.
    static constexpr int kNumRebuilds = 20;
    static constexpr float kRebuildInterval = 0.025f;

    OmbrelBoardHooks* gameController = nullptr;
    Ref<PrizeSlotUIHolder> prizeSlotHolderUI;
    std::vector<PrizeSlot> slots;

    /// Rebuilds 20 times, 0.025 s apart; the table of the last run counts.
    RoutineId StartAnimateGenerateSlots(int ballNum);
    /// Clears the table, fills it, shuffles it and relabels the anchors.
    void GenerateSlots(int ballNum);
    /// Appends this edition's eleven prizes in their fixed order.
    void SetupSlotsForCorvana();
    /// Called by the slot triggers; a number outside the table is logged and pays nothing.
    void BallReachedSlot(int num);
    /// The slot whose anchor lies nearest across the board to a point (-1 without anchors).
    int NearestSlot(Vec2 worldPos) const;
    bool rebuilding() const { return rebuilding_; }

private:
    Routine AnimateGenerateSlots(int ballNum);
    bool rebuilding_ = false;
};

}  // namespace corvana
