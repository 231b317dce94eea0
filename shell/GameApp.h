#pragma once
#include "shell/GameOptions.h"

namespace corvana {

/// Runs the game as the options ask: a window, a headless run or an offscreen
/// screenshot. Returns the process exit code.
int RunGame(const GameOptions& options);

}  // namespace corvana
