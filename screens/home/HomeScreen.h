#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class GameObject;
class PlayerGenderTab;
class SessionVars;
class Timer;

/// The Home tab's panel: the team's level and the daily bag's countdown,
/// refreshed each time the tab shows.
class HomeScreen : public Component {
public:
    Ref<Text> xpLevelNum;
    /// The tab's player card's switch to the women's roster, pressed for a women's tournament.
    Ref<PlayerGenderTab> femaleGenderTab;
    Ref<Timer> dailyBagTimer;
    Ref<GameObject> dailyBagReadyText;
    SessionVars* sessionVars = nullptr;

    HomeScreen();
    void Awake() override;
    void OnEnable() override;
    void UpdateDailyBagButton();
    /// The countdown's message: the wait is over.
    void TimerComplete(int bagNum);
};

}  // namespace corvana
