/*
 * Runs a countdown one second at a time and, at zero, hides the box and lets the next step open.
 * SetSecondsToWait sets the length and clears the count, while OnEnable and OnDisable start and
 * cancel the repeating message that CountSeconds answers. Time therefore passes only while the box
 * is enabled.
 */
#include "screens/career/TournamentWaitBox.h"

#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "screens/career/PlayButton.h"
#include "screens/career/TournamentView.h"
#include "sound/GameSounds.h"
#include "state/PlayerPrefsHelper.h"
#include "state/SessionVars.h"
#include "state/VandrelUtils.h"

namespace corvana {

namespace {
int Now() {
    SessionVars* session = SessionVars::Instance();
    return session ? session->currentTimestamp : 0;
}
}  // namespace

TournamentWaitBox::TournamentWaitBox() { OnMessage("CountSeconds", [this] { CountSeconds(); }); }

void TournamentWaitBox::Start() {
    // The time left is worked out from the stored start: stored at 1000 and opened at 1030, it is
    // 1000 + 90 - 1030 = 60 seconds.
    if (isDevTest) SetSecondsToWait(PlayerPrefs::GetInt(TEST_WAIT_TIMESTAMP_KEY) + kDevTestWait - Now());
}

void TournamentWaitBox::ResetDevTestTimestamp() {
    PlayerPrefsHelper::SetInt(TEST_WAIT_TIMESTAMP_KEY, Now(), false);
    SetSecondsToWait(kDevTestWait);
}

void TournamentWaitBox::SetSecondsToWait(int seconds) {
    waitSeconds = seconds;
    secondsWaited = 0;
    if (Text* t = timeText.Get()) t->SetText(VandrelUtils::GetTimeFromSeconds(seconds));
}

void TournamentWaitBox::OnEnable() { InvokeRepeating("CountSeconds", 1, 1); }

void TournamentWaitBox::OnDisable() { CancelInvoke("CountSeconds"); }

void TournamentWaitBox::CountSeconds() {
    secondsWaited += 1;
    // A wait of 3 shows 2, then 1, and ends on the third tick; a wait of zero or less ends on the
    // first.
    const int left = waitSeconds - secondsWaited;
    if (left > 0) {
        if (Text* t = timeText.Get()) t->SetText(VandrelUtils::GetTimeFromSeconds(left));
        return;
    }
    if (GameSounds* sounds = GameSounds::GetInstance()) sounds->Play_chime_shimmer();
    gameObject().SetActive(false);
    // Enabling Play here would let a team below the stat requirement in:
    // the panel's set-up weighs every gate again.
    if (TournamentView* view = tournamentView.Get(); view && view->gameObject().activeInHierarchy() && view->t) {
        view->SetViewToTournament(view->t->num);
    } else if (PlayButton* button = playButton.Get()) {
        button->SetToPlay();
        button->EnableButton();
    }
}

}  // namespace corvana
