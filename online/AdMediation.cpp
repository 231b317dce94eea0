/*
 * Connects the game to the offer network through one set of callbacks, and keeps the placements
 * created on connection in a map that the show calls look names up in. Gold credited by the
 * network waits in the preference store, while a video that played to its end is reported by a
 * message to a scene object. The callbacks find the current hub anew on each call, so they go on
 * working when a new hub takes over. A name missing from the map is passed over, so showing a
 * placement before the connection does nothing.
 */
#include "online/AdMediation.h"

#include <algorithm>
#include <cctype>

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"

namespace corvana {

// Clearing handlersRegistered_ lets the next Start register a set again. If the network still held
// the earlier set at that point, each credit would be recorded twice.
void AdMediation::ResetStatics() {
    nativeAdIsLoaded = adMobCenterBannerIsLoaded = nativeAdSmallIsLoaded = adMobTopBannerIsLoaded = false;
    vidRewardEarned = false;
    handlersRegistered_ = false;
}

void AdMediation::Awake() {
    Engine::Current().SetInstance(*this);
    Engine::Current().DontDestroyOnLoad(gameObject());
}

void AdMediation::Start() {
    // MakeAudioOn goes back to the level sampled here when it finds the volume at 0.
    _currentAudioVolume = Audio::listenerVolume();
    std::string model = Device::Model();
    // The parameter is an unsigned char because tolower is undefined for the negative values a
    // plain char can give.
    std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) { return std::tolower(c); });
    // On these devices no handler is registered, so the placement map stays empty and the show
    // calls find nothing.
    if (model.find("kindle") != std::string::npos || model.find("amazon") != std::string::npos) return;
    RegisterHandlers();
}

void AdMediation::RegisterHandlers() {
    // Once per run: a second set would hear every credit twice.
    if (handlersRegistered_) return;
    handlersRegistered_ = true;
    // The handlers capture this lookup and not the hub itself, since the network may call them
    // after the registering hub is gone. Without a current hub the call is skipped.
    auto hub = [] { return Instance(); };
    OfferNetwork::Handlers h;
    h.connectSuccess = [hub] {
        if (auto* a = hub()) a->OnConnectSuccess();
    };
    h.connectFailure = [] {};
    h.earnedCurrency = [hub](const std::string&, int amount) {
        if (auto* a = hub()) a->RecordEarnedAmount(amount);
    };
    h.contentReady = [](const OfferNetwork::Placement&) {};
    h.contentShown = [hub](const OfferNetwork::Placement& p) {
        if (auto* a = hub()) a->OnContentShown(p);
    };
    // This only raises the flag. Payment waits for contentDismissed, so the reward is sent once
    // the video has closed.
    h.videoCompleted = [](const OfferNetwork::Placement& p) {
        if (p.GetName() == kRewardedVideo) vidRewardEarned = true;
    };
    h.contentDismissed = [hub](const OfferNetwork::Placement& p) {
        if (auto* a = hub()) a->OnContentDismissed(p);
    };
    h.rewardRequest = [hub](const OfferNetwork::Placement&, const std::string& itemId, int amount) {
        if (itemId != "GOLD") return;
        if (auto* a = hub()) a->RecordEarnedAmount(amount);
    };
    OfferNetwork::AddHandlers(std::move(h));
}

void AdMediation::AddPlacement(const std::string& name) {
    auto placement = OfferNetwork::CreatePlacement(name);
    // The request comes before the move on the next line, which leaves the local pointer empty.
    // Adding a name again replaces its earlier placement.
    placement->RequestContent();
    placements_[name] = std::move(placement);
}

void AdMediation::OnConnectSuccess() {
    OfferNetwork::GetCurrencyBalance();
    // The offer wall is created only while this preference is 0; otherwise IsTjpOfferWallAvail
    // stays false and ShowTjpOfferWall does nothing.
    if (PlayerPrefs::GetInt(HZ_OFFERWALL_ON_KEY) == 0) AddPlacement(kOfferWall);
    for (const char* name : kPlacements) AddPlacement(name);
}

