#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;
class GameObject;

/// A level bar that redraws itself from the stored XP each time it shows:
/// the level, a fill of the progress within it (at least 5 %) and "xp/500 经验".
class XpLevelBar : public Component {
public:
    static constexpr float kMinFill = 0.05f;
    Ref<Text> xpLevelNum, xpLevelNum2;
    Ref<RectTransform> xpLevelBarBg;
    Ref<GameObject> xpLevelBarFill;
    Ref<Text> currentXp;
    Ref<RectTransform> xpRectTransform;

    void OnEnable() override;
};

/// A themed level bar (star with the level, bar, XP text) of the given width.
XpLevelBar& BuildXpLevelBar(Engine& engine, GameObject& parent, float width);

}  // namespace corvana
