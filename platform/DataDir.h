#pragma once
#include <cstddef>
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

    /// Renames a file that cannot be read as what it should be to
    /// "<path>.corrupt-<UTC date and time>[-n]", a name no earlier copy holds,
    /// so a later corruption never overwrites an older copy. The new name, or
    /// nothing (logged) when the rename fails; a missing file gives "".
    static std::optional<std::string> MoveAside(const std::string& path);

    struct ReadResult {
        enum class Status { Ok, Missing, TooBig, Failed };
        Status status = Status::Missing;
        std::string text;   ///< the bytes, when Ok
        std::string error;  ///< why it failed, for the log
    };
    /// Reads a whole file of at most maxBytes without ever holding more than
    /// that in memory.
    static ReadResult ReadFile(const std::string& path, size_t maxBytes);
};

/// Keeps two runs of the game from writing one data directory, which would
/// silently lose updates. An advisory lock on "corvana.lock" in the directory,
/// held while this object lives and let go by the system when the process
/// ends, however it ends.
class DataDirLock {
public:
    enum class State {
        Held,           ///< this run may write the directory
        HeldElsewhere,  ///< another run of the game writes it
        Unavailable,    ///< no lock can be taken (no directory, or it is read-only)
    };
    static constexpr const char* kFileName = "corvana.lock";

    /// Tries the lock once, without waiting.
    explicit DataDirLock(const std::string& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace corvana
