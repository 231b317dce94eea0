#pragma once
#include <string>

#include "shell/GameOptions.h"

namespace corvana {

/// Runs the game as the options ask: a window, a headless run or an offscreen
/// screenshot. Takes the data directory for the run (a second run on the same
/// directory reads the save and writes nothing) and returns the process exit
/// code: 2 for a scene that does not exist.
int RunGame(const GameOptions& options);

/// The sales channel the run acts as: the build's (kBuildChannel), or
/// --channel in a developer build.
std::string ChannelSetting(const GameOptions& options);

}  // namespace corvana
