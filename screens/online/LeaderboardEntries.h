#pragma once
#include <string>
#include <vector>

#include "online/PlayFabLeaderboard.h"
#include "platform/Ref.h"

namespace corvana {

class Engine;
class RectTransform;
namespace leaderboard {
class LeaderboardEntry;
}

/// One leaderboard list: its rows in rank order, the player's own row shown
/// under it (its parent object is what shows or hides), and a spinner while
/// a reply is due. Message: "HideCells".
class LeaderboardEntries : public LeaderboardCells {
public:
    std::vector<Ref<leaderboard::LeaderboardEntry>> entries;
    Ref<leaderboard::LeaderboardEntry> currentUserEntry;
    Ref<GameObject> loadingIcon;
    /// The scrolled content the rows sit in, sized to the rows shown (may be absent).
    Ref<RectTransform> content;
    float rowPitch = 0;
    /// Shown once a reply came with no rows (or none could come), while showEmptyNote.
    Ref<GameObject> emptyNote;
    bool showEmptyNote = true;

    LeaderboardEntries();

    /// Every row out of view, the spinner on until the reply.
    virtual void HideCells();
    void HideLoadingIcon() override;
    virtual void HideCurrentUserCell();

    int CellCount() const override { return static_cast<int>(entries.size()); }
    void HideAllCells() override { HideCells(); }
    void ShowCell(int index, const LeaderboardEntry& entry, const std::string& ownId, bool friends) override;
    bool HasOwnCell() const override { return static_cast<bool>(currentUserEntry); }
    void ShowOwnHolder() override;
    void ShowOwnCell(const LeaderboardEntry& entry, const std::string& ownId, bool friends) override;
    void HideOwnCell() override { HideCurrentUserCell(); }
    void LateUpdate() override;

private:
    void FitContent();
};

/// A list of count rows rowHeight high in area (which the caller has placed):
/// scrolled when scrolls, with the player's own row along the area's bottom
/// when ownRow, and emptyText in the middle when a reply holds no rows.
LeaderboardEntries& BuildLeaderboardList(Engine& engine, GameObject& area, int count, bool scrolls, bool ownRow,
                                         float rowHeight = 96, const std::string& emptyText = "暂无排名数据");

}  // namespace corvana
