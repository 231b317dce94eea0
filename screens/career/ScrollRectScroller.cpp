/*
 * Turns a requested scroll position into either an immediate jump or an eased move, which Update
 * carries on frame by frame until the view arrives, the time runs out or a drag cancels it.
 */
#include "screens/career/ScrollRectScroller.h"

#include <algorithm>
#include <cmath>

#include "platform/Tween.h"

namespace corvana {

void ScrollRectScroller::Awake() { createdAt_ = Engine::Current().realtimeSinceStartup(); }

void ScrollRectScroller::SetPos(float posX, float posY) {
    ScrollRect* view = scrollRect.Get();
    if (!view) return;
    view->StopMovement();
    if (Engine::Current().realtimeSinceStartup() - createdAt_ < kJumpWindow) {
        moving_ = false;
        view->SetNormalizedPosition({posX, posY});
        return;
    }
    // A call during a move starts again from where the view now stands, with the full scrollTime
    // ahead of it.
    from_ = view->normalizedPosition();
    to_ = {posX, posY};
    elapsed_ = 0;
    moving_ = true;
}

Vec2 ScrollRectScroller::PositionCentring(Vec2 f) const {
    ScrollRect* view = scrollRect.Get();
    RectTransform* content = view ? view->content.Get() : nullptr;
    RectTransform* port = view ? (view->viewport ? view->viewport.Get() : view->GetComponent<RectTransform>()) : nullptr;
    if (!content || !port) return {};
    const Vec2 c = content->size(), v = port->size();
    // The scrollable range is the content minus the view. With 8000 of content and a view of 2000,
    // a point at 0.5 gives (4000 - 1000) / 6000 = 0.5, while one at 0.1 gives a negative value and
    // is clamped to 0.
    const auto axis = [](float at, float contentSize, float viewSize) {
        return contentSize > viewSize ? std::clamp((at * contentSize - viewSize / 2) / (contentSize - viewSize), 0.f, 1.f)
                                      : 0.f;
    };
    return {axis(f.x, c.x, v.x), axis(f.y, c.y, v.y)};
}

void ScrollRectScroller::Update() {
    ScrollRect* view = scrollRect.Get();
    if (!moving_ || !view) return;
    if (view->isDragging()) {
        moving_ = false;
        return;
    }
    elapsed_ += Engine::Current().unscaledDeltaTime();
    const float k = ApplyEase(Ease::InOutQuad, elapsed_ / scrollTime);
    view->SetNormalizedPosition(from_ + (to_ - from_) * k);
    // A target past the content's end is clamped, so the time also ends the move.
    if (std::fabs(view->horizontalNormalizedPosition() - to_.x) < 0.002f || elapsed_ >= scrollTime) moving_ = false;
}

}  // namespace corvana
