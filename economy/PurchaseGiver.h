#pragma once
#include <array>
#include <string>

#include "platform/Component.h"

namespace corvana {

/// The sixteen products of the store.
enum class StoreProduct {
    GoldPack1, GoldPack2, GoldPack3, GoldPack4, GoldPack5, GoldPack6,
    SpecialGold1, SpecialGold2,
    BonusGold80, BonusGold500,
    BigWallet,
    Deal1, Deal2,
    RemoveAds,
    Ombrels15, Ombrels5,
};
inline constexpr int kNumStoreProducts = 16;

/// Turns a paid product into goods and records the spending. Lives on the
/// run-long object "PurchaseGiver" and answers the grant messages of the same
/// names; its operations use only fixed tables and the preference store, so a
/// second copy changes nothing. Only a purchase the store confirmed reaches a
/// grant (BuyProduct), so only real spending is recorded.
class PurchaseGiver : public Component {
public:
    static constexpr const char* OBJECT_NAME = "PurchaseGiver";
    /// Tag of the busy overlays a purchase removes when it is answered.
    static constexpr const char* LOADING_BOX_TAG = "LoadingBox";

    static constexpr std::array<int, 8> goldPackAmounts{100, 200, 480, 750, 1325, 3200, 80, 500};
    static constexpr std::array<int, 8> goldPackUsd{5, 10, 20, 30, 50, 100, 2, 6};
    static constexpr std::array<int, 8> cashPackAmounts{100000, 100000, 100000, 100000,
                                                        100000, 100000, 100000, 100000};
    /// Supplies per deal in the order GRIP, CHALK, PROTEIN, DRINK, OXYGEN; the
    /// third row is only shown by the props video pack.
    static constexpr std::array<std::array<int, 5>, 3> dealAmounts{{{10, 10, 10, 0, 0}, {15, 15, 15, 10, 0}, {1, 1, 1, 1, 0}}};
    static constexpr std::array<int, 5> dealSupplyOrder{1, 2, 3, 4, 0};
    static constexpr std::array<int, 2> dealPlayers{3, 5};
    static constexpr std::array<int, 2> dealUsd{10, 20};
    static constexpr std::array<int, 2> ombrelsPackAmounts{15, 5};
    static constexpr std::array<int, 2> ombrelsUsd{5, 2};
    static constexpr int kBigWalletUsd = 2;
    static constexpr int kRemoveAdsUsd = 2;
    static constexpr int kRemoveAdsGold = 100;

    static constexpr const char* NUM_PURCHASES_KEY = "NUM_PURCHASES";
    static constexpr const char* IAP_BIGGEST_KEY = "IAP_BIGGEST_IN_USD";
    static constexpr const char* IAP_TOTAL_KEY = "IAP_TOTAL_IN_USD";
    static constexpr const char* IAP_HISTORY_KEY = "IAP_HISTORY_IN_USD";
    static constexpr const char* IAP_MOST_RECENT_KEY = "IAP_MOST_RECENT_IN_USD";
    static constexpr const char* IAP_MOST_RECENT_TIMESTAMP_KEY = "IAP_MOST_RECENT_TIMESTAMP";
    static constexpr const char* IAP_MOST_RECENT_NUMGAMES_KEY = "IAP_MOST_RECENT_NUMGAMES";
    static constexpr const char* IAP_ADS_REMOVED_KEY = "IAP_ADS_REMOVED";
    static constexpr const char* PURCHASED_DEAL_KEY = "PURCHASED_DEAL_";
    /// A bonus percentage on gold packs, from the remote configuration.
    static constexpr const char* TAPJOY_BONUS_KEY = "TAPJOY_BONUS";

    PurchaseGiver();
    void Awake() override;

    /// Gold of a package with the remote bonus percentage (rounded half to even).
    static int GetGoldAmountForPackage(int pkgNum);

    // The grants; each records its spending. Reached only through BuyProduct.
    static void AddGoldPackage(int pkgNum);
    static void AddGoldAndCashPackage(int pkgNum);
    static void AddOmbrelsPackage(int pkgNum);
    static void RecieveDeal(int dealNum);
    /// Once only: a second grant changes nothing.
    static void RemoveAds();
    static bool AdsRemoved();

    /// The store's product id and the dollars a purchase of it records.
    static const char* ProductId(StoreProduct product);
    static int ProductUsd(StoreProduct product);
    /// The store's price text for the product.
    static std::string PriceText(StoreProduct product);

    /// What a buy control does: asks the store to sell the product; on a
    /// confirmation grants it, records the spending and tells the screens;
    /// either way removes the busy overlays. Removing ads that are already
    /// removed asks for no payment at all.
    static void BuyProduct(StoreProduct product);
    /// Grants a confirmed product and tells the screens (the store's answer handler).
    static void GrantConfirmed(StoreProduct product);

private:
    static void LogPurchase(int usd);
    static void TellScreens(StoreProduct product);
    static void DestroyLoadingBoxes();
};

}  // namespace corvana
