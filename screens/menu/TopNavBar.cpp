/*
 * Keeps the menu's top bar in step with the player's balances, XP and team name, and watches for
 * the end of a season. Other code reaches it mostly through named messages, which avoids holding a
 * pointer to it. Gold and cash changes run as routines, one slot per balance, while the XP bar
 * moves in FixedUpdate. The last-shown statics link one bar to the next: OnEnable fills them if
 * unset, Start animates from them, and each update then overwrites them.
 */
#include "screens/menu/TopNavBar.h"

#include <algorithm>
#include <cmath>

#include "economy/Currency.h"
#include "online/EventContrl.h"
#include "online/PlayFabLeaderboard.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "platform/Tween.h"
#include "sound/GameSounds.h"
#include "team/TeamDetails.h"

namespace corvana {
namespace {

constexpr float kPopScale = 1.15f;
// Much shorter than the 0.25 second waits in AnimateTextNum, so one scale change is over before
// the next begins.
constexpr float kPopTime = 0.05f;

void Pop(Text* text, float scale) {
    if (text) Tween::Scale(text->gameObject(), {scale, scale}, kPopTime, Ease::OutExpo);
}

}  // namespace

// Puts the statics back to -1, the mark for "nothing shown yet". The next OnEnable then takes the
// current balances as its starting point, so that bar shows them without a count-up.
void TopNavBar::ResetStatics() {
    lastShownXpProgress = -1;
    lastShownCashNum = -1;
    lastShownGoldNum = -1;
    gameSounds = nullptr;
}

TopNavBar::TopNavBar() {
    OnMessage("UpdateGoldDisplay", [this] { UpdateGoldDisplay(); });
    OnMessage("UpdateCashDisplay", [this] { UpdateCashDisplay(); });
    OnMessage("UpdateCurrencyDisplay", [this] { UpdateCurrencyDisplay(); });
    OnMessage("UpdateGoldWithNoAnimationOrAnyDelay", [this] { UpdateGoldWithNoAnimationOrAnyDelay(); });
    OnMessage("UpadteGoldWithCashNum", [this] { UpadteGoldWithCashNum(); });
    OnMessage("HideTitle", [this] { HideTitle(); });
    // A renamed team shows at once, as every reader sees it: in upper case.
    OnMessageString("SetTeamNameText", [this](const std::string& name) {
        if (Text* t = teamName.Get()) t->SetText(TeamDetails::Shown(name));
    });
    OnMessageString("SetTitleTerm", [this](const std::string& term) { SetTitleTerm(term); });
}

// Returns null when there is no current engine, no object of that name, or no TopNavBar on it, so
// callers must check the result.
TopNavBar* TopNavBar::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    GameObject* obj = Engine::Current().Find(OBJECT_NAME);
    return obj ? obj->GetComponent<TopNavBar>() : nullptr;
}

void TopNavBar::OnEnable() {
    // The static may point at a sound player of an engine that has gone.
    if (!gameSounds || GameSounds::GetInstance() != gameSounds) gameSounds = GameSounds::GetInstance();
    if (lastShownXpProgress == -1) lastShownXpProgress = Currency::GetCurrentXpLevelProgress();
    if (lastShownCashNum == -1) lastShownCashNum = Currency::GetCurrentCash();
    if (lastShownGoldNum == -1) lastShownGoldNum = Currency::GetCurrentGold();
}

void TopNavBar::Start() {
    if (Text* t = teamName.Get()) t->SetText(TeamDetails::GetTeamName());
    UpdateCurrencyDisplay();
}

void TopNavBar::UpdateCurrencyDisplay() {
    UpdateXpDisplay();
    UpdateGoldDisplay();
    UpdateCashDisplay();
}

// Sets the fill's width as a difference from its background's. With a background 400 wide and pct
// 0.25, the delta is -300, leaving 100 visible. Values outside 0 to 1 are clamped, so the fill
// can't outgrow the bar.
void TopNavBar::DrawXpFill(float pct) {
    RectTransform* fill = xpRectTransform.Get();
    RectTransform* bg = xpLevelBarBg.Get();
    if (!fill || !bg) return;
    float w = bg->rect().w;
    fill->SetSizeDelta({-(w * (1 - std::clamp(pct, 0.f, 1.f))), fill->sizeDelta().y});
}

