/*
 * Tests the season leaderboard against a simulated backend with a clock of its own. The tests log
 * in, post scores, move the backend's clock or reset the statistic, and run frames so that the
 * replies reach PlayFabLeaderboard. What a season change leaves behind is read from the
 * preferences; what the player would see is read from a fake board or from the countdown's text
 * fields. Some tests skip the backend and pass a hand-made reply straight to the result handler.
 * Times are in seconds, counted from a fixed start, so expected resets can be written as exact
 * sums.
 */
#include <gtest/gtest.h>

#include "online/OnlineFixture.h"
#include "online/TimeUntilLeaderboardReset.h"
#include "platform/Ui.h"

namespace corvana::testing {
namespace {

constexpr double kDay = 24 * 3600.0;
constexpr ServerTime kStart = 1'700'000'000.0;

/// Records what a board reply shows.
class FakeCells : public LeaderboardCells {
public:
    int cells = 100;
    bool ownCell = true;
    std::vector<LeaderboardEntry> shown;
    std::optional<LeaderboardEntry> own;
    bool ownHidden = false;
    int CellCount() const override { return cells; }
    void HideAllCells() override { shown.clear(); }
    void HideLoadingIcon() override {}
    void ShowCell(int, const LeaderboardEntry& e, const std::string&, bool) override { shown.push_back(e); }
    bool HasOwnCell() const override { return ownCell; }
    void ShowOwnHolder() override {}
    void ShowOwnCell(const LeaderboardEntry& e, const std::string&, bool) override {
        own = e;
        ownHidden = false;
    }
    void HideOwnCell() override {
        ownHidden = true;
        own.reset();
    }
};

class LeaderboardTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The league number is the last part of the statistic's name, EVENT_SCORE_3, so the two
        // must agree.
        PlayerPrefs::SetInt("LEAGUE_NUM", 3);
        manager = &AddManager();
        manager->backend().SetTime(kStart);
        // Max keeps a player's best score. The first reset comes after 2 days, the ones after that
        // 7 days apart.
        manager->backend().ConfigureStatistic("EVENT_SCORE_3", StatAggregation::Max, 7 * kDay, kStart + 2 * kDay);
    }
    PlayFabManager* manager = nullptr;
};

// A new player has no saved version, so version 1 of the board looks like a new season. Entries
// are filled up to 2, but with no score in an earlier season there is no result to show. The
// version is also written to the player's data on the backend.
TEST_F(LeaderboardTest, FirstLoginStartsASeasonWithoutResults) {
    LogIn(*manager);
    EXPECT_EQ(PlayerPrefs::GetInt("LB_VERSION"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ENTRIES_REMAINING"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("NEED_TO_START_NEW_SEASON"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SHOW_USER_SEASON_RESULTS"), 0);
    EXPECT_TRUE(Logged("User didn't play in the season"));
    EXPECT_EQ(manager->backend().PlayerUserData(PlayerPrefs::GetString("PLAYFAB_RESULT_ID"), "LB_VERSION"), "1");
    EXPECT_DOUBLE_EQ(PlayFabLeaderboard::leaderboardNextReset, kStart + 2 * kDay);
    EXPECT_FALSE(PlayFabLeaderboard::DidWeReachNextResetTimeSinceLogin());
}

