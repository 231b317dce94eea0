#pragma once
#include <deque>

#include "platform/Renderer.h"

namespace corvana {

/// The falling ball's trail: a short fading tail of where it was.
class OmbrelTrail : public Renderer {
public:
    static constexpr int kMaxPoints = 12;
    float radius = 0.2f;
    Color tint = Colors::White;

    /// Off clears the tail at once.
    void SetEmitting(bool on);
    bool emitting() const { return emitting_; }

    void LateUpdate() override;
    void Draw(Painter& painter, const Camera& camera) override;

private:
    bool emitting_ = false;
    std::deque<Vec2> points_;  // world positions, newest last
};

}  // namespace corvana
