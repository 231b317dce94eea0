#pragma once
#include <vector>

#include "online/PlayFabLeaderboard.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

/// The live event's leaderboard list on the tournament panel: a scrolling
/// column of rank, team and score rows, the player's own row pinned under
/// it when the player is further down, and a spinner while a reply is due.
class LiveEventBoard : public LeaderboardCells {
public:
    struct Row {
        Ref<GameObject> object;
        Ref<Image> background;
        Ref<Text> rank, name, score;
    };
    std::vector<Row> rows;
    Row ownRow;
    Ref<GameObject> ownHolder;
    Ref<GameObject> loadingIcon;
    Color rowColor = Colors::Clear;
    Color ownRowColor = Colors::Clear;

    int CellCount() const override { return static_cast<int>(rows.size()); }
    void HideAllCells() override;
    void HideLoadingIcon() override;
    void ShowCell(int index, const LeaderboardEntry& entry, const std::string& ownId, bool friends) override;
    bool HasOwnCell() const override { return static_cast<bool>(ownRow.object); }
    void ShowOwnHolder() override;
    void ShowOwnCell(const LeaderboardEntry& entry, const std::string& ownId, bool friends) override;
    void HideOwnCell() override;
    /// Shows the spinner until the next reply.
    void ShowLoading();

private:
    void Fill(Row& row, const LeaderboardEntry& entry, bool own);
};

}  // namespace corvana
