/*
 * Fills and drives the list of eight players and its card, opens that list from the category tab,
 * and lays the screen out. The category and the selected number live in SessionVars:
 * PlayersCategories::Open writes the category flags, and PlayersScreen::OnEnable reads them back.
 * SelectPlayer is the shared refresh path, used on opening, by a row's click, after a purchase and
 * after an activation; it repaints the rows and hands the choice to the card. BuildPlayersScreen
 * fills parallel vectors of widgets, one entry per row, which SelectPlayer indexes by the player's
 * place in the list.
 */
#include "screens/team/PlayersScreen.h"

#include <cmath>

#include "career/Tournaments.h"
#include "online/EventContrl.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "screens/economy/CurrencyExchangeBox.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/TopNavBar.h"
#include "screens/team/PlayerCard.h"
#include "screens/team/PlayerDetails.h"
#include "screens/team/PlayerFigure.h"
#include "screens/team/PlayerVisualCustomizer.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"
#include "sound/GameSounds.h"
#include "state/SessionVars.h"
#include "state/TabChanger.h"
#include "team/CharacterSprites.h"
#include "team/HeadVisual.h"
#include "team/Player.h"
#include "team/Players.h"

namespace corvana {

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

// Whole values lose their decimal: 4.0 gives "4", while 3.5 goes through FormatN1 to keep its
// half.
std::string StarText(float stars) {
    return stars == std::floor(stars) ? std::to_string(int(stars)) : FormatN1(stars);
}

}  // namespace

// ---------------------------------------------------------------- list

void PlayersScreen::Awake() {
    characterSprites = CharacterSprites::Find(gameObject().engine());
    sessionVars = SessionVars::Instance();
    gameSounds = GameSounds::GetInstance();
    players = GetComponent<Players>();
    // Added when the object has no roster yet, so OnEnable can use players without a test. The
    // roster gets the session before InstantiatePlayers runs.
    if (!players) players = &gameObject().AddComponent<Players>();
    players->sessionVars = sessionVars;
    players->InstantiatePlayers();
}

void PlayersScreen::OnEnable() {
    if (!sessionVars) return;
    SessionVars& s = *sessionVars;
    // Kept as it was when the screen opened. Buy looks at this value after a purchase to tell
    // whether the first starter was still unsigned on arrival.
    tonyNoelIsPurchased = players->GetStarter(false, 0)->IsOwned();
    int num;
    if (s.showingBackups) {
        num = s.showingFemales ? s.selectedBackupFemaleNum : s.selectedBackupNum;
    } else {
        // A new user is led to the first, cheapest starter.
        if (!tonyNoelIsPurchased) {
            s.selectedStarterNum = 0;
            ShowHintArrow(0);
        }
        // Read after the block above, so that a reset of the men's number to 0 already counts for
        // this opening.
        num = s.showingFemales ? s.selectedStarterFemaleNum : s.selectedStarterNum;
    }
    SelectPlayer(num);
}

void PlayersScreen::ShowHintArrow(int num) {
    // An arrow is on where its index equals num, so showing one hides the other: num 1 turns arrow
    // 0 off and arrow 1 on.
    for (size_t i = 0; i < hintArrows.size(); ++i) Show(hintArrows[i], int(i) == num);
}

