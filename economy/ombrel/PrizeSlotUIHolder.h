#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "economy/ombrel/PrizeSlot.h"
#include "economy/ombrel/PrizeSlotUI.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class GameObject;

/// The eleven slot anchors and the label look of each slot type.
class PrizeSlotUIHolder : public Component {
public:
    /// The anchor objects in slot-number order.
    std::vector<Ref<GameObject>> slots;
    /// One per slot type; a type without one gets no label.
    std::array<std::optional<PrizeSlotUITemplate>, PrizeSlot::kNumTypes> templates;

    /// Every label under every anchor goes at the end of the frame.
    void ClearSlots();
    /// A new label of the type's look under anchor num, showing label.
    void SetupSlot(int num, const std::string& label, PrizeSlot::SlotType type);
    /// Starts the flicker of the labels under anchor num.
    void ReachedSlot(int num);

    /// The live labels under anchor num (the ones not yet going).
    std::vector<PrizeSlotUI*> LabelsAt(int num) const;
};

}  // namespace corvana
