/*
 * Builds the full leaderboard panel and switches it between the current season, the previous
 * season and the friends view. The three views share one list, so a switch sets the headers, moves
 * the list's holder and blanks the rows; the season views also request a board through
 * PlayFabLeaderboard, which gets the list to fill. OnEnable enters the current season on each
 * opening, and the controls call back into the component through OnClick. BuildLeaderboardPanel
 * must fill the references and the holder positions before the panel is first shown.
 */
#include "screens/online/LeaderboardPanel.h"

#include "online/PlayFabLeaderboard.h"
#include "online/TimeUntilLeaderboardReset.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/online/LeaderboardEntries.h"
#include "screens/online/PrevWinnersPanel.h"
#include "screens/online/SeasonCompletePanel.h"
#include "sound/GameSounds.h"
#include "state/AppData.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

// An unset or vanished reference is skipped, so a panel built without some of its parts still
// switches views.
void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}

}  // namespace

void LeaderboardPanel::PlaySelect() {
    if (GameObject* s = gameSounds.Get()) s->SendMessage("Play_select");
}

void LeaderboardPanel::OnEnable() {
    // Comes before PlaySelect, which stays silent without this reference.
    if (!gameSounds)
        if (GameSounds* s = GameSounds::GetInstance()) gameSounds = &s->gameObject();
    PlaySelect();
    if (Text* t = leagueNumText.Get()) t->SetText("");
    // The previous winners decide again each time whether there is a season to show.
    if (GameObject* prev = prevWinnersPanel.Get(); prev && !prev->activeSelf()) prev->SetActive(true);
    // Opening starts in the current season, whichever view was showing when the panel closed.
    ShowGlobal(false);
}

// Acts on the pause alone. Coming back leaves the panel closed, and the next opening runs
// OnEnable, which requests the board again.
void LeaderboardPanel::OnApplicationPause(bool paused) {
    if (paused) gameObject().SetActive(false);
}

// The indexes match the tabs array: 0 is global and 1 is friends. The previous season counts as
// global, so ShowGlobal passes 0 for both seasons.
void LeaderboardPanel::SetTabs(int selected) {
    for (int i = 0; i < 2; ++i)
        if (Image* tab = tabs[size_t(i)].Get()) tab->color = i == selected ? tabSelectedColor : tabUnselectedColor;
}

void LeaderboardPanel::ToTop() {
    if (ScrollRect* s = scrollRect.Get()) {
        // Stops leftover scroll speed first, or it would carry the list away from the top again; 1
        // is the top of the vertical range.
        s->StopMovement();
        s->SetVerticalNormalizedPosition(1);
    }
}

// Shows the current season, or the previous one when prevVersion is set. The two differ in header,
// back button, holder position and the version asked for.
void LeaderboardPanel::ShowGlobal(bool prevVersion) {
    PlaySelect();
    SetTabs(0);
    Show(curSeasonHeader, !prevVersion);
    Show(prevSeasonHeader, prevVersion);
    Show(backButton, prevVersion);
    Show(friendsNote, false);
    if (!prevVersion) {
        // The previous view's names start as the current ones: a copy, so
        // drawing new current names later leaves them alone.
        auto& app = TolvinStudio::AppData::Instance();
        app.afterRankingNowList = app.RankingNowList;
    }
    // The season headers are separate objects above the holder, so the rows are moved to suit the
    // header in view.
    if (RectTransform* h = entryHolder.Get()) h->SetAnchoredPosition(prevVersion ? prevSeasonHolderPos : currentSeasonHolderPos);
    PlayFabLeaderboard::GetEventLeaderboard(leaderboardEntries.Get(), prevVersion, false);
    ToTop();
    if (LeaderboardEntries* cells = leaderboardEntries.Get()) {
        // ShowFriends turns this off on the shared list, so it has to be turned on again for a
        // season without rows to say so.
        cells->showEmptyNote = true;
        // Blanks the rows the last view left and turns the spinner on for the new request.
        cells->HideCells();
    }
}

// Switches the shared list to a view without rows. The back button goes too, since there is no
// season to return from; the global tab leads back.
void LeaderboardPanel::ShowFriends() {
    PlaySelect();
    SetTabs(1);
    Show(curSeasonHeader, false);
    Show(prevSeasonHeader, false);
    Show(backButton, false);
    if (RectTransform* h = entryHolder.Get()) h->SetAnchoredPosition(friendsHolderPos);
    ToTop();
    if (LeaderboardEntries* cells = leaderboardEntries.Get()) {
        // The friends note sits in the middle of the column, so the list's own empty note is kept
        // from appearing along with it.
        cells->showEmptyNote = false;
        cells->HideCells();
        // HideCells covers just the ranked rows; the own row from a season view would otherwise
        // stay on screen.
        cells->HideOwnCell();
        // Nothing is asked for friends: say so rather than wait for ever.
        if (friendsNote) cells->HideLoadingIcon();
    }
    Show(friendsNote, true);
}

