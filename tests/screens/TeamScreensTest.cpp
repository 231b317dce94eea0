#include <gtest/gtest.h>

#include "economy/Currency.h"
#include "match/GamePlayScene.h"
#include "mechanics/CharacterRig.h"
#include "mechanics/PlayerController.h"
#include "online/AchievementsManager.h"
#include "platform/AnalyticsSink.h"
#include "screens/economy/CurrencyExchangeBox.h"
#include "screens/menu/LockedButton.h"
#include "screens/menu/TopNavBar.h"
#include "screens/team/CustomItemDisplay.h"
#include "screens/team/PlayerDetails.h"
#include "screens/team/PlayerVisualCustomizer.h"
#include "screens/team/PlayersScreen.h"
#include "screens/team/UpgradeScreen.h"
#include "state/NotificationQueue.h"
#include "state/SessionVars.h"
#include "state/TabChanger.h"
#include "support/ShellFixture.h"
#include "support/UiDriver.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"
#include "team/Players.h"
#include "team/PlayerVisual.h"

namespace corvana::testing {
namespace {

/// The menu of a run that has its starting balances and no starter yet.
class TeamScreens : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        TopNavBar::ResetStatics();
        CustomItemDisplay::currentItemType = CustomItems::BALL;
        PlayerPrefs::SetString("TEAM_NAME", "Hawks");
        PlayerPrefs::SetInt("PLAYER_STARTER", -1);
        PlayerPrefs::SetInt("PLAYER_STARTER_FEMALE", -1);
        PlayerPrefs::SetInt("CASH", 5000);
        PlayerPrefs::SetInt("GOLD", 100);
        PlayerPrefs::SetInt("NUM_WINS", 1);
    }
    void OpenMenu() {
        CreateRunLongObjects(*engine);
        engine->LoadScene("MainUI");
        Frames(2);
    }
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    void Click(const std::string& button, int frames = 10) {
        ASSERT_TRUE(ui().Click(button)) << button << ": " << ui().lastError();
        Frames(frames);
    }
    template <class T>
    T& Find() {
        T* t = engine->FindObjectOfType<T>();
        EXPECT_TRUE(t);
        return *t;
    }
    Text* TextOf(const std::string& object) {
        GameObject* o = engine->Find(object);
        return o ? o->GetComponent<Text>() : nullptr;
    }
    SessionVars& Session() { return *SessionVars::Instance(); }
    std::optional<UiDriver> driver;
};

