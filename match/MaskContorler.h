#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Text;

/// A highlight-mask controller of the publisher's template: shows the mask
/// image of one type (with an optional text) and hides the rest. Nothing in
/// the game creates it; its entries are scene data no scene supplies.
class MaskContorler : public Component {
public:
    enum class MaskType { None, Tab, Button, Card, Map, Pin, Bag, Store };
    struct MaskInfo {
        bool isChangeTxt = false;
        MaskType m_type = MaskType::None;
        Ref<GameObject> Image_item;
        Ref<Text> Txt_item;
    };
    static inline MaskContorler* mask_instance = nullptr;
    std::vector<MaskInfo> m_maskInfos;

    void Awake() override { mask_instance = this; }
    void OnDestroy() override {
        if (mask_instance == this) mask_instance = nullptr;
    }
    /// Hides every mask, then shows the first of this type, with the text when asked.
    virtual void showMask(MaskType type, const std::string& text, bool ischange);
    virtual void hide();
};

}  // namespace corvana
