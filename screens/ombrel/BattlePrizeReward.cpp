/*
 * Credits a prize and, as a separate step, shows it on the reward panel. SaveReward is static and
 * changes the balances without touching the panel; SetReward only fills in icons and texts, so
 * showing a slot again pays nothing. Closing runs as a routine that hides the panel after a short
 * wait.
 */
#include "screens/ombrel/BattlePrizeReward.h"

#include "economy/Currency.h"
#include "economy/DealBag.h"
#include "platform/GameObject.h"
#include "screens/career/TournamentView.h"
#include "sound/GameSounds.h"

namespace corvana {

void BattlePrizeReward::SaveReward(PrizeSlot::SlotType type, int prize) {
    switch (type) {
        case PrizeSlot::SlotType::CashPrize: Currency::AddCash(prize, "ombrel"); break;
        case PrizeSlot::SlotType::GoldPrize:
            // The tour panel flies gold in the next time it shows.
            TournamentView::showGoldAnim = true;
            Currency::AddGold(prize, "ombrel");
            break;
        case PrizeSlot::SlotType::BagPrize: DealBag::AddStandardBags(prize, "ombrel"); break;
        default: break;
    }
}

void BattlePrizeReward::SetReward(const PrizeSlot& prizeSlot) {
    using T = PrizeSlot::SlotType;
    if (GameObject* o = cashIcon.Get()) o->SetActive(prizeSlot.type == T::CashPrize);
    if (GameObject* o = goldIcon.Get()) o->SetActive(prizeSlot.type == T::GoldPrize);
    if (GameObject* o = bagIcon.Get()) o->SetActive(prizeSlot.type == T::BagPrize);
    if (Text* t = amount.Get()) t->SetText(prizeSlot.label);
    if (Text* t = kindText.Get())
        t->SetText(prizeSlot.type == T::CashPrize   ? "现金"
                   : prizeSlot.type == T::GoldPrize ? "金币"
                   : prizeSlot.type == T::BagPrize  ? "普通礼包"
                                                    : "");
}

// A second click during the 0.15 s wait is ignored; OnEnable clears the flag, so the panel can be
// closed again the next time it shows.
void BattlePrizeReward::CloseOnClick() {
    if (closing_) return;
    closing_ = true;
    StartRoutine(Close());
}

Routine BattlePrizeReward::Close() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
    co_await WaitForSeconds(0.15f);
    gameObject().SetActive(false);
}

}  // namespace corvana
