/*
 * Plays an online game service inside the process, keeping accounts, currencies, user data and
 * score boards in one SQLite file or in memory. A call that takes callbacks first passes Refused,
 * then works on the database at once and queues its answer through Deliver, which posts it to the
 * engine some frames later. The login state changes only when the login reply is delivered, so
 * SetTitleId, the login and its reply must come before calls that need a player. The plain setters
 * and getters near the end bypass those checks and reach the store directly. StatisticVersion is
 * the shared step for boards: it applies resets that have fallen due before scores are read or
 * written.
 */
#include "platform/Backend.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

#include "platform/CryptoLibrary.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SqliteFile.h"
#include "platform/SqliteLibrary.h"

namespace corvana {

namespace {

// In seconds, as ServerTime is: 604800.
constexpr double kWeek = 7 * 24 * 3600.0;
// The most entries one board request may ask for; both board calls refuse more rather than cutting
// the request down.
constexpr int kMaxBoardEntries = 100;

/// A prepared statement; every failing step is logged with its text.
class Statement {
public:
    // Keeps only the pointer to the SQL text, so the text must outlive the statement; string
    // literals do. With a null database nothing is prepared: binds do nothing, Step yields no row
    // and Run returns false, without a log line.
    Statement(sqlite3* db, const char* sql) : db_(db), sql_(sql) {
        if (!db) {
            ok_ = false;
            return;
        }
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail("prepare");
    }
    // Finalizing matters before the connection goes, because sqlite3_close refuses while
    // statements are open. A null statement, left by a failed prepare, is fine here.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, while the columns read below count from 0. SQLITE_TRANSIENT makes
    // SQLite copy the bytes, so a temporary such as a fresh digest may be bound before the
    // statement runs.
    Statement& Bind(int i, const std::string& v) {
        if (stmt_) sqlite3_bind_text(stmt_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, int64_t v) {
        if (stmt_) sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    // Without this overload a plain int would convert equally well to int64_t and to double, and
    // the call would be ambiguous.
    Statement& Bind(int i, int v) { return Bind(i, static_cast<int64_t>(v)); }
    Statement& Bind(int i, double v) {
        if (stmt_) sqlite3_bind_double(stmt_, i, v);
        return *this;
    }
    Statement& BindNull(int i) {
        if (stmt_) sqlite3_bind_null(stmt_, i);
        return *this;
    }
    /// True while a row is available.
    bool Step() {
        // A failed prepare was logged already, so it just looks like an empty result here. Callers
        // that must tell an empty result from an error use Run, which reports ok_.
        if (!stmt_) return false;
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail("step");
        return false;
    }
    /// Runs to the end; false when any step (or the prepare) failed.
    [[nodiscard]] bool Run() {
        // Meant for one use: SQLite starts a finished statement over when it is stepped again,
        // which would repeat an insert or an addition.
        while (Step()) {}
        return ok_;
    }
    // Valid only while Step has just returned true. NULL becomes an empty string, which is how a
    // board row without an account gets an empty name from the LEFT JOIN. The text is fetched
    // before its length, since fetching may convert the value and change the byte count.
    std::string Text(int col) const {
        auto* p = sqlite3_column_text(stmt_, col);
        return p ? std::string(reinterpret_cast<const char*>(p), sqlite3_column_bytes(stmt_, col)) : std::string();
    }
    int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    double Real(int col) const { return sqlite3_column_double(stmt_, col); }
    bool IsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }

private:
    void Fail(const char* what) {
        ok_ = false;
        Log::Write("Backend stand-in: sqlite ", what, " failed (", sqlite3_errmsg(db_), ") for: ", sql_);
    }
    sqlite3* db_;
    const char* sql_;
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = true;
};

// The high four bits come first: 0xA7 gives 10 and 7, so "a7" in lower case. The result has two
// characters for each byte.
std::string ToHex(const unsigned char* bytes, size_t n, bool upper) {
    static const char* lower = "0123456789abcdef";
    static const char* capital = "0123456789ABCDEF";
    const char* digits = upper ? capital : lower;
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

/// Login ids are credentials: the service keeps only their digest.
std::string LoginDigest(DeviceIdKind kind, const std::string& id) {
    // The kind is part of the hashed text, so one id used under two kinds belongs to two accounts:
    // kind 1 with "abc" hashes "1:abc". The enum's numbers are thereby baked into stored digests;
    // renumbering them would cut existing accounts off from their logins.
    const std::string text = std::to_string(static_cast<int>(kind)) + ":" + id;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr);
    return ToHex(digest, len, false);
}

/// The next Monday 00:00 UTC after t.
ServerTime NextWeeklyReset(ServerTime t) {
    const double day = 24 * 3600.0;
    const double days = std::floor(t / day);
    // 1970-01-01 was a Thursday: day index 4 (Monday = 0).
    const int weekday = static_cast<int>(std::fmod(days + 3, 7.0));
    // For t = 0 the day is 0 and the weekday 3, so the result is day 4, Monday 5 January 1970. A t
    // exactly at Monday 00:00 has weekday 0 and yields the Monday a week later, so the result lies
    // strictly after t.
    return (days - weekday + 7) * day;
}

// One transaction, so a new file gets its tables in one commit.
constexpr const char* kSchema =
    "BEGIN;"
    "CREATE TABLE IF NOT EXISTS accounts(player_id TEXT PRIMARY KEY, login_digest TEXT UNIQUE NOT NULL,"
    " display_name TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS user_data(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY(player_id, key));"
    "CREATE TABLE IF NOT EXISTS currency(player_id TEXT NOT NULL, code TEXT NOT NULL, amount INTEGER NOT NULL,"
    " PRIMARY KEY(player_id, code));"
    "CREATE TABLE IF NOT EXISTS title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS statistics(name TEXT PRIMARY KEY, version INTEGER NOT NULL DEFAULT 1,"
    " aggregation INTEGER NOT NULL DEFAULT 0, period REAL NOT NULL DEFAULT 0, next_reset REAL);"
    "CREATE TABLE IF NOT EXISTS stat_values(player_id TEXT NOT NULL, name TEXT NOT NULL, version INTEGER NOT NULL,"
    " value INTEGER NOT NULL, PRIMARY KEY(player_id, name, version));"
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "COMMIT;";

bool IsCorruption(int rc) {
    // Extended result codes keep the primary code in the low byte. SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff is 11, SQLITE_CORRUPT; comparing the full code would miss it.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

// The login state, owned by the Backend and only weakly held by queued replies. It is filled in
// when the login reply runs, so a call made between the login and its reply is still refused as
// not logged in.
struct Backend::Session {
    bool loggedIn = false;
    std::string playerId;
};

struct Backend::Impl {
    /// Null when the service's file cannot be used: every call then fails
    /// as an unreachable service would, rather than inventing a new account.
    sqlite3* db = nullptr;
    /// False when the file could only be opened read-only: changes fail.
    bool writable = false;
    /// An autoplay run: uploads are refused.
    bool uploadsOff = false;
    // Empty means a database in memory, which is gone when the connection closes.
    std::string path;
    std::string titleId;
    // When set, the clock stands still at this time and moves only through SetTime and
    // AdvanceTime; when unset, the system clock is used.
    std::optional<ServerTime> fixedTime;
    bool offline = false;
    // How many frames a reply waits, at least 1. It is read when a reply is queued, so a change
    // leaves queued replies as they are.
    int delayFrames = 1;
    // Planned failures in the order they were added. An empty call name matches whichever call
    // comes next.
    std::deque<std::pair<std::string, BackendError>> failures;
    std::map<std::string, int> callCounts;

    // Runs one or more statements and stops at the first that fails. A failure inside a BEGIN
    // block can therefore leave the transaction open; InTransaction rolls it back, and TryOpen
    // closes the connection.
    bool Exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            Log::Write("Backend stand-in: sqlite exec failed (", err ? err : "?", ") for: ", sql);
            sqlite3_free(err);
            return false;
        }
        return true;
    }

