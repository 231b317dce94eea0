#pragma once
#include <optional>
#include <string>

namespace corvana::SqliteFile {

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
