/*
 * Plays a reinstall against the test back-end: a first run stores a team with its wins, the local
 * data is wiped, and a new run logs in from the same device. The tests then build the menu's offer
 * and check when it shows, what it reveals and what its two buttons do. The order matters: an
 * offer appears only if the login came before it in the same run.
 */
#include <gtest/gtest.h>

#include "online/OnlineFixture.h"
#include "platform/Device.h"
#include "platform/Ui.h"
#include "screens/online/LoadExistingAccount.h"
#include "support/UiDriver.h"

namespace corvana::testing {
namespace {

// A player with wins on the back-end wipes the game and logs in again from
// the same device: the next menu offers the old account back.
class AccountRestore : public OnlineTest {
protected:
    static constexpr const char* kDevice = "device-restore-77";
    std::string loginId, playerId;
    bool menuLoaded = false;

    void SetUp() override {
        OnlineTest::SetUp();
        {
            // `m` belongs to the first run, so its scope closes before StartEngine begins the next
            // one.
            PlayFabManager& m = AddManager();
            // Set before the login, because the same identifier is what leads the second login
            // back to this account.
            m.deviceUniqueIdentifier = kDevice;
            PlayerPrefs::SetString("TEAM_NAME", "Night Owls");
            LogIn(m);
            PlayerPrefs::SetInt("NUM_WINS", 37);
            PlayerPrefs::SetInt("NUM_POINTS", 412);
            m.SetUserDataCall1();
            m.SetUserDataCall2();
            // Gives the calls above frames to finish before the local copy is wiped.
            Frames(3);
        }
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
        StartEngine();
        // Registered after StartEngine so that it is on the new run's engine; it only records that
        // the menu was asked for.
        engine->RegisterScene("MainUI", [this](Engine&) { menuLoaded = true; });
    }
    PlayFabManager& LogInAgain() {
        PlayFabManager& m = AddManager();
        m.deviceUniqueIdentifier = kDevice;
        LogIn(m);
        // Read after the login, which fills in both values; the tests compare them with the texts
        // on show.
        loginId = PlayerPrefs::GetString("PLAYFAB_LOGIN_ID");
        playerId = PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
        return m;
    }
    // Each call builds another canvas and offer. The two frames let the offer settle whether it
    // stays active, so callers may get a hidden one.
    LoadExistingAccount& Offer() {
        Canvas& canvas = CreateCanvas(*engine, "MenuCanvas");
        LoadExistingAccount& offer = BuildLoadExistingAccount(*engine, canvas.gameObject());
        Frames(2);
        return offer;
    }
};

TEST_F(AccountRestore, OfferShowsTheOldTeamWinsAndSupportIdButNoCredential) {
    LogInAgain();
    ASSERT_EQ(PlayerPrefs::GetInt("USER_REINSTALLED_GAME"), 1);
    LoadExistingAccount& offer = Offer();
    ASSERT_TRUE(offer.gameObject().activeSelf());
    EXPECT_EQ(offer.existingTeamName->text, "Night Owls");
    EXPECT_EQ(offer.numWins->text, "37");
    EXPECT_EQ(offer.supportId->text, playerId);
    // An empty id would be found in any text, so the search below needs a real one.
    ASSERT_FALSE(loginId.empty());
    for (Text* t : offer.gameObject().GetComponentsInChildren<Text>(true)) {
        EXPECT_EQ(t->text.find(loginId), std::string::npos) << t->gameObject().name();
        EXPECT_EQ(t->text.find(kDevice), std::string::npos) << t->gameObject().name();
    }

    UiDriver ui(*engine);
    ASSERT_TRUE(ui.Click("恢复进度")) << ui.lastError();
    // The wipe removed these values locally, so 37 and 412 can only have come from the back-end.
    EXPECT_EQ(PlayerPrefs::GetInt("NUM_WINS"), 37);
    EXPECT_EQ(PlayerPrefs::GetInt("NUM_POINTS"), 412);
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), "Night Owls");
    EXPECT_EQ(PlayerPrefs::GetInt("USER_REINSTALLED_GAME"), 0);
    EXPECT_TRUE(menuLoaded);
}

TEST_F(AccountRestore, NewTeamDismissesTheOfferUntilTheNextStart) {
    LogInAgain();
    LoadExistingAccount& offer = Offer();
    UiDriver ui(*engine);
    ASSERT_TRUE(ui.Click("使用新球队")) << ui.lastError();
    EXPECT_FALSE(offer.gameObject().activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("NUM_WINS"), 0);
    // Declining hides the panel but leaves the flag set, which is why a newly built offer shows
    // again.
    EXPECT_EQ(PlayerPrefs::GetInt("USER_REINSTALLED_GAME"), 1);
    LoadExistingAccount& again = Offer();
    EXPECT_TRUE(again.gameObject().activeSelf());
}

TEST_F(AccountRestore, NoOfferWithoutAReinstallOrBeforeThisRunsLogin) {
    LoadExistingAccount& none = Offer();
    EXPECT_FALSE(none.gameObject().activeSelf());
    LogInAgain();
    StartEngine();  // a new run: the flag is stored, this run's login reply is not there yet
    // Added without logging in: the flag from the earlier run alone must not bring up the offer.
    AddManager();
    LoadExistingAccount& early = Offer();
    EXPECT_FALSE(early.gameObject().activeSelf()) << "a restore now would have nothing to restore from";
}

}  // namespace
}  // namespace corvana::testing
