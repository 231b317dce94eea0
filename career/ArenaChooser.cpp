/*
 * Supplies arena numbers, each a built-in default that a stored preference can replace, and two
 * constant texts.
 */
#include "career/ArenaChooser.h"

#include "platform/PrefStore.h"

namespace corvana {

namespace {

int Override(const char* key, int fallback) {
    const int stored = PlayerPrefs::GetInt(key);
    // Zero and negative values count as unset: a stored 0 for ARENA_TUT gives 27, a stored 5 gives
    // 5.
    return stored > 0 ? stored : fallback;
}

}  // namespace

int ArenaChooser::GetTutorialArena() { return Override("ARENA_TUT", 27); }
int ArenaChooser::GetScrimmageArena() { return Override("ARENA_SCRIM", 25); }
int ArenaChooser::GetMinnesotaArena() { return Override("ARENA_MINNESOTA", 73); }
int ArenaChooser::GetLiveEventArena() { return Override("ARENA_LIVE", 48); }
std::string ArenaChooser::GetLiveEventName() { return "限时挑战活动!"; }
std::string ArenaChooser::GetSignText() { return "Corvana"; }

}  // namespace corvana
