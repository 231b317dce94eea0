#pragma once
#include <string>

#include "platform/Component.h"

namespace corvana {

class GameSounds;
class SessionVars;

/// Loads another scene when its button is clicked (or, when asked, when the
/// back key is released). Going to the menu without a team name goes to the
/// naming scene instead.
class SceneChanger : public Component {
public:
    std::string scene;
    /// The tab the menu opens on, when 0 or more.
    int tabNum = -1;
    bool callWhenEscapeIsPressed = false;
    GameSounds* gameSounds = nullptr;
    SessionVars* sessionVars = nullptr;

    /// Also reached by the message "OnClick".
    SceneChanger();
    void Start() override;
    void Update() override;
    void OnClick();
    /// Asks for an interstitial (any channel but oppo).
    void showCp();
    void GoToScene(const std::string& sceneName);
};

}  // namespace corvana
