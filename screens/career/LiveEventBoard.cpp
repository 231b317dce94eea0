/*
 * Fills a fixed set of leaderboard rows. A cell is made visible by being filled, so the rows are
 * hidden first with HideAllCells and those without an entry stay hidden. The own row goes through
 * the same Fill and is always tinted as the player's.
 */
#include "screens/career/LiveEventBoard.h"

#include "platform/GameObject.h"
#include "platform/NumberFormat.h"

namespace corvana {

namespace {
void SetActive(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}
}  // namespace

void LiveEventBoard::HideAllCells() {
    for (Row& row : rows) SetActive(row.object, false);
}

void LiveEventBoard::HideLoadingIcon() { SetActive(loadingIcon, false); }

void LiveEventBoard::ShowLoading() { SetActive(loadingIcon, true); }

void LiveEventBoard::Fill(Row& row, const LeaderboardEntry& entry, bool own) {
    SetActive(row.object, true);
    // Positions count from 0 and the board from 1: position 0 reads "1".
    if (Text* t = row.rank.Get()) t->SetText(std::to_string(entry.position + 1));
    if (Text* t = row.name.Get()) t->SetText(entry.displayName.empty() ? "无名球队" : entry.displayName);
    if (Text* t = row.score.Get()) t->SetText(FormatN0(entry.value));
    if (Image* bg = row.background.Get()) bg->color = own ? ownRowColor : rowColor;
}

void LiveEventBoard::ShowCell(int index, const LeaderboardEntry& entry, const std::string& ownId, bool) {
    if (index < 0 || index >= CellCount()) return;
    // The empty check keeps entries without an id from being marked as the player's while the own
    // id is unknown.
    Fill(rows[index], entry, !ownId.empty() && entry.playerId == ownId);
}

void LiveEventBoard::ShowOwnHolder() { SetActive(ownHolder, true); }

void LiveEventBoard::ShowOwnCell(const LeaderboardEntry& entry, const std::string&, bool) { Fill(ownRow, entry, true); }

void LiveEventBoard::HideOwnCell() { SetActive(ownRow.object, false); }

}  // namespace corvana
