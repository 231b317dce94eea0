#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Backend.h"
#include "platform/Engine.h"

namespace corvana {

/// The game's one gateway to the hosted back-end: lazy guest login under a
/// device-derived id, copying the player's server data and the remote
/// configuration into the preference store, the server clock, and sending
/// statistics, user data and the display name. Every operation but the login
/// only logs a line when the client is not logged in; replies are logged.
class PlayFabManager : public Component, public Singleton<PlayFabManager> {
public:
    enum class RuntimePlatform { Android, IPhone, Other };

    /// The game's title id on the back-end (a setting).
    std::string titleId = "C0B5";
    /// The last server time received; 0 until the first reply.
    ServerTime timeFromServer = 0;
    /// Game seconds counted in fixed steps since timeFromServer arrived.
    double secondsSinceGettingTimeFromServer = 0;
    /// The payload of the last successful login, kept for a later restore.
    std::optional<PlayerCombinedInfo> lastInfoResultPayload;
    /// The device's unique identifier ("n/a" when it has none); Awake takes Device::UniqueId().
    std::string deviceUniqueIdentifier = "n/a";
    RuntimePlatform runtimePlatform = RuntimePlatform::Other;

    void Awake() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

    bool IsClientLoggedIn() const;
    /// Guest login; ignored (logged) while an earlier one has not answered.
    void LoginAsGuest(bool createAccount);
    /// The login id. It is a credential: it is stored, never logged or uploaded.
    std::string GetPlayFabIdForLogin();
    void LoginReqResult(const LoginResult& result);
    void LoginReqError(const BackendError& error);
    void SetPlayersLocalData(const PlayerCombinedInfo& infoResultPayload, bool setUserDataToWhatsInPlayFab);
    void SetPlayersLocalDataToLastResult(bool setUserDataToWhatsInPlayFab);
    /// Unpacks "KEY=value;KEY2=value2" into the preference store.
    static void SaveVarListIntoPlayerPrefs(const std::string& varList);

    void GetTime();
    void GetTimeResultHandler(ServerTime serverTime);
    /// Server now: timeFromServer plus the seconds counted since.
    ServerTime GetCurrentTime() const { return timeFromServer + secondsSinceGettingTimeFromServer; }

    void UpdateStat(const std::string& name, int val);
    void SetUserDataCall1();
    void SetUserDataCall2();
    void SetUserDataForKey(const std::string& key, const std::string& val);
    void SetUserDataForKey(const std::string& key, int val);
    void UpdateDisplayName(const std::string& name);

    /// Masks the words of the name filter's lists with '*'.
    static std::string FilterProfanity(const std::string& name);

    /// The back-end client (the claimed instance has one from Awake on).
    Backend& backend();

private:
    void SendUserData(const char* operation, const std::map<std::string, std::string>& data);
    std::unique_ptr<Backend> backend_;
    /// A login was sent and has not answered yet.
    bool loginPending_ = false;
};

}  // namespace corvana