void AdMediation::OnContentShown(const OfferNetwork::Placement& p) {
    const std::string& name = p.GetName();
    // These show again soon, so their next content is asked for at once.
    if (name == kOfferWall || name == kRewardedVideo || name == "TourScreen" || name == "MatchupScreen")
        if (auto it = placements_.find(name); it != placements_.end()) it->second->RequestContent();
}

void AdMediation::OnContentDismissed(const OfferNetwork::Placement& p) {
    Log::Write("placement.GetName (): ", p.GetName());
    if (p.GetName() == kRewardedVideo) {
        // Closing a video before its end earns nothing.
        if (!vidRewardEarned) {
            Log::Write("AdMediation: the video was closed before its end; nothing granted");
            return;
        }
        // Lowered before the reward goes out, so another dismissal without a new completion pays
        // nothing.
        vidRewardEarned = false;
        CompletedVid();
        return;
    }
    if (gameSounds) gameSounds->SendMessage("Play_select");
    OfferNetwork::GetCurrencyBalance();
}

void AdMediation::CompletedVid() {
    Engine& engine = Engine::Current();
    // The search stops at the first receiver found, so one video is paid by one object even when
    // several are in the scene.
    if (GameObject* box = engine.Find("CoachRewardBox")) {
        box->SendMessage("AdComplete");
        return;
    }
    if (GameObject* button = engine.Find("WatchVideoButton")) {
        button->SendMessage("AdComplete");
        return;
    }
    if (GameObject* results = engine.Find("GameResults")) results->SendMessage("AdComplete");
}

void AdMediation::RecordEarnedAmount(int amount) {
    if (amount <= 0) return;
    std::vector<int> credits = PlayerPrefs::GetIntArray(GOLD_OFFER_PREF);
    // Credits stay separate and are not summed: with [50] stored, a credit of 20 gives [50, 20].
    // The array is saved before the button is told, so the button finds the new credit when it
    // looks.
    credits.push_back(amount);
    PlayerPrefs::SetIntArray(GOLD_OFFER_PREF, credits);
    if (GameObject* plus = Engine::Current().Find("PlusButton")) plus->SendMessage("CheckForEarnedCurrency");
}

bool AdMediation::IsTjpOfferWallAvail() const {
    auto it = placements_.find(kOfferWall);
    return it != placements_.end() && it->second->IsContentReady();
}

void AdMediation::Show(const std::string& name) {
    if (auto it = placements_.find(name); it != placements_.end()) it->second->ShowContent();
}

void AdMediation::PlayVid(int) {
    // Drops a completion left over from an earlier video, which would otherwise pay for this one
    // even if it were closed early.
    vidRewardEarned = false;
    if (auto it = placements_.find(kRewardedVideo); it != placements_.end() && it->second->IsContentReady())
        it->second->ShowContent();
    PlayerPrefsHelper::SetInt(GAMES_SINCE_WATCHING_AD_KEY, 0);
}

void AdMediation::MakeAudioOn() {
    if (PlayerPrefs::GetInt("SOUND_OFF") == 1) return;
    if (Audio::listenerPaused()) Audio::SetListenerPaused(false);
    // Only a silent listener gets the sampled level back; a volume above 0 is left as it is.
    if (Audio::listenerVolume() <= 0) Audio::SetListenerVolume(_currentAudioVolume);
}

void AdMediation::LogInt() {
    PlayerPrefsHelper::SetInt(NUM_INT_ADS_KEY, PlayerPrefs::GetInt(NUM_INT_ADS_KEY) + 1);
    // Restarts the clock that FixedUpdate advances. The field begins at 999, so before the first
    // interstitial the last one reads as long past.
    secondsSinceIntAd = 0;
}

void AdMediation::FixedUpdate() { secondsSinceIntAd += Engine::Current().deltaTime(); }

}  // namespace corvana
