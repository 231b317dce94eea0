/*
 * Runs the mini game as a loop of preparing a ball, dropping it, paying the slot it reaches and
 * waiting for the claim. NextBall starts a round and StartOutOfBalls halts the loop; DropBall
 * spends a ball, the board answers through ReachedSlot, and ClosedBattlePrizeReward picks the next
 * step from the balls left. The flags outOfBalls_, ballInPlay_ and prizeShowing_ record the phase,
 * and calls that come in the wrong phase return early. Timed steps are routines, some of which
 * check the flags again after waiting.
 */
#include "screens/ombrel/OmbrelGameController.h"

#include "economy/Currency.h"
#include "economy/ombrel/Ombrel.h"
#include "economy/ombrel/PrizeSlotHolder.h"
#include "online/AchievementsManager.h"
#include "online/ExitBox.h"
#include "online/SdkController.h"
#include "online/YsPanel.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "screens/ombrel/BattlePrizeReward.h"
#include "sound/GameSounds.h"
#include "theme/PlayeAgainVideGetAwark.h"

namespace corvana {

namespace {

GameSounds* Sounds() { return GameSounds::GetInstance(); }

}  // namespace

OmbrelGameController::OmbrelGameController() {
    // Subscribed at construction, so the handler is in place before Start runs.
    OnMessage("PurchasedOmbrels", [this] { PurchasedOmbrels(); });
}

void OmbrelGameController::Show(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

void OmbrelGameController::Start() {
    for (auto& o : corvanaOnly) Show(o, corvanaBuild);
    for (auto& o : ombrelOnly) Show(o, !corvanaBuild);
    NewGame();
    OpenhYs();
}

void OmbrelGameController::Update() {
    // Read from the balance each frame, so drops, purchases and video grants show up without a
    // separate refresh.
    if (Text* t = ballsText.Get()) t->SetText(FormatN0(Currency::GetNumOmbrels()));
    // The key A opens the exit prompt; the back key does not in this build.
    // Read per frame, where the key edges live, so no press falls between steps.
    const bool back = !corvanaBuild && Input::GetKeyDown(Key::Escape);
    if (!Input::GetKeyDown(Key::A) && !back) return;
    if (ExitBox* box = exitBox.Get()) box->OpenExitPrompt();
}

void OmbrelGameController::NewGame() {
    score = 0;
    ballNum = 0;
    if (Text* t = headingText.Get()) t->SetText("Ombrel");
    UpdateBestText();
    // With no balls, ballNum stays 0 and the table comes straight from GenerateSlots; otherwise
    // NextBall raises it to 1 before asking for the first table.
    if (Currency::GetNumOmbrels() <= 0) {
        // The board still shows what its slots pay.
        if (PrizeSlotHolder* holder = prizeSlotHolder.Get()) holder->GenerateSlots(ballNum);
        StartOutOfBalls();
        return;
    }
    NextBall();
}

void OmbrelGameController::NextBall() {
    outOfBalls_ = false;
    ballInPlay_ = false;
    Show(continueButton, false);
    Show(buyMoreButton5, false);
    Show(outOfBallsGroup, false);
    ++ballNum;
    if (Ombrel* ball = ombrel.Get()) ball->Reset();
    if (GameSounds* s = Sounds()) {
        s->Play_whoose_low();
        s->Play_air_pump();
    }
    if (PrizeSlotHolder* holder = prizeSlotHolder.Get()) holder->StartAnimateGenerateSlots(ballNum);
    StartDropButton(true);
}

void OmbrelGameController::StartDropButton(bool active) {
    // One pending change at a time: a late "show" must not bring the button
    // back under a falling ball.
    if (dropButtonRoutine_) StopRoutine(dropButtonRoutine_);
    dropButtonRoutine_ = StartRoutine(SetDropButtonActive(active));
}

Routine OmbrelGameController::SetDropButtonActive(bool active) {
    co_await WaitForSeconds(0.1f);
    if (active) {
        // The two waits add up to kDropButtonDelay: 0.1 + (0.85 - 0.1) = 0.85 s. A table still
        // rebuilding at that point lengthens the wait.
        co_await WaitForSeconds(kDropButtonDelay - 0.1f);
        // The prize table must be the one the labels show before a drop is allowed.
        PrizeSlotHolder* holder = prizeSlotHolder.Get();
        if (holder && holder->rebuilding()) {
            // The condition runs on later frames, so it holds a Ref and also ends the wait if the
            // holder is gone.
            Ref<PrizeSlotHolder> ref(holder);
            co_await WaitUntil([ref] { return !ref || !ref->rebuilding(); });
        }
    }
    dropButtonRoutine_ = {};
    // The state may have changed during the waits, so the flags are tested now, not when the
    // routine was started.
    Show(dropBallButton, active && !ballInPlay_ && !outOfBalls_);
}

void OmbrelGameController::DropBall() {
    GameObject* button = dropBallButton.Get();
    if (ballInPlay_ || outOfBalls_ || (button && !button->activeSelf())) return;
    // Hidden at the press, so a second tap finds nothing to press.
    if (dropButtonRoutine_) StopRoutine(dropButtonRoutine_);
    dropButtonRoutine_ = {};
    Show(dropBallButton, false);
    // Spending comes before the launch: if it fails, the ball stays put and the out-of-balls path
    // takes over.
    if (!Currency::UseOmbrel()) {
        Log::Write("OmbrelGameController.DropBall: no ball to spend");
        StartOutOfBalls();
        return;
    }
    if (GameSounds* s = Sounds()) {
        s->Play_select();
        s->Play_whoose_tennis_racket();
    }
    // Set before Drop, since ReachedSlot ignores any report while this flag is false.
    ballInPlay_ = true;
    if (Ombrel* ball = ombrel.Get()) ball->Drop();
    AchievementsManager::Instance().DroppedOmbrel();
}

void OmbrelGameController::ReachedSlot(const PrizeSlot& prizeSlot) {
    if (!ballInPlay_) return;
    StartRoutine(PayReachedSlot(prizeSlot));
}

// Takes the slot by value: the routine can outlive the caller's reference and still reads the type
// after the pause.
Routine OmbrelGameController::PayReachedSlot(PrizeSlot prizeSlot) {
    // Paid the moment the ball lands, so leaving during the pause loses nothing.
    BattlePrizeReward::SaveReward(prizeSlot.type, prizeSlot.amount);
    ballInPlay_ = false;
    prizeShowing_ = true;
    if (GameSounds* s = Sounds()) s->Play_swoosh();
    co_await WaitForSeconds(kPrizeDelay);
    if (BattlePrizeReward* panel = battlePrizeReward.Get()) {
        panel->gameObject().SetActive(true);
        panel->SetReward(prizeSlot);
    }
    // The panel opened by OpenhYs is closed while the prize shows; ClosedBattlePrizeReward opens
    // it again.
    OnCloshYs();
    using T = PrizeSlot::SlotType;
    if (prizeSlot.type == T::GoldPrize || prizeSlot.type == T::BagPrize) {
        // An earlier effect's routine would otherwise hide the new effect too soon: each one
        // switches it on at 0.25 s and off at 6.25 s.
        if (largePrizeRoutine_) StopRoutine(largePrizeRoutine_);
        largePrizeRoutine_ = StartRoutine(ShowLargePrizeEffect());
    } else if (GameSounds* s = Sounds()) {
        s->Play_chime_shimmer();
        s->Play_coin_glow_2();
    }
}

Routine OmbrelGameController::ShowLargePrizeEffect() {
    if (GameSounds* s = Sounds()) {
        s->Play_coin_glow_2();
        s->Play_crowd_long_cheer_01();
        s->Play_trumpet_chime_2();
    }
    if (PlayerPrefs::GetInt("VIBRATE_OFF") != 1) Device::Vibrate();
    co_await WaitForSeconds(0.25f);
    Show(largePrizeEffect, true);
    co_await WaitForSeconds(1);
    co_await WaitForSeconds(5);
    Show(largePrizeEffect, false);
    largePrizeRoutine_ = {};
}

void OmbrelGameController::ClosedBattlePrizeReward() {
    // Lets one claim advance the game once; a second click would otherwise raise ballNum and reset
    // the ball again.
    if (!prizeShowing_) return;
    prizeShowing_ = false;
    OpenhYs();
    if (Currency::GetNumOmbrels() <= 0)
        StartOutOfBalls();
    else
        NextBall();
}

void OmbrelGameController::StartOutOfBalls() {
    outOfBalls_ = true;
    StartRoutine(ShowOutOfBalls());
}

Routine OmbrelGameController::ShowOutOfBalls() {
    if (dropButtonRoutine_) StopRoutine(dropButtonRoutine_);
    dropButtonRoutine_ = {};
    Show(dropBallButton, false);
    co_await WaitForSeconds(0.75f);
    // A purchase during the 0.75 s wait calls NextBall, which clears outOfBalls_; the offers must
    // then stay hidden.
    if (!outOfBalls_) co_return;
    Show(outOfBallsGroup, true);
    Show(continueButton, true);
    const bool ready = SdkController::adReady(VIDEO_PLACE);
    // The offer is announced only when it really shows.
    if (ready) SdkController::VedioEvent(VIDEO_PLACE);
    Show(buyMoreButton5, ready);
}

void OmbrelGameController::ShowVideoAddOmbrels() {
    // The callback may arrive after the scene is gone, so it holds a Ref. The first 2 balls are
    // credited before that Ref is tested; with playAgain and a live controller 2 more follow, 4 in
    // all, and the reload waits for the notice when there is one.
    Ref<OmbrelGameController> self(this);
    SdkController::creatVideoAd(VIDEO_PLACE, [self](bool success, bool playAgain) {
        OmbrelGameController* c = self.Get();
        if (!success) return;
        Currency::AddOmbrels(kVideoBalls, "video");
        if (!c) return;
        c->OnCloshYs();
        if (!playAgain) {
            Engine::Current().LoadScene("Ombrel");
            return;
        }
        Currency::AddOmbrels(kVideoBalls, "video");
        auto reload = [] { Engine::Current().LoadScene("Ombrel"); };
        if (PlayeAgainVideGetAwark* notice = c->getawark.Get()) {
            notice->gameObject().SetActive(true);
            notice->InitUI("2个Ombrel", reload);
        } else {
            reload();
        }
    });
}

void OmbrelGameController::PurchasedOmbrels() {
    if (GameSounds* s = Sounds()) {
        s->Play_chime_shimmer();
        s->Play_coin_glow_2();
    }
    // A ball in play or a prize on show keeps going; the new balls come next.
    if (outOfBalls_) NextBall();
}

void OmbrelGameController::UpdateBestText() {
    if (Text* t = bestScoreText.Get()) t->SetText("最佳: " + FormatN0(PlayerPrefs::GetInt(BEST_KEY)));
}

void OmbrelGameController::OpenhYs() {
    if (YsPanel* p = ysMsg_ombrel.Get()) p->OpenNativePanel(0.2f);
}

void OmbrelGameController::OnCloshYs() {
    if (YsPanel* p = ysMsg_ombrel.Get()) p->CloseYsNativePanel();
}

void OmbrelGameController::creatCpAd() { SdkController::creatCPAd("exit_game", 999); }

}  // namespace corvana
