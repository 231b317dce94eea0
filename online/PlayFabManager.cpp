/*
 * Owns the back-end client, logs the player in as a guest and carries account data between the
 * server and the preference store. A login reply stores the player id, copies the account's data
 * into preferences, then asks for the server time and the player's leaderboard entry. Calls that
 * send data check for a login first and otherwise only log, so nothing is queued for later. Server
 * time is kept as the last reported value plus a separate count of seconds since. Several
 * callbacks hold a pointer to this manager, so it must still exist when their replies arrive.
 */
#include "online/PlayFabManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "online/PlayFabLeaderboard.h"
#include "online/RemoteConfig.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Time.h"
#include "state/JxUtils.h"

namespace corvana {

namespace {

std::string NotLoggedInLine(const char* operation) {
    return std::string("ERROR calling ") + operation + "(): the back-end client is not logged in";
}

std::string Details(const BackendError& e) {
    return e.message + (e.details.empty() ? std::string() : " (" + e.details + ")");
}

/// The name filter's sources, in the order they are applied.
struct WordList {
    const char* source;
    // Shorter lists are padded with null, which FilterProfanity has to skip before it builds a
    // string from an element.
    std::array<const char*, 4> words;
};
constexpr WordList kFilterLists[] = {
    {"english", {"fuck", "shit", "cunt", "bitch"}},
    {"german", {"scheisse", "fotze", "arschloch", nullptr}},
    {"spanish", {"mierda", "puta", "cabron", nullptr}},
    {"french", {"merde", "putain", "salope", nullptr}},
    {"italian", {"cazzo", "stronzo", "vaffanculo", nullptr}},
    {"portuguese", {"caralho", "porra", nullptr, nullptr}},
    {"russian", {"blyat", "suka", nullptr, nullptr}},
    {"chinese", {"傻逼", "操你", nullptr, nullptr}},
    {"turkish", {"orospu", "siktir", nullptr, nullptr}},
};

// Works byte by byte and keeps the length, so a position found in the result is valid in the
// original string too. FilterProfanity depends on this.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void PlayFabManager::Awake() {
    auto& engine = Engine::Current();
    // A manager that loses the claim returns without a client, and IsClientLoggedIn then reports
    // false for it.
    if (!engine.ClaimInstance(*this)) return;
    // Kept outside the preference store, so a wiped store logs into the same
    // account and the reinstall is noticed.
    deviceUniqueIdentifier = Device::UniqueId();
    backend_ = std::make_unique<Backend>(Backend::DefaultPath(engine.config().dataDir));
}

Backend& PlayFabManager::backend() {
    // A copy that lost the claim is on its way out; give it a client that
    // never logs in rather than a null one.
    if (!backend_) backend_ = std::make_unique<Backend>(std::string());
    return *backend_;
}

void PlayFabManager::FixedUpdate() { secondsSinceGettingTimeFromServer += Time::fixedDeltaTime(); }

void PlayFabManager::OnApplicationPause(bool paused) {
    // Coming back from a pause asks for the server time again, and its reply restarts the count of
    // seconds.
    if (!paused) GetTime();
}

bool PlayFabManager::IsClientLoggedIn() const { return backend_ && backend_->IsClientLoggedIn(); }

// An id under LOAD_PLAYFAB_LOGIN_ID wins over the stored one, and a new id is made only when none
// is stored. Nothing is saved here: LoginAsGuest stores what it gets, so a loaded id becomes the
// regular login id from then on.
std::string PlayFabManager::GetPlayFabIdForLogin() {
    std::string id = PlayerPrefs::GetString("PLAYFAB_LOGIN_ID");
    if (id.empty()) {
        // An identifier of six characters or fewer counts as missing: "abc123" leads to a random
        // id, "abc1234" is used.
        const bool deviceIdUsable = deviceUniqueIdentifier != "n/a" && deviceUniqueIdentifier.size() > 6;
        // 128 random bits: ids drawn as printed floats collide across installs.
        id = deviceIdUsable ? deviceUniqueIdentifier : Backend::RandomHex(16);
        // The suffix is added only when an id is created; a stored id comes back unchanged and
        // does not grow at each login.
        if (runtimePlatform == RuntimePlatform::IPhone) id += "IO";
        Log::Write("Created PlayFab Login Id (", deviceIdUsable ? "from the device identifier" : "random", ")");
    }
    const std::string loaded = PlayerPrefs::GetString("LOAD_PLAYFAB_LOGIN_ID");
    return loaded.empty() ? id : loaded;
}

void PlayFabManager::LoginAsGuest(bool createAccount) {
    // Several screens ask for a login whenever they find none; a second one
    // sent while the first is on its way would copy and restore twice.
    if (loginPending_) {
        Log::Write("LoginAsGuest(): a login is already on its way");
        return;
    }
    Backend& client = backend();
    client.SetTitleId(titleId);
    const std::string loginId = GetPlayFabIdForLogin();
    Log::Write("PLAYFAB_LOGIN_ID: set (", loginId.size(), " characters)");
    // Saved before the request goes out, so a retry after a failed login uses the same id instead
    // of drawing another random one.
    PlayerPrefs::SetString("PLAYFAB_LOGIN_ID", loginId);
    const DeviceIdKind kind = runtimePlatform == RuntimePlatform::Android  ? DeviceIdKind::Android
                              : runtimePlatform == RuntimePlatform::IPhone ? DeviceIdKind::Ios
                                                                           : DeviceIdKind::Custom;
    // Raised before the call, since both callbacks lower it. Were it raised afterwards, a client
    // that answered within the call would leave it up and block all later logins.
    loginPending_ = true;
    client.LoginWithDeviceId(kind, titleId, loginId, createAccount,
                             [this](const LoginResult& r) { LoginReqResult(r); },
                             [this](const BackendError& e) { LoginReqError(e); });
}

void PlayFabManager::LoginReqResult(const LoginResult& result) {
    loginPending_ = false;
    // Has to come before the leaderboard request at the end, which reads the player id from this
    // preference.
    PlayerPrefs::SetString("PLAYFAB_RESULT_ID", result.playerId);
    Log::Write("Logged in to the back-end; support id ", result.playerId);
    // Kept so that SetPlayersLocalDataToLastResult can apply the same data again without a new
    // login.
    lastInfoResultPayload = result.info;
    const std::string teamName = PlayerPrefs::GetString("TEAM_NAME");
    // Only a new account takes the local team name; an existing account keeps the name it has on
    // the server.
    if (result.newlyCreated && !teamName.empty()) UpdateDisplayName(teamName);
    // False leaves local progress in place unless the account's own user data asks for a restore.
    SetPlayersLocalData(result.info, false);
    GetTime();
    PlayFabLeaderboard::GetCurrentUserLeaderBoardRank(PlayFabLeaderboard::CurrentEventStatName(), false, nullptr);
}

void PlayFabManager::LoginReqError(const BackendError& error) {
    // Lowered on failure too, so the next screen that finds no login can try again.
    loginPending_ = false;
    Log::Write("Error logging in player with custom ID:", error.message);
    if (error.code == Backend::kErrorConnection)
        Log::Write("AN INTERNET CONNECTION IS REQUIRED TO PLAY.");
    else
        Log::Write("ERROR LOGGING INTO SERVER AS GUEST:\n", error.message, " (", error.code, ")");
}

void PlayFabManager::SetPlayersLocalData(const PlayerCombinedInfo& info, bool setUserDataToWhatsInPlayFab) {
    for (const auto& [code, amount] : info.virtualCurrency)
        if (code == "GP") PlayerPrefs::SetInt("GOLD_PRIZE", amount);
    // Statistics overwrite the preferences of the same name on each pass, whether or not a restore
    // follows.
    for (const auto& stat : info.statistics) PlayerPrefs::SetInt(stat.name, stat.value);

    const std::string loginId = PlayerPrefs::GetString("PLAYFAB_LOGIN_ID");
    bool reinstalled = false;
    bool restore = setUserDataToWhatsInPlayFab;
    for (const auto& [key, value] : info.userData) {
        // Wins on the server with none on the device are the sign of a reinstall: "12" there and 0
        // here keeps 12 as NUM_WINS_BEFORE_REINSTALL.
        if (key == "NUM_WINS" && loginId.size() > 6 && JxUtils::IsAnIntLargerThanZero(value) &&
            PlayerPrefs::GetInt("NUM_WINS") == 0) {
            JxUtils::SaveToPrefIntOrString("NUM_WINS_BEFORE_REINSTALL", value);
            reinstalled = true;
        } else if (key == "SET_USER_DATA_TO_WHATS_IN_PLAYFAB") {
            // The flag is compared in upper case, so "true" and "True" ask for a restore as well.
            std::string upper = value;
            std::transform(upper.begin(), upper.end(), upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            if (upper == "TRUE") restore = true;
        }
    }
    // The restore waits until the whole user data has been scanned, since the flag may come after
    // keys it applies to. It also takes precedence over the reinstall notice, which is then set to
    // 0.
    if (restore) {
        for (const auto& [key, value] : info.userData) RemoteConfig::StoreRestored(key, value);
        PlayerPrefs::SetString("TEAM_NAME", info.titleDisplayName);
        PlayerPrefs::SetInt("USER_REINSTALLED_GAME", 0);
        // Turns the request off on the server. Left at TRUE, it would restore again at the next
        // login and overwrite progress made since.
        SetUserDataForKey("SET_USER_DATA_TO_WHATS_IN_PLAYFAB", "FALSE");
        auto& engine = Engine::Current();
        if (engine.HasScene("MainUI"))
            engine.LoadScene("MainUI");
        else
            Log::Write("SetPlayersLocalData(): restore asked for scene MainUI, which is not registered");
    } else if (reinstalled) {
        Log::Write("SetPlayersLocalData(): User appears to have reinstalled the game. ");
        PlayerPrefs::SetInt("USER_REINSTALLED_GAME", 1);
        PlayerPrefs::SetString("EXISTING_TEAM_NAME", info.titleDisplayName);
    }

    // Title data is applied on all three paths: restored, reinstalled or neither. VAR_LIST packs
    // many settings into one value, while any other key is a single setting.
    for (const auto& [key, value] : info.titleData) {
        if (key == "VAR_LIST")
            SaveVarListIntoPlayerPrefs(value);
        else
            RemoteConfig::StoreConfiguration(key, value);
    }
}

void PlayFabManager::SetPlayersLocalDataToLastResult(bool setUserDataToWhatsInPlayFab) {
    // Empty until a first login has succeeded, so there is nothing to apply before that.
    if (!lastInfoResultPayload) {
        Log::Write("LAST DATA RETRIEVED IS NULL");
        return;
    }
    // A copy: the restore may replace the kept payload while it runs.
    const PlayerCombinedInfo payload = *lastInfoResultPayload;
    SetPlayersLocalData(payload, setUserDataToWhatsInPlayFab);
    GetTime();
}

// Reads "key=value" items separated by semicolons and splits each at its first equals sign.
// "A=1;;B=x=y;=3" stores A as "1" and B as "x=y"; the empty item and the one without a key are
// skipped.
void PlayFabManager::SaveVarListIntoPlayerPrefs(const std::string& varList) {
    try {
        size_t index = 0;
        size_t begin = 0;
        while (true) {
            const size_t end = varList.find(';', begin);
            // The last item has no semicolon after it, so it runs to the end of the string. A list
            // that ends in a semicolon yields one more, empty item, which is ignored.
            const std::string item = varList.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
            Log::Write("SaveVarListIntoPlayerPrefs individualVars[", index, "]=", item);
            const size_t eq = item.find('=');
            if (item.size() > 1 && eq != std::string::npos && eq >= 1) {
                const std::string key = item.substr(0, eq);
                const std::string value = item.substr(eq + 1);
                Log::Write("prefKey='", key, "'");
                Log::Write("prefVal='", value, "'");
                RemoteConfig::StoreConfiguration(key, value);
            }
            if (end == std::string::npos) break;
            begin = end + 1;
            ++index;
        }
    } catch (const std::exception& e) {
        Log::Write("Error occured when trying to parse PlayFab title data: VAR_LIST ", e.what());
    }
}

void PlayFabManager::GetTime() {
    if (!IsClientLoggedIn()) {
        Log::Write(NotLoggedInLine("GetTime"));
        return;
    }
    backend_->GetTime([this](ServerTime t) { GetTimeResultHandler(t); },
                      [](const BackendError& e) { Log::Write("Error calling GetTime:", e.message); });
}

void PlayFabManager::GetTimeResultHandler(ServerTime serverTime) {
    // The time and the count belong together: the seconds are those passed since this value, so
    // both are set in the same step.
    timeFromServer = serverTime;
    secondsSinceGettingTimeFromServer = 0;
    Log::Write("GetTimeResultHandler result.Time = ", Backend::FormatUtc(serverTime));
}

void PlayFabManager::UpdateStat(const std::string& name, int val) {
    if (!IsClientLoggedIn()) {
        Log::Write(NotLoggedInLine("UpdateStats"));
        return;
    }
    backend_->UpdatePlayerStatistics(
        {{name, val}}, [name, val] { Log::Write("UPDATED STAT: ", name, " = ", val); },
        [name](const BackendError& e) { Log::Write("Got error updating ", name, " stat:", e.message); });
}

void PlayFabManager::SendUserData(const char* operation, const std::map<std::string, std::string>& data) {
    if (!IsClientLoggedIn()) {
        Log::Write(NotLoggedInLine(operation));
        return;
    }
    // The callbacks run after this method may have returned, so they hold their own copy of the
    // text and not the caller's pointer.
    const std::string op = operation;
    backend_->UpdateUserData(
        data, [op] { Log::Write("Successfully executed ", op, "()"); },
        [op](const BackendError& e) { Log::Write("Error executing ", op, "() ", Details(e)); });
}

void PlayFabManager::SetUserDataCall1() {
    std::map<std::string, std::string> data;
    // User data maps text to text, so the counters are sent as decimal strings.
    for (const char* key : {"NUM_SESSIONS", "NUM_WINS", "NUM_LOSSES", "WIN_STREAK", "WIN_STREAK_BEST", "LEAGUE_NUM"})
        data[key] = std::to_string(PlayerPrefs::GetInt(key));
    // The login id is a credential and stays on the device; the player id is
    // what support looks accounts up by.
    data["playfabResultId"] = PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
    SendUserData("SetUserDataCall1", data);
}

void PlayFabManager::SetUserDataCall2() {
    std::map<std::string, std::string> data;
    for (const char* key : {"NUM_SHOTS", "NUM_MAKES", "NUM_3PTSHOTS", "NUM_3PTMAKES", "NUM_POINTS", "NUM_REBOUNDS",
                            "NUM_BLOCKS", "NUM_STEALS", "NUM_SECONDS"})
        data[key] = std::to_string(PlayerPrefs::GetInt(key));
    SendUserData("SetUserDataCall2", data);
}

void PlayFabManager::SetUserDataForKey(const std::string& key, const std::string& val) {
    // SendUserData checks again, but testing here keeps the line with key and value out of the log
    // for a call that will not be sent.
    if (!IsClientLoggedIn()) {
        Log::Write(NotLoggedInLine("SetUserDataForKey"));
        return;
    }
    Log::Write("SetUserDataForKey('", key, "', '", val, "')");
    SendUserData("SetUserDataForKey", {{key, val}});
}

void PlayFabManager::SetUserDataForKey(const std::string& key, int val) { SetUserDataForKey(key, std::to_string(val)); }

// Matches ignore case and are found inside longer words too. Each is replaced by as many stars as
// it has bytes, so the name keeps its byte length.
std::string PlayFabManager::FilterProfanity(const std::string& name) {
    std::string out = name;
    for (const auto& list : kFilterLists) {
        for (const char* word : list.words) {
            if (!word) continue;
            const std::string w = word;
            std::string lower = Lower(out);
            // A four-byte match at offset 2 turns bytes 2 to 5 into stars, and the search goes on
            // at 6. The lower-case copy is rebuilt after each replacement to stay in step with the
            // name.
            for (size_t at = lower.find(w); at != std::string::npos; at = lower.find(w, at + w.size())) {
                out.replace(at, w.size(), std::string(w.size(), '*'));
                lower = Lower(out);
            }
        }
    }
    return out;
}

void PlayFabManager::UpdateDisplayName(const std::string& name) {
    if (!IsClientLoggedIn()) {
        Log::Write(NotLoggedInLine("UpdateDisplayName"));
        return;
    }
    // The filtered name is the one sent, and the one logged if the update fails.
    const std::string cleaned = FilterProfanity(name);
    backend_->UpdateDisplayName(
        cleaned, [](const std::string& n) { Log::Write("Successfully updated display name to ", n); },
        [cleaned](const BackendError& e) { Log::Write("Got updating display name to: ", cleaned, " ", e.message); });
}

}  // namespace corvana
