#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Backend.h"
#include "platform/Engine.h"

namespace corvana {
namespace {

constexpr double kDay = 24 * 3600.0;
constexpr ServerTime kStart = 1'700'000'000.0;

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("corvana-backend-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine.emplace(EngineConfig{.headless = true});
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    std::string DbPath() const { return Backend::DefaultPath(dir.string()); }
    /// Logs a client in and runs frames until it is.
    void LogIn(Backend& b, const std::string& id) {
        b.SetTitleId("C0B5");
        b.LoginWithDeviceId(DeviceIdKind::Custom, "C0B5", id, true, {}, {});
        for (int i = 0; i < 5 && !b.IsClientLoggedIn(); ++i) engine->Frame(1 / 60.f);
        ASSERT_TRUE(b.IsClientLoggedIn());
    }
    template <class T>
    std::optional<T> Await(std::function<void(Backend::Success<T>, Backend::Failure)> call,
                           BackendError* error = nullptr, int frames = 5) {
        std::optional<T> out;
        call([&](const T& v) { out = v; }, [&](const BackendError& e) { if (error) *error = e; });
        for (int i = 0; i < frames && !out; ++i) engine->Frame(1 / 60.f);
        return out;
    }
    std::filesystem::path dir;
    std::optional<Engine> engine;
};

TEST_F(BackendTest, AccountsOutliveTheClientAndUnknownLoginsNeedCreation) {
    std::string first;
    {
        Backend b(DbPath());
        b.SetTitleId("C0B5");
        auto r = Await<LoginResult>([&](auto ok, auto err) { b.LoginWithDeviceId(DeviceIdKind::Custom, "C0B5", "id-1", true, ok, err); });
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->newlyCreated);
        first = r->playerId;
    }
    Backend b(DbPath());
    b.SetTitleId("C0B5");
    auto again = Await<LoginResult>([&](auto ok, auto err) { b.LoginWithDeviceId(DeviceIdKind::Custom, "C0B5", "id-1", true, ok, err); });
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->newlyCreated);
    EXPECT_EQ(again->playerId, first);

    BackendError error;
    auto none = Await<LoginResult>(
        [&](auto ok, auto err) { b.LoginWithDeviceId(DeviceIdKind::Custom, "C0B5", "id-2", false, ok, err); }, &error);
    EXPECT_FALSE(none);
    EXPECT_EQ(error.code, Backend::kErrorAccountNotFound);
    EXPECT_EQ(b.AccountCount(), 1);
}

TEST_F(BackendTest, RepliesComeLaterAndScriptedFaultsApply) {
    Backend b(DbPath());
    LogIn(b, "id-1");
    b.SetReplyDelayFrames(3);
    std::optional<ServerTime> t;
    b.GetTime([&](ServerTime v) { t = v; }, {});
    engine->Frame(1 / 60.f);
    engine->Frame(1 / 60.f);
    EXPECT_FALSE(t);
    engine->Frame(1 / 60.f);
    EXPECT_TRUE(t);

    b.SetReplyDelayFrames(1);
    b.FailNextCall("GetTime", {1123, "Service unavailable", ""});
    BackendError error;
    EXPECT_FALSE(Await<ServerTime>([&](auto ok, auto err) { b.GetTime(ok, err); }, &error));
    EXPECT_EQ(error.code, 1123);
    EXPECT_TRUE(Await<ServerTime>([&](auto ok, auto err) { b.GetTime(ok, err); }));
    b.SetOffline(true);
    EXPECT_FALSE(Await<ServerTime>([&](auto ok, auto err) { b.GetTime(ok, err); }, &error));
    EXPECT_EQ(error.code, Backend::kErrorConnection);
}

TEST_F(BackendTest, ReplyAfterTheClientIsGoneIsDropped) {
    bool called = false;
    {
        Backend b(DbPath());
        b.SetTitleId("C0B5");
        b.LoginWithDeviceId(DeviceIdKind::Custom, "C0B5", "id-1", true, [&](const LoginResult&) { called = true; },
                            [&](const BackendError&) { called = true; });
    }
    engine->Frame(1 / 60.f);
    engine->Frame(1 / 60.f);
    EXPECT_FALSE(called);
}

TEST_F(BackendTest, StatisticsResetIntoNewVersionsOnTheClock) {
    Backend b(DbPath());
    b.SetTime(kStart);
    b.ConfigureStatistic("EVENT_SCORE_2", StatAggregation::Max, 7 * kDay, kStart + kDay);
    LogIn(b, "me");
    const std::string rival = b.CreatePlayer("Rival");
    b.SetPlayerStatistic(rival, "EVENT_SCORE_2", 70);
    b.UpdatePlayerStatistics({{"EVENT_SCORE_2", 50}}, {}, {});
    b.UpdatePlayerStatistics({{"EVENT_SCORE_2", 20}}, {}, {});
    engine->Frame(1 / 60.f);

    auto top = Await<LeaderboardResult>([&](auto ok, auto err) { b.GetLeaderboard("EVENT_SCORE_2", 0, 10, std::nullopt, ok, err); });
    ASSERT_TRUE(top);
    ASSERT_EQ(top->entries.size(), 2u);
    EXPECT_EQ(top->entries[0].displayName, "Rival");
    EXPECT_EQ(top->entries[1].value, 50) << "the best score is kept";
    EXPECT_EQ(top->version, 1);
    EXPECT_EQ(top->nextReset, kStart + kDay);

    b.AdvanceTime(8 * kDay + 1);  // two resets fell due meanwhile
    EXPECT_EQ(b.StatisticVersion("EVENT_SCORE_2"), 3);
    auto mine = Await<LeaderboardResult>([&](auto ok, auto err) { b.GetLeaderboardAroundPlayer("EVENT_SCORE_2", "", 1, std::nullopt, ok, err); });
    ASSERT_TRUE(mine);
    ASSERT_EQ(mine->entries.size(), 1u);
    EXPECT_EQ(mine->entries[0].value, 0) << "no score yet in the new season";
    EXPECT_EQ(mine->nextReset, kStart + 15 * kDay);
    auto old = Await<LeaderboardResult>([&](auto ok, auto err) { b.GetLeaderboardAroundPlayer("EVENT_SCORE_2", "", 1, 1, ok, err); });
    ASSERT_TRUE(old);
    EXPECT_EQ(old->entries[0].position, 1);
    EXPECT_EQ(old->entries[0].value, 50);

    BackendError error;
    EXPECT_FALSE(Await<LeaderboardResult>(
        [&](auto ok, auto err) { b.GetLeaderboardAroundPlayer("EVENT_SCORE_2", "", 1, -1, ok, err); }, &error));
    EXPECT_EQ(error.code, Backend::kErrorStatisticVersionInvalid);
}

}  // namespace
}  // namespace corvana
