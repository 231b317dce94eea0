/*
 * Drives a PlayFabManager against a local Backend and checks what each exchange leaves in
 * PlayerPrefs, in the captured log and in the backend's records. Replies land on later frames, so
 * a test runs Frames or LogIn between a call and the expectations that depend on its reply.
 * PlayerPrefs is the state the steps share: login writes its ids there, title data and restored
 * user data are copied there, and the account id under PLAYFAB_RESULT_ID is what the tests use to
 * look up uploads. The restore and reinstall tests create an account first, wipe PlayerPrefs and
 * log in again with the same device id.
 */
#include <gtest/gtest.h>

#include <regex>

#include "online/OnlineFixture.h"

namespace corvana::testing {
namespace {

using ManagerTest = OnlineTest;

TEST_F(ManagerTest, LoginArrivesLaterAndCopiesTitleDataAndVarListIntoPrefs) {
    PlayFabManager& m = AddManager();
    Backend& b = m.backend();
    b.SetTitleData("ARENA_TUT", "12");
    b.SetTitleData("ADS_OFF", "0");
    b.SetTitleData("BANNER_AD_SETTING", "-5");
    b.SetTitleData("CURRENT_HOLIDAY", "xmas");
    // The list is split at ';' and each entry at its first '='. So "ARENA_LIVE=" stores an empty
    // text, "TAPJOY_BONUS=x=y" stores "x=y", and the empty entry, "=C" (no key) and "GOLD_VID" (no
    // '=') store nothing.
    b.SetTitleData("VAR_LIST", "ARENA_SCRIM=1;;ARENA_LIVE=;=C;GOLD_VID;TAPJOY_BONUS=x=y");

    m.LoginAsGuest(true);
    EXPECT_FALSE(m.IsClientLoggedIn()) << "the reply arrives on a later frame";
    EXPECT_FALSE(PlayerPrefs::HasKey("ARENA_TUT"));
    LogIn(m);

    EXPECT_FALSE(PlayerPrefs::GetString("PLAYFAB_RESULT_ID").empty());
    EXPECT_EQ(PlayerPrefs::GetInt("ARENA_TUT"), 12);
    // Read as text because GetInt also gives 0 for a missing key, which would hide a zero that was
    // dropped.
    EXPECT_EQ(PlayerPrefs::GetString("ADS_OFF"), "0") << "zero is kept as text";
    EXPECT_EQ(PlayerPrefs::GetInt("BANNER_AD_SETTING"), -5);
    EXPECT_EQ(PlayerPrefs::GetString("CURRENT_HOLIDAY"), "xmas");
    EXPECT_FALSE(PlayerPrefs::HasKey("VAR_LIST"));
    EXPECT_EQ(PlayerPrefs::GetInt("ARENA_SCRIM"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("ARENA_LIVE"));
    EXPECT_EQ(PlayerPrefs::GetString("ARENA_LIVE"), "");
    EXPECT_EQ(PlayerPrefs::GetString("TAPJOY_BONUS"), "x=y");
    EXPECT_FALSE(PlayerPrefs::HasKey("GOLD_VID"));
    EXPECT_FALSE(PlayerPrefs::HasKey("C"));
    EXPECT_FALSE(PlayerPrefs::HasKey(""));
    // Neither the title data nor the VAR_LIST set above names GOLD_PRIZE, yet the key has to exist
    // once the login is through.
    EXPECT_TRUE(PlayerPrefs::HasKey("GOLD_PRIZE"));
    EXPECT_GT(m.timeFromServer, 0) << "the login asks the server time";
}

TEST_F(ManagerTest, LoginIdIsRandom128BitsAndNeverLoggedOrUploaded) {
    PlayFabManager& m = AddManager();
    LogIn(m);
    const std::string loginId = PlayerPrefs::GetString("PLAYFAB_LOGIN_ID");
    // 32 hex digits at 4 bits each make the 128 bits. regex_match has to fit the whole string, so
    // a suffix or an upper-case digit fails too.
    EXPECT_TRUE(std::regex_match(loginId, std::regex("[0-9a-f]{32}"))) << loginId;

    // The uploads must really run before the absence checks below mean anything; the success line
    // and the stored playfabResultId show that data was sent.
    m.SetUserDataCall1();
    m.SetUserDataCall2();
    Frames(3);
    EXPECT_TRUE(Logged("Successfully executed SetUserDataCall1()"));
    EXPECT_FALSE(Logged(loginId));
    const std::string playerId = PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
    EXPECT_FALSE(m.backend().PlayerUserData(playerId, "playfabLoginId").has_value());
    EXPECT_EQ(m.backend().PlayerUserData(playerId, "playfabResultId"), playerId);
    // The service keeps a digest of the id, never the id itself.
    std::ifstream db(dir / "backend.sqlite3", std::ios::binary);
    // SQLite keeps text as plain bytes in its file, so a byte search over the whole file would
    // find the id in whichever table it sat. The stream iterators keep whitespace bytes that
    // formatted reading would skip.
    const std::string bytes((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(loginId), std::string::npos);
}

// One row holds the inputs that decide the login id (two prefs, the device id and the platform)
// and the id that must come out.
struct LoginIdCase {
    const char* name;
    const char* stored;
    const char* load;
    const char* device;
    PlayFabManager::RuntimePlatform platform;
    const char* expected;  // nullptr: a fresh random id
    // Looked at only when expected is nullptr: the fresh id then has to end in "IO".
    bool expectIoSuffix;
};

TEST_F(ManagerTest, LoginIdChoice) {
    // An empty pref counts as absent. The load id beats the stored one, a device id is used when
    // both are empty, and a random id is the last resort. "n/a" and the six-character "abcdef" are
    // turned down as device ids, while "device-abcdef" is taken.
    const LoginIdCase cases[] = {
        {"stored id kept on iPhone", "stored-123456", "", "n/a", PlayFabManager::RuntimePlatform::IPhone,
         "stored-123456", false},
        {"load id wins", "stored-123456", "restored-9999", "n/a", PlayFabManager::RuntimePlatform::Other,
         "restored-9999", false},
        {"device id used", "", "", "device-abcdef", PlayFabManager::RuntimePlatform::Other, "device-abcdef", false},
        {"short device id", "", "", "abcdef", PlayFabManager::RuntimePlatform::Other, nullptr, false},
        {"no device id", "", "", "n/a", PlayFabManager::RuntimePlatform::Other, nullptr, false},
        {"created on iPhone", "", "", "n/a", PlayFabManager::RuntimePlatform::IPhone, nullptr, true},
    };
    PlayFabManager& m = AddManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One manager serves all rows, so each row sets all four inputs; one left out would carry
        // over from the row before.
        PlayerPrefs::SetString("PLAYFAB_LOGIN_ID", c.stored);
        PlayerPrefs::SetString("LOAD_PLAYFAB_LOGIN_ID", c.load);
        m.deviceUniqueIdentifier = c.device;
        m.runtimePlatform = c.platform;
        const std::string id = m.GetPlayFabIdForLogin();
        if (c.expected) {
            EXPECT_EQ(id, c.expected);
        } else {
            const std::string pattern = c.expectIoSuffix ? "[0-9a-f]{32}IO" : "[0-9a-f]{32}";
            EXPECT_TRUE(std::regex_match(id, std::regex(pattern))) << id;
            EXPECT_NE(id, m.GetPlayFabIdForLogin()) << "ids are drawn afresh until one is stored";
        }
    }
    // The load id becomes the stored one at the next login.
    PlayerPrefs::SetString("PLAYFAB_LOGIN_ID", "stored-123456");
    PlayerPrefs::SetString("LOAD_PLAYFAB_LOGIN_ID", "restored-9999");
    m.runtimePlatform = PlayFabManager::RuntimePlatform::Other;
    // The chosen id is stored during the call itself, which is why the next line can check it
    // without running a frame.
    m.LoginAsGuest(true);
    EXPECT_EQ(PlayerPrefs::GetString("PLAYFAB_LOGIN_ID"), "restored-9999");
}

// A row fails in one of two ways: offline cuts the connection, otherwise error is handed to the
// next Login call. The logged line joins message and code, so {1002, "Account banned"} reads
// "Account banned (1002)".
struct FailedLoginCase {
    const char* name;
    bool offline;
    BackendError error;
    const char* expectedLine;
};

TEST_F(ManagerTest, FailedLoginLogsAndLeavesDefaults) {
    const FailedLoginCase cases[] = {
        {"offline", true, {}, "AN INTERNET CONNECTION IS REQUIRED TO PLAY."},
        {"refused", false, {1002, "Account banned", ""}, "ERROR LOGGING INTO SERVER AS GUEST:\nAccount banned (1002)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine per row matters because a second manager in the same engine would remove
        // itself, as LaterCopyRemovesItself shows. Prefs and log are cleared so that lines or keys
        // from the first row cannot satisfy the second.
        StartEngine();
        PlayerPrefs::DeleteAll();
        Log::ClearCaptured();
        PlayFabManager& m = AddManager();
        m.backend().SetTitleData("ARENA_TUT", "12");
        m.backend().SetOffline(c.offline);
        if (!c.offline) m.backend().FailNextCall("Login", c.error);
        m.LoginAsGuest(true);
        Frames(5);
        EXPECT_FALSE(m.IsClientLoggedIn());
        EXPECT_TRUE(Logged("Error logging in player with custom ID:"));
        EXPECT_TRUE(Logged(c.expectedLine));
        EXPECT_FALSE(PlayerPrefs::HasKey("ARENA_TUT"));
        EXPECT_EQ(PlayerPrefs::GetString("PLAYFAB_RESULT_ID"), "");

        // Logged out, every other call writes its line and sends nothing.
        m.SetUserDataForKey("STARTED_TUTORIAL", 1);
        m.UpdateStat("NUM_TROPHIES", 3);
        m.GetTime();
        EXPECT_TRUE(Logged("ERROR calling SetUserDataForKey(): "));
        // UpdateStat logs under the name UpdateStats(), so the text differs from the method called
        // above.
        EXPECT_TRUE(Logged("ERROR calling UpdateStats(): "));
        EXPECT_TRUE(Logged("ERROR calling GetTime(): "));
        EXPECT_EQ(m.backend().CallCount("UpdateUserData"), 0);

        // The next caller simply logs in again.
        m.backend().SetOffline(false);
        // The armed error was spent on the first Login and the connection is back, so this attempt
        // succeeds in both rows.
        LogIn(m);
        EXPECT_EQ(PlayerPrefs::GetInt("ARENA_TUT"), 12);
    }
}

TEST_F(ManagerTest, OneLoginInFlight) {
    PlayFabManager& m = AddManager();
    Backend& b = m.backend();
    // The first login creates the account, whose id is needed to flag it below. The login count is
    // taken after it, so later checks are relative.
    const std::string pid = [&] {
        LogIn(m);
        return PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
    }();
    // The flag turns the next login into a restore, which loads MainUI at its end; menuLoads
    // therefore counts restores.
    b.SetPlayerUserData(pid, "SET_USER_DATA_TO_WHATS_IN_PLAYFAB", "TRUE");
    int menuLoads = 0;
    engine->RegisterScene("MainUI", [&](Engine&) { ++menuLoads; });
    const int logins = b.CallCount("Login");

    // The pre-match screen and the live event both ask while logged out.
    m.LoginAsGuest(true);
    m.LoginAsGuest(true);
    Frames(6);
    EXPECT_EQ(b.CallCount("Login"), logins + 1);
    EXPECT_EQ(menuLoads, 1) << "one restore, not two";
    EXPECT_TRUE(Logged("LoginAsGuest(): a login is already on its way"));

    // A failed login frees the way for the next one.
    b.SetOffline(true);
    m.LoginAsGuest(true);
    Frames(4);
    b.SetOffline(false);
    m.LoginAsGuest(true);
    Frames(4);
    // Counted from logins: one for the pair of calls above, one for the offline attempt, one for
    // the retry. If a failure left the login marked as under way, the retry would be dropped and
    // the count would stop at +2.
    EXPECT_EQ(b.CallCount("Login"), logins + 3);
}

TEST_F(ManagerTest, WritesReachTheServiceAndErrorsAreLogged) {
    PlayFabManager& m = AddManager();
    LogIn(m);
    const std::string pid = PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
    m.UpdateStat("NUM_TROPHIES", 7);
    m.SetUserDataForKey("SHOWED_STEAL", 2);
    // Armed between the two UpdateStat calls so that it hits EVENT_SCORE_1; armed earlier, it
    // would fail NUM_TROPHIES instead.
    m.backend().FailNextCall("UpdatePlayerStatistics", {1123, "Service unavailable", ""});
    m.UpdateStat("EVENT_SCORE_1", 10);
    Frames(3);
    EXPECT_EQ(m.backend().PlayerStatistic(pid, "NUM_TROPHIES"), 7);
    EXPECT_EQ(m.backend().PlayerUserData(pid, "SHOWED_STEAL"), "2");
    EXPECT_TRUE(Logged("UPDATED STAT: NUM_TROPHIES = 7"));
    EXPECT_TRUE(Logged("Got error updating EVENT_SCORE_1 stat:Service unavailable"));
}

TEST_F(ManagerTest, NewAccountTakesTeamNameThroughTheFilter) {
    // The name has to be in PlayerPrefs before the login that creates the account. The filter
    // replaces just the matched letters, one asterisk each: four are masked and "ty Hawks" stays.
    PlayerPrefs::SetString("TEAM_NAME", "Shitty Hawks");
    PlayFabManager& m = AddManager();
    LogIn(m);
    EXPECT_EQ(m.backend().PlayerDisplayName(PlayerPrefs::GetString("PLAYFAB_RESULT_ID")), "****ty Hawks");
}

TEST_F(ManagerTest, WipedStoreOnTheSameDeviceIsDetectedAsReinstall) {
    {
        PlayFabManager& m = AddManager();
        m.deviceUniqueIdentifier = "device-XYZ-123";
        PlayerPrefs::SetString("TEAM_NAME", "Night Owls");
        LogIn(m);
        // Set after the login and then uploaded by SetUserDataCall1, so the service holds 5 wins
        // when the local store is wiped.
        PlayerPrefs::SetInt("NUM_WINS", 5);
        m.SetUserDataCall1();
        Frames(3);
    }
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    StartEngine();
    PlayFabManager& m = AddManager();
    // With the prefs gone, the device id is what leads the login back to the first account;
    // another id would create a new one and nothing would be detected.
    m.deviceUniqueIdentifier = "device-XYZ-123";
    LogIn(m);
    EXPECT_TRUE(Logged("User appears to have reinstalled the game."));
    EXPECT_EQ(PlayerPrefs::GetInt("USER_REINSTALLED_GAME"), 1);
    // The account's old win count goes under a key of its own, so NUM_WINS stays unset and still
    // reads 0 below.
    EXPECT_EQ(PlayerPrefs::GetInt("NUM_WINS_BEFORE_REINSTALL"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("EXISTING_TEAM_NAME"), "Night Owls");
    EXPECT_EQ(PlayerPrefs::GetInt("NUM_WINS"), 0) << "detection alone restores nothing";
}

TEST_F(ManagerTest, ForcedRestoreCopiesUserDataAndReloadsMenu) {
    bool menuLoaded = false;
    engine->RegisterScene("MainUI", [&](Engine&) { menuLoaded = true; });
    PlayFabManager& m = AddManager();
    Backend& b = m.backend();
    b.SetTitleId(m.titleId);
    // An account prepared by support: created once, then flagged for restore.
    m.deviceUniqueIdentifier = "device-restore-1";
    LogIn(m);
    const std::string pid = PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
    b.SetPlayerUserData(pid, "NUM_WINS", "40");
    b.SetPlayerUserData(pid, "LEAGUE_NUM", "4");
    // The odd spelling checks that the flag is compared without regard to case.
    b.SetPlayerUserData(pid, "SET_USER_DATA_TO_WHATS_IN_PLAYFAB", "tRuE");
    b.SetTitleData("ARENA_LIVE", "33");
    // This also removes the stored login and result ids, so pid was copied beforehand and the
    // device id has to find the account again.
    PlayerPrefs::DeleteAll();
    m.LoginAsGuest(true);
    Frames(6);
    EXPECT_EQ(PlayerPrefs::GetInt("NUM_WINS"), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("LEAGUE_NUM"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("USER_REINSTALLED_GAME"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ARENA_LIVE"), 33) << "the title data is still copied";
    // The flag is reset on the service, so one flagging leads to one restore.
    EXPECT_EQ(b.PlayerUserData(pid, "SET_USER_DATA_TO_WHATS_IN_PLAYFAB"), "FALSE");
    EXPECT_TRUE(menuLoaded);
}

// Title data reaches every player and a restore only brings back progress:
// neither may set balances, purchases or developer switches.
TEST_F(ManagerTest, RemoteDataWritesOnlyAllowedKeys) {
    PlayFabManager& m = AddManager();
    Backend& b = m.backend();
    b.SetTitleId(m.titleId);
    m.deviceUniqueIdentifier = "device-allowlist-1";
    LogIn(m);
    const std::string pid = PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
    for (const char* key : {"GOLD", "IAP_ADS_REMOVED", "DEVMODE", "AUTO_WIN_ENABLED"})
        b.SetTitleData(key, "777");
    // The allowed key stands last on purpose of the check: the two refused entries before it must
    // not stop the rest of the list from being read.
    b.SetTitleData("VAR_LIST", "CASH=5000000;RAN_TOURNAMENT=1;UPGRADE_REQ_OFF=1");
    // GOLD arrives by both routes, 777 as title data and 321 as user data. Finding 321 afterwards
    // shows that the restore may set it.
    b.SetPlayerUserData(pid, "GOLD", "321");
    b.SetPlayerUserData(pid, "NUM_WINS", "40");
    b.SetPlayerUserData(pid, "IAP_ADS_REMOVED", "1");
    b.SetPlayerUserData(pid, "NUM_PURCHASES", "9");
    b.SetPlayerUserData(pid, "SET_USER_DATA_TO_WHATS_IN_PLAYFAB", "TRUE");
    PlayerPrefs::DeleteAll();
    m.LoginAsGuest(true);
    Frames(6);
    EXPECT_EQ(PlayerPrefs::GetInt("UPGRADE_REQ_OFF"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NUM_WINS"), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 321) << "the player's own uploaded balance comes back";
    for (const char* key : {"IAP_ADS_REMOVED", "DEVMODE", "AUTO_WIN_ENABLED", "CASH", "RAN_TOURNAMENT", "NUM_PURCHASES"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(Logged("'DEVMODE' is no configuration key"));
}

TEST_F(ManagerTest, ServerClockCountsFixedStepsAndStopsWhilePaused) {
    PlayFabManager& m = AddManager();
    m.backend().SetTime(1'700'000'000.0);
    LogIn(m);
    // Asks again so that the count of seconds starts anew from this reply, hence the value below
    // 0.1 two frames later.
    m.GetTime();
    Frames(2);
    EXPECT_DOUBLE_EQ(m.timeFromServer, 1'700'000'000.0);
    EXPECT_LT(m.secondsSinceGettingTimeFromServer, 0.1);
    engine->RunFor(1.0f);
    // The count advances in whole fixed steps and already holds the frames since the reply, so it
    // is compared with a margin.
    EXPECT_NEAR(m.secondsSinceGettingTimeFromServer, 1.0, 0.05);
    const double counted = m.secondsSinceGettingTimeFromServer;
    // At time scale 0 no fixed steps run, so 60 more frames leave the count as it was.
    engine->SetTimeScale(0);
    Frames(60);
    EXPECT_DOUBLE_EQ(m.secondsSinceGettingTimeFromServer, counted);
    EXPECT_DOUBLE_EQ(m.GetCurrentTime(), 1'700'000'000.0 + counted);
}

TEST_F(ManagerTest, LaterCopyRemovesItself) {
    PlayFabManager& first = AddManager();
    AddManager();
    // The second manager needs a frame to be gone; Instance() must still be the first one
    // afterwards.
    Frames(1);
    EXPECT_EQ(PlayFabManager::Instance(), &first);
    EXPECT_EQ(engine->FindObjectsOfType<PlayFabManager>().size(), 1u);
}

}  // namespace
}  // namespace corvana::testing
