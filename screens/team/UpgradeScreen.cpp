/*
 * Sells stat upgrades for one player through a grid of types by levels, a buy panel and countdowns
 * for timed upgrades. OnEnable takes the player from SessionVars, then GoToNextUpgradeOption picks
 * a type and calls SelectUpgrade, which redraws the grid and then the panel. That order counts:
 * UpdateUpgradeDisplay works out the time left that UpdateBuyPanel shows, and UpdateBuyPanel sets
 * the prices and level that BuyUpgrade uses. Purchases and finished countdowns redraw the grid
 * and, as a rule, move on to another type. The types rise together, because only the lowest level
 * reached is on sale.
 */
#include "screens/team/UpgradeScreen.h"

#include <algorithm>
#include <string>

#include "economy/Currency.h"
#include "online/AchievementsManager.h"
#include "online/EventContrl.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "platform/Tween.h"
#include "screens/economy/CurrencyExchangeBox.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/ScreenButton.h"
#include "screens/menu/TopNavBar.h"
#include "screens/team/PlayerCard.h"
#include "screens/team/PlayerDetails.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"
#include "sound/GameSounds.h"
#include "state/NotificationQueue.h"
#include "state/PlayerPrefsHelper.h"
#include "state/SessionVars.h"
#include "state/Timer.h"
#include "team/Player.h"
#include "team/Players.h"

