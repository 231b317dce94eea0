/*
 * Runs the start-up scene's work and picks the scene that follows. Start launches LoadScene, a
 * coroutine that does the session and first-run set-up, waits one second, then chooses between
 * tutorial, team naming and menu. The stored preferences carry state from run to run, while
 * SessionVars passes the tutorial choice on to later scenes. LogIntoSocialPlatform relies on the
 * flag LoadScene reads.
 */
#include "shell/LoadApp.h"

#include <string>

#include "economy/Currency.h"
#include "sound/MuteButton.h"
#include "state/Stats.h"
#include "online/EventContrl.h"
#include "online/SdkController.h"
#include "online/SocialPlatform.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "state/AppData.h"
#include "state/PlayerPrefsHelper.h"
#include "state/SessionVars.h"
#include "state/TabChanger.h"
#include "team/Players.h"

namespace corvana {

void LoadApp::Awake() {
    // Written straight over the balances, with no source tag, on every launch.
    if (SdkController::IsCommon() || SdkController::IsChannel()) {
        PlayerPrefs::SetInt(Currency::GOLD_KEY, kChannelGold);
        PlayerPrefs::SetInt(Currency::CASH_KEY, kChannelCash);
    }
}

void LoadApp::Start() {
    EventContrl::Event("app_loading_show");
    StartRoutine(LoadScene());
}

Routine LoadApp::LoadScene() {
    sessionVars = SessionVars::Instance();
    if (!sessionVars) Log::Line("LoadApp.LoadScene: no SessionVars in the start-up scene");

    // Read before the increment, because 0 here is what marks the first session; the stored count
    // is at least one higher from the next line on.
    const int sessionsBefore = Stats::GetNumSessions();
    Stats::SetNumSessions(CheckedAdd(sessionsBefore, 1));
    // Kept here too, so a start-up scene without a session object still
    // sends a first run to the tutorial.
    bool goToTutorial = false;

    // A stored 0 stands for no league yet, so a league once drawn is kept on later runs.
    if (PlayerPrefs::GetInt(LEAGUE_NUM_KEY) == 0) {
        PlayerPrefsHelper::SetInt(LEAGUE_NUM_KEY, Random::Range(1, 6));
        PlayerPrefsHelper::SetInt(LB_VERSION_KEY, 0);
    }

    if (sessionsBefore > 0) {
        // Read on later sessions only; on the first one the flag keeps its default false and
        // LogIntoSocialPlatform returns at once.
        socialPlatformEnabled = PlayerPrefs::GetInt(SOCIAL_PLATFORM_ENABLED_KEY) == 1;
    } else if (sessionsBefore == 0) {
        if (auto* hint = hintMsg.Get()) hint->SetActive(false);
        goToTutorial = true;
        if (sessionVars) sessionVars->goToTutorial = true;
        Players::SetActiveStarterNum(false, -1);
        Currency::SetStartingAmounts();
    }

    // Once per install, on whichever run first finds the key unset.
    if (PlayerPrefs::GetInt(FEMALES_SETUP_KEY) == 0) {
        Players::SetActiveStarterNum(true, -1);
        PlayerPrefsHelper::SetInt(FEMALES_SETUP_KEY, 1);
    }

    Audio::SetListenerVolume(PlayerPrefs::GetInt(MuteButton::SOUND_OFF_PREF_KEY) == 1 ? 0 : MuteButton::AUDIO_VOLUME);

    co_await WaitForSeconds(1);

    const TolvinStudio::AppData& appData = TolvinStudio::AppData::Instance();
    // Either flag sends the player back to the intro and clears both progress keys. With only
    // IsTutorial2 set, goToScrimmage becomes true; with IsTutorial set it is false, whatever
    // IsTutorial2 says.
    if (appData.IsTutorial || appData.IsTutorial2) {
        PlayerPrefsHelper::SetInt(STARTED_TUTORIAL_KEY, 0);
        PlayerPrefsHelper::SetInt(COMPLETED_SCRIM_KEY, 0);
        goToTutorial = true;
        if (sessionVars) {
            sessionVars->goToTutorial = true;
            // Only the scrimmage part is due when the first tutorial is done.
            sessionVars->goToScrimmage = !appData.IsTutorial;
        }
    }

    std::string scene;
    // The tutorial is tested first, so a first run without a team name goes to the intro and not
    // to NameTeam. The session's own flag counts even when nothing above set it.
    if (goToTutorial || (sessionVars && sessionVars->goToTutorial)) {
        scene = "FirstLaunchIntro";
    } else if (PlayerPrefs::GetString(TEAM_NAME_KEY).empty()) {
        scene = "NameTeam";
    } else {
        scene = "MainUI";
        // With 0 or 1 wins the menu is pointed at the Tour tab, which has to be set before the
        // scene loads. From 2 wins on, the current tab is left alone and no event is sent.
        if (Stats::GetNumWins() < 2) {
            TabChanger::currentTabNum = TabChanger::tabEnum::Tour;
            EventContrl::Event("app_home_show");
        }
    }
    Engine::Current().LoadScene(scene);
}

void LoadApp::LogIntoSocialPlatform() {
    if (!socialPlatformEnabled) return;
    SocialPlatform& platform = SocialPlatform::Instance();
    platform.Activate();
    // A failed login or a logout, each stored as 1, stops the automatic login, though the platform
    // has been activated by then.
    if (PlayerPrefs::GetInt("LAST_SOCIALPLATFORM_LOGIN_FAILED") != 1 &&
        PlayerPrefs::GetInt("USER_LOGGED_OUT_OF_SOCIALPLATFORM") != 1)
        platform.LogIn();
}

}  // namespace corvana