// Sets up the XP animation that FixedUpdate carries out: it draws the old progress and stores the
// new one as the target. A fall in progress, such as 0.9 to 0.2, is read as a level gained. The
// number then stays one level behind until the bar has run past full.
void TopNavBar::UpdateXpDisplay() {
    const int level = Currency::GetCurrentXpLevel();
    if (GameObject* fill = xpLevelBarFill.Get()) {
        animXpNewProgress = Currency::GetCurrentXpLevelProgress();
        animXpPct = lastShownXpProgress;
        xpRectTransform = fill->GetComponent<RectTransform>();
        DrawXpFill(animXpPct);
        if (animXpNewProgress < lastShownXpProgress) animXpToNewLevel = true;
        xpLevelBarFillImage = fill->GetComponent<Image>();
        if (Image* img = xpLevelBarFillImage.Get()) {
            origXpColor = img->color;
            animXpColor = origXpColor.WithAlpha(0.75f);
        }
        lastShownXpProgress = animXpNewProgress;
    }
    if (Text* t = xpLevelNum.Get()) t->SetText(std::to_string(animXpToNewLevel ? level - 1 : level));
}

// Kills the tween before resetting the scale, as a running tween would overwrite the reset. A
// routine that has already ended only has its slot cleared.
void TopNavBar::StopCount(RoutineId& slot, Text* text) {
    if (slot && gameObject().engine().RoutineRunning(slot)) {
        StopRoutine(slot);
        if (text) {
            Tween::Kill(text->gameObject());
            text->transform().SetLocalScale({1, 1});
        }
    }
    slot = {};
}

void TopNavBar::Animate(Ref<Text> text, RoutineId& slot, int oldNum, int newNum) {
    // A newer update wins: the pending count would otherwise write its old target last.
    StopCount(slot, text.Get());
    slot = StartRoutine(AnimateTextNum(text, oldNum, newNum));
}

void TopNavBar::UpdateGoldDisplay() {
    if (!goldNum) return;
    const int gold = Currency::GetCurrentGold();
    Animate(goldNum, goldCount_, lastShownGoldNum, gold);
    // Moves to the target at once, not when the count ends. If gold goes from 100 to 150 and then
    // to 180 during the wait, the second count starts from 150.
    lastShownGoldNum = gold;
}

void TopNavBar::UpdateCashDisplay() {
    if (!cashNum) return;
    const int cash = Currency::GetCurrentCash();
    Animate(cashNum, cashCount_, lastShownCashNum, cash);
    lastShownCashNum = cash;
}

void TopNavBar::UpdateGoldWithNoAnimationOrAnyDelay() {
    lastShownGoldNum = Currency::GetCurrentGold();
    // The pending count has to stop before the text is set, or it would later replace this number
    // with its own target.
    StopCount(goldCount_, goldNum.Get());
    if (Text* t = goldNum.Get()) t->SetText(FormatN0(lastShownGoldNum));
}

// Despite its name this touches only cash: it ends a pending cash count and writes the current
// balance at once.
void TopNavBar::UpadteGoldWithCashNum() {
    lastShownCashNum = Currency::GetCurrentCash();
    StopCount(cashCount_, cashNum.Get());
    if (Text* t = cashNum.Get()) t->SetText(FormatN0(lastShownCashNum));
}

void TopNavBar::SetTitleTerm(const std::string& term) {
    if (Text* t = title.Get()) {
        t->gameObject().SetActive(true);
        t->SetText(term);
    }
}

void TopNavBar::HideTitle() {
    if (Text* t = title.Get()) t->gameObject().SetActive(false);
}

// For a rise from 100 to 150, the text shows 100 for 2.5 seconds, pops, settles at 2.75, changes
// to 150 with a second pop at 3.0 and settles at 3.25. An equal or lower balance is written
// immediately. The text is looked up again after each wait, since it may have gone in the
// meantime.
Routine TopNavBar::AnimateTextNum(Ref<Text> text, int oldNum, int newNum) {
    if (Text* t = text.Get()) t->SetText(FormatN0(oldNum));
    if (oldNum >= newNum) {
        if (Text* t = text.Get()) t->SetText(FormatN0(newNum));
        co_return;
    }
    co_await WaitForSeconds(kCountDelay);
    if (gameSounds) gameSounds->Play_light_click_2();
    Pop(text.Get(), kPopScale);
    co_await WaitForSeconds(0.25f);
    Pop(text.Get(), 1);
    co_await WaitForSeconds(0.25f);
    if (Text* t = text.Get()) t->SetText(FormatN0(newNum));
    Pop(text.Get(), kPopScale);
    co_await WaitForSeconds(0.25f);
    Pop(text.Get(), 1);
}

// The slot keeps its id after the routine ends, so a set id alone doesn't mean a check is running;
// the engine has to be asked.
bool TopNavBar::seasonCheckRunning() const {
    return seasonCheck_ && gameObject().engine().RoutineRunning(seasonCheck_);
}

