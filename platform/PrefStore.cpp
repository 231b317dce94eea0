#include "platform/PrefStore.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SqliteFile.h"
#include "platform/SqliteLibrary.h"

namespace corvana {
namespace {

using PrefValue = std::variant<int, float, std::string>;

const char* KindName(const PrefValue& v) {
    switch (v.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

/// Owns one connection; closes it on every path out.
class Db {
public:
    Db() = default;
    ~Db() { Close(); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    sqlite3* get() const { return db_; }
    explicit operator bool() const { return db_ != nullptr; }
    int Open(const std::string& path, int flags) {
        Close();
        return sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    }
    void Close() {
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

/// One prepared statement; finalized when it goes.
class Stmt {
public:
    Stmt() = default;
    ~Stmt() { Reset(); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }
    int Prepare(sqlite3* db, const char* sql) {
        Reset();
        sql_ = sql;
        return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    void Reset() {
        if (stmt_) sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    const char* sql() const { return sql_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    const char* sql_ = "";
};

void LogFailure(sqlite3* db, const char* what, const char* sql, int rc) {
    Log::Write("PrefStore: ", what, " failed (", rc, " ", sqlite3_errstr(rc), ": ",
               db ? sqlite3_errmsg(db) : "no connection", ") in: ", sql);
}

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
// In row order, so where a damaged key index let a key in twice the later
// row, the one written last, wins.
constexpr const char* kSelect = "SELECT key, kind, value FROM prefs ORDER BY rowid";

/// What an attempt on the file found: only Corrupt lets the file be moved.
enum class Found { Ok, Missing, Corrupt, Failed };


using Values = std::map<std::string, PrefValue>;

}  // namespace

struct PrefStore::Impl {
    std::string path;
    Access access = Access::ReadWrite;
    Saving saving = Saving::MemoryOnly;
    std::string problem;
    Values values;
    /// Keys changed since the last successful flush; a key missing from
    /// values is a deletion.
    std::set<std::string> changed;
    bool clearAll = false;
    /// While changes are held with no connection: the file's rows as they
    /// were read, so a reconnect can tell that nothing else wrote meanwhile.
    Values baseline;
    Db db;
    Stmt upsert, del, delAll;
    // After a failed write the per-frame retry backs off so a dead disk does
    // not fill the log at 60 lines a second; Flush always tries.
    int retryWait = 0;
    int retryCountdown = 0;

    /// Runs one statement with no result rows; logs a failure.
    int Exec(const char* sql) {
        char* err = nullptr;
        int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            Log::Write("PrefStore: exec failed (", rc, " ", err ? err : sqlite3_errstr(rc), ") in: ", sql);
        }
        sqlite3_free(err);
        return rc;
    }

    int Prepare(Stmt& s, const char* sql) {
        int rc = s.Prepare(db.get(), sql);
        if (rc != SQLITE_OK) LogFailure(db.get(), "prepare", sql, rc);
        return rc;
    }

    /// Checks the schema without writing: ok when the table is there with the
    /// right columns or the file holds nothing yet (empty).
    int CheckSchema(bool& ok, bool& empty) {
        ok = false;
        Stmt objects;
        const char* sqlObjects = "SELECT count(*) FROM sqlite_master";
        int rc = Prepare(objects, sqlObjects);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(objects.get());
        if (rc != SQLITE_ROW) {
            LogFailure(db.get(), "step", sqlObjects, rc);
            return rc;
        }
        empty = sqlite3_column_int(objects.get(), 0) == 0;
        if (empty) {
            ok = true;
            return SQLITE_OK;
        }
        Stmt info;
        const char* sqlInfo = "SELECT name FROM pragma_table_info('prefs')";
        rc = Prepare(info, sqlInfo);
        if (rc != SQLITE_OK) return rc;
        std::vector<std::string> columns;
        while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
            auto* t = sqlite3_column_text(info.get(), 0);
            columns.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
        if (rc != SQLITE_DONE) {
            LogFailure(db.get(), "step", sqlInfo, rc);
            return rc;
        }
        ok = columns == std::vector<std::string>{"key", "kind", "value"};
        if (ok) {
            // A view or a table without row ids of the same shape is no store of ours.
            Stmt kind;
            const char* sqlKind = "SELECT count(*) FROM pragma_table_list WHERE name = 'prefs' AND type = 'table' AND wr = 0";
            rc = Prepare(kind, sqlKind);
            if (rc != SQLITE_OK) return rc;
            rc = sqlite3_step(kind.get());
            if (rc != SQLITE_ROW) {
                LogFailure(db.get(), "step", sqlKind, rc);
                return rc;
            }
            ok = sqlite3_column_int(kind.get(), 0) == 1;
        }
        if (!ok) Log::Write("PrefStore: ", path, " holds no usable prefs table");
        return SQLITE_OK;
    }

    /// The full integrity check: the quick one misses a damaged index, and a
    /// damaged key index lets every launch add another row for the same key.
    int IntegrityCheck(bool& ok) {
        ok = false;
        Stmt check;
        const char* sql = "PRAGMA integrity_check(1)";
        int rc = Prepare(check, sql);
        if (rc != SQLITE_OK) return Malformed(rc) ? SQLITE_NOTADB : rc;
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) {
            LogFailure(db.get(), "step", sql, rc);
            return Malformed(rc) ? SQLITE_NOTADB : rc;
        }
        auto* t = sqlite3_column_text(check.get(), 0);
        ok = t && std::strcmp(reinterpret_cast<const char*>(t), "ok") == 0;
        if (!ok) Log::Write("PrefStore: integrity check of ", path, " reports: ", t ? reinterpret_cast<const char*>(t) : "");
        return SQLITE_OK;
    }

    bool Malformed(int rc) const { return SqliteFile::ProvesMalformed(rc, sqlite3_errmsg(db.get()), path); }

    /// Reads every row into out; rows read before a failure stay there.
    int LoadRows(Values& out) {
        Stmt select;
        int rc = Prepare(select, kSelect);
        if (rc != SQLITE_OK) return rc;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            sqlite3_stmt* s = select.get();
            auto* k = sqlite3_column_text(s, 0);
            auto* kind = sqlite3_column_text(s, 1);
            if (!k || !kind) continue;
            std::string key(reinterpret_cast<const char*>(k), sqlite3_column_bytes(s, 0));
            std::string kindText(reinterpret_cast<const char*>(kind));
            const int type = sqlite3_column_type(s, 2);
            if (kindText == "int" && type == SQLITE_INTEGER) {
                out[key] = ClampedInt(key, sqlite3_column_int64(s, 2));
            } else if (kindText == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
                out[key] = ClampedFloat(key, sqlite3_column_double(s, 2));
            } else if (kindText == "string" && type == SQLITE_TEXT) {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                out[key] = std::string(t, sqlite3_column_bytes(s, 2));
            } else {
                // Skipped rather than guessed at; the key reads as missing.
                Log::Write("PrefStore: key ", key, " has kind ", kindText, " with a value of SQLite type ", type,
                           "; ignored");
            }
        }
        if (rc != SQLITE_DONE) {
            LogFailure(db.get(), "step", kSelect, rc);
            return rc;
        }
        return SQLITE_OK;
    }

    /// A stored int beyond the int range reads as the nearest int, never as
    /// its truncated low bits (2^40 would read 0 and replay a first launch).
    static int ClampedInt(const std::string& key, int64_t v) {
        constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        if (v >= lo && v <= hi) return static_cast<int>(v);
        const int clamped = v < lo ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        Log::Write("PrefStore: key ", key, " holds ", v, ", outside the int range; it reads as ", clamped);
        return clamped;
    }

    static float ClampedFloat(const std::string& key, double v) {
        constexpr double hi = std::numeric_limits<float>::max();
        if (v >= -hi && v <= hi) return static_cast<float>(v);
        const float clamped = v < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
        Log::Write("PrefStore: key ", key, " holds ", v, ", outside the float range; it reads as ", clamped);
        return clamped;
    }

    void NoteProblem(int rc) { problem = sqlite3_errstr(rc); }

    /// Opens the file for writing and reads it into out. On Ok the connection
    /// stays open with its statements prepared; otherwise it is closed, and
    /// out holds whatever rows could be read (for a corrupt file's rescue).
    Found OpenWritable(Values& out) {
        out.clear();
        int rc = db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db.get(), 1);
            sqlite3_busy_timeout(db.get(), 2000);
            // A write-protected file opens read-only without an error.
            if (sqlite3_db_readonly(db.get(), "main") == 1) rc = SQLITE_READONLY;
        } else {
            LogFailure(db.get(), "open", path.c_str(), rc);
        }
        bool sound = false, schema = false, empty = false;
        // Read-only checks first, so a file that is moved aside is kept as found.
        if (rc == SQLITE_OK) rc = IntegrityCheck(sound);
        if (rc == SQLITE_OK && !sound) return Rescue(out);
        if (rc == SQLITE_OK) rc = CheckSchema(schema, empty);
        if (rc == SQLITE_OK && !schema) {
            CloseDb();
            return Found::Corrupt;
        }
        if (rc == SQLITE_OK) rc = Exec(SqliteFile::WalPragmas(SqliteFile::Fresh(db.get())));
        if (rc == SQLITE_OK && empty) rc = Exec(kCreate);
        if (rc == SQLITE_OK) rc = LoadRows(out);
        if (rc == SQLITE_OK) rc = Prepare(upsert, kUpsert);
        if (rc == SQLITE_OK) rc = Prepare(del, kDelete);
        if (rc == SQLITE_OK) rc = Prepare(delAll, kDeleteAll);
        if (rc == SQLITE_OK) return Found::Ok;
        if (IsCorruption(rc)) return Rescue(out);
        NoteProblem(rc);
        CloseDb();
        return Found::Failed;
    }

    /// Reads the file without writing anything to it or beside it.
    Found LoadReadOnly(Values& out) {
        out.clear();
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return Found::Missing;
        bool sound = false, schema = false, empty = false;
        int rc = OpenReadOnly(false);
        if (rc == SQLITE_OK) rc = IntegrityCheck(sound);
        // A journal-mode file on a read-only or full disk cannot get its
        // shared-memory file. With no journal content beside it the file
        // alone is the whole store, so it is read as immutable (never while
        // another run may be writing it); with some, it cannot be read
        // faithfully.
        if (rc != SQLITE_OK && !IsCorruption(rc) && access != Access::ReadOnly && SqliteFile::JournalEmpty(path)) {
            rc = OpenReadOnly(true);
            if (rc == SQLITE_OK) rc = IntegrityCheck(sound);
        }
        if (rc == SQLITE_OK && !sound) return Rescue(out);
        if (rc == SQLITE_OK) rc = CheckSchema(schema, empty);
        if (rc == SQLITE_OK && !schema) {
            CloseDb();
            return Found::Corrupt;
        }
        if (rc == SQLITE_OK && !empty) rc = LoadRows(out);
        if (rc != SQLITE_OK && IsCorruption(rc)) return Rescue(out);
        if (rc != SQLITE_OK) NoteProblem(rc);
        CloseDb();
        return rc == SQLITE_OK ? Found::Ok : Found::Failed;
    }

    int OpenReadOnly(bool immutable) {
        int rc = immutable ? db.Open(SqliteFile::ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
                           : db.Open(path, SQLITE_OPEN_READONLY);
        if (rc != SQLITE_OK) LogFailure(db.get(), "open read-only", path.c_str(), rc);
        else sqlite3_extended_result_codes(db.get(), 1);
        return rc;
    }

    /// A corrupt file: keep whatever rows it still gives up.
    Found Rescue(Values& out) {
        out.clear();
        if (db) LoadRows(out);
        CloseDb();
        return Found::Corrupt;
    }

    void CloseDb() {
        upsert.Reset();
        del.Reset();
        delAll.Reset();
        db.Close();
    }

    /// Renames the file (and its journal) out of the way, keeping it.
    bool MoveAside() {
        auto aside = SqliteFile::MoveAside(path);
        if (aside && !aside->empty()) Log::Write("PrefStore: ", path, " could not be read; kept as ", *aside);
        return aside.has_value();
    }

    /// Starts a fresh file holding these values (what could be rescued from
    /// a corrupt one, or all of memory).
    void StartFresh(Values keep) {
        if (!MoveAside()) {
            values = std::move(keep);
            GoMemoryOnly("the unreadable file cannot be moved aside");
            return;
        }
        Values fresh;
        const Found found = OpenWritable(fresh);
        values = std::move(keep);
        changed.clear();
        for (const auto& [k, v] : values) changed.insert(k);
        clearAll = true;
        if (found == Found::Ok) {
            if (!values.empty()) Log::Write("PrefStore: ", values.size(), " values rescued into a fresh ", path);
            saving = Saving::Saved;
            if (!FlushNow()) Hold();
        } else {
            // The place is free now: nothing can be overwritten by writing later.
            baseline.clear();
            Hold();
        }
    }

    void Hold() {
        if (saving != Saving::Held)
            Log::Write("PrefStore: cannot write ", path, " (", problem, "); changes are kept in memory and retried");
        saving = Saving::Held;
    }

    void GoMemoryOnly(const std::string& why) {
        CloseDb();
        if (problem.empty()) problem = why;
        Log::Write("PrefStore: ", why, "; this run keeps its preferences in memory and leaves ", path, " untouched");
        saving = Saving::MemoryOnly;
        changed.clear();
        clearAll = false;
        baseline.clear();
    }

    void Open() {
        Values loaded;
        if (access == Access::ReadOnly) {
            switch (LoadReadOnly(loaded)) {
                case Found::Ok:
                case Found::Missing:
                    values = std::move(loaded);
                    saving = Saving::ReadOnly;
                    problem = "opened read-only";
                    return;
                case Found::Corrupt:
                case Found::Failed:
                    GoMemoryOnly("cannot read " + path + " read-only");
                    return;
            }
        }
        switch (OpenWritable(loaded)) {
            case Found::Ok:
                values = std::move(loaded);
                saving = Saving::Saved;
                return;
            case Found::Corrupt: return StartFresh(std::move(loaded));
            case Found::Missing:
            case Found::Failed: break;
        }
        // Not writable, for a reason that says nothing about the file's
        // contents (a full disk, a read-only folder, an I/O error): read it as
        // it is and hold changes until it can be written.
        switch (LoadReadOnly(loaded)) {
            case Found::Ok:
            case Found::Missing:
                values = loaded;
                baseline = std::move(loaded);
                Hold();
                return;
            case Found::Corrupt: return StartFresh(std::move(loaded));
            case Found::Failed: return GoMemoryOnly("cannot read " + path + " (" + problem + ")");
        }
    }

    /// Held changes with no connection: opens the file again and, if it still
    /// holds what was read from it, writes them.
    bool Reconnect() {
        Values onDisk;
        switch (OpenWritable(onDisk)) {
            case Found::Ok: break;
            case Found::Corrupt: {
                StartFresh(values);
                return saving == Saving::Saved;
            }
            case Found::Missing:
            case Found::Failed: return false;
        }
        if (onDisk != baseline) {
            GoMemoryOnly(path + " changed while this run held its changes");
            return false;
        }
        baseline.clear();
        return true;
    }

    int Bind(Stmt& s, int rc) {
        if (rc != SQLITE_OK) LogFailure(db.get(), "bind", s.sql(), rc);
        return rc;
    }

    int StepReset(Stmt& s) {
        int rc = sqlite3_step(s.get());
        sqlite3_reset(s.get());
        sqlite3_clear_bindings(s.get());
        if (rc != SQLITE_DONE) {
            LogFailure(db.get(), "step", s.sql(), rc);
            return rc;
        }
        return SQLITE_OK;
    }

    int WriteKey(const std::string& key) {
        auto it = values.find(key);
        if (it == values.end()) {
            int rc = sqlite3_bind_text(del.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (Bind(del, rc) != SQLITE_OK) return rc;
            return StepReset(del);
        }
        int rc = sqlite3_bind_text(upsert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (rc == SQLITE_OK) rc = sqlite3_bind_text(upsert.get(), 2, KindName(it->second), -1, SQLITE_STATIC);
        if (rc == SQLITE_OK) {
            const PrefValue& v = it->second;
            if (auto* i = std::get_if<int>(&v)) rc = sqlite3_bind_int64(upsert.get(), 3, *i);
            else if (auto* f = std::get_if<float>(&v)) rc = sqlite3_bind_double(upsert.get(), 3, *f);
            else {
                const auto& s = std::get<std::string>(v);
                rc = sqlite3_bind_text(upsert.get(), 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        if (rc != SQLITE_OK) {
            sqlite3_clear_bindings(upsert.get());
            return Bind(upsert, rc);
        }
        return StepReset(upsert);
    }

    int WriteChanges() {
        int rc = Exec("BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) return rc;
        if (clearAll) rc = StepReset(delAll);
        for (auto it = changed.begin(); rc == SQLITE_OK && it != changed.end(); ++it) rc = WriteKey(*it);
        if (rc == SQLITE_OK) rc = Exec("COMMIT");
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(db.get())) Exec("ROLLBACK");
        return rc;
    }

    bool Tracks() const { return saving == Saving::Saved || saving == Saving::Held; }

    /// Writes the pending changes in one transaction; they stay pending when
    /// it fails, so nothing is lost while the process runs.
    bool FlushNow() {
        if (!Tracks() || (changed.empty() && !clearAll)) return true;
        if (!db && !Reconnect()) return false;
        int rc = WriteChanges();
        if (rc != SQLITE_OK && IsCorruption(rc)) {
            // The file went bad under us: a fresh one gets everything we hold.
            CloseDb();
            StartFresh(values);
            return saving == Saving::Saved;
        }
        if (rc != SQLITE_OK) {
            NoteProblem(rc);
            Hold();
            return false;
        }
        if (saving == Saving::Held) Log::Write("PrefStore: writes to ", path, " work again; held changes saved");
        saving = Saving::Saved;
        problem.clear();
        changed.clear();
        clearAll = false;
        return true;
    }

    void Touch(const std::string& key) {
        if (Tracks()) changed.insert(key);
    }
};

PrefStore::PrefStore() : impl_(std::make_unique<Impl>()) {}

PrefStore::PrefStore(const std::string& path, Access access) : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    impl_->access = access;
    if (!path.empty()) impl_->Open();
}

PrefStore::~PrefStore() { Flush(); }

namespace {
template <class T>
T Read(const Values& values, const std::string& key, const T& defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}
}  // namespace

int PrefStore::GetInt(const std::string& key, int defaultValue) const { return Read(impl_->values, key, defaultValue); }
float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(impl_->values, key, defaultValue);
}
std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(impl_->values, key, defaultValue);
}

void PrefStore::SetInt(const std::string& key, int value) {
    impl_->values[key] = value;
    impl_->Touch(key);
}
void PrefStore::SetFloat(const std::string& key, float value) {
    impl_->values[key] = value;
    impl_->Touch(key);
}
void PrefStore::SetString(const std::string& key, const std::string& value) {
    impl_->values[key] = value;
    impl_->Touch(key);
}
bool PrefStore::HasKey(const std::string& key) const { return impl_->values.count(key) != 0; }

void PrefStore::DeleteKey(const std::string& key) {
    if (impl_->values.erase(key)) impl_->Touch(key);
}

void PrefStore::DeleteAll() {
    impl_->values.clear();
    impl_->changed.clear();
    if (impl_->Tracks()) impl_->clearAll = true;
}

void PrefStore::Flush() {
    if (impl_->FlushNow()) {
        impl_->retryWait = impl_->retryCountdown = 0;
    }
}

void PrefStore::EndFrame() {
    if (!Dirty()) return;
    if (impl_->retryCountdown > 0) {
        --impl_->retryCountdown;
        return;
    }
    if (impl_->FlushNow()) {
        impl_->retryWait = impl_->retryCountdown = 0;
    } else {
        impl_->retryWait = impl_->retryWait == 0 ? 30 : std::min(impl_->retryWait * 2, 3600);
        impl_->retryCountdown = impl_->retryWait;
    }
}

bool PrefStore::Dirty() const { return !impl_->changed.empty() || impl_->clearAll; }
const std::string& PrefStore::path() const { return impl_->path; }
PrefStore::Saving PrefStore::saving() const { return impl_->saving; }
bool PrefStore::Persistent() const { return impl_->saving == Saving::Saved; }
const std::string& PrefStore::problem() const { return impl_->problem; }

std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> out;
    out.reserve(impl_->values.size());
    for (const auto& [k, v] : impl_->values) out.push_back(k);
    return out;
}

// ---- facade ----

PrefStore& PlayerPrefs::Store() {
    if (Engine::HasCurrent()) return Engine::Current().prefs();
    // Code that runs before an engine exists still gets a working store.
    static PrefStore fallback;
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Line("PlayerPrefs: no engine; using a store kept in memory");
    }
    return fallback;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Flush(); }

std::vector<int> PlayerPrefs::GetIntArray(const std::string& key) {
    return PackedIntArray::Decode(Store().GetString(key));
}
void PlayerPrefs::SetIntArray(const std::string& key, const std::vector<int>& values) {
    Store().SetString(key, PackedIntArray::Encode(values));
}

// ---- packed int arrays ----

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kTypeInt = 1;

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        const size_t left = bytes.size() - i;
        if (left > 1) n |= uint32_t(bytes[i + 1]) << 8;
        if (left > 2) n |= bytes[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(left > 1 ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back(left > 2 ? kAlphabet[n & 63] : '=');
    }
    return out;
}

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

/// Strict: whole groups of four, padding only at the very end.
std::optional<std::vector<uint8_t>> Base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        uint32_t n = 0;
        for (int j = 0; j < 4; ++j) {
            int s = j >= 4 - pad ? 0 : Sextet(text[i + j]);
            if (s < 0) return std::nullopt;
            n = (n << 6) | uint32_t(s);
        }
        out.push_back(uint8_t(n >> 16));
        if (pad < 2) out.push_back(uint8_t(n >> 8));
        if (pad < 1) out.push_back(uint8_t(n));
    }
    return out;
}
}  // namespace

std::string PackedIntArray::Encode(const std::vector<int>& values) {
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + values.size() * 4);
    bytes.push_back(kTypeInt);
    for (int v : values) {
        const auto u = static_cast<uint32_t>(v);
        for (int b = 0; b < 4; ++b) bytes.push_back(uint8_t(u >> (8 * b)));
    }
    return Base64Encode(bytes);
}

std::vector<int> PackedIntArray::Decode(const std::string& text) {
    auto bytes = Base64Decode(text);
    if (!bytes || bytes->empty() || (*bytes)[0] != kTypeInt || (bytes->size() - 1) % 4 != 0) return {};
    std::vector<int> out;
    out.reserve((bytes->size() - 1) / 4);
    for (size_t i = 1; i < bytes->size(); i += 4) {
        uint32_t u = 0;
        for (int b = 0; b < 4; ++b) u |= uint32_t((*bytes)[i + b]) << (8 * b);
        out.push_back(static_cast<int>(u));
    }
    return out;
}

}  // namespace corvana
