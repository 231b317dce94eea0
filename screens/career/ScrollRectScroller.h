#pragma once
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

/// Moves the map's scroll view to a normalised position: at once while the
/// view is new (the map opening on its pin), else eased in and out.
class ScrollRectScroller : public Component {
public:
    Ref<ScrollRect> scrollRect;
    float scrollTime = 0.35f;
    /// Seconds after creation during which SetPos jumps.
    static constexpr float kJumpWindow = 0.5f;

    void Awake() override;
    void Update() override;
    void SetPos(float posX, float posY);
    /// The normalised position that centres a point of the content (given
    /// as a fraction of the content's size) in the view, as far as the
    /// content reaches.
    Vec2 PositionCentring(Vec2 contentFraction) const;
    bool moving() const { return moving_; }

private:
    float createdAt_ = 0;
    bool moving_ = false;
    float elapsed_ = 0;
    Vec2 from_, to_;
};

}  // namespace corvana
