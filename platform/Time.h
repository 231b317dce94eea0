#pragma once
#include "platform/Engine.h"

namespace corvana {

/// The engine clock. Game time scales and pauses with timeScale; real time
/// does not. Reads the current engine's values (inline: many components read
/// it every frame).
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    /// Scaled frame time; inside a fixed-step handler, the fixed step.
    static float deltaTime() { return Engine::Current().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
    /// Scaled seconds since the engine started.
    static float time() { return Engine::Current().time(); }
    static float unscaledTime() { return Engine::Current().unscaledTime(); }
    static float fixedTime() { return Engine::Current().fixedTime(); }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    /// Seconds of real time since the process started the engine.
    static float realtimeSinceStartup() { return Engine::Current().realtimeSinceStartup(); }
    static float timeScale() { return Engine::Current().timeScale(); }
    static void SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
    static long frameCount() { return Engine::Current().frameCount(); }
};

}  // namespace corvana
