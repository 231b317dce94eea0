#pragma once
#include <string>

#include "platform/Component.h"

namespace corvana {

/// The two shared preference writers. Writes take effect at once; nothing is
/// flushed here (the app data record's save is the one flush the game asks for).
class PlayerPrefsHelper : public Component {
public:
    /// submitToPlayFab marks values meant to be mirrored to the back-end; it
    /// changes nothing here.
    static void SetInt(const std::string& key, int value, bool submitToPlayFab = false);
    static void SetString(const std::string& key, const std::string& value, bool submitToPlayFab = false);
};

}  // namespace corvana
