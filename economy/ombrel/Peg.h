#pragma once
#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"

namespace corvana {

class Renderer;
class ShakeEffect;

/// One peg of the Ombrel board: a static collider that flashes when the ball
/// hits it and otherwise twinkles between its resting colour and hitColor3.
/// A long peg (the slot dividers) shakes harder and thuds instead of flashing.
class Peg : public Component {
public:
    bool isLong = false;
    Ref<ShakeEffect> shakeEffect;
    /// The peg's picture; the first renderer on the object or its children when unset.
    Ref<Renderer> spriteRenderer;
    Color origColor = Colors::White;
    Color hitColor1 = Colors::White;
    Color hitColor2 = Colors::White;
    Color hitColor3 = Colors::White;
    float secondsSinceBeingHit = 99;
    float secondsSinceChangingRandomColor = 99;

    static constexpr float kLongShakeSeconds = 0.95f;
    static constexpr float kLongShakeAmount = 0.275f;
    static constexpr float kShortShakeSeconds = 0.65f;
    static constexpr float kShortShakeAmount = 0.045f;
    /// An idle peg picks a colour no faster than this.
    static constexpr float kBlinkSeconds = 0.15f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    void PlayHitEffect();
    void SetRandomColor();

private:
    void SetColor(Color c);
};

}  // namespace corvana
