#pragma once

namespace corvana {

/// The engine clock. Game time scales and pauses with timeScale; real time
/// does not. Reads the current engine's values.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    /// Scaled frame time; inside a fixed-step handler, the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Scaled seconds since the engine started.
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    /// Seconds of real time since the process started the engine.
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
};

}  // namespace corvana
