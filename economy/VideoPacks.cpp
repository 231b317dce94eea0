/*
 * Counts rewarded videos toward the deal packs and hands out what they earn. VideoWatched changes
 * the supplies, the count and the completed mark in the shared app data record, then saves the
 * record once at the end of its path. The other methods only read that state and the deal tables.
 */
#include "economy/VideoPacks.h"

#include <string>

#include "economy/PurchaseGiver.h"
#include "economy/Supplies.h"
#include "online/EventContrl.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "state/AppData.h"
#include "team/Players.h"

namespace corvana {

namespace {

TolvinStudio::AppData& Record() { return TolvinStudio::AppData::Instance(); }
// Guards the arrays indexed by pack number.
bool Valid(int num) { return num >= 0 && num < VideoPacks::kNumPacks; }

void AddEach(int amount, bool withDrink) {
    Supplies::AddItem(Supplies::GRIP, amount);
    Supplies::AddItem(Supplies::PROTEIN, amount);
    Supplies::AddItem(Supplies::CHALK, amount);
    if (withDrink) Supplies::AddItem(Supplies::DRINK, amount);
}

}  // namespace

int VideoPacks::Progress(int num) { return Valid(num) ? Record().videoNum_shop[num] : 0; }
bool VideoPacks::Completed(int num) { return Valid(num) && Record().Video_isAwark[num]; }
// Only the two star packs have an entry to look up; other numbers, valid or not, give -1.
int VideoPacks::DealPlayer(int num) {
    return num == kAllStar || num == kSuperStar ? PurchaseGiver::dealPlayers[num] : -1;
}
bool VideoPacks::DealExpired(int num) {
    const int player = DealPlayer(num);
    return player >= 0 && Players::IsStarterPurchased(false, player);
}

VideoPacks::Result VideoPacks::VideoWatched(int num, bool playAgain) {
    Result result;
    if (!Valid(num)) {
        Log::Write("VideoPacks.VideoWatched: no pack ", num);
        return result;
    }
    // The props pack keeps no count and never completes: one video gives 1 of each supply, or 2
    // with the replay bonus.
    if (num == kProps) {
        if (playAgain) AddEach(1, true);
        AddEach(1, true);
        Record().SaveData();
        EventContrl::Event("self_video", {{"one", "道具"}});
        return result;
    }
    if (playAgain) AddEach(2, num == kSuperStar);
    // A reference into the record, so the changes below are what SaveData stores.
    int& watched = Record().videoNum_shop[num];
    watched = CheckedAdd(watched, 1);
    if (watched >= VideoNUm[num]) {
        // The count starts again, so a pack can be completed repeatedly. The all-star pack goes 4,
        // 5, then 0, and the event below reports 0.
        watched = 0;
        Record().Video_isAwark[num] = true;
        result.completed = true;
        const auto& amounts = PurchaseGiver::dealAmounts[num];
        for (size_t i = 0; i < PurchaseGiver::dealSupplyOrder.size(); ++i)
            Supplies::AddItem(PurchaseGiver::dealSupplyOrder[i], amounts[i]);
        if (!DealExpired(num)) {
            Players::RecieveStarterFromDeal(false, DealPlayer(num));
            result.gavePlayer = true;
        }
    }
    Record().SaveData();
    EventContrl::Event("self_video", {{num == kAllStar ? "all_star" : "super_star", std::to_string(watched)}});
    return result;
}

}  // namespace corvana
