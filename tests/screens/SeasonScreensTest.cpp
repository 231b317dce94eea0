/*
 * Checks two online season screens: the ranking list that fills its cells with drawn names, and
 * the panel that pays a finished season's prize. RefreshRankingCtr draws from a name table into a
 * list kept in the AppData singleton and shows that list in its text cells. SeasonCompletePanel
 * reads the final position and score from PlayerPrefs, reveals the claim button after a delay,
 * pays by rank and clears the flag that called it up. Both components are filled in while their
 * object is inactive and start working once it is switched on.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "screens/online/RefreshRankingCtr.h"
#include "screens/online/SeasonCompletePanel.h"
#include "shell/Scenes.h"
#include "state/AppData.h"
#include "state/TabChanger.h"
#include "support/UiDriver.h"

namespace corvana {
namespace {

class RankingNames : public ::testing::Test {
protected:
    Engine engine{EngineConfig{true, "", 2}};
    RefreshRankingCtr* ctr = nullptr;
    std::vector<Text*> cells;

    // Queued random numbers are static, so leftovers would steer the draws of another test.
    void SetUp() override { Random::ClearQueues(); }
    void TearDown() override { Random::ClearQueues(); }

    void Build(std::vector<std::string> table, int numCells) {
        Canvas& canvas = CreateCanvas(engine, "Canvas");
        GameObject& o = engine.CreateObject("RefreshRankingCtr");
        // The object stays inactive until the name table and all cells are in place, so the
        // component does not start on an empty setup.
        o.SetActive(false);
        ctr = &o.AddComponent<RefreshRankingCtr>();
        ctr->rankingNameTable = std::move(table);
        for (int i = 0; i < numCells; ++i) {
            Text& t = CreateUiObject(engine, "Name", &canvas.gameObject()).AddComponent<Text>();
            cells.push_back(&t);
            ctr->leaderboards_entry.push_back(&t);
        }
        o.SetActive(true);
    }
    // A reference into the singleton, so a test can fill the list before Build and see later
    // changes to it.
    std::vector<std::string>& Now() { return TolvinStudio::AppData::Instance().RankingNowList; }
};

TEST_F(RankingNames, EveryNameOfThePoolCanBeDrawnAndShortListsAreExtended) {
    // The list holds one name for three cells, so two are drawn. Index 2 is the last of A, B, C,
    // and both draws give "C": extending a list may repeat a name.
    Random::QueueInts({2, 2, 2});
    Now() = {"KEPT"};
    Build({"A", "B", "C"}, 3);
    engine.Frame(1.f / 60);
    EXPECT_EQ(cells[0]->text, "KEPT");
    EXPECT_EQ(cells[1]->text, "C") << "the last name of the pool is in the draw";
    ASSERT_EQ(Now().size(), 3u);
    EXPECT_EQ(Now()[2], "C");
}

TEST_F(RankingNames, RefreshDrawsEachNameOnceAndThePoolDoesNotGrow) {
    Build({"A", "B", "C", "D"}, 6);
    engine.Frame(1.f / 60);
    for (int refresh = 0; refresh < 3; ++refresh) {
        ctr->RefreshRankingName();
        // The working pool must be refilled, not added to; otherwise it would pass 4 names by the
        // second refresh.
        EXPECT_LE(ctr->rRankingArrList.size(), 4u);
    }
    ASSERT_EQ(Now().size(), 6u);
    // Six cells need more names than the pool of four has, so only the first four can be all
    // different. They are sorted in a copy because the order of the draw is random.
    std::vector<std::string> firstFour(Now().begin(), Now().begin() + 4);
    std::sort(firstFour.begin(), firstFour.end());
    EXPECT_EQ(firstFour, (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(RankingNames, TinyOrEmptyPoolsAndTheTwoListsStayApart) {
    Build({"ONLY"}, 3);
    engine.Frame(1.f / 60);
    // A single name has to serve all three cells, so the draw must cope with a pool that runs out
    // at once.
    for (Text* t : cells) EXPECT_EQ(t->text, "ONLY");
    auto& app = TolvinStudio::AppData::Instance();
    app.afterRankingNowList = app.RankingNowList;
    // With nothing to draw from, the refresh must neither fail nor touch the other list, which was
    // filled as a copy above.
    ctr->rankingNameTable.clear();
    ctr->RefreshRankingName();
    EXPECT_EQ(app.afterRankingNowList, (std::vector<std::string>{"ONLY", "ONLY", "ONLY"}))
        << "refreshing the current names leaves the previous view's";
    ctr->leaderboards_prev = {cells[0]};
    app.afterRankingNowList.clear();
    ctr->RefreshAfterRank();  // a list shorter than the cells is not read past
}

TEST(SeasonResults, PrizeByFinalRank) {
    using T = SeasonCompletePanel::prizeTypeEnum;
    // The rows sit on the edges of the prize bands: 10 is the last rank with premium bags and 11
    // the first with standard ones, while 1000 still gets the bonus gold and 1001 does not.
    const struct {
        int rank;
        T type;
        int amount, bonus;
    } cases[] = {{1, T::gold, 250, 10},         {10, T::premiumBag, 10, 10}, {11, T::standardBag, 10, 10},
                 {50, T::standardBag, 10, 10},  {100, T::gold, 20, 10},      {500, T::gold, 15, 10},
                 {1000, T::gold, 1, 10},        {1001, T::gold, 1, 0}};
    for (auto c : cases) {
        SeasonCompletePanel::Prize p = SeasonCompletePanel::PrizeForRank(c.rank);
        EXPECT_EQ(p.type, c.type) << c.rank;
        EXPECT_EQ(p.amount, c.amount) << c.rank;
        EXPECT_EQ(p.bonusGold, c.bonus) << c.rank;
    }
}

TEST(SeasonResults, ClaimGrantsThePrizeOnce) {
    Engine engine{EngineConfig{true, "", 2}};
    // The stored position counts from 0, so 4 is shown as "#5" and paid as rank 5.
    PlayerPrefs::SetInt("SEASON_COMPLETED_POS", 4);
    PlayerPrefs::SetInt("SEASON_COMPLETED_SCORE", 1234);
    PlayerPrefs::SetInt("SHOW_USER_SEASON_RESULTS", 1);
    PlayerPrefs::SetInt("GOLD", 5);
    Canvas& canvas = CreateCanvas(engine, "Canvas");
    GameObject& o = CreateUiObject(engine, "SeasonCompletePanel", &canvas.gameObject());
    o.SetActive(false);
    SeasonCompletePanel& panel = o.AddComponent<SeasonCompletePanel>();
    panel.rankText = &CreateUiObject(engine, "Rank", &o).AddComponent<Text>();
    GameObject& claim = CreateUiObject(engine, "Claim", &o);
    panel.claimButton = &claim;
    o.SetActive(true);
    engine.Frame(1.f / 60);
    EXPECT_EQ(panel.rankText->text, "#5");
    EXPECT_FALSE(claim.activeSelf());
    // The claim button is hidden at first and is out by 3.1 s.
    engine.RunFor(3.1f);
    EXPECT_TRUE(claim.activeSelf());
    panel.ClaimOnClick();
    // The second call must add nothing: rank 5 gives 10 premium bags and 10 bonus gold, so the
    // gold goes from 5 to 15 and not to 25.
    panel.ClaimOnClick();
    EXPECT_EQ(PlayerPrefs::GetInt("NUM_PREMIUM_BAGS"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 15);
    EXPECT_EQ(PlayerPrefs::GetInt("SHOW_USER_SEASON_RESULTS"), 0);
    EXPECT_FALSE(o.activeSelf());
}

// The menu's top bar opens the results of a finished season; its claim pays once
// and the panel stays closed.
TEST(SeasonResults, TopBarOpensThePanelAndItsClaimButtonPays) {
    TabChanger::ResetStatics();
    Engine engine{EngineConfig{true, "", 2}};
    PlayerPrefs::SetInt("SEASON_COMPLETED_POS", 0);
    PlayerPrefs::SetInt("SEASON_COMPLETED_SCORE", 31000);
    PlayerPrefs::SetInt("SHOW_USER_SEASON_RESULTS", 1);
    PlayerPrefs::SetInt("GOLD", 5);
    CreateRunLongObjects(engine);
    RegisterShellScenes(engine);
    engine.LoadScene("MainUI");
    testing::UiDriver ui(engine);
    ui.Frames(2);
    // Two frames in, nothing can be claimed yet; the top bar needs some time before it opens the
    // panel.
    EXPECT_FALSE(ui.CanClick("领取奖励"));
    ui.Seconds(2);
    GameObject* panel = engine.Find("SeasonCompletePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<SeasonCompletePanel>()->rankText->text, "#1");
    EXPECT_EQ(panel->GetComponent<SeasonCompletePanel>()->scoreText->text, "SCORE: 31,000");
    EXPECT_FALSE(ui.CanClick("领取奖励")) << "the claim comes after the reveal";
    // The claim's delay runs from the opening of the panel, not from the loading of the menu,
    // hence a second wait.
    ui.Seconds(3.2f);
    ASSERT_TRUE(ui.Click("领取奖励")) << ui.lastError();
    // Position 0 is rank 1: 250 gold as the prize and 10 as the bonus, on top of the 5 already
    // owned.
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 5 + 250 + 10);
    EXPECT_EQ(PlayerPrefs::GetInt("SHOW_USER_SEASON_RESULTS"), 0);
    // Longer than the 2 s in which the panel first opened, so a second opening would show.
    ui.Seconds(3);
    EXPECT_EQ(engine.Find("SeasonCompletePanel"), nullptr) << "closed and not opened again";
    TabChanger::ResetStatics();
}

}  // namespace
}  // namespace corvana
