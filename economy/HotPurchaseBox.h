#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;
class SuppliesPack;
class YsPanel;

/// The in-match quick purchase of supplies, opened by the timeout screen on a
/// supply type (drinks, when the player runs out): the same packs as the
/// Supplies tab, never the free sample, with its own gold counter and the
/// video pack only while a video is ready.
class HotPurchaseBox : public Component {
public:
    static constexpr const char* OBJECT_NAME = "HotPurchaseBox";

    int selectedItemType = 4;
    std::vector<Ref<SuppliesPack>> suppliesPacks;
    Ref<Text> goldNum;
    Ref<YsPanel> ysPanel;
    /// What the close control does besides closing the native panel (the
    /// timeout screen hides the box).
    std::function<void()> onClose;

    HotPurchaseBox();
    void OnEnable() override;

    void SelectItemType(int type);
    void closeYsAd();
    void OpenYsAfter(float seconds);
    /// A gold pack granted during the match: the gold shows at once.
    void AddedGoldPackage(int pkgNum);
    void UpdateCurrencyDisplay();
};

/// The box, hidden, centred on parent. onSuppliesChanged runs after any pack
/// changed the supplies (the timeout screen's drink counts).
HotPurchaseBox& BuildHotPurchaseBox(Engine& engine, GameObject& parent, std::function<void()> onSuppliesChanged,
                                    std::function<void()> onClose);

}  // namespace corvana
