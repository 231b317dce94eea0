/*
 * Builds a leaderboard list with a fixed set of rows, then blanks, fills and measures those rows
 * as replies come in. BuildLeaderboardList creates the objects once and leaves references to them
 * in the component; later views reuse the same rows. A fetch starts with HideCells, which empties
 * the slots and turns the spinner on, then ShowCell fills slots by index and HideLoadingIcon ends
 * the wait. The shown() flag of the rows is the shared state: FitContent derives the scroll height
 * from it, and LateUpdate derives whether the "no rows" note is due.
 */
#include "screens/online/LeaderboardEntries.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/online/LeaderboardEntry.h"
#include "theme/Theme.h"

namespace corvana {

using Cell = leaderboard::LeaderboardEntry;
using theme::Place;
using theme::TextSize;

LeaderboardEntries::LeaderboardEntries() {
    // The message goes through the virtual HideCells, so an override in a subclass answers it too.
    OnMessage("HideCells", [this] { HideCells(); });
}

void LeaderboardEntries::HideCells() {
    if (GameObject* icon = loadingIcon.Get()) icon->SetActive(true);
    // HIDE_NAME is what counts here: UpdateDisplay returns on it before it looks at the -1 values
    // or the empty ids. The own row is not in entries, so it needs HideCurrentUserCell.
    for (auto& e : entries)
        if (Cell* cell = e.Get()) cell->UpdateDisplay(-1, Cell::HIDE_NAME, -1, "", "", false);
    // With no row shown the content shrinks to height 0, so the list can't be scrolled through
    // blank space during the wait.
    FitContent();
}

void LeaderboardEntries::HideLoadingIcon() {
    if (GameObject* icon = loadingIcon.Get()) icon->SetActive(false);
}

// The holder is switched rather than the row, because UpdateDisplay sets the row's own active
// flag. The row can therefore be filled while it stays out of sight.
void LeaderboardEntries::HideCurrentUserCell() {
    if (Cell* own = currentUserEntry.Get())
        if (GameObject* holder = own->gameObject().parent()) holder->SetActive(false);
}

void LeaderboardEntries::ShowCell(int index, const LeaderboardEntry& entry, const std::string& ownId, bool friends) {
    // An index outside the built rows is dropped, so a reply longer than the list fills what there
    // is.
    if (index < 0 || index >= CellCount()) return;
    if (Cell* cell = entries[size_t(index)].Get())
        cell->UpdateDisplay(entry.position, entry.displayName, entry.value, entry.playerId, ownId, friends);
    FitContent();
}

void LeaderboardEntries::ShowOwnHolder() {
    if (Cell* own = currentUserEntry.Get())
        if (GameObject* holder = own->gameObject().parent()) holder->SetActive(true);
}

// Fills the row without revealing it; the holder also has to be switched on through ShowOwnHolder.
// The two calls work in either order.
void LeaderboardEntries::ShowOwnCell(const LeaderboardEntry& entry, const std::string& ownId, bool friends) {
    if (Cell* own = currentUserEntry.Get())
        own->UpdateDisplay(entry.position, entry.displayName, entry.value, entry.playerId, ownId, friends);
}

// The note is worked out afresh on each late update instead of being set by events, so it follows
// the rows, the spinner and showEmptyNote in whatever order they change. While the spinner is on
// the note stays hidden; a missing spinner counts as not waiting.
void LeaderboardEntries::LateUpdate() {
    GameObject* note = emptyNote.Get();
    if (!note) return;
    const GameObject* icon = loadingIcon.Get();
    bool empty = showEmptyNote && !(icon && icon->activeSelf());
    for (auto& e : entries)
        if (Cell* c = e.Get(); c && c->shown()) empty = false;
    // The flag is written only on a change, so the object isn't switched again on every frame.
    if (note->activeSelf() != empty) note->SetActive(empty);
}

void LeaderboardEntries::FitContent() {
    // The list scrolls as far as its last row shown, not through empty slots.
    RectTransform* rt = content.Get();
    // A list built without scrolling has no content object, and then there is nothing to size.
    if (!rt || rowPitch <= 0) return;
    int rows = 0;
    // Takes the last shown slot, not the number of shown rows, since hidden rows keep their place.
    // With slots 0, 1 and 4 shown, rows is 5, and at a pitch of 106 the content becomes 530 high.
    for (size_t i = 0; i < entries.size(); ++i)
        if (Cell* e = entries[i].Get(); e && e->shown()) rows = int(i) + 1;
    rt->SetSizeDelta({rt->sizeDelta().x, float(rows) * rowPitch});
}

namespace {

constexpr float kRowGap = 10;

// A turning ring, from the real clock so it moves while the game waits.
GameObject& Spinner(Engine& engine, GameObject& parent) {
    // Drawn by the callback below, so the image needs no sprite. It ignores raycasts so that drags
    // starting on it reach the list behind.
    GameObject& obj = CreateUiObject(engine, "LoadingIcon", &parent);
    Place(obj, {0.5f, 0.5f}, {0, 0}, {96, 96});
    Image& img = obj.AddComponent<Image>();
    img.raycastTarget = false;
    img.draw = [](Painter& p, const Rect& r, Color c) {
        const float t = Engine::HasCurrent() ? Engine::Current().realtimeSinceStartup() : 0;
        const float rad = std::min(r.w, r.h) / 2;
        p.FillArc(r.center(), rad, 0, 360, theme::kPanelRaised.WithAlpha(c.a), rad * 0.72f);
        // One turn takes a second: at t = 1.25 the product is 450, fmod leaves 90 and the arc
        // starts at -90 degrees. Both colours take their alpha from the image colour, so fading
        // the image fades the ring.
        p.FillArc(r.center(), rad, -std::fmod(t * 360, 360.f), 110, theme::kPrimary.WithAlpha(c.a), rad * 0.72f);
    };
    return obj;
}

// Builds one row and hands back its component, switched off until UpdateDisplay fills it. Widths
// follow from rowHeight: at 96 the badge is 76 wide and spans 16 to 92, and the name starts at
// 116. The name stops 260 short of the right edge, clear of the score, which takes 220 plus a
// margin of 24.
Cell& MakeRow(Engine& engine, GameObject& parent, const std::string& name, float rowHeight) {
    const float badgeSize = rowHeight - 20;
    GameObject& row = CreateUiObject(engine, name, &parent);
    Image& bg = row.AddComponent<Image>();
    bg.cornerRadius = theme::kButtonRadius;
    bg.color = theme::kPanelRaised;
    Button& button = row.AddComponent<Button>();
    button.targetGraphic = &bg;
    button.pressedColor = Color{0.85f, 0.85f, 0.85f, 1};
    Cell& cell = row.AddComponent<Cell>();
    cell.bg = &bg;
    cell.bgColor = theme::kPanelRaised;
    cell.bgColorCurrentUser = theme::kSecondaryPressed;
    cell.button = &button;

    GameObject& badge = CreateUiObject(engine, "RankHolder", &row);
    Place(badge, {0, 0.5f}, {16 + badgeSize / 2, 0}, {badgeSize, badgeSize});
    Image& badgeImg = badge.AddComponent<Image>();
    badgeImg.raycastTarget = false;
    badgeImg.draw = [](Painter& p, const Rect& r, Color c) {
        const float rad = std::min(r.w, r.h) / 2;
        p.FillCircle(r.center(), rad, c);
        p.StrokeCircle(r.center(), rad - 1, theme::kPanelBorder.WithAlpha(c.a), theme::kBorderWidth);
    };
    cell.rankHolder = &badgeImg;
    Text& rank = theme::Label(engine, badge, "RankNum", "", TextSize::Caption, theme::kPanelBorder, true);
    rank.GetComponent<RectTransform>()->Stretch(4, 4, 4, 4);
    cell.rankNum = &rank;

    Text& team = theme::Label(engine, row, "DisplayName", "", TextSize::Body);
    team.alignment = TextAnchor::MiddleLeft;
    team.wrap = false;
    team.GetComponent<RectTransform>()->Stretch(badgeSize + 40, 0, 260, 0);
    cell.displayName = &team;
    Text& score = theme::Label(engine, row, "StatAmount", "", TextSize::Body, theme::kGold, true);
    score.alignment = TextAnchor::MiddleRight;
    Place(score.gameObject(), {1, 0.5f}, {-24, 0}, {220, rowHeight}, {1, 0.5f});
    cell.statAmount = &score;

    // The listener holds a Ref instead of a pointer, so a click after the row has gone does
    // nothing.
    Ref<Cell> ref(cell);
    button.onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    row.SetActive(false);
    return cell;
}

// Spans the parent's full width and hangs from its top edge, so top is zero or negative: row 2 at
// a pitch of 106 sits at -212.
void PlaceRow(GameObject& row, float top, float rowHeight) {
    auto* rt = row.GetComponent<RectTransform>();
    rt->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, rowHeight}).SetAnchoredPosition({0, top});
}

}  // namespace

