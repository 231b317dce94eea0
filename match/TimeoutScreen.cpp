/*
 * Runs the screen shown at stops of a match and the halftime overlay that leads to it. A timeout
 * enters through RefreshPaushGame and goes straight to Fill; at halftime HalfTime::PlayersStep
 * activates the screen and calls RefreshTimeoutScreen, which puts an ad notice before Fill when an
 * ad is ready. Fill writes the texts, refills energy and pauses the running tweens, which
 * OnDisable resumes. Drinks and substitutions change the roster first and then redraw from it. The
 * screen's own waits and tweens ignore the time scale, while HalfTime's waits are scaled and need
 * a running clock.
 */
#include "match/TimeoutScreen.h"

#include <string>

#include "economy/Supplies.h"
#include "match/GameController.h"
#include "match/GameHintMsg.h"
#include "match/GameRoster.h"
#include "mechanics/SprintBar.h"
#include "online/EventContrl.h"
#include "online/SdkController.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "sound/GameSounds.h"
#include "sound/GameVibrations.h"
#include "state/JxUtils.h"
#include "state/PlayerPrefsHelper.h"
#include "state/Stats.h"
#include "team/Player.h"

namespace corvana {

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

bool Showing(const Ref<GameObject>& o) {
    GameObject* g = o.Get();
    return g && g->activeSelf();
}

// Does nothing when the parent is unset or has no child of that name.
void ShowChild(const Ref<GameObject>& parent, const char* name, bool on) {
    if (GameObject* p = parent.Get())
        if (Transform* t = p->transform().Find(name)) t->gameObject().SetActive(on);
}

void SetText(const Ref<Text>& t, std::string s) {
    if (Text* text = t.Get()) text->SetText(std::move(s));
}

}  // namespace

// ---------------------------------------------------------------- TimeoutScreen

void TimeoutScreen::OnEnable() { UpdateSupplyAmounts(); }

void TimeoutScreen::Start() {
    gameSounds = GameSounds::GetInstance();
    RefreshDrinkButtons();
}

void TimeoutScreen::OnDisable() {
    // The stop is over: whatever was moving when it began moves on.
    for (TweenHandle& t : pausedTweens_) t.Resume();
    // Emptied so that the next stop does not resume handles from this one.
    pausedTweens_.clear();
    StopDrinkPulses();
}

// True for 0, 1 or 2 wins, false from 3 on; it limits the substitution hints to a user's first
// matches.
bool TimeoutScreen::FewWins() const { return Stats::GetNumWins() + 1 <= 3; }

// Both fields must be set before the click handler runs, because Fill picks its texts from them.
void TimeoutScreen::RefreshPaushGame(int num) {
    timeOue = num;
    isHalfTime = false;
    OnOutCountineButtonClick();
}

// With an ad ready, only the notice panel opens and Fill waits for the continue button; otherwise
// the button's handler is called directly and the main panel fills at once.
void TimeoutScreen::RefreshTimeoutScreen() {
    isHalfTime = true;
    if (SdkController::adReady("game_in")) {
        Show(outcpBox, true);
        Show(timeOutBox, false);
        Show(adfroundText, true);
        Show(OutCountine, false);
        Show(OutCountineButton, false);
        StartRoutine(AdRoutine());
    } else {
        OnOutCountineButtonClick();
    }
}

// The notice stands for 1 s, then the ad is requested, and the continue button appears when the ad
// calls back or 2 s later, whichever is first.
Routine TimeoutScreen::AdRoutine() {
    Ref<TimeoutScreen> self(this);
    co_await WaitForSecondsRealtime(1.f);
    // The callback holds a Ref instead of a bare pointer, since it can arrive after the screen is
    // gone.
    SdkController::creatCPAd("game_in", 999, [self] {
        if (TimeoutScreen* s = self.Get()) s->ShowAdContinue();
    });
    co_await WaitForSecondsRealtime(2.f);
    // The continue button comes whether or not the ad has closed.
    if (self) ShowAdContinue();
}

// Can run twice in one stop, from the ad callback and from the end of the wait; the second run
// sets the same states again.
void TimeoutScreen::ShowAdContinue() {
    Show(adfroundText, false);
    Show(OutCountine, true);
    Show(OutCountineButton, true);
}

void TimeoutScreen::OnOutCountineButtonClick() {
    Show(outcpBox, false);
    Show(timeOutBox, true);
    Fill();
}

