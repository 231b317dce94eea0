#pragma once
#include <string>

#include "platform/Value.h"

namespace corvana::OmbrelSounds {

/// Sends a Play_ message to the run-long sound player (the object
/// "GameSounds"); with no player in the scene nothing plays.
void Play(const std::string& method, const Value& arg = {});

}  // namespace corvana::OmbrelSounds