LeaderboardEntries& BuildLeaderboardList(Engine& engine, GameObject& area, int count, bool scrolls, bool ownRow,
                                         float rowHeight, const std::string& emptyText) {
    const float pitch = rowHeight + kRowGap;
    LeaderboardEntries& list = area.AddComponent<LeaderboardEntries>();
    // FitContent multiplies by this value, so it must stay the same pitch that PlaceRow gets
    // below.
    list.rowPitch = pitch;

    GameObject& view = CreateUiObject(engine, "Viewport", &area);
    // Leaves room at the bottom for the own row: with 96-high rows the inset is 116, which keeps
    // 20 clear above it.
    view.GetComponent<RectTransform>()->Stretch(0, ownRow ? pitch + kRowGap : 0, 0, 0);
    GameObject* rowsParent = &view;
    if (scrolls) {
        view.AddComponent<RectMask2D>();
        // The viewport takes the drags that start between rows.
        Image& hit = view.AddComponent<Image>();
        hit.color = Colors::Clear;
        GameObject& content = CreateUiObject(engine, "Content", &view);
        auto* crt = content.GetComponent<RectTransform>();
        crt->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
        ScrollRect& scroll = view.AddComponent<ScrollRect>();
        scroll.content = crt;
        list.content = crt;
        rowsParent = &content;
    }
    // Slot i in entries is the i-th row from the top; ShowCell and FitContent both rely on that
    // order.
    for (int i = 0; i < count; ++i) {
        Cell& cell = MakeRow(engine, *rowsParent, "Entry" + std::to_string(i), rowHeight);
        PlaceRow(cell.gameObject(), -float(i) * pitch, rowHeight);
        list.entries.push_back(&cell);
    }
    // The spinner and the note hang on the viewport, not on the scrolled content, so they stay
    // centred whatever the scroll position or content height.
    list.loadingIcon = &Spinner(engine, view);
    Text& note = theme::Label(engine, view, "EmptyNote", emptyText, TextSize::Body, theme::kTextSecondary);
    Place(note.gameObject(), {0.5f, 0.5f}, {0, 0}, {800, 60});
    note.gameObject().SetActive(false);
    list.emptyNote = &note.gameObject();

    if (ownRow) {
        GameObject& holder = CreateUiObject(engine, "CurrentUserHolder", &area);
        auto* hrt = holder.GetComponent<RectTransform>();
        hrt->SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, rowHeight}).SetAnchoredPosition({0, 0});
        Cell& own = MakeRow(engine, holder, "CurrentUserEntry", rowHeight);
        own.gameObject().GetComponent<RectTransform>()->Stretch();
        // MakeRow leaves its row switched off; here the row goes on and the holder off, because
        // visibility is controlled through the holder.
        own.gameObject().SetActive(true);
        list.currentUserEntry = &own;
        holder.SetActive(false);
    }
    return list;
}

}  // namespace corvana