// Rows are repainted from the stored state, so calling this again with the same number is how Buy
// and ActivatePlayer refresh the screen.
void PlayersScreen::SelectPlayer(int num) {
    if (!sessionVars || !players) return;
    SessionVars& s = *sessionVars;
    selectedNum = num;
    // The previous highlight is not tracked: the rows all go back to the plain colour here, and
    // the new one is coloured after the loop.
    for (auto& img : typeButtonImages)
        if (Image* i = img.Get()) i->color = unselectedTypeColor;
    const auto& list = s.showingBackups ? players->GetBackups(s.showingFemales) : players->GetStarters(s.showingFemales);
    // A reference to one of four session numbers, so the assignment below makes the category
    // reopen on this player and tells the upgrade screen whom to load. For women's backups it is
    // selectedBackupFemaleNum.
    int& selected = s.showingBackups ? (s.showingFemales ? s.selectedBackupFemaleNum : s.selectedBackupNum)
                                     : (s.showingFemales ? s.selectedStarterFemaleNum : s.selectedStarterNum);
    selected = num;
    const int active = s.showingBackups ? Players::GetActiveBackupNum(s.showingFemales)
                                        : Players::GetActiveStarterNum(s.showingFemales);
    for (size_t k = 0; k < list.size(); ++k) {
        Player& p = *list[k];
        // Gives null past the end of a vector as well as for an empty reference, so a row that
        // lacks a widget is skipped.
        auto at = [k](auto& v) { return k < v.size() ? v[k].Get() : nullptr; };
        if (GameObject* tab = at(playerTabs)) tab->SetActive(true);
        // The active number is matched against the player's own num, not against the list index k.
        const bool isActive = p.num == active;
        if (GameObject* o = at(playerStatuses)) o->SetActive(isActive);
        // Both marks sit at the same spot in the row, so at most one may show: an active player
        // has the first, an owned but inactive one the second, an unsigned one neither.
        if (GameObject* o = at(playerDeactiveStatuses)) o->SetActive(!isActive && p.IsOwned());
        if (HeadVisual* h = at(headVisuals); h && characterSprites) h->SetVisual(p, *characterSprites, 0);
        // A new name is stored under fullNameKey; with nothing stored, the key itself serves as
        // the name. The flag is not cleared here.
        if (Player::playerNamesMayHaveChanged) {
            const std::string stored = PlayerPrefs::GetString(p.fullNameKey);
            p.fullName = stored.empty() ? p.fullNameKey : stored;
        }
        if (Text* t = at(playerNames)) t->SetText(p.fullName);
        if (Text* t = at(starValues)) t->SetText("X " + StarText(p.GetStarValue()));
        if (Text* t = at(kelvoValues)) t->SetText(FormatN0(p.GetStatTotal()));
    }
    // A number outside the rows leaves the list without a highlight instead of indexing past the
    // vector.
    if (num >= 0 && num < int(typeButtonImages.size()))
        if (Image* i = typeButtonImages[size_t(num)].Get()) i->color = selectedTypeColor;
    if (PlayerDetails* card = playerDetails.Get()) {
        // Set before the number is handed over, since the same number names one player among the
        // starters and another among the backups.
        card->showingBackups = s.showingBackups;
        card->SetPlayerAndGender(selectedNum, s.showingFemales);
    }
}

bool PlayersScreen::Buy() {
    PlayerDetails* card = playerDetails.Get();
    // The card carries out the purchase and reports whether it went through. After a refusal the
    // rows, sounds and arrows stay as they were.
    if (!card || !card->BuyPlayer()) return false;
    if (gameSounds) {
        gameSounds->Play_swoosh();
        gameSounds->Play_coin_glow();
    }
    SelectPlayer(selectedNum);
    // If the first starter was unsigned when the screen opened, a purchase moves the arrow from
    // the buy button to the back button.
    if (!tonyNoelIsPurchased) ShowHintArrow(1);
    return true;
}

void PlayersScreen::BuyPlayer0000(bool isgold) {
    if (!Buy()) return;
    // The reported name is the text on the row, so a renamed player is sent under the new name.
    // Without such a row the name is empty.
    const std::string name = !playerNames.empty() && selectedNum < int(playerNames.size()) && playerNames[size_t(selectedNum)]
                                 ? playerNames[size_t(selectedNum)]->text
                                 : std::string();
    EventContrl::Event("self_player", {{"buy_id", name}, {"buy_way", isgold ? "2" : "1"}});
}

void PlayersScreen::BuyPlayer() { Buy(); }

void PlayersScreen::PlaySelectSound() {
    if (gameSounds) gameSounds->Play_select();
}

void PlayersScreen::ActivatePlayer() {
    if (!sessionVars) return;
    if (gameSounds) gameSounds->Play_air_pump();
    // The active number is kept by category and gender. The reselect below then moves the active
    // mark to this row.
    if (sessionVars->showingBackups) Players::SetActiveBackupNum(sessionVars->showingFemales, selectedNum);
    else Players::SetActiveStarterNum(sessionVars->showingFemales, selectedNum);
    SelectPlayer(selectedNum);
}

// ---------------------------------------------------------------- categories

void PlayersCategories::Awake() {
    gameSounds = GameSounds::GetInstance();
    sessionVars = SessionVars::Instance();
}

