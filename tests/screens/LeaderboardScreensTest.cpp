#include <gtest/gtest.h>

#include "online/OnlineFixture.h"
#include "platform/Ui.h"
#include "career/Tournament.h"
#include "screens/career/TournamentView.h"
#include "screens/online/LeaderboardEntries.h"
#include "screens/online/LeaderboardEntry.h"
#include "screens/online/LeaderboardPanel.h"
#include "screens/online/PrevWinnersPanel.h"
#include "shell/Scenes.h"
#include "state/TabChanger.h"
#include "support/UiDriver.h"

namespace corvana::testing {
namespace {

using Cell = leaderboard::LeaderboardEntry;

// Positions count from zero and the shown rank is one higher with a thousands comma, so 1233 reads
// "1,234". A nameless player is shown by the last seven characters of the id, so 0123456789AB
// gives PLAYER_56789AB, while the nine-character id in the last row leaves the name empty.
TEST(LeaderboardCell, ShowsRankBadgeNameAndScoreOrHides) {
    Engine engine{EngineConfig{true, "", 1}};
    Canvas& canvas = CreateCanvas(engine, "Canvas");
    LeaderboardEntries& list = BuildLeaderboardList(engine, canvas.gameObject(), 1, false, false);
    Cell& cell = *list.entries[0].Get();
    const struct {
        int pos;
        const char* name;
        const char* id;
        const char* rank;
        const char* shownName;
        Color badge;
    } cases[] = {
        {0, "SKY WOLVES", "A1", "1", "SKY WOLVES", Color::RGB(231, 193, 60)},
        {1, "B", "A2", "2", "B", Color::RGB(146, 146, 146)},
        {2, "C", "A3", "3", "C", Color::RGB(255, 96, 24)},
        {3, "D", "A4", "4", "D", Color::RGB(195, 195, 195)},
        {1233, "", "0123456789AB", "1,234", "PLAYER_56789AB", Color::RGB(195, 195, 195)},
        {5, "", "012345678", "6", "", Color::RGB(195, 195, 195)},
    };
    for (const auto& c : cases) {
        // None of the table's ids equals "OWN", the current user's id, so these rows must keep the
        // plain background.
        cell.UpdateDisplay(c.pos, c.name, 12345, c.id, "OWN", false);
        EXPECT_TRUE(cell.gameObject().activeSelf()) << c.id;
        EXPECT_EQ(cell.rankNum->text, c.rank) << c.id;
        EXPECT_EQ(cell.displayName->text, c.shownName) << c.id;
        EXPECT_EQ(cell.statAmount->text, "12,345") << c.id;
        EXPECT_EQ(cell.rankHolder->color, c.badge) << c.id;
        EXPECT_EQ(cell.bg->color, cell.bgColor) << c.id;
    }
    // Here the row's id matches the current user's, which is what switches to the highlighted
    // background.
    cell.UpdateDisplay(0, "ME", 1, "OWN", "OWN", false);
    EXPECT_TRUE(cell.isCurrentUser);
    EXPECT_EQ(cell.bg->color, cell.bgColorCurrentUser);
    cell.UpdateDisplay(-1, Cell::HIDE_NAME, -1, "", "", false);
    EXPECT_FALSE(cell.gameObject().activeSelf());
    EXPECT_EQ(cell.displayName->text, "ME") << "a hidden row keeps what it showed";
}

// The panel against the back-end stand-in: rivals and the player on the live
// event's board, read through the real leaderboard requests.
class LeaderboardScreens : public OnlineTest {
protected:
    PlayFabManager* manager = nullptr;
    std::string stat;