void TimeoutScreen::Fill() {
    StartRoutine(HintRoutine());
    // The entry (timeout or halftime) says which texts show; the half seen is kept.
    GameController* gc = gameController.Get();
    if (gc) currentHalf = gc->GetCurrentHalf();
    if (isHalfTime) {
        int p1 = gc ? gc->Player1Score() : 0, p2 = gc ? gc->Player2Score() : 0, target = gc ? gc->playToScore : 0;
        SetText(leftHeading, "中场休息");
        SetText(rightHeadingText, "比分 " + std::to_string(p1) + " - " + std::to_string(p2) + " : 达 " +
                                      std::to_string(target) + "分获胜");
        SetText(resumeButtonText, "开始下半场");
    } else {
        SetText(leftHeading, "使用比赛中暂停");
        SetText(rightHeadingText, "剩余 " + std::to_string(timeOue) + " 次机会");
        SetText(resumeButtonText, "继续比赛");
    }
    if (GameRoster* roster = gameRoster.Get()) {
        for (int i = 0; i < 2; ++i) {
            std::shared_ptr<Player> p = i == 0 ? roster->starterPlayer : roster->benchPlayer;
            SetText(playerNames[i], p ? p->fullName : std::string());
        }
    }
    // Length 0 sets the bars at once, so no bar is seen growing as the screen opens.
    UpdateBars(0);
    // Every stop gives both characters full energy.
    if (SprintBar* s = sprintBar.Get()) s->Reset();
    if (SprintBar* s = sprintBarEnemy.Get()) s->Reset();
    UpdateSupplyAmounts();
    ShowPlayerMarks();
    // The running tweens are collected before the drink pulses start, so the pulses are not paused
    // with them. Appending keeps handles from an earlier fill of the same stop, so OnDisable
    // resumes those as well.
    std::vector<TweenHandle> running = Tween::PauseRunning();
    pausedTweens_.insert(pausedTweens_.end(), running.begin(), running.end());
    // Buttons pulse until the first drink is ever used, and only for players who are not full. Old
    // pulses are stopped first so that a second fill does not stack a new tween on a running one.
    if (PlayerPrefs::GetInt("USED_DRINK") == 0) {
        StopDrinkPulses();
        for (int i = 0; i < 2; ++i) {
            GameObject* button = useDrinkButtons[i].Get();
            GameRoster* roster = gameRoster.Get();
            if (!button || (roster && roster->PlayerHydrationIsFull(i))) continue;
            Tween::Scale(*button, {1.1f, 1.1f}, 0.35f, Ease::InOutSine).SetLoops(-1, LoopType::PingPong).SetUnscaled();
        }
    }
}

// The pulses loop without end, so they have to be killed; a killed tween leaves the button at some
// size between 1 and 1.1, hence the reset to 1.
void TimeoutScreen::StopDrinkPulses() {
    for (auto& b : useDrinkButtons)
        if (GameObject* button = b.Get()) {
            Tween::Kill(*button);
            button->transform().SetLocalScale({1, 1});
        }
}

Routine TimeoutScreen::HintRoutine() {
    Ref<TimeoutScreen> self(this);
    co_await WaitForSecondsRealtime(0.5f);
    // Tested after the wait, so a substitution made within the first half second suppresses the
    // hint.
    if (!self || !FewWins() || didPutInPlayer) co_return;
    if (GameController* gc = gameController.Get()) {
        gc->ShowHintArrow(0);
        gc->ShowHint(true);
        if (GameHintMsg* top = gc->hintMessageTopOfScreen.Get()) top->Dehydrated();
    }
}

// The fill's x scale is the hydration itself. With a bar at 0.3, a new value of 0.8 and length
// 0.45 tween it over 0.45 s, while a new value of 0.2 is set at once. Without a roster both bars
// show full.
void TimeoutScreen::UpdateBars(float animationLength) {
    GameRoster* roster = gameRoster.Get();
    for (int i = 0; i < 2; ++i) {
        Image* fill = hydrationBarFill[i].Get();
        if (!fill) continue;
        float h = roster ? roster->GetPlayerHydration(i) : 1.f;
        fill->color = h <= GameRoster::DRAINED_THRESHOLD ? hydrationLowColor : hydrationFullColor;
        Transform& t = fill->transform();
        Vec2 scale = t.localScale();
        // A growth tween still running would go on writing the scale over the new value.
        Tween::Kill(fill->gameObject());
        // Bars grow smoothly and shrink at once.
        if (!(h > scale.x) || animationLength == 0)
            t.SetLocalScale({h, scale.y});
        else
            Tween::Scale(fill->gameObject(), {h, 1}, animationLength, Ease::OutQuad).SetUnscaled();
    }
}

