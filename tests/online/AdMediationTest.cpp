/*
 * Checks how the ad hub sets up its placements, hands out rewards and restores the sound, against
 * a scripted offer network. A test scripts which placements have content, adds a hub to the
 * engine, connects, and runs a few frames so that the replies arrive. Results are read from the
 * network's request counters, the saved preferences, the captured log and small inbox components
 * that note which messages reached them. The network and the hub keep process-wide state, so both
 * are reset around each test and again wherever a test starts a second engine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "online/AdMediation.h"
#include "online/OnlineFixture.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/OfferNetwork.h"

namespace corvana {
namespace {

// Stands in for a scene object that receives messages by method name and keeps them in order of
// arrival. The handlers hold the bare name pointers, so the names must outlive the component;
// string literals do.
class Inbox : public Component {
public:
    std::vector<std::string> got;
    explicit Inbox(std::initializer_list<const char*> methods) {
        for (const char* m : methods) OnMessage(m, [this, m] { got.push_back(m); });
    }
};

class AdMediationTest : public testing::OnlineTest {
protected:
    // The base comes first because it starts the engine; its own reset does not cover the offer
    // network or the hub.
    void SetUp() override {
        OnlineTest::SetUp();
        OfferNetwork::Reset();
        AdMediation::ResetStatics();
    }
    void TearDown() override {
        OfferNetwork::Reset();
        AdMediation::ResetStatics();
        // The device model is process-wide too, and the Kindle test would otherwise leave its last
        // name to the tests after it.
        Device::SetModelForTests("");
        OnlineTest::TearDown();
    }
    AdMediation& AddHub() {
        auto& hub = engine->CreateObject(AdMediation::OBJECT_NAME).AddComponent<AdMediation>();
        Frames(1);
        return hub;
    }
    // The hub is added before connecting, so it is there to hear the reply. Content wanted at
    // connect time has to be scripted before this call.
    AdMediation& ConnectedHub() {
        AdMediation& hub = AddHub();
        OfferNetwork::Connect(true);
        Frames(3);
        return hub;
    }
    Inbox& AddInbox(const char* name, std::initializer_list<const char*> methods) {
        return engine->CreateObject(name).AddComponent<Inbox>(methods);
    }
};

// The offer wall plus 24 placements make 25. Content is asked for once per placement and in the
// order of creation, hence the comparison of the two whole lists.
TEST_F(AdMediationTest, ConnectingCreatesTheOfferWallAndTheTwentyFourPlacementsInOrder) {
    AdMediation& hub = ConnectedHub();
    const auto& made = OfferNetwork::CreatedPlacements();
    ASSERT_EQ(made.size(), 25u);
    EXPECT_EQ(made[0], "GoldOfferWall");
    EXPECT_EQ(made[1], "RewVid");
    EXPECT_EQ(made.back(), "IapCancelled");
    EXPECT_EQ(OfferNetwork::ContentRequests(), made);
    EXPECT_EQ(OfferNetwork::BalanceRequests(), 1);
    EXPECT_FALSE(hub.IsTjpOfferWallAvail()) << "no content yet";
}

TEST_F(AdMediationTest, OfferWallIsOfferedOnlyWithContentAndNotWhenSwitchedOff) {
    OfferNetwork::SetContentAvailable("GoldOfferWall", true);
    EXPECT_TRUE(ConnectedHub().IsTjpOfferWallAvail());

    // The second half is a new run of the game: network and hub statics are cleared along with the
    // engine, or the first connection would still count.
    OfferNetwork::Reset();
    AdMediation::ResetStatics();
    StartEngine();
    // Whatever the key's name suggests, 1 switches the offer wall off. It is then not even
    // created, which leaves 24 placements.
    PlayerPrefs::SetInt("HZ_OFFERWALL_ON", 1);
    OfferNetwork::SetContentAvailable("GoldOfferWall", true);
    AdMediation& off = ConnectedHub();
    EXPECT_FALSE(off.IsTjpOfferWallAvail());
    EXPECT_EQ(OfferNetwork::CreatedPlacements().size(), 24u);
}

// The model is matched without regard to case and wherever the word stands in the name. It is set
// before the hub exists, because the hub decides then whether to register any handlers.
TEST_F(AdMediationTest, KindleAndAmazonDevicesNeverSetTheNetworkUp) {
    for (const char* model : {"Kindle Fire HD", "AMAZON tablet", "aMaZoN"}) {
        OfferNetwork::Reset();
        AdMediation::ResetStatics();
        StartEngine();
        Device::SetModelForTests(model);
        OfferNetwork::SetContentAvailable("GoldOfferWall", true);
        AdMediation& hub = ConnectedHub();
        EXPECT_EQ(OfferNetwork::HandlerSets(), 0) << model;
        EXPECT_FALSE(hub.IsTjpOfferWallAvail()) << model;
    }
}

// Gold reaches the game as a change of balance or as a reward request. Both end up in one saved
// list, so 50 and 20 are queued in turn, while another currency, zero and a negative amount are
// dropped. Handlers registered by both hubs would queue each credit twice.
TEST_F(AdMediationTest, EarnedGoldIsQueuedOncePerCreditEvenWithTwoHubs) {
    auto& plus = AddInbox("PlusButton", {"CheckForEarnedCurrency"});
    ConnectedHub();
    AddHub();  // a later scene's copy takes over the instance
    EXPECT_EQ(OfferNetwork::HandlerSets(), 1);
    OfferNetwork::CreditCurrency(50);
    OfferNetwork::GetCurrencyBalance();
    Frames(2);
    OfferNetwork::SendRewardRequest("GoldOfferWall", "GOLD", 20);
    OfferNetwork::SendRewardRequest("GoldOfferWall", "GEMS", 99);
    OfferNetwork::SendRewardRequest("GoldOfferWall", "GOLD", 0);
    OfferNetwork::SendRewardRequest("GoldOfferWall", "GOLD", -5);
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetIntArray("GOLD_OFFERWALL_REWARDS"), (std::vector<int>{50, 20}));
    EXPECT_EQ(plus.got.size(), 2u);
}

TEST_F(AdMediationTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    auto& button = AddInbox("WatchVideoButton", {"AdComplete"});
    auto& results = AddInbox("GameResults", {"AdComplete"});
    OfferNetwork::SetContentAvailable("RewVid", true);
    AdMediation& hub = ConnectedHub();

    // The early close applies to the next showing alone; the second video below runs to its end.
    OfferNetwork::ScriptDismissEarly("RewVid");
    hub.ShowTjpRewVid();
    Frames(4);
    EXPECT_TRUE(button.got.empty()) << "closed early: nothing";
    EXPECT_NE(Log::Captured().find("closed before its end"), std::string::npos);

    hub.ShowTjpRewVid();  // the shown handler asked for new content at once
    Frames(4);
    EXPECT_EQ(button.got.size(), 1u);
    EXPECT_TRUE(results.got.empty()) << "the first receiver takes it";

    // Added last and still served first, so the receiver is picked by a fixed order of names and
    // not by age.
    auto& coach = AddInbox("CoachRewardBox", {"AdComplete"});
    hub.ShowTjpRewVid();
    Frames(4);
    EXPECT_EQ(coach.got.size(), 1u);
    EXPECT_EQ(button.got.size(), 1u);
}

TEST_F(AdMediationTest, ClosingAnOtherPlacementClicksAndAsksForTheBalance) {
    auto& sounds = AddInbox("GameSounds", {"Play_select"});
    OfferNetwork::SetContentAvailable("HomeScreen", true);
    AdMediation& hub = ConnectedHub();
    hub.gameSounds = &sounds.gameObject();
    // Connecting has already asked once, so the count is compared with this starting point.
    const int balanceAsks = OfferNetwork::BalanceRequests();
    hub.ShowTjpHomeScreen();
    Frames(4);
    EXPECT_EQ(sounds.got.size(), 1u);
    EXPECT_EQ(OfferNetwork::BalanceRequests(), balanceAsks + 1);
    EXPECT_NE(Log::Captured().find("placement.GetName (): HomeScreen"), std::string::npos);
}

// The listener is silenced and paused by hand, as an ad would leave it. With SOUND_OFF at 1,
// MakeAudioOn must leave both the pause and the zero volume alone.
TEST_F(AdMediationTest, AudioComesBackAfterAnAdUnlessSoundIsOff) {
    engine->SetAudio(CreateRecordingAudioDevice());
    Audio::SetListenerVolume(10);
    AdMediation& hub = AddHub();
    Audio::SetListenerVolume(0);
    Audio::SetListenerPaused(true);
    hub.MakeAudioOn();
    EXPECT_FALSE(Audio::listenerPaused());
    EXPECT_FLOAT_EQ(Audio::listenerVolume(), 10);

    PlayerPrefs::SetInt("SOUND_OFF", 1);
    Audio::SetListenerVolume(0);
    Audio::SetListenerPaused(true);
    hub.MakeAudioOn();
    EXPECT_TRUE(Audio::listenerPaused());
    EXPECT_FLOAT_EQ(Audio::listenerVolume(), 0);
}

}  // namespace
}  // namespace corvana
