#pragma once
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvana::testing {

/// Runs fn in a child process with a mount namespace of its own, where it may
/// mount a small tmpfs (a disk that fills) or bind a folder read-only, as a
/// real device would be, without touching the machine's mounts. Returns what
/// fn returned; nothing (with the reason in whyNot) where the system grants
/// no such namespace.
inline std::optional<std::string> InPrivateMounts(const std::function<std::string()>& fn, std::string* whyNot) {
    int fds[2];
    if (pipe(fds) != 0) {
        *whyNot = "no pipe";
        return std::nullopt;
    }
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        auto say = [&](const std::string& s) {
            size_t off = 0;
            while (off < s.size()) {
                const ssize_t n = write(fds[1], s.data() + off, s.size() - off);
                if (n <= 0) break;
                off += static_cast<size_t>(n);
            }
        };
        bool ok = unshare(CLONE_NEWNS) == 0;
        if (!ok && errno == EPERM && unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            // Unprivileged: be root of a user namespace mapped onto ourselves.
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
            ok = true;
        }
        if (!ok || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            say(std::string("no private mount namespace: ") + std::strerror(errno));
            _exit(3);
        }
        say(fn());
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
        *whyNot = out;
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child died: " + out;
    return out;
}

/// A tmpfs of this many KiB on dir; "" or the error.
inline std::string MountSmallDisk(const std::string& dir, int kib) {
    const std::string opts = "size=" + std::to_string(kib) + "k";
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, opts.c_str()) != 0) return std::string("tmpfs: ") + std::strerror(errno);
    return "";
}

/// Fills the disk under dir with one file until a write fails.
inline void FillDisk(const std::string& file) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    std::vector<char> block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
}

/// Binds from onto to read-only (to may equal from); "" or the error.
inline std::string BindReadOnly(const std::string& from, const std::string& to) {
    if (mount(from.c_str(), to.c_str(), nullptr, MS_BIND, nullptr) != 0) return std::string("bind: ") + std::strerror(errno);
    if (mount(nullptr, to.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return std::string("remount ro: ") + std::strerror(errno);
    return "";
}

inline std::string RemountWritable(const std::string& dir) {
    if (mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr) != 0)
        return std::string("remount rw: ") + std::strerror(errno);
    return "";
}

}  // namespace corvana::testing
