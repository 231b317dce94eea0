/*
 * Runs the free-gold box and the plus button that opens it. Rewards pass through RewardGold, which
 * credits the gold, refreshes the top bar and then shows the amount, whereas the package handlers
 * only display a purchase and credit nothing themselves. The plus button looks for waiting
 * offer-wall credits and opens the box, whose OnEnable does the collecting. Both classes register
 * their message handlers in their constructors.
 */
#include "screens/economy/GetGoldBox.h"

#include "economy/Currency.h"
#include "economy/FreeGold.h"
#include "economy/PurchaseGiver.h"
#include "online/SettingScreen.h"
#include "online/YsPanel.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "screens/economy/MessageBox.h"
#include "screens/economy/SpecilOffer.h"
#include "screens/menu/TopNavBar.h"
#include "sound/GameSounds.h"
#include "state/TabChanger.h"

namespace corvana {

namespace {

void RefreshTopBar() {
    if (TopNavBar* bar = TopNavBar::Find()) bar->UpdateCurrencyDisplay();
}

}  // namespace

GetGoldBox::GetGoldBox() {
    OnMessageInt("AddedGoldPackage", [this](int pkg) { AddedGoldPackage(pkg); });
    OnMessageInt("AddedGoldAndCashPackage", [this](int pkg) { AddedGoldAndCashPackage(pkg); });
    OnMessageInt("AdComplete", [this](int gold) { AdComplete(gold); });
    OnMessage("CheckForEarnedCurrency", [this] { CheckForEarnedCurrency(); });
}

// Collects at once on each opening, as the repeating check only begins 1.5 seconds after Start.
void GetGoldBox::OnEnable() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_dunk();
    CheckForEarnedCurrency();
}

void GetGoldBox::Start() { InvokeRepeating("CheckForEarnedCurrency", 1.5f, 1.5f); }

// The sum and its display text come from the same call. A sum of 0 shows no message, but the
// offers are refreshed either way.
void GetGoldBox::CheckForEarnedCurrency() {
    std::string text;
    const int sum = FreeGold::TakeOfferWallCredits(&text);
    if (sum > 0) RewardGold(sum, text, "offerwall");
    // Showing the offers again re-checks whether each is on offer.
    for (auto& o : speciloffer)
        if (SpecilOffer* offer = o.Get()) offer->refreshUI();
}

// Gold is credited before the message box is looked up, so a missing box costs only the message
// and not the reward.
void GetGoldBox::RewardGold(int gold, const std::string& amountTxt, const std::string& source) {
    Currency::AddGold(gold, source);
    RefreshTopBar();
    MessageBox* box = messageBox.Get();
    if (!box) return;
    // This must be tested before the box is activated, or every reward would look like a
    // follow-up. With "30" still showing, a further "25" gives "30+25"; once the box is closed,
    // the next reward starts a new text.
    if (box->gameObject().activeSelf()) {
        amount = amount + "+" + amountTxt;
    } else {
        amount = amountTxt;
        box->gameObject().SetActive(true);
    }
    box->SetToReward("REWARD RECEIVED", amount);
}

void GetGoldBox::AdComplete(int gold) { RewardGold(gold, FormatN0(gold), "rewVid"); }

void GetGoldBox::AddedGoldPackage(int pkgNum) {
    RefreshTopBar();
    if (MessageBox* box = messageBox.Get()) {
        box->gameObject().SetActive(true);
        box->SetToPurchasedCurrency(PurchaseGiver::GetGoldAmountForPackage(pkgNum), 0);
    }
}

// pkgNum is used directly as the index into cashPackAmounts, so it has to be a valid zero-based
// package number.
void GetGoldBox::AddedGoldAndCashPackage(int pkgNum) {
    RefreshTopBar();
    if (MessageBox* box = messageBox.Get()) {
        box->gameObject().SetActive(true);
        box->SetToPurchasedCurrency(PurchaseGiver::GetGoldAmountForPackage(pkgNum),
                                    PurchaseGiver::cashPackAmounts[static_cast<size_t>(pkgNum)]);
    }
}

void GetGoldBox::CloseYs() {
    if (YsPanel* p = ysMsg_GetGold.Get()) p->CloseYsNativePanel();
}

void GetGoldBox::Close() {
    CloseYs();
    gameObject().SetActive(false);
}

GetGoldButton::GetGoldButton() {
    OnMessage("ShowGetGoldBox", [this] { ShowGetGoldBox(); });
    OnMessage("CheckForEarnedCurrency", [this] { CheckForEarnedCurrency(); });
}

void GetGoldButton::Start() { StartRoutine(CheckSoon()); }

// Checks once, a second after Start: two waits of half a second each.
Routine GetGoldButton::CheckSoon() {
    co_await WaitForSeconds(0.5f);
    co_await WaitForSeconds(0.5f);
    CheckForEarnedCurrency();
}

void GetGoldButton::ShowGetGoldBox() {
    // The settings screen has a panel of its own, which is closed before the box opens its panel.
    if (TabChanger::currentScreenNum == TabChanger::screenEnum::Settings)
        if (TabChanger* nav = TabChanger::Find())
            if (GameObject* settings = nav->screen_Setting.Get())
                if (auto* s = settings->GetComponent<SettingScreen>()) s->CloseYsmsg();
    GetGoldBox* box = getGoldBox.Get();
    if (!box) return;
    box->gameObject().SetActive(true);
    if (YsPanel* p = box->ysMsg_GetGold.Get()) p->OpenNativePanel(0.5f);
}

void GetGoldButton::CheckForEarnedCurrency() {
    const std::vector<int> credits = PlayerPrefs::GetIntArray("GOLD_OFFERWALL_REWARDS");
    GetGoldBox* box = getGoldBox.Get();
    // The empty test must come before front(). An open box is left alone because its own repeating
    // check collects the credits.
    if (credits.empty() || credits.front() <= 0 || !box || box->gameObject().activeSelf()) return;
    box->gameObject().SetActive(true);
    if (YsPanel* p = box->ysMsg_GetGold.Get()) p->OpenNativePanel(0.5f);
}

}  // namespace corvana