    // The league number is part of the statistic's name: 3 gives EVENT_SCORE_3. The two must
    // agree, or the scores would land on a board the panel doesn't read.
    void SetUp() override {
        OnlineTest::SetUp();
        PlayerPrefs::SetInt("LEAGUE_NUM", 3);
        stat = "EVENT_SCORE_3";
        manager = &AddManager();
        LogIn(*manager);
    }
    // Writes straight to the back end, with a newly created player for each pair. An empty name is
    // allowed and gives a rival who is shown by id.
    void Rivals(std::initializer_list<std::pair<const char*, int>> rivals) {
        Backend& b = manager->backend();
        for (auto [name, score] : rivals) b.SetPlayerStatistic(b.CreatePlayer(name), stat, score);
    }
    // Builds a new canvas and panel at each call, so a test that wants to reopen its panel toggles
    // the active flag instead. The six frames give the requests sent on opening time to be
    // answered.
    LeaderboardPanel& OpenPanel() {
        Canvas& canvas = CreateCanvas(*engine, "MenuCanvas");
        LeaderboardPanel& panel = BuildLeaderboardPanel(*engine, canvas.gameObject());
        panel.gameObject().SetActive(true);
        Frames(6);
        return panel;
    }
    // Hidden rows keep their old text, so the active flag decides what counts as shown. It is the
    // row's own flag: a switched-off parent doesn't empty the result. Names come in row order, top
    // rank first.
    static std::vector<std::string> ShownNames(LeaderboardEntries& list) {
        std::vector<std::string> names;
        for (auto& e : list.entries)
            if (Cell* c = e.Get(); c && c->gameObject().activeSelf()) names.push_back(c->displayName->text);
        return names;
    }
};

// The scores sort as 900, 700, 600 and 500, so the player's 600 is third, at index 2, and the
// nameless rival comes last, at index 3.
TEST_F(LeaderboardScreens, CurrentSeasonListsTheBoardAndTheOwnRowFriendsNothing) {
    Rivals({{"SKY WOLVES", 900}, {"RIVER KINGS", 700}, {"", 500}});
    // The player's own score goes through the manager, not directly to the back end as the rivals'
    // do, and the frames let it arrive before the panel asks for the board.
    manager->UpdateStat(stat, 600);
    Frames(3);
    LeaderboardPanel& panel = OpenPanel();
    LeaderboardEntries& list = *panel.leaderboardEntries.Get();
    const std::string own = PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
    const std::vector<std::string> names = ShownNames(list);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "SKY WOLVES");
    EXPECT_EQ(names[1], "RIVER KINGS");
    EXPECT_EQ(names[3].rfind("PLAYER_", 0), 0u) << "a rival without a name shows its id's end";
    EXPECT_TRUE(list.entries[2]->isCurrentUser);
    EXPECT_FALSE(list.loadingIcon->activeSelf());
    Cell& ownRow = *list.currentUserEntry.Get();
    EXPECT_TRUE(ownRow.gameObject().activeInHierarchy());
    EXPECT_EQ(ownRow.rankNum->text, "3");
    EXPECT_EQ(ownRow.statAmount->text, "600");

    UiDriver ui(*engine);
    // Counted before the click, so the comparison below catches any board request the friends view
    // would send.
    const int requests = manager->backend().CallCount("GetLeaderboard");
    ASSERT_TRUE(ui.Click("好友")) << ui.lastError();
    EXPECT_TRUE(ShownNames(list).empty());
    EXPECT_FALSE(ownRow.gameObject().activeInHierarchy());
    EXPECT_TRUE(panel.friendsNote->activeSelf());
    EXPECT_FALSE(list.emptyNote->activeInHierarchy()) << "one note at a time";
    EXPECT_EQ(panel.tabs[1]->color, panel.tabSelectedColor);
    EXPECT_EQ(manager->backend().CallCount("GetLeaderboard"), requests) << "the friends view asks for nothing";

    ASSERT_TRUE(ui.Click("全球排名")) << ui.lastError();
    Frames(4);
    EXPECT_EQ(ShownNames(list).size(), 4u);
    EXPECT_FALSE(panel.friendsNote->activeSelf());
    EXPECT_FALSE(list.emptyNote->activeInHierarchy());

