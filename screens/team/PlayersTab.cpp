/*
 * Builds the four category entries of the players tab and keeps their previews current. A small
 * table holds the name, label and two category flags of an entry; the same flags go to its
 * CategoryPreview and to its button's handler, so picture and destination agree. A preview rereads
 * the roster whenever it is shown, while a press goes to PlayersCategories, which opens the
 * players screen. The table's order matters, because the locks and hint arrows are placed by
 * index.
 */
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/ScreenButton.h"
#include "screens/team/PlayerCard.h"
#include "screens/team/PlayerFigure.h"
#include "screens/team/PlayersScreen.h"
#include "team/CharacterSprites.h"
#include "team/HeadVisual.h"
#include "team/Player.h"
#include "team/Players.h"
#include "state/TabChanger.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using namespace theme;

/// Shows on a category entry the head of the category's active player (or
/// its first player) and how many of its eight are owned.
class CategoryPreview : public Component {
public:
    // Filled in by BuildPlayersTab after the component is added. Together the two flags choose one
    // of four lists.
    bool backups = false, female = false;
    Ref<HeadVisual> head;
    Ref<Text> owned;

    void OnEnable() override {
        Players& roster = *GetOrAddRoster();
        const int active = backups ? Players::GetActiveBackupNum(female) : Players::GetActiveStarterNum(female);
        const auto& list = backups ? roster.GetBackups(female) : roster.GetStarters(female);
        int count = 0;
        // A signed player adds 1, so three signed out of eight read "3/8" after the label.
        for (const auto& p : list) count += p->IsOwned();
        if (Text* t = owned.Get()) t->SetText("已拥有 " + std::to_string(count) + "/" + std::to_string(list.size()));
        // An active number of -1, or one past the end, falls back to the first player. The list
        // therefore has to hold at least one.
        const int shown = active >= 0 && active < int(list.size()) ? active : 0;
        if (HeadVisual* h = head.Get())
            if (CharacterSprites* s = CharacterSprites::Find(gameObject().engine())) h->SetVisual(*list[size_t(shown)], *s, 0);
    }

private:
    // The roster is added on first use and remembered, so showing the tab again does not add a
    // second component.
    Players* GetOrAddRoster() {
        if (!roster_) roster_ = &gameObject().AddComponent<Players>();
        return roster_;
    }
    Players* roster_ = nullptr;
};

}  // namespace

void BuildPlayersTab(Engine& engine, GameObject& panel) {
    GameObject& root = CreateUiObject(engine, PlayersCategories::OBJECT_NAME, &panel);
    Text& title = Label(engine, root, "Title", "球员阵容", TextSize::Title, kText, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -70}, {900, 80});
    title.outline = Color{0, 0, 0, 0.45f};

    // The team's name is changed on its own screen, opened from here.
    ThemedButton team = SecondaryButton(engine, root, "TeamDetailsButton", "球队名称", {320, 100});
    Place(*team.object, {1, 1}, {-kSafeMargin - 160, -90}, {320, 100});
    auto& toTeam = team.object->AddComponent<ScreenButton>();
    toTeam.screenType = TabChanger::screenEnum::TeamDetails;
    toTeam.backActionType = TabChanger::backAction::CurrentTab;

    struct Entry { const char* name; const char* label; bool backups, female; };
    const Entry entries[] = {{"MenStarters", "男子首发", false, false},
                             {"MenBackups", "男子替补", true, false},
                             {"WomenStarters", "女子首发", false, true},
                             {"WomenBackups", "女子替补", true, true}};
    const Vec2 cardSize{400, 600};
    const float gap = 44;
    // Centres four cards that are 444 apart: x0 is -666, which puts them at -666, -222, 222 and
    // 666.
    const float x0 = -1.5f * (cardSize.x + gap);
    // Remembered until the handlers can be bound, since PlayersCategories is added to the root
    // after the cards are built.
    GameObject* buttons[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Entry& e = entries[i];
        Image& card = Panel(engine, root, e.name);
        Place(card.gameObject(), {0.5f, 0}, {x0 + i * (cardSize.x + gap), 24 + cardSize.y / 2}, cardSize);
        GameObject& c = card.gameObject();
        Text& label = Label(engine, c, "Label", e.label, TextSize::Heading, kText, true);
        Place(label.gameObject(), {0.5f, 1}, {0, -56}, {cardSize.x - 40, 64});
        auto& preview = c.AddComponent<CategoryPreview>();
        preview.backups = e.backups;
        preview.female = e.female;
        HeadVisual& head = MakeUiHead(engine, c, "Head", 200);
        Place(head.gameObject(), {0.5f, 1}, {0, -216}, {200, 200});
        preview.head = &head;
        Text& owned = Label(engine, c, "Owned", "", TextSize::Caption, kTextSecondary);
        Place(owned.gameObject(), {0.5f, 1}, {0, -336}, {cardSize.x - 40, 40});
        preview.owned = &owned;
        ThemedButton open = PrimaryButton(engine, c, e.name + std::string("Button"), "查看", {300, 120});
        Place(*open.object, {0.5f, 0}, {0, 92}, {300, 120});
        buttons[i] = open.object;
    }
    auto& categories = root.AddComponent<PlayersCategories>();
    for (int i = 0; i < 4; ++i) {
        // A copy for the handler to capture by value: the table is local to this function and gone
        // by the time a button is pressed.
        const Entry e = entries[i];
        if (auto* b = buttons[i]->GetComponent<Button>())
            BindClick(*b, [&categories, e] { e.backups ? categories.ShowBackups(e.female) : categories.ShowStarters(e.female); });
    }
    // The women's entries stay locked until the first tournament is won.
    for (int i = 2; i < 4; ++i) {
        // Indexes 2 and 3 are the women's entries of the table. The lock repeats the position and
        // size of its card, so the veil covers it whole.
        GameObject& lock = CreateUiObject(engine, "FemaleLock", &root);
        Place(lock, {0.5f, 0}, {x0 + i * (cardSize.x + gap), 24 + cardSize.y / 2}, cardSize);
        Image& veil = lock.AddComponent<Image>();
        veil.color = Color{0.03f, 0.06f, 0.14f, 0.82f};
        veil.cornerRadius = kPanelRadius;
        Image& pad = IconImage(engine, lock, "Padlock", Icon::Padlock, 120);
        // The padlock over the head, the reason between the owned count and the button.
        Place(pad.gameObject(), {0.5f, 0.5f}, {0, 84}, {120, 120});
        Text& why = Label(engine, lock, "Text", "赢得首个锦标赛解锁", TextSize::Caption, kText, true);
        Place(why.gameObject(), {0.5f, 0.5f}, {0, -112}, {cardSize.x - 40, 64});
        // The locks start out visible; PlayersCategories::OnEnable hides them through this list
        // once the tournament is won.
        categories.femaleLocks.push_back(&lock);
    }
    // Just over the entries' buttons.
    const float arrowY = 24 + 92 + 60 + 52 - 405;
    categories.maleHintArrow = &MakeHintArrow(engine, root, "MaleHintArrow", {x0, arrowY}, 0, {80, 96});
    // Two steps to the right of x0 is 222, the card of the women's starters.
    categories.femaleHintArrow =
        &MakeHintArrow(engine, root, "FemaleHintArrow", {x0 + 2 * (cardSize.x + gap), arrowY}, 0, {80, 96});
    // Down at the Tour tab, the last of the bottom bar.
    categories.tourTabHintArrow =
        &MakeHintArrow(engine, root, "TourTabHintArrow", {kCanvasWidth / 2 - kCanvasWidth / 12, -340});
}

}  // namespace corvana
