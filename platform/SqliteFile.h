#pragma once
#include <optional>
#include <string>

struct sqlite3;

namespace corvana::SqliteFile {

/// Whether the connection's database has no pages at all: a file just made.
bool Fresh(sqlite3* db);

/// The statements that put a writable connection in WAL mode with
/// synchronous=NORMAL: a commit survives a killed process, and a crash never
/// leaves half a transaction behind. A fresh file is switched without disk
/// syncs: the rollback journal that carries the switch guards no data, and a
/// file a power cut tears then holds nothing to lose; the next start reads
/// it as new or, proven corrupt, replaces it. Everything after the switch is
/// written as in any other file.
const char* WalPragmas(bool fresh);

/// True when no write-ahead journal with content lies beside the database
/// file: the file alone then holds every committed change.
bool JournalEmpty(const std::string& path);

/// The URI that opens the file read-only as immutable: no locks and no
/// shared-memory file, which a read-only or full disk cannot provide. Safe
/// only while JournalEmpty holds and nothing writes the file.
std::string ImmutableUri(const std::string& path);

/// Whether a failure (result code and message) of the first read of a file
/// proves it malformed, beyond SQLite's corruption codes: a header no SQLite 3
/// writes (format numbers out of range), or a record claiming more memory
/// than a file of this size could ever need.
bool ProvesMalformed(int rc, const char* message, const std::string& path);

/// Moves a database proven corrupt aside (DataDir::MoveAside) with its
/// journal, which would otherwise be replayed into the fresh file that takes
/// its place. The copy's name, "" for a missing file, nothing on failure.
std::optional<std::string> MoveAside(const std::string& path);

}  // namespace corvana::SqliteFile
