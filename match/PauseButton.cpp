/*
 * Freezes and resumes a match through the global time scale, swapping the pause dialog with the
 * game controls. The dialog's visibility serves as the paused state: OnClick and
 * OnApplicationPause both ask DialogShowing before they call Pause. RestartButton runs the
 * director's NewGame as a routine.
 */
#include "match/PauseButton.h"

#include "match/GameController.h"
#include "online/SdkController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "sound/GameNoise.h"
#include "sound/GameSounds.h"
#include "state/AppData.h"

namespace corvana {

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
bool Showing(const Ref<GameObject>& o) {
    GameObject* g = o.Get();
    return g && g->activeInHierarchy();
}
}  // namespace

void PauseButton::Start() { gameSounds = GameSounds::GetInstance(); }

bool PauseButton::DialogShowing() const { return Showing(pauseDialog); }

void PauseButton::Pause() {
    // Must be read before the zero below. Pause has no guard of its own, so a call while already
    // paused would store 0 and the next resume would leave the game frozen.
    timeScaleBeforePause = Time::timeScale();
    Time::SetTimeScale(0);
    Show(pauseDialog, true);
    Show(confirmForfeitButton, false);
    Show(startMsg, false);
    Show(gameControls, false);
    if (GameNoise* n = gameNoise.Get()) n->PauseBgSqueaks();
    GameController* gc = gameController.Get();
    Show(ani_icon, gc && gc->timeouts > 0 && gc->UserHasBall());
    const auto& app = TolvinStudio::AppData::Instance();
    if (!app.IsTutorial && !app.IsTutorial2) SdkController::creatCPAd("pause", 999);
}

void PauseButton::OnClick() {
    if (!DialogShowing()) {
        Pause();
        return;
    }
    // Back to the scale in force when paused: the play's own, or 0 while a
    // timeout or halftime screen is up behind the dialog.
    Time::SetTimeScale(timeScaleBeforePause);
    Show(pauseDialog, false);
    if (gameSounds) gameSounds->Play_select();
    GameController* gc = gameController.Get();
    // While the director is showing a message the controls stay hidden.
    if (!(gc && gc->showingMsg)) Show(gameControls, true);
}

void PauseButton::OnQuitClick() {
    if (gameSounds) gameSounds->Play_select();
    Show(confirmForfeitButton, true);
}

void PauseButton::OnApplicationPause(bool paused) {
    if (paused) {
        // A scale of 0 means the game is already stopped, so no dialog is put over it.
        if (!DialogShowing() && !Showing(halfTimeBox) && Time::timeScale() > 0) Pause();
        return;
    }
    if (DialogShowing()) Time::SetTimeScale(0);
}

void RestartButton::OnClick() {
    if (GameObject* sounds = gameObject().engine().Find("GameSounds")) sounds->SendMessage("Play_light_click");
    if (GameController* gc = gameController.Get()) StartRoutine(gc->NewGame());
}

}  // namespace corvana
