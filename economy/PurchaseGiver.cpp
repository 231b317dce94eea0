/*
 * Carries a store purchase from the buy control to the player's goods. BuyProduct asks Payments to
 * sell the product; on a confirmation GrantConfirmed looks up the product's row, runs the matching
 * grant and then tells the screens that are present. Each grant credits first and then calls
 * LogPurchase, which updates the spending records in the preferences. The kProducts table ties a
 * product to its grant and to an index into the amount and dollar tables of the class, so these
 * tables have to change together.
 */
#include "economy/PurchaseGiver.h"

#include "economy/Currency.h"
#include "economy/Supplies.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Payments.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "team/Players.h"

namespace corvana {

namespace {

enum class Grant { GoldPackage, GoldAndCashPackage, Deal, RemoveAds, OmbrelsPackage };

// num indexes the tables that belong to grant: for GoldPackage, 2 selects 480 gold and 20 dollars.
// Products may share an index, as corvana.gold.100 and corvana.special.gold.1 do.
struct ProductRow {
    const char* id;
    Grant grant;
    int num;
};

// In StoreProduct order.
constexpr ProductRow kProducts[kNumStoreProducts] = {
    {"corvana.gold.100", Grant::GoldPackage, 0},      {"corvana.gold.200", Grant::GoldPackage, 1},
    {"corvana.gold.480", Grant::GoldPackage, 2},      {"corvana.gold.750", Grant::GoldPackage, 3},
    {"corvana.gold.1325", Grant::GoldPackage, 4},     {"corvana.gold.3200", Grant::GoldPackage, 5},
    {"corvana.special.gold.1", Grant::GoldPackage, 0}, {"corvana.special.gold.2", Grant::GoldPackage, 1},
    {"corvana.bonus.gold.80", Grant::GoldPackage, 6}, {"corvana.bonus.gold.500", Grant::GoldPackage, 7},
    {"corvana.bigwallet", Grant::GoldAndCashPackage, 0},
    {"corvana.deal.1", Grant::Deal, 0},               {"corvana.deal.2", Grant::Deal, 1},
    {"corvana.removeads", Grant::RemoveAds, 0},
    {"corvana.ombrels.15", Grant::OmbrelsPackage, 0}, {"corvana.ombrels.5", Grant::OmbrelsPackage, 1},
};

// The enum value is the index, without a check, so a new StoreProduct needs its row at the same
// position in kProducts and a larger kNumStoreProducts.
const ProductRow& Row(StoreProduct p) { return kProducts[static_cast<int>(p)]; }

// Grants call this before touching a table; a bad number is logged under op and the grant then
// does nothing, not even a spending record.
bool ValidPackage(int pkgNum, size_t size, const char* op) {
    if (pkgNum >= 0 && static_cast<size_t>(pkgNum) < size) return true;
    Log::Write("PurchaseGiver.", op, ": no package ", pkgNum);
    return false;
}

void Send(const char* objectName, const char* method, const Value& arg = {}) {
    if (GameObject* o = Engine::Current().Find(objectName)) o->SendMessage(method, arg);
}

}  // namespace

PurchaseGiver::PurchaseGiver() {
    OnMessageInt("AddGoldPackage", [](int pkg) { AddGoldPackage(pkg); });
    OnMessageInt("AddGoldAndCashPackage", [](int pkg) { AddGoldAndCashPackage(pkg); });
    OnMessageInt("AddOmbrelsPackage", [](int pkg) { AddOmbrelsPackage(pkg); });
    OnMessageInt("RecieveDeal", [](int deal) { RecieveDeal(deal); });
    OnMessage("RemoveAds", [] { RemoveAds(); });
}

void PurchaseGiver::Awake() {
    Engine::Current().DontDestroyOnLoad(gameObject());
    // The local store lists every product at the dollars its purchase records.
    for (int i = 0; i < kNumStoreProducts; ++i) {
        const auto p = static_cast<StoreProduct>(i);
        // Fills in only missing prices, so a price text already set stays; GoldPack1 without one
        // becomes "US$5".
        if (Payments::PriceText(ProductId(p)).empty())
            Payments::SetPriceText(ProductId(p), "US$" + std::to_string(ProductUsd(p)));
    }
}

int PurchaseGiver::GetGoldAmountForPackage(int pkgNum) {
    if (!ValidPackage(pkgNum, goldPackAmounts.size(), "GetGoldAmountForPackage")) return 0;
    const int base = goldPackAmounts[pkgNum];
    const int bonus = PlayerPrefs::GetInt(TAPJOY_BONUS_KEY);
    if (bonus <= 0) return base;
    // A 50 percent bonus on package 4 gives 662.5 extra, rounded to the even 662, so 1987 in
    // total. The extra is capped before the cast to int because a large percentage could exceed
    // its range.
    const long long extra = RoundHalfEven(static_cast<double>(bonus) / 100.0 * base);
    return CheckedAdd(base, static_cast<int>(std::min<long long>(extra, INT32_MAX)));
}

void PurchaseGiver::LogPurchase(int usd) {
    auto add = [](const char* key, int amount) {
        PlayerPrefsHelper::SetInt(key, CheckedAdd(PlayerPrefs::GetInt(key), amount), true);
    };
    add(NUM_PURCHASES_KEY, 1);
    if (PlayerPrefs::GetInt(IAP_BIGGEST_KEY) < usd) PlayerPrefsHelper::SetInt(IAP_BIGGEST_KEY, usd, true);
    add(IAP_TOTAL_KEY, usd);
    // Purchases of 5 and then 20 dollars add "5, 20, " here; the trailing separator lets the next
    // one be appended without looking at the text.
    PlayerPrefsHelper::SetString(IAP_HISTORY_KEY, PlayerPrefs::GetString(IAP_HISTORY_KEY) + std::to_string(usd) + ", ",
                                 true);
    PlayerPrefsHelper::SetInt(IAP_MOST_RECENT_KEY, usd, true);
    const SessionVars* session = SessionVars::Instance();
    // Zero is stored when no session object exists.
    PlayerPrefsHelper::SetInt(IAP_MOST_RECENT_TIMESTAMP_KEY, session ? session->currentTimestamp : 0, true);
    PlayerPrefsHelper::SetInt(IAP_MOST_RECENT_NUMGAMES_KEY, CheckedAdd(Stats::GetNumWins(), Stats::GetNumLosses()),
                              true);
}

void PurchaseGiver::AddGoldPackage(int pkgNum) {
    if (!ValidPackage(pkgNum, goldPackAmounts.size(), "AddGoldPackage")) return;
    Currency::AddGold(GetGoldAmountForPackage(pkgNum), "iap");
    LogPurchase(goldPackUsd[pkgNum]);
}

void PurchaseGiver::AddGoldAndCashPackage(int pkgNum) {
    if (!ValidPackage(pkgNum, cashPackAmounts.size(), "AddGoldAndCashPackage")) return;
    // The gold comes from goldPackAmounts under the same index, so package 0 gives 100 gold plus
    // the remote bonus and 100000 cash. The check above covers both tables only because they have
    // equal length.
    Currency::AddGold(GetGoldAmountForPackage(pkgNum), "iap");
    Currency::AddCash(cashPackAmounts[pkgNum], "iap");
    LogPurchase(kBigWalletUsd);
}

void PurchaseGiver::AddOmbrelsPackage(int pkgNum) {
    if (!ValidPackage(pkgNum, ombrelsPackAmounts.size(), "AddOmbrelsPackage")) return;
    Currency::AddOmbrels(ombrelsPackAmounts[pkgNum], "iap");
    LogPurchase(ombrelsUsd[pkgNum]);
}

void PurchaseGiver::RecieveDeal(int dealNum) {
    // Checked against dealPlayers, which has two entries, so the third row of dealAmounts cannot
    // be granted.
    if (!ValidPackage(dealNum, dealPlayers.size(), "RecieveDeal")) return;
    Players::RecieveStarterFromDeal(false, dealPlayers[dealNum]);
    // dealSupplyOrder maps a column to its supply type: for deal 1, column 3 is type 4, giving 10
    // drinks. A column holding 0 leaves its count unchanged.
    for (size_t i = 0; i < dealSupplyOrder.size(); ++i) Supplies::AddItem(dealSupplyOrder[i], dealAmounts[dealNum][i]);
    PlayerPrefsHelper::SetInt(PURCHASED_DEAL_KEY + std::to_string(dealNum), 1, true);
    LogPurchase(dealUsd[dealNum]);
}

bool PurchaseGiver::AdsRemoved() { return PlayerPrefs::GetInt(IAP_ADS_REMOVED_KEY) == 1; }

void PurchaseGiver::RemoveAds() {
    if (AdsRemoved()) return;
    // Set before the gold is credited; from here on a repeated call returns at the top and adds
    // neither gold nor a spending record.
    PlayerPrefsHelper::SetInt(IAP_ADS_REMOVED_KEY, 1, true);
    Currency::AddGold(kRemoveAdsGold, "iap");
    LogPurchase(kRemoveAdsUsd);
}

const char* PurchaseGiver::ProductId(StoreProduct product) { return Row(product).id; }

int PurchaseGiver::ProductUsd(StoreProduct product) {
    const ProductRow& row = Row(product);
    switch (row.grant) {
        case Grant::GoldPackage: return goldPackUsd[row.num];
        case Grant::GoldAndCashPackage: return kBigWalletUsd;
        case Grant::Deal: return dealUsd[row.num];
        case Grant::RemoveAds: return kRemoveAdsUsd;
        case Grant::OmbrelsPackage: return ombrelsUsd[row.num];
    }
    return 0;
}

std::string PurchaseGiver::PriceText(StoreProduct product) { return Payments::PriceText(ProductId(product)); }

void PurchaseGiver::BuyProduct(StoreProduct product) {
    if (product == StoreProduct::RemoveAds && AdsRemoved()) {
        Log::Write("PurchaseGiver.BuyProduct: ads are already removed; nothing to buy");
        // A busy overlay may already be up, and no store answer will come to remove it.
        DestroyLoadingBoxes();
        return;
    }
    Payments::Purchase(ProductId(product), [product](Payments::Result result) {
        if (result == Payments::Result::Confirmed)
            GrantConfirmed(product);
        else
            Log::Write("PurchaseGiver.BuyProduct(", ProductId(product), "): refused by the store; nothing granted");
        DestroyLoadingBoxes();
    });
}

void PurchaseGiver::GrantConfirmed(StoreProduct product) {
    const ProductRow& row = Row(product);
    switch (row.grant) {
        case Grant::GoldPackage: AddGoldPackage(row.num); break;
        case Grant::GoldAndCashPackage: AddGoldAndCashPackage(row.num); break;
        case Grant::Deal: RecieveDeal(row.num); break;
        case Grant::RemoveAds: RemoveAds(); break;
        case Grant::OmbrelsPackage: AddOmbrelsPackage(row.num); break;
    }
    // Comes after the grant, so a screen that rereads a balance sees the new amount.
    TellScreens(product);
}

void PurchaseGiver::TellScreens(StoreProduct product) {
    Engine& engine = Engine::Current();
    const ProductRow& row = Row(product);
    switch (row.grant) {
        case Grant::GoldPackage:
        case Grant::GoldAndCashPackage: {
            const char* notice = row.grant == Grant::GoldPackage ? "AddedGoldPackage" : "AddedGoldAndCashPackage";
            GameObject* box = engine.Find("GetGoldBox");
            // With no gold box open, the plus button is asked to show one, and the second search
            // picks it up.
            if (!box && engine.Find("PlusButton")) {
                Send("PlusButton", "ShowGetGoldBox");
                box = engine.Find("GetGoldBox");
            }
            if (box) {
                box->SendMessage(notice, row.num);
                Send("BonusOfferMsgBox", "CompletedPurchase");
            } else {
                // HotPurchaseBox just rereads its gold on this message, so the same one serves the
                // gold and cash package too.
                Send("HotPurchaseBox", "AddedGoldPackage", row.num);
            }
            break;
        }
        case Grant::Deal: Send("DealPack", "RecievedDeal", row.num); break;
        case Grant::RemoveAds: Send("RemoveAdsMsgBox", "RemovedAds"); break;
        case Grant::OmbrelsPackage: Send("OmbrelGame", "PurchasedOmbrels"); break;
    }
}

void PurchaseGiver::DestroyLoadingBoxes() {
    if (!Engine::HasCurrent()) return;
    for (GameObject* box : Engine::Current().FindGameObjectsWithTag(LOADING_BOX_TAG)) Engine::Current().Destroy(*box);
}

}  // namespace corvana
