/*
 * Supports opening a SQLite file and replacing one that is damaged. Fresh feeds WalPragmas when
 * the file can be written, while JournalEmpty is the precondition for ImmutableUri.
 * ProvesMalformed judges a failed first read, and MoveAside then clears the path for a new file.
 */
#include "platform/SqliteFile.h"

#include <cctype>
#include <cstring>
#include <filesystem>

#include "platform/DataDir.h"
#include "platform/SqliteLibrary.h"

namespace corvana::SqliteFile {

bool Fresh(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    bool fresh = false;
    if (sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        fresh = sqlite3_column_int64(s, 0) == 0;
    // Finalizing null is a no-op, so a failed prepare also ends here and reports not fresh.
    sqlite3_finalize(s);
    return fresh;
}

const char* WalPragmas(bool fresh) {
    return fresh ? "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 : "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
}

bool JournalEmpty(const std::string& path) {
    std::error_code ec;
    const std::string wal = path + "-wal";
    const auto size = std::filesystem::file_size(wal, ec);
    // A missing journal makes file_size fail, so the error case asks whether the file exists at
    // all.
    return ec ? !std::filesystem::exists(wal, ec) : size == 0;
}

std::string ImmutableUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file:";
    for (unsigned char c : path) {
        // Escaping keeps a ? or # in the path from ending it: "a b?" gives
        // file:a%20b%3F?immutable=1.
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

bool ProvesMalformed(int rc, const char* message, const std::string& path) {
    // Extended result codes keep the primary code in the low byte: 266 gives 10.
    const int primary = rc & 0xff;
    if (primary == SQLITE_ERROR) return message && std::strcmp(message, "unsupported file format") == 0;
    if (primary != SQLITE_NOMEM) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size < (64u << 20);
}

std::optional<std::string> MoveAside(const std::string& path) {
    auto aside = DataDir::MoveAside(path);
    if (!aside || aside->empty()) return aside;
    std::error_code ec;
    if (std::filesystem::exists(path + "-wal", ec)) {
        std::filesystem::rename(path + "-wal", *aside + "-wal", ec);
        if (ec) return std::nullopt;
    }
    // SQLite rebuilds the shared-memory index from the journal, so it is dropped, not kept.
    std::filesystem::remove(path + "-shm", ec);
    return aside;
}

}  // namespace corvana::SqliteFile