    // Clearing the pointer makes a second call harmless and is also what Refused tests to report
    // the service as unavailable.
    void Close() {
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    enum class Found { Ok, Corrupt, Failed };

    /// Opens the file and checks it whole; on Ok the connection stays open.
    Found TryOpen(const std::string& target, bool write, bool immutable = false) {
        const int flags = write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
        const std::string name = immutable ? SqliteFile::ImmutableUri(target) : target;
        // SQLite usually hands back a connection even when opening fails, so the failure path
        // below still has to close it.
        int rc = sqlite3_open_v2(name.c_str(), &db, flags | (immutable ? SQLITE_OPEN_URI : 0), nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            // Waits up to two seconds for another connection's lock before giving up with a busy
            // error.
            sqlite3_busy_timeout(db, 2000);
            // SQLite may quietly open a write-protected file read-only although writing was asked
            // for. Turning that into an error gives Found::Failed, so Open makes its own read-only
            // attempt and leaves writable false.
            if (write && sqlite3_db_readonly(db, "main") == 1) rc = SQLITE_READONLY;
        }
        bool malformed = false;
        if (rc == SQLITE_OK) {
            sqlite3_stmt* check = nullptr;
            // The argument 1 stops the check at the first problem, which is enough for a verdict.
            // A sound file gives a single row with the text "ok".
            rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
            if (rc == SQLITE_OK) {
                rc = sqlite3_step(check);
                if (rc == SQLITE_ROW) {
                    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
                    // The step left SQLITE_ROW in rc, which the tests below would take for a
                    // failure, so the row's text decides between success and corruption.
                    rc = t && std::string_view(t) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
                    if (rc != SQLITE_OK) Log::Write("Backend stand-in: integrity check of ", target, " reports: ", t ? t : "");
                }
            }
            // The error message belongs to the connection and later calls may replace it, so it is
            // examined before the check statement is finalized.
            if (rc != SQLITE_OK) malformed = SqliteFile::ProvesMalformed(rc, sqlite3_errmsg(db), target);
            sqlite3_finalize(check);
        }
        // As the preference store: WAL with synchronous=NORMAL keeps every
        // commit across a killed process without a disk sync per statement
        // (a first launch makes dozens of them).
        if (rc == SQLITE_OK && write && !Exec(SqliteFile::WalPragmas(SqliteFile::Fresh(db))))
            rc = sqlite3_errcode(db);
        // The tables are created only on a writable connection; a file opened read-only is used
        // with the tables it has.
        if (rc == SQLITE_OK && write && !Exec(kSchema)) rc = sqlite3_errcode(db);
        if (rc == SQLITE_OK) return Found::Ok;
        Log::Write("Backend stand-in: cannot open ", target, (write ? "" : " read-only"), " (", sqlite3_errstr(rc), ")");
        // Worked out before the connection is closed. Only a corrupt verdict lets Open move the
        // file aside, so a busy, full or write-protected disk must come out as Failed.
        const bool corrupt = IsCorruption(rc) || malformed;
        Close();
        return corrupt ? Found::Corrupt : Found::Failed;
    }

    /// Only a file proven corrupt is moved aside (and kept); any other
    /// failure leaves it as found, read-only when it can be read at all.
    void Open(bool readOnly) {
        // A database in memory is opened for writing even when read-only data was asked for, as
        // there is no file to protect.
        if (path.empty()) {
            writable = TryOpen(":memory:", true) == Found::Ok;
            return;
        }
        Found found = readOnly ? TryOpen(path, false) : TryOpen(path, true);
        if (found == Found::Ok) {
            writable = !readOnly;
            return;
        }
        // A corrupt file is left in place when the caller asked for read-only use. If moving it
        // aside or opening its replacement fails, found stays Corrupt, the read-only attempts
        // below are skipped and db stays null.
        if (found == Found::Corrupt && !readOnly) {
            if (auto aside = SqliteFile::MoveAside(path)) {
                Log::Write("Backend stand-in: ", path, " is corrupt; kept as ", *aside, " and starting a new one");
                writable = TryOpen(path, true) == Found::Ok;
                if (writable) return;
            }
        }
        // The file could not be opened for writing for some reason other than corruption, so it is
        // tried for reading alone. If this attempt finds corruption, the file is still not moved.
        if (found == Found::Failed && !readOnly) found = TryOpen(path, false);
        // A read-only or full disk gives a journal-mode file no shared memory.
        if (found == Found::Failed && !readOnly && SqliteFile::JournalEmpty(path)) found = TryOpen(path, false, true);
        if (found == Found::Ok) {
            Log::Write("Backend stand-in: ", path, " can only be read; changes will fail");
            return;
        }
        Log::Write("Backend stand-in: ", path, " cannot be used; the service answers every call with an error");
    }
};

// Without a current engine the store opens for writing and uploads stay allowed; otherwise the
// engine's configuration decides both.
Backend::Backend(const std::string& databasePath) : impl_(std::make_unique<Impl>()), session_(std::make_shared<Session>()) {
    impl_->path = databasePath;
    if (Engine::HasCurrent()) {
        const EngineConfig& config = Engine::Current().config();
        impl_->uploadsOff = config.autoplay;
        impl_->Open(config.readOnlyData);
    } else {
        impl_->Open(false);
    }
    // A new service starts with the five live-event boards, best score kept,
    // reset every Monday 00:00 UTC.
    if (!impl_->writable || Statement(impl_->db, "SELECT value FROM meta WHERE key = 'seeded'").Step()) return;
    // Taken once, so the five boards share the same first reset.
    const ServerTime firstReset = NextWeeklyReset(Now());
    // In one commit with the mark that they are there.
    InTransaction([&] {
        // Creates EVENT_SCORE_1 to EVENT_SCORE_5. This runs only while the seeded mark is absent,
        // so a later start does not overwrite boards that were configured differently since.
        for (int league = 1; league <= 5; ++league)
            ConfigureStatistic("EVENT_SCORE_" + std::to_string(league), StatAggregation::Max, kWeek, firstReset);
        // The body's result decides the transaction: true commits boards and mark together, false
        // rolls them back, and the next start tries again.
        if (Statement(impl_->db, "INSERT OR REPLACE INTO meta(key, value) VALUES('seeded', '1')").Run()) return true;
        Log::Write("Backend stand-in: cannot record the seeded boards");
        return false;
    });
}

Backend::~Backend() {
    // Replies still in flight see the session as gone and are dropped.
    session_->loggedIn = false;
    // Impl has no destructor of its own, so the connection must be closed here.
    impl_->Close();
}

std::string Backend::DefaultPath(const std::string& dataDir) {
    // An empty data directory gives an empty path, which Open takes as a database in memory.
    return dataDir.empty() ? std::string() : dataDir + "/backend.sqlite3";
}

// Returns two characters per byte, so 8 bytes give 16. RAND_bytes signals success with 1; on
// anything else the buffer is filled from std::random_device instead.
std::string Backend::RandomHex(int bytes) {
    std::vector<unsigned char> buf(static_cast<size_t>(bytes));
    if (RAND_bytes(buf.data(), bytes) != 1) {
        std::random_device rd;
        for (auto& b : buf) b = static_cast<unsigned char>(rd());
    }
    return ToHex(buf.data(), buf.size(), false);
}

// Gives 16 upper-case hex digits. The id is not looked up first; the primary key on accounts makes
// the insert fail if it is already taken. The lambda takes an unsigned char because toupper is
// undefined for negative values.
std::string Backend::NewPlayerId() {
    std::string id = RandomHex(8);
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

std::string Backend::FormatUtc(ServerTime t) {
    // Rounds down rather than towards zero, which matters before 1970: -0.5 becomes -1 and prints
    // as 1969-12-31 23:59:59Z.
    const std::time_t secs = static_cast<std::time_t>(std::floor(t));
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%SZ", &tm);
    return buf;
}

// ---- clock and controls ----

ServerTime Backend::Now() const {
    if (impl_->fixedTime) return *impl_->fixedTime;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Backend::SetTime(ServerTime t) { impl_->fixedTime = t; }

// Also stops a running clock: it is fixed at the present time plus the given seconds. After
// SetTime(100), advancing by 50 leaves it at 150.
void Backend::AdvanceTime(double seconds) { impl_->fixedTime = Now() + seconds; }

// Each queued entry fails one matching call and is then used up, so failing two calls in a row
// takes two entries.
void Backend::FailNextCall(const std::string& call, BackendError error) {
    impl_->failures.emplace_back(call, std::move(error));
}

void Backend::SetOffline(bool offline) { impl_->offline = offline; }

void Backend::SetReplyDelayFrames(int frames) { impl_->delayFrames = std::max(1, frames); }

int Backend::CallCount(const std::string& call) const {
    // Counts attempts, refused ones included, under the name passed to Refused; LoginWithDeviceId
    // is counted as "Login".
    auto it = impl_->callCounts.find(call);
    return it == impl_->callCounts.end() ? 0 : it->second;
}

// ---- delivery ----

namespace {

/// Decides whether a call fails before the service looks at it.
std::optional<BackendError> TakeFailure(bool offline, std::deque<std::pair<std::string, BackendError>>& failures,
                                        const std::string& call) {
    // Being offline comes first and uses up no planned failure, so the queue is still intact when
    // the connection returns.
    if (offline) return BackendError{Backend::kErrorConnection, "Cannot reach the back-end", "offline"};
    for (auto it = failures.begin(); it != failures.end(); ++it) {
        // The oldest matching entry wins. With "GetTime" queued before an empty name, a "Login"
        // call takes the second entry and leaves the first waiting.
        if (it->first.empty() || it->first == call) {
            // Moved out before the erase, which destroys the element and invalidates the iterator;
            // hence the immediate return as well.
            BackendError e = std::move(it->second);
            failures.erase(it);
            return e;
        }
    }
    return std::nullopt;
}

void Post(std::function<void()> fn, int frames) {
    // With no engine the reply is lost: neither the success nor the failure callback runs.
    if (!Engine::HasCurrent()) {
        Log::Write("Backend: no engine to deliver a reply on; dropped");
        return;
    }
    Engine::Current().Post(std::move(fn), frames);
}

}  // namespace

namespace {
BackendError NotLoggedIn() { return {Backend::kErrorNotLoggedIn, "Must be logged in to call this method", ""}; }
}  // namespace

void Backend::Deliver(std::function<void(Session&)> reply) {
    // The queued function captures the session weakly and not the Backend, so it may run after the
    // Backend is gone and then does nothing. The lock keeps the session alive during the reply,
    // even if the callback destroys the Backend.
    std::weak_ptr<Session> weak = session_;
    Post([weak, reply = std::move(reply)] {
        if (auto session = weak.lock()) reply(*session);
    }, impl_->delayFrames);
}

// Errors take the same queued route as successes, so a caller sees one kind of timing for both. An
// empty onError is allowed.
void Backend::DeliverError(const Failure& onError, BackendError error) {
    Deliver([onError, error = std::move(error)](Session&) {
        if (onError) onError(error);
    });
}

// True means the error reply is already queued and the caller must return without sending another.
// The order sets which error wins: planned failures, then an unusable store, then a missing login,
// then the upload ban. The count is raised first, so refused calls show in CallCount.
bool Backend::Refused(const std::string& call, const Failure& onError, bool needsLogin, bool upload) {
    ++impl_->callCounts[call];
    if (auto failure = TakeFailure(impl_->offline, impl_->failures, call)) {
        DeliverError(onError, std::move(*failure));
        return true;
    }
    if (!impl_->db) {
        DeliverError(onError, {kErrorServiceUnavailable, "The service is unavailable", "its data file cannot be used"});
        return true;
    }
    if (needsLogin && !session_->loggedIn) {
        DeliverError(onError, NotLoggedIn());
        return true;
    }
    if (upload && impl_->uploadsOff) {
        DeliverError(onError, {kErrorUploadsOff, "Uploads are off", "the computer played this run's matches"});
        return true;
    }
    return false;
}

bool Backend::InTransaction(const std::function<bool()>& body) {
    // IMMEDIATE takes the write lock at the start, so a locked or read-only file fails here before
    // the body has run. Transactions do not nest: a body that called InTransaction again would
    // fail at this line.
    if (!impl_->Exec("BEGIN IMMEDIATE")) return false;
    if (body() && impl_->Exec("COMMIT")) return true;
    // After some errors, such as a full disk, SQLite may roll back by itself. Autocommit is then
    // on again and a ROLLBACK would only raise another error, so it is sent just while a
    // transaction is open.
    if (!sqlite3_get_autocommit(impl_->db)) impl_->Exec("ROLLBACK");
    return false;
}

BackendError Backend::NotStored() {
    return {kErrorInternal, "The service could not store the change", impl_->writable ? "" : "its data file is read-only"};
}

void Backend::SetTitleId(const std::string& titleId) { impl_->titleId = titleId; }

bool Backend::IsClientLoggedIn() const { return session_->loggedIn; }

void Backend::LoginWithDeviceId(DeviceIdKind kind, const std::string& titleId, const std::string& id,
                                bool createAccount, Success<LoginResult> onSuccess, Failure onError) {
    if (Refused("Login", onError, false)) return;
    // The id must equal the one given to SetTitleId. An empty id is refused even if none was set,
    // when the two would otherwise match.
    if (titleId.empty() || titleId != impl_->titleId)
        return DeliverError(onError, {kErrorInvalidTitleId, "Invalid title id", titleId});
    if (id.empty()) return DeliverError(onError, {kErrorInvalidParams, "Invalid input parameters", "the login id is empty"});

    // The whole answer is gathered now, so it shows the store as it was at the call and not at
    // delivery.
    LoginResult result;
    result.playerId = PlayerIdForLogin(kind, id);
    if (result.playerId.empty()) {
        if (!createAccount) return DeliverError(onError, {kErrorAccountNotFound, "User not found", ""});
        result.playerId = NewPlayerId();
        // An account that was not stored must not be handed out: the next
        // login would make yet another one.
        if (!Statement(impl_->db, "INSERT INTO accounts(player_id, login_digest) VALUES(?, ?)")
                 .Bind(1, result.playerId).Bind(2, LoginDigest(kind, id)).Run())
            return DeliverError(onError, NotStored());
        result.newlyCreated = true;
    }
    // A reference into result, so it must not be used after result is moved into the reply below.
    const std::string& pid = result.playerId;
    result.info.titleDisplayName = PlayerDisplayName(pid);
    {
        // Stored amounts are read first; the emplace after the loop adds GP only when it is
        // absent, so an earned balance is not reset to zero.
        Statement s(impl_->db, "SELECT code, amount FROM currency WHERE player_id = ?");
        s.Bind(1, pid);
        while (s.Step()) result.info.virtualCurrency[s.Text(0)] = static_cast<int>(s.Int(1));
        // Every account holds the title's one currency, even before it earns any.
        result.info.virtualCurrency.emplace("GP", 0);
    }
    {
        // A name has one row per version, hence DISTINCT. The names are collected first because
        // PlayerStatistic runs statements of its own and may record a due reset, which should not
        // happen in the middle of this read.
        std::vector<std::string> names;
        Statement s(impl_->db, "SELECT DISTINCT name FROM stat_values WHERE player_id = ? ORDER BY name");
        s.Bind(1, pid);
        while (s.Step()) names.push_back(s.Text(0));
        // A board that has started a new version since the player's last score has no value for
        // them yet, so it is left out rather than listed as 0.
        for (const auto& name : names)
            if (auto v = PlayerStatistic(pid, name)) result.info.statistics.push_back({name, *v});
    }
    {
        Statement s(impl_->db, "SELECT key, value FROM user_data WHERE player_id = ?");
        s.Bind(1, pid);
        while (s.Step()) result.info.userData[s.Text(0)] = s.Text(1);
    }
    {
        Statement s(impl_->db, "SELECT key, value FROM title_data");
        while (s.Step()) result.info.titleData[s.Text(0)] = s.Text(1);
    }
    // Login takes effect here, just before the callback, so the callback can already make calls
    // that need a login.
    Deliver([onSuccess, result = std::move(result)](Session& session) {
        session.loggedIn = true;
        session.playerId = result.playerId;
        if (onSuccess) onSuccess(result);
    });
}

void Backend::GetTime(Success<ServerTime> onSuccess, Failure onError) {
    if (Refused("GetTime", onError)) return;
    // Captures the time of the call; the reply delay is not added to it.
    Deliver([onSuccess, t = Now()](Session&) { if (onSuccess) onSuccess(t); });
}

void Backend::UpdatePlayerStatistics(const std::vector<StatisticValue>& stats, Done onSuccess, Failure onError) {
    if (Refused("UpdatePlayerStatistics", onError, true, true)) return;
    // Names are checked before the transaction begins, so one empty name refuses the whole list
    // with nothing stored.
    for (const auto& s : stats)
        if (s.name.empty())
            return DeliverError(onError, {kErrorInvalidParams, "Invalid input parameters", "empty statistic name"});
    // Stores the list as a whole or not at all. An empty list succeeds, and a name listed twice is
    // applied twice, so both values count on a summed board.
    const bool stored = InTransaction([&] {
        for (const auto& s : stats)
            if (!StoreStatistic(session_->playerId, s.name, s.value)) return false;
        return true;
    });
    if (!stored) return DeliverError(onError, NotStored());
    Deliver([onSuccess](Session&) { if (onSuccess) onSuccess(); });
}

void Backend::UpdateUserData(const std::map<std::string, std::string>& data, Done onSuccess, Failure onError) {
    if (Refused("UpdateUserData", onError, true, true)) return;
    // Overwrites the given keys in one transaction and leaves the player's other keys untouched.
    const bool stored = InTransaction([&] {
        for (const auto& [key, value] : data)
            if (!StoreUserData(session_->playerId, key, value)) return false;
        return true;
    });
    if (!stored) return DeliverError(onError, NotStored());
    Deliver([onSuccess](Session&) { if (onSuccess) onSuccess(); });
}

void Backend::UpdateDisplayName(const std::string& name, Success<std::string> onSuccess, Failure onError) {
    if (Refused("UpdateDisplayName", onError, true, true)) return;
    // Counts bytes, not characters: an accented letter takes two in UTF-8. Lengths 3 and 25 are
    // both accepted, and two players may share a name.
    if (name.size() < 3 || name.size() > 25)
        return DeliverError(onError, {kErrorInvalidParams, "Invalid input parameters", "display name must be 3 to 25 bytes"});
    if (!Statement(impl_->db, "UPDATE accounts SET display_name = ? WHERE player_id = ?")
             .Bind(1, name).Bind(2, session_->playerId).Run())
        return DeliverError(onError, NotStored());
    Deliver([onSuccess, name](Session&) { if (onSuccess) onSuccess(name); });
}

std::optional<ServerTime> Backend::NextReset(const std::string& statName) {
    // Gives nothing for an unknown board or one without a period. On a writable store the board
    // calls run StatisticVersion first, so a due reset has already moved this date on.
    Statement r(impl_->db, "SELECT next_reset FROM statistics WHERE name = ? AND period > 0");
    r.Bind(1, statName);
    if (r.Step() && !r.IsNull(0)) return r.Real(0);
    return std::nullopt;
}

void Backend::GetLeaderboard(const std::string& statName, int startPosition, int maxCount, std::optional<int> version,
                             Success<LeaderboardResult> onSuccess, Failure onError) {
    if (Refused("GetLeaderboard", onError)) return;
    if (maxCount < 1 || maxCount > kMaxBoardEntries || startPosition < 0)
        return DeliverError(onError, {kErrorInvalidParams, "Invalid input parameters", "MaxResultsCount must be 1 to 100"});
    // Done before the query because it applies due resets: scores from the period just ended then
    // count as an older version, not the current one.
    const int current = StatisticVersion(statName);
    const int asked = version.value_or(current);
    // Older versions can still be read. Versions begin at 1, so asking for 0 is accepted but finds
    // no rows.
    if (asked < 0 || asked > current)
        return DeliverError(onError, {kErrorStatisticVersionInvalid, "Statistic version invalid", std::to_string(asked)});

    LeaderboardResult result;
    result.version = asked;
    // Equal scores are ordered by player id, so the order is fixed and consecutive pages neither
    // repeat nor skip a player while the scores stay the same.
    Statement s(impl_->db,
                "SELECT v.player_id, a.display_name, v.value FROM stat_values v LEFT JOIN accounts a"
                " ON a.player_id = v.player_id WHERE v.name = ? AND v.version = ?"
                " ORDER BY v.value DESC, v.player_id LIMIT ? OFFSET ?");
    s.Bind(1, statName).Bind(2, asked).Bind(3, maxCount).Bind(4, startPosition);
    // Positions count from 0 across the whole board: a start of 20 with 10 entries gives 20 to 29.
    // A start past the end gives an empty list, not an error.
    for (int pos = startPosition; s.Step(); ++pos)
        result.entries.push_back({pos, s.Text(0), s.Text(1), static_cast<int>(s.Int(2))});
    result.nextReset = NextReset(statName);
    Deliver([onSuccess, result = std::move(result)](Session&) { if (onSuccess) onSuccess(result); });
}

void Backend::GetLeaderboardAroundPlayer(const std::string& statName, const std::string& playerId, int maxCount,
                                         std::optional<int> version, Success<LeaderboardResult> onSuccess,
                                         Failure onError) {
    if (Refused("GetLeaderboardAroundPlayer", onError)) return;
    if (maxCount < 1 || maxCount > kMaxBoardEntries)
        return DeliverError(onError, {kErrorInvalidParams, "Invalid input parameters", "MaxResultsCount must be 1 to 100"});
    // An empty id stands for the logged-in player.
    const std::string pid = playerId.empty() ? session_->playerId : playerId;
    const int current = StatisticVersion(statName);
    const int asked = version.value_or(current);
    if (asked < 0 || asked > current)
        return DeliverError(onError, {kErrorStatisticVersionInvalid, "Statistic version invalid", std::to_string(asked)});

    struct Row {
        std::string playerId, displayName;
        int value;
    };
    // Reads the complete board, because a player's position is known only from the full order. It
    // must be the same order as in GetLeaderboard, or the two calls would disagree on positions.
    std::vector<Row> rows;
    Statement s(impl_->db,
                "SELECT v.player_id, a.display_name, v.value FROM stat_values v LEFT JOIN accounts a"
                " ON a.player_id = v.player_id WHERE v.name = ? AND v.version = ? ORDER BY v.value DESC, v.player_id");
    s.Bind(1, statName).Bind(2, asked);
    while (s.Step()) rows.push_back({s.Text(0), s.Text(1), static_cast<int>(s.Int(2))});
    auto own = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.playerId == pid; });
    // A player without a score is shown last with 0. The row exists only in this answer and is not
    // stored.
    if (own == rows.end()) {
        rows.push_back({pid, PlayerDisplayName(pid), 0});
        own = rows.end() - 1;
    }
    const int ownPos = static_cast<int>(own - rows.begin());
    const int total = static_cast<int>(rows.size());
    // Centres the window on the player, then shifts it to stay on the board. With position 10, 5
    // entries and 12 rows, 10 - 2 = 8 is cut to 12 - 5 = 7, giving 7 to 11. On a board shorter
    // than the window the difference is negative, so it starts at 0.
    const int first = std::max(0, std::min(ownPos - (maxCount - 1) / 2, total - maxCount));
    LeaderboardResult result;
    result.version = asked;
    for (int i = first; i < std::min(total, first + maxCount); ++i)
        result.entries.push_back({i, rows[i].playerId, rows[i].displayName, rows[i].value});
    result.nextReset = NextReset(statName);
    Deliver([onSuccess, result = std::move(result)](Session&) { if (onSuccess) onSuccess(result); });
}


// ---- the service's data ----

void Backend::SetTitleData(const std::string& key, const std::string& value) {
    // Replaces an existing value. As a direct write it is not affected by the offline switch or
    // planned failures; a failed write is only logged.
    if (!Statement(impl_->db, "INSERT OR REPLACE INTO title_data(key, value) VALUES(?, ?)").Bind(1, key).Bind(2, value).Run())
        Log::Write("Backend stand-in: title data ", key, " not stored");
}

void Backend::ConfigureStatistic(const std::string& name, StatAggregation aggregation, double resetPeriodSeconds,
                                 ServerTime firstReset) {
    // Configuring an existing board changes its rules and schedule but keeps its version, so the
    // current scores remain in place.
    Statement s(impl_->db,
                "INSERT INTO statistics(name, version, aggregation, period, next_reset) VALUES(?, 1, ?, ?, ?)"
                " ON CONFLICT(name) DO UPDATE SET aggregation = excluded.aggregation, period = excluded.period,"
                " next_reset = excluded.next_reset");
    s.Bind(1, name).Bind(2, static_cast<int>(aggregation)).Bind(3, resetPeriodSeconds);
    // A board without a positive period stores NULL as its next reset, whatever firstReset holds,
    // and StatisticVersion then leaves it alone.
    if (resetPeriodSeconds > 0)
        s.Bind(4, firstReset);
    else
        s.BindNull(4);
    if (!s.Run()) Log::Write("Backend stand-in: statistic ", name, " not configured");
}

void Backend::ResetStatistic(const std::string& name) {
    StatisticVersion(name);  // makes sure the row exists and due resets are applied
    // Scores are not deleted: they stay under the old version, and the new one starts empty. The
    // scheduled reset date is not moved by a reset made by hand.
    if (!Statement(impl_->db, "UPDATE statistics SET version = version + 1 WHERE name = ?").Bind(1, name).Run())
        Log::Write("Backend stand-in: statistic ", name, " not reset");
}

// Returns the current version after catching up on resets, which happen only when somebody looks,
// not on a timer. On a writable store this therefore writes, even when called for a read.
int Backend::StatisticVersion(const std::string& name) {
    // Read-only, the version is worked out without recording it.
    const bool record = impl_->writable;
    // A board becomes known the first time its name is used, with the table's defaults: version 1,
    // aggregation 0 and no period. An existing row is left as it is.
    if (record && !Statement(impl_->db, "INSERT OR IGNORE INTO statistics(name) VALUES(?)").Bind(1, name).Run())
        Log::Write("Backend stand-in: statistic ", name, " not recorded");
    Statement s(impl_->db, "SELECT version, period, next_reset FROM statistics WHERE name = ?");
    s.Bind(1, name);
    // Reached for a name without a row, as on a read-only store; 1 is the version a new row would
    // have.
    if (!s.Step()) return 1;
    int version = static_cast<int>(s.Int(0));
    const double period = s.Real(1);
    if (period <= 0 || s.IsNull(2)) return version;
    double next = s.Real(2);
    const ServerTime now = Now();
    // A time equal to the reset date already counts as due.
    if (now < next) return version;
    // Every reset that fell due since the last look starts a version of its own.
    const double missed = std::floor((now - next) / period) + 1;
    // With a period of 10, a reset due at 100 and the clock at 125, missed is floor(2.5) + 1 = 3:
    // the resets at 100, 110 and 120. The version rises by 3 and the next reset becomes 130, so
    // the schedule keeps its rhythm however late the look is.
    version += static_cast<int>(missed);
    next += missed * period;
    if (record && !Statement(impl_->db, "UPDATE statistics SET version = ?, next_reset = ? WHERE name = ?")
                       .Bind(1, version).Bind(2, next).Bind(3, name).Run())
        Log::Write("Backend stand-in: the reset of ", name, " not recorded");
    return version;
}

std::string Backend::CreatePlayer(const std::string& displayName) {
    // The table needs a unique login digest, and this player has no login. The value stored below
    // cannot equal a real digest, which holds only hex digits, so no device login finds this
    // account.
    const std::string pid = NewPlayerId();
    if (!Statement(impl_->db, "INSERT INTO accounts(player_id, login_digest, display_name) VALUES(?, ?, ?)")
             .Bind(1, pid).Bind(2, "operator:" + pid).Bind(3, displayName).Run()) {
        Log::Write("Backend stand-in: player ", displayName, " not created");
        return {};
    }
    return pid;
}

void Backend::SetPlayerStatistic(const std::string& playerId, const std::string& name, int value) {
    if (!StoreStatistic(playerId, name, value)) Log::Write("Backend stand-in: statistic ", name, " not stored");
}

bool Backend::StoreStatistic(const std::string& playerId, const std::string& name, int value) {
    // Must come first: it creates the board's row on a writable store, so the aggregation can be
    // read below, and makes a score sent after a reset count for the new version.
    const int version = StatisticVersion(name);
    Statement a(impl_->db, "SELECT aggregation FROM statistics WHERE name = ?");
    a.Bind(1, name);
    const auto aggregation = a.Step() ? static_cast<StatAggregation>(a.Int(0)) : StatAggregation::Last;
    // The three statements take the same four parameters and differ only when the player already
    // has a value in this version; a first score is simply inserted. In them, value is the stored
    // number and excluded.value the new one.
    const char* sql = nullptr;
    switch (aggregation) {
    case StatAggregation::Max:
        // Keeps the best score: 30 sent after 50 leaves 50.
        sql = "INSERT INTO stat_values(player_id, name, version, value) VALUES(?, ?, ?, ?) ON CONFLICT DO UPDATE"
              " SET value = max(value, excluded.value)";
        break;
    case StatAggregation::Sum:
        // SQLite adds in 64 bits and the result is held to the int range, because readers cast it
        // back to int: 2147483647 plus 1 stays 2147483647 instead of wrapping round.
        sql = "INSERT INTO stat_values(player_id, name, version, value) VALUES(?, ?, ?, ?) ON CONFLICT DO UPDATE"
              " SET value = min(max(value + excluded.value, -2147483648), 2147483647)";
        break;
    case StatAggregation::Last:
    default:
        // The newest value replaces the old one, even if it is lower.
        sql = "INSERT INTO stat_values(player_id, name, version, value) VALUES(?, ?, ?, ?) ON CONFLICT DO UPDATE"
              " SET value = excluded.value";
        break;
    }
    return Statement(impl_->db, sql).Bind(1, playerId).Bind(2, name).Bind(3, version).Bind(4, value).Run();
}

std::optional<int> Backend::PlayerStatistic(const std::string& playerId, const std::string& name,
                                            std::optional<int> version) {
    // The argument of value_or is evaluated even when a version is given, so due resets are
    // applied on this path too.
    const int v = version.value_or(StatisticVersion(name));
    Statement s(impl_->db, "SELECT value FROM stat_values WHERE player_id = ? AND name = ? AND version = ?");
    s.Bind(1, playerId).Bind(2, name).Bind(3, v);
    // No value is kept apart from a value of 0, so callers can tell a player who has not scored
    // from one who scored nothing.
    if (!s.Step()) return std::nullopt;
    return static_cast<int>(s.Int(0));
}

void Backend::SetPlayerUserData(const std::string& playerId, const std::string& key, const std::string& value) {
    if (!StoreUserData(playerId, key, value)) Log::Write("Backend stand-in: user data ", key, " not stored");
}

bool Backend::StoreUserData(const std::string& playerId, const std::string& key, const std::string& value) {
    // The key is player and key together, so a second write replaces the value. It opens no
    // transaction of its own, which lets UpdateUserData group several writes in one.
    return Statement(impl_->db, "INSERT OR REPLACE INTO user_data(player_id, key, value) VALUES(?, ?, ?)")
        .Bind(1, playerId).Bind(2, key).Bind(3, value).Run();
}

std::optional<std::string> Backend::PlayerUserData(const std::string& playerId, const std::string& key) {
    Statement s(impl_->db, "SELECT value FROM user_data WHERE player_id = ? AND key = ?");
    s.Bind(1, playerId).Bind(2, key);
    // A missing key gives no value, while a stored empty text comes back as an empty string.
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void Backend::SetPlayerCurrency(const std::string& playerId, const std::string& code, int amount) {
    // Sets the balance to this amount; nothing is added to the old one. Login reports it from
    // here.
    if (!Statement(impl_->db, "INSERT OR REPLACE INTO currency(player_id, code, amount) VALUES(?, ?, ?)")
             .Bind(1, playerId).Bind(2, code).Bind(3, amount).Run())
        Log::Write("Backend stand-in: currency ", code, " not stored");
}

std::string Backend::PlayerDisplayName(const std::string& playerId) {
    Statement s(impl_->db, "SELECT display_name FROM accounts WHERE player_id = ?");
    s.Bind(1, playerId);
    // An unknown player and one without a name both give an empty string.
    return s.Step() ? s.Text(0) : std::string();
}

std::string Backend::PlayerIdForLogin(DeviceIdKind kind, const std::string& id) {
    Statement s(impl_->db, "SELECT player_id FROM accounts WHERE login_digest = ?");
    // The id is hashed exactly as when the account was inserted, since the plain id is not stored.
    // An empty result means no account, and login then creates one or answers that the user was
    // not found.
    s.Bind(1, LoginDigest(kind, id));
    return s.Step() ? s.Text(0) : std::string();
}

int Backend::AccountCount() {
    // Includes players made by CreatePlayer as well as those made by a login; 0 also stands for a
    // failed query.
    Statement s(impl_->db, "SELECT count(*) FROM accounts");
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

}  // namespace corvana
