/*
 * Presents one video pack and credits the videos watched for it. SetItem fills the card for a
 * pack, then SetVideoShow asks whether its video is ready and sets up the watch button. Buy starts
 * the video, and its callback reaches VideoDone, which records the view and refreshes the card. A
 * granted deal comes in separately, as the RecievedDeal message. ViewDealButton leads to a pack
 * through TabChanger::subSection.
 */
#include "screens/economy/DealPack.h"

#include "economy/PurchaseGiver.h"
#include "economy/RewardNotice.h"
#include "economy/VideoPacks.h"
#include "online/SdkController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/economy/MessageBox.h"
#include "sound/GameSounds.h"
#include "state/SessionVars.h"
#include "state/TabChanger.h"
#include "screens/team/PlayerFigure.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"
#include "team/Player.h"
#include "team/Players.h"

namespace corvana {

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

const char* BonusText(int num) {
    return num == VideoPacks::kSuperStar ? VideoPacks::kSuperStarBonusText : VideoPacks::kAllStarBonusText;
}

}  // namespace

DealPack::DealPack() {
    OnMessageInt("RecievedDeal", [this](int deal) { RecievedDeal(deal); });
}

void DealPack::SetItem(int pack) {
    if (pack < 0 || pack >= VideoPacks::kNumPacks) pack = 0;
    num = pack;
    const bool star = pack != VideoPacks::kProps;
    Show(playerCard, star);
    Show(storeButton, star);
    if (Text* t = titleText.Get()) t->SetText(VideoPacks::titles[static_cast<size_t>(pack)]);
    // Column i of the table fills row i. An amount of 0 hides the row, and the rows below it do
    // not move up.
    const auto& amounts = PurchaseGiver::dealAmounts[static_cast<size_t>(pack)];
    for (size_t i = 0; i < supplyRows.size(); ++i) {
        if (Text* t = supplyAmounts[i].Get()) t->SetText("X " + std::to_string(amounts[i]));
        Show(supplyRows[i], amounts[i] > 0);
    }
    if (star) {
        const int player = VideoPacks::DealPlayer(pack);
        // Renewed for star packs only, so on the props pack it may still hold an earlier pack's
        // value. VideoDone therefore has to check num before using it.
        dealExpired = VideoPacks::DealExpired(pack);
        if (Text* t = playerName.Get()) {
            // The roster is read from this same object. Without a record the name is blank and the
            // figure stays as it was.
            Players* roster = GetComponent<Players>();
            auto record = roster ? roster->GetStarter(false, player) : nullptr;
            t->SetText(record ? record->fullName : "");
            Engine& engine = gameObject().engine();
            const CharacterSprites* sprites = CharacterSprites::Find(engine);
            CustomItems* items = CustomItems::Find(engine);
            if (PlayerFigure* f = playerFigure.Get(); f && f->visual && record && sprites && items)
                f->visual->SetVisual(*record, *sprites, *items, 0);
        }
        if (Text* t = playerNote.Get()) t->SetText(dealExpired ? "已拥有该球员" : "完成后获得该球员");
        if (Text* t = storePrice.Get())
            t->SetText("立即购买 " + PurchaseGiver::PriceText(pack == 0 ? StoreProduct::Deal1 : StoreProduct::Deal2));
    }
    SetVideoShow(false);
}

// first is true only when a video has just been counted, so merely opening the card does not bring
// up the completed badge.
void DealPack::SetVideoShow(bool first) {
    const char* place = VideoPacks::places[static_cast<size_t>(num)];
    const bool ready = SdkController::adReady(place);
    // The offer is announced only when its button really shows.
    if (ready) SdkController::VedioEvent(place);
    Show(buyButton, ready);
    if (num == VideoPacks::kProps) {
        Show(completedBadge, false);
        if (Text* t = clickText.Get()) t->SetText("领取 ");
        return;
    }
    if (Text* t = clickText.Get())
        t->SetText("领取(" + std::to_string(VideoPacks::Progress(num)) + "/" +
                   std::to_string(VideoPacks::VideoNUm[static_cast<size_t>(num)]) + ")");
    Show(completedBadge, VideoPacks::Completed(num) && first);
}

void DealPack::Buy() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_catch_ball();
    // Hidden before the video is requested, so a second press cannot start another one.
    Show(buyButton, false);
    // By the time the callback runs, the card may be gone or show another pack, hence the Ref and
    // the copied pack number. A finished video is then still credited to the pack it was started
    // for, without touching the card.
    Ref<DealPack> self(this);
    const int pack = num;
    SdkController::creatVideoAd(VideoPacks::places[static_cast<size_t>(pack)], [self, pack](bool success, bool playAgain) {
        if (DealPack* card = self.Get(); card && card->num == pack) {
            card->VideoDone(success, playAgain);
        } else if (success) {
            VideoPacks::VideoWatched(pack, playAgain);
        }
    });
}

void DealPack::VideoDone(bool success, bool playAgain) {
    if (!success) {
        // The star packs offer the button again at once; the props pack waits for the next showing.
        if (num != VideoPacks::kProps) Show(buyButton, true);
        return;
    }
    // The view is counted first, since SetVideoShow reads the progress back from VideoPacks.
    // SetItem is not run again, so the player's note is updated separately at the end.
    const auto result = VideoPacks::VideoWatched(num, playAgain);
    if (playAgain)
        RewardNotice::Show(num == VideoPacks::kProps ? VideoPacks::kPropsBonusText : BonusText(num));
    if (result.gavePlayer)
        if (GameSounds* s = GameSounds::GetInstance()) s->Play_one_dribble();
    if (result.completed) dealExpired = true;
    SetVideoShow(true);
    if (Text* t = playerNote.Get(); t && num != VideoPacks::kProps && dealExpired) t->SetText("已拥有该球员");
}

void DealPack::BuyFromStore() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
    PurchaseGiver::BuyProduct(num == 0 ? StoreProduct::Deal1 : StoreProduct::Deal2);
}

void DealPack::RecievedDeal(int dealNum) {
    // dealNum must be a valid pack number: it indexes two tables here before SetItem can correct
    // it.
    num = dealNum;
    if (SessionVars* s = SessionVars::Instance()) s->selectedStarterNum = PurchaseGiver::dealPlayers[static_cast<size_t>(dealNum)];
    if (MessageBox* box = messageBox.Get()) {
        box->gameObject().SetActive(true);
        box->SetToPurchasedDeal(VideoPacks::titles[static_cast<size_t>(dealNum)]);
    }
    SetItem(dealNum);
}

void ViewDealButton::SetDeal(int pack) {
    num = pack;
    if (Text* t = label.Get()) t->SetText(VideoPacks::titles[static_cast<size_t>(pack)]);
}

void ViewDealButton::OnClick() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_one_dribble();
    TabChanger::currentBackAction = TabChanger::backAction::StartingPlayers;
    // Pack 1 becomes section 4, as 0 to 2 are bags. This must precede SetToTab, because
    // DealsScreen::OnEnable reads it.
    TabChanger::subSection = num + 3;
    if (TabChanger* nav = TabChanger::Find()) nav->SetToTab(TabChanger::tabEnum::Deals);
}

}  // namespace corvana
