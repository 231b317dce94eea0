#pragma once
#include <array>

namespace corvana {

/// The pre-match comparison of the user's two players with the computer
/// opponent, row by row (index 0 the overall bar, 1..4 speed, jump,
/// shooting and defense), and the powerups' expected effect on it. Each row
/// gives the opponent's share of the bar; the user's bar shows the rest.
struct MatchupComparison {
    static constexpr int NUM_ROWS = 5;

    /// The opponent's value of a row: the doubled counter stat plus a band
    /// bonus for weak opponents, rounded to a whole number, halves to even.
    static float OpponentValue(float doubledCounterStat);

    /// mine[n]: the starter's plus the backup's stat n; doubledOpp[n]: twice
    /// the computer's counter stat n (row 0 of each is not read).
    static MatchupComparison Compute(const std::array<float, NUM_ROWS>& mine,
                                     const std::array<float, NUM_ROWS>& doubledOpp, bool grip, bool chalk,
                                     bool protein);

    std::array<float, NUM_ROWS> mineValue{};
    std::array<float, NUM_ROWS> oppValue{};
    /// The opponent's share of each bar, 0..1; [0] is the overall bar.
    std::array<float, NUM_ROWS> oppShare{};
    std::array<float, NUM_ROWS> mineShare{};
    float sumMine = 0;
    float sumOpp = 0;
};

}  // namespace corvana
