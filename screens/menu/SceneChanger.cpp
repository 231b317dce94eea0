/*
 * Moves the game to another scene from a button press, an "OnClick" message or, when enabled, the
 * release of Escape. These routes meet in GoToScene, which sets the time scale back to 1, plays
 * the click sound and settles the destination and tab before it loads.
 */
#include "screens/menu/SceneChanger.h"

#include "online/SdkController.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/PrefStore.h"
#include "sound/GameSounds.h"
#include "theme/PressButton.h"
#include "state/SessionVars.h"
#include "state/TabChanger.h"
#include "team/TeamDetails.h"

namespace corvana {

SceneChanger::SceneChanger() {
    OnMessage("OnClick", [this] { OnClick(); });
}

void SceneChanger::Start() {
    gameSounds = GameSounds::GetInstance();
    sessionVars = SessionVars::Instance();
    theme::BindClick(*this, [this] { OnClick(); });
}

void SceneChanger::Update() {
    if (callWhenEscapeIsPressed && gameObject().engine().input().GetKeyUp(Key::Escape)) OnClick();
}

void SceneChanger::OnClick() { GoToScene(scene); }

void SceneChanger::showCp() {
    if (!SdkController::GetchannelType(channelType::oppo)) SdkController::creatCPAd("level_up", 999);
}

void SceneChanger::GoToScene(const std::string& sceneName) {
    Engine& engine = gameObject().engine();
    engine.SetTimeScale(1);
    // This method is public and can run before Start, so the sound player is fetched here as well.
    if (!gameSounds) gameSounds = GameSounds::GetInstance();
    if (gameSounds) gameSounds->Play_one_dribble();
    // A missing name diverts only the way to "MainUI". The early return also skips the tab change,
    // so currentTabNum keeps its old value.
    if (sceneName == "MainUI" && PlayerPrefs::GetString(TeamDetails::TEAM_NAME_KEY).empty()) {
        engine.LoadScene("NameTeam");
        return;
    }
    if (tabNum >= 0) TabChanger::currentTabNum = static_cast<TabChanger::tabEnum>(tabNum);
    engine.LoadScene(sceneName);
}

}  // namespace corvana