    // A request that fails says the board is empty instead of spinning for ever.
    manager->backend().FailNextCall("GetLeaderboard", {Backend::kErrorConnection, "offline", ""});
    // The failure is armed before this click because the click sends the request it applies to.
    // The spinner must stop and the empty note appear even though no rows came back.
    ASSERT_TRUE(ui.Click("上赛季")) << ui.lastError();
    Frames(4);
    EXPECT_FALSE(list.loadingIcon->activeSelf());
    EXPECT_TRUE(list.emptyNote->activeInHierarchy());
    ASSERT_TRUE(ui.Click("关闭")) << ui.lastError();
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

// The rivals score from 1000 down to 881, so the player's 3 ranks 121st. The list stops at 100
// rows, and the player's place can therefore come only from the separate own row.
TEST_F(LeaderboardScreens, PlayerBelowTheShownRowsGetsTheOwnRowAskedApart) {
    Backend& b = manager->backend();
    for (int i = 0; i < 120; ++i) b.SetPlayerStatistic(b.CreatePlayer("T" + std::to_string(i)), stat, 1000 - i);
    manager->UpdateStat(stat, 3);
    Frames(3);
    LeaderboardPanel& panel = OpenPanel();
    LeaderboardEntries& list = *panel.leaderboardEntries.Get();
    EXPECT_EQ(ShownNames(list).size(), 100u);
    EXPECT_TRUE(list.currentUserEntry->gameObject().activeInHierarchy());
    EXPECT_EQ(list.currentUserEntry->rankNum->text, "121");
}

TEST_F(LeaderboardScreens, PreviousSeasonShowsItsFinalBoardAndItsTopThree) {
    Rivals({{"OLD CHAMPS", 800}, {"OLD SECOND", 600}, {"OLD THIRD", 400}, {"OLD FOURTH", 200}});
    // A run before its first own-entry reply knows no board version, so no previous season.
    PlayFabLeaderboard::leaderBoardVersion = 0;
    // With the version at 0 the panel must open without the previous winners' block.
    LeaderboardPanel& panel = OpenPanel();
    PrevWinnersPanel* winners = engine->FindObjectOfType<PrevWinnersPanel>();
    ASSERT_NE(panel.prevWinnersPanel.Get(), nullptr);
    EXPECT_FALSE(panel.prevWinnersPanel->activeSelf());
    // Closed here and switched on again below, so that the panel goes through its opening a second
    // time, now with a known board version.
    panel.gameObject().SetActive(false);

    // Ends the season: the four scores move to the finished board and the current one starts
    // empty.
    manager->backend().ResetStatistic(stat);
    // Asked for its side effect, hence the null callback: the reply brings the board version,
    // which the panel needs to know that a previous season exists.
    PlayFabLeaderboard::GetCurrentUserLeaderBoardRank(stat, false, nullptr);
    Frames(3);
    ASSERT_EQ(PlayFabLeaderboard::leaderBoardVersion, 2);
    panel.gameObject().SetActive(true);
    Frames(6);
    winners = engine->FindObjectOfType<PrevWinnersPanel>();
    ASSERT_NE(winners, nullptr);
    EXPECT_EQ(ShownNames(*winners->leaderboardEntries.Get()),
              (std::vector<std::string>{"OLD CHAMPS", "OLD SECOND", "OLD THIRD"}));
    LeaderboardEntries& list = *panel.leaderboardEntries.Get();
    EXPECT_TRUE(ShownNames(list).empty()) << "the new season has no scores yet";
    EXPECT_TRUE(list.emptyNote->activeInHierarchy()) << "and says so";

    UiDriver ui(*engine);
    // The previous season's tab lists all four finishers, while the winners' block above stopped
    // at three.
    ASSERT_TRUE(ui.Click("上赛季")) << ui.lastError();
    Frames(4);
    EXPECT_EQ(ShownNames(list).size(), 4u);
    EXPECT_FALSE(list.emptyNote->activeInHierarchy());
    EXPECT_TRUE(panel.prevSeasonHeader->activeSelf());
    EXPECT_FALSE(panel.curSeasonHeader->activeSelf());
    // Going back must swap the headers and clear the old season's rows, or last season's names
    // would stand under the current heading.
    ASSERT_TRUE(ui.Click("本赛季")) << ui.lastError();
    Frames(4);
    EXPECT_TRUE(ShownNames(list).empty());
    EXPECT_TRUE(panel.curSeasonHeader->activeSelf());
}

TEST_F(LeaderboardScreens, ApplicationPauseClosesThePanel) {
    LeaderboardPanel& panel = OpenPanel();
    engine->SendApplicationPause(true);
    Frames(1);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

// From the menu: the live event's board on the tournament panel opens the full panel.
TEST_F(LeaderboardScreens, LiveEventBoardOpensTheFullPanel) {
    // The statics outlive a test, so they are reset before use and again at the end. The tab is
    // chosen before the scene loads, which makes the menu open on Tour.
    TabChanger::ResetStatics();
    TabChanger::currentTabNum = TabChanger::tabEnum::Tour;
    CreateRunLongObjects(*engine);
    RegisterShellScenes(*engine);
    engine->LoadScene("MainUI");
    UiDriver ui(*engine);
    ui.Frames(3);
    TournamentView* view = nullptr;
    // Walks through all objects because the view is found by its component and is switched on by
    // hand only afterwards.
    for (GameObject* o : engine->AllObjects())
        if (auto* v = o->GetComponent<TournamentView>()) view = v;
    ASSERT_NE(view, nullptr);
    view->SetViewToTournament(Tournament::LIVE_EVENT_NUM);
    view->gameObject().SetActive(true);
    ui.Frames(3);
    // In this path the panel can't be found until the board is clicked, and closing it must make
    // it unfindable again, not just inactive as in the tests that build it themselves.
    EXPECT_EQ(engine->Find(LeaderboardPanel::OBJECT_NAME), nullptr);
    ASSERT_TRUE(ui.Click("LiveBoard")) << ui.lastError();
    GameObject* panel = engine->Find(LeaderboardPanel::OBJECT_NAME);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ui.Click("CloseLeaderboardButton")) << ui.lastError();
    EXPECT_EQ(engine->Find(LeaderboardPanel::OBJECT_NAME), nullptr);
    TabChanger::ResetStatics();
}

}  // namespace
}  // namespace corvana::testing
