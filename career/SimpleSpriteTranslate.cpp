#include "career/SimpleSpriteTranslate.h"

#include <random>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace corvana {

void SimpleSpriteTranslate::Start() {
    std::mt19937 gen(seed);
    _speed = _minSpeed < _maxSpeed ? std::uniform_real_distribution<float>(_minSpeed, _maxSpeed)(gen) : _minSpeed;
}

void SimpleSpriteTranslate::Update() {
    const float dt = Time::deltaTime();
    _secondsAlive += dt;
    if (_maxSecondsAlive > 0 && _secondsAlive >= _maxSecondsAlive) {
        gameObject().engine().Destroy(gameObject());
        return;
    }
    if (!_animate) return;
    Transform& t = transform();
    if (_speed != 0 || _verticalSpeed != 0) {
        // Along the object's own axes: its rotation turns the direction of travel.
        const float r = t.localRotation() * 3.14159265f / 180.f;
        const Vec2 local{_speed * dt, _verticalSpeed * dt};
        t.SetLocalPosition(t.localPosition() + Vec2{local.x * std::cos(r) - local.y * std::sin(r),
                                                    local.x * std::sin(r) + local.y * std::cos(r)});
    }
    if (_rotateSpeed != 0) t.SetLocalRotation(t.localRotation() + _rotateSpeed * dt);
}

}  // namespace corvana
