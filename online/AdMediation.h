#pragma once
#include <map>
#include <string>

#include "platform/Engine.h"
#include "platform/OfferNetwork.h"
#include "platform/Ref.h"

namespace corvana {

/// The run-long ad hub (object "AdMediation"). The publisher's SDK carries
/// this edition's interstitials and videos; the hub keeps the offer-wall
/// network: it creates the network's placements once connected, records the
/// gold the network credits, shows placements as the menu switches tabs,
/// routes a network video that played to the end, restores audio after ads,
/// and holds the ad flags and counters other screens read. Each new hub
/// takes over the static instance; the network's handlers are registered
/// once per run and always reach the current hub.
class AdMediation : public Component, public Singleton<AdMediation> {
public:
    static constexpr const char* OBJECT_NAME = "AdMediation";
    /// Offer-wall gold not yet collected, one packed-int element per credit.
    static constexpr const char* GOLD_OFFER_PREF = "GOLD_OFFERWALL_REWARDS";
    static constexpr const char* HZ_OFFERWALL_ON_KEY = "HZ_OFFERWALL_ON";
    static constexpr const char* NUM_INT_ADS_KEY = "NUM_INT_ADS";
    static constexpr const char* GAMES_SINCE_WATCHING_AD_KEY = "GAMES_SINCE_WATCHING_AD";
    static constexpr const char* kOfferWall = "GoldOfferWall";
    static constexpr const char* kRewardedVideo = "RewVid";
    /// Created, in this order, once the network connects.
    static constexpr const char* kPlacements[] = {
        "RewVid", "AppLaunch", "AppResume", "InsufficientCurrency", "HomeScreen", "PlayersScreen",
        "StartersScreen", "BackupsScreen", "UpgradeScreen", "StoreScreen", "DealsScreen", "TwoPlayerScreen",
        "TourScreen", "TourScreenAfterFirstWin", "TourScreenAfterSecondWin", "TourScreenAfterFirstLoss",
        "TourScreenAfterWin", "TourScreenAfterLoss", "MatchupScreen", "GamePlayPause", "OutOfStoreItem",
        "PurchasedStoreItem", "IapCompleted", "IapCancelled"};

    // Flags other screens read; nothing in this edition loads such an ad.
    static inline bool nativeAdIsLoaded = false;
    static inline bool adMobCenterBannerIsLoaded = false;
    static inline bool nativeAdSmallIsLoaded = false;
    static inline bool adMobTopBannerIsLoaded = false;
    /// The network's rewarded video played to the end and is not yet paid.
    static inline bool vidRewardEarned = false;
    static void ResetStatics();

    float _currentAudioVolume = 1;
    float secondsSinceIntAd = 999;
    /// Receives "Play_select" when a placement closes.
    Ref<GameObject> gameSounds;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void ShowTjpHomeScreen() { Show("HomeScreen"); }
    void ShowTjpPlayersScreen() { Show("PlayersScreen"); }
    void ShowTjpStoreScreen() { Show("StoreScreen"); }
    void ShowTjpDealsScreen() { Show("DealsScreen"); }
    void ShowTjpTwoPlayerScreen() { Show("TwoPlayerScreen"); }
    void ShowTjpRewVid() { Show(kRewardedVideo); }
    void ShowTjpOfferWall() { Show(kOfferWall); }
    bool IsTjpOfferWallAvail() const;
    static bool IsIntAvail() { return true; }
    static bool IsVidAvail() { return false; }
    /// Shows the network's rewarded video when it has one, and resets the games-since-video count.
    void PlayVid(int priority);
    void CheckForEarnedCurrency() { OfferNetwork::GetCurrencyBalance(); }
    /// Un-pauses the listener and brings back its volume, unless sound is off.
    void MakeAudioOn();
    void LogInt();
    float GetSecondsSinceIntAd() const { return secondsSinceIntAd; }

    /// A network video that played to the end: to the coach reward box, else
    /// the gold-video button, else the results screen.
    void CompletedVid();
    /// Appends a credit of offer-wall gold (0 or less is ignored) and tells the "+" button.
    void RecordEarnedAmount(int amount);

    bool HasPlacement(const std::string& name) const { return placements_.count(name) != 0; }

private:
    void Show(const std::string& name);
    void RegisterHandlers();
    void OnConnectSuccess();
    void OnContentShown(const OfferNetwork::Placement& p);
    void OnContentDismissed(const OfferNetwork::Placement& p);
    void AddPlacement(const std::string& name);
    std::map<std::string, OfferNetwork::PlacementPtr> placements_;
    static inline bool handlersRegistered_ = false;
};

}  // namespace corvana
