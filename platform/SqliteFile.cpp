#include "platform/SqliteFile.h"

#include <cctype>
#include <filesystem>

#include "platform/DataDir.h"

namespace corvana::SqliteFile {

bool JournalEmpty(const std::string& path) {
    std::error_code ec;
    const std::string wal = path + "-wal";
    const auto size = std::filesystem::file_size(wal, ec);
    return ec ? !std::filesystem::exists(wal, ec) : size == 0;
}

std::string ImmutableUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out + "?immutable=1";
}

std::optional<std::string> MoveAside(const std::string& path) {
    auto aside = DataDir::MoveAside(path);
    if (!aside || aside->empty()) return aside;
    std::error_code ec;
    if (std::filesystem::exists(path + "-wal", ec)) {
        std::filesystem::rename(path + "-wal", *aside + "-wal", ec);
        if (ec) return std::nullopt;
    }
    std::filesystem::remove(path + "-shm", ec);
    return aside;
}

}  // namespace corvana::SqliteFile