void LeaderboardPanel::Close() {
    PlaySelect();
    gameObject().SetActive(false);
}

namespace {

using theme::Place;
using theme::TextSize;

constexpr float kTitleRow = 168;   // the title, the tabs and the close button
constexpr float kHeaderRow = 128;  // a season's header
constexpr float kSideWidth = 500;  // the column of the previous winners and the prizes
// Height of the winners area; the prize card starts one gap below it.
constexpr float kWinnersHeight = 376;

// A tab: a rounded face in its image colour, which the panel sets.
Image& Tab(Engine& engine, GameObject& parent, const std::string& name, const std::string& label, float x) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Place(obj, {0.5f, 1}, {x, -theme::kGap}, {320, theme::kButtonMinHeight}, {0.5f, 1});
    Image& img = obj.AddComponent<Image>();
    img.draw = [](Painter& p, const Rect& r, Color c) { theme::DrawShadowedRoundedRect(p, r, theme::kButtonRadius, c, 1); };
    auto& button = obj.AddComponent<theme::PressButton>();
    button.targetGraphic = &img;
    Text& text = theme::Label(engine, obj, "Label", label, TextSize::Body, theme::kText, true);
    text.GetComponent<RectTransform>()->Stretch(12, 8, 12, 8);
    return img;
}

// Binds a click on obj to a panel method. obj must already carry a Button, because the result of
// GetComponent is dereferenced directly. The handler keeps a Ref to the panel and does nothing
// once the panel has gone.
template <class F>
void OnClick(GameObject& obj, Ref<LeaderboardPanel> panel, F fn) {
    // Every control of the panel plays its own select through the panel.
    theme::BindClick(*obj.GetComponent<Button>(), [panel, fn] {
        if (LeaderboardPanel* p = panel.Get()) fn(*p);
    });
}

// The season prizes by final rank, from the same table the season panel grants.
void PrizeCard(Engine& engine, GameObject& column, float top) {
    Image& card = theme::Panel(engine, column, "PrizeCard");
    card.gameObject().GetComponent<RectTransform>()->Stretch(0, 0, 0, top);
    Text& title = theme::Label(engine, card.gameObject(), "Title", "赛季奖励", TextSize::Heading, theme::kGold);
    Place(title.gameObject(), {0.5f, 1}, {0, -44}, {440, 56});
    // Each rank stands for its bracket: the last place in it, or 501 for the open-ended one. The
    // 11 to 50 row, for example, asks PrizeForRank for 50. If the brackets there change, the label
    // and the rank here must change together.
    const struct {
        const char* ranks;
        int rank;
    } rows[] = {{"第1名", 1}, {"第2-10名", 10}, {"第11-50名", 50}, {"第51-100名", 100}, {"第101-500名", 500}, {"第501名起", 501}};
    const float pitch = 40;
    // The bound must match the number of rows in the table above.
    for (int i = 0; i < 6; ++i) {
        const auto prize = SeasonCompletePanel::PrizeForRank(rows[i].rank);
        std::string what = std::to_string(prize.amount);
        switch (prize.type) {
            case SeasonCompletePanel::prizeTypeEnum::gold: what += " 金币"; break;
            case SeasonCompletePanel::prizeTypeEnum::standardBag: what += " 普通礼包"; break;
            case SeasonCompletePanel::prizeTypeEnum::premiumBag: what += " 高级礼包"; break;
        }
        // Rows step down from the title: the first starts 88 below the card's top, the sixth at 88
        // + 5 * 40 = 288.
        const float y = -88 - pitch * float(i);
        Text& r = theme::Label(engine, card.gameObject(), "Ranks", rows[i].ranks, TextSize::Caption, theme::kTextSecondary);
        r.alignment = TextAnchor::MiddleLeft;
        Place(r.gameObject(), {0, 1}, {28, y}, {200, pitch}, {0, 1});
        Text& p = theme::Label(engine, card.gameObject(), "Prize", what, TextSize::Caption, theme::kText);
        p.alignment = TextAnchor::MiddleRight;
        Place(p.gameObject(), {1, 1}, {-28, y}, {240, pitch}, {1, 1});
    }
    // This line is fixed text, unlike the rows above, whose amounts come from PrizeForRank.
    Text& bonus = theme::Label(engine, card.gameObject(), "Bonus", "前1000名另得10金币", TextSize::Caption, theme::kGold);
    Place(bonus.gameObject(), {0.5f, 0}, {0, 12}, {440, pitch}, {0.5f, 0});
}

}  // namespace

