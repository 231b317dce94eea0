/*
 * Fills and runs the tournament panel, either as a three-round bracket or as a live event with a
 * leaderboard. SetViewToTournament stores the tournament and, if the panel is visible, clears the
 * old state and hands over to one of the two set-ups. The bracket set-up picks the Play button's
 * state first and then lets a missing starter, weak stats or an unfinished wait disable it. Timed
 * routines reveal scores, move the round labels and fly prizes to the top bar. The one-shot flags
 * for the prize animations and the leaderboard are cleared as they are used.
 */
#include "screens/career/TournamentView.h"

#include "career/Tournaments.h"
#include "online/EventContrl.h"
#include "online/PlayFabLeaderboard.h"
#include "online/PlayFabManager.h"
#include "online/TimeUntilLeaderboardReset.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Input.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "platform/Tween.h"
#include "screens/career/AbilityReqBox.h"
#include "screens/career/BracketRoundLabels.h"
#include "screens/career/CoachMsgBox.h"
#include "screens/career/PanelPlayerCard.h"
#include "screens/career/PlayButton.h"
#include "screens/career/TournamentWaitBox.h"
#include "screens/menu/TopNavBar.h"
#include "sound/GameSounds.h"
#include "sound/MuteButton.h"
#include "theme/CurrencyCollectionAnim.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "team/Player.h"
#include "team/Players.h"

