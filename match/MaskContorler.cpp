/*
 * Switches highlight masks by first turning them all off, so a type with no entry leaves none
 * showing.
 */
#include "match/MaskContorler.h"

#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace corvana {

void MaskContorler::hide() {
    for (auto& info : m_maskInfos)
        if (GameObject* img = info.Image_item.Get(); img && img->activeSelf()) img->SetActive(false);
}

void MaskContorler::showMask(MaskType type, const std::string& text, bool ischange) {
    hide();
    for (auto& info : m_maskInfos) {
        if (info.m_type != type) continue;
        if (GameObject* img = info.Image_item.Get()) img->SetActive(true);
        if (info.isChangeTxt && ischange)
            if (Text* t = info.Txt_item.Get()) t->SetText(text);
        // Stops at the first match, so a later entry of the same type stays hidden.
        return;
    }
}

}  // namespace corvana