LeaderboardPanel& BuildLeaderboardPanel(Engine& engine, GameObject& parent) {
    GameObject& root = CreateUiObject(engine, LeaderboardPanel::OBJECT_NAME, &parent);
    // Switched off before the component is added, so OnEnable waits for the first opening, when
    // the references below are filled.
    root.SetActive(false);
    root.AddComponent<Image>().color = theme::kScrim;
    LeaderboardPanel& panel = root.AddComponent<LeaderboardPanel>();
    Ref<LeaderboardPanel> ref(panel);
    panel.tabSelectedColor = theme::kSecondary;
    panel.tabUnselectedColor = theme::kPanelRaised;

    Image& card = theme::Panel(engine, root, "Card");
    // Opaque: the tab under it would show through the rows.
    card.color = theme::kPanel.WithAlpha(1);
    const float m = theme::kSafeMargin;
    card.gameObject().GetComponent<RectTransform>()->Stretch(m, m, m, m);
    GameObject& c = card.gameObject();

    Text& title = theme::Label(engine, c, "Title", "排行榜", TextSize::Title);
    title.alignment = TextAnchor::MiddleLeft;
    Place(title.gameObject(), {0, 1}, {m, -theme::kGap}, {400, theme::kButtonMinHeight}, {0, 1});
    // Tabs are 320 wide and centred at -170 and 170, which leaves 20 between them.
    panel.tabs[0] = &Tab(engine, c, "GlobalTab", "全球排名", -170);
    panel.tabs[1] = &Tab(engine, c, "FriendsTab", "好友", 170);
    OnClick(panel.tabs[0]->gameObject(), ref, [](LeaderboardPanel& p) { p.ShowGlobal(false); });
    OnClick(panel.tabs[1]->gameObject(), ref, [](LeaderboardPanel& p) { p.ShowFriends(); });
    auto close = theme::SecondaryButton(engine, c, "CloseLeaderboardButton", "关闭");
    Place(*close.object, {1, 1}, {-theme::kGap, -theme::kGap}, {theme::kButtonMinWidth, theme::kButtonMinHeight}, {1, 1});
    OnClick(*close.object, ref, [](LeaderboardPanel& p) { p.Close(); });

    // The list column: a season's header over the rows and the own row.
    GameObject& column = CreateUiObject(engine, "ListColumn", &c);
    // The right inset holds the side column plus a gap on either side of it; the top inset clears
    // the title row.
    column.GetComponent<RectTransform>()->Stretch(theme::kGap, theme::kGap, kSideWidth + 2 * theme::kGap, kTitleRow);

    GameObject& cur = CreateUiObject(engine, "CurSeasonHeader", &column);
    // Place sets the position and height, then the anchors are spread across the parent's width.
    // The size's x of 0 then means exactly as wide as the column. The previous season's header and
    // the winners area use the same pattern.
    Place(cur, {0, 1}, {0, 0}, {0, kHeaderRow}, {0, 1}).SetAnchors({0, 1}, {1, 1});
    auto& countdown = cur.AddComponent<TimeUntilLeaderboardReset>();
    Text& label = theme::Label(engine, cur, "Label", "", TextSize::Body, theme::kTextSecondary);
    label.alignment = TextAnchor::MiddleLeft;
    Place(label.gameObject(), {0, 0.5f}, {theme::kGap, 0}, {260, 60}, {0, 0.5f});
    Text& days = theme::Label(engine, cur, "Days", "", TextSize::Heading, theme::kText, true);
    days.alignment = TextAnchor::MiddleRight;
    Place(days.gameObject(), {0, 0.5f}, {290, 0}, {90, 64}, {0, 0.5f});
    Text& daysUnit = theme::Label(engine, cur, "DaysUnit", "天", TextSize::Body, theme::kTextSecondary);
    Place(daysUnit.gameObject(), {0, 0.5f}, {390, 0}, {50, 60}, {0, 0.5f});
    Text& clock = theme::Label(engine, cur, "HrMinSec", "", TextSize::Heading, theme::kText, true);
    clock.alignment = TextAnchor::MiddleLeft;
    Place(clock.gameObject(), {0, 0.5f}, {456, 0}, {240, 64}, {0, 0.5f});
    countdown.label = &label;
    countdown.labelText = "本赛季剩余";
    countdown.labelForZeroDaysText = "本赛季最后一天";
    countdown.days = &days;
    countdown.hrMinSec = &clock;
    // Laid over the stretch where the countdown texts sit. It starts hidden and is handed to the
    // countdown component, which holds it as the object for a finished season.
    Image& over = theme::Panel(engine, cur, "SeasonOver");
    over.color = theme::kDanger;
    Place(over.gameObject(), {0, 0.5f}, {theme::kGap, 0}, {680, 96}, {0, 0.5f});
    Text& overText = theme::Label(engine, over.gameObject(), "Label", "本赛季已结束, 结果即将公布", TextSize::Body);
    overText.GetComponent<RectTransform>()->Stretch(16, 8, 16, 8);
    over.gameObject().SetActive(false);
    countdown.objectToShowWhenLeaderboardIsOver = &over.gameObject();
    auto prevButton = theme::SecondaryButton(engine, cur, "PrevSeasonButton", "上赛季");
    Place(*prevButton.object, {1, 0.5f}, {0, 0}, {theme::kButtonMinWidth, theme::kButtonMinHeight}, {1, 0.5f});
    OnClick(*prevButton.object, ref, [](LeaderboardPanel& p) { p.ShowGlobal(true); });
    panel.curSeasonHeader = &cur;

    GameObject& prev = CreateUiObject(engine, "PrevSeasonHeader", &column);
    Place(prev, {0, 1}, {0, 0}, {0, kHeaderRow}, {0, 1}).SetAnchors({0, 1}, {1, 1});
    Text& prevTitle = theme::Label(engine, prev, "Title", "上赛季最终排名", TextSize::Heading, theme::kGold);
    prevTitle.alignment = TextAnchor::MiddleLeft;
    Place(prevTitle.gameObject(), {0, 0.5f}, {theme::kGap, 0}, {600, 64}, {0, 0.5f});
    // A child of the column, not of the previous season's header, so it is shown and hidden by its
    // own reference.
    auto back = theme::SecondaryButton(engine, column, "BackToCurrentSeasonButton", "本赛季");
    // The y offset centres the button in the header row: a 100-high button would start (128 - 100)
    // / 2 = 14 below the top.
    Place(*back.object, {1, 1}, {0, -(kHeaderRow - theme::kButtonMinHeight) / 2},
          {theme::kButtonMinWidth, theme::kButtonMinHeight}, {1, 1});
    OnClick(*back.object, ref, [](LeaderboardPanel& p) { p.ShowGlobal(false); });
    panel.prevSeasonHeader = &prev;
    panel.backButton = back.object;

    GameObject& holder = CreateUiObject(engine, "EntryHolder", &column);
    holder.GetComponent<RectTransform>()->Stretch(0, 0, 0, kHeaderRow + theme::kGap);
    // A hundred scrolled rows plus the own row. At the default height of 96 the pitch is 106, so a
    // full list scrolls over 10600 units.
    LeaderboardEntries& list = BuildLeaderboardList(engine, holder, 100, true, true);
    panel.leaderboardEntries = &list;
    panel.entryHolder = holder.GetComponent<RectTransform>();
    // The true argument includes inactive objects, which is needed because the root is still
    // switched off here.
    panel.scrollRect = holder.GetComponentInChildren<ScrollRect>(true);
    // Replaces the header's default positions with the ones this layout gives. Both seasons have
    // headers of equal height and share one position; the friends view has none, so the holder
    // moves up by the header row and its gap. This must run after the holder's Stretch above.
    panel.currentSeasonHolderPos = panel.prevSeasonHolderPos = holder.GetComponent<RectTransform>()->anchoredPosition();
    panel.friendsHolderPos = panel.currentSeasonHolderPos + Vec2{0, kHeaderRow + theme::kGap};
    Text& note = theme::Label(engine, column, "FriendsNote", "还没有好友数据", TextSize::Body, theme::kTextSecondary);
    Place(note.gameObject(), {0.5f, 0.5f}, {0, 0}, {800, 60});
    note.gameObject().SetActive(false);
    panel.friendsNote = &note.gameObject();

    // The side column: the previous season's top three over the prize table.
    GameObject& side = CreateUiObject(engine, "SideColumn", &c);
    // Anchored to the card's right edge and stretched vertically: the column runs from kSideWidth
    // plus a gap inside that edge to a gap inside it, below the title row.
    side.GetComponent<RectTransform>()
        ->SetAnchors({1, 0}, {1, 1})
        .SetPivot({1, 0.5f})
        .SetOffsets({-kSideWidth - theme::kGap, theme::kGap}, {-theme::kGap, -kTitleRow});
    GameObject& winners = CreateUiObject(engine, "PrevWinnersArea", &side);
    Place(winners, {0, 1}, {0, 0}, {0, kWinnersHeight}, {0, 1}).SetAnchors({0, 1}, {1, 1});
    PrevWinnersPanel& prevWinners = BuildPrevWinnersPanel(engine, winners);
    // Kept so that OnEnable can switch the winners panel back on after it has hidden itself.
    panel.prevWinnersPanel = &prevWinners.gameObject();
    // The card fills what is left of the side column below the winners area.
    PrizeCard(engine, side, kWinnersHeight + theme::kGap);
    return panel;
}

}  // namespace corvana