// The road the issue walks: buy a player, make it the starter, upgrade a stat
// with a timed upgrade that completes on the game clock, dress it, and see it
// dressed in the next match.
TEST_F(TeamScreens, BuyStartUpgradeDressAndPlayInTheNewLook) {
    PlayerPrefs::SetInt("CUSTOM_ITEM_OWNED_1_200", 1);  // a jersey won from a bag
    PlayerPrefs::SetInt("XP", 100000);
    OpenMenu();
    Click("PlayersTabButton");
    Click("MenStartersButton");
    PlayerDetails& card = *engine->Find("Screen_Players")->GetComponentInChildren<PlayerDetails>();
    ASSERT_EQ(card.GetPlayer()->fullName, "托尼");

    // Tony costs 299 cash; the purchase makes him the active starter and
    // opens the customise box for the new player.
    Click("BuyButtonCash", 30);
    EXPECT_EQ(Currency::GetCurrentCash(), 5000 - 299);
    EXPECT_EQ(Players::GetActiveStarterNum(false), 0);
    EXPECT_TRUE(Sent("self_player"));
    ASSERT_TRUE(engine->Find("CustomizePlayerBox"));
    EXPECT_EQ(TextOf("Heading")->text, "定制你的新球员");
    Click("CloseCustomizeBox");

    // A second starter takes the place; the first is made the starter again.
    Click("PlayerTab1");
    Click("BuyButton", 30);
    EXPECT_EQ(Currency::GetCurrentGold(), 100 - 35);
    EXPECT_EQ(Players::GetActiveStarterNum(false), 1);
    Click("CloseCustomizeBox");
    Click("PlayerTab0");
    Click("ActivateButton");
    EXPECT_EQ(Players::GetActiveStarterNum(false), 0);

    // A timed shooting upgrade for 650 cash runs three seconds on the game clock.
    Click("UpgradeButton", 30);
    UpgradeScreen& upgrade = Find<UpgradeScreen>();
    EXPECT_EQ(upgrade.currentType, 2);
    const int cash = Currency::GetCurrentCash();
    Click("TimeredButton");
    EXPECT_EQ(Currency::GetCurrentCash(), cash - 650);
    auto tony = upgrade.player;
    EXPECT_TRUE(tony->IsStatBeingUpgraded(2));
    EXPECT_FALSE(ui().CanClick("TimeredButton")) << "no second purchase while it runs";
    EXPECT_TRUE(ui().CanClick("InstantCompleteButton"));
    // Long enough for a queue check after the upgrade is due, so the finished
    // notice is dropped while its screen is open and no box waits on the tab.
    ui().Seconds(11);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_SHOOTING_0"), 1);
    EXPECT_FALSE(tony->IsStatBeingUpgraded(2));
    EXPECT_EQ(tony->GetStatByNum(Players::SHOOTING), 12);

    // Dressed: a new hair colour saved in the customise box, the won jersey worn.
    Click("BackButton");
    Click("MenStartersButton");
    Click("CustomizeButton", 5);
    Click("NextHairColor");
    Click("NextHairColor");
    Click("SaveButton");
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_COLOR_HAIR_0"), 2);
    Click("CustomizeButton", 5);
    Click("DressButton");
    Click("TypeTab1");
    Click("ActivateButton");
    EXPECT_EQ(PlayerPrefs::GetInt("CUSTOM_ITEM_1_ACTIVE"), 200);

    // The next match draws him so.
    engine->LoadScene("GamePlay");
    Frames(3);
    PlayerController* p1 = nullptr;
    for (PlayerController* p : engine->FindObjectsOfType<PlayerController>())
        if (!p->isPlayer2) p1 = p;
    ASSERT_TRUE(p1);
    const CharacterLook& look = p1->GetComponentInChildren<CharacterRig>()->look;
    const CharacterSprites& sprites = *CharacterSprites::Find(*engine);
    const CustomItem& jersey = *CustomItems::Find(*engine)->GetItems(CustomItems::JERSEY)[200];
    EXPECT_EQ(look.body.jersey.color, PlayerVisual::ClothingColor(sprites, jersey.color));
    EXPECT_EQ(look.body.jerseyGraphics.color, PlayerVisual::ClothingColor(sprites, jersey.overlayColor));
    EXPECT_EQ(look.head.hair.color, sprites.customHairColors[2]);
    EXPECT_EQ(look.head.head.picture.texture, sprites.p1Head[0].texture);
}

