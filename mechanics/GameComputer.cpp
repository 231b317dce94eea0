/*
 * Sets how strong the computer opponent plays, from the tournament, round, half, earlier
 * completions and the running score. SetComputerAttributes is the entry point during a match: its
 * first successful call makes the once-per-match rolls, and later calls rebuild the offense and
 * defense levels on top of those flags. A live event runs through the same steps and then has most
 * results replaced from a table of score bands. The stat getters work apart from that state: they
 * compute from tournament number and round by formula, so the same inputs and saved progress give
 * the same value.
 */
#include "mechanics/GameComputer.h"

#include <algorithm>

#include "career/Tournaments.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "team/Players.h"

namespace corvana {

namespace {

int Roll() { return Random::Range(0, 100); }

// Round adjustments of the computer's values, indexed by round 0..3; any
// other round adjusts nothing. The second half turns each the other way.
float RoundAdjustment(const float (&byRound)[4], int round, int half) {
    // The range check keeps the index inside the four entries. With -15, -15, 20, -10, round 2
    // gives 20 in the first half and -20 in the second.
    const float a = round >= 0 && round <= 3 ? byRound[round] : 0.f;
    return half == 2 ? -a : a;
}

}  // namespace

void GameComputer::Start() {
    ShowHydrationWarning(false);
    // Disabling the component itself outlasts ShowHydrationWarning, which switches the object: a
    // later show activates the object but still draws no warning.
    if (hydrationWarning && PlayerPrefs::GetInt(SPRINTBARS_OFF_KEY) == 1) hydrationWarning->SetEnabled(false);
}

void GameComputer::ShowHydrationWarning(bool show) {
    if (hydrationWarning) hydrationWarning->gameObject().SetActive(show);
}

// Looks the table up on first use and keeps it. A failed search leaves the pointer null, so the
// next call searches again.
Tournaments* GameComputer::Table() {
    if (!tournaments) tournaments = gameObject().engine().FindObjectOfType<Tournaments>();
    return tournaments;
}

int GameComputer::GetComputerNum() {
    if (!tournament) return 0;
    if (tournament->type == tournamentTypeEnum::LiveEvent) return PlayerPrefs::GetInt(LB_VERSION_KEY);
    // Three numbers per tournament, so rounds 1 to 3 never collide: tournament 2 gives 7, 8 and 9,
    // and tournament 3 starts at 10.
    return tournament->currentRound + 3 * tournament->num;
}

// Needs a tournament table; SetComputerAttributes checks for one before calling. The order
// matters: the number and the roll choose first, then past completions override that choice, even
// in a scrimmage.
void GameComputer::SetOncePerMatch(bool scrimmage) {
    inScrimmage = scrimmage;
    tournament = Table()->GetTournament(Tournaments::GetCurrentTournamentNum());
    const int num = tournament->num;
    // The first tournaments of each road are there to be won.
    if (num == 0 || num == 1 || num == 4 || num == 13 || scrimmage) {
        computerShouldWin = false;
        computerCanWin = false;
        computerNoWayPhysicallyPossibleToWin = true;
        chanceOfGoingForPumpFake = 100;
    } else {
        const int r = Roll();
        // Below tournament 40 about a fifth of matches land here and three fifths in the next
        // branch. From 40 on the roll no longer matters.
        if (r >= 80 || num >= 40) {
            computerCanWin = true;
            computerShouldWin = true;
        } else if (r >= 20) {
            computerCanWin = true;
            computerShouldWin = false;
        } else {
            computerCanWin = num > 4;
            computerShouldWin = false;
        }
        // This is a fresh roll, independent of the one above. The 60 can come up only below
        // tournament 25; from there on both outcomes give 30.
        chanceOfGoingForPumpFake = Roll() >= 50 ? 30 : (num < 25 ? 60 : 30);
    }
    // A tournament already won plays harder on the way back.
    const int completions = Tournaments::GetNumCompletions(num);
    if (completions >= 2) {
        computerShouldWin = true;
        computerCanWin = true;
        computerNoWayPhysicallyPossibleToWin = false;
        chanceOfGoingForPumpFake = 10;
    } else if (completions == 1) {
        // One completion lifts the ban on winning but leaves computerShouldWin as chosen above;
        // the second completion forces it on.
        computerCanWin = true;
        computerNoWayPhysicallyPossibleToWin = false;
        chanceOfGoingForPumpFake = 30;
    }
    switch (tournament->currentRound) {
        case 1: xMovementChangeUpdateTimerResetValue = -0.15f; break;
        case 2: xMovementChangeUpdateTimerResetValue = 0.14f; break;
        default: xMovementChangeUpdateTimerResetValue = -0.05f; break;
    }
    hasSetAttributes = true;
}

void GameComputer::SetComputerAttributes(int p1Score, int cpuScore, int playToScore, bool scrimmage, int half) {
    if (!hasSetAttributes) {
        // Returning before the flag is set means the next call tries the whole setup again.
        if (!Table()) {
            Log::Write("GameComputer.SetComputerAttributes: no tournament table, levels unchanged");
            return;
        }
        SetOncePerMatch(scrimmage);
    }
    // In a scrimmage played to 11, the computer stops shooting once player 1 has 8.
    neverShoot = scrimmage && p1Score + 3 >= playToScore;

    const bool liveEvent = tournament->type == tournamentTypeEnum::LiveEvent;
    const int round = tournament->currentRound;
    // The live event's base hardly matters, since SetForLiveEvent replaces both levels at the end.
    const int base = liveEvent ? 1 : tournament->num * round;
    const int lead = p1Score - cpuScore;
    int offense = base, defense = base;
    // A lead of 0 to 2 keeps the base. With base 20 and player 1 ahead 10 to 6 in a game to 21,
    // offense becomes 100 and defense 24. Behind by 2, they become 0 and -20, which the clamp
    // below raises to 1.
    if (lead >= 3) {
        offense = base + 20 * lead + (p1Score + 2 >= playToScore ? 20 : 0);
        defense = base + lead;
    } else if (lead < 0) {
        offense = base + 10 * lead;
        defense = base + 20 * lead;
    }

    // A new half is the one thing here that clears dehydration. Within a half it sticks once set,
    // however later rolls fall.
    if (half != currentHalf) {
        currentHalf = half;
        isDehydrated = false;
    }
    if (computerShouldWin) {
        if (p1Score + 9 >= playToScore) {
            offense += 80;
            defense += 80;
        }
        if (cpuScore >= 10 && Roll() >= 75) isDehydrated = true;
    } else if (cpuScore >= 8 && Roll() >= 50) {
        // If this roll fails in the first half, the next branch rolls again, so from 8 points on
        // the chance there is about 75 percent a call, against about 50 in the second half.
        isDehydrated = true;
    } else if (cpuScore >= 4 && currentHalf == 1 && Roll() >= 50) {
        isDehydrated = true;
    }

    auto clampLevel = [](int level) { return level <= 0 ? 1 : std::min(level, 100); };
    offense = clampLevel(offense);
    defense = clampLevel(defense);

    // The two modes are rolled anew on each call and come after the clamp, so their level of 100
    // replaces whatever the score produced.
    defeatJoeOffense = ShouldTurnOnDefeatJoeOffense();
    if (defeatJoeOffense) {
        computerCanWin = true;
        offense = 100;
    }
    defeatJoeDefense = ShouldTurnOnDefeatJoeDefense();
    if (defeatJoeDefense) {
        chanceOfGoingForPumpFake = 6;
        computerCanWin = true;
        defense = 100;
    }

    computerOffenseLevel = offense;
    computerDefenseLevel = defense;
    ShowHydrationWarning(isDehydrated);

    // Until the first tournament is won the computer never stops its dribble early.
    if (!Tournaments::TournamentIsCompleted(0))
        maxSecondsStuckDribblingIntoDefender = 6;
    else if (currentHalf == 1)
        maxSecondsStuckDribblingIntoDefender = round == 1 ? 0.5f : round == 2 ? 3.f : 1.f;
    else
        maxSecondsStuckDribblingIntoDefender = round == 2 ? 0.1f : 3.f;

    // Must stay last: it overwrites the levels, modes and timers set above. Dehydration and
    // neverShoot are left as they are.
    if (liveEvent) SetForLiveEvent(p1Score);
}

bool GameComputer::ShouldTurnOnDefeatJoeOffense() {
    const int num = tournament ? tournament->num : 0;
    const int round = tournament ? tournament->currentRound : 1;
    const int half = currentHalf;
    // The thresholds fall in different halves and rounds, so higher tournaments meet the mode more
    // often. Tournament 30 qualifies in the first half of rounds 2 and 3 and the second half of
    // round 1. Without a tournament, number 0 never qualifies.
    const bool eligible = num >= 100 || (num >= 75 && half == 1) || (num >= 50 && half == 2 && round == 2) ||
                          (num >= 25 && half == 2 && round == 1) || (num >= 8 && half == 1 && round == 3) ||
                          (num >= 2 && half == 1 && round == 2);
    // Rolled before eligibility is tested, so each call uses up one random number either way.
    const int roll = Roll();
    return eligible && roll < 95;
}

bool GameComputer::ShouldTurnOnDefeatJoeDefense() {
    const int num = tournament ? tournament->num : 0;
    const int round = tournament ? tournament->currentRound : 1;
    const int half = currentHalf;
    const bool eligible = num >= 120 || (num >= 90 && (round == 2 || half == 2)) ||
                          (num >= 60 && half == 2 && round == 1) || (num >= 30 && half == 1 && round == 3) ||
                          (num >= 15 && half == 1 && round == 2) || (num >= 6 && half == 1 && round == 1);
    const int roll = Roll();
    return eligible && roll < 90;
}

void GameComputer::SetForLiveEvent(int p1Score) {
    struct Band {
        int fromScore;
        bool canWin, noWay, shouldWin;
        int level;
        bool offenseMode, defenseMode;
        int pumpFake;
        float movementTimer, stuckSeconds;
    };
    // Must stay sorted from the highest score down, because the search takes the first band
    // reached: 45 points stops at the band from 30.
    static constexpr Band kBands[] = {
        {60, true, false, true, 100, true, true, 5, 0.08f, 0.1f},
        {30, true, false, true, 90, true, false, 10, 0.15f, 1.f},
        {15, true, false, false, 30, false, false, 50, -0.15f, 2.f},
        {0, false, true, false, 0, false, false, 100, -0.25f, 6.f},
    };
    // Starting at the lowest band also covers a score below 0, which no entry matches.
    const Band* band = &kBands[3];
    for (const Band& b : kBands)
        if (p1Score >= b.fromScore) {
            band = &b;
            break;
        }
    computerCanWin = band->canWin;
    computerNoWayPhysicallyPossibleToWin = band->noWay;
    computerShouldWin = band->shouldWin;
    computerOffenseLevel = band->level;
    computerDefenseLevel = band->level;
    defeatJoeOffense = band->offenseMode;
    defeatJoeDefense = band->defenseMode;
    chanceOfGoingForPumpFake = band->pumpFake;
    xMovementChangeUpdateTimerResetValue = band->movementTimer;
    maxSecondsStuckDribblingIntoDefender = band->stuckSeconds;
}

float GameComputer::GetStatByNum(int statNum, int returnCounterStat, int tournamentNum, int round) {
    // A value of 1 asks for the opposing stat: shooting swaps with jump, speed with defense. Size
    // has no counterpart and stays.
    if (returnCounterStat == 1) {
        switch (statNum) {
            case Players::SHOOTING: statNum = Players::JUMP; break;
            case Players::JUMP: statNum = Players::SHOOTING; break;
            case Players::SPEED: statNum = Players::DEFENSE; break;
            case Players::DEFENSE: statNum = Players::SPEED; break;
            default: break;
        }
    }
    // The live event's computer plays like tournament 30's.
    const int b = tournamentNum == Tournament::LIVE_EVENT_NUM ? 30 : tournamentNum;
    // The remainder picks which stats a tournament favours in which round, so strengths rotate
    // from one tournament to the next.
    const int m = b % 3;
    // Capped at two completions, so replays add at most 30 to speed and defense and 40 to
    // shooting.
    const float c = static_cast<float>(std::min(Tournaments::GetNumCompletions(tournamentNum), 2));
    // The common base the stats scale from: tournament 10 in round 2 gives 10 + 10 + 1 = 21.
    const float R = 0.5f * b * round + b + 1;
    const bool roundOneOrThree = round == 1 || round == 3;

    switch (statNum) {
        case Players::SIZE:
            if (round == 3 && m == 0) return 1.45f * R;
            if (round >= 2) return 1.25f * R;
            return R;
        case Players::SPEED: {
            const float r2 = round == 2 && m == 1 ? 1.45f * R : R;
            if (m == 0 && roundOneOrThree) return 15 * c + 1.55f * r2;
            return 15 * c + r2 + (0.15f * (r2 + 1) + 1);
        }
        case Players::JUMP:
            if (round == 3 && m == 2) return 1.5f * R;
            if (round == 1 && m == 1) return 0.55f * R;
            return 1.2f * R;
        case Players::SHOOTING: {
            float x = R;
            if (round == 2 && m == 0) x = 1.65f * R;
            else if (round == 2 && m == 2) x = 0.35f * R;
            else if (round == 1 && m == 0) x = 0.35f * R;
            else if (round == 1 && m == 2) x = 1.65f * R;
            // Stacks on the factor above: tournament 5 in round 1 has a base of 8.5, which becomes
            // 14.0 and then 23.1.
            if (b % 2 == 1 && roundOneOrThree) x = 1.65f * x;
            // Replaces everything computed so far, but the completion bonus is still added below.
            if (tournamentNum == 1 && round == 1) x = 18;
            return b < 10 ? 20 * c + x : 20 * c + 1.25f * x;
        }
        case Players::DEFENSE:
            if (b <= 1) return 15 * c + 1;
            if (m == 2 && roundOneOrThree) return 15 * c + 1.45f * R;
            return 15 * c + 0.55f * R;
        default:
            return R;
    }
}

float GameComputer::GetCurrentPlayerSize(tournamentTypeEnum tournamentType, int num, int round, int half) {
    static constexpr float kByRound[4] = {-15, -15, 20, -10};
    float s = GetStatByNum(Players::SIZE, 0, num, round) + RoundAdjustment(kByRound, round, half);
    if (tournamentType == tournamentTypeEnum::LiveEvent && half == 1) s = 15;
    // Turns the stat into a scale: each point adds 0.005 to 0.9, and 50 points reach the cap of
    // 1.15. Tournament 10 in round 2 has 46.25 in the first half, about 1.13, and 6.25 in the
    // second, about 0.93.
    return std::min(std::max(s, 1.f) * 0.25f / 50 + 0.9f, 1.15f);
}

float GameComputer::GetEnergyRegenerationSpeed() {
    if (inScrimmage) return 1.01f;
    // Reads flags that SetOncePerMatch and the live event bands set, so the answer can change
    // during a live event as player 1 scores.
    return computerShouldWin ? 1.5f : 1.15f;
}

float GameComputer::GetCurrentDefendedMultiplier(float oppDefStat, int half) {
    static constexpr float kByRound[4] = {15, 15, -20, 10};
    const int t = Tournaments::GetCurrentTournamentNum();
    const int r = Tournaments::GetCurrentRound(t);
    const float x = std::max(GetStatByNum(Players::SPEED, 0, t, r) + RoundAdjustment(kByRound, r, half), 1.f);
    // The computer's share of the two stats: equal values give 0.5. The floor of 1 above keeps the
    // sum positive for any opposing stat from 0 up.
    return x / (x + oppDefStat);
}

float GameComputer::GetCurrentShootingArch(float oppConStat, int half) {
    static constexpr float kByRound[4] = {10, 10, -15, 20};
    const int t = Tournaments::GetCurrentTournamentNum();
    const int r = Tournaments::GetCurrentRound(t);
    float adjustment = RoundAdjustment(kByRound, r, half);
    // The round's boost to the computer's shot waits until the user has won a few games.
    if (adjustment > 0 && PlayerPrefs::GetInt(NUM_WINS_KEY) <= 5) adjustment = 0;
    const float x = std::max(GetStatByNum(Players::SHOOTING, 0, t, r) + adjustment, 1.f);
    // Maps the same kind of share onto an arch between 60 and 90; equal stats give 75.
    return 60 + 30 * x / (x + oppConStat);
}

}  // namespace corvana
