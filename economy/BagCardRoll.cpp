/*
 * Decides what the cards of a bag hold and credits them. RollBag fills one card at a time through
 * SetCardItem, which settles on an item, a supply or currency, and hands the result to Grant
 * before rolling the next. The SetTo helpers wipe the card before filling it, so at most one kind
 * of prize is present and any extra mark must be set afterwards. Tests queue random values, so the
 * number and order of draws matter.
 */
#include "economy/BagCardRoll.h"

#include "economy/Currency.h"
#include "economy/Supplies.h"
#include "platform/Random.h"
#include "team/CustomItem.h"
#include "team/CustomItems.h"

namespace corvana {

namespace {

int Roll() { return Random::Range(0, 100); }

}  // namespace

int BagCardRoll::GenerateAmount(bool isPremium, bool isCash, bool isSupply, bool isExample) {
    int t = Roll();
    // An example replaces the first draw rather than skipping it, so it uses one draw more than a
    // real card.
    if (isExample) t = isPremium ? Random::Range(80, 100) : Random::Range(65, 100);
    int base = t >= 90 ? 8 : t >= 80 ? 6 : t >= 70 ? 4 : t >= 20 ? 2 : 1;
    if (isPremium) {
        // Integer division turns 2, 4, 6, 8 into 3, 6, 9, 12 but leaves 1 at 1, which the next
        // line lifts to 2.
        base = base * 3 / 2;
        if (base == 1) base = 2;
    }
    if (isCash) return base * 750;
    if (isSupply) return base * 2;
    return base;
}

void BagCardRoll::SetToCurrency(BagCardContents& card, int amount, bool isPremium, bool isCash) {
    card = BagCardContents{};
    card.isPremiumBag = isPremium;
    (isCash ? card.cashAmount : card.goldAmount) = amount;
    // Cash counts as large from tier 6 (6 * 750 = 4500); tier 4 gives 3000 and does not.
    card.largeAmount = isCash ? amount >= 4000 : amount > 3;
    card.premiumIcon = card.largeAmount || isPremium;
    card.playChime = card.largeAmount;
}

void BagCardRoll::SetToSupply(BagCardContents& card, int type, int amount, bool isPremium) {
    card = BagCardContents{};
    card.isPremiumBag = isPremium;
    card.supplyType = type;
    card.supplyAmount = amount;
    card.premiumIcon = isPremium || amount > 7;
    card.playChime = amount > 7;
}

void BagCardRoll::SetToItem(BagCardContents& card, std::shared_ptr<CustomItem> item, bool isPremium) {
    card = BagCardContents{};
    card.isPremiumBag = isPremium;
    card.rareIcon = item->goldValue > 14;
    card.premiumIcon = isPremium || item->goldValue > 9;
    card.playChime = item->goldValue > 14;
    // Moved last because the lines above still read item.
    card.customItem = std::move(item);
}

void BagCardRoll::RollCurrency(BagCardContents& card, bool isPremium, bool isExample) {
    // An example ends up as cash in about 5 of 100 rolls: half pass here, then a tenth of those
    // pass the second draw.
    bool isCash = Roll() >= 50;
    // Examples show cash only now and then, so gold reads as the usual prize.
    if (isExample && isCash) isCash = Roll() >= 90;
    SetToCurrency(card, GenerateAmount(isPremium, isCash, false, isExample), isPremium, isCash);
}

bool BagCardRoll::SetCardItem(BagCardContents& card, bool isPremium, bool forceToBeCustomItem, bool isExample,
                              CustomItems* catalogue) {
    int roll = Roll();
    if (forceToBeCustomItem) roll = 0;
    if (roll >= 50) {
        RollCurrency(card, isPremium, isExample);
        return false;
    }
    if (roll < 25) {
        const int type = Random::Range(0, CustomItems::NUM_TYPES);
        static const CustomItems::ItemList kNone;
        const CustomItems::ItemList& list = catalogue ? catalogue->GetItems(type) : kNone;
        bool placed = false;
        if (!list.empty()) {
            const int size = static_cast<int>(list.size());
            // Draws may repeat an entry, so the search is bounded: a list of 12 gets 3 tries, and
            // a miss falls back to currency.
            const int tries = size / 5 + 1;
            int lo = 10, hi = 999;
            if (!isPremium && Roll() < 50) {
                lo = 0;
                hi = 5;
            }
            for (int i = 0; i < tries && !placed; ++i) {
                const auto& candidate = list[static_cast<size_t>(Random::Range(0, size))];
                // Both bounds are inclusive, so values 6 to 9 lie in neither band.
                if (candidate->goldValue < lo || candidate->goldValue > hi || candidate->owned) continue;
                if (!isExample) candidate->Claim();
                SetToItem(card, candidate, isPremium);
                placed = true;
            }
        }
        if (!placed) RollCurrency(card, isPremium, isExample);
        // Set after the card is filled, since SetToItem and SetToCurrency would reset it.
        card.itemBranch = true;
        card.itemType = type;
        return true;
    }
    const int type = Random::Range(Supplies::GRIP, Supplies::DRINK + 1);
    SetToSupply(card, type, GenerateAmount(isPremium, false, true, isExample), isPremium);
    return false;
}

void BagCardRoll::Grant(const BagCardContents& card) {
    if (card.goldAmount > 0)
        Currency::AddGold(card.goldAmount, "bag");
    else if (card.cashAmount > 0)
        Currency::AddCash(card.cashAmount, "bag");
    else if (card.supplyAmount > 0)
        Supplies::AddItem(card.supplyType, card.supplyAmount);
}

std::vector<BagCardContents> BagCardRoll::RollBag(bool isPremium, int numCards, CustomItems* catalogue) {
    std::vector<BagCardContents> cards(static_cast<size_t>(numCards));
    bool gotItem = false;
    for (int i = 0; i < numCards; ++i) {
        const bool force = !gotItem && i == numCards - 1;
        // The call stands left of the || so that it still runs once an item card has been seen.
        gotItem = SetCardItem(cards[static_cast<size_t>(i)], isPremium, force, false, catalogue) || gotItem;
        Grant(cards[static_cast<size_t>(i)]);
    }
    return cards;
}

}  // namespace corvana
