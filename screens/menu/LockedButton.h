#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class Engine;
class GameObject;

/// An overlay that keeps a menu button locked until the player has enough
/// wins, a completed tournament, a signed female starter or an XP level.
/// Hiding the overlay unlocks the button; a press on it shows why for 1 s.
class LockedButton : public Component {
public:
    static constexpr const char* kFemaleStarterMessage = "参加夏洛特锦标赛解锁";
    Ref<GameObject> msg;
    Ref<Text> msgText;
    int minTournament = -1;
    int minWins = 0;
    int minXP = 0;
    bool mustHaveFemaleStarterSigned = false;
    bool isLocked = true;

    void OnEnable() override;
    void ShowMessage();
    Routine HideMessage();
    /// Puts the required level into a translated message ("{LVL}").
    void OnModifyMsgTextLocalization();
};

/// What unlocks a button.
struct LockRule {
    int minWins = 0;
    int minTournament = -1;
    int minXP = 0;
    bool mustHaveFemaleStarterSigned = false;
};

/// A themed lock over button: dimmed, with a padlock, and the message shown
/// over it on a press.
LockedButton& AddLockOverlay(Engine& engine, GameObject& button, const std::string& message, const LockRule& rule);

}  // namespace corvana