TEST_F(TeamScreens, TheCardShowsStarsAndTheButtonsThatFitThePlayer) {
    OpenMenu();
    Click("PlayersTabButton");
    Click("MenStartersButton");
    PlayerDetails& card = *engine->Find("Screen_Players")->GetComponentInChildren<PlayerDetails>();
    auto shown = [](const std::vector<Ref<Image>>& row) {
        int n = 0;
        for (const auto& icon : row) n += icon && icon->gameObject().activeSelf();
        return n;
    };
    struct Case { float stars; int even, odd; bool single; };
    const Case cases[] = {{4, 4, 0, false}, {1.5f, 2, 0, false}, {2.5f, 0, 3, false}, {5.5f, 0, 0, true}, {1, 0, 1, false}};
    for (const Case& c : cases) {
        card.SetStars(c.stars);
        EXPECT_EQ(shown(card.starIconsEven), c.even) << c.stars;
        EXPECT_EQ(shown(card.starIconsOdd), c.odd) << c.stars;
        EXPECT_EQ(card.starIcon->activeSelf(), c.single) << c.stars;
    }
    card.SetStars(1.5f);
    EXPECT_EQ(card.starIconsEven[1]->sprite.texture, card.starHalfIconSprite.texture);
    EXPECT_EQ(card.starIconsEven[0]->sprite.texture, card.starIconSprite.texture);
    card.SetStars(5.5f);
    EXPECT_EQ(card.starValue->text, "X 5.5");

    // Not owned: a cash price and its lock; the deal players show their deal on the men's starters.
    auto visible = [](const Ref<GameObject>& o) { return o && o->activeSelf(); };
    struct Pick { int num; bool cashBuy, deal; int dealIndex; };
    for (const Pick& p : {Pick{0, true, false, -1}, Pick{3, false, true, 0}, Pick{5, false, true, 1}, Pick{2, true, false, -1}}) {
        Click("PlayerTab" + std::to_string(p.num));
        EXPECT_EQ(visible(card.buyButtonCash), p.cashBuy) << p.num;
        EXPECT_EQ(visible(card.buyButton), !p.cashBuy) << p.num;
        EXPECT_EQ(visible(card.viewDealButton), p.deal) << p.num;
        EXPECT_EQ(card.viewDealIndex, p.dealIndex) << p.num;
        EXPECT_FALSE(visible(card.upgradeButton)) << p.num;
    }
    // The deal leads to its pack on the Deals tab, with the way back to the starters.
    Click("PlayerTab5");
    Click("ViewDealButton");
    EXPECT_EQ(TabChanger::currentTabNum, TabChanger::tabEnum::Deals);
    EXPECT_EQ(TabChanger::subSection, 4);
    EXPECT_EQ(TabChanger::currentBackAction, TabChanger::backAction::StartingPlayers);
    Click("PlayersTabButton");
    Click("MenStartersButton");
    Click("PlayerTab2");

    // 比利 needs 16500 XP (level 34): the lock covers his price.
    ASSERT_TRUE(card.lockedButton);
    EXPECT_TRUE(card.lockedButton->gameObject().activeSelf());
    EXPECT_EQ(card.lockedButton->msgText->text, "球队34级解锁");
    EXPECT_FALSE(ui().CanClick("BuyButtonCash"));

    // Owned but without a win yet: activate and customise, no upgrade.
    PlayerPrefs::SetInt("NUM_WINS", 0);
    PlayerPrefs::SetInt("PLAYER_OWNED_4", 1);
    Click("PlayerTab4");
    EXPECT_TRUE(visible(card.activateButton));
    EXPECT_TRUE(visible(card.customizeButton));
    EXPECT_FALSE(visible(card.upgradeButton));
}

TEST_F(TeamScreens, ShortCashOpensTheExchangeWhichPaysTheMissingCashInGold) {
    PlayerPrefs::SetInt("CASH", 0);
    PlayerPrefs::SetInt("XP", 100000);
    OpenMenu();
    Click("PlayersTabButton");
    Click("MenStartersButton");
    // 299 cash with none in hand: 1 gold (0.7475 rounds up to the least price; the cap 299 / 800 = 0 is none).
    Click("BuyButtonCash");
    ASSERT_TRUE(engine->Find("CurrencyExchangeBox"));
    CurrencyExchangeBox& box = Find<CurrencyExchangeBox>();
    EXPECT_EQ(box.cashAmount->text, "299");
    EXPECT_EQ(box.goldAmount->text, "1");
    Click("ExchangeButton", 30);
    EXPECT_EQ(Currency::GetCurrentGold(), 99);
    EXPECT_EQ(Currency::GetCurrentCash(), 0);
    EXPECT_TRUE(CustomItems::Find(*engine) && Players::IsStarterPurchased(false, 0));
    EXPECT_FALSE(engine->Find("CurrencyExchangeBox"));

    // Cash that arrived while the box was open is used as it is: no gold, no negative cash.
    Click("CloseCustomizeBox");
    PlayerPrefs::SetInt("CASH", 100);
    Click("PlayerTab2");
    Click("BuyButtonCash");
    ASSERT_TRUE(engine->Find("CurrencyExchangeBox"));
    PlayerPrefs::SetInt("CASH", 40000);
    Click("ExchangeButton", 30);
    EXPECT_EQ(Currency::GetCurrentGold(), 99);
    EXPECT_EQ(Currency::GetCurrentCash(), 4000);
    EXPECT_TRUE(Players::IsStarterPurchased(false, 2));
}