void TimeoutScreen::UpdateSupplyAmounts() {
    const std::string amount = std::to_string(Supplies::GetItemAmount(DRINK));
    for (auto& t : drinkAmounts) SetText(t, amount);
    RefreshDrinkButtons();
}

// The add icon replaces the amount only when no drink is owned and the collected flag for supply 4
// is still 0. With no drinks and the flag set, the button shows its amount, "0".
void TimeoutScreen::RefreshDrinkButtons() {
    const bool offerSample = Supplies::GetItemAmount(DRINK) <= 0 &&
                             PlayerPrefs::GetInt(std::string(Supplies::COLLECTED_FREE_KEY) + std::to_string(DRINK)) == 0;
    for (auto& b : useDrinkButtons) {
        ShowChild(b, "Amount", !offerSample);
        ShowChild(b, "addIcon", offerSample);
    }
}

void TimeoutScreen::UseDrink(int player) {
    GameRoster* roster = gameRoster.Get();
    // The index goes into two-entry arrays and the roster, so other values are dropped.
    if (player < 0 || player > 1) return;
    // A full player needs nothing: the drink stays in the bag.
    if (roster && roster->PlayerHydrationIsFull(player) && Supplies::GetItemAmount(DRINK) > 0) {
        UpdateSupplyAmounts();
        return;
    }
    // Hydration is added only once UseItem has taken a drink, and UpdateBars comes after it
    // because it reads the roster. When UseItem fails, the quick purchase box is requested
    // instead. A full player with no drinks owned also reaches this point.
    if (Supplies::UseItem(DRINK, 1)) {
        if (roster) roster->AddPlayerHydration(player, DRINK_HYDRATION);
        if (gameSounds)
            for (int i = 0; i < 3; ++i) gameSounds->Play_gulp();
        UpdateBars(BAR_GROW_SECONDS);
        PlayerPrefsHelper::SetInt("USED_DRINK", 1);
        EventContrl::context().drinks_id = "1";
        StopDrinkPulses();
        RefreshDrinkButtons();
    } else {
        EventContrl::context().drinks_id = "0";
        ShowHotPurchase(DRINK);
    }
    UpdateSupplyAmounts();
}

void TimeoutScreen::PutInPlayer(int player) {
    if (player < 0 || player > 1) return;
    if (gameSounds) gameSounds->Play_select();
    if (GameVibrations* v = GameVibrations::Instance()) v->PlayPutInPlayer();
    if (GameRoster* roster = gameRoster.Get()) roster->SetPlayerInGame(player);
    ShowPlayerMarks();
    // didPutInPlayer is read here before it is set below, so the second arrow appears only on the
    // first substitution of a match.
    if (FewWins() && !didPutInPlayer)
        if (GameController* gc = gameController.Get()) gc->ShowHintArrow(1);
    didPutInPlayer = true;
}

// Derives the marks from the roster alone, so call it after SetPlayerInGame. Without a roster the
// starter counts as on court.
void TimeoutScreen::ShowPlayerMarks() {
    GameRoster* roster = gameRoster.Get();
    const int inGame = roster ? roster->GetPlayerInGame() : 0;
    for (int i = 0; i < 2; ++i) {
        const bool onCourt = i == inGame;
        Show(putInGameButtons[i], !onCourt);
        Show(ballOutlines[i], onCourt);
        Show(ballFills[i], onCourt);
        Show(teamText[i], onCourt);
    }
}

void TimeoutScreen::ShowHotPurchase(int type) {
    GameController* gc = gameController.Get();
    if (FewWins() && gc) {
        // Which arrows are showing must be noted before HideHintArrows, or CloseHotPurchase could
        // not bring them back.
        if (!didPutInPlayer) {
            isHint0 = gc->hintArrows.size() > 0 && Showing(gc->hintArrows[0]);
            ishint1 = gc->hintArrows.size() > 1 && Showing(gc->hintArrows[1]);
        }
        gc->HideHintArrows();
    }
    GameObject* box = hotPurchaseBox.Get();
    if (!box) {
        Log::Write("TimeoutScreen.ShowHotPurchase: no quick purchase box for supply ", type);
        return;
    }
    box->SetActive(true);
    if (selectHotPurchaseType) selectHotPurchaseType(type);
}