// Drives two separate things. The season timer comes first because the XP part returns early once
// its animation is complete, and the timer must go on after that. The timer stands still while a
// check runs, so refreshTime is the gap between the end of one check and the start of the next.
void TopNavBar::FixedUpdate() {
    const float dt = gameObject().engine().deltaTime();
    // One check at a time: a new one starts only after the last has ended.
    if (!seasonCheckRunning()) {
        if (refreshTimer > refreshTime) {
            refreshTimer = 0;
            seasonCheck_ = StartRoutine(CheckLeaderboardReset());
        } else {
            refreshTimer += dt;
        }
    }

    if (animXpCompleted) return;
    Image* fill = xpLevelBarFillImage.Get();
    // The level flag is needed here: going from 0.9 to 0.2, the bar is already past its target and
    // would otherwise stop before filling up.
    if (animXpPct >= animXpNewProgress && !animXpToNewLevel) {
        if (fill) fill->color = origXpColor;
        animXpCompleted = true;
        return;
    }
    animTotTime += dt;
    // Speed is in bar lengths per second and rises with time. A gap of 0.1 covers 0.015 in the
    // first three seconds, 0.04 in the fourth, and the remaining 0.045 at 0.06 per second, so it
    // takes about 4.75 seconds.
    const float speed = animTotTime >= 5 ? 0.07f : animTotTime >= 4 ? 0.06f : animTotTime >= 3 ? 0.04f : 0.005f;
    animXpPct += speed * dt;
    // The bar has passed full: it restarts near empty, the number catches up with the real level,
    // and the level event is sent. Clearing the flag makes this happen once per gain and lets the
    // bar stop at its target.
    if (animXpPct > 1 && animXpToNewLevel) {
        animXpToNewLevel = false;
        animXpPct = 0.05f;
        const std::string level = std::to_string(Currency::GetCurrentXpLevel());
        if (Text* t = xpLevelNum.Get()) t->SetText(level);
        EventContrl::Event("self_level", {{"level", level}});
    }
    DrawXpFill(animXpPct);
    if (animXpTimer > animXpFreq) {
        if (fill) fill->color = animXpColorFlag ? animXpColor : origXpColor;
        animXpTimer = 0;
        animXpColorFlag = !animXpColorFlag;
    } else {
        animXpTimer += dt;
    }
}

// Results that are already due are shown without a request. Otherwise, once the reset time has
// passed, it sends a request and looks for its effect after 10, 20 and 40 seconds, repeating the
// request if nothing has changed. The full run lasts 70 seconds, and FixedUpdate starts no other
// check during it.
Routine TopNavBar::CheckLeaderboardReset() {
    const std::string stat = "EVENT_SCORE_" + std::to_string(PlayerPrefs::GetInt("LEAGUE_NUM"));
    auto panelShown = [this] {
        GameObject* p = seasonCompletePanel.Get();
        return p && p->activeInHierarchy();
    };
    if (PlayerPrefs::GetInt(SHOW_SEASON_RESULTS_KEY) == 1) {
        if (GameObject* p = seasonCompletePanel.Get(); p && !p->activeInHierarchy()) {
            p->SetActive(true);
            showedSeasonCompletePanel = true;
        }
        fruitlessChecks_ = 0;
        refreshTime = 1.5f;
        co_return;
    }
    if (!PlayFabLeaderboard::DidWeReachNextResetTimeSinceLogin()) {
        fruitlessChecks_ = 0;
        refreshTime = 1.5f;
        co_return;
    }
    PlayFabLeaderboard::GetCurrentUserLeaderBoardRank(stat, false, nullptr);
    float wait = kSeasonRetryWait;
    for (int i = 0; i < kSeasonRetries; ++i) {
        co_await WaitForSeconds(wait);
        wait *= 2;
        // A reply may have stored a later reset time, or made the results due.
        if (!PlayFabLeaderboard::DidWeReachNextResetTimeSinceLogin() || PlayerPrefs::GetInt(SHOW_SEASON_RESULTS_KEY) == 1)
            co_return;
        // Once the panel has been shown by this bar, the remaining rounds only wait and look; they
        // send no more requests.
        if (!panelShown() && !showedSeasonCompletePanel) PlayFabLeaderboard::GetCurrentUserLeaderBoardRank(stat, false, nullptr);
    }
    // Nothing came of it: wait longer before the next check, up to a limit.
    ++fruitlessChecks_;
    // The gap doubles with each fruitless check: 3 seconds after the first, 6 after the second, 96
    // after the sixth. The seventh would give 192 and is held at 120. Either early exit above the
    // request sets it back to 1.5.
    refreshTime = std::min(kSeasonMaxRefresh, 1.5f * std::pow(2.f, float(fruitlessChecks_)));
}

}  // namespace corvana
