/*
 * Keeps the Home panel's level number current and switches the daily bag between a running
 * countdown and its ready label. OnEnable and the countdown's TimerComplete message both end in
 * UpdateDailyBagButton, which asks DealBag for the remaining seconds again, so what is shown
 * follows DealBag and not the timer's own count.
 */
#include "screens/home/HomeScreen.h"

#include "career/Tournament.h"
#include "economy/Currency.h"
#include "economy/DealBag.h"
#include "platform/GameObject.h"
#include "screens/team/PlayerDetails.h"
#include "state/SessionVars.h"
#include "state/Timer.h"

namespace corvana {

HomeScreen::HomeScreen() {
    OnMessageInt("TimerComplete", [this](int bagNum) { TimerComplete(bagNum); });
}

void HomeScreen::Awake() { sessionVars = SessionVars::Instance(); }

void HomeScreen::OnEnable() {
    if (Text* t = xpLevelNum.Get()) t->SetText(std::to_string(Currency::GetCurrentXpLevel()));
    if (sessionVars && sessionVars->currentTournament && sessionVars->currentTournament->isFemale)
        if (PlayerGenderTab* tab = femaleGenderTab.Get()) tab->SetGender();
    UpdateDailyBagButton();
}

void HomeScreen::UpdateDailyBagButton() {
    const int s = DealBag::SecondsUntilDailyBagAvailable();
    Timer* timer = dailyBagTimer.Get();
    // Under three seconds counts as ready: 2 left shows the label and hides the timer, 3 left
    // starts the timer.
    if (s < 3) {
        if (GameObject* ready = dailyBagReadyText.Get()) ready->SetActive(true);
        if (timer) timer->gameObject().SetActive(false);
        return;
    }
    if (GameObject* ready = dailyBagReadyText.Get()) ready->SetActive(false);
    if (timer) {
        timer->gameObject().SetActive(true);
        timer->SetSecondsToWait(s, 2);
    }
}

// The bag number is ignored because this panel shows a single countdown.
void HomeScreen::TimerComplete(int) { UpdateDailyBagButton(); }

}  // namespace corvana