// Exchange figures of the card and the upgrade screen, straight from the rule.
TEST(TeamExchange, GoldForMissingCash) {
    Engine engine({.headless = true, .dataDir = ""});
    struct Case { int missing, cap, gold; };
    const Case cases[] = {{6000, 45, 15}, {299, 0, 1}, {1000, 4, 2}, {10000, 4, 4}, {400, 0, 1}};
    for (const Case& c : cases) EXPECT_EQ(Currency::GetCashGoldPrice(c.missing, c.cap), c.gold) << c.missing;
}

class UpgradeRules : public TeamScreens {
protected:
    UpgradeScreen* screen = nullptr;
    std::shared_ptr<Player> player;

    void OpenFor(int starter) {
        PlayerPrefs::SetInt("PLAYER_OWNED_" + std::to_string(starter), 1);
        PlayerPrefs::SetInt("PLAYER_STARTER", starter);
        OpenMenu();
        Click("PlayersTabButton");
        Click("MenStartersButton");
        Click("PlayerTab" + std::to_string(starter));
        Click("UpgradeButton", 30);
        screen = &Find<UpgradeScreen>();
        player = screen->player;
    }
    int Queued(int prefNum) {
        int n = 0;
        for (const Notification& e : NotificationQueue::Find()->notifications)
            n += e.type == Notification::UPGRADE_FINISHED && e.num == prefNum;
        return n;
    }
};

TEST_F(UpgradeRules, PricesFollowTheLowestLevelAndTheMultiplier) {
    OpenFor(3);
    struct Case { int multiplier, lowest, type, instant, timedGold, timedCash; };
    const Case cases[] = {
        {1, 0, 2, 2, 0, 650},  {1, 0, 0, 2, 1, 0},   {1, 1, 3, 2, 0, 650},  {1, 2, 1, 4, 0, 1950},
        {1, 3, 2, 6, 0, 2600}, {1, 4, 0, 8, 7, 0},   {1, 4, 2, 8, 0, 3250}, {3, 2, 0, 12, 11, 0},
        {3, 2, 2, 12, 0, 5850},
    };
    for (const Case& c : cases) {
        screen->priceMultiplier = c.multiplier;
        for (const char* key : {"PLAYER_SPEED_3", "PLAYER_JUMP_3", "PLAYER_SHOOTING_3", "PLAYER_DEFENSE_3"})
            PlayerPrefs::SetInt(key, c.lowest);
        screen->currentType = c.type;
        screen->UpdateBuyPanel();
        EXPECT_EQ(screen->instantPrice, c.instant) << c.lowest << " " << c.type;
        EXPECT_EQ(screen->timeredGoldPrice, c.timedGold) << c.lowest << " " << c.type;
        EXPECT_EQ(screen->timeredCashPrice, c.timedCash) << c.lowest << " " << c.type;
    }
    // The title names the gain of the next level.
    for (const char* key : {"PLAYER_SPEED_3", "PLAYER_JUMP_3", "PLAYER_SHOOTING_3", "PLAYER_DEFENSE_3"}) PlayerPrefs::SetInt(key, 1);
    screen->currentType = 2;
    screen->UpdateBuyPanel();
    EXPECT_EQ(screen->upgradeType->text, "+1 投篮");
}