namespace corvana {

namespace {

struct TypeText {
    const char* term;
    const char* description;
};
// Indexed by upgrade type: 0 speed, 1 contesting, 2 shooting, 3 defense. The row names in
// kTypeNames and the pick order in GoToNextUpgradeOption rely on the same numbers.
constexpr TypeText kTypes[UpgradeScreen::NUM_TYPES] = {
    {"SPEED", "增加球员速度"},
    {"CONTESTING", "增加球员拦截能力"},
    {"SHOOTING", "增加球员投球能力"},
    {"DEFENSE", "增加球员防守能力"},
};

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
// Null past the end as well as for an empty reference, so callers test the result before they use
// it.
GameObject* At(const std::vector<Ref<GameObject>>& list, size_t i) { return i < list.size() ? list[i].Get() : nullptr; }

// A cell's picture: its own image and the icon, its first child image.
void TintCell(GameObject* cell, Color images) {
    if (!cell) return;
    if (auto* img = cell->GetComponent<Image>()) img->color = images;
}
// Stops at the first child that has an Image; later images in the cell keep their colour.
void TintIcon(GameObject* cell, Color icon) {
    if (!cell) return;
    for (GameObject* child : cell->children())
        if (auto* img = child->GetComponent<Image>()) {
            img->color = icon;
            return;
        }
}

}  // namespace

UpgradeScreen::UpgradeScreen() {
    // The countdowns made by AddCountdown notify this object. The int they carry is the upgrade
    // type that SetTimer gave them.
    OnMessageInt("TimerComplete", [this](int type) { TimerComplete(type); });
}

// Turns the lowest level into a price step: levels 0 to 4 give 1, 1, 3, 4 and 5. The first two
// levels thus cost the same, and there is no step 2.
int UpgradeScreen::PriceStep(int lowestLevel) { return lowestLevel == 1 ? 1 : lowestLevel + 1; }

// The gain for the step up from a level: 2, 1, 2, 2 and 3 from levels 0 to 4, or 10 in total. A
// level outside the table gives 1 instead of reading past it.
int UpgradeScreen::NextLevelGain(int lowestLevel) {
    static constexpr int kGain[] = {2, 1, 2, 2, 3};
    return lowestLevel >= 0 && lowestLevel <= 4 ? kGain[lowestLevel] : 1;
}

void UpgradeScreen::Awake() {
    // The titles' terms, unless the game's table already names them.
    static const std::pair<const char*, const char*> kTitles[] = {
        {"SPEED", "速度"}, {"CONTESTING", "拦截"}, {"SHOOTING", "投篮"}, {"DEFENSE", "防守"}};
    // An existing term wins, so a title that the table already holds is not overwritten.
    for (auto [term, text] : kTitles)
        if (!Localization::HasTerm(term)) Localization::SetTerm(term, text);
    priceMultiplier = PlayerPrefs::GetInt(UPGRADE_PRICE_MULTIPLIER_KEY);
    players = GetComponent<Players>();
    if (!players) players = &gameObject().AddComponent<Players>();
    sessionVars = SessionVars::Instance();
    players->sessionVars = sessionVars;
    players->InstantiatePlayers();
    gameSounds = GameSounds::GetInstance();
    if (GameObject* q = gameObject().engine().Find(NotificationQueue::OBJECT_NAME))
        notificationQueue = q->GetComponent<NotificationQueue>();
}

void UpgradeScreen::OnEnable() {
    // A multiplier of 0 would bring the instant and cash prices down to 0, so values below 1 count
    // as 1.
    if (priceMultiplier <= 0) priceMultiplier = 1;
    if (TopNavBar* bar = TopNavBar::Find()) bar->SetTitleTerm("升级球员");
    if (!players || !sessionVars) return;
    const SessionVars& s = *sessionVars;
    // These are the session numbers that PlayersScreen::SelectPlayer writes, so the screen opens
    // on the player last selected in that category.
    player = s.showingBackups
                 ? players->GetBackup(s.showingFemales, s.showingFemales ? s.selectedBackupFemaleNum : s.selectedBackupNum)
                 : players->GetStarter(s.showingFemales,
                                       s.showingFemales ? s.selectedStarterFemaleNum : s.selectedStarterNum);
    if (PlayerDetails* card = playerDetails.Get()) {
        card->showingBackups = s.showingBackups;
        card->SetPlayerAndGender(player->num, s.showingFemales);
    }
    // Stays hidden until the routine started below has chosen a type; before that there is nothing
    // to price.
    Show(buyPanel, false);
    UpdateUpgradeDisplay(false);
    // While this is set no cell counts as selected, so the grid has no highlight until the routine
    // clears it and selects.
    animatingToNextUpgrade = true;
    // A routine still waiting from an earlier start would otherwise wake up and select its own
    // choice over the new one.
    StopRoutine(nextOption_);
    nextOption_ = StartRoutine(GoToNextUpgradeOption(0.1f));
    // The arrow at the timed button shows until a first upgrade purchase has been recorded.
    if (PlayerPrefs::GetInt(BUY_UPGRADE_KEY) == 0) Show(hintArrows[0], true);
}

int UpgradeScreen::GetLowestUpgrade() {
    // Starts at 4, the highest level that still has a step above it. With the four types at 5 the
    // result is still 4, which no type matches, and that is how GoToNextUpgradeOption sees that
    // nothing is left to sell.
    int lowest = 4;
    if (!player) return lowest;
    for (int t = 0; t < NUM_TYPES; ++t) lowest = std::min(lowest, player->GetUpgradeLevelByNum(t));
    return lowest;
}

void UpgradeScreen::UpdateStatValues() {
    if (!player) return;
    // GetStatByNum counts from 1 where the upgrade calls count from 0, so row 0 shows stat 1.
    for (size_t k = 0; k < statValues.size(); ++k)
        if (Text* t = statValues[k].Get()) t->SetText(FormatN0(player->GetStatByNum(int(k) + 1)));
}

// Finds the countdown by its child's name, "Text" under a cell's overlay and "Timer" in the buy
// panel, so these names have to match the layout. A missing holder, child or timer is skipped.
void UpgradeScreen::SetTimer(GameObject* holder, const char* child, int seconds, int intVal) {
    if (!holder) return;
    Transform* t = holder->transform().Find(child);
    Timer* timer = t ? t->gameObject().GetComponent<Timer>() : nullptr;
    if (timer) timer->SetSecondsToWait(seconds, intVal);
}

// Gives each cell one of three looks: bought, on sale or locked. The cell, its countdown overlay
// and its owned mark share one place, so each branch sets the three of them instead of relying on
// what the last call left.
void UpgradeScreen::UpdateUpgradeDisplay(bool animate) {
    if (!player) return;
    UpdateStatValues();
    if (Text* t = kelvoValue.Get()) {
        t->SetText(FormatN0(player->GetStatTotal()));
        if (animate) {
            // Shrunk to a fifth first, so that the tween has a visible way to grow back to full
            // size.
            t->transform().SetLocalScale({0.2f, 0.2f});
            Tween::Scale(t->gameObject(), {1, 1}, 0.25f, Ease::OutQuad);
        }
    }
    // Set again below only for the selected type while its upgrade runs. Without the reset, the
    // buy panel would show the time of the type selected before.
    currentTypeTimeLeft = 0;
    const int a = GetLowestUpgrade();
    const int now = sessionVars ? sessionVars->CurrentTimestamp() : 0;
    for (int t = 0; t < NUM_TYPES; ++t) {
        const int level = player->GetUpgradeLevelByNum(t);
        const int ts = player->GetStatUpgradeTimeStampByNum(t);
        for (int d = 0; d < NUM_LEVELS; ++d) {
            // Row by row, the order in which the layout adds the cells: with five levels, type 2
            // at level 3 is 2 * 5 + 3 = 13.
            const size_t c = size_t(t * NUM_LEVELS + d);
            GameObject* cell = At(buttons, c);
            GameObject* overlay = At(upgradingButtons, c);
            GameObject* mark = At(owned, c);
            // level counts the levels already bought, so at level 2 the columns 0 and 1 are done.
            if (d < level) {
                if (cell) cell->SetActive(false);
                if (overlay) overlay->SetActive(false);
                if (mark) mark->SetActive(true);
            } else if (d == level && level == a) {
                // A type's next level is on sale only while the type is among the lowest. With
                // levels 2, 1, 1, 1 the first type waits for the others, and its column 2 gets the
                // locked look below.
                if (cell) {
                    cell->SetActive(true);
                    if (auto* b = cell->GetComponent<Selectable>()) b->interactable = true;
                }
                // LockTypeColor holds the icon colour of a cell on sale at 0 and of a locked one
                // at 1.
                TintIcon(cell, LockTypeColor[0]);
                int r = 0;
                if (ts >= 1) {
                    // Seconds left, from the start stamp and the length: a start at 1000, a length
                    // of 60 and a clock at 1020 leave 40.
                    r = Players::GetUpgradeLength(level) + ts - now;
                    if (overlay) overlay->SetActive(true);
                    // Runs two seconds past the computed end, the same margin BuyUpgrade gives the
                    // queued alert.
                    SetTimer(overlay, "Text", r + 2, t);
                } else if (overlay) {
                    overlay->SetActive(false);
                }
                if (mark) mark->SetActive(false);
                const bool selected = t == currentType && !animatingToNextUpgrade;
                TintCell(cell, selected ? selectedTypeColor : unselectedTypeColor);
                TintCell(overlay, selected ? selectedTypeColor : unselectedTypeColor);
                if (selected) currentTypeTimeLeft = r;
            } else {
                if (cell) {
                    cell->SetActive(true);
                    if (auto* b = cell->GetComponent<Selectable>()) b->interactable = false;
                }
                TintIcon(cell, LockTypeColor[1]);
                TintCell(cell, unselectedTypeColor);
                if (overlay) overlay->SetActive(false);
                if (mark) mark->SetActive(false);
            }
        }
    }
    // Marks the column on sale, the one whose index is the lowest level.
    for (size_t k = 0; k < lockIcons.size(); ++k) Show(lockIcons[k], int(k) == a);
}

void UpgradeScreen::UpdateBuyPanel() {
    if (!player) return;
    Show(buyPanel, true);
    // Hidden on each refresh, so code that wants the success message has to show it after this
    // call, as TimerComplete does.
    Show(purchasedMessage, false);
    if (currentTypeTimeLeft >= 1) {
        Show(upgradeInProgress, true);
        SetTimer(upgradeInProgress.Get(), "Timer", currentTypeTimeLeft + 2, currentType);
    } else {
        Show(upgradeInProgress, false);
    }
    // Set before the title is translated, because the callback given to Apply reads currentLevel
    // to look up the gain.
    currentLevel = GetLowestUpgrade();
    const int type = std::clamp(currentType, 0, NUM_TYPES - 1);
    if (Text* t = upgradeType.Get()) t->SetText(Localization::Apply(kTypes[type].term, [this] { OnModifyUpgradeTypeLocalization(); }));
    if (Text* t = upgradeTypeDesc.Get()) t->SetText(kTypes[type].description);

    const int n = PriceStep(currentLevel);
    // Halves go to the even neighbour. With a multiplier of 1, the steps 1, 3, 4 and 5 give 1.5,
    // 4.5, 6 and 7.5, which become 2, 4, 6 and 8 gold.
    instantPrice = priceMultiplier * static_cast<int>(RoundHalfEven(1.5 * n));
    if (currentType == 0) {
        // Speed costs gold even when timed, one less than the instant price: at the first level
        // with a multiplier of 1, 1 gold against 2.
        timeredCashPrice = 0;
        timeredGoldPrice = instantPrice - 1;
    } else {
        // The other types take cash for a timed upgrade. With a multiplier of 1 that is 650 at
        // levels 0 and 1, then 1950, 2600 and 3250.
        timeredCashPrice = priceMultiplier * 650 * n;
        timeredGoldPrice = 0;
    }
    // One of the two timed prices is 0, so the sum is the amount to pay; the icons below show its
    // currency.
    if (Text* t = buyButtonAmount[1].Get()) t->SetText(FormatN0(timeredCashPrice + timeredGoldPrice));
    if (Text* t = buyButtonAmount[0].Get()) t->SetText(FormatN0(instantPrice));
    Show(timeredPriceCashIcon, timeredCashPrice > 0);
    Show(timeredPriceGoldIcon, timeredGoldPrice > 0);
    ShowPurchases();
}

void UpgradeScreen::ShowPurchases() {
    // While the type's timed upgrade runs it can only be finished; otherwise only bought.
    const bool running = player && player->IsStatBeingUpgraded(currentType);
    Show(instantButton, !running);
    Show(timeredButton, !running);
    Show(instantCompleteButton, running);
}

void UpgradeScreen::SelectUpgrade(int num) {
    currentType = num;
    UpdateUpgradeDisplay(false);
    UpdateBuyPanel();
    // This arrow points at finishing the upgrade just started, so a new selection takes it away.
    Show(hintArrows[2], false);
}

// The two flags pick the way to buy: instant skips the wait, instantComplete ends a wait already
// running, and with both false a timed upgrade starts.
void UpgradeScreen::BuyInstantUpgrade() { BuyUpgrade(true, false); }
void UpgradeScreen::BuyTimeredUpgrade() { BuyUpgrade(false, false); }
void UpgradeScreen::BuyInstantComplete() { BuyUpgrade(false, true); }

// Returns false, with the player's upgrades untouched, when the purchase is refused or cannot be
// paid. Otherwise it applies the upgrade, then brings alerts, arrows and display into line and
// reports the purchase.
bool UpgradeScreen::BuyUpgrade(bool instant, bool instantComplete) {
    if (!player) return false;
    // A second purchase over a running upgrade would charge twice and lose
    // the first; finishing at once needs an upgrade to finish.
    const bool running = player->IsStatBeingUpgraded(currentType);
    if (running != instantComplete) {
        Log::Write("UpgradeScreen: type ", currentType, running ? " is being upgraded" : " has no upgrade running",
                   "; purchase refused");
        return false;
    }
    if (player->GetUpgradeLevelByNum(currentType) >= NUM_LEVELS) {
        Log::Write("UpgradeScreen: type ", currentType, " is fully upgraded; purchase refused");
        return false;
    }
    int gold = 0;
    // A timed cash price of 0 marks the type sold for gold, so its timed purchase takes this path
    // as well.
    if (instant || instantComplete || timeredCashPrice < 1) {
        // Copied now, because UpdateBuyPanel can recompute the prices further down, before the
        // gold is taken.
        gold = instantComplete ? INSTANT_COMPLETE_GOLD : instant ? instantPrice : timeredGoldPrice;
        // This is only a test of the balance; the gold is spent near the end. Cash is different:
        // SpendCash in the other branch tests and takes it in one call.
        if (!Currency::IsSpendGold(gold)) {
            SendTo("PlusButton", "ShowGetGoldBox");
            return false;
        }
    } else if (!Currency::SpendCash(timeredCashPrice)) {
        if (gameSounds) gameSounds->Play_one_dribble();
        if (CurrencyExchangeBox* box = currencyExchangeBox.Get()) {
            box->gameObject().SetActive(true);
            // The instant price goes along because the exchange is priced with it too, in the call
            // to GetCashGoldPrice.
            box->SetCashPrice(timeredCashPrice, instantPrice);
        }
        return false;
    }

    if (gameSounds) gameSounds->Play_air_pump();
    // currentLevel still holds the level before this purchase, as the panel last set it.
    const int length = Players::GetUpgradeLength(currentLevel);
    // Read before the flag is stored below, since the arrows and the choice to stay depend on how
    // things stood before this purchase.
    const bool usedInstant = PlayerPrefs::GetInt(USED_INSTANT_COMPLETE_KEY) == 1;
    if (PlayerPrefs::GetInt(BUY_UPGRADE_KEY) == 0) {
        Show(hintArrows[0], false);
        Show(hintArrows[1], true);
        PlayerPrefsHelper::SetInt(BUY_UPGRADE_KEY, 1);
    }
    // Has to come before the alerts and ShowPurchases, which ask the player what is still running.
    player->BuyStatUpgradeByNum(currentType, instant, instantComplete);
    const int now = sessionVars ? sessionVars->CurrentTimestamp() : 0;
    bool stay = false;
    if (instant || instantComplete) {
        if (gameSounds) gameSounds->Play_chime_shimmer();
        Show(purchasedMessage, true);
        if (!usedInstant) {
            PlayerPrefsHelper::SetInt(USED_INSTANT_COMPLETE_KEY, 1);
            Show(hintArrows[1], true);
        }
        // No alert may stay behind for an upgrade that is done.
        if (NotificationQueue* q = notificationQueue.Get()) {
            q->RemoveNotification(Notification::UPGRADE_FINISHED, player->playerPrefNum);
            RequeueRunningUpgrades();
        }
    } else {
        Show(upgradeInProgress, true);
        SetTimer(upgradeInProgress.Get(), "Timer", length + 2, currentType);
        // The alert is due at now + length + 2: bought at 1000 with a length of 60, it comes at
        // 1062. RequeueRunningUpgrades rebuilds this sum from the start stamp.
        if (NotificationQueue* q = notificationQueue.Get())
            q->Add(now + length + 2, Notification::UPGRADE_FINISHED, player->playerPrefNum);
        // Staying on the type keeps its complete button in view for the third arrow. This applies
        // until an instant purchase or completion is on record, and only to waits of 11 seconds or
        // more.
        stay = !usedInstant && length > 10;
    }
    if (!instantComplete && gameSounds) gameSounds->Play_three_dribbles();
    if (stay) {
        Show(hintArrows[0], false);
        Show(hintArrows[1], false);
        Show(hintArrows[2], true);
    } else {
        Show(hintArrows[2], false);
        animatingToNextUpgrade = true;
    }
    UpdateUpgradeDisplay(instant || instantComplete);
    // Changes the buttons without refilling the panel, since UpdateBuyPanel would hide the success
    // message just shown.
    ShowPurchases();
    if (!stay) {
        StopRoutine(nextOption_);
        // The delay leaves the message up for a moment before SelectUpgrade refreshes the panel.
        nextOption_ = StartRoutine(GoToNextUpgradeOption(0.55f));
    } else {
        // No new selection follows in this case, so the panel is refreshed here to show the
        // running upgrade.
        UpdateBuyPanel();
    }
    if (gold > 0) Currency::SpendGold(gold, "upgrade");
    const std::string eventKey = player->fullName + "_event";
    // A stored number of purchases for this player, sent as upgrade_time, so that field is a count
    // and not a clock time. Finishing an upgrade at once adds to it as well.
    const int count = PlayerPrefs::GetInt(eventKey) + 1;
    PlayerPrefsHelper::SetInt(eventKey, count);
    SendTo("TopNavBar", "UpdateCurrencyDisplay");
    // upgrade_way is "2" for an instant upgrade and "1" for both a timed one and a completion.
    EventContrl::Event("self_player", {{"upgrade_id", player->fullName},
                                       {"upgrade_time", std::to_string(count)},
                                       {"upgrade_way", instant ? "2" : "1"}});
    return true;
}

void UpgradeScreen::RequeueRunningUpgrades() {
    // The queue keeps one kind of alert per player: the other types' timed
    // upgrades that still run get theirs back.
    NotificationQueue* q = notificationQueue.Get();
    if (!q || !player) return;
    for (int t = 0; t < NUM_TYPES; ++t)
        if (player->IsStatBeingUpgraded(t)) {
            const int due = player->GetStatUpgradeTimeStampByNum(t) +
                            Players::GetUpgradeLength(player->GetUpgradeLevelByNum(t)) + 2;
            q->Add(due, Notification::UPGRADE_FINISHED, player->playerPrefNum);
        }
}

// Trades gold for the cash that is missing, then makes the ordinary timed purchase. With a price
// of 1950 and 1500 in hand, 450 are bought, which brings the cash to exactly 1950.
void UpgradeScreen::ExchangeGoldForCashAndBuyUpgrade() {
    CurrencyExchangeBox* box = currencyExchangeBox.Get();
    const int missing = timeredCashPrice - Currency::GetCurrentCash();
    // Cash rose while the box was open: nothing is missing any more, so buy with it.
    if (missing <= 0) {
        if (box) box->gameObject().SetActive(false);
        BuyTimeredUpgrade();
        return;
    }
    const int gold = Currency::GetCashGoldPrice(missing, instantPrice);
    // Tested before anything is spent. If the gold falls short, the exchange box stays as it is
    // and no cash is added.
    if (!Currency::IsSpendGold(gold)) {
        SendTo("PlusButton", "ShowGetGoldBox");
        return;
    }
    Currency::SpendGold(gold, "gold_for_upgrade_cash");
    if (box) box->gameObject().SetActive(false);
    // The cash has to arrive before BuyTimeredUpgrade runs; otherwise its SpendCash would fail and
    // bring the exchange box up again.
    Currency::AddCash(missing, "gold_for_upgrade");
    SendTo("TopNavBar", "UpdateCurrencyDisplay");
    BuyTimeredUpgrade();
}

Routine UpgradeScreen::GoToNextUpgradeOption(float delay) {
    const int a = GetLowestUpgrade();
    int choice = -1;
    // Tries shooting, contesting, speed and defense in this order, among the types at the lowest
    // level. The first without a running upgrade wins; if they are all running, the last match is
    // kept. With speed, contesting and defense at 1, shooting at 2 and contesting running, speed
    // is chosen.
    for (int t : {2, 1, 0, 3}) {
        if (!player || player->GetUpgradeLevelByNum(t) != a) continue;
        choice = t;
        if (!player->IsStatBeingUpgraded(t)) break;
    }
    // With the types fully upgraded the sign button takes the panel's place. The achievement call
    // is made on each such run, so also when the screen is opened again for the same player.
    if (choice < 0) {
        Show(buyPanel, false);
        Show(signNewPlayerButton, true);
        AchievementsManager::Instance().FullyUpgradedPlayer();
        co_return;
    }
    co_await WaitForSeconds(delay);
    // Cleared before SelectUpgrade, whose redraw would otherwise leave the new cell without a
    // highlight and its time left at 0.
    animatingToNextUpgrade = false;
    SelectUpgrade(choice);
    Show(signNewPlayerButton, false);
}

// Called for a countdown of whichever type has ended. The redraw happens in each case, but the
// selection moves on only when the finished type is the selected one.
void UpgradeScreen::TimerComplete(int completedUpgradeType) {
    UpdateUpgradeDisplay(true);
    UpdateBuyPanel();
    if (completedUpgradeType == currentType) {
        Show(upgradeInProgress, false);
        Show(purchasedMessage, true);
        animatingToNextUpgrade = true;
        // A second redraw with the flag now set takes the highlight off the grid until the next
        // type is selected.
        UpdateUpgradeDisplay(false);
        StopRoutine(nextOption_);
        nextOption_ = StartRoutine(GoToNextUpgradeOption(0.55f));
    }
    if (gameSounds) gameSounds->Play_chime_shimmer();
}

void UpgradeScreen::OnModifyUpgradeTypeLocalization() {
    // A reference to the translation being applied, so the change is made in place: at level 0 the
    // title gets "+2 " in front. An empty translation is left alone, so no gain stands there
    // without a title.
    std::string& text = Localization::MainTranslation();
    if (!text.empty()) text = "+" + std::to_string(NextLevelGain(currentLevel)) + " " + text;
}

void UpgradeScreen::PlaySelectSound() {
    if (gameSounds) gameSounds->Play_select();
}

// ---------------------------------------------------------------- layout

namespace {

using namespace theme;

constexpr const char* kTypeNames[UpgradeScreen::NUM_TYPES] = {"速度", "拦截", "投篮", "防守"};

// A countdown under an overlay: the child object "Text" (cells) or "Timer"
// (the buy panel) carries the timer, which tells the screen when it is done.
Timer& AddCountdown(Engine& engine, GameObject& parent, const char* name, GameObject& notify, TextSize size) {
    Text& t = Label(engine, parent, name, "", size, kText, true);
    t.outline = Color{0, 0, 0, 0.5f};
    Timer& timer = t.gameObject().AddComponent<Timer>();
    // The timer learns here whom to notify and where to write; the seconds and the type come later
    // through SetTimer.
    timer.notifyObject = &notify;
    timer.timeText = &t;
    return timer;
}

ThemedButton PriceButton(Engine& e, GameObject& parent, const std::string& name, const std::string& caption,
                         ButtonKind kind, Vec2 size, Text*& amount, std::initializer_list<std::pair<Icon, GameObject**>> icons) {
    ThemedButton b = MakeButton(e, parent, name, caption, kind, size);
    b.label->GetComponent<RectTransform>()->Stretch(16, 56, 16, 4);
    b.label->fontSize = kCaptionSize;
    Text& value = Label(e, *b.object, "Amount", "", TextSize::Heading, kText, true);
    value.GetComponent<RectTransform>()->Stretch(84, 8, 20, 52);
    value.outline = Color{0, 0, 0, 0.35f};
    amount = &value;
    // The icons land on one spot, so a button with two of them needs one hidden at a time. The
    // pointer written back lets the caller do that; a null pointer marks an icon that needs no
    // switching.
    for (auto [icon, out] : icons) {
        Image& img = IconImage(e, *b.object, "Icon", icon, 52);
        Place(img.gameObject(), {0, 0}, {60, 38}, {52, 52});
        if (out) *out = &img.gameObject();
    }
    return b;
}

}  // namespace

void BuildUpgradeScreen(Engine& engine, GameObject& panel) {
    Backdrop(engine, panel);
    GameObject& obj = CreateUiObject(engine, "Screen_Upgrade", &panel);
    UpgradeScreen& screen = obj.AddComponent<UpgradeScreen>();
    screen.unselectedTypeColor = kPanel;
    screen.selectedTypeColor = kPrimary;
    screen.LockTypeColor = {kText, kTextDisabled};

    PlayerCardParts cardParts;
    // The card is built without its stats and buttons, since this screen has its own beside it.
    cardParts.stats = cardParts.buttons = false;
    const Vec2 cardSize{560, 900};
    PlayerDetails& card = MakePlayerCard(engine, obj, "PlayerDetails", cardSize, cardParts);
    Place(card.gameObject(), {0, 0.5f}, {kSafeMargin + cardSize.x / 2, 0}, cardSize);
    card.upgradeScreen = true;
    card.autoShowCorrectPlayer = false;
    screen.playerDetails = &card;

    const float left = kSafeMargin + cardSize.x + kGap;
    const float width = kCanvasWidth - kSafeMargin - left;
    Image& grid = Panel(engine, obj, "Grid");
    const float gridH = 580;
    Place(grid.gameObject(), {0, 1}, {left + width / 2, -24 - gridH / 2}, {width, gridH});
    GameObject& g = grid.gameObject();
    Text& kelvoCaption = Label(engine, g, "KelvoCaption", "总评", TextSize::Body, kTextSecondary);
    Place(kelvoCaption.gameObject(), {0, 1}, {40, -44}, {120, 56}, {0, 0.5f});
    kelvoCaption.alignment = TextAnchor::MiddleLeft;
    Text& kelvo = Label(engine, g, "KelvoValue", "", TextSize::Title, kGold, true);
    Place(kelvo.gameObject(), {0, 1}, {150, -44}, {200, 72}, {0, 0.5f});
    kelvo.alignment = TextAnchor::MiddleLeft;
    screen.kelvoValue = &kelvo;

    const float labelW = 250, cellGap = 12;
    // Five columns share what is left of the width after 290 for margin and labels, 48 for four
    // gaps and 24 at the right edge.
    const float cellW = (width - 40 - labelW - 4 * cellGap - 24) / 5, cellH = 96;
    const float top = -108;
    for (int d = 0; d < UpgradeScreen::NUM_LEVELS; ++d) {
        // The column of the lowest level is marked over the grid.
        GameObject& mark = CreateUiObject(engine, "LockIcon", &g);
        Place(mark, {0, 1}, {40 + labelW + d * (cellW + cellGap) + cellW / 2, top + 30}, {cellW, 36});
        Image& m = mark.AddComponent<Image>();
        m.color = kPrimary;
        m.cornerRadius = 18;
        m.raycastTarget = false;
        Label(engine, mark, "Label", "等级 " + std::to_string(d + 1), TextSize::Caption, kText, true);
        mark.SetActive(false);
        screen.lockIcons.push_back(&mark);
    }
    for (int t = 0; t < UpgradeScreen::NUM_TYPES; ++t) {
        // Row centres lie 108 apart, at -176, -284, -392 and -500. The last row ends at -548,
        // inside the grid's height of 580.
        const float y = top - 20 - cellH / 2 - t * (cellH + cellGap);
        Text& name = Label(engine, g, std::string("TypeName") + std::to_string(t), kTypeNames[t], TextSize::Body, kText, true);
        Place(name.gameObject(), {0, 1}, {40, y}, {130, cellH}, {0, 0.5f});
        name.alignment = TextAnchor::MiddleLeft;
        Text& value = Label(engine, g, "StatValue", "", TextSize::Heading, kText, true);
        Place(value.gameObject(), {0, 1}, {170, y}, {80, cellH}, {0, 0.5f});
        value.alignment = TextAnchor::MiddleRight;
        screen.statValues.push_back(&value);
        for (int d = 0; d < UpgradeScreen::NUM_LEVELS; ++d) {
            const Vec2 pos{40 + labelW + d * (cellW + cellGap) + cellW / 2, y};
            GameObject& cell = CreateUiObject(engine, "Upgrade" + std::to_string(t) + "_" + std::to_string(d), &g);
            Place(cell, {0, 1}, pos, {cellW, cellH});
            Image& bg = cell.AddComponent<Image>();
            bg.cornerRadius = kButtonRadius;
            bg.color = kPanel;
            bg.outlineColor = kPanelBorder;
            bg.outlineWidth = 2;
            Image& icon = IconImage(engine, cell, "Icon", Icon::Xp, 44);
            Place(icon.gameObject(), {0.5f, 0.5f}, {-36, 0}, {44, 44});
            Text& plus = Label(engine, cell, "Gain", "+" + std::to_string(UpgradeScreen::NextLevelGain(d)), TextSize::Body, kText, true);
            Place(plus.gameObject(), {0.5f, 0.5f}, {28, 0}, {80, 56});
            auto& press = cell.AddComponent<PressButton>();
            press.targetGraphic = &bg;
            // Captures the type and not the level, because the level on sale follows from the
            // player's state.
            BindClick(press, [&screen, t] {
                screen.PlaySelectSound();
                screen.SelectUpgrade(t);
            });
            // buttons, upgradingButtons and owned must each gain one entry per pass, or the shared
            // index in UpdateUpgradeDisplay would address the wrong cell.
            screen.buttons.push_back(&cell);

            GameObject& overlay = CreateUiObject(engine, "Upgrading", &g);
            Place(overlay, {0, 1}, pos, {cellW, cellH});
            Image& ov = overlay.AddComponent<Image>();
            ov.color = kSecondary;
            // Drawn opaque whatever its tint, so the cell's gain does not show through the countdown.
            ov.draw = [](Painter& p, const Rect& r, Color c) {
                p.FillRoundedRect(r, kButtonRadius, Color{c.r, c.g, c.b, 1});
                p.StrokeRoundedRect(r, kButtonRadius, kPanelBorder, 2);
            };
            AddCountdown(engine, overlay, "Text", obj, TextSize::Body);
            overlay.SetActive(false);
            screen.upgradingButtons.push_back(&overlay);

            GameObject& done = CreateUiObject(engine, "Owned", &g);
            Place(done, {0, 1}, pos, {cellW, cellH});
            Image& doneBg = done.AddComponent<Image>();
            doneBg.cornerRadius = kButtonRadius;
            doneBg.color = kCash.WithAlpha(0.85f);
            doneBg.raycastTarget = false;
            Image& check = IconImage(engine, done, "Check", Icon::Check, 56);
            Place(check.gameObject(), {0.5f, 0.5f}, {0, 0}, {56, 56});
            done.SetActive(false);
            screen.owned.push_back(&done);
        }
    }

    // The buy panel of the selected type.
    Image& buy = Panel(engine, obj, "BuyPanel", true);
    // The panel fills the rest of the column: 960 less 24 at top and bottom, the grid's 580 and
    // the gap, or 332 - kGap.
    const float buyH = 960 - 48 - gridH - kGap;
    Place(buy.gameObject(), {0, 0}, {left + width / 2, 24 + buyH / 2}, {width, buyH});
    GameObject& b = buy.gameObject();
    screen.buyPanel = &b;
    Text& typeTitle = Label(engine, b, "UpgradeType", "", TextSize::Heading, kText, true);
    Place(typeTitle.gameObject(), {0, 1}, {40, -50}, {560, 64}, {0, 0.5f});
    typeTitle.alignment = TextAnchor::MiddleLeft;
    screen.upgradeType = &typeTitle;
    Text& desc = Label(engine, b, "UpgradeTypeDesc", "", TextSize::Body, kTextSecondary);
    Place(desc.gameObject(), {0, 1}, {40, -110}, {560, 48}, {0, 0.5f});
    desc.alignment = TextAnchor::MiddleLeft;
    screen.upgradeTypeDesc = &desc;

    Text* instantAmount = nullptr;
    Text* timedAmount = nullptr;
    GameObject* cashIcon = nullptr;
    GameObject* goldIcon = nullptr;
    const Vec2 bs{300, 136};
    ThemedButton instant = PriceButton(engine, b, "InstantButton", "立即升级", ButtonKind::Primary, bs, instantAmount,
                                       {{Icon::Gold, nullptr}});
    Place(*instant.object, {1, 0.5f}, {-40 - bs.x / 2, -6}, bs);
    BindClick(*instant.button, [&screen] { screen.BuyInstantUpgrade(); }, false);
    screen.instantButton = instant.object;
    ThemedButton timed = PriceButton(engine, b, "TimeredButton", "限时升级", ButtonKind::Secondary, bs, timedAmount,
                                     {{Icon::Cash, &cashIcon}, {Icon::Gold, &goldIcon}});
    Place(*timed.object, {1, 0.5f}, {-40 - bs.x * 1.5f - 24, -6}, bs);
    BindClick(*timed.button, [&screen] { screen.BuyTimeredUpgrade(); }, false);
    screen.timeredButton = timed.object;
    screen.timeredPriceCashIcon = cashIcon;
    screen.timeredPriceGoldIcon = goldIcon;
    // Index 0 is the instant amount and index 1 the timed one, the order in which UpdateBuyPanel
    // writes them.
    screen.buyButtonAmount = {instantAmount, timedAmount};
    Text* completeAmount = nullptr;
    ThemedButton complete = PriceButton(engine, b, "InstantCompleteButton", "立即完成", ButtonKind::Primary, bs,
                                        completeAmount, {{Icon::Gold, nullptr}});
    completeAmount->SetText(std::to_string(UpgradeScreen::INSTANT_COMPLETE_GOLD));
    // Placed exactly where the instant button is; ShowPurchases shows one or the other.
    Place(*complete.object, {1, 0.5f}, {-40 - bs.x / 2, -6}, bs);
    BindClick(*complete.button, [&screen] { screen.BuyInstantComplete(); }, false);
    screen.instantCompleteButton = complete.object;

    GameObject& progress = CreateUiObject(engine, "UpgradeInProgress", &b);
    Place(progress, {0, 0}, {40 + 200, 70}, {400, 72});
    Image& progBg = progress.AddComponent<Image>();
    progBg.color = kSecondary;
    progBg.cornerRadius = 36;
    progBg.raycastTarget = false;
    Text& progLabel = Label(engine, progress, "Label", "升级中", TextSize::Body, kText, true);
    Place(progLabel.gameObject(), {0, 0.5f}, {90, 0}, {160, 60});
    Timer& panelTimer = AddCountdown(engine, progress, "Timer", obj, TextSize::Body);
    Place(panelTimer.gameObject(), {1, 0.5f}, {-100, 0}, {180, 60});
    progress.SetActive(false);
    screen.upgradeInProgress = &progress;

    Text& purchased = Label(engine, b, "PurchasedMessage", "升级成功！", TextSize::Heading, kCash, true);
    Place(purchased.gameObject(), {0, 0}, {40 + 200, 70}, {400, 72});
    purchased.outline = Color{0, 0, 0, 0.4f};
    purchased.gameObject().SetActive(false);
    screen.purchasedMessage = &purchased.gameObject();
    b.SetActive(false);

    // Every type at level 5: on to the next player.
    ThemedButton sign = PrimaryButton(engine, obj, "SignNewPlayerButton", "签约新球员", {420, 136});
    // Stands in the middle of the buy panel's area, so GoToNextUpgradeOption hides the one when it
    // shows the other.
    Place(*sign.object, {0, 0}, {left + width / 2, 24 + buyH / 2}, {420, 136});
    auto& toPlayers = sign.object->AddComponent<ScreenButton>();
    toPlayers.screenType = TabChanger::screenEnum::Players;
    toPlayers.backActionType = TabChanger::backAction::CurrentTab;
    sign.object->SetActive(false);
    screen.signNewPlayerButton = sign.object;

    // The first purchase is led to the timed level, the cheap one, clear of the grid's labels.
    screen.hintArrows[0] = &MakeHintArrow(engine, obj, "HintArrowTimed", {kCanvasWidth / 2 - 40 - bs.x * 1.5f - 24, -170});
    screen.hintArrows[1] = &MakeHintArrow(engine, obj, "HintArrowBuy", {kCanvasWidth / 2 - 40 - bs.x / 2, -170});
    // Same spot as the arrow before it, because the complete and instant buttons share their
    // place.
    screen.hintArrows[2] = &MakeHintArrow(engine, obj, "HintArrowComplete", {kCanvasWidth / 2 - 40 - bs.x / 2, -170});

    CurrencyExchangeBox& exchange = CurrencyExchangeBox::Build(engine, panel);
    // Linked both ways: BuyUpgrade opens the box through the screen, and the box knows which
    // screen it serves.
    exchange.upgradeScreen = &screen;
    screen.currencyExchangeBox = &exchange;
}

}  // namespace corvana
