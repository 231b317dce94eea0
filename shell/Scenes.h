#pragma once

namespace corvana {

class Engine;

/// The first scene of every run: it holds the session state and the start-up.
inline constexpr const char* kStartupScene = "Startup";

/// The session state and the run-long services that the start-up scene
/// holds; a run that starts at another scene makes them first.
void CreateRunLongObjects(Engine& engine);

/// Registers every scene of the game by name.
void RegisterShellScenes(Engine& engine);

}  // namespace corvana
