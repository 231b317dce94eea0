/*
 * Moves a scroll view's normalised position along an easing curve. SetPos and SetHorizontalPos
 * record start, destination and change and raise scrollingToDest; Update then advances time and
 * writes a position per frame until arrival, a drag or the loss of the view. While timeAlive is
 * still small, the setters write the position directly. PositionCentring only computes a
 * destination and moves nothing.
 */
#include "theme/ScrollRectScroller.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace corvana {
namespace {

constexpr float kCloseEnough = 0.002f;
constexpr float kJumpWhileYoungerThan = 0.5f;

}  // namespace

float ScrollRectScroller::LinearTween(float t, float b, float c, float d) { return c * t / d + b; }
float ScrollRectScroller::EaseInQuad(float t, float b, float c, float d) {
    t /= d;
    return c * t * t + b;
}
float ScrollRectScroller::EaseOutQuad(float t, float b, float c, float d) {
    t /= d;
    return -c * t * (t - 2) + b;
}
// t becomes a count of half durations: below 1 one parabola speeds up to the midpoint, after it a
// mirrored one slows down. With b 0, c 1 and d 1, t 0.25 gives 0.125 and t 0.75 gives 0.875.
float ScrollRectScroller::EaseInOutQuad(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

void ScrollRectScroller::Update() {
    const float dt = gameObject().engine().deltaTime();
    // Counted before the early return, so the component ages while idle too; otherwise the setters
    // would go on jumping instead of easing.
    timeAlive += dt;
    if (!scrollingToDest) return;
    ScrollRect* view = scrollRect.Get();
    if (!view || view->isDragging()) {
        scrollingToDest = false;
        return;
    }
    time += dt;
    // The curve turns back after scrollTime and a frame may step over the
    // end window, and a scroll may have no horizontal part: it ends once both
    // axes are close or the time is up, on the destination.
    const float x = EaseInOutQuad(time, startingPosX, changeInValueX, scrollTime);
    const float y = EaseInOutQuad(time, startingPosY, changeInValueY, scrollTime);
    const bool arrived = std::fabs(x - scrollingDestX) <= kCloseEnough && std::fabs(y - scrollingDestY) <= kCloseEnough;
    if (arrived || time >= scrollTime) {
        view->SetNormalizedPosition({scrollingDestX, scrollingDestY});
        scrollingToDest = false;
        return;
    }
    view->SetNormalizedPosition({x, y});
}

void ScrollRectScroller::SetPos(float posX, float posY) {
    ScrollRect* view = scrollRect.Get();
    if (!view) return;
    view->StopMovement();
    if (timeAlive <= kJumpWhileYoungerThan) {
        view->SetNormalizedPosition({posX, posY});
        scrollingToDest = false;
        return;
    }
    // Restarting the clock and reading the current position lets a new call redirect a scroll
    // halfway through without a jump.
    time = 0;
    Vec2 now = view->normalizedPosition();
    startingPosX = now.x;
    startingPosY = now.y;
    scrollingDestX = posX;
    scrollingDestY = posY;
    changeInValueX = posX - startingPosX;
    changeInValueY = posY - startingPosY;
    scrollingToDest = true;
}

void ScrollRectScroller::SetHorizontalPos(float pos) {
    ScrollRect* view = scrollRect.Get();
    if (!view) return;
    view->StopMovement();
    if (timeAlive <= kJumpWhileYoungerThan) {
        view->SetHorizontalNormalizedPosition(pos);
        scrollingToDest = false;
        return;
    }
    time = 0;
    startingPosX = view->horizontalNormalizedPosition();
    scrollingDestX = pos;
    changeInValueX = pos - startingPosX;
    // The vertical axis keeps its last start and change; it lands where that scroll would have.
    scrollingDestY = startingPosY + changeInValueY;
    scrollingToDest = true;
}

Vec2 ScrollRectScroller::PositionCentring(Vec2 f) const {
    ScrollRect* view = scrollRect.Get();
    RectTransform* content = view ? view->content.Get() : nullptr;
    // Without a separate viewport, the scroll view's own rectangle is the visible area.
    RectTransform* port = view ? (view->viewport ? view->viewport.Get() : view->GetComponent<RectTransform>()) : nullptr;
    if (!content || !port) return {};
    const Vec2 c = content->size(), v = port->size();
    // The normalised range covers only the travel, contentSize - viewSize. For content 1000 and
    // view 400, the point at 0.5 gives (500 - 200) / 600 = 0.5, while 0.1 gives -100 / 600,
    // clamped to 0. Content that fits has no travel and returns 0, which also avoids dividing by
    // zero.
    const auto axis = [](float at, float contentSize, float viewSize) {
        return contentSize > viewSize ? std::clamp((at * contentSize - viewSize / 2) / (contentSize - viewSize), 0.f, 1.f)
                                      : 0.f;
    };
    return {axis(f.x, c.x, v.x), axis(f.y, c.y, v.y)};
}

}  // namespace corvana
