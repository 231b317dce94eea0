#pragma once
#include <string>

namespace corvana {

/// Arena numbers of the fixed modes and tournaments, each overridable by a
/// remote-configuration preference above 0, and the fixed court texts.
class ArenaChooser {
public:
    static int GetTutorialArena();    ///< "ARENA_TUT", else 27
    static int GetScrimmageArena();   ///< "ARENA_SCRIM", else 25
    static int GetMinnesotaArena();   ///< "ARENA_MINNESOTA", else 73 (tournament 0)
    static int GetLiveEventArena();   ///< "ARENA_LIVE", else 48 (tournament 125)
    static std::string GetLiveEventName();
    static std::string GetSignText();
};

}  // namespace corvana
