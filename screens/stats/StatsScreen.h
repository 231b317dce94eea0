#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Text;

/// The lifetime statistics screen: games, wins and losses with the win ratio,
/// streaks, per-game averages and totals, shooting percentages, trophies and
/// titles, and the support id. Every label is filled afresh each time the
/// screen is shown.
class StatsScreen : public Component {
public:
    Ref<Text> gamesNum, winRate, wins, losses, avgPts, totPts, avgReb, totReb, avgBlk, totBlk, avgSho, totSho,
        avg3PtSho, tot3PtSho, avgSte, totSte, avgSec, totSec, curStreak, bestStreak, numTrophies,
        numChampionships, playFabId;

    /// The texts of every label, in the order of the fields above.
    struct Texts {
        std::string gamesNum, winRate, wins, losses, avgPts, totPts, avgReb, totReb, avgBlk, totBlk, avgSho, totSho,
            avg3PtSho, tot3PtSho, avgSte, totSte, avgSec, totSec, curStreak, bestStreak, numTrophies,
            numChampionships, playFabId;
    };

    void OnEnable() override;

    /// Per-game average with one decimal, halves to even; 0 without games.
    static float GetAverage(float statTotal, float numGames);
    /// The screen's texts from the stored lifetime counters.
    static Texts Compute();
    /// "0.000" without games, else the win ratio with two decimals.
    static std::string WinRateText(int wins, int games);
    /// Makes over attempts as a whole percentage ("0%" without games or attempts).
    static std::string PercentText(int makes, int attempts, int games);
};

}  // namespace corvana
