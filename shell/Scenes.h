#pragma once

namespace corvana {

class Engine;

/// The first scene of every run: it holds the session state and the start-up.
inline constexpr const char* kStartupScene = "Startup";

/// Registers every scene of the game by name.
void RegisterShellScenes(Engine& engine);

}  // namespace corvana
