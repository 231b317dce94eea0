#include "economy/ombrel/OmbrelTrail.h"

#include "platform/GameObject.h"

namespace corvana {

void OmbrelTrail::SetEmitting(bool on) {
    emitting_ = on;
    if (!on) points_.clear();
}

void OmbrelTrail::LateUpdate() {
    if (!emitting_) return;
    points_.push_back(transform().position());
    while (points_.size() > kMaxPoints) points_.pop_front();
}

void OmbrelTrail::Draw(Painter& p, const Camera&) {
    // The painter is in the ball's own units; the tail is kept in world units.
    const Vec2 here = transform().position();
    const float n = static_cast<float>(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) {
        const float k = (static_cast<float>(i) + 1) / (n + 1);
        p.FillCircle(points_[i] - here, radius * (0.35f + 0.55f * k), Tinted(tint.WithAlpha(tint.a * 0.45f * k)));
    }
}

}  // namespace corvana
