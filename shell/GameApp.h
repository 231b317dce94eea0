#pragma once
#include <string>

#include "shell/GameOptions.h"

namespace corvana {

/// Runs the game as the options ask: a window, a headless run or an offscreen
/// screenshot. Returns the process exit code.
int RunGame(const GameOptions& options);

/// The sales channel of this build: --channel, else "channel" in
/// settings.json of the data directory, else none (a plain build). A
/// malformed settings file is logged and ignored.
std::string ChannelSetting(const GameOptions& options, const std::string& dataDir);

}  // namespace corvana
