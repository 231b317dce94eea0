/*
 * Runs the opening of a bag whose cards are already decided. ShowOpenBagBox stores the cards and
 * the buy-one-more terms and resets the screen; BagOnClick swaps the bag for its cards;
 * CardFlipped counts their reports, and the last one starts AfterLastFlip, which brings the end
 * buttons. Buying one more goes through the Deals tab's bag card, using the values stored at the
 * start.
 */
#include "screens/economy/OpenBag.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/Tween.h"
#include "screens/economy/BagCard.h"
#include "screens/economy/DealBagCard.h"
#include "sound/GameSounds.h"
#include "state/TabChanger.h"

namespace corvana {

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

void OpenBag::ShowOpenBagBox(const DealBag::Purchase& purchase, bool premium, bool daily,
                             const std::string& headingTerm, const std::string& bagTerm, int origPrice,
                             int discountPrice) {
    // The same screen serves bag after bag, so dialog, confetti, flip count and buttons of the
    // last one are cleared before the new bag appears.
    Show(buyOneMoreDialog, false);
    Show(confetti, false);
    pending_ = purchase.cards;
    isPremium = premium;
    isDaily = daily;
    buyOneMoreBagHeadingTerm = headingTerm;
    buyOneMoreBagTerm = bagTerm;
    buyOneMoreOrigPrice = origPrice;
    buyOneMoreDiscountPrice = discountPrice;
    openedBag = false;
    numFlips = 0;
    Show(closeButton, false);
    Show(customizeButton, false);
    Show(buyOneMoreButton, false);
    Show(bag, true);
    Show(openLabel, true);
    Show(openArrow, true);
    Show(collectLabel, false);
    for (auto& c : cards)
        if (BagCard* card = c.Get()) card->gameObject().SetActive(false);
    if (Text* t = title.Get())
        t->SetText(std::string(DealBag::titles[static_cast<size_t>(purchase.kind)]) + "礼包");
}

void OpenBag::BagOnClick() {
    if (openedBag) return;
    openedBag = true;
    Show(bag, false);
    Show(openLabel, false);
    Show(openArrow, false);
    Show(collectLabel, true);
    Show(confetti, true);
    for (size_t i = 0; i < cards.size(); ++i) {
        BagCard* card = cards[i].Get();
        if (!card) continue;
        card->gameObject().SetActive(true);
        // A card beyond the stored contents gets an empty BagCardContents instead of reading past
        // the end: with three stored, the card at index 3 is shown empty.
        card->Show(i < pending_.size() ? pending_[i] : BagCardContents{});
        card->transform().SetLocalScale({0.25f, 0.25f});
        // The elastic ease shoots past 0.95 and swings back before it settles there.
        Tween::Scale(card->gameObject(), {0.95f, 0.95f}, 1.5f, Ease::OutElastic);
    }
    if (GameSounds* s = GameSounds::GetInstance()) {
        s->Play_ascend_chime_bright();
        s->Play_coin_glow_2();
    }
}

void OpenBag::CardFlipped() {
    ++numFlips;
    // Testing for equality starts the ending once: with four cards the fourth report does it, and
    // a fifth would not start it again. A card should report a single time.
    if (numFlips == static_cast<int>(cards.size())) StartRoutine(AfterLastFlip());
}

Routine OpenBag::AfterLastFlip() {
    co_await WaitForSeconds(1);
    Show(collectLabel, false);
    Show(closeButton, true);
    Show(customizeButton, true);
    Show(buyOneMoreButton, true);
    if (Text* t = buyOneMoreButtonLabel.Get()) t->SetText("再来一个" + buyOneMoreBagTerm + "礼包");
    if (GameObject* b = buyOneMoreButton.Get()) {
        // The pulse below loops without end, so the one from an earlier bag is stopped first. Its
        // scale may have halted between 0.95 and 1, hence the reset.
        Tween::Kill(*b);
        b->transform().SetLocalScale({1, 1});
        Tween::Scale(*b, {0.95f, 0.95f}, 0.25f).SetLoops(-1, LoopType::PingPong);
    }
}

// The dialog shows the prices stored by ShowOpenBagBox; nothing is bought until
// BuyDiscountedOnClick. For a daily bag the card is switched to the premium kind here, so that the
// later Buy acts on it.
void OpenBag::BuyOneMoreOnClick() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
    if (Text* t = dialogHeading.Get()) t->SetText(buyOneMoreBagHeadingTerm);
    if (Text* t = dialogTitle.Get()) t->SetText(buyOneMoreBagTerm + "礼包");
    if (Text* t = dialogFullPrice.Get()) t->SetText(FormatN0(buyOneMoreOrigPrice));
    if (Text* t = dialogDiscountPrice.Get()) t->SetText(FormatN0(buyOneMoreDiscountPrice));
    Show(buyOneMoreDialog, true);
    // After a daily bag the one more is a premium bag.
    if (isDaily)
        if (DealBagCard* card = dealBag.Get()) card->SetItem(DealBag::PREMIUM);
}

void OpenBag::BuyDiscountedOnClick() {
    // Closed before Buy, so the dialog does not lie over whatever the purchase brings up.
    Show(buyOneMoreDialog, false);
    if (DealBagCard* card = dealBag.Get()) card->Buy(true);
}

void OpenBag::CloseButtonOnClick() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
    for (auto& c : cards)
        if (BagCard* card = c.Get()) card->gameObject().SetActive(false);
    if (TabChanger* nav = TabChanger::Find()) nav->SetToTab(TabChanger::tabEnum::Deals);
}

}  // namespace corvana