TEST_F(UpgradeRules, ARunningUpgradeCanOnlyBeFinishedAndFinishingNeedsOneRunning) {
    OpenFor(3);
    const int gold = Currency::GetCurrentGold();
    // Nothing runs: finishing at once is refused and costs nothing.
    EXPECT_FALSE(screen->BuyUpgrade(false, true));
    EXPECT_EQ(Currency::GetCurrentGold(), gold);
    EXPECT_EQ(player->GetUpgradeLevelByNum(2), 0);

    screen->SelectUpgrade(2);
    const int cash = Currency::GetCurrentCash();
    ASSERT_TRUE(screen->BuyUpgrade(false, false));
    const int stamp = player->GetStatUpgradeTimeStampByNum(2);
    EXPECT_EQ(Queued(3), 1);
    // A second timed or an instant purchase of the running type is refused.
    Frames(60);
    screen->SelectUpgrade(2);
    EXPECT_FALSE(screen->BuyUpgrade(false, false));
    EXPECT_FALSE(screen->BuyUpgrade(true, false));
    EXPECT_EQ(Currency::GetCurrentCash(), cash - 650);
    EXPECT_EQ(Currency::GetCurrentGold(), gold);
    EXPECT_EQ(player->GetStatUpgradeTimeStampByNum(2), stamp);

    // Another type runs too; finishing shooting at once costs 1 gold, adds the
    // level and keeps only the other type's alert.
    screen->SelectUpgrade(1);
    ASSERT_TRUE(screen->BuyUpgrade(false, false));
    EXPECT_EQ(Queued(3), 2);
    screen->SelectUpgrade(2);
    ASSERT_TRUE(screen->BuyUpgrade(false, true));
    EXPECT_EQ(Currency::GetCurrentGold(), gold - 1);
    EXPECT_EQ(player->GetUpgradeLevelByNum(2), 1);
    EXPECT_FALSE(player->IsStatBeingUpgraded(2));
    EXPECT_EQ(Queued(3), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("USED_INSTANT_COMPLETE"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("斯科特_event"), 3);
}

TEST_F(UpgradeRules, ShortCashForATimedLevelIsPaidInGoldOnceAndTheFullPlayerEndsTheRoad) {
    OpenFor(3);
    for (const char* key : {"PLAYER_SPEED_3", "PLAYER_JUMP_3", "PLAYER_SHOOTING_3", "PLAYER_DEFENSE_3"}) PlayerPrefs::SetInt(key, 2);
    screen->SelectUpgrade(2);
    PlayerPrefs::SetInt("CASH", 1950 - 1000);
    EXPECT_FALSE(screen->BuyUpgrade(false, false));
    CurrencyExchangeBox& box = Find<CurrencyExchangeBox>();
    EXPECT_EQ(box.cashAmount->text, "1,000");
    EXPECT_EQ(box.goldAmount->text, "2");  // 2.5 rounds to even
    const int gold = Currency::GetCurrentGold();
    Click("ExchangeButton");
    EXPECT_EQ(Currency::GetCurrentGold(), gold - 2);
    EXPECT_EQ(Currency::GetCurrentCash(), 0);
    EXPECT_TRUE(player->IsStatBeingUpgraded(2));

    // Cash that came in while the box was open buys the level without gold.
    screen->SelectUpgrade(3);
    EXPECT_FALSE(screen->BuyUpgrade(false, false));
    PlayerPrefs::SetInt("CASH", 2000);
    Click("ExchangeButton");
    EXPECT_EQ(Currency::GetCurrentGold(), gold - 2);
    EXPECT_EQ(Currency::GetCurrentCash(), 2000 - 1950);
    EXPECT_TRUE(player->IsStatBeingUpgraded(3));

    for (const char* key : {"PLAYER_SPEED_3", "PLAYER_JUMP_3", "PLAYER_SHOOTING_3", "PLAYER_DEFENSE_3"}) {
        PlayerPrefs::SetInt(key, 5);
        PlayerPrefs::SetInt(std::string(key) + "_UPGRADE_TS", 0);
    }
    Click("BackButton");
    Click("MenStartersButton");
    Click("PlayerTab3");
    Click("UpgradeButton", 30);
    EXPECT_TRUE(engine->Find("SignNewPlayerButton"));
    EXPECT_FALSE(engine->Find("BuyPanel"));
    EXPECT_FALSE(screen->BuyUpgrade(true, false)) << "nothing past level 5";
}

TEST_F(TeamScreens, TheCustomiserReadsThePlayerItIsShownFor) {
    PlayerPrefs::SetInt("PLAYER_OWNED_0", 1);
    PlayerPrefs::SetInt("PLAYER_OWNED_1", 1);
    PlayerPrefs::SetInt("PLAYER_COLOR_HAIR_1", 4);
    OpenMenu();
    Click("PlayersTabButton");
    Click("MenStartersButton");
    Click("PlayerTab0");
    Click("CustomizeButton", 5);
    PlayerVisualCustomizer& c = Find<PlayerVisualCustomizer>();
    EXPECT_EQ(c.hairColorNum, 0);
    Click("CloseCustomizeBox");
    // The same box for another player writes that player's own numbers back.
    Click("PlayerTab1");
    Click("CustomizeButton", 5);
    EXPECT_EQ(c.hairColorNum, 4);
    Click("SaveButton");
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_COLOR_HAIR_1"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_COLOR_HAIR_0"), 0);

    // Stepping wraps through the palette: back from 0 to its last entry, on from the last to 0.
    const int size = int(CharacterSprites::Find(*engine)->customEyesColors.size());
    EXPECT_EQ(c.NextColor(0, 6, true), 5);
    EXPECT_EQ(c.NextColor(5, 6, false), 0);
    EXPECT_EQ(c.NextColor(0, size, true), size - 1);
    Click("CustomizeButton", 5);
    c.Reset();
    Click("SaveButton");
    for (const char* key : {"PLAYER_COLOR_SKIN_1", "PLAYER_COLOR_HAIR_1", "PLAYER_COLOR_BROWS_1", "PLAYER_COLOR_EYES_1"})
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
}

