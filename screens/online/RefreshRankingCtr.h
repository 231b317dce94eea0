#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Text;

/// Fills the leaderboard cells' names from local name lists until a board
/// reply brings the real ones: the current view's names are kept in the app
/// data record (RankingNowList), the previous view's in afterRankingNowList.
/// Names are drawn from a pool built afresh from the ranking-name table, over
/// the whole pool; lists shorter than the cells are extended, never read past.
class RefreshRankingCtr : public Component {
public:
    /// The name fields of the current and the previous view's cells.
    std::vector<Ref<Text>> leaderboards_entry;
    std::vector<Ref<Text>> leaderboards_prev;
    Ref<Text> thisRankName;
    /// The ranking-name table the pool is drawn from (scene data).
    std::vector<std::string> rankingNameTable;
    /// The pool of names to draw from.
    std::vector<std::string> rRankingArrList;

    void Start() override;
    /// Shows the stored names, drawing one for every cell that has none.
    virtual void SetRankingName(std::vector<std::string>& rankingStr);
    /// Draws a new set of names for the current view, each name once while the pool lasts.
    virtual void RefreshRankingName();
    /// The previous view shows its stored names.
    virtual void RefreshAfterRank();

private:
    void RebuildPool();
    std::string Draw(bool remove);
};

}  // namespace corvana
