/*
 * Runs the claim buttons for free gold, both the offers that take several videos and the single
 * claims with a countdown. FreeGold decides what is open, credited or still counting, and these
 * components mirror that on screen. A video claim passes through an ad callback that records the
 * view, updates the balance bar and then refreshes the button if it still exists. The countdown is
 * polled from Update while timerIsRunning is set, and a successful claim sets it again.
 */
#include "screens/economy/SpecilOffer.h"

#include "economy/RewardNotice.h"
#include "online/SdkController.h"
#include "platform/GameObject.h"
#include "screens/menu/TopNavBar.h"
#include "sound/GameSounds.h"

namespace corvana {

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

void BalancesAtOnce() {
    if (TopNavBar* bar = TopNavBar::Find()) {
        bar->UpdateGoldWithNoAnimationOrAnyDelay();
        bar->UpadteGoldWithCashNum();
    }
}

}  // namespace

void SpecilOffer::OnEnable() {
    initUI();
    refreshUI();
    Show(starParticles, false);
}

void SpecilOffer::initUI() {
    if (Text* t = GoldText.Get()) t->SetText("*" + std::to_string(offer.awakeGoldNum) + "+");
    if (Text* t = manneyText.Get()) t->SetText("*" + std::to_string(offer.awakeManneyNum));
}

// Leaving view clears the flag, so the next appearance is announced again.
void SpecilOffer::OnDisable() { announced_ = false; }

void SpecilOffer::refreshUI() {
    // OnEnable calls this method, and the SetActive below can bring OnEnable about. The flag ends
    // such a nested call at once.
    if (refreshing_) return;
    refreshing_ = true;
    const bool offered = SdkController::adReady(offer.Place()) && FreeGold::OfferOpen(offer);
    if (gameObject().activeSelf() != offered) gameObject().SetActive(offered);
    // Announced once each time it comes into view, not at every re-check.
    if (offered && gameObject().activeInHierarchy() && !announced_) {
        SdkController::VedioEvent(offer.Place());
        announced_ = true;
    }
    refreshing_ = false;
    if (Text* t = videoText.Get()) {
        // The count is only of use from two videos up; with one of three watched it reads 1/3.
        t->gameObject().SetActive(offer.videoNum >= 2);
        t->SetText("领取(" + std::to_string(FreeGold::OfferProgress(offer)) + "/" + std::to_string(offer.videoNum) + ")");
    }
}

void SpecilOffer::OnGetawardButtonClick() {
    // The callback may run after this component is gone. It therefore holds a checked reference
    // and its own copy of the offer, so the view is still recorded and the balances updated
    // without the button.
    Ref<SpecilOffer> self(this);
    const FreeGold::Offer o = offer;
    SdkController::creatVideoAd(o.Place(), [self, o](bool success, bool playAgain) {
        if (!success) return;
        const bool completed = FreeGold::OfferVideoWatched(o, playAgain);
        BalancesAtOnce();
        if (playAgain) RewardNotice::Show(o.isNewPlayer ? "5块黄金\n500现金" : "5块黄金");
        if (SpecilOffer* offer = self.Get()) {
            if (completed) Show(offer->starParticles, true);
            offer->refreshUI();
        }
    });
}

void BuyGoldButton::OnEnable() { Show(starParticles, false); }

void BuyGoldButton::Update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        DisplayTime();
        return;
    }
    // Reached one Update after DisplayTime found no time left. Clearing timerIsRunning makes the
    // switch back to the claim view happen once.
    timeRemaining = 0;
    timerIsRunning = false;
    DisDownTime();
}

void BuyGoldButton::DisplayTime() {
    const auto left = FreeGold::SecondsRemaining(buttonId);
    // Never claimed: the scene's first state stays until the first claim.
    if (!left) return;
    // The stored claim time is the source, so this overwrites the starting value of 10, which only
    // has to be positive to get Update here.
    timeRemaining = static_cast<double>(*left);
    if (timeRemaining > 0) {
        Show(DownTime_obj, true);
        Show(vidoe_obj, false);
    }
    if (Text* t = DownTime_txt.Get()) t->SetText(FreeGold::CountdownText(*left));
}

void BuyGoldButton::DisDownTime() {
    Show(DownTime_obj, false);
    Show(vidoe_obj, true);
    if (!isVideo) return;
    const bool ready = SdkController::adReady(FreeGold::kVideoPlace);
    Show(videoControl, ready);
    if (ready) SdkController::VedioEvent("item_mfzs ");
}

void BuyGoldButton::Buy() {
    if (!FreeGold::ClaimFree()) return;
    StartRoutine(showDownTime());
    BalancesAtOnce();
}

void BuyGoldButton::awakeVideoBuy() {
    // Checked before the ad, so no video is played for a claim that is still counting down.
    if (!FreeGold::CanClaim(buttonId)) return;
    Ref<BuyGoldButton> self(this);
    SdkController::creatVideoAd(FreeGold::kVideoPlace, [self](bool success, bool playAgain) {
        if (!success) return;
        FreeGold::VideoWatched(playAgain);
        if (playAgain) RewardNotice::Show("8块黄金");
        BalancesAtOnce();
        if (BuyGoldButton* b = self.Get()) b->StartRoutine(b->showDownTime());
    });
}

Routine BuyGoldButton::showDownTime() {
    Show(vidoe_obj, false);
    // A positive placeholder that restarts the polling in Update; DisplayTime then puts in the
    // real remaining time.
    timeRemaining = 10;
    timerIsRunning = true;
    Show(starParticles, true);
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_coin_glow_2();
    // Runs as its own routine so the 1.2 s of stars overlaps the 0.3 s wait below instead of
    // adding to it.
    StartRoutine(HideStars());
    co_await WaitForSecondsRealtime(0.3f);
    Show(DownTime_obj, true);
}

Routine BuyGoldButton::HideStars() {
    co_await WaitForSecondsRealtime(1.2f);
    Show(starParticles, false);
}

}  // namespace corvana
