#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace corvana {

class GameObject;
class SessionVars;

/// The start-up component of the first scene: once per run it sends the
/// loading event, counts the session, draws the league, does the first-run
/// set-up and sets the master volume, then after one second loads the
/// tutorial intro, the team naming or the menu.
class LoadApp : public Component {
public:
    static constexpr int BUILD_NUMBER = 2011201;
    static constexpr const char* LEAGUE_NUM_KEY = "LEAGUE_NUM";
    static constexpr const char* LB_VERSION_KEY = "LB_VERSION";
    static constexpr const char* SOCIAL_PLATFORM_ENABLED_KEY = "SOCIAL_PLATFORM_ENABLED";
    static constexpr const char* FEMALES_SETUP_KEY = "FEMALES_AND_CUSTOMIZATIONS_ARE_SETUP";
    static constexpr const char* STARTED_TUTORIAL_KEY = "STARTED_TUTORIAL";
    static constexpr const char* COMPLETED_SCRIM_KEY = "COMPLETED_SCRIM";
    static constexpr const char* TEAM_NAME_KEY = "TEAM_NAME";
    /// Balances every launch of the "common" and "sucai" channel builds gets.
    static constexpr int kChannelGold = 500000;
    static constexpr int kChannelCash = 3000000;

    /// A hint of the start-up scene, hidden on the first session.
    Ref<GameObject> hintMsg;
    SessionVars* sessionVars = nullptr;
    bool socialPlatformEnabled = false;

    /// The channel builds' fixed balances.
    void Awake() override;
    /// Sends "app_loading_show" and starts LoadScene.
    void Start() override;

    Routine LoadScene();
    void LogIntoSocialPlatform();
    void SetupSplitTests() {}
};

}  // namespace corvana
