/*
 * Switches the supplies tab between types. Opening it refreshes the counts and selects a type;
 * each selection recolours the selectors, gives every pack the new type while shrinking it, and
 * starts a routine that grows the packs back and then shows the description.
 */
#include "screens/economy/SuppliesScreen.h"

#include "economy/Supplies.h"
#include "economy/SuppliesPack.h"
#include "economy/SupplyShop.h"
#include "online/SdkController.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "sound/GameSounds.h"
#include "state/SessionVars.h"

namespace corvana {

void SuppliesScreen::OnEnable() {
    for (int i = 0; i < kNumTypes; ++i)
        if (Text* t = typeAmounts[i].Get()) t->SetText(std::to_string(Supplies::GetItemAmount(i)));
    // Set before the selection below, which may hide the mark again when it meets the free sample.
    if (GameObject* ex = drinkExclamation.Get()) ex->SetActive(!SupplyShop::SampleClaimed(Supplies::DRINK));
    SessionVars* session = SessionVars::Instance();
    SelectItemType(session ? session->selectedSupply : Supplies::DRINK);
}

void SuppliesScreen::SelectItemType(int type) {
    // An unknown id falls back to drinks before it is used as an index into the descriptions.
    if (type < Supplies::GRIP || type > Supplies::DRINK) type = Supplies::DRINK;
    selectedItemType = type;
    for (int i = 0; i < kNumTypes; ++i)
        if (Image* img = typeButtons[i].Get()) img->color = i == type ? selectedColor : unselectedColor;
    const bool videoReady = SdkController::adReady(SupplyShop::kVideoPlace);
    bool offeredVideo = false;
    for (auto& ref : suppliesPacks) {
        SuppliesPack* pack = ref.Get();
        if (!pack) continue;
        // A video pack is offered only while a video can be watched.
        if (pack->pack.isVideoBuy) {
            pack->gameObject().SetActive(videoReady);
            offeredVideo |= videoReady;
        }
        const bool free = SupplyShop::IsFreeSample(pack->pack, type);
        if (free)
            if (GameObject* ex = drinkExclamation.Get()) ex->SetActive(false);
        pack->SetType(type, free);
        Tween::Scale(pack->gameObject(), {0.25f, 0.25f}, 0.075f, Ease::OutSine);
    }
    // Reported once per selection, however many video packs the row has.
    if (offeredVideo) SdkController::VedioEvent(SupplyShop::kVideoPlace);
    if (Text* t = typeUseDesc.Get()) {
        t->SetText(SupplyShop::typeUseDescs[type]);
        t->gameObject().SetActive(false);
    }
    // A reveal left from a quick earlier click would grow the packs and show the text too early.
    if (reveal_) StopRoutine(reveal_);
    reveal_ = StartRoutine(Reveal());
}

Routine SuppliesScreen::Reveal() {
    // Outlasts the 0.075 s shrink, so the two scale tweens don't overlap.
    co_await WaitForSeconds(0.15f);
    for (auto& ref : suppliesPacks)
        if (SuppliesPack* pack = ref.Get()) Tween::Scale(pack->gameObject(), {1, 1}, 0.15f, Ease::OutSine);
    co_await WaitForSeconds(0.15f);
    if (Text* t = typeUseDesc.Get()) t->gameObject().SetActive(true);
    // Cleared so the next selection doesn't try to stop a finished routine.
    reveal_ = {};
}

void SuppliesScreen::PlaySelectSound() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
}

}  // namespace corvana
