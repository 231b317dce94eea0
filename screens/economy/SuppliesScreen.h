#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class SuppliesPack;

/// The Supplies tab: a selector per supply with its count, and the row of
/// packs for the selected type. It opens on drinks, or on the type the
/// pre-match screen chose.
class SuppliesScreen : public Component {
public:
    static constexpr int kNumTypes = 5;
    int selectedItemType = 0;
    /// The selector images by type id (oxygen has none).
    std::array<Ref<Image>, kNumTypes> typeButtons;
    Color selectedColor = Colors::White, unselectedColor = Colors::White;
    std::array<Ref<Text>, kNumTypes> typeAmounts;
    std::vector<Ref<SuppliesPack>> suppliesPacks;
    Ref<Text> typeUseDesc;
    Ref<GameObject> drinkExclamation;

    void OnEnable() override;
    void SelectItemType(int type);
    void PlaySelectSound();

private:
    Routine Reveal();
    RoutineId reveal_{};
};

}  // namespace corvana
