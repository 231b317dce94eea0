/*
 * Sells and gives out supply packs. A purchase checks the gold, spends it, adds the supplies and
 * then reports the event, so a refusal leaves everything as it was. The free drink sample is
 * remembered in the preferences under one key per supply type. Video packs hold zero prices and
 * amounts in the table, and their reward comes from VideoWatched.
 */
#include "economy/SupplyShop.h"

#include "economy/Currency.h"
#include "economy/Supplies.h"
#include "online/EventContrl.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"

namespace corvana {

namespace {

// Base prices and amounts by type id (oxygen is never sold): small, medium
// and large packs get cheaper per supply; the video pack costs a video.
constexpr std::array<SupplyShop::Pack, SupplyShop::kPacksPerRow> kRow{{
    {0, false, {0, 2, 2, 2, 1}, {0, 5, 5, 5, 3}, "小包"},
    {1, false, {0, 4, 4, 4, 3}, {0, 12, 12, 12, 10}, "中包"},
    {2, false, {0, 8, 8, 8, 6}, {0, 30, 30, 30, 25}, "大包"},
    {3, true, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, "视频"},
}};

std::string SampleKey(int type) { return Supplies::COLLECTED_FREE_KEY + std::to_string(type); }

}  // namespace

const std::array<SupplyShop::Pack, SupplyShop::kPacksPerRow>& SupplyShop::Row() { return kRow; }

bool SupplyShop::SampleClaimed(int type) { return PlayerPrefs::GetInt(SampleKey(type)) == 1; }

// The caller passes this answer to BuyPack as isFree; BuyPack itself does not look at the claimed
// mark.
bool SupplyShop::IsFreeSample(const Pack& pack, int type) {
    return type == Supplies::DRINK && pack.packNum == 0 && !pack.isVideoBuy && !SampleClaimed(type);
}

SupplyShop::Outcome SupplyShop::BuyPack(const Pack& pack, int type, bool isFree, int* newTotal) {
    // An unknown type is refused before it can index the arrays, with the same outcome as a
    // shortage.
    if (type < 0 || type >= static_cast<int>(pack.amounts.size())) return Outcome::NotEnoughGold;
    // The medium grip pack costs 3 x 4 = 12 gold and adds 12 supplies.
    const int price = Price(pack, type);
    if (!isFree && !Currency::IsSpendGold(price)) return Outcome::NotEnoughGold;
    Currency::SpendGold(isFree ? 0 : price, Supplies::NAMES_FOR_LOGGING[type]);
    const int total = Supplies::AddItem(type, pack.amounts[type]);
    if (newTotal) *newTotal = total;
    // From here on SampleClaimed is true, so the pack shows its normal price.
    if (isFree) PlayerPrefsHelper::SetInt(SampleKey(type), 1);
    EventContrl::Event("self_store", {{"buy_id", std::string(descs000[type]) + "_" + pack.titles}});
    return isFree ? Outcome::ClaimedFree : Outcome::Bought;
}

int SupplyShop::VideoWatched(bool playAgain) {
    const int drinks = kVideoDrinks + (playAgain ? kVideoBonusDrinks : 0);
    Supplies::AddItem(Supplies::DRINK, drinks);
    return drinks;
}

}  // namespace corvana