// With the first starter signed and tournament 0 won, the third arrow shows until tournament 4 is
// won or a woman is the active starter; -1 means there is none.
void PlayersCategories::OnEnable() {
    if (Tournaments::TournamentIsCompleted(0))
        for (auto& lock : femaleLocks) Show(lock, false);
    // One arrow at a time leads a new player on: sign the first starter, then
    // win the first tournament, then sign a woman. Arrows are only ever shown here.
    if (!Players::IsStarterPurchased(false, 0)) Show(maleHintArrow, true);
    else if (!Tournaments::TournamentIsCompleted(0)) Show(tourTabHintArrow, true);
    else if (!Tournaments::TournamentIsCompleted(4) && Players::GetActiveStarterNum(true) == -1) Show(femaleHintArrow, true);
}

void PlayersCategories::Open(bool backups, bool female) {
    if (gameSounds) gameSounds->Play_one_dribble();
    if (sessionVars) {
        // Written before SetToScreen, because showing the players screen runs its OnEnable, which
        // picks the list from these two flags.
        sessionVars->showingBackups = backups;
        sessionVars->showingFemales = female;
    }
    TabChanger::currentBackAction = TabChanger::backAction::CurrentTab;
    if (TabChanger* nav = TabChanger::Find()) nav->SetToScreen(TabChanger::screenEnum::Players);
    if (TopNavBar* bar = TopNavBar::Find()) bar->SetTitleTerm(backups ? "替补球员" : "首发球员");
}

void PlayersCategories::ShowStarters(bool female) { Open(false, female); }
void PlayersCategories::ShowBackups(bool female) { Open(true, female); }

// ---------------------------------------------------------------- layout

namespace {

using namespace theme;

constexpr int kListSize = 8;
constexpr float kEntryHeight = 104, kEntryGap = 8;

}  // namespace

