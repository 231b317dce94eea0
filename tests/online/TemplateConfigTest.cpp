/*
 * Checks the remotely delivered settings and the queue that holds back screen openings.
 * ServerManager keeps the settings in static members, which ApplyConfig fills through a key lookup
 * and ServerDataRequest from the publisher SDK's values; UsersTapCtr depends on the tap switch
 * among them. That state outlives a test, so the fixture resets it before and after, and the table
 * test resets it again per case. The queue test needs no settings: it records which openings ran
 * and in what order.
 */
#include <gtest/gtest.h>

#include <map>

#include "online/OnlineFixture.h"
#include "online/QueueManager.h"
#include "online/ServerManager.h"

namespace corvana::testing {
namespace {

class TemplateConfig : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        ServerManager::Reset();
    }
    void TearDown() override {
        ServerManager::Reset();
        OnlineTest::TearDown();
    }
    static std::function<std::string(const std::string&)> From(std::map<std::string, std::string> values) {
        // The map is captured by value, so the lookup outlives the argument. A missing key reads
        // as an empty string, the same as a value delivered empty.
        return [values](const std::string& key) {
            auto it = values.find(key);
            return it == values.end() ? std::string() : it->second;
        };
    }
};

// Keys are taken in the order jg, cp, kg, xq, bx, and the first that is no number ends the update.
// In "stops at cp" jg has already become 50, while kg stays false although "1" was delivered.
TEST_F(TemplateConfig, DeliveredValuesReplaceTheInitialOnesUntilOneIsNoNumber) {
    const struct {
        const char* name;
        std::map<std::string, std::string> values;
        bool complete;
        int jg, cp;
        bool kg;
        int xq, bx;
    } cases[] = {
        {"all taken", {{"jg", "45"}, {"cp", "30"}, {"kg", "1"}, {"xq", "20"}, {"bx", "75"}}, true, 45, 30, true, 20, 75},
        {"jg 0 keeps its value", {{"jg", "0"}, {"cp", " 12 "}, {"kg", "0"}, {"xq", "-5"}, {"bx", "9"}}, true, 90, 12, false, -5, 9},
        {"stops at cp", {{"jg", "50"}, {"cp", "soon"}, {"kg", "1"}, {"xq", "1"}, {"bx", "2"}}, false, 50, 70, false, 60, 90},
        {"stops at bx", {{"jg", "50"}, {"cp", "40"}, {"kg", "1"}, {"xq", "3"}, {"bx", ""}}, false, 50, 40, true, 3, 90},
        {"too large", {{"jg", "99999999999"}}, false, 90, 70, false, 60, 90},
    };
    for (const auto& c : cases) {
        // Puts back the initial 90, 70, false, 60 and 90; otherwise a case would start from its
        // predecessor's values.
        ServerManager::Reset();
        EXPECT_EQ(ServerManager::ApplyConfig(From(c.values)), c.complete) << c.name;
        EXPECT_EQ(ServerManager::de_Interstitial_Gametime, c.jg) << c.name;
        EXPECT_EQ(ServerManager::de_Interstitial_Gametime_sum, c.cp) << c.name;
        EXPECT_EQ(ServerManager::de_UsersTapSwitch, c.kg) << c.name;
        EXPECT_EQ(ServerManager::de_startPower_time, c.xq) << c.name;
        EXPECT_EQ(ServerManager::de_chestBox_time, c.bx) << c.name;
    }
}

