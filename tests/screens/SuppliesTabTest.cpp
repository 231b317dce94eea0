/*
 * Buys packs on the supplies tab and in the in-match box, and checks the effect on gold, item
 * counts, stored flags, labels and the self_store event. OpenTab loads the menu and presses the
 * tab, and Buy presses the button inside one numbered pack. Time or frames then pass where a label
 * or reward needs them before it is read.
 */
#include <gtest/gtest.h>

#include "economy/Currency.h"
#include "economy/HotPurchaseBox.h"
#include "economy/Supplies.h"
#include "economy/SuppliesPack.h"
#include "screens/menu/TopNavBar.h"
#include "state/SessionVars.h"
#include "support/ShellFixture.h"
#include "support/UiDriver.h"

namespace corvana::testing {
namespace {

class SuppliesTab : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        TopNavBar::ResetStatics();
        PlayerPrefs::SetString("TEAM_NAME", "Hawks");
    }
    void OpenTab() {
        CreateRunLongObjects(*engine);
        engine->LoadScene("MainUI");
        Frames(2);
        // ASSERT_TRUE returns only from this helper: if the press fails, the test is marked failed
        // but its body goes on.
        ASSERT_TRUE(ui().Click("SuppliesTabButton")) << ui().lastError();
        ui().Seconds(0.5f);
    }
    UiDriver& ui() {
        // Built on first use and then kept, so all presses of a test go through one driver. The
        // engine must already exist.
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    GameObject* Pack(int i) { return engine->Find("SuppliesPack" + std::to_string(i)); }
    /// The active descendant of under with this name.
    static GameObject* Child(GameObject* under, const std::string& name) {
        // Accepting null lets Text and Buy pass on a pack that was not found without checking it
        // first.
        if (!under) return nullptr;
        for (GameObject* c : under->children()) {
            // Skips the inactive object together with everything below it, so a match is visible
            // on screen as far as activity goes.
            if (!c->activeInHierarchy()) continue;
            if (c->name() == name) return c;
            if (GameObject* deeper = Child(c, name)) return deeper;
        }
        return nullptr;
    }
    static std::string Text(GameObject* under, const std::string& name) {
        GameObject* o = Child(under, name);
        // A missing label yields a readable mismatch instead of a null access. The type needs its
        // namespace because this helper's own name hides it.
        return o ? o->GetComponent<corvana::Text>()->text : "(hidden)";
    }
    /// Presses the buy button of pack i (its object is named "BuyButton" in every pack).
    bool Buy(int i) {
        GameObject* button = Child(Pack(i), "BuyButton");
        if (!button) return false;
        // Pressing by position picks the right pack. True means only that the button was pressed;
        // a refused purchase returns true as well.
        ui().ClickAt(UiDriver::Centre(*button));
        return true;
    }
    std::vector<EventAttributes> StoreEvents() {
        std::vector<EventAttributes> out;
        for (const auto& e : AnalyticsSink::Events())
            if (e.name == "self_store") out.push_back(e.attrs);
        return out;
    }
    std::optional<UiDriver> driver;
};

TEST_F(SuppliesTab, FirstDrinkPackIsFreeOnceThenPriced) {
    OpenTab();
    EXPECT_TRUE(engine->Find("DrinkExclamation") == nullptr) << "hidden while the free pack shows";
    EXPECT_EQ(Text(Pack(0), "FreeText"), "免费");
    ASSERT_TRUE(Buy(0));
    ui().Seconds(0.6f);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 3);
    EXPECT_EQ(Pref("RECEIVED_SAMPLE_4"), 1);
    EXPECT_EQ(Text(Pack(0), "FreeText"), "已领取");
    EXPECT_EQ(Text(engine->Find("SupplyTypedrink"), "Count"), "3") << "the count counted up to the new total";
    ASSERT_TRUE(Buy(0));
    ui().Seconds(0.3f);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 3) << "a claimed sample does nothing more";
    // Two presses, one event: the press on the claimed sample is not reported either.
    EXPECT_EQ(StoreEvents(), (std::vector<EventAttributes>{{{"buy_id", "drink_小包"}}}));

    // The pack keeps its claimed text until the type is selected again; only then does the price
    // replace it.
    ASSERT_TRUE(ui().Click("SupplyTypedrink"));
    ui().Seconds(0.4f);
    EXPECT_EQ(Text(Pack(0), "Price"), "3") << "priced like the others from now on";
}

