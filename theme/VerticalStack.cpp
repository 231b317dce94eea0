/*
 * Restacks the active children in every late pass, so changed heights or visibility need no
 * explicit call.
 */
#include "theme/VerticalStack.h"

#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace corvana {

void VerticalStack::LateUpdate() { Arrange(); }

void VerticalStack::Arrange() {
    float y = -paddingTop;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        const float h = rt->sizeDelta().y;
        rt->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, h});
        if (rt->anchoredPosition() != Vec2{0, y}) rt->SetAnchoredPosition({0, y});
        // With paddingTop 10, spacing 5 and heights 40 and 30, y goes -10, then -55.
        y -= h + spacing;
    }
}

}  // namespace corvana
