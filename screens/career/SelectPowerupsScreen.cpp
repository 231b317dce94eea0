/*
 * Runs the choice of powerups before a match and decides when Start is accepted. The selection
 * itself lives in SessionVars, so taps flip flags there and UpdateItemDisplay rebuilds the visible
 * state from those flags and the supply counts. That method also works out usingAllPowerups, which
 * StartPressed reads together with canStartGame. Opening the screen greys Start for 1.5 seconds,
 * unless a full selection releases it sooner.
 */
#include "screens/career/SelectPowerupsScreen.h"

#include "economy/Supplies.h"
#include "online/EventContrl.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "screens/career/CoachMsgBox.h"
#include "screens/career/Matchup.h"
#include "sound/GameSounds.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "state/TabChanger.h"

namespace corvana {

namespace {

void SetActive(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

// Points into the live session, so writes change the selection directly; null when there is no
// session. The array's size has to match NUM_SLOTS.
std::array<bool, 3>* Powerups() {
    SessionVars* session = SessionVars::Instance();
    return session ? &session->usingPowerups : nullptr;
}

}  // namespace

void SelectPowerupsScreen::Start() { StartRoutine(StartRoutineSteps()); }

Routine SelectPowerupsScreen::StartRoutineSteps() {
    const int wins = Stats::GetNumWins();
    if (wins > 0) {
        if (Matchup* m = matchup.Get()) m->onOpenNativie();
        showArrowsToEncourage = wins <= 10;
    } else {
        ShowHelp();
        showArrowsToEncourage = true;
    }
    // The original colour is saved before the greying and before UpdateItemDisplay, which already
    // puts it back if all three slots are selected.
    if (Image* start = startButtonImg.Get()) {
        startButtonImgOrigColor = start->color;
        start->color = kGreyedStart;
    }
    canStartGame = false;
    UpdateItemDisplay();
    co_await WaitForSeconds(1.5f);
    if (!mustUseAllPowerups && !canStartGame) {
        if (Image* start = startButtonImg.Get()) start->color = startButtonImgOrigColor;
        canStartGame = true;
    }
}

void SelectPowerupsScreen::SelectItem(int slot) {
    auto* powerups = Powerups();
    if (!powerups || slot < 0 || slot >= NUM_SLOTS) return;
    (*powerups)[slot] = !(*powerups)[slot];
    if (GameSounds* s = GameSounds::GetInstance()) {
        s->Play_select();
        if ((*powerups)[slot]) s->Play_air_pump();
    }
    // The analytics flags are set from the powerups the match starts with.
    UpdateItemDisplay();
}

// Killing the old tween and resetting the scale first makes the bob start from rest, however often
// the display is refreshed. The slot is not checked here, so callers must pass 0 to NUM_SLOTS - 1.
void SelectPowerupsScreen::SetAnimating(int slot, bool on) {
    GameObject* obj = typeAnimators[slot].Get();
    if (!obj) return;
    Tween::System().KillTweensOf(*obj);
    obj->transform().SetLocalScale({1, 1});
    if (on) Tween::Scale(*obj, {1.06f, 1.06f}, 0.6f, Ease::InOutSine).SetLoops(-1, LoopType::PingPong);
}

void SelectPowerupsScreen::UpdateItemDisplay() {
    for (auto& arrow : hintArrows) SetActive(arrow, false);
    // Assumed true until a slot proves otherwise; a slot without stock counts as unselected and
    // clears it.
    usingAllPowerups = true;
    bool arrowShown = false;
    auto* powerups = Powerups();
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        const int amount = Supplies::GetItemAmount(Supplies::GetSupplyByPowerupNum(slot));
        SetActive(getMoreButtons[slot], amount == 0);
        if (Image* bg = typeAmountIcons[slot].Get()) bg->color = amount == 0 ? amountEmptyColor : amountColor;
        // Drops a selection that has no stock behind it, including one that SelectItem has just
        // switched on.
        if (amount == 0 && powerups) (*powerups)[slot] = false;
        const bool selected = powerups && (*powerups)[slot] && amount > 0;
        if (Image* img = typeButtonImages[slot].Get()) img->color = selected ? selectedColor : unselectedColor;
        SetActive(typeCheckMarks[slot], selected);
        // A selected slot shows what will be left after the game.
        if (Text* t = typeAmounts[slot].Get()) t->SetText(std::to_string(selected ? amount - 1 : amount));
        SetAnimating(slot, !selected);
        if (!selected) {
            usingAllPowerups = false;
            // The arrow goes to the first unselected slot that has stock, so at most one slot is
            // pointed at.
            if (!arrowShown && showArrowsToEncourage && amount > 0 && slot < static_cast<int>(hintArrows.size())) {
                SetActive(hintArrows[slot], true);
                arrowShown = true;
            }
        }
    }
    // Deselecting a slot later does not take canStartGame back; StartPressed tests the selection
    // again for that case.
    if (usingAllPowerups) {
        SetActive(selectPowerupsMsg, false);
        canStartGame = true;
        if (Image* start = startButtonImg.Get()) start->color = startButtonImgOrigColor;
    } else {
        SetActive(selectPowerupsMsg, mustUseAllPowerups);
    }
    if (!arrowShown && Stats::GetNumWins() == 0 && !hintArrows.empty()) SetActive(hintArrows.back(), true);
    if (Matchup* m = matchup.Get()) m->gameObject().SendMessage("ShowComparison");
}

void SelectPowerupsScreen::TryToStartMatch() { StartRoutine(StartPressed()); }

Routine SelectPowerupsScreen::StartPressed() {
    if (usingAllPowerups || !mustUseAllPowerups) {
        if (!canStartGame) co_return;
        for (auto& arrow : hintArrows) SetActive(arrow, false);
        if (Matchup* m = matchup.Get()) m->gameObject().SendMessage("StartMatch");
        EventContrl::Event("self_number", {{"game_in", EventContrl::context().eventmatch_id}});
        co_return;
    }
    for (auto& ref : hintArrows) {
        GameObject* arrow = ref.Get();
        if (!arrow || !arrow->activeInHierarchy()) continue;
        if (GameSounds* s = GameSounds::GetInstance()) s->Play_pinball_beep();
        const Vec2 rest = arrow->transform().localScale();
        Tween::Scale(*arrow, rest * 1.25f, 0.25f, Ease::OutQuad);
        co_await WaitForSeconds(0.25f);
        // The arrow is looked up again because it may have gone while the routine was waiting.
        if ((arrow = ref.Get())) Tween::Scale(*arrow, rest, 0.25f, Ease::OutQuad);
    }
}

void SelectPowerupsScreen::GetMore(int slot) {
    if (slot < 0 || slot >= NUM_SLOTS) return;
    if (SessionVars* session = SessionVars::Instance()) session->selectedSupply = Supplies::GetSupplyByPowerupNum(slot);
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_one_dribble();
    // The tab and the way back are set before the scene load that leaves this screen.
    TabChanger::currentTabNum = TabChanger::tabEnum::Supplies;
    TabChanger::currentBackAction = TabChanger::backAction::Matchup;
    Engine::Current().LoadScene("MainUI");
}

void SelectPowerupsScreen::ShowHelp() {
    if (CoachMsgBox* coach = coachMsgBox.Get()) {
        coach->gameObject().SetActive(true);
        coach->SelectPowerups();
    }
}

}  // namespace corvana
