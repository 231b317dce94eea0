/*
 * Picks and creates the game's data directory, reads and sets aside files, and locks the directory
 * against a second run. Resolve chains the choice: the command line first, then the default, then
 * creation. An empty path stands for "no directory" throughout, and failures are reported through
 * return values or state rather than thrown by this code.
 */
#include "platform/DataDir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/Log.h"

namespace corvana {

// The last usable flag wins, and one without a path leaves an earlier find in place. In the
// two-argument form the next argument is taken as the path whatever it looks like, even if it
// starts with dashes.
std::optional<std::string> DataDir::FromArgs(int argc, const char* const* argv) {
    static constexpr std::string_view kFlag = "--data-dir";
    std::optional<std::string> found;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == kFlag) {
            if (i + 1 < argc && argv[i + 1] && *argv[i + 1]) {
                found = argv[++i];
            } else {
                Log::Line("DataDir: --data-dir needs a path; ignored");
            }
        } else if (arg.substr(0, kFlag.size() + 1) == "--data-dir=") {
            // The flag has 10 characters, so the path starts at index 11, just after the equals
            // sign.
            if (arg.size() > kFlag.size() + 1) found = std::string(arg.substr(kFlag.size() + 1));
            else Log::Line("DataDir: --data-dir needs a path; ignored");
        }
    }
    return found;
}

std::string DataDir::Default() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG base directory rules say relative values are to be ignored.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/corvana";
    const char* home = std::getenv("HOME");
    std::string base = home && *home ? home : "";
    if (base.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) base = pw->pw_dir;
    }
    if (base.empty()) return {};
    return base + "/.local/share/corvana";
}

bool DataDir::Ensure(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The error code is tested, not the result of create_directories, which is also false when the
    // directory already exists.
    if (ec || !std::filesystem::is_directory(path, ec)) {
        Log::Write("DataDir: cannot create ", path, ": ", ec ? ec.message() : "not a directory");
        return false;
    }
    return true;
}

std::string DataDir::Resolve(int argc, const char* const* argv) {
    // A given path that cannot be created yields an empty result; it does not fall back to the
    // default directory.
    std::string path = FromArgs(argc, argv).value_or(Default());
    if (path.empty()) {
        Log::Line("DataDir: no home directory; keeping data in memory");
        return {};
    }
    return Ensure(path) ? path : std::string{};
}

namespace {

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

/// Renames without ever replacing an existing file: 0, or the errno.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors mean the flag is unsupported. Others, EEXIST among them, go back to
    // MoveAside, which tries another name on EEXIST.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a hard link refuses an existing name too.
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    if (unlink(from.c_str()) != 0) return errno;
    return 0;
}

}  // namespace

std::optional<std::string> DataDir::MoveAside(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as present. An empty
    // string means there was nothing to move, while nullopt means the move failed.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::string();
    const std::string base = path + ".corrupt-" + UtcStamp();
    for (int n = 0; n < 1000; ++n) {
        const std::string aside = n == 0 ? base : base + "-" + std::to_string(n);
        // The stamp has one-second resolution, so a second move within that second finds the name
        // taken and tries "-1", then "-2", up to "-999".
        const int err = RenameNoReplace(path, aside);
        if (err == 0) return aside;
        if (err != EEXIST) {
            Log::Write("DataDir: cannot move ", path, " aside to ", aside, ": ", std::strerror(err));
            return std::nullopt;
        }
    }
    Log::Write("DataDir: cannot move ", path, " aside: every name for its copy is taken");
    return std::nullopt;
}

DataDir::ReadResult DataDir::ReadFile(const std::string& path, size_t maxBytes) {
    ReadResult r;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.status = errno == ENOENT ? ReadResult::Status::Missing : ReadResult::Status::Failed;
        r.error = std::strerror(errno);
        return r;
    }
    r.status = ReadResult::Status::Ok;
    char buf[16384];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = ReadResult::Status::Failed;
            r.error = std::strerror(errno);
            break;
        }
        // Checked before appending, so text never exceeds the limit; a file of exactly maxBytes is
        // still Ok.
        if (r.text.size() + static_cast<size_t>(n) > maxBytes) {
            r.status = ReadResult::Status::TooBig;
            r.error = "larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        r.text.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    // A partial read is never handed out: text is filled only when the status is Ok.
    if (r.status != ReadResult::Status::Ok) r.text.clear();
    return r;
}

DataDirLock::DataDirLock(const std::string& dir) {
    if (dir.empty()) return;
    const std::string path = dir + "/" + kFileName;
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only directory may still hold the lock file of an earlier run.
    if (fd_ < 0) fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        Log::Write("DataDir: cannot open ", path, " to lock the data directory: ", std::strerror(errno));
        return;
    }
    // LOCK_NB returns at once instead of waiting for the other run. The lock belongs to the open
    // descriptor, so fd_ stays open while it is held, and a lock file left by a crashed run blocks
    // nobody.
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // Saved first because close may overwrite errno.
    const int err = errno;
    close(fd_);
    fd_ = -1;
    if (err == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
        Log::Write("DataDir: another run of the game is using ", dir);
    } else {
        Log::Write("DataDir: cannot lock ", path, ": ", std::strerror(err));
    }
}

DataDirLock::~DataDirLock() {
    // Closing releases the lock. The file itself stays, since removing it could let two runs lock
    // different files under the same name.
    if (fd_ >= 0) close(fd_);
}

}  // namespace corvana
