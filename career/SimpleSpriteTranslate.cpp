#include "career/SimpleSpriteTranslate.h"

#include <random>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SameBits.h"

namespace corvana {

void SimpleSpriteTranslate::Start() {
    std::mt19937 gen(seed);
    _speed = _minSpeed < _maxSpeed ? std::uniform_real_distribution<float>(_minSpeed, _maxSpeed)(gen) : _minSpeed;
}

void SimpleSpriteTranslate::Update() {
    const float dt = Engine::Current().deltaTime();
    _secondsAlive += dt;
    if (_maxSecondsAlive > 0 && _secondsAlive >= _maxSecondsAlive) {
        gameObject().engine().Destroy(gameObject());
        return;
    }
    if (!_animate) return;
    Transform& t = gameObject().transform();
    // It travels along its own axes as they stood at the start of the frame.
    // The turn is set first, so that the move, the usual frame's only set,
    // is the last call.
    const float degrees = t.localRotation();
    if (_rotateSpeed != 0) t.SetLocalRotation(degrees + _rotateSpeed * dt);
    if (_speed == 0 && _verticalSpeed == 0) return;
    if (!turnKept_ || !SameBits(degrees, turnDegrees_)) {
        const float r = degrees * 3.14159265f / 180.f;
        turnDegrees_ = degrees, turnCos_ = std::cos(r), turnSin_ = std::sin(r), turnKept_ = true;
    }
    const Vec2 local{_speed * dt, _verticalSpeed * dt};
    t.SetLocalPosition(t.localPosition() + Vec2{local.x * turnCos_ - local.y * turnSin_,
                                                local.x * turnSin_ + local.y * turnCos_});
}

}  // namespace corvana
