#pragma once

namespace corvana {

/// What a finished match was, as the results screen reads it.
struct ResultInputs {
    bool practice = false;
    bool tutorial = false;
    bool liveEvent = false;
    bool forfeited = false;
    /// The tournament round just played (1 to 3).
    int round = 1;
    int p1Score = 0, p2Score = 0;
    int numShots = 0, numMakes = 0, numRebounds = 0, numBlocks = 0, numSteals = 0, numSeconds = 0;
    /// The tournament's prizes for winning its final.
    int cashPrize = 0, xpPrize = 0, goldPrize = 0;
};

/// The rows and totals a match pays, and what the screen shows around them.
struct ResultRewards {
    bool won = false;
    bool championship = false;
    int shooting = 0, rebounds = 0, blocks = 0, steals = 0, seconds = 0;
    bool showWinMarginRow = false;
    int winMargin = 0, winMarginPrize = 0;
    int championCash = 0, championXp = 0;
    int gold = 0;
    int xp = 0;
    /// The sum of every cash row.
    int cash = 0;
    /// The double-rewards box shows (its video button only when a video is ready).
    bool showDoubleBox = false;
    /// The double-rewards video is offered.
    bool offerDouble = false;
    /// The bottom bar's wait when the menu opens next; below 0 leaves it as it is.
    float slideInDelay = -1;
};

/// The shooting row: (makes / shots x 25) rounded half to even, x 6; 0 without a shot.
int ShootingPrize(int makes, int shots);
ResultRewards ComputeResultRewards(const ResultInputs& in);

}  // namespace corvana
