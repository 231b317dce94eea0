#pragma once
#include <memory>
#include <vector>

namespace corvana {

class CustomItem;
class CustomItems;

/// What one card of a bag holds: an amount of gold or cash, a supply, or a
/// cosmetic item, with the marks its face shows.
struct BagCardContents {
    int goldAmount = 0;
    int cashAmount = 0;
    int supplyType = 0;
    int supplyAmount = 0;
    std::shared_ptr<CustomItem> customItem;
    bool isPremiumBag = false;
    /// A large prize: the flip plays the glow.
    bool playChime = false;
    bool premiumIcon = false;
    bool rareIcon = false;
    /// A currency card showing the large-amount picture.
    bool largeAmount = false;
    /// The item branch was taken (even when it fell back to currency).
    bool itemBranch = false;
    /// The item type the roll looked in, for the customise screen.
    int itemType = 0;
};

/// The rolls of bag cards. Every roll is a uniform int in [0, 100) from the
/// game's random source unless said otherwise, so tests pin them with
/// Random::QueueInts. Real cards are granted at the roll (items claimed,
/// supplies, gold and cash added); example cards on the offer card grant
/// nothing.
class BagCardRoll {
public:
    /// The amount of a card: tiers 1, 2, 4, 6, 8 by the roll (1.5x, and at
    /// least 2, in a premium bag), x750 for cash, x2 for a supply. Example
    /// cards roll only the top tiers.
    static int GenerateAmount(bool isPremium, bool isCash, bool isSupply, bool isExample);
    /// Rolls one card: roll >= 50 currency, < 25 item, else supply; forced
    /// cards take the item branch. Returns whether the item branch was taken.
    static bool SetCardItem(BagCardContents& card, bool isPremium, bool forceToBeCustomItem, bool isExample,
                            CustomItems* catalogue);
    /// Rolls a bag of numCards cards and grants every one; the last card is
    /// forced into the item branch when no earlier card took it.
    static std::vector<BagCardContents> RollBag(bool isPremium, int numCards, CustomItems* catalogue);
    /// Credits a real card's contents (the items are claimed by the roll itself).
    static void Grant(const BagCardContents& card);

private:
    static void SetToCurrency(BagCardContents& card, int amount, bool isPremium, bool isCash);
    static void SetToSupply(BagCardContents& card, int type, int amount, bool isPremium);
    static void SetToItem(BagCardContents& card, std::shared_ptr<CustomItem> item, bool isPremium);
    static void RollCurrency(BagCardContents& card, bool isPremium, bool isExample);
};

}  // namespace corvana
