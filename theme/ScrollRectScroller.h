#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

/// Eases a scroll view to a normalised position over scrollTime. Within its
/// first half second it jumps instead, so a view opens on its place at once.
class ScrollRectScroller : public Component {
public:
    Ref<ScrollRect> scrollRect;
    bool scrollingToDest = false;
    float scrollingDestX = 0, scrollingDestY = 0;
    float startingPosX = 0, startingPosY = 0;
    float changeInValueX = 0, changeInValueY = 0;
    float scrollTime = 0.35f;
    float time = 0;
    float timeAlive = 0;

    void Update() override;
    /// A scroll starts from where the view is; a drag by the player ends it.
    void SetPos(float posX, float posY);
    void SetHorizontalPos(float pos);
    bool moving() const { return scrollingToDest; }
    /// The normalised position that centres a point of the content (a
    /// fraction of the content's size) in the view, as far as the content reaches.
    Vec2 PositionCentring(Vec2 contentFraction) const;

    // The quadratic easing equations: elapsed t, start b, change c, duration d.
    static float LinearTween(float t, float b, float c, float d);
    static float EaseInQuad(float t, float b, float c, float d);
    static float EaseOutQuad(float t, float b, float c, float d);
    static float EaseInOutQuad(float t, float b, float c, float d);
};

}  // namespace corvana
