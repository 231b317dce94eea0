/*
 * Keeps the button's state in three flags, which the setters change along with its look, and which
 * OnClick reads in a fixed order: video, disabled, panel closed, reload, start the match. The
 * entry count is stored in PlayerPrefs; a finished video raises it and passes it back through
 * SetToEntriesRemaining, which picks the next state.
 */
#include "screens/career/PlayButton.h"

#include "career/Tournament.h"
#include "career/Tournaments.h"
#include "online/EventContrl.h"
#include "online/SdkController.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "screens/career/TournamentView.h"
#include "screens/menu/TopNavBar.h"
#include "sound/GameSounds.h"
#include "state/AppData.h"
#include "state/SessionVars.h"
#include "theme/PlayeAgainVideGetAwark.h"

namespace corvana {

namespace {
constexpr const char* kPlayLabel = "进入比赛";
constexpr const char* kAgainLabel = "重新参赛";
constexpr const char* kNoEntriesLabel = "机会用尽";

void SetActive(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}
}  // namespace

PlayButton::PlayButton() {
    OnMessage("DisableButton", [this] { DisableButton(); });
    OnMessage("EnableButton", [this] { EnableButton(); });
}

// The label and the video icon exclude each other: showing one hides the other.
void PlayButton::Paint(bool enabled, bool showLabel) {
    if (Image* i = image.Get()) i->color = enabled ? enabledColor : disabledColor;
    SetActive(enabledIcon, enabled);
    SetActive(disabledIcon, !enabled);
    if (Text* t = text.Get()) t->gameObject().SetActive(showLabel);
    SetActive(VideoBtnIcon, !showLabel);
}

void PlayButton::DisableButton() {
    disabled = true;
    isVido = false;
    Paint(false, true);
    if (Text* t = text.Get()) t->SetText(kPlayLabel);
}

// Leaves the text and playAgain as they were, so a caller that needs a certain action on the next
// press also calls SetToPlay or SetToTryAgain.
void PlayButton::EnableButton() {
    disabled = false;
    isVido = false;
    Paint(true, true);
}

void PlayButton::EnableVideoButton() {
    disabled = false;
    isVido = true;
    Paint(true, false);
}

void PlayButton::SetToTryAgain() {
    if (Text* t = text.Get()) t->SetText(kAgainLabel);
    playAgain = true;
}

void PlayButton::SetToPlayAgain() { SetToTryAgain(); }

void PlayButton::SetToPlay() {
    if (Text* t = text.Get()) t->SetText(kPlayLabel);
    playAgain = false;
}

void PlayButton::SetToEntriesRemaining(int num) {
    if (num > 0) {
        EnableButton();
        SetToPlay();
        // Has to follow SetToPlay, which writes the plain play label. With num = 2 the button
        // reads "2次机会".
        if (Text* t = text.Get()) t->SetText(std::to_string(num) + "次机会");
        return;
    }
    // Disabled is the starting point, and an available video then turns the button back on. It has
    // to come first, because it clears isVido and rewrites the label, which would undo either
    // branch below.
    DisableButton();
    if (SdkController::adReady(VIDEO_PLACE)) {
        SdkController::VedioEvent(VIDEO_PLACE);
        EnableVideoButton();
    } else if (Text* t = text.Get()) {
        t->SetText(kNoEntriesLabel);
    }
}

void PlayButton::OnClick() {
    GameSounds* sounds = GameSounds::GetInstance();
    if (isVido) {
        // The video's result can arrive after this button is gone, so the callback holds a Ref and
        // checks it.
        Ref<PlayButton> self(this);
        SdkController::creatVideoAd(VIDEO_PLACE, [self](bool success, bool bonus) {
            if (PlayButton* b = self.Get()) b->OnVideoResult(success, bonus);
        });
        return;
    }
    TournamentView* view = tournamentView.Get();
    const bool panelShown = view && view->gameObject().activeInHierarchy();
    if (disabled) {
        // A disabled press still answers: with the panel open it plays the upgrade requirement's
        // animation, otherwise just the sound.
        if (panelShown) StartRoutine(view->AnimateUpgradeReq());
        if (sounds) sounds->Play_select();
        return;
    }
    Engine& engine = Engine::Current();
    if (GameObject* ads = engine.Find("AdMediation")) ads->SendMessage("MakeAudioOn");
    if (SessionVars* session = SessionVars::Instance()) {
        session->twoPlayerMode = false;
        session->goToPractice = false;
    }
    if (!panelShown) {
        if (sounds) sounds->Play_select();
        StartRoutine(SetTournamentViewActive());
        return;
    }
    if (playAgain) {
        if (sounds) sounds->Play_select();
        StartRoutine(view->ReloadBracket());
        return;
    }
    if (sounds) sounds->Play_one_dribble();
    engine.LoadScene("Matchup");
    // Only a live-event entry can have been earned by a video; another
    // tournament's start leaves that entry waiting for the live event.
    auto& app = TolvinStudio::AppData::Instance();
    // One earned entry is used up per marked start: with liveEventVideoNum at 2, the next two
    // live-event starts set "1" and the third sets "0".
    const bool liveEvent = Tournaments::GetCurrentTournamentNum() == Tournament::LIVE_EVENT_NUM;
    if (liveEvent && app.liveEventVideoNum > 0) {
        EventContrl::context().event_inway = "1";
        app.liveEventVideoNum -= 1;
    } else {
        EventContrl::context().event_inway = "0";
    }
}

Routine PlayButton::SetTournamentViewActive() {
    Engine& engine = Engine::Current();
    if (!engine.Find("CoachRewardBox")) engine.SetTimeScale(1);
    co_await WaitForSeconds(0.12f);
    // Looked up after the wait, since the view may have gone in the meantime.
    TournamentView* view = tournamentView.Get();
    if (!view) co_return;
    view->gameObject().SetActive(true);
    const int n = Tournaments::GetCurrentTournamentNum();
    view->SetViewToTournament(n);
    // Written back last, so n stays the current tournament whatever the view did while switching.
    Tournaments::SetCurrentTournamentNum(n);
}

void PlayButton::OnVideoResult(bool success, bool bonus) {
    if (!success) return;
    int entries = PlayerPrefs::GetInt(ENTRIES_KEY);
    auto& app = TolvinStudio::AppData::Instance();
    if (bonus) {
        // Set, not added, so videos watched in a row don't pile up here, unlike the stored
        // entries.
        app.liveEventVideoNum = 2;
        if (TopNavBar* bar = TopNavBar::Find()) {
            if (PlayeAgainVideGetAwark* box = bar->getawakeBox.Get()) {
                Ref<PlayButton> self(this);
                box->gameObject().SetActive(true);
                box->InitUI("一次挑战机会", [self] {
                    // The count is read when the box calls back, not when the callback is made, so
                    // it reflects what is stored by then.
                    if (PlayButton* b = self.Get()) b->SetToEntriesRemaining(PlayerPrefs::GetInt(ENTRIES_KEY));
                });
            }
        }
        entries += 1;
    } else {
        app.liveEventVideoNum = 1;
    }
    // Both paths add one here, and the bonus path has already added one: from 0 entries a plain
    // video gives 1 and a bonus gives 2. A failed video returned earlier and changes nothing.
    PlayerPrefs::SetInt(ENTRIES_KEY, entries + 1);
    SetToEntriesRemaining(PlayerPrefs::GetInt(ENTRIES_KEY));
}

}  // namespace corvana
