/*
 * Keeps the map's pins in step with the roster and the tournament table, and plays the timed
 * sequences of the screen. Enabling the map refreshes the pins and counts the view; Start
 * refreshes them again and runs RefreshUIScreen, which selects the current pin, then brings up the
 * hint arrow and the coach's reward. An upgrade message repeats the refresh, and "SegueToPin"
 * walks to another pin. Any pin lookup by tournament number depends on the practice court being
 * element 0 of the list.
 */
#include "screens/career/Map.h"

#include "career/Tournaments.h"
#include "online/SdkController.h"
#include "platform/GameObject.h"
#include "screens/career/CoachMsgBox.h"
#include "screens/career/PlayButton.h"
#include "theme/ScrollRectScroller.h"
#include "screens/career/TournamentPin.h"
#include "screens/career/TournamentView.h"
#include "sound/GameSounds.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "team/Player.h"
#include "team/Players.h"

namespace corvana {

namespace {

int TotalOf(const std::shared_ptr<Player>& p) { return p ? static_cast<int>(p->GetStatTotal()) : 0; }

// Walks every object instead of using a lookup by name, because the box it is used for may be
// inactive. Objects already marked for destruction are passed over; the first match wins, and null
// means none.
GameObject* FindIncludingHidden(Engine& engine, const char* name) {
    for (GameObject* o : engine.AllObjects())
        if (!o->IsMarkedForDestroy() && o->name() == name) return o;
    return nullptr;
}

}  // namespace

Map::Map() {
    // The move takes several timed waits, so the message starts it as a routine.
    OnMessageInt("SegueToPin", [this](int num) { StartRoutine(SegueToPin(num)); });
    OnMessage("UpgradeWasCompleted", [this] { UpgradeWasCompleted(); });
}

void Map::OnEnable() {
    ShowCorrectPins();
    if (SessionVars* session = SessionVars::Instance()) session->numMapViewsThisSession += 1;
}

void Map::Start() {
    // A map built on screen was shown before its pins were made.
    ShowCorrectPins();
    StartRoutine(RefreshUIScreen());
    if (GameObject* b = testButton.Get()) b->SetActive(SdkController::IsTest() || SdkController::IsCommon());
}

void Map::ShowCorrectPins() {
    Players* roster = players.Get();
    Tournaments* table = tournaments.Get();
    // Does nothing until both the roster and the table are set, which allows a call before the map
    // is fully wired.
    if (!roster || !table) return;
    const int menStarter = TotalOf(roster->GetStarter(false, Players::GetActiveStarterNum(false)));
    const int menBackup = TotalOf(roster->GetBackup(false, Players::GetActiveBackupNum(false)));
    const int womenStarter = TotalOf(roster->GetStarter(true, Players::GetActiveStarterNum(true)));
    const int womenBackup = TotalOf(roster->GetBackup(true, Players::GetActiveBackupNum(true)));
    SessionVars* session = SessionVars::Instance();
    const int now = session ? session->currentTimestamp : 0;
    for (auto& ref : pins) {
        TournamentPin* pin = ref.Get();
        if (!pin) continue;
        if (pin->isPractice) {
            // The practice court opens with the second win.
            pin->gameObject().SetActive(Stats::GetNumWins() > 1);
            continue;
        }
        auto t = table->GetTournament(pin->tournamentNum);
        const bool visible = t->IsVisible();
        pin->gameObject().SetActive(visible);
        if (!visible) continue;
        // Slot 0 is the starter's requirement and slot 1 the backup's, each met with the women's
        // or men's total to suit the tournament. An empty roster slot counts as 0.
        pin->UpdateState(static_cast<int>(t->GetReqAbility(0)), t->isFemale ? womenStarter : menStarter,
                         static_cast<int>(t->GetReqAbility(1)), t->isFemale ? womenBackup : menBackup);
        if (GameObject* clock = pin->waitingIcon.Get()) clock->SetActive(t->IsWaiting(now));
    }
}

Routine Map::RefreshUIScreen() {
    // A starter number of -1 means no men's starter has been chosen yet, which is taken as a new
    // team.
    const bool newTeam = Players::GetActiveStarterNum(false) == -1;
    if (CoachMsgBox* coach = coachMsgBox.Get()) {
        coach->NewTeam();
        coach->gameObject().SetActive(newTeam);
    }
    Tournaments* table = tournaments.Get();
    if (!table) co_return;
    auto t = table->GetTournament(Tournaments::GetCurrentTournamentNum());
    // The panel opens by itself in a running tournament, after a lost attempt, when the
    // leaderboard was asked for, or at tournament 0 for an established team. Tournament 3 in round
    // 1 with none of these is only selected.
    const bool open = t->currentRound > 1 || t->LostLastAttempt() || TournamentView::showLeaderboardPanel ||
                      (!newTeam && t->num == 0);
    GoToPin(t->num, open);
    if (!newTeam && t->num == 0 && t->currentRound <= 1 && !Tournaments::TournamentIsCompleted(0)) {
        co_await WaitForSeconds(0.75f);
        if (GameObject* arrow = hintArrow.Get()) arrow->SetActive(true);
    }
    co_await WaitForSeconds(1);
    SessionVars* session = SessionVars::Instance();
    // Due after a finished match or on the session's first map view; OnEnable has already counted
    // this view, hence the test for 1.
    if (session && (session->justCompletedMatch || session->numMapViewsThisSession == 1)) {
        GameObject* box = coachRewardBox.Get();
        if (!box) box = FindIncludingHidden(Engine::Current(), "CoachRewardBox");
        if (box) box->SetActive(true);
    }
    // Cleared once the check is done, so a later visit without a new match does not bring the box
    // up again.
    if (session) session->justCompletedMatch = false;
}

void Map::GoToPin(int num, bool showTournament) {
    const size_t at = static_cast<size_t>(num) + 1;
    // For num = -1 the index above wraps to 0, the practice court, so the test for num < 0 is what
    // rejects it.
    if (num < 0 || at >= pins.size()) return;
    TournamentPin* pin = pins[at].Get();
    // A pin hidden by ShowCorrectPins cannot be selected.
    if (pin && pin->gameObject().activeInHierarchy()) pin->GoToPin(showTournament);
}

void Map::UpgradeWasCompleted() { ShowCorrectPins(); }

// Scrolls after 0.75 s, selects at 1.5 s without opening the panel, and gives the play button back
// at 2 s, once the new pin is selected.
Routine Map::SegueToPin(int num) {
    co_await WaitForSeconds(0.75f);
    const size_t at = static_cast<size_t>(num) + 1;
    if (num >= 0 && at < pins.size())
        if (TournamentPin* pin = pins[at].Get()) pin->ScrollTo();
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_air_pump();
    co_await WaitForSeconds(0.75f);
    GoToPin(num, false);
    co_await WaitForSeconds(0.5f);
    if (PlayButton* play = playButton.Get()) {
        play->EnableButton();
        play->SetToPlay();
    }
}

void Map::DisablePlayButton() {
    if (PlayButton* play = playButton.Get()) play->DisableButton();
}

void Map::MakeAllPinsUnselected() {
    for (auto& ref : pins)
        if (TournamentPin* pin = ref.Get()) pin->MakeUnselected();
}

void Map::PlaySelectSound(bool move) {
    GameSounds* s = GameSounds::GetInstance();
    if (!s) return;
    s->Play_select();
    if (move) s->Play_air_pump();
}

// Lasts only until the next ShowCorrectPins, which sets each pin's visibility again.
void Map::setTesButton() {
    for (auto& ref : pins)
        if (TournamentPin* pin = ref.Get()) pin->gameObject().SetActive(true);
}

}  // namespace corvana
