/*
 * Fills a player card from the roster and carries out what its buttons ask for. Callers set the
 * roster and gender flags and then reach StartFill, which makes sure SetUp has run and goes
 * through FillPlayer for texts and buttons and DrawPlayer for the figure, in a routine if the card
 * is active. FillPlayer keeps its result in the player field, and the buying, selling, naming and
 * navigation methods act on that player. Choices that must outlast a change of screen go into
 * SessionVars and TabChanger before the switch. PlayerGenderTab changes the gender of a group of
 * cards and trades places with its twin.
 */
#include "screens/team/PlayerDetails.h"

#include <cmath>

#include "career/Tournament.h"
#include "economy/Currency.h"
#include "economy/PurchaseGiver.h"
#include "match/GameRoster.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "screens/economy/CurrencyExchangeBox.h"
#include "screens/menu/LockedButton.h"
#include "screens/menu/TopNavBar.h"
#include "screens/team/PlayerFigure.h"
#include "sound/GameSounds.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "state/TabChanger.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"
#include "team/Player.h"
#include "team/Players.h"
#include "team/PlayerVisual.h"

namespace corvana {

namespace {

// Star values print as a whole number or with one decimal for a half: 4, 1.5.
std::string StarText(float stars) {
    const float whole = std::floor(stars);
    return stars == whole ? std::to_string(int(whole)) : FormatN1(stars);
}

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

void SendTo(const char* objectName, const char* method) {
    // Without a current engine nothing happens, and a target that is not found is just logged, so
    // callers need not check first.
    if (!Engine::HasCurrent()) return;
    if (GameObject* o = Engine::Current().Find(objectName)) o->SendMessage(method);
    else Log::Write("no ", objectName, " for ", method);
}

// ---------------------------------------------------------------- stats

float PlayerStatsDisplay::FillOffset(float value, float total, float w) { return -(1 - value / total) * w; }

// k is both the index into the lists and the stat number. A row without a track still gets its
// text and skips its bars, and the fill lists may be shorter than the value list.
void PlayerStatsDisplay::UpdateDisplay(Player& p) {
    for (size_t k = 0; k < statValues.size(); ++k) {
        const int stat = static_cast<int>(k);
        const float value = p.GetStatByNum(stat);
        if (Text* t = statValues[k].Get()) t->SetText(FormatN0(value));
        RectTransform* bg = k < statBarBg.size() ? statBarBg[k].Get() : nullptr;
        if (!bg) continue;
        // FillOffset turns a share into the width difference of a fill stretched over its track.
        // With a value of 60, a total of 100 and a track of 200 it gives -(1 - 0.6) * 200 = -80,
        // so 120 is covered. The fill's height difference is kept as it was.
        const float w = bg->rect().w;
        if (k < statBarFills.size())
            if (RectTransform* fill = statBarFills[k].Get())
                fill->SetSizeDelta({FillOffset(value, totalFillSize, w), fill->sizeDelta().y});
        if (k < statMaxBarFills.size())
            if (RectTransform* fill = statMaxBarFills[k].Get())
                fill->SetSizeDelta({FillOffset(p.GetMaxStatByNum(stat), totalFillSize, w), fill->sizeDelta().y});
    }
}

// ---------------------------------------------------------------- card

void PlayerDetails::Awake() { SetUp(); }

void PlayerDetails::SetUp() {
    // A screen may fill its card before the card's own creation handler ran
    // (the card wakes with the screen, after it): whichever comes first sets up.
    if (setUp_) return;
    setUp_ = true;
    sessionVars = SessionVars::Instance();
    gameSounds = GameSounds::GetInstance();
    players = GetComponent<Players>();
    if (!players) players = &gameObject().AddComponent<Players>();
    players->sessionVars = sessionVars;
    // FillPlayer looks its player up in this component, so this has to happen before the first
    // fill.
    players->InstantiatePlayers();
    customItems = CustomItems::Find(gameObject().engine());
    characterSprites = CharacterSprites::Find(gameObject().engine());
    if (alwaysShowFemaleHere) showingFemales = true;
    else if (alwaysShowMaleHere) showingFemales = false;
    // Read once, before SetScale changes it. SetScale multiplies this value, so reading it again
    // later would apply one player's size on top of another's.
    if (PlayerFigure* f = playerVisual.Get()) defaultScale = f->transform().localScale().x;
}

void PlayerDetails::OnEnable() {
    // The upgrade screen takes over both flags that GoToUpgradeScreenForThisPlayer left in
    // SessionVars. The timeout screen uses the stored gender only for practice; otherwise the
    // tournament decides, and having no tournament counts as men.
    if (upgradeScreen && sessionVars) {
        showingBackups = sessionVars->showingBackups;
        showingFemales = sessionVars->showingFemales;
    } else if (timeoutScreen && sessionVars) {
        showingFemales = sessionVars->goToPractice ? sessionVars->showingFemales
                                                   : sessionVars->currentTournament && sessionVars->currentTournament->isFemale;
    }
    if (autoShowCorrectPlayer) ShowCorrectPlayer();
    if (Player::playerNamesMayHaveChanged && player) ReloadName();
}

int PlayerDetails::ActiveNum() const {
    return showingBackups ? Players::GetActiveBackupNum(showingFemales) : Players::GetActiveStarterNum(showingFemales);
}

void PlayerDetails::ShowCorrectPlayer() {
    SetUp();
    // An inactive card is left alone. If autoShowCorrectPlayer is set, OnEnable calls this again
    // when the card appears, with the flags as they are by then.
    if (!gameObject().activeInHierarchy()) return;
    // -1 stands for no active starter of this gender. Backups skip this test, so the empty state
    // is reached here only for starters.
    if (!showingBackups && Players::GetActiveStarterNum(showingFemales) == -1) {
        SetToEmpty(true);
        return;
    }
    SetToEmpty(false);
    StartFill(ActiveNum());
}

void PlayerDetails::SetToEmpty(bool empty) {
    for (auto& o : guiItems) Show(o, !empty);
    Show(playersButton, empty);
}

void PlayerDetails::SetPlayerAndGender(int num, bool isFemale) {
    showingFemales = isFemale;
    SetToEmpty(false);
    StartFill(num);
}

// The key doubles as the default name: with nothing stored under it, the key itself is shown.
// player must be set, which OnEnable checks and FillPlayer does just before calling.
void PlayerDetails::ReloadName() {
    const std::string stored = PlayerPrefs::GetString(player->fullNameKey);
    player->fullName = stored.empty() ? player->fullNameKey : stored;
    if (Text* t = fullName.Get()) t->SetText(player->fullName);
}

void PlayerDetails::StartFill(int num) {
    SetUp();
    // A fill may still be waiting in its flicker pause. Stopping it keeps the earlier routine from
    // drawing once more after a second player has been picked.
    StopRoutine(setPlayer_);
    // A card that is not on screen yet fills at once; its routine could not run.
    if (gameObject().activeInHierarchy()) {
        setPlayer_ = StartRoutine(SetPlayer(num));
    } else {
        FillPlayer(num);
        DrawPlayer();
    }
}

Routine PlayerDetails::SetPlayer(int num) {
    GameObject* figure = playerVisual ? &playerVisual->gameObject() : nullptr;
    const bool hide = flicker && figure;
    if (hide) figure->SetActive(false);
    FillPlayer(num);
    if (hide) {
        // The texts have changed by now while the figure stays hidden for this moment, then it
        // returns and is redrawn. Without flicker there is no wait.
        co_await WaitForSeconds(0.05f);
        if (!player) co_return;
        figure->SetActive(true);
    }
    DrawPlayer();
}

void PlayerDetails::DrawPlayer() {
    if (!player) return;
    if (PlayerFigure* f = playerVisual.Get(); f && f->visual && characterSprites && customItems)
        f->visual->SetVisual(*player, *characterSprites, *customItems, 0);
    // This runs at the end of a fill, after SetPlayer has read flicker. If flicker starts out
    // false, the first two fills do not blink and the third is the first that does.
    if (flickerWhenSettingCharacter && filledOnce_) flicker = true;
    filledOnce_ = true;
    if (scaleCharacter) StartRoutine(SetScale(player->GetStatByNum(Players::SIZE)));
}

void PlayerDetails::FillPlayer(int num) {
    if (!players) return;
    player = showingBackups ? players->GetBackup(showingFemales, num) : players->GetStarter(showingFemales, num);
    Player& p = *player;
    if (Player::playerNamesMayHaveChanged) ReloadName();
    if (Text* t = fullName.Get()) t->SetText(p.fullName);
    if (InputField* f = fullNameInputField.Get()) f->SetText(p.fullName);
    SetStars(p.GetStarValue());
    if (Text* t = kelvoValue.Get()) t->SetText(FormatN0(p.GetStatTotal()));
    if (Text* t = kelvoMaxValue.Get()) t->SetText("/" + FormatN0(p.GetStatMaxTotal()));
    // A negative goldPrice is a price in cash: -1500 puts 1500 on the cash button, while 1500 puts
    // 1500 on the gold button.
    if (price && priceCash) {
        if (p.goldPrice < 0) priceCash->SetText(FormatN0(-p.goldPrice));
        else price->SetText(FormatN0(p.goldPrice));
    }

    const int active = ActiveNum();
    // The card is refilled for one player after another, so everything is hidden before the
    // branches show one state: active, owned or for sale. A button left over from the last player
    // would act on the new one.
    for (auto* o : {&buyButton, &viewDealButton, &buyButtonCash, &customizeButton, &upgradeButton, &activateButton,
                    &sellButton, &activeLabel})
        Show(*o, false);
    if (LockedButton* lock = lockedButton.Get()) lock->gameObject().SetActive(false);
    if (active == p.num) {
        Show(upgradeButton, true);
        Show(activeLabel, true);
        Show(customizeButton, true);
    } else if (p.IsOwned()) {
        Show(upgradeButton, true);
        Show(activateButton, true);
        Show(customizeButton, true);
    } else {
        if (LockedButton* lock = lockedButton.Get()) {
            lock->minXP = p.reqXP;
            // It hides itself again when the team's level is high enough.
            lock->gameObject().SetActive(true);
        }
        Show(p.goldPrice < 0 ? buyButtonCash : buyButton, true);
        viewDealIndex = -1;
        // Deals are looked up only for starters on the men's roster. The -1 set before makes
        // ViewDeal do nothing, and if a number is listed twice the later position counts.
        if (!showingBackups && !showingFemales)
            for (size_t d = 0; d < PurchaseGiver::dealPlayers.size(); ++d)
                if (PurchaseGiver::dealPlayers[d] == p.num) {
                    viewDealIndex = static_cast<int>(d);
                    Show(viewDealButton, true);
                }
    }
    if (PlayerStatsDisplay* stats = playerStatsDisplay.Get()) stats->UpdateDisplay(p);
    // This has to follow the branches because it overrides them: until the first win, even the
    // active player's upgrade button stays hidden.
    if (Stats::GetNumWins() <= 0) Show(upgradeButton, false);

}

void PlayerDetails::SetStars(float starVal) {
    for (auto* row : {&starIconsEven, &starIconsOdd})
        for (auto& icon : *row)
            if (Image* i = icon.Get()) i->gameObject().SetActive(false);
    if (starVal > 5) {
        Show(starIcon, true);
        if (Text* t = starValue.Get()) {
            t->gameObject().SetActive(true);
            t->SetText("X " + StarText(starVal));
        }
        return;
    }
    Show(starIcon, false);
    if (Text* t = starValue.Get()) t->gameObject().SetActive(false);
    const float whole = std::floor(starVal);
    const bool half = starVal - whole != 0;
    // For 3.5, whole is 3 and count is 4, so the even row shows four icons and the fourth is the
    // half star. A value of 4.5 uses five icons of the odd row. With no even row the odd one
    // serves every count, and icons beyond the row's length are dropped.
    const int count = static_cast<int>(whole) + (half ? 1 : 0);
    const auto& row = !starIconsEven.empty() && count % 2 == 0 ? starIconsEven : starIconsOdd;
    for (int i = 0; i < count && i < static_cast<int>(row.size()); ++i)
        if (Image* img = row[static_cast<size_t>(i)].Get()) {
            img->gameObject().SetActive(true);
            img->sprite = half && i + 1 == count ? starHalfIconSprite : starIconSprite;
        }
}

Routine PlayerDetails::SetScale(float sizeStat) {
    const float k = GameRoster::GetScaleFromSizeStat(static_cast<int>(sizeStat));
    if (defaultScale <= 0) co_return;
    PlayerFigure* f = playerVisual.Get();
    if (!f) co_return;
    const float s = k * k * defaultScale;
    const auto [c, d] = defaultScale > 50 ? std::pair{40.f, 220.f} : defaultScale >= 30 ? std::pair{2.f, 130.f}
                                                                                        : std::pair{-2.5f, 80.f};
    // The pair holds the resting height and the shift per unit of lost scale, chosen by the
    // figure's default scale. With a default scale of 1 and k = 0.9, the scale is 0.81 and y is
    // -2.5 - 80 * 0.19 = -17.7; at k = 1 it stays at -2.5.
    const Vec2 pos{0, c - d * (1 - k * k)};
    f->transform().SetLocalScale({s, s});
    f->transform().SetLocalPosition(pos);
    co_await WaitForSeconds(0.02f);
    // The figure is fetched again because it may have gone during the wait. Setting the position a
    // second time undoes a move made in between.
    if (PlayerFigure* again = playerVisual.Get()) again->transform().SetLocalPosition(pos);
}

bool PlayerDetails::BuyPlayer() {
    if (!player) return false;
    const int cost = player->goldPrice;
    // Zero or more is a price in gold, below zero one in cash. Gold is tested and then spent in
    // two calls, while SpendCash reports through its result whether the payment worked.
    if (cost >= 0) {
        if (!Currency::IsSpendGold(cost)) {
            SendTo("PlusButton", "ShowGetGoldBox");
            return false;
        }
        Currency::SpendGold(cost, "player");
    } else {
        const int cash = -cost;
        if (!Currency::SpendCash(cash)) {
            if (gameSounds) gameSounds->Play_one_dribble();
            if (CurrencyExchangeBox* box = currencyExchangeBox.Get()) {
                box->gameObject().SetActive(true);
                // This is a whole-number division, so 2000 gives 2.
                // ExchangeGoldForCashAndBuyPlayer passes the same quotient to GetCashGoldPrice, so
                // the two have to change together.
                box->SetCashPrice(cash, cash / 800);
            }
            return false;
        }
    }
    player->Buy();
    SendTo("TopNavBar", "UpdateCurrencyDisplay");
    // The customise box opens 0.25 seconds later, after this method has already returned true.
    StartRoutine(CompletedBuy());
    return true;
}

Routine PlayerDetails::CompletedBuy() {
    co_await WaitForSeconds(0.25f);
    ShowCustomizeBoxForThisPlayer(true);
}

void PlayerDetails::ExchangeGoldForCashAndBuyPlayer() {
    if (!player || player->goldPrice >= 0) return;
    const int cash = -player->goldPrice;
    // With a price of 5000 and 3200 in hand, 1800 is missing, and only that part is paid for with
    // gold.
    const int missing = cash - Currency::GetCurrentCash();
    CurrencyExchangeBox* box = currencyExchangeBox.Get();
    // Cash rose while the box was open: nothing is missing any more, so buy with it.
    if (missing <= 0) {
        if (box) box->gameObject().SetActive(false);
        BuyPlayer();
        return;
    }
    const int gold = Currency::GetCashGoldPrice(missing, cash / 800);
    if (!Currency::IsSpendGold(gold)) {
        SendTo("PlusButton", "ShowGetGoldBox");
        return;
    }
    Currency::SpendGold(gold, "gold_for_buyplayer_cash");
    if (box) box->gameObject().SetActive(false);
    // The cash has to arrive before BuyPlayer runs, which would otherwise find too little and open
    // the exchange box again.
    Currency::AddCash(missing, "gold_for_player");
    BuyPlayer();
    SendTo("TopNavBar", "UpdateCurrencyDisplay");
}

void PlayerDetails::BuyPlayer000() {
    if (!player) return;
    player->Buy();
    if (gameSounds) gameSounds->Play_one_dribble();
}

void PlayerDetails::ViewDeal() {
    if (viewDealIndex < 0) return;
    if (gameSounds) gameSounds->Play_one_dribble();
    TabChanger::currentBackAction = TabChanger::backAction::StartingPlayers;
    // The index into dealPlayers is moved by 3 to give the sub-section. It and the back action are
    // set first so that they are in place when SetToTab runs.
    TabChanger::subSection = viewDealIndex + 3;
    if (TabChanger* nav = TabChanger::Find()) nav->SetToTab(TabChanger::tabEnum::Deals);
}

void PlayerDetails::ShowCustomizeBoxForThisPlayer(bool isNewPlayer) {
    if (gameSounds) gameSounds->Play_select();
    if (!player) return;
    Show(customizePlayerBox, true);
    if (Text* t = customizePlayerBoxHeading.Get()) t->SetText(isNewPlayer ? "定制你的新球员" : "定制球员");
    if (PlayerDetails* card = customizePlayerBoxPlayerDetails.Get()) {
        // The box has a card of its own. It takes this player's roster and gender before
        // StartFill, because FillPlayer uses those flags to look the number up.
        card->showingBackups = player->isBackup;
        card->showingFemales = player->isFemale;
        card->SetToEmpty(false);
        card->StartFill(player->num);
    }
}

void PlayerDetails::SellPlayer() {
    if (!player) return;
    const int reward = player->goldSellReward;
    // The sign works as in prices: a reward of 300 is paid in gold, and one of -300 as 300 in
    // cash.
    if (reward > 0) Currency::AddGold(reward, "sellPlayer");
    else Currency::AddCash(-reward, "sellPlayer");
    player->Sell();
    SendTo("TopNavBar", "UpdateCurrencyDisplay");
}

void PlayerDetails::SavePlayerName() {
    if (InputField* f = fullNameInputField.Get(); f && player) player->SetName(f->text());
}

void PlayerDetails::GoToUpgradeScreenForThisPlayer() {
    if (!player || !sessionVars) return;
    sessionVars->showingBackups = showingBackups;
    sessionVars->showingFemales = player->isFemale;
    // Picks one of four remembered numbers, by roster and by gender, and binds to it, so the
    // assignment below writes straight into SessionVars.
    int& selected = showingBackups ? (player->isFemale ? sessionVars->selectedBackupFemaleNum : sessionVars->selectedBackupNum)
                                   : (player->isFemale ? sessionVars->selectedStarterFemaleNum : sessionVars->selectedStarterNum);
    selected = player->num;
    if (gameSounds) gameSounds->Play_one_dribble();
    TabChanger::currentBackAction = TabChanger::backAction::CurrentTab;
    if (TabChanger* nav = TabChanger::Find()) nav->SetToScreen(TabChanger::screenEnum::Upgrade);
}

void PlayerDetails::ShowPlayersScreen() {
    if (gameSounds) gameSounds->Play_one_dribble();
    if (sessionVars) {
        sessionVars->showingBackups = false;
        sessionVars->showingFemales = showingFemales;
    }
    TabChanger::currentBackAction = TabChanger::backAction::CurrentTab;
    if (TabChanger* nav = TabChanger::Find()) nav->SetToScreen(TabChanger::screenEnum::Players);
    if (TopNavBar* bar = TopNavBar::Find()) bar->SetTitleTerm("首发球员");
}

// ---------------------------------------------------------------- gender tab

void PlayerGenderTab::Start() { gameSounds = GameSounds::GetInstance(); }

void PlayerGenderTab::OnEnable() {
    // Checked whenever the tab is enabled, so a woman who has become a starter unlocks it the next
    // time it appears. The men's tab is never locked.
    const bool locked = female && Players::GetActiveStarterNum(true) == -1;
    if (Text* t = text.Get()) t->gameObject().SetActive(!locked);
    if (GameObject* o = lockIcon.Get()) o->SetActive(locked);
    if (auto* b = GetComponent<Button>()) b->interactable = !locked;
    tabDisabled = locked;
}

void PlayerGenderTab::OnClick() {
    if (tabDisabled) return;
    if (gameSounds) gameSounds->Play_select();
    SetGender();
}

void PlayerGenderTab::SetGender() {
    for (auto& ref : playerDetails)
        if (PlayerDetails* card = ref.Get()) {
            // The flag is set first because ShowCorrectPlayer reads it. On a card that is not
            // active that call fills nothing, but the new gender stays set for later.
            card->showingFemales = female;
            card->ShowCorrectPlayer();
        }
    if (GameObject* o = otherTab.Get()) o->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace corvana