TEST_F(TemplateConfig, RequestedOnceThroughTheSdkAndOnlyWhenItHasAConfiguration) {
    ServerManager::ServerDataRequest();
    Frames(2);
    // A request that found nothing leaves isRequest false, so the next one still gets its turn.
    EXPECT_FALSE(ServerManager::isRequest) << "no game configuration: nothing taken";
    PublisherSdk::SetGameConfigValue("jg", "30");
    PublisherSdk::SetGameConfigValue("cp", "20");
    PublisherSdk::SetGameConfigValue("kg", "1");
    // xq has no value, so the update ends there. The request still counts as made, and jg and cp
    // keep their new values.
    ServerManager::ServerDataRequest();
    Frames(2);
    EXPECT_TRUE(ServerManager::isRequest);
    EXPECT_EQ(ServerManager::GetInterstitial_Gametime(), 30);
    EXPECT_EQ(ServerManager::GetInterstitial_Gametime_sum(), 20);
    EXPECT_EQ(ServerManager::Get_startPower_time(), 60) << "an empty value ends the update";
    PublisherSdk::SetGameConfigValue("jg", "10");
    ServerManager::ServerDataRequest();
    Frames(2);
    EXPECT_EQ(ServerManager::GetInterstitial_Gametime(), 30) << "asked once per run";
}

TEST_F(TemplateConfig, TapReaderByLevelAndTheOppoSwitch) {
    UsersTapCtr tap;
    EXPECT_EQ(tap.GetAdtime(), 0) << "switch off: no interval";
    EXPECT_FLOAT_EQ(tap.Resoursemultiple(), 1.0f);
    ServerManager::SetUsersTapSwitch(true);
    const int byLevel[][2] = {{1, 120}, {2, 100}, {3, 90}, {4, 80}, {5, 70}, {9, 70}};
    for (auto [level, interval] : byLevel) {
        tap.de_UserTpa_level = level;
        EXPECT_EQ(tap.GetAdtime(), interval) << level;
    }
    tap.de_UserTpa_level = 3;
    EXPECT_FLOAT_EQ(tap.Resoursemultiple(), 1.2f);
    // The switch itself was set to true above; on this channel the getter answers false all the
    // same.
    PublisherSdk::SetChannel("oppo");
    EXPECT_FALSE(ServerManager::GetUsersTapSwitch());
    EXPECT_EQ(tap.GetAdtime(), 0);
}

TEST_F(TemplateConfig, QueueWaitsWhileATemplateScreenIsOpen) {
    GameObject& root = engine->CreateObject("QueueManager");
    QueueManager& queue = root.AddComponent<QueueManager>();
    // The screen is a child of the queue's object. While it is inactive an opening runs at once;
    // while it is active openings wait.
    GameObject& screen = engine->CreateObject("Screen", &root);
    screen.AddComponent<ScreensType>().openScreenState = ScreenState::TemplateScreen2;
    screen.SetActive(false);
    std::vector<std::string> ran;
    queue.AddQueueOPenScreen({ScreenState::TemplateScreen1, [&] { ran.push_back("now"); }});
    EXPECT_EQ(ran, std::vector<std::string>{"now"});

    screen.SetActive(true);
    EXPECT_TRUE(queue.ChekScreen());
    queue.AddQueueOPenScreen({ScreenState::TemplateScreen1, [&] { ran.push_back("a"); }});
    // A second opening of a waiting kind is dropped, not swapped in: "a" runs later, "a again"
    // does not.
    queue.AddQueueOPenScreen({ScreenState::TemplateScreen1, [&] { ran.push_back("a again"); }});
    queue.AddQueueOPenScreen({ScreenState::TemplateScreen3, [&] { ran.push_back("b"); }});
    EXPECT_EQ(queue.openScreenQueue.size(), 2u) << "one waiting opening per screen kind";
    // Given a second callback, the queue runs that one and not the opening: "returned" comes ahead
    // of "a", and "chest" does not run.
    queue.AddQueueOPenScreen({ScreenState::TemplateScreen4, [&] { ran.push_back("chest"); }},
                             [&] { ran.push_back("returned"); });
    queue.ShowQueueActionScreens();
    queue.ShowQueueActionScreens();
    queue.ShowQueueActionScreens();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "returned", "a", "b"}));
}

}  // namespace
}  // namespace corvana::testing