namespace corvana {

namespace {

constexpr float kFlyInIconSize = 88;
/// Where a prize icon appears from the middle of the name it leaves (1.9, 1.2 world units).
constexpr Vec2 kFlyInOffset{190, 120};

void SetActive(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

void SetText(const Ref<Text>& field, const std::string& text) {
    if (Text* t = field.Get()) t->SetText(text);
}

GameSounds* Sounds() { return GameSounds::GetInstance(); }

// The two finalists' slots. Their scores are held back until the result may be shown.
constexpr int kFinalSlots[] = {2, 5};

}  // namespace

TournamentView::TournamentView() { OnMessage("UpgradeWasCompleted", [this] { UpgradeWasCompleted(); }); }

void TournamentView::OnEnable() {
    // Nothing is stored before the first SetViewToTournament, so an earlier enabling does nothing.
    // Later ones redraw the stored tournament, which may have been set while the panel was hidden.
    if (t) SetViewToTournament(t->num);
}

void TournamentView::Start() {
    AudioDevice* audio = Engine::Current().audio();
    // Volume is restored only when the listener is silent and the sound-off pref is 0, so a
    // player's own mute is kept.
    if (audio && PlayerPrefs::GetInt(MuteButton::SOUND_OFF_PREF_KEY) == 0 && audio->ListenerVolume() == 0)
        audio->SetListenerVolume(MuteButton::AUDIO_VOLUME);
    HideTournament();
}

// Key edges belong to frames (a frame may run no fixed step), so the back
// key is watched per frame.
void TournamentView::Update() {
    if (Input::GetKeyUp(Key::Escape)) CloseTournament();
}

void TournamentView::OnApplicationPause(bool paused) {
    // Acts on the return to the app, when paused is false; going into the background changes
    // nothing here.
    if (!paused) CloseTournament();
}

bool TournamentView::ShowsPanel() const { return gameObject().activeInHierarchy(); }

void TournamentView::HideTournament() {
    SetActive(tBracketBox, false);
    SetActive(tLiveEventBox, false);
    gameObject().SetActive(false);
}

void TournamentView::SetViewToTournament(int tournamentNum) {
    Tournaments* table = tournaments.Get();
    if (!table) {
        Log::Write("TournamentView.SetViewToTournament: no tournament table");
        return;
    }
    t = table->GetTournament(tournamentNum);
    // A hidden panel only remembers the tournament. The rest waits for OnEnable, which calls this
    // method again.
    if (!ShowsPanel()) return;
    // An active starter number of -1 means none is chosen. The result is kept because
    // SetupThreeRoundBracket uses it twice, to hold back Play and to ask for a signing.
    loadedWithoutStarter = Players::GetActiveStarterNum(t->isFemale) == -1;
    for (auto& card : playerDetails) {
        if (PanelPlayerCard* c = card.Get()) {
            c->showingFemales = t->isFemale;
            c->ShowCorrectPlayer();
        }
    }
    SetActive(tWomenIcon, t->isFemale);
    SetText(tName, t->name);
    EventContrl::context().eventmatch_id000 = t->name;
    SetupTournament(t->type);
    if (Stats::GetNumWins() > 0)
        for (auto& b : upgradeButtons) SetActive(b, true);
}

// Everything a previous tournament may have turned on is hidden before the branch at the end. The
// later checks only turn boxes and warnings on, so without this reset an old warning would stay on
// screen.
void TournamentView::SetupTournament(tournamentTypeEnum type) {
    const bool live = type == tournamentTypeEnum::LiveEvent;
    SetActive(tLiveEventIcon, live);
    SetActive(tLiveEventBox, live);
    SetActive(tBracketBox, !live);
    SetActive(tPrizeBox, !live);
    if (Image* heading = headingBoxImage.Get()) heading->color = live ? redColor : lightBlueColor;
    for (auto& box : abilityReqBoxes)
        if (AbilityReqBox* b = box.Get()) b->gameObject().SetActive(false);
    for (auto& warning : warningMsgs) SetActive(warning, false);
    if (TournamentWaitBox* wait = tournamentWaitBox.Get()) wait->gameObject().SetActive(false);
    if (live)
        StartRoutine(SetupLiveEvent());
    else
        SetupThreeRoundBracket();
}

// Play's state depends on order. The branches on the last result enable it, and the starter, stat
// and wait checks further down may then disable it. Enabling it after them would undo their block.
void TournamentView::SetupThreeRoundBracket() {
    int cash = t->cashPrize, xp = t->xpPrize, gold = t->goldPrize;
    const int completions = Tournaments::GetNumCompletions(t->num);
    int wins = completions;
    StartRoutine(ShowBracketProgress(t));
    StartRoutine(ShowCurrencyAnim());

    PlayButton* play = playButton.Get();
    if (t->LostLastAttempt()) {
        if (play) {
            play->EnableButton();
            play->SetToTryAgain();
        }
    } else if (t->currentRound == 4) {
        if (t->ReigningChamp()) {
            if (play) {
                play->EnableButton();
                play->SetToPlayAgain();
            }
        } else {
            // The final was just won: the ribbon counts up during the championship.
            for (auto& b : upgradeButtons) SetActive(b, false);
            if (play) play->DisableButton();
            // The ribbon starts one win behind: with 3 completions it reads 2/3 until
            // ShowBracketProgress reveals the final and sets it to 3/3.
            wins -= 1;
        }
        // With round 4 reached and exactly one completion, the win on show is the first, so its
        // own XP prize replaces the regular one.
        if (completions == 1) xp = t->xpPrizeForFirstWin;
    } else if (!loadedWithoutStarter && play) {
        play->EnableButton();
        play->SetToPlay();
    }

    SetText(tCashPrize, FormatN0(cash));
    SetText(tXpPrize, FormatN0(xp));
    SetActive(tGoldIcon, gold >= 1);
    SetText(tGoldPrize, gold < 1 ? std::string() : FormatN0(gold));
    StartRoutine(SetRibbonNumDisplay(wins, false));

    // Leaving here skips the stat checks and the wait as well, so a tournament's wait is not
    // started while there is no starter.
    if (loadedWithoutStarter) {
        SetActive(warningMsgs[0], true);
        if (CoachMsgBox* coach = coachMsgBox.Get()) {
            if (t->isFemale)
                coach->SignFemalePlayer();
            else
                coach->SignPlayer();
            coach->gameObject().SetActive(true);
        }
        if (play) play->DisableButton();
        return;
    }
    // Both players are checked, and either one falling short is enough to disable Play.
    ShowPlayerRequirement(false);
    ShowPlayerRequirement(true);

    SessionVars* session = SessionVars::Instance();
    // The wait needs the session's clock; without a session it is skipped and Play stays as set
    // above. A completed tournament has no wait either.
    if (!t || !session || t->IsCompleted()) return;
    const int now = session->currentTimestamp;
    const float wait = t->GetSecondsToWait();
    const int waited = t->GetSecondsWaited(now);
    // StartWaiting runs on each set-up that finds the wait unfinished, not just the first. With a
    // wait of 600 seconds and 150 already waited, the box gets 450.
    if (wait > static_cast<float>(waited)) {
        t->StartWaiting(now);
        if (TournamentWaitBox* box = tournamentWaitBox.Get()) {
            box->gameObject().SetActive(true);
            box->SetSecondsToWait(static_cast<int>(wait - static_cast<float>(waited)));
        }
        if (play) play->DisableButton();
        if (t->num == 2 || t->num == 5) {
            if (CoachMsgBox* coach = coachMsgBox.Get()) {
                coach->WaitForTournament();
                coach->gameObject().SetActive(true);
            }
        }
    }
}

// Compares one player's stat total with the tournament's requirement; index 0 is the starter and 1
// the backup, for the box as for the requirement. A missing player shows no warning. The
// comparison uses fractions but the box gets whole numbers: 59.5 against 60 fails and is shown as
// 59 of 60.
void TournamentView::ShowPlayerRequirement(bool backup) {
    Players* roster = players.Get();
    if (!roster) return;
    const bool female = t->isFemale;
    auto player = backup ? roster->GetBackup(female, Players::GetActiveBackupNum(female))
                         : roster->GetStarter(female, Players::GetActiveStarterNum(female));
    if (!player) return;
    const float total = player->GetStatTotal();
    const float required = t->GetReqAbility(backup ? 1 : 0);
    if (total >= required) return;
    if (AbilityReqBox* box = abilityReqBoxes[backup ? 1 : 0].Get()) {
        box->gameObject().SetActive(true);
        box->SetText(static_cast<int>(total), static_cast<int>(required));
    }
    if (PlayButton* play = playButton.Get()) play->DisableButton();
    SetActive(warningMsgs[1], true);
    // The coach's upgrade hint is given for the starter alone, and only while its pref is still 0.
    if (!backup && PlayerPrefs::GetInt(CoachMsgBox::SHOWED_UPGRADE_KEY) == 0) {
        if (CoachMsgBox* coach = coachMsgBox.Get()) {
            coach->UpgradePlayer();
            coach->gameObject().SetActive(true);
        }
    }
}

Routine TournamentView::SetupLiveEvent() {
    StartRoutine(SetRibbonNumDisplay(0, false));
    if (PlayButton* play = playButton.Get()) play->SetToEntriesRemaining(PlayerPrefs::GetInt(PlayButton::ENTRIES_KEY));
    // A season that is over locks Play again at once, not at the countdown's next tick.
    if (GameObject* box = tLiveEventBox.Get())
        for (auto* countdown : box->GetComponentsInChildren<TimeUntilLeaderboardReset>()) countdown->Refresh();
    // The full board is another screen's; it is found by name once it exists.
    if (!leaderboardPanel)
        for (GameObject* o : Engine::Current().AllObjects())
            if (!o->IsMarkedForDestroy() && o->name() == "LeaderboardPanel") leaderboardPanel = o;
    // A logged-in player gets the full board if it was asked for and exists, otherwise the panel's
    // own entries. Without a login a guest login is started and the request flag stays set for a
    // later set-up. With no manager nothing is loaded.
    PlayFabManager* manager = PlayFabManager::Instance();
    if (manager && manager->IsClientLoggedIn()) {
        if (showLeaderboardPanel && leaderboardPanel) {
            showLeaderboardPanel = false;
            co_await WaitForSeconds(0.15f);
            SetActive(leaderboardPanel, true);
        } else {
            showLeaderboardPanel = false;
            PlayFabLeaderboard::GetEventLeaderboard(leaderboardEntries.Get(), false, false);
        }
    } else if (manager) {
        manager->LoginAsGuest(true);
    }
}

// The tournament is passed by value as a shared pointer, so this routine keeps the same one alive
// through its waits even if the view moves on to another.
Routine TournamentView::ShowBracketProgress(std::shared_ptr<Tournament> shown) {
    for (int slot = 0; slot < Tournament::NUM_SLOTS; ++slot) {
        SetText(slotTeam[slot], shown->GetSlotTeam(slot));
        SetText(slotScore[slot], shown->GetSlotScore(slot));
    }
    // Blanks the finalists' scores just written, so that a final won a moment ago does not give
    // its result away. Each path below writes them back, at once or after a delay.
    for (int slot : kFinalSlots) SetText(slotScore[slot], "");
    // Highlight i is lit from round i + 1 on: in round 2 the first two are lit.
    for (size_t i = 0; i < highLights.size(); ++i) SetActive(highLights[i], shown->currentRound >= static_cast<int>(i) + 1);
    for (auto& w : winnerHighlights) SetActive(w, false);
    SetActive(tBracketBox, true);
    const bool lost = shown->LostLastAttempt();
    const auto setRound = [&](int r, bool allowDim) {
        if (BracketRoundLabels* l = bracketRoundLabels.Get()) l->SetCurrentRound(r, lost, allowDim);
    };

    if (shown->ReigningChamp()) {
        for (int slot : kFinalSlots) SetText(slotScore[slot], shown->GetSlotScore(slot));
        if (!winnerHighlights.empty()) SetActive(winnerHighlights[0], true);
        // At round 4 this passes 3, the last round played, whereas the reveal below passes 4.
        setRound(shown->currentRound - 1, false);
        co_return;
    }
    // The final was won but the title not yet celebrated. The scores appear after 4 and 4.35
    // seconds, the winner's highlight and the new ribbon count after 4.85, and the panel closes
    // after 7.35.
    if (shown->currentRound == 4) {
        setRound(4, false);
        co_await WaitForSeconds(4);
        if (GameSounds* s = Sounds()) s->Play_unselect();
        SetText(slotScore[2], shown->GetSlotScore(2));
        co_await WaitForSeconds(0.35f);
        if (GameSounds* s = Sounds()) s->Play_unselect();
        SetText(slotScore[5], shown->GetSlotScore(5));
        co_await WaitForSeconds(0.35f);
        if (GameSounds* s = Sounds()) s->Play_chime_shimmer();
        co_await WaitForSeconds(0.15f);
        if (!winnerHighlights.empty()) SetActive(winnerHighlights[0], true);
        StartRoutine(SetRibbonNumDisplay(Tournaments::GetNumCompletions(shown->num), true));
        co_await WaitForSeconds(2.5f);
        // Set only after the reveal. Until then a new set-up still treats the final as just won;
        // afterwards it takes the champion path with Play enabled.
        shown->SetReigningChamp(true);
        // The order is not purely numeric: 0 leads to 1, 1 to 2, 2 to 4, and 3 back to 1; from 4
        // on it is the next number. If the result is past the table or not visible, the map is not
        // moved.
        const int next = shown->num == 3 ? 1 : shown->num == 2 ? 4 : shown->num + 1;
        Tournaments* table = tournaments.Get();
        if (table && next < Tournaments::NUM_TOURNAMENTS && table->GetTournament(next)->IsVisible())
            if (GameObject* m = map.Get()) m->SendMessage("SegueToPin", next);
        HideTournament();
        co_return;
    }
    for (int slot : kFinalSlots) SetText(slotScore[slot], shown->GetSlotScore(slot));
    // With no cash prize pending, or after a loss, there is no step forward to show and the
    // current round is lit at once.
    if (!showCashAnim || lost) {
        setRound(shown->currentRound, false);
        co_return;
    }
    // A round was just won: the round played stays lit a moment, then the next.
    setRound(shown->currentRound - 1, shown->currentRound == 3);
    // After winning round 1 the current round is 2, so label 1 stays lit first. The pause outlasts
    // the cash and XP steps of ShowCurrencyAnim, which take 2.75 seconds together.
    co_await WaitForSeconds(4.25f);
    if (GameSounds* s = Sounds()) s->Play_light_click_2();
    setRound(shown->currentRound, false);
}

Routine TournamentView::ShowCurrencyAnim() {
    // This wait also leaves ShowBracketProgress time to read showCashAnim before it is cleared
    // below.
    co_await WaitForSeconds(0.25f);
    TopNavBar* bar = TopNavBar::Find();
    if (showCashAnim) {
        showCashAnim = false;
        if (bar) ShowCurrencyAnimPrefab(theme::Icon::Cash, bar->cashIcon);
        co_await WaitForSeconds(1.25f);
        // The bar is looked up again after each wait, since the one found earlier may be gone by
        // now.
        bar = TopNavBar::Find();
        if (bar) ShowCurrencyAnimPrefab(theme::Icon::Xp, Ref<Graphic>(bar->xpLevelNum.Get()));
        co_await WaitForSeconds(1.25f);
    }
    if (showGoldAnim) {
        showGoldAnim = false;
        bar = TopNavBar::Find();
        if (bar) ShowCurrencyAnimPrefab(theme::Icon::Gold, bar->goldIcon);
    }
}

void TournamentView::ShowCurrencyAnimPrefab(theme::Icon currency, const Ref<Graphic>& destination) {
    Graphic* target = destination.Get();
    TopNavBar* bar = TopNavBar::Find();
    if (!target || !bar) return;
    // From beside the beaten opponent's name.
    const int slot = t && t->currentRound == 4 ? 2 : t && t->currentRound == 3 ? 7 : 12;
    // The slot follows the round reached: 4 gives slot 2, 3 gives slot 7, and anything else gives
    // slot 12.
    Text* from = slotTeam[slot].Get();
    auto* fromRt = from ? from->GetComponent<RectTransform>() : nullptr;
    auto* barRt = bar->GetComponent<RectTransform>();
    if (!fromRt || !barRt) return;
    Image& icon = theme::IconImage(Engine::Current(), bar->gameObject(), "CollectedPrize", currency, kFlyInIconSize);
    // The name and the icon live in different rectangles, so the name's screen centre is converted
    // to the bar's local space before the offset is added. A centre at (-100, -400) there gives a
    // start of (90, -280).
    const Vec2 start = barRt->ScreenToLocalPoint(fromRt->screenRect().center()) + kFlyInOffset;
    theme::Place(icon.gameObject(), barRt->pivot(), start, {kFlyInIconSize, kFlyInIconSize});
    auto& fly = icon.gameObject().AddComponent<CurrencyCollectionAnim>();
    fly.destination = &target->gameObject();
    if (GameSounds* s = Sounds()) s->Play_coin_glow_2();
}

// Counts up to three, then shows the surplus: 2 gives 2/3 and 5 gives 3/3 + 2. Zero or less gives
// an empty text.
std::string TournamentView::RibbonText(int wins) {
    if (wins <= 0) return {};
    if (wins <= 3) return std::to_string(wins) + "/3";
    return "3/3 + " + std::to_string(wins - 3);
}

Routine TournamentView::SetRibbonNumDisplay(int wins, bool animate) {
    if (wins <= 0) {
        SetText(numWins, "");
        SetActive(numWinsIcon, false);
        co_return;
    }
    SetText(numWins, RibbonText(wins));
    SetActive(numWinsIcon, true);
    if (!animate) co_return;
    GameObject* icon = numWinsIcon.Get();
    GameObject* text = numWins ? &numWins->gameObject() : nullptr;
    for (GameObject* o : {icon, text})
        if (o) Tween::Scale(*o, {1.2f, 1.2f}, 0.3f, Ease::OutQuad);
    // Slightly longer than the 0.3 second growth, so the shrinking does not start while the icon
    // and text still grow. Both are fetched again afterwards in case they were destroyed
    // meanwhile.
    co_await WaitForSeconds(0.35f);
    for (GameObject* o : {numWinsIcon.Get(), numWins ? &numWins->gameObject() : nullptr})
        if (o) Tween::Scale(*o, {1, 1}, 0.3f, Ease::InQuad);
}

Routine TournamentView::ReloadBracket() {
    SetActive(reloadingBox, true);
    // Play is off from here until the set-up has read the reloaded bracket, so it cannot be
    // pressed during the one-second wait.
    if (PlayButton* play = playButton.Get()) play->DisableButton();
    if (t) t->ReloadBracket();
    co_await WaitForSeconds(1);
    // The set-up decides Play: after a reload the stat requirement applies
    // again, and enabling Play on top of it would let a weaker team in.
    if (t) SetViewToTournament(t->num);
    SetActive(reloadingBox, false);
}

void TournamentView::CloseTournament() {
    if (GameSounds* s = Sounds()) s->Play_select();
    // Arrows 1 and 2 are switched off, hence the check for more than two entries.
    if (CoachMsgBox* coach = coachMsgBox.Get(); coach && coach->hintArrows.size() > 2) {
        SetActive(coach->hintArrows[1], false);
        SetActive(coach->hintArrows[2], false);
    }
    // A set-up may have left Play disabled or on another label such as try again, so it is reset
    // before the panel goes. HideTournament does not do this.
    if (PlayButton* play = playButton.Get()) {
        play->SetToPlay();
        play->EnableButton();
    }
    SetActive(tBracketBox, false);
    SetActive(tLiveEventBox, false);
    gameObject().SetActive(false);
}

void TournamentView::UpgradeWasCompleted() {
    if (!t) return;
    // Runs the whole set-up again, because the new stats may now meet a requirement that had
    // disabled Play.
    SetViewToTournament(t->num);
    for (auto& card : playerDetails) {
        if (PanelPlayerCard* c = card.Get()) {
            // Switching a card off and on makes its enabling code run again with the new stats.
            // Each card ends up active, even if it was hidden before.
            c->gameObject().SetActive(false);
            c->gameObject().SetActive(true);
        }
    }
}

// Pulses the visible requirement boxes one after the other. All scales go back to 1 first, so a
// run that was cut short does not leave a box enlarged.
Routine TournamentView::AnimateUpgradeReq() {
    for (auto& box : abilityReqBoxes)
        if (AbilityReqBox* b = box.Get()) b->transform().SetLocalScale({1, 1});
    for (auto& box : abilityReqBoxes) {
        AbilityReqBox* b = box.Get();
        if (!b || !b->gameObject().activeInHierarchy()) continue;
        Tween::Scale(b->gameObject(), {1.1f, 1.1f}, 0.1f, Ease::OutQuad);
        co_await WaitForSeconds(0.1f);
        // The box is fetched again because it may have been destroyed during the wait.
        if ((b = box.Get())) Tween::Scale(b->gameObject(), {1, 1}, 0.15f, Ease::OutQuad);
    }
}

}  // namespace corvana