TEST_F(LeaderboardTest, SeasonChangeStoresLastSeasonsResultAndRefillsEntries) {
    Backend& b = manager->backend();
    const std::string rival = b.CreatePlayer("Rival");
    // The rival's 900 puts the player second. Positions count from 0, so the stored place below is
    // 1.
    b.SetPlayerStatistic(rival, "EVENT_SCORE_3", 900);
    LogIn(*manager);
    manager->UpdateStat("EVENT_SCORE_3", 450);
    manager->UpdateStat("EVENT_SCORE_3", 300);  // the board keeps the season's best
    Frames(3);
    PlayFabLeaderboard::GetCurrentUserLeaderBoardRank("EVENT_SCORE_3", false, nullptr);
    Frames(3);
    EXPECT_EQ(PlayFabLeaderboard::currentEntry, 450);
    // Emptied, so that the 2 found later proves a refill and is not left over from the login.
    PlayerPrefs::SetInt("ENTRIES_REMAINING", 0);

    // The board resets; once the client's clock passes the reset, the poll asks again.
    b.AdvanceTime(2 * kDay + 60);
    // The client works out the time from the last server time it was given, so it has to ask again
    // before it can notice the reset.
    manager->GetTime();
    Frames(3);
    ASSERT_TRUE(PlayFabLeaderboard::DidWeReachNextResetTimeSinceLogin());
    PlayFabLeaderboard::GetCurrentUserLeaderBoardRank(PlayFabLeaderboard::CurrentEventStatName(), false, nullptr);
    Frames(6);

    EXPECT_TRUE(Logged("WE HAVE A NEW LEADERBOARD VERSION!"));
    EXPECT_EQ(PlayerPrefs::GetInt("LB_VERSION"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("ENTRIES_REMAINING"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("NEED_TO_START_NEW_SEASON"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SHOW_USER_SEASON_RESULTS"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SEASON_COMPLETED_POS"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SEASON_COMPLETED_SCORE"), 450);
    EXPECT_EQ(PlayFabLeaderboard::currentEntry, 0);
    // The old reset at 2 days plus the 7-day period.
    EXPECT_DOUBLE_EQ(PlayFabLeaderboard::leaderboardNextReset, kStart + 9 * kDay);
    EXPECT_FALSE(PlayFabLeaderboard::DidWeReachNextResetTimeSinceLogin());

    // A new version seen before the claim keeps the unclaimed result, even
    // when the player also scored in the season that just ended.
    manager->UpdateStat("EVENT_SCORE_3", 120);
    Frames(3);
    // Ends the second season by hand, without moving the clock. The 120 scored in it must not
    // replace the unclaimed 450.
    b.ResetStatistic("EVENT_SCORE_3");
    PlayerPrefs::SetInt("ENTRIES_REMAINING", 0);
    PlayFabLeaderboard::GetCurrentUserLeaderBoardRank("EVENT_SCORE_3", false, nullptr);
    Frames(6);
    EXPECT_EQ(PlayerPrefs::GetInt("LB_VERSION"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ENTRIES_REMAINING"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("SHOW_USER_SEASON_RESULTS"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SEASON_COMPLETED_POS"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SEASON_COMPLETED_SCORE"), 450);
    EXPECT_EQ(PlayerPrefs::GetInt("NEED_TO_START_NEW_SEASON"), 0);

    // Once claimed, the next season starts its cycle as usual.
    PlayerPrefs::SetInt("SHOW_USER_SEASON_RESULTS", 0);
    manager->UpdateStat("EVENT_SCORE_3", 75);
    Frames(3);
    b.ResetStatistic("EVENT_SCORE_3");
    PlayFabLeaderboard::GetCurrentUserLeaderBoardRank("EVENT_SCORE_3", false, nullptr);
    Frames(6);
    EXPECT_EQ(PlayerPrefs::GetInt("LB_VERSION"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("SHOW_USER_SEASON_RESULTS"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SEASON_COMPLETED_SCORE"), 75);
}

// With the fix set to 1 the reported reset moves one day later, and a result beyond a week drops
// by 7 days: 2 becomes 3, while 7 becomes 8 and then 1. With 2 the report is taken as it is.
TEST_F(LeaderboardTest, NextResetFix) {
    struct Case {
        const char* name;
        int fix;
        double reportedAhead;
        double expectedAhead;
    };
    const Case cases[] = {
        {"2 days, fixed", 1, 2 * kDay, 3 * kDay},
        {"7 days, fixed", 1, 7 * kDay, 1 * kDay},
        {"not fixed", 2, 2 * kDay, 2 * kDay},
    };
    // There has been no login, so the server time is put in by hand.
    manager->timeFromServer = kStart;
    manager->secondsSinceGettingTimeFromServer = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt("FIX_NEXTRESET", c.fix);
        LeaderboardResult r;
        // The reply carries the version already saved, so the handler does not take it for a
        // season change.
        r.version = PlayerPrefs::GetInt("LB_VERSION");
        r.nextReset = kStart + c.reportedAhead;
        PlayFabLeaderboard::CurrentUserLeaderBoardRankResultHandler(r, nullptr, false, "EVENT_SCORE_3");
        EXPECT_DOUBLE_EQ(PlayFabLeaderboard::leaderboardNextReset - kStart, c.expectedAhead);
    }
    // A reply without a reset keeps the last one.
    PlayFabLeaderboard::CurrentUserLeaderBoardRankResultHandler({}, nullptr, false, "EVENT_SCORE_3");
    EXPECT_DOUBLE_EQ(PlayFabLeaderboard::leaderboardNextReset - kStart, 2 * kDay);
    EXPECT_TRUE(Logged("NextReset has no value! : EVENT_SCORE_3"));
}

// This reply is used for players missing from the top list. A position of 42 would fall inside the
// 100 cells on show, so it is displayed as 105, while 250 stays as it is. A score of 0 hides the
// own cell.
TEST_F(LeaderboardTest, OwnCellFromTheOwnEntryReply) {
    struct Case {
        int position;
        int value;
        std::optional<int> shownPosition;
    };
    const Case cases[] = {{42, 10, 105}, {250, 10, 250}, {7, 0, std::nullopt}};
    auto& cells = engine->CreateObject("Board").AddComponent<FakeCells>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        LeaderboardResult r;
        r.version = 0;
        r.entries.push_back({c.position, "P", "Someone", c.value});
        PlayFabLeaderboard::CurrentUserLeaderBoardRankResultHandler(r, &cells, true, "EVENT_SCORE_3");
        if (c.shownPosition) {
            ASSERT_TRUE(cells.own.has_value());
            EXPECT_EQ(cells.own->position, *c.shownPosition);
        } else {
            EXPECT_TRUE(cells.ownHidden);
        }
    }
}

TEST_F(LeaderboardTest, TopListAsksTheOwnEntryOnlyWhenThePlayerIsMissing) {
    Backend& b = manager->backend();
    for (int i = 0; i < 5; ++i) b.SetPlayerStatistic(b.CreatePlayer("P" + std::to_string(i)), "EVENT_SCORE_3", 100 + i);
    LogIn(*manager);
    auto& cells = engine->CreateObject("Board").AddComponent<FakeCells>();
    // Three cells for five players, so the list should hold 104, 103 and 102.
    cells.cells = 3;

    // The login has already asked for the player's own entry, so calls are counted from here.
    const int asked = b.CallCount("GetLeaderboardAroundPlayer");
    PlayFabLeaderboard::GetEventLeaderboard(&cells, false, false);
    Frames(4);
    ASSERT_EQ(cells.shown.size(), 3u);
    EXPECT_EQ(cells.shown[0].value, 104);
    EXPECT_EQ(b.CallCount("GetLeaderboardAroundPlayer"), asked + 1) << "the player is not on the board";
    EXPECT_TRUE(cells.ownHidden) << "no score: the own cell stays hidden";

    manager->UpdateStat("EVENT_SCORE_3", 500);
    Frames(2);
    // With 500 the player now leads the list, and the own cell can be filled from that same reply
    // without a second request.
    PlayFabLeaderboard::GetEventLeaderboard(&cells, false, false);
    Frames(4);
    ASSERT_TRUE(cells.own.has_value());
    EXPECT_EQ(cells.own->position, 0);
    EXPECT_EQ(b.CallCount("GetLeaderboardAroundPlayer"), asked + 1);
}

TEST_F(LeaderboardTest, LoggedOutRequestsAndRefusedVersionsAreOnlyLogged) {
    PlayFabLeaderboard::GetEventLeaderboard(nullptr, false, false);
    EXPECT_TRUE(Logged("ERROR calling GetLeaderboard(): "));
    LogIn(*manager);
    // Set after the login, which would overwrite it. The request then names version 0, which the
    // backend refuses.
    PlayFabLeaderboard::leaderBoardVersion = 0;
    PlayFabLeaderboard::GetCurrentUserLeaderBoardRank("EVENT_SCORE_3", true, nullptr);
    Frames(3);
    EXPECT_TRUE(Logged("Got error getting current user leaderboard rank for EVENT_SCORE_3:"));
}

// Covers the state before any login, where there is no known reset to compare with.
TEST_F(LeaderboardTest, ResetReachedBeforeAnyReply) {
    EXPECT_FALSE(PlayFabLeaderboard::DidWeReachNextResetTimeSinceLogin());
    engine->RunFor(10.5f);
    EXPECT_TRUE(PlayFabLeaderboard::DidWeReachNextResetTimeSinceLogin())
        << "with no server time yet, true once more than 10 s were counted";
}

struct DisableProbe : Component {
    int disabled = 0;
    DisableProbe() { OnMessage("DisableButton", [this] { ++disabled; }); }
};

// The season counts as over 300 seconds before the board's real reset, which is why the rows add
// 300: 300 + 5 h 3 min 9 s shows 05:03:09, and 299 is already over.
TEST_F(LeaderboardTest, CountdownToTheSeasonsEnd) {
    GameObject& root = engine->CreateObject("Countdown");
    // Kept inactive while the fields are filled in, because the countdown refreshes as soon as it
    // is shown.
    root.SetActive(false);
    auto& countdown = root.AddComponent<TimeUntilLeaderboardReset>();
    const auto field = [&](const char* name) -> Text& { return engine->CreateObject(name, &root).AddComponent<Text>(); };
    countdown.days = field("Days");
    countdown.hours = field("Hours");
    countdown.minutes = field("Minutes");
    countdown.hrMinSec = field("Time");
    countdown.label = field("Label");
    countdown.labelText = "天后结束";
    countdown.labelForZeroDaysText = "今日结束";
    // With no whole day left the number disappears and the label changes to the text for the last
    // day.
    countdown.hideDaysIfZero = true;
    GameObject& over = engine->CreateObject("Over", &root);
    countdown.objectToShowWhenLeaderboardIsOver = over;
    GameObject& play = engine->CreateObject("PlayButton");
    auto& probe = play.AddComponent<DisableProbe>();
    countdown.playButton = play;
    manager->timeFromServer = kStart;
    manager->secondsSinceGettingTimeFromServer = 0;

    struct Case {
        const char* name;
        double resetAhead;  // 0: no reset known yet
        const char* days;
        const char* hrMinSec;
        const char* label;
        bool over;
    };
    const Case cases[] = {
        {"before any reply", 0, "", "", "", false},
        {"0 days 5:03:09", 300 + 5 * 3600 + 3 * 60 + 9, "", "05:03:09", "今日结束", false},
        {"2 days", 300 + 2 * kDay + 61, "2", "00:01:01", "天后结束", false},
        {"ends 300 s before the reset", 299, "", "00:00:00", "今日结束", true},
        {"long over", -3 * kDay, "", "00:00:00", "今日结束", true},
    };
    int disables = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A stored reset of 0 means that none is known yet, and the countdown then leaves its
        // texts blank.
        PlayFabLeaderboard::leaderboardNextReset = c.resetAhead == 0 ? 0 : kStart + c.resetAhead;
        // Set to the opposite of what is expected, so the check can pass only if the refresh
        // changed it.
        over.SetActive(!c.over);
        root.SetActive(true);  // refreshes when shown
        EXPECT_EQ(countdown.days->text, c.days);
        EXPECT_EQ(countdown.hrMinSec->text, c.hrMinSec);
        EXPECT_EQ(countdown.label->text, c.label);
        if (c.resetAhead != 0) {
            EXPECT_EQ(over.activeSelf(), c.over);
            EXPECT_EQ(countdown.hours->text.front() != '-', true) << "never a negative part";
        }
        // The probe adds up over the whole table, so the expected count grows by one for each row
        // that is over.
        if (c.over) ++disables;
        EXPECT_EQ(probe.disabled, disables);
        // Hidden again, because showing it is what triggers the refresh for the next row.
        root.SetActive(false);
    }

    // It ticks once a second of fixed steps, and blanks the time on resume.
    PlayFabLeaderboard::leaderboardNextReset = kStart + 300 + 10;
    root.SetActive(true);
    EXPECT_EQ(countdown.hrMinSec->text, "00:00:10");
    engine->RunFor(0.9f);
    EXPECT_EQ(countdown.hrMinSec->text, "00:00:10");
    engine->RunFor(0.2f);
    // After 0.9 + 0.2 = 1.1 seconds 8.9 are left, and the part below a second is cut off.
    EXPECT_EQ(countdown.hrMinSec->text, "00:00:08") << "a second and a bit of server time later";
    engine->SendApplicationPause(false);
    EXPECT_EQ(countdown.hrMinSec->text, "");
}

}  // namespace
}  // namespace corvana::testing