TEST_F(TeamScreens, TheCustomiseScreenListsOwnedItemsAndClearsTheNewMark) {
    PlayerPrefs::SetInt("NEW_CUSTOM_ITEM", 1);
    for (int n = 3; n < 23; ++n) PlayerPrefs::SetInt("CUSTOM_ITEM_OWNED_4_" + std::to_string(n * 7), 1);
    OpenMenu();
    Click("PlayersTabButton");
    PlayerPrefs::SetInt("PLAYER_OWNED_0", 1);
    PlayerPrefs::SetInt("PLAYER_STARTER", 0);
    Click("MenStartersButton");
    CustomizeButton* mark = engine->Find("Screen_Players")->GetComponentInChildren<CustomizeButton>();
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->newIcon && mark->newIcon->activeSelf());
    Click("CustomizeButton", 5);
    Click("DressButton");
    CustomItemDisplay& display = Find<CustomItemDisplay>();
    EXPECT_EQ(PlayerPrefs::GetInt("NEW_CUSTOM_ITEM"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SHOWED_CUSTOMIZE_SCREEN"), 1);
    auto shownCards = [&] {
        int n = 0;
        for (auto& c : display.bagCards) n += c && c->gameObject().activeSelf();
        return n;
    };
    Click("TypeTab1");
    EXPECT_EQ(shownCards(), 3);
    EXPECT_FLOAT_EQ(display.scrollSize->sizeDelta().y, 3 * CustomItemDisplay::ROW_HEIGHT);
    Click("TypeTab4");
    EXPECT_EQ(shownCards(), 22);  // the two free pairs and twenty won
    EXPECT_FLOAT_EQ(display.scrollSize->sizeDelta().y, 5 * CustomItemDisplay::ROW_HEIGHT);
    EXPECT_TRUE(display.bagCards[0]->activeLabel->activeSelf());
    // Reopened, it shows the type last shown.
    Click("BackButton");
    Click("MenStartersButton");
    Click("CustomizeButton", 5);
    Click("DressButton");
    EXPECT_EQ(CustomItemDisplay::currentItemType, CustomItems::SHOES);
    EXPECT_FALSE(mark->newIcon->activeSelf());
}

TEST_F(TeamScreens, CategoriesLeadANewPlayerAndUnlockTheWomenAfterTheFirstTournament) {
    OpenMenu();
    Click("PlayersTabButton");
    auto shown = [&](const char* name) {
        GameObject* o = engine->Find(name);
        return o && o->activeInHierarchy();
    };
    EXPECT_TRUE(shown("MaleHintArrow"));
    EXPECT_FALSE(ui().CanClick("WomenStartersButton"));
    Click("MenStartersButton");
    EXPECT_EQ(Session().selectedStarterNum, 0);
    EXPECT_TRUE(shown("HintArrowBuy"));

    PlayerPrefs::SetInt("TOURNAMENT_COMPLETED_0", 1);
    Click("BackButton");
    Click("HomeTabButton");
    Click("PlayersTabButton");
    EXPECT_TRUE(ui().CanClick("WomenBackupsButton"));
    Click("WomenBackupsButton");
    EXPECT_TRUE(Session().showingBackups && Session().showingFemales);
    Click("PlayerTab3");
    EXPECT_EQ(Session().selectedBackupFemaleNum, 3);
    EXPECT_EQ(Session().selectedBackupNum, 0);
    // The free backup is active; an owned one takes the active mark from her.
    PlayerPrefs::SetInt("PLAYER_OWNED_3003", 1);
    Click("PlayerTab3");
    Click("ActivateButton");
    EXPECT_EQ(Players::GetActiveBackupNum(true), 3);
    EXPECT_TRUE(shown("PlayerTab3") && engine->Find("PlayerTab3")->transform().Find("ActiveMark")->gameObject().activeSelf());
    EXPECT_TRUE(engine->Find("PlayerTab0")->transform().Find("OwnedMark")->gameObject().activeSelf());
}

// The customise screen's preview turns between the rosters' starters; with no
// starter of its gender it offers the way to sign one.
TEST_F(TeamScreens, TheCustomisePreviewTurnsBetweenTheRostersAndLeadsToSigningAStarter) {
    OpenMenu();
    Click("PlayersTabButton");
    Click("MenBackupsButton");
    Click("CustomizeButton", 5);
    Click("DressButton");
    PlayerDetails& preview = *engine->Find("CustomizeScreen")->GetComponentInChildren<PlayerDetails>();
    EXPECT_TRUE(ui().CanClick("PlayersButton")) << "no men's starter yet";
    EXPECT_FALSE(ui().CanClick("FemaleGenderTab")) << "no women's starter yet";
    Click("PlayersButton");
    EXPECT_EQ(TabChanger::currentScreenNum, TabChanger::screenEnum::Players);
    EXPECT_FALSE(Session().showingBackups || Session().showingFemales);
    EXPECT_EQ(Find<PlayersScreen>().playerDetails->GetPlayer()->fullName, "托尼");

    PlayerPrefs::SetInt("PLAYER_OWNED_0", 1);
    Players::SetActiveStarterNum(false, 0);
    Players::SetActiveStarterNum(true, 0);
    Click("PlayerTab0");
    Click("CustomizeButton", 5);
    Click("DressButton");
    ASSERT_TRUE(preview.GetPlayer());
    EXPECT_FALSE(preview.GetPlayer()->isFemale);
    Click("FemaleGenderTab");
    EXPECT_TRUE(preview.GetPlayer()->isFemale);
    EXPECT_TRUE(ui().CanClick("MaleGenderTab"));
    EXPECT_FALSE(ui().CanClick("FemaleGenderTab"));
    Click("MaleGenderTab");
    EXPECT_FALSE(preview.GetPlayer()->isFemale);
}

// The Players tab leads to the team's name: a typed name is offered, kept only on
// confirm, and the tab comes back with the bar showing it in capitals.
TEST_F(TeamScreens, TheTeamIsRenamedFromThePlayersTab) {
    OpenMenu();
    Click("PlayersTabButton");
    Click("TeamDetailsButton");
    EXPECT_EQ(TabChanger::currentScreenNum, TabChanger::screenEnum::TeamDetails);
    EXPECT_EQ(TextOf("SavedName")->text, "Hawks");
    Click("RandomNameButton");
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), "Hawks") << "an offer is not saved";
    Click("NameInput");
    for (int i = 0; i < 16; ++i) ui().PressKey(Key::Backspace);
    ui().Type("ravens");
    Click("ConfirmNameButton");
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), "ravens");
    EXPECT_EQ(TabChanger::currentScreenNum, TabChanger::screenEnum::NotSet);
    EXPECT_EQ(TabChanger::currentTabNum, TabChanger::tabEnum::Players);
    EXPECT_EQ(TopNavBar::Find()->teamName->text, "RAVENS");
}

}  // namespace
}  // namespace corvana::testing
