#include "platform/PrefStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"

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
    int Open(const std::string& path) {
        Close();
        return sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
constexpr const char* kSelect = "SELECT key, kind, value FROM prefs";

/// Why an open failed: corrupt files are moved aside, a busy one is left alone.
enum class OpenResult { Ok, Unusable, Busy };

}  // namespace

struct PrefStore::Impl {
    std::string path;
    std::map<std::string, PrefValue> values;
    /// Keys changed since the last successful flush; a key missing from
    /// values is a deletion.
    std::set<std::string> changed;
    bool clearAll = false;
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
        if (!ok) Log::Write("PrefStore: ", path, " holds no usable prefs table");
        return SQLITE_OK;
    }

    /// Integrity check, one row "ok" when the file is sound.
    int QuickCheck(bool& ok) {
        ok = false;
        Stmt check;
        const char* sql = "PRAGMA quick_check";
        int rc = Prepare(check, sql);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) {
            LogFailure(db.get(), "step", sql, rc);
            return rc;
        }
        auto* t = sqlite3_column_text(check.get(), 0);
        ok = t && std::strcmp(reinterpret_cast<const char*>(t), "ok") == 0;
        if (!ok) Log::Write("PrefStore: integrity check of ", path, " reports: ", t ? reinterpret_cast<const char*>(t) : "");
        return SQLITE_OK;
    }

    int LoadRows() {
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
                values[key] = static_cast<int>(sqlite3_column_int64(s, 2));
            } else if (kindText == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
                values[key] = static_cast<float>(sqlite3_column_double(s, 2));
            } else if (kindText == "string" && type == SQLITE_TEXT) {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                values[key] = std::string(t, sqlite3_column_bytes(s, 2));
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

    OpenResult TryOpen() {
        values.clear();
        int rc = db.Open(path);
        if (rc != SQLITE_OK) {
            LogFailure(db.get(), "open", path.c_str(), rc);
            db.Close();
            return OpenResult::Unusable;
        }
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), 2000);
        // Read-only checks first, so a file that is moved aside is kept as found.
        bool sound = false, schema = false, empty = false;
        rc = QuickCheck(sound);
        if (rc == SQLITE_OK && sound) rc = CheckSchema(schema, empty);
        // WAL with synchronous=NORMAL: a commit survives a killed process and
        // a crash can never leave a half-written transaction behind.
        if (rc == SQLITE_OK && sound && schema) rc = Exec("PRAGMA journal_mode=WAL");
        if (rc == SQLITE_OK && sound && schema) rc = Exec("PRAGMA synchronous=NORMAL");
        if (rc == SQLITE_OK && sound && schema && empty) rc = Exec(kCreate);
        if (rc == SQLITE_OK && sound && schema) rc = LoadRows();
        if (rc == SQLITE_OK && sound && schema) {
            if (Prepare(upsert, kUpsert) == SQLITE_OK && Prepare(del, kDelete) == SQLITE_OK &&
                Prepare(delAll, kDeleteAll) == SQLITE_OK)
                return OpenResult::Ok;
        }
        const int primary = rc & 0xff;
        CloseDb();
        values.clear();
        return (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) ? OpenResult::Busy : OpenResult::Unusable;
    }

    void CloseDb() {
        upsert.Reset();
        del.Reset();
        delAll.Reset();
        db.Close();
    }

    /// Renames the file (and its journal) out of the way, keeping it.
    bool MoveAside() {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (!fs::exists(path, ec)) return true;
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        std::string aside = path + ".corrupt-" + std::to_string(stamp);
        for (int n = 1; fs::exists(aside, ec); ++n) aside = path + ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
        fs::rename(path, aside, ec);
        if (ec) {
            Log::Write("PrefStore: cannot move ", path, " aside: ", ec.message());
            return false;
        }
        // The journal belongs with the file it was written for.
        if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
        fs::remove(path + "-shm", ec);
        Log::Write("PrefStore: ", path, " could not be read; kept as ", aside, " and starting empty");
        return true;
    }

    void Open() {
        switch (TryOpen()) {
            case OpenResult::Ok: return;
            case OpenResult::Busy:
                Log::Write("PrefStore: ", path, " is locked by another process; keeping preferences in memory");
                return;
            case OpenResult::Unusable: break;
        }
        if (MoveAside() && TryOpen() == OpenResult::Ok) return;
        Log::Write("PrefStore: cannot use ", path, "; keeping preferences in memory");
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

    /// Writes the pending changes in one transaction; they stay pending when
    /// it fails, so nothing is lost while the process runs.
    bool FlushNow() {
        if (!db || (changed.empty() && !clearAll)) return true;
        int rc = WriteChanges();
        if (rc != SQLITE_OK && IsCorruption(rc)) {
            // The file went bad under us: start a fresh one holding everything.
            CloseDb();
            auto keep = std::move(values);
            if (MoveAside() && TryOpen() == OpenResult::Ok) {
                values = std::move(keep);
                changed.clear();
                for (const auto& [k, v] : values) changed.insert(k);
                clearAll = true;
                rc = WriteChanges();
            } else {
                values = std::move(keep);
                Log::Write("PrefStore: cannot use ", path, "; keeping preferences in memory");
                changed.clear();
                clearAll = false;
                return false;
            }
        }
        if (rc != SQLITE_OK) return false;
        changed.clear();
        clearAll = false;
        return true;
    }

    void Touch(const std::string& key) {
        if (db) changed.insert(key);
    }
};

PrefStore::PrefStore() : impl_(std::make_unique<Impl>()) {}

PrefStore::PrefStore(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    if (!path.empty()) impl_->Open();
}

PrefStore::~PrefStore() { Flush(); }

namespace {
template <class T>
T Read(const std::map<std::string, PrefValue>& values, const std::string& key, const T& defaultValue) {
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
    if (impl_->db) impl_->clearAll = true;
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

bool PrefStore::Persistent() const { return static_cast<bool>(impl_->db); }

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