void BuildPlayersScreen(Engine& engine, GameObject& panel) {
    Backdrop(engine, panel);
    // The list and the card live on "Screen_Players", which a rename or a
    // recolour switches off and on so it shows the change.
    GameObject& screenObj = CreateUiObject(engine, "Screen_Players", &panel);
    PlayersScreen& screen = screenObj.AddComponent<PlayersScreen>();
    screen.unselectedTypeColor = kPanel;
    screen.selectedTypeColor = kPanelRaised;

    const float listW = 740;
    Image& list = Panel(engine, screenObj, "PlayerList");
    // The height is 8 * 112 + 24 = 920. Row 0 is centred at -68 and row 7 at -852, which leaves 16
    // above the first row and below the last.
    Place(list.gameObject(), {0, 0.5f}, {kSafeMargin + listW / 2, 0}, {listW, 8 * (kEntryHeight + kEntryGap) + 24});
    for (int k = 0; k < kListSize; ++k) {
        GameObject& entry = CreateUiObject(engine, "PlayerTab" + std::to_string(k), &list.gameObject());
        Place(entry, {0.5f, 1}, {0, -16 - kEntryHeight / 2 - k * (kEntryHeight + kEntryGap)}, {listW - 32, kEntryHeight});
        Image& bg = entry.AddComponent<Image>();
        bg.color = kPanel;
        bg.cornerRadius = kButtonRadius;
        bg.outlineColor = kPanelBorder;
        bg.outlineWidth = 2;
        auto& button = entry.AddComponent<PressButton>();
        button.targetGraphic = &bg;
        button.clickMessage = "";
        // k is captured by value, so a button keeps its own row number after the loop has moved
        // on. The screen is captured by reference and has to outlive the button.
        BindClick(button, [&screen, k] {
            screen.PlaySelectSound();
            screen.SelectPlayer(k);
        });
        // The vectors filled in this loop must grow together and in the same order, because
        // SelectPlayer uses one index for them.
        screen.playerTabs.push_back(&entry);
        screen.typeButtonImages.push_back(&bg);

        HeadVisual& head = MakeUiHead(engine, entry, "Head", 96);
        Place(head.gameObject(), {0, 0.5f}, {64, 0}, {96, 96});
        screen.headVisuals.push_back(&head);
        Text& name = Label(engine, entry, "Name", "", TextSize::Body, kText, true);
        Place(name.gameObject(), {0, 0.5f}, {130, 16}, {300, 48}, {0, 0.5f});
        name.alignment = TextAnchor::MiddleLeft;
        screen.playerNames.push_back(&name);
        Image& star = IconImage(engine, entry, "StarIcon", Icon::Xp, 36);
        Place(star.gameObject(), {0, 0.5f}, {148, -24}, {36, 36});
        Text& stars = Label(engine, entry, "Stars", "", TextSize::Caption, kGold, true);
        Place(stars.gameObject(), {0, 0.5f}, {172, -24}, {160, 40}, {0, 0.5f});
        stars.alignment = TextAnchor::MiddleLeft;
        screen.starValues.push_back(&stars);

        // Makes a status mark that starts hidden until SelectPlayer shows it. It takes no clicks
        // itself, so a press on it can reach the row underneath.
        auto pill = [&](const char* objName, const char* text, Color color) -> GameObject& {
            GameObject& o = CreateUiObject(engine, objName, &entry);
            Place(o, {1, 0.5f}, {-250, 0}, {150, 56});
            Image& img = o.AddComponent<Image>();
            img.color = color;
            img.cornerRadius = 28;
            img.raycastTarget = false;
            Label(engine, o, "Label", text, TextSize::Caption, kText, true);
            o.SetActive(false);
            return o;
        };
        screen.playerStatuses.push_back(&pill("ActiveMark", "出场中", kCash));
        screen.playerDeactiveStatuses.push_back(&pill("OwnedMark", "已拥有", kSecondary));
        Text& kelvo = Label(engine, entry, "Kelvo", "", TextSize::Heading, kText, true);
        Place(kelvo.gameObject(), {1, 0.5f}, {-80, 0}, {120, 60});
        kelvo.alignment = TextAnchor::MiddleRight;
        screen.kelvoValues.push_back(&kelvo);
    }

    // The card gets what both margins, the list and the gap leave of the canvas width.
    const float cardW = kCanvasWidth - 2 * kSafeMargin - listW - kGap;
    PlayerDetails& card = MakePlayerCard(engine, screenObj, "PlayerDetails", {cardW, 900});
    Place(card.gameObject(), {1, 0.5f}, {-kSafeMargin - cardW / 2, 0}, {cardW, 900});
    card.autoShowCorrectPlayer = false;
    card.flickerWhenSettingCharacter = true;
    card.scaleCharacter = true;
    screen.playerDetails = &card;
    // On this screen the buy and activate buttons go through the list, which reports them.
    auto rebind = [](Ref<GameObject>& button, std::function<void()> fn) {
        if (GameObject* o = button.Get())
            if (auto* b = o->GetComponent<Button>()) {
                // The handler the button came with is dropped first; left in place, it would run
                // beside the new one on the same press.
                b->onClick.RemoveAllListeners();
                BindClick(*b, std::move(fn), false);
            }
    };
    rebind(card.buyButton, [&screen] { screen.BuyPlayer0000(true); });
    rebind(card.buyButtonCash, [&screen] { screen.BuyPlayer0000(false); });
    rebind(card.activateButton, [&screen] { screen.ActivatePlayer(); });

    // Over the buy button's left end, clear of the drawn player's feet.
    screen.hintArrows[0] = &MakeHintArrow(engine, card.gameObject(), "HintArrowBuy", {-455, -270});
    // Up and to the left, at the back button, clear of the first entry's head and name.
    screen.hintArrows[1] = &MakeHintArrow(engine, panel, "HintArrowBack", {-kCanvasWidth / 2 + 320, 410}, -155, {80, 100});

    // Dialogs over the whole screen.
    CustomizeBoxParts box = MakeCustomizeBox(engine, panel);
    // The box brings an inner card of its own, separate from the card beside the list, so box.card
    // and card must not be swapped here.
    card.customizePlayerBox = box.box;
    card.customizePlayerBoxHeading = box.heading;
    card.customizePlayerBoxPlayerDetails = box.card;
    CurrencyExchangeBox& exchange = CurrencyExchangeBox::Build(engine, panel);
    exchange.playersScreenPlayerDetails = &card;
    card.currencyExchangeBox = &exchange;
}

}  // namespace corvana
