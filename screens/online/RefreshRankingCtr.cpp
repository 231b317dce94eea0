/*
 * Keeps a pool of names and fills text fields from it, writing drawn names back to the app data
 * record so that a later showing repeats them. Start builds the pool first, because drawing needs
 * it. RefreshRankingName replaces only the stored list; the fields change when SetRankingName next
 * runs.
 */
#include "screens/online/RefreshRankingCtr.h"

#include <algorithm>
#include <cctype>

#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "state/AppData.h"

namespace corvana {

void RefreshRankingCtr::RebuildPool() { rRankingArrList = rankingNameTable; }

// An empty pool gives an empty name. Range leaves out its upper bound, so the index stays inside
// the list.
std::string RefreshRankingCtr::Draw(bool remove) {
    if (rRankingArrList.empty()) return std::string();
    const int i = Random::Range(0, static_cast<int>(rRankingArrList.size()));
    std::string name = rRankingArrList[size_t(i)];
    if (remove) rRankingArrList.erase(rRankingArrList.begin() + i);
    return name;
}

void RefreshRankingCtr::Start() {
    RebuildPool();
    SetRankingName(TolvinStudio::AppData::Instance().RankingNowList);
}

void RefreshRankingCtr::SetRankingName(std::vector<std::string>& rankingStr) {
    if (rankingStr.size() < leaderboards_entry.size()) rankingStr.resize(leaderboards_entry.size());
    for (size_t i = 0; i < leaderboards_entry.size(); ++i) {
        if (rankingStr[i].empty()) rankingStr[i] = Draw(false);
        if (Text* t = leaderboards_entry[i].Get()) t->SetText(rankingStr[i]);
    }
    if (Text* own = thisRankName.Get()) {
        std::string team = PlayerPrefs::GetString("TEAM_NAME");
        // toupper is undefined for negative values other than EOF, so each byte is passed as
        // unsigned char.
        std::transform(team.begin(), team.end(), team.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        own->SetText(team);
    }
}

void RefreshRankingCtr::RefreshRankingName() {
    auto& list = TolvinStudio::AppData::Instance().RankingNowList;
    list.clear();
    RebuildPool();
    // With three different names in the table and five cells, the fourth draw refills the pool, so
    // two names appear twice.
    for (size_t i = 0; i < leaderboards_entry.size(); ++i) {
        // Each name once while the pool lasts, then repeats rather than blanks.
        if (rRankingArrList.empty()) RebuildPool();
        list.push_back(Draw(true));
    }
}

void RefreshRankingCtr::RefreshAfterRank() {
    const auto& after = TolvinStudio::AppData::Instance().afterRankingNowList;
    // Stops at the shorter list, and an empty stored name leaves the field's text as it was.
    for (size_t i = 0; i < leaderboards_prev.size() && i < after.size(); ++i)
        if (!after[i].empty())
            if (Text* t = leaderboards_prev[i].Get()) t->SetText(after[i]);
}

}  // namespace corvana
