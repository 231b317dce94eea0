#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace corvana {

/// A drifting decoration: moves along its own axes and turns at steady
/// speeds, and removes itself after a while when it has a lifetime.
class SimpleSpriteTranslate : public Component {
public:
    float _minSpeed = 0, _maxSpeed = 0;
    /// Degrees per second.
    float _rotateSpeed = 0;
    float _verticalSpeed = 0;
    /// 0 or less lives for ever.
    float _maxSecondsAlive = 0;
    float _speed = 0;
    float _secondsAlive = 0;
    bool _animate = true;
    /// Decorations draw from their own stream, so they never shift the match's rolls.
    uint32_t seed = 1;

    void Start() override;
    void Update() override;

private:
    // The cosine and sine of the rotation last travelled along: it seldom changes.
    float turnDegrees_ = 0, turnCos_ = 1, turnSin_ = 0;
    bool turnKept_ = false;
};

}  // namespace corvana
