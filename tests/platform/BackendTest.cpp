/*
 * Runs the player service against a database file in a scratch directory, with a headless engine
 * whose frames deliver the replies. The tests issue a call, step frames until a callback fires and
 * then check the value or the error code. State that must persist is tested by destroying one
 * Backend and opening another on the same path. Later tests damage the file, put a directory in
 * its place or restart the engine in another mode, and check that a failure reaches the caller as
 * an error and leaves the stored data alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "platform/Backend.h"
#include "platform/Engine.h"

namespace corvana {
namespace {

// In seconds, like ServerTime, so the two can be added directly.
constexpr double kDay = 24 * 3600.0;
constexpr ServerTime kStart = 1'700'000'000.0;

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("corvana-backend-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, as a leftover account
        // would upset the account counts.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine.emplace(EngineConfig{.headless = true});
    }
    void TearDown() override {
        // The engine goes before the directory, since some tests hand it this directory as its
        // data directory.
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    std::string DbPath() const { return Backend::DefaultPath(dir.string()); }
    /// Logs a client in and runs frames until it is.
    void LogIn(Backend& b, const std::string& id) {
        b.SetTitleId("C0B5");
        b.LoginWithDeviceId(DeviceIdKind::Custom, "C0B5", id, true, {}, {});
        // The limit of five frames turns a lost reply into a failed assertion instead of an
        // endless loop.
        for (int i = 0; i < 5 && !b.IsClientLoggedIn(); ++i) engine->Frame(1 / 60.f);
        ASSERT_TRUE(b.IsClientLoggedIn());
    }
    // Turns a callback call into a return value by passing in two callbacks and running frames
    // until a value arrives. An error does not end the loop early: the remaining frames run, the
    // result is empty and the error goes to the pointer if there is one. The callbacks write to
    // locals of this call, so the reply delay has to stay within the given frames. Callers must
    // name T, which cannot be deduced from a lambda.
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
        // The inner scope closes this client, so the next one can know the account only from the
        // file.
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
    // With creation turned off, an unknown id is an error and adds no account, so the count stays
    // at the one made for id-1.
    auto none = Await<LoginResult>(
        [&](auto ok, auto err) { b.LoginWithDeviceId(DeviceIdKind::Custom, "C0B5", "id-2", false, ok, err); }, &error);
    EXPECT_FALSE(none);
    EXPECT_EQ(error.code, Backend::kErrorAccountNotFound);
    EXPECT_EQ(b.AccountCount(), 1);
}

TEST_F(BackendTest, RepliesComeLaterAndScriptedFaultsApply) {
    Backend b(DbPath());
    LogIn(b, "id-1");
    // With a delay of 3 the reply is absent after frames one and two and arrives in the third.
    b.SetReplyDelayFrames(3);
    std::optional<ServerTime> t;
    b.GetTime([&](ServerTime v) { t = v; }, {});
    engine->Frame(1 / 60.f);
    engine->Frame(1 / 60.f);
    EXPECT_FALSE(t);
    engine->Frame(1 / 60.f);
    EXPECT_TRUE(t);

    // Back to one frame, well within the five that Await waits.
    b.SetReplyDelayFrames(1);
    // The scripted fault is used up by one call: the first GetTime below gets 1123 and the next
    // one succeeds.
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
        // The client dies before a frame has run, so its reply is still pending. Neither callback
        // may run after that, and both set the same flag to show it.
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
    // Keeps the highest score and resets weekly, with the first reset one day after the start.
    b.ConfigureStatistic("EVENT_SCORE_2", StatAggregation::Max, 7 * kDay, kStart + kDay);
    LogIn(b, "me");
    const std::string rival = b.CreatePlayer("Rival");
    b.SetPlayerStatistic(rival, "EVENT_SCORE_2", 70);
    b.UpdatePlayerStatistics({{"EVENT_SCORE_2", 50}}, {}, {});
    // The lower score must not replace the 50 already sent.
    b.UpdatePlayerStatistics({{"EVENT_SCORE_2", 20}}, {}, {});
    engine->Frame(1 / 60.f);

    // Without a version the current one is read, where Rival's 70 ranks above the player's 50.
    auto top = Await<LeaderboardResult>([&](auto ok, auto err) { b.GetLeaderboard("EVENT_SCORE_2", 0, 10, std::nullopt, ok, err); });
    ASSERT_TRUE(top);
    ASSERT_EQ(top->entries.size(), 2u);
    EXPECT_EQ(top->entries[0].displayName, "Rival");
    EXPECT_EQ(top->entries[1].value, 50) << "the best score is kept";
    EXPECT_EQ(top->version, 1);
    EXPECT_EQ(top->nextReset, kStart + kDay);

    b.AdvanceTime(8 * kDay + 1);  // two resets fell due meanwhile
    // At day 8 plus one second the resets of day 1 and day 8 have both passed, so version 1 has
    // become 3 and the next reset is on day 15.
    EXPECT_EQ(b.StatisticVersion("EVENT_SCORE_2"), 3);
    auto mine = Await<LeaderboardResult>([&](auto ok, auto err) { b.GetLeaderboardAroundPlayer("EVENT_SCORE_2", "", 1, std::nullopt, ok, err); });
    ASSERT_TRUE(mine);
    // A player with no score in the current version still gets a row, with value 0, and not an
    // empty board.
    ASSERT_EQ(mine->entries.size(), 1u);
    EXPECT_EQ(mine->entries[0].value, 0) << "no score yet in the new season";
    EXPECT_EQ(mine->nextReset, kStart + 15 * kDay);
    // Version 1 is over but can still be read by number. Positions count from 0, so second place
    // behind Rival is 1.
    auto old = Await<LeaderboardResult>([&](auto ok, auto err) { b.GetLeaderboardAroundPlayer("EVENT_SCORE_2", "", 1, 1, ok, err); });
    ASSERT_TRUE(old);
    EXPECT_EQ(old->entries[0].position, 1);
    EXPECT_EQ(old->entries[0].value, 50);

    BackendError error;
    EXPECT_FALSE(Await<LeaderboardResult>(
        [&](auto ok, auto err) { b.GetLeaderboardAroundPlayer("EVENT_SCORE_2", "", 1, -1, ok, err); }, &error));
    EXPECT_EQ(error.code, Backend::kErrorStatisticVersionInvalid);
}

/// Sends one user-data pair and runs frames until the reply; the error, if any.
std::optional<BackendError> SendUserData(Backend& b, Engine& engine, const std::string& key, const std::string& value) {
    // Both callbacks set this flag, so the loop stops on either outcome, while the error is filled
    // in only on failure.
    bool done = false;
    std::optional<BackendError> failed;
    b.UpdateUserData({{key, value}}, [&] { done = true; }, [&](const BackendError& e) {
        failed = e;
        done = true;
    });
    for (int i = 0; i < 5 && !done; ++i) engine.Frame(1 / 60.f);
    return failed;
}

// Lists the files whose names start with the prefix for set-aside databases. SQLite's write-ahead
// log has the suffix -wal and is skipped, so a log moved along with its database does not count as
// a second copy.
std::vector<std::string> CorruptCopies(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("backend.sqlite3.corrupt-", 0) == 0 &&
            e.path().string().find("-wal") == std::string::npos)
            out.push_back(e.path().string());
    return out;
}

// A bad file once gave every later login a new player id and reported every
// upload as done. Proven corruption is moved aside, each time under a name of
// its own, and the service starts over beside it.
TEST_F(BackendTest, ACorruptFileIsKeptAsideAndTheServiceStartsOver) {
    for (const char* bytes : {"not a database", "not one either"}) {
        // The second round overwrites the working database that the first one left. The temporary
        // stream closes at the end of the statement, so the bytes are in the file before the
        // client opens it.
        std::ofstream(DbPath(), std::ios::binary | std::ios::trunc) << bytes;
        Backend b(DbPath());
        LogIn(b, "id-1");
        EXPECT_FALSE(SendUserData(b, *engine, "NUM_WINS", "3"));
    }
    // Directory order is unspecified, so the contents are compared as a set. Finding both texts
    // shows that the second copy did not replace the first.
    std::set<std::string> kept;
    for (const auto& c : CorruptCopies(dir)) {
        std::ifstream in(c, std::ios::binary);
        kept.insert(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    EXPECT_EQ(kept, (std::set<std::string>{"not a database", "not one either"}));
}

// A failed write is an error reply, never a success with nothing saved: here
// the file is read-only to this run (another run of the game holds the data).
TEST_F(BackendTest, WritesThatCannotBeStoredFailAndNoAccountIsInvented) {
    std::string player;
    {
        Backend b(DbPath());
        LogIn(b, "id-1");
        player = b.PlayerIdForLogin(DeviceIdKind::Custom, "id-1");
        ASSERT_FALSE(SendUserData(b, *engine, "NUM_WINS", "3"));
    }
    // The read-only mode is given at construction, so this run needs a new engine. The account and
    // the value 3 are already on disk from the block above.
    engine.reset();
    engine.emplace(EngineConfig{.headless = true, .dataDir = dir.string(), .readOnlyData = true});
    Backend b(DbPath());
    // Logging in to an existing account still works when nothing can be written.
    LogIn(b, "id-1");
    auto failed = SendUserData(b, *engine, "NUM_WINS", "9");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, Backend::kErrorInternal);
    EXPECT_EQ(b.PlayerUserData(player, "NUM_WINS"), "3");

    BackendError error;
    // Creation is allowed by the call but cannot be stored, so it must fail and not hand out a
    // player id that the next run would not know.
    EXPECT_FALSE(Await<LoginResult>(
        [&](auto ok, auto err) { b.LoginWithDeviceId(DeviceIdKind::Custom, "C0B5", "id-2", true, ok, err); }, &error));
    EXPECT_EQ(error.code, Backend::kErrorInternal);
    EXPECT_EQ(b.AccountCount(), 1);
}

TEST_F(BackendTest, AFileThatCannotBeReadLeavesTheServiceUnavailable) {
    std::filesystem::create_directories(DbPath());  // nothing SQLite can open
    Backend b(DbPath());
    b.SetTitleId("C0B5");
    BackendError error;
    EXPECT_FALSE(Await<LoginResult>(
        [&](auto ok, auto err) { b.LoginWithDeviceId(DeviceIdKind::Custom, "C0B5", "id-1", true, ok, err); }, &error));
    EXPECT_EQ(error.code, Backend::kErrorServiceUnavailable);
    // Failing to open is no proof of corruption, so whatever is at the path stays there and no
    // copy is set aside.
    EXPECT_TRUE(std::filesystem::is_directory(DbPath()));
    EXPECT_TRUE(CorruptCopies(dir).empty());
}

// What the computer wins for the user's side in an autoplay run stays off the account.
TEST_F(BackendTest, AnAutoplayRunUploadsNothing) {
    engine.reset();
    engine.emplace(EngineConfig{.headless = true, .dataDir = dir.string(), .autoplay = true});
    Backend b(DbPath());
    LogIn(b, "id-1");
    const std::string player = b.PlayerIdForLogin(DeviceIdKind::Custom, "id-1");
    auto failed = SendUserData(b, *engine, "NUM_WINS", "12");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, Backend::kErrorUploadsOff);
    std::optional<BackendError> statError;
    b.UpdatePlayerStatistics({{"EVENT_SCORE_1", 40}}, {}, [&](const BackendError& e) { statError = e; });
    for (int i = 0; i < 3; ++i) engine->Frame(1 / 60.f);
    ASSERT_TRUE(statError);
    EXPECT_EQ(statError->code, Backend::kErrorUploadsOff);
    // The store is checked as well as the reply, as an error alone would not show that nothing was
    // written.
    EXPECT_FALSE(b.PlayerUserData(player, "NUM_WINS"));
    EXPECT_FALSE(b.PlayerStatistic(player, "EVENT_SCORE_1"));
}

}  // namespace
}  // namespace corvana