TEST_F(SuppliesTab, APackIsBoughtWithExactlyItsPriceAndRefusedBelowIt) {
    // One gold less than the 12 that pack 1 costs, to test the refusal right below the limit.
    PlayerPrefs::SetInt(Currency::GOLD_KEY, 11);
    OpenTab();
    ASSERT_TRUE(ui().Click("SupplyTypegrip")) << ui().lastError();
    ui().Seconds(0.4f);
    EXPECT_EQ(Text(Pack(1), "Price"), "12");
    ASSERT_TRUE(Buy(1));
    EXPECT_EQ(Currency::GetCurrentGold(), 11);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::GRIP), 0);
    EXPECT_TRUE(engine->Find("NotEnoughGold") != nullptr) << "the shortage label shows";
    EXPECT_TRUE(StoreEvents().empty()) << "no purchase event for a purchase that did not happen";
    EXPECT_TRUE(engine->Find("GetGoldBox") != nullptr) << "the shortage opens the free-gold box";
    ASSERT_TRUE(ui().Click("CloseGetGoldBox")) << ui().lastError();

    // 11 + 1 = 12 is exactly the price, so the purchase must pass at equality and leave 0 gold.
    Currency::AddGold(1, "iap");
    ASSERT_TRUE(Buy(1));
    EXPECT_EQ(Currency::GetCurrentGold(), 0);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::GRIP), 12);
    EXPECT_EQ(StoreEvents(), (std::vector<EventAttributes>{{{"buy_id", "grip_中包"}}}));
}

TEST_F(SuppliesTab, VideoPackGivesDrinksWhateverTypeShowsAndOnlyWhenAVideoIsReady) {
    // Scripts a success for both presses below. The one scripted with true pays 6 drinks instead
    // of 4, hence 4 + 6 = 10.
    PublisherSdk::ScriptAdResult("add_energy_mfzs", Kq::ADResult::Success);
    PublisherSdk::ScriptAdResult("add_energy_mfzs", Kq::ADResult::Success, true);
    OpenTab();
    // With chalk on show, a reward that followed the selected type would land in CHALK and be
    // caught.
    ASSERT_TRUE(ui().Click("SupplyTypechalk"));
    ui().Seconds(0.4f);
    ASSERT_TRUE(Buy(3));
    ui().Frames(3);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 4);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::CHALK), 0);
    ASSERT_TRUE(Buy(3));
    ui().Frames(3);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 10) << "6 with the replay bonus";
    ASSERT_TRUE(ui().Click("OkButton")) << "the bonus is announced: " << ui().lastError();

    // Readiness changes while the tab is already open; the packs are looked at again after another
    // type is selected.
    PublisherSdk::SetAdReady("add_energy_mfzs", false);
    ASSERT_TRUE(ui().Click("SupplyTypegrip"));
    ui().Seconds(0.4f);
    EXPECT_EQ(Pack(3), nullptr) << "the video pack is not offered";
}

TEST_F(SuppliesTab, OpensOnThePreMatchChoice) {
    CreateRunLongObjects(*engine);
    // The session object has to exist before this line, and the scene must load after it. OpenTab
    // leaves no gap between those steps, so they are written out here.
    SessionVars::Instance()->selectedSupply = Supplies::PROTEIN;
    engine->LoadScene("MainUI");
    Frames(2);
    ASSERT_TRUE(ui().Click("SuppliesTabButton"));
    ui().Seconds(0.5f);
    EXPECT_EQ(Text(Pack(0), "Description"), "能量棒 小包");
}

// The in-match box, on its own canvas as the timeout screen holds it.
TEST_F(SuppliesTab, QuickPurchaseNeverOffersTheSampleAndTellsTheMatch) {
    PlayerPrefs::SetInt(Currency::GOLD_KEY, 20);
    CreateRunLongObjects(*engine);
    Canvas& canvas = CreateCanvas(*engine, "MatchCanvas");
    // The box's callbacks hold references to these two locals, so the box must not call them after
    // the test body ends.
    int changes = 0;
    bool closed = false;
    HotPurchaseBox& box = BuildHotPurchaseBox(*engine, canvas.gameObject(), [&] { ++changes; }, [&] { closed = true; });
    box.gameObject().SetActive(true);
    box.SelectItemType(Supplies::DRINK);
    ui().Seconds(0.4f);
    EXPECT_EQ(Text(Pack(0), "Price"), "3") << "no free sample in a match";
    EXPECT_EQ(box.goldNum->text, "20");
    ASSERT_TRUE(Buy(0));
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::DRINK), 3);
    // Paying for the pack leaves the sample flag at 0, so the free pack on the supplies tab is not
    // used up.
    EXPECT_EQ(Pref("RECEIVED_SAMPLE_4"), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.goldNum->text, "17");
    Currency::AddGold(100, "iap");
    // The box learns of gold added elsewhere through this message; its label then reads 17 + 100 =
    // 117.
    box.gameObject().SendMessage("AddedGoldPackage", 0);
    EXPECT_EQ(box.goldNum->text, "117");
    ASSERT_TRUE(ui().Click("CloseHotPurchase"));
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace corvana::testing