void TimeoutScreen::CloseHotPurchase() {
    GameController* gc = gameController.Get();
    if (FewWins() && gc) {
        if (isHint0) gc->ShowHintArrow(0);
        if (ishint1) gc->ShowHintArrow(1);
        // Cleared so that closing again does not bring back arrows from an earlier purchase.
        isHint0 = ishint1 = false;
    }
    Show(hotPurchaseBox, false);
}

void TimeoutScreen::ResetForNewMatch() {
    currentHalf = 1;
    didPutInPlayer = false;
    ShowPlayerMarks();
}

// ---------------------------------------------------------------- HalfTime

void HalfTime::Start() { gameSounds = GameSounds::GetInstance(); }

// The ad path needs a nonzero setting, no purchases and a loaded ad; if one of these is missing,
// the overlay goes straight on to PlayersStep. Setting 3 holds the continue button back for 7 s
// and 4 for 9 s; other values leave secondsToWait as it is.
void HalfTime::OnEnable() {
    const int setting = PlayerPrefs::GetInt("BANNER_AD_SETTING");
    if (setting == 4)
        secondsToWait = 9;
    else if (setting == 3)
        secondsToWait = 7;
    const bool adPath = setting != 0 && PlayerPrefs::GetInt("NUM_PURCHASES") <= 0 && adHubHasAd && adHubHasAd();
    if (!adPath) {
        StartRoutine(PlayersStep());
        return;
    }
    Show(continueButton, false);
    // The two routines run side by side, so the continue button's delay does not depend on how the
    // ad is shown.
    StartRoutine(AdRoutine());
    StartRoutine(ContinueRoutine());
}

Routine HalfTime::AdRoutine() {
    Ref<HalfTime> self(this);
    if (!JxUtils::IsWideScreenDevice(static_cast<float>(Input::screenWidth()),
                                     static_cast<float>(Input::screenHeight()))) {
        Show(coach, false);
        Show(coachSpeachArrow, false);
    }
    // The scaled wait below would not end at time scale 0.
    if (Time::timeScale() <= 0) Time::SetTimeScale(1);
    if (GameObject* holder = nativeAdHolder.Get(); holder && adHubHasAd && adHubHasAd()) {
        holder->SetActive(true);
        LogAd();
        co_return;
    }
    // Without a holder, or with no ad left by now, the holder is hidden and the count is made
    // after 0.85 s.
    Show(nativeAdHolder, false);
    co_await WaitForSeconds(0.85f);
    if (self) LogAd();
}

Routine HalfTime::ContinueRoutine() {
    Ref<HalfTime> self(this);
    if (Time::timeScale() <= 0) Time::SetTimeScale(1);
    co_await WaitForSeconds(secondsToWait);
    if (self) Show(continueButton, true);
}

void HalfTime::ContinueOnClick() {
    if (gameSounds) gameSounds->Play_select();
    StartRoutine(PlayersStep());
}

void HalfTime::LogAd() { PlayerPrefsHelper::SetInt("NUM_HALFTIME_ADS", PlayerPrefs::GetInt("NUM_HALFTIME_ADS") + 1, true); }

Routine HalfTime::PlayersStep() {
    Ref<HalfTime> self(this);
    Show(halfTimeBox, false);
    Show(cheerleader, false);
    Show(coach, false);
    co_await WaitForSeconds(0.5f);
    if (!self) co_return;
    if (TimeoutScreen* screen = timeoutScreen.Get()) {
        // The screen is activated before it is refreshed, because the refresh starts routines on
        // it.
        screen->gameObject().SetActive(true);
        screen->RefreshTimeoutScreen();
    }
    // Time must run for the short scaled wait to end; the game is then frozen for the timeout
    // screen, and the overlay deactivates itself last, when its work is done.
    if (Time::timeScale() <= 0) Time::SetTimeScale(1);
    co_await WaitForSeconds(0.05f);
    if (!self) co_return;
    Time::SetTimeScale(0);
    gameObject().SetActive(false);
}

}  // namespace corvana
