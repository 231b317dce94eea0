/*
 * Works out the bars shown before a match: OpponentValue lifts weak opponent stats, then Compute
 * splits each row between the two sides and averages the row shares into the overall bar. Powerups
 * move share from the opponent to the user, so the two shares of a row still add up to 1.
 */
#include "career/MatchupComparison.h"

#include "platform/NumberFormat.h"
#include "team/Players.h"

namespace corvana {

// A doubled stat of 8 becomes 23.3 and so 23, 18 becomes 23.1 and so 23, and 20 stays 20.
float MatchupComparison::OpponentValue(float doubled) {
    float opp = doubled;
    if (doubled < 10)
        opp += 15.3f;
    else if (doubled < 15)
        opp += 10.2f;
    else if (doubled < 20)
        opp += 5.1f;
    return static_cast<float>(RoundHalfEven(opp));
}

MatchupComparison MatchupComparison::Compute(const std::array<float, NUM_ROWS>& mine,
                                             const std::array<float, NUM_ROWS>& doubledOpp, bool grip, bool chalk,
                                             bool protein) {
    MatchupComparison c;
    float fracOppSum = 0, fracMineSum = 0;
    for (int n = 1; n < NUM_ROWS; ++n) {
        const float m = mine[n];
        const float opp = OpponentValue(doubledOpp[n]);
        c.mineValue[n] = m;
        c.oppValue[n] = opp;
        c.sumMine += m;
        c.sumOpp += opp;
        // opp is at least 15, so the total is never 0.
        const float total = m + opp;
        float fOpp = opp / total;
        float fMine = m / total;
        // Grip spray helps the speed row, chalk the shooting row.
        if ((n == Players::SPEED && grip) || (n == Players::SHOOTING && chalk)) {
            fOpp -= 0.25f;
            fMine += 0.25f;
            if (fOpp < 0) {
                fOpp = 0.02f;
                fMine = 0.98f;
            }
        }
        c.oppShare[n] = fOpp;
        c.mineShare[n] = fMine;
        fracOppSum += fOpp;
        fracMineSum += fMine;
    }
    if (protein) {
        fracOppSum -= 0.4f;
        fracMineSum += 0.4f;
    }
    // The four rows add up to 1 each, so the divisor is 4: even rows give 2 / 4 = 0.5, or 1.6 / 4
    // = 0.4 with protein.
    float overall = fracOppSum / (fracOppSum + fracMineSum);
    if (overall < 0) overall = 0.01f;
    c.oppShare[0] = overall;
    c.mineShare[0] = 1 - overall;
    c.mineValue[0] = c.sumMine;
    c.oppValue[0] = c.sumOpp;
    return c;
}

}  // namespace corvana
