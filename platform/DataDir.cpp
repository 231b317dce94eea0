#include "platform/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"

namespace corvana {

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
    if (ec || !std::filesystem::is_directory(path, ec)) {
        Log::Write("DataDir: cannot create ", path, ": ", ec ? ec.message() : "not a directory");
        return false;
    }
    return true;
}

std::string DataDir::Resolve(int argc, const char* const* argv) {
    std::string path = FromArgs(argc, argv).value_or(Default());
    if (path.empty()) {
        Log::Line("DataDir: no home directory; keeping data in memory");
        return {};
    }
    return Ensure(path) ? path : std::string{};
}

}  // namespace corvana
