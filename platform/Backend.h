#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvana {

/// Seconds since 1970-01-01 00:00 UTC. 0 is the default date-time: "not known yet".
using ServerTime = double;

/// An error reply of the back-end.
struct BackendError {
    int code = 0;
    std::string message;
    std::string details;
};

struct StatisticValue {
    std::string name;
    int value = 0;
};

/// What a login delivers about the player.
struct PlayerCombinedInfo {
    std::string titleDisplayName;  ///< empty when the account never had one
    std::map<std::string, int> virtualCurrency;
    std::vector<StatisticValue> statistics;  ///< current versions only
    std::map<std::string, std::string> userData;
    std::map<std::string, std::string> titleData;
};

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
    PlayerCombinedInfo info;
};

struct LeaderboardEntry {
    int position = 0;  ///< 0-based
    std::string playerId;
    std::string displayName;
    int value = 0;
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> entries;
    int version = 0;
    std::optional<ServerTime> nextReset;  ///< only for a board that resets
};

enum class DeviceIdKind { Android, Ios, Custom };

/// How a statistic update combines with the stored value.
enum class StatAggregation { Last = 0, Max = 1, Sum = 2 };

/// The hosted back-end's client together with a local stand-in of the
/// service. Accounts, statistics (with versions and reset times), user data,
/// title data and display names live in the stand-in's own SQLite file, apart
/// from the preference store, so wiping the store looks like a reinstall.
///
/// Every call is asynchronous: its reply, success or error, runs on the main
/// thread through Engine::Post, one frame later or more (SetReplyDelayFrames).
/// The reply's content is decided when the call is made. Replies that arrive
/// after the client is gone are dropped.
class Backend {
public:
    template <class T>
    using Success = std::function<void(const T&)>;
    using Done = std::function<void()>;
    using Failure = std::function<void(const BackendError&)>;

    static constexpr int kErrorConnection = 1110;
    static constexpr int kErrorInvalidParams = 1000;
    static constexpr int kErrorAccountNotFound = 1001;
    static constexpr int kErrorNotLoggedIn = 1074;
    static constexpr int kErrorInvalidTitleId = 1004;
    static constexpr int kErrorStatisticVersionInvalid = 1225;
    /// The service could not store a change (its file is read-only or failing).
    static constexpr int kErrorInternal = 1500;
    /// The service's file cannot be used at all.
    static constexpr int kErrorServiceUnavailable = 1501;
    /// An upload from an autoplay run, whose matches the computer played.
    static constexpr int kErrorUploadsOff = 1502;

    /// Opens (or creates) the stand-in's database; empty keeps it in memory.
    /// A file proven corrupt is moved aside (kept) and a new one started; a
    /// file that cannot be written is used read-only, and every change then
    /// fails; one that cannot be read at all leaves the service unavailable.
    /// Under an engine whose data is read-only the file is only read; under
    /// an autoplay engine uploads are refused.
    explicit Backend(const std::string& databasePath);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    /// The database file in a data directory ("" for an empty directory).
    static std::string DefaultPath(const std::string& dataDir);
    /// Hex text of this many bytes from the system's secure random source.
    static std::string RandomHex(int bytes);
    /// "2024-05-06 07:08:09Z", for log lines.
    static std::string FormatUtc(ServerTime t);

    // ---- client ----
    void SetTitleId(const std::string& titleId);
    bool IsClientLoggedIn() const;
    /// Guest login; creates the account when asked and none exists.
    void LoginWithDeviceId(DeviceIdKind kind, const std::string& titleId, const std::string& id,
                           bool createAccount, Success<LoginResult> onSuccess, Failure onError);
    void GetTime(Success<ServerTime> onSuccess, Failure onError);
    void UpdatePlayerStatistics(const std::vector<StatisticValue>& stats, Done onSuccess, Failure onError);
    void UpdateUserData(const std::map<std::string, std::string>& data, Done onSuccess, Failure onError);
    void UpdateDisplayName(const std::string& name, Success<std::string> onSuccess, Failure onError);
    /// Entries from startPosition (at most 100); no version asks the current one.
    void GetLeaderboard(const std::string& statName, int startPosition, int maxCount,
                        std::optional<int> version, Success<LeaderboardResult> onSuccess, Failure onError);
    /// maxCount entries around the player (the player is listed with 0 when
    /// they have no value in that version).
    void GetLeaderboardAroundPlayer(const std::string& statName, const std::string& playerId, int maxCount,
                                    std::optional<int> version, Success<LeaderboardResult> onSuccess,
                                    Failure onError);

    // ---- stand-in controls ----
    /// The service clock: the system clock until SetTime fixes it.
    ServerTime Now() const;
    void SetTime(ServerTime t);
    /// Moves the clock on (fixing it first when it still follows the system clock).
    void AdvanceTime(double seconds);
    /// The next call of this name ("" = any call) fails with this error.
    /// Names: "Login", "GetTime", "UpdatePlayerStatistics", "UpdateUserData",
    /// "UpdateDisplayName", "GetLeaderboard", "GetLeaderboardAroundPlayer".
    void FailNextCall(const std::string& call, BackendError error);
    /// Offline: every call fails with kErrorConnection.
    void SetOffline(bool offline);
    void SetReplyDelayFrames(int frames);
    int CallCount(const std::string& call) const;

    // ---- the service's data, as an operator would see it ----
    void SetTitleData(const std::string& key, const std::string& value);
    /// Sets how a statistic aggregates and resets: period 0 never resets;
    /// otherwise each reset starts a new version from firstReset on. A
    /// statistic's first version is 1 (version 0 is an empty board).
    void ConfigureStatistic(const std::string& name, StatAggregation aggregation, double resetPeriodSeconds,
                            ServerTime firstReset);
    /// Starts a new version of the statistic now.
    void ResetStatistic(const std::string& name);
    int StatisticVersion(const std::string& name);
    /// Another player of the title, for boards; returns the player id.
    std::string CreatePlayer(const std::string& displayName);
    void SetPlayerStatistic(const std::string& playerId, const std::string& name, int value);
    std::optional<int> PlayerStatistic(const std::string& playerId, const std::string& name,
                                       std::optional<int> version = std::nullopt);
    void SetPlayerUserData(const std::string& playerId, const std::string& key, const std::string& value);
    std::optional<std::string> PlayerUserData(const std::string& playerId, const std::string& key);
    void SetPlayerCurrency(const std::string& playerId, const std::string& code, int amount);
    std::string PlayerDisplayName(const std::string& playerId);
    /// The account a login id opens, or empty.
    std::string PlayerIdForLogin(DeviceIdKind kind, const std::string& id);
    int AccountCount();

private:
    struct Impl;
    struct Session;
    /// Counts the call and answers it with a scripted, offline or logged-out
    /// error when one applies.
    bool Refused(const std::string& call, const Failure& onError, bool needsLogin = true, bool upload = false);
    /// Runs body in one transaction; false (rolled back) when it or the commit fails.
    bool InTransaction(const std::function<bool()>& body);
    BackendError NotStored();
    bool StoreStatistic(const std::string& playerId, const std::string& name, int value);
    bool StoreUserData(const std::string& playerId, const std::string& key, const std::string& value);
    void Deliver(std::function<void(Session&)> reply);
    void DeliverError(const Failure& onError, BackendError error);
    std::optional<ServerTime> NextReset(const std::string& statName);
    static std::string NewPlayerId();
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<Session> session_;
};

}  // namespace corvana
