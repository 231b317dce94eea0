/*
 * Turns a finished match's inputs into cash rows, XP, gold and display flags, keeping no state
 * between calls. A forfeit outside practice leaves early with no pay, practice pays by its own
 * short table, and other matches fill the full rows before the cash total is summed.
 */
#include "screens/results/ResultRewards.h"

#include <cfenv>
#include <cmath>

namespace corvana {
namespace {

int RoundHalfEven(float v) {
    // Saved and put back so the caller's floating-point rounding mode survives the call.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float r = std::nearbyint(v);
    std::fesetround(mode);
    return static_cast<int>(r);
}

int GameTimePrize(int seconds) { return seconds < 50 ? 90 : seconds < 90 ? 70 : 50; }

}  // namespace

int ShootingPrize(int makes, int shots) {
    if (shots < 1) return 0;
    // The ratio in single precision, as the prize has always been figured.
    const float ratio = static_cast<float>(makes) / static_cast<float>(shots);
    // 3 of 6 shots: 0.5 x 25 = 12.5, rounded to 12, pays 72.
    return RoundHalfEven(ratio * 25.f) * 6;
}

ResultRewards ComputeResultRewards(const ResultInputs& in) {
    ResultRewards r;
    // Set before the forfeit exit, so a forfeited final still reports itself as one.
    r.championship = in.round == 3 && !in.practice && !in.liveEvent;
    r.won = in.p1Score > in.p2Score && !in.forfeited && !in.liveEvent;

    if (in.forfeited && !in.practice) return r;

    if (in.practice) {
        r.shooting = in.forfeited ? 0 : ShootingPrize(in.numMakes, in.numShots);
        r.seconds = in.forfeited ? 0 : in.numSeconds < 50 ? 50 : 25;
        r.xp = in.forfeited ? 0 : 20;
        r.cash = r.shooting + r.seconds;
        return r;
    }

    r.shooting = ShootingPrize(in.numMakes, in.numShots);
    r.rebounds = in.numRebounds * 40;
    r.blocks = in.numBlocks * 30;
    r.steals = in.numSteals * 45;
    r.seconds = GameTimePrize(in.numSeconds);
    if (r.won && r.championship) {
        r.championCash = in.cashPrize;
        r.championXp = in.xpPrize;
        r.gold = in.goldPrize;
        r.xp = in.xpPrize;
        r.slideInDelay = 9.5f;
    } else {
        r.xp = in.liveEvent ? 100 : in.round * 35;
        if (!in.tutorial && !in.liveEvent) r.slideInDelay = 4;
    }
    if (r.won) {
        r.showWinMarginRow = true;
        // A 21 to 18 win has margin 3 and pays 60.
        r.winMargin = in.p1Score - in.p2Score;
        r.winMarginPrize = r.winMargin * 20;
    }
    r.offerDouble = (r.won && !r.championship) || in.liveEvent;
    r.showDoubleBox = true;
    r.cash = r.shooting + r.rebounds + r.blocks + r.steals + r.seconds + r.winMarginPrize + r.championCash;
    return r;
}

}  // namespace corvana
