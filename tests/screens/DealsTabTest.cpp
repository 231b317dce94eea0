/*
 * Drives the deals tab and the bag-opening screen with simulated clicks, then compares the labels
 * on screen with the gold, cash, supplies and counters in the store. Tests seed PlayerPrefs first,
 * open the tab through a fixture helper, and let frames or seconds pass so that timed steps can
 * finish before the next check. No test fixes what a bag's cards hold, so expected balances are
 * worked out from the revenue counters. The last two tests are a pair: one launches the other as a
 * separate run that dies partway, then checks what that run left in the data directory.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/Currency.h"
#include "economy/DealBag.h"
#include "economy/Supplies.h"
#include "economy/VideoPacks.h"
#include "screens/economy/BagCard.h"
#include "screens/economy/OpenBag.h"
#include "screens/menu/TopNavBar.h"
#include "state/AppData.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "state/VandrelUtils.h"
#include "support/ShellFixture.h"
#include "support/UiDriver.h"
#include "team/Players.h"

namespace corvana::testing {
namespace {

using Tab = TabChanger::tabEnum;
using Screen = TabChanger::screenEnum;

class DealsTab : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        TopNavBar::ResetStatics();
        PlayerPrefs::SetString("TEAM_NAME", "Hawks");
    }
    void OpenMenu() {
        CreateRunLongObjects(*engine);
        engine->LoadScene("MainUI");
        Frames(2);
    }
    void OpenTab() {
        OpenMenu();
        ASSERT_TRUE(ui().Click("DealsTabButton")) << ui().lastError();
        ui().Seconds(0.5f);
    }
    /// How another screen opens the tab on a section (a player card's deal button, say).
    void OpenTabOn(int section) {
        OpenMenu();
        // The section is set before the switch, so that it is already in place when the tab comes
        // up.
        TabChanger::subSection = section;
        TabChanger::Find()->SetToTab(Tab::Deals);
        ui().Seconds(0.5f);
    }
    UiDriver& ui() {
        // Built on the first call and then kept, tied to the engine of that moment. A test that
        // replaces the engine must not go on using a driver made earlier; the test that resets the
        // engine never calls this.
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    bool Shown(const std::string& name) { return engine->Find(name) != nullptr; }
    std::string Label(const std::string& name) {
        // A missing object and an object without text both give "(hidden)", so a label check fails
        // with a readable value instead of following a null pointer.
        GameObject* o = engine->Find(name);
        auto* t = o ? o->GetComponentInChildren<corvana::Text>() : nullptr;
        return t ? t->text : "(hidden)";
    }
    // Looks the cards up by name, from BagCard0 upwards, and skips those that Find does not
    // return. The list is therefore empty while the bag is still closed, and its size tells how
    // many cards are out.
    std::vector<BagCard*> Cards() {
        std::vector<BagCard*> out;
        for (int i = 0; i < DealBag::kCardsPerBag; ++i)
            if (GameObject* o = engine->Find("BagCard" + std::to_string(i))) out.push_back(o->GetComponent<BagCard>());
        return out;
    }
    /// Gold and cash the bag's cards hold, as the revenue counters saw them.
    static int BagGold() { return Pref("GOLD_REV_bag"); }
    static int BagCash() { return Pref("CASH_REV_bag"); }
    std::optional<UiDriver> driver;
};

TEST_F(DealsTab, AnOwnedBagOpensFreeAndItsCardsAreGrantedBeforeTheyTurn) {
    // One owned bag and no seeded gold: the balance after the click can only equal the bag's own
    // gold if the opening cost nothing.
    PlayerPrefs::SetInt(DealBag::NUM_STANDARD_BAGS_KEY, 1);
    OpenTab();
    EXPECT_EQ(Label("OpenLabel"), "打开");
    ASSERT_TRUE(ui().Click("BuyBagButton")) << ui().lastError();
    ui().Frames(2);
    EXPECT_EQ(TabChanger::currentScreenNum, Screen::OpenBag);
    EXPECT_EQ(DealBag::GetNumStandardBags(), 0);
    EXPECT_EQ(Currency::GetCurrentGold(), BagGold()) << "no gold spent, the cards' gold already in";
    EXPECT_EQ(Currency::GetCurrentCash(), BagCash());
    EXPECT_TRUE(Cards().empty()) << "the cards wait inside the bag";

    ASSERT_TRUE(ui().Click("BagButton")) << ui().lastError();
    ui().Seconds(1.6f);
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 4u);
    bool anItem = false;
    for (BagCard* c : cards) anItem |= c->contents.itemBranch;
    EXPECT_TRUE(anItem) << "a bag holds at least one card of the item kind";
    // Read after the cards are out but before the first is turned, so that a card granting its
    // contents a second time on the click would show up as a difference.
    const int goldBefore = Currency::GetCurrentGold();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(ui().Click("BagCard" + std::to_string(i))) << ui().lastError();
    EXPECT_EQ(Currency::GetCurrentGold(), goldBefore) << "turning only shows";
    // Checked right after the last click: the close button must come only some time after the
    // fourth card is turned, which the 1.2 seconds below allow for.
    EXPECT_FALSE(Shown("CloseBagButton"));
    ui().Seconds(1.2f);
    ASSERT_TRUE(ui().Click("CloseBagButton")) << ui().lastError();
    EXPECT_EQ(TabChanger::currentTabNum, Tab::Deals);
}

TEST_F(DealsTab, ShortGoldOpensTheFreeGoldBoxAndSpendsNothing) {
    // One gold short of the price of 15, the closest balance that must still be refused.
    PlayerPrefs::SetInt(Currency::GOLD_KEY, 14);
    OpenTab();
    ASSERT_TRUE(ui().Click("PremiumBagType"));
    ui().Seconds(0.4f);
    EXPECT_EQ(Label("Price"), "15");
    ASSERT_TRUE(ui().Click("BuyBagButton"));
    EXPECT_TRUE(Shown("GetGoldBox"));
    EXPECT_EQ(Currency::GetCurrentGold(), 14);
    // NotSet shows that the bag screen was never entered, not merely that the gold stayed.
    EXPECT_EQ(TabChanger::currentScreenNum, Screen::NotSet);
}

TEST_F(DealsTab, DailyBagWaitsForTwoWinsAndThenJustUnderADay) {
    PlayerPrefs::SetInt(Stats::NUM_WINS_KEY, 1);
    OpenTab();
    ASSERT_TRUE(ui().Click("DailyBagType"));
    ui().Seconds(0.4f);
    EXPECT_EQ(Label("DailyTimer"), "赢得2场比赛后解锁");
    EXPECT_FALSE(ui().CanClick("BuyBagButton"));

    PlayerPrefs::SetInt(Stats::NUM_WINS_KEY, 2);
    // Two wins now meet the first condition, so the time 100 seconds ahead is the only thing still
    // holding the bag back.
    PlayerPrefs::SetInt(DealBag::NEXT_DAILY_BAG_TS_KEY, SessionVars::Instance()->currentTimestamp + 100);
    // Going to another bag type and back shows the daily section afresh with the new wins and
    // time.
    ASSERT_TRUE(ui().Click("StandardBagType"));
    ASSERT_TRUE(ui().Click("DailyBagType"));
    ui().Seconds(0.4f);
    // The expected text comes from the same live countdown rather than from a fixed 100, since the
    // clock may have moved during the wait.
    EXPECT_EQ(Label("DailyTimer"),
              VandrelUtils::GetTimeFromSeconds(DealBag::SecondsUntilDailyBagAvailable()) + " 后免费");
    // The session clock is put 2 seconds short of the stored time, and the bag is expected to be
    // free from there on.
    SessionVars::Instance()->currentTimestamp = PlayerPrefs::GetInt(DealBag::NEXT_DAILY_BAG_TS_KEY) - 2;
    ui().Frames(2);
    EXPECT_EQ(Label("OpenLabel"), "打开") << "due without reopening the tab";
    ASSERT_TRUE(ui().Click("BuyBagButton"));
    ui().Frames(2);
    EXPECT_EQ(TabChanger::currentScreenNum, Screen::OpenBag);
    EXPECT_EQ(Pref("DAILY_BAGS_OPENED"), 1);
}

TEST_F(DealsTab, OneMoreBagIsTheDiscountedOffer) {
    PlayerPrefs::SetInt(Currency::GOLD_KEY, 20);
    OpenTab();
    ASSERT_TRUE(ui().Click("BuyBagButton"));
    ui().Frames(2);
    const int afterFirst = Currency::GetCurrentGold();
    // The starting 20 less the price of 10, plus whatever gold the cards held, which is granted at
    // the purchase.
    EXPECT_EQ(afterFirst, 20 - 10 + BagGold());
    ASSERT_TRUE(ui().Click("BagButton"));
    ui().Seconds(1.6f);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(ui().Click("BagCard" + std::to_string(i)));
    ui().Seconds(1.2f);
    ASSERT_TRUE(ui().Click("BuyOneMoreButton")) << ui().lastError();
    EXPECT_EQ(Label("FullPrice"), "10");
    EXPECT_EQ(Label("DiscountPrice"), "8");
    // The revenue counter runs on over all bags, so the second bag's gold is the growth since this
    // reading. If the first bag held 3 gold, afterFirst is 13; if the counter then goes from 3 to
    // 5, the balance must be 13 - 8 + 2 = 7.
    const int bagGoldBefore = BagGold();
    ASSERT_TRUE(ui().Click("BuyDiscountedButton")) << ui().lastError();
    EXPECT_EQ(Currency::GetCurrentGold(), afterFirst - 8 + (BagGold() - bagGoldBefore));
    EXPECT_TRUE(Shown("BagButton")) << "the screen starts over with the new bag";
    EXPECT_TRUE(Cards().empty());
}

TEST_F(DealsTab, AllStarPackCompletesOnItsFifthVideoWithThePlayer) {
    // One success is queued for each of the five clicks below.
    for (int i = 0; i < 5; ++i) PublisherSdk::ScriptAdResult("skin_mfzs", Kq::ADResult::Success);
    OpenTab();
    ASSERT_TRUE(ui().Click("AllStarPackType"));
    ui().Seconds(0.4f);
    EXPECT_EQ(TabChanger::subSection, 3);
    EXPECT_EQ(Label("WatchPackVideo"), "领取(0/5)");
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(ui().Click("WatchPackVideo")) << ui().lastError() << " video " << i;
        ui().Frames(3);
    }
    EXPECT_TRUE(Players::IsStarterPurchased(false, 3));
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::GRIP), 10);
    // Completing the pack puts its progress back to zero, so the label reads as it did at the
    // start although the pack has been paid out.
    EXPECT_EQ(Label("WatchPackVideo"), "领取(0/5)");
    EXPECT_TRUE(Shown("AwarkButton")) << "the completed badge shows after the completing video";
    EXPECT_EQ(Label("PlayerNote"), "已拥有该球员");

    // Shown again, the completed pack's type button is gone.
    ASSERT_TRUE(ui().Click("HomeTabButton"));
    ASSERT_TRUE(ui().Click("DealsTabButton"));
    EXPECT_FALSE(Shown("AllStarPackType"));
    EXPECT_TRUE(Shown("PropsPackType"));
}

TEST_F(DealsTab, AFailedVideoCountsNothingAndAnUnreadyOneIsNotOffered) {
    PublisherSdk::ScriptAdResult("skin", Kq::ADResult::Failed);
    OpenTabOn(4);
    ASSERT_TRUE(ui().Click("WatchPackVideo")) << ui().lastError();
    ui().Frames(3);
    EXPECT_EQ(VideoPacks::Progress(VideoPacks::kSuperStar), 0);
    EXPECT_TRUE(Shown("WatchPackVideo")) << "offered again";
    // Made unready before the props pack is selected, so the watch button must be missing from the
    // moment the pack appears.
    PublisherSdk::SetAdReady("coin_mfzs", false);
    ASSERT_TRUE(ui().Click("PropsPackType"));
    ui().Seconds(0.4f);
    EXPECT_FALSE(Shown("WatchPackVideo"));
}

TEST_F(DealsTab, TheSubSectionPicksWhatTheTabShows) {
    OpenTabOn(1);
    EXPECT_TRUE(Shown("BagsPanel"));
    EXPECT_EQ(Label("BagTitle"), "高级礼包");
    ASSERT_TRUE(ui().Click("HomeTabButton"));
    // Section 1 lands on a bag type in BagsPanel, while 5 lands on a pack in DealPack: one number
    // chooses both the panel and the entry in it.
    TabChanger::subSection = 5;
    TabChanger::Find()->SetToTab(Tab::Deals);
    ui().Seconds(0.4f);
    EXPECT_TRUE(Shown("DealPack"));
    EXPECT_EQ(Label("PackTitle"), "道具套餐");
}

// The game is killed hard after a bag was bought and tapped open but before
// any card was turned: the next run finds the spend and every card's
// contents in the store.
TEST_F(DealsTab, KillingTheGameBeforeTheCardsAreTurnedLosesNothing) {
    // The engine is let go before the other run starts, so that this process does not keep the
    // store open while that run writes to the same directory.
    engine.reset();
    ASSERT_TRUE(RunKilled("DealsTab.KilledRunOpensABagAndDies", dir.string()));
    const std::vector<int> report = ReadKilledRunReport(dir.string());
    // The report holds gold, cash and the number of cards out, in the order in which the dying run
    // writes them.
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[2], 4) << "the bag was open, its cards face down";

    StartEngine();  // the next run, on the same data directory
    EXPECT_EQ(Currency::GetCurrentGold(), report[0]);
    EXPECT_EQ(Currency::GetCurrentCash(), report[1]);
    // The dying run seeded 40 gold and paid 15 for a premium bag. The balance must match this sum
    // as well as the report, so a spend stored without its cards' gold would fail here.
    EXPECT_EQ(Currency::GetCurrentGold(), 40 - 15 + BagGold());
    EXPECT_EQ(Currency::GetCurrentCash(), BagCash());
    EXPECT_EQ(Pref("PURCHSED_BAG"), 1);
}

// The dying run: buys a bag, taps it open and dies before any card is turned.
TEST_F(DealsTab, KilledRunOpensABagAndDies) {
    // Without this guard an ordinary run of the suite would reach DieNow and take the whole test
    // process down.
    if (KilledRunDir() == nullptr) GTEST_SKIP() << "started only by KillingTheGameBeforeTheCardsAreTurnedLosesNothing";
    PlayerPrefs::SetInt(Currency::GOLD_KEY, 40);
    OpenTab();
    // The clicks are not asserted here; one that fails shows in the report and the store, which
    // the launching test checks.
    ui().Click("PremiumBagType");
    ui().Seconds(0.4f);
    ui().Click("BuyBagButton");
    ui().Click("BagButton");
    ui().Seconds(0.5f);
    // The report has to be written before DieNow, as nothing after that call runs. Half a second
    // after the tap the four cards exist, and no click has turned one.
    WriteKilledRunReport(dir.string(), {Currency::GetCurrentGold(), Currency::GetCurrentCash(),
                                        static_cast<int>(Cards().size())});
    DieNow();
}

}  // namespace
}  // namespace corvana::testing
