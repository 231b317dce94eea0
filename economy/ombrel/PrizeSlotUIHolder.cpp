/*
 * Makes, finds and removes the prize labels under the slot anchors. No list of labels is kept:
 * they are found as tagged children of their anchor, and children without the tag are left alone.
 * A rebuild clears and refills within one call, so outgoing and new labels share an anchor until
 * the frame ends.
 */
#include "economy/ombrel/PrizeSlotUIHolder.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace corvana {

void PrizeSlotUIHolder::ClearSlots() {
    for (auto& anchor : slots) {
        if (!anchor) continue;
        for (GameObject* child : anchor->children())
            if (child->CompareTag(PrizeSlotUI::TAG)) Engine::Current().Destroy(*child);
    }
}

void PrizeSlotUIHolder::SetupSlot(int num, const std::string& label, PrizeSlot::SlotType type) {
    const int t = static_cast<int>(type);
    if (num < 0 || num >= static_cast<int>(slots.size()) || !slots[num]) {
        Log::Write("PrizeSlotUIHolder.SetupSlot: no slot anchor ", num);
        return;
    }
    // A type without a template leaves its slot blank without a log line, and the prize itself
    // still counts.
    if (t < 0 || t >= PrizeSlot::kNumTypes || !templates[t]) return;
    GameObject& anchor = *slots[num];
    GameObject& obj = Engine::Current().CreateObject("PrizeSlotUI", &anchor);
    obj.SetTag(PrizeSlotUI::TAG);
    obj.transform().SetLocalPosition({0, 0});
    PrizeSlotUI& ui = obj.AddComponent<PrizeSlotUI>();
    ui.Apply(*templates[t]);
    ui.type = type;
    ui.label = label;
    ui.sortingOrder = -10;
}

void PrizeSlotUIHolder::ReachedSlot(int num) {
    for (PrizeSlotUI* ui : LabelsAt(num)) ui->BallReachedSlot();
}

// Labels cleared this frame are still children, so the destroy mark is what keeps them out of the
// result.
std::vector<PrizeSlotUI*> PrizeSlotUIHolder::LabelsAt(int num) const {
    std::vector<PrizeSlotUI*> out;
    if (num < 0 || num >= static_cast<int>(slots.size()) || !slots[num]) return out;
    for (GameObject* child : slots[num]->children())
        if (child->CompareTag(PrizeSlotUI::TAG) && !child->IsMarkedForDestroy())
            if (auto* ui = child->GetComponent<PrizeSlotUI>()) out.push_back(ui);
    return out;
}

}  // namespace corvana
