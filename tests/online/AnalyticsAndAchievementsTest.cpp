/*
 * Tests the analytics log and the achievements, both of which leave files in the test's data
 * directory. Events pass through EventContrl or SdkController to a sink that keeps them in memory
 * and appends them to analytics.jsonl. Achievements go through AchievementsManager to the games
 * service, which takes them only while the player is signed in and stores them in
 * games_service.json. Signing in completes some frames after the request, so the tests run frames
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "online/AchievementsManager.h"
#include "online/OnlineFixture.h"

namespace corvana::testing {
namespace {

using AnalyticsTest = OnlineTest;

// Six calls give five lines: the event named bogus with a level is dropped, while start becomes
// level_start with the number written as a string. Attributes keep the order in which they were
// given.
TEST_F(AnalyticsTest, EventsAreAppendedInOrderOneJsonObjectPerLine) {
    EventContrl::Event("app_loading_show");
    SdkController::VedioEvent("double_mfzs");
    EventContrl::Event("self_inGame", {{"match_id", "新手杯_决赛"}, {"complete", "1"}, {"score", "-1,204"}});
    EventContrl::Event("start", 3);
    EventContrl::Event("bogus", 3);
    EventContrl::Event("self_store", {{"buy_id", std::string("bad\xff") + "text"}});

    const std::vector<std::string> expected = {
        R"({"event":"app_loading_show","attrs":{}})",
        R"({"event":"ad_video_ready","attrs":{"ad_pos":"double_mfzs"}})",
        R"({"event":"self_inGame","attrs":{"match_id":"新手杯_决赛","complete":"1","score":"-1,204"}})",
        R"({"event":"level_start","attrs":{"level":"3"}})",
    };
    const auto lines = FileLines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 5u);
    // Covers the first four lines. The fifth is parsed instead, because its text depends on what
    // replaces the invalid byte.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next check
    // can report.
    const auto last = nlohmann::json::parse(lines[4], nullptr, false);
    ASSERT_FALSE(last.is_discarded()) << "invalid UTF-8 is replaced, the line stays valid JSON";
    EXPECT_EQ(last["event"], "self_store");
    EXPECT_EQ(AnalyticsSink::Events().size(), 5u);
}

// The flags are strings, \"0\" and \"1\", not numbers. The fresh values come from the reset in the
// fixture's SetUp.
TEST_F(AnalyticsTest, MatchContextStartsFreshAndSupplyFlagsReset) {
    auto& c = EventContrl::context();
    EXPECT_EQ(c.event_inway, "0");
    EXPECT_EQ(c.eventmatch_id, "");
    c.chalks_id = "1";
    c.drinks_id = "1";
    EventContrl::ResetSupplyFlags();
    EXPECT_EQ(c.chalks_id, "0");
    EXPECT_EQ(c.drinks_id, "0");
}

class AchievementsTest : public OnlineTest {
protected:
    void SignIn() {
        SocialPlatform::Instance().LogIn();
        ASSERT_TRUE(FramesUntil([] { return SocialPlatform::Instance().IsLoggedIn(); }));
    }
    // Asks for each number from 1 to 30, so a test compares the whole set and also notices an
    // achievement that should not be there.
    static std::set<int> UnlockedNumbers() {
        std::set<int> out;
        for (int n = 1; n <= 30; ++n)
            if (GamesService::Instance().IsUnlocked(AchievementsManager::AchievementId(n))) out.insert(n);
        return out;
    }
};

// The last row has the longest streak, 25, and unlocks nothing because the game was lost.
TEST_F(AchievementsTest, CompletedGameUnlocks) {
    struct Case {
        const char* name;
        bool won;
        int round;
        MatchCounters counters;
        int winStreak;
        std::set<int> expected;
    };
    const Case cases[] = {
        {"round 3 shut-out with 7 steals", true, 3, {9, 6, 1, 0, 0, 7, 120, 13, 0}, 1, {8, 15, 11, 5, 1}},
        {"four double-digit categories", false, 1, {20, 10, 0, 10, 10, 10, 200, 20, 30}, 0, {8, 9, 10, 11, 13, 15, 16, 17}},
        {"two double-digit categories", false, 1, {20, 10, 0, 10, 0, 0, 200, 20, 30}, 0, {9, 11, 12, 16}},
        {"won without a shot", true, 2, {0, 0, 0, 0, 0, 0, 35, 0, 2}, 20, {4, 6, 7, 18, 20, 29}},
        {"lost with a long streak", false, 3, {5, 1, 0, 0, 0, 0, 30, 2, 9}, 25, {}},
    };
    SignIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the service clears just its memory; the record on disk has to go too, or
        // unlocks from the row before would be loaded again. The sign-in is also reset and
        // repeated for each row.
        GamesService::Reset();
        std::filesystem::remove(dir / "games_service.json");
        SocialPlatform::Reset();
        SignIn();
        // The streak is read from the preferences and not passed in, so it must be stored before
        // the call.
        PlayerPrefs::SetInt("WIN_STREAK", c.winStreak);
        AchievementsManager::Instance().CompletedGame(c.won, c.round, c.counters);
        EXPECT_EQ(UnlockedNumbers(), c.expected);
    }
}

// The report made while signed out is lost, not kept for later. Opened bags are different: they
// are counted in the preferences even without a sign-in.
TEST_F(AchievementsTest, SignedOutReportsAreDroppedAndUnlocksPersist) {
    AchievementsManager::Instance().FullyUpgradedPlayer();
    EXPECT_TRUE(UnlockedNumbers().empty());
    AchievementsManager::Instance().OpenedBag();
    AchievementsManager::Instance().OpenedBag();
    EXPECT_EQ(PlayerPrefs::GetInt("NUM_BAGS_OPENED"), 2);

    SocialPlatform::Instance().LogIn();
    SocialPlatform::Instance().LogIn();
    EXPECT_EQ(GamesService::Instance().SignInRequests(), 1) << "a pending sign-in is not asked twice";
    ASSERT_TRUE(FramesUntil([] { return SocialPlatform::Instance().IsLoggedIn(); }));
    EXPECT_FALSE(SocialPlatform::Instance().standby);
    EXPECT_EQ(PlayerPrefs::GetInt("LAST_SOCIALPLATFORM_LOGIN_FAILED"), 0);
    AchievementsManager::Instance().FullyUpgradedPlayer();
    // Drops what the service holds in memory, so the set below can come from nowhere but the saved
    // file.
    GamesService::Reset();
    EXPECT_EQ(UnlockedNumbers(), std::set<int>{30});
}

// The first request is refused, and showing the achievements makes the second.
TEST_F(AchievementsTest, FailedSignInAndCorruptStore) {
    GamesService::Instance().SetSignInSucceeds(false);
    SocialPlatform::Instance().LogIn();
    Frames(3);
    EXPECT_FALSE(SocialPlatform::Instance().IsLoggedIn());
    EXPECT_EQ(PlayerPrefs::GetInt("LAST_SOCIALPLATFORM_LOGIN_FAILED"), 1);
    SocialPlatform::Instance().ShowAchievements();
    EXPECT_EQ(GamesService::Instance().SignInRequests(), 2) << "signed out, the screen asks to sign in instead";

    GamesService::Reset();
    // The temporary stream is closed at the end of this statement, so the cut-off record is on
    // disk before the service reads it. A record that cannot be parsed counts as empty, is logged
    // and disappears from its place.
    std::ofstream(dir / "games_service.json") << "{\"unlocked\": [\"x\"";
    EXPECT_TRUE(GamesService::Instance().Unlocked().empty());
    EXPECT_TRUE(Logged("is not a valid record"));
    EXPECT_FALSE(std::filesystem::exists(dir / "games_service.json"));
}

}  // namespace
}  // namespace corvana::testing
