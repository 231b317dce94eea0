#pragma once
#include <optional>
#include <string>

namespace corvana {

/// Where the game keeps its files: the preference store, the log, the device
/// id and the local service stand-ins.
class DataDir {
public:
    /// The value of "--data-dir PATH" or "--data-dir=PATH", if given.
    static std::optional<std::string> FromArgs(int argc, const char* const* argv);
    /// $XDG_DATA_HOME/corvana when that is an absolute path, else
    /// ~/.local/share/corvana; empty when no home directory is known.
    static std::string Default();
    /// The override or the default, created on demand; empty (logged) when no
    /// directory can be made, and the game then keeps its data in memory.
    static std::string Resolve(int argc, const char* const* argv);
    /// Creates the directory and its parents; false (logged) on failure.
    static bool Ensure(const std::string& path);
};

}  // namespace corvana
