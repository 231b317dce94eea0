/*
 * Runs the progress of one tournament: which round is next, who stands in each bracket slot, what
 * the scores were, and whether an entry requirement or a wait applies. Progress goes to the
 * preference store under numbered keys, while currentRound is a copy in memory that several rules
 * read instead. CompleteRound drives the flow: it sets the loss flag, fills in scores, moves the
 * round on and stores it last. Bracket positions are not stored as names; GetSlotTeam works them
 * out from the scores at each call.
 */
#include "career/Tournament.h"

#include "state/NotificationSink.h"
#include "career/Tournaments.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "state/PlayerPrefsHelper.h"
#include "team/TeamDetails.h"

namespace corvana {

namespace {

constexpr const char* kUnknownTeam = "OPPONENT";
constexpr const char* kLbVersionKey = "LB_VERSION";
constexpr const char* kUpgradeReqOffKey = "UPGRADE_REQ_OFF";
// Lifetime totals kept by the match statistics.
constexpr const char* kNumWinsKey = "NUM_WINS";
constexpr const char* kNumLossesKey = "NUM_LOSSES";

}  // namespace

std::string Tournament::Key(const char* prefix) const { return prefix + std::to_string(num); }

// The underscore between the two numbers keeps keys apart: tournament 1 slot 12 ends in 1_12,
// tournament 11 slot 2 in 11_2.
std::string Tournament::SlotKey(int slot) const {
    return TOURNAMENT_GAME_SCORE_KEY + std::to_string(num) + "_" + std::to_string(slot);
}

bool Tournament::IsCompleted() { return Tournaments::TournamentIsCompleted(num); }

bool Tournament::LostLastAttempt() { return PlayerPrefs::GetInt(Key(TOURNAMENT_LOST_LAST_ATTEMPT)) == 1; }

void Tournament::SetLostLastAttempt(bool lost) {
    PlayerPrefsHelper::SetInt(Key(TOURNAMENT_LOST_LAST_ATTEMPT), lost ? 1 : 0, true);
}

bool Tournament::ReigningChamp() { return PlayerPrefs::GetInt(Key(TOURNAMENT_REIGNING_CHAMP)) == 1; }

void Tournament::SetReigningChamp(bool reigning) {
    PlayerPrefsHelper::SetInt(Key(TOURNAMENT_REIGNING_CHAMP), reigning ? 1 : 0, true);
}

// Writes the store and the copy together. GetCurrentOpponentName picks its slot by the stored
// round but GetSlotTeam hides slots by the copy, so a stale copy could blank the opponent's name.
void Tournament::SetCurrentRound(int round) {
    PlayerPrefsHelper::SetInt(Key(TOURNAMENT_CURRENT_ROUND_KEY), round, true);
    currentRound = round;
}

int Tournament::GetCurrentRound() {
    const int round = PlayerPrefs::GetInt(Key(TOURNAMENT_CURRENT_ROUND_KEY));
    return round == 0 ? 1 : round;
}

std::string Tournament::GetCurrentRoundName() {
    if (type == tournamentTypeEnum::LiveEvent) return "连续得分挑战";
    switch (GetCurrentRound()) {
        case 1: return "四分之一决赛";
        case 2: return "半决赛";
        case 3: return "冠军赛";
        default: return {};
    }
}

std::string Tournament::GetCurrentOpponentName() {
    if (type == tournamentTypeEnum::LiveEvent) {
        const int version = PlayerPrefs::GetInt(kLbVersionKey, 4);
        Log::Write("LB_VERSION: ", version);
        if (opponentNames.empty()) return kUnknownTeam;
        // A corrupt negative version still picks a name instead of reading outside the list.
        const int n = static_cast<int>(opponentNames.size());
        // With 7 names, version 9 picks index 2; version -3 leaves -3, and adding 7 makes it 4.
        return opponentNames[((version % n) + n) % n];
    }
    switch (GetCurrentRound()) {
        case 1: return GetSlotTeam(12);
        case 2: return GetSlotTeam(7);
        case 3: return GetSlotTeam(2);
        default: return {};
    }
}

// Starting slots map straight to a name; later ones recurse through the winner of the pair that
// feeds them. When simulated pairs go to their first slot, slot 2 leads to 1, then to 0, so the
// finalist is opponentNames[0].
std::string Tournament::GetSlotTeam(int slot) {
    // A loss gives every later game a score, so after one the whole bracket can be shown.
    if (!LostLastAttempt()) {
        if (currentRound == 1 && (slot == 1 || slot == 2 || slot == 4 || slot == 5 || slot == 7 || slot == 9))
            return {};
        if (currentRound == 2 && (slot == 2 || slot == 5)) return {};
    }
    if (opponentNames.empty() || slot < 0 || slot >= NUM_SLOTS) return kUnknownTeam;
    const auto opponent = [&](size_t i) { return i < opponentNames.size() ? opponentNames[i] : kUnknownTeam; };
    // A tie goes to the second slot of the pair.
    const auto winner = [&](int a, int b) { return GetSlotTeam(GetSlotScoreInt(a) > GetSlotScoreInt(b) ? a : b); };
    switch (slot) {
        case 0: return opponent(0);
        case 3: return opponent(1);
        case 6: return opponent(2);
        case 8: return opponent(3);
        case 10: return opponent(4);
        case 11: return opponent(5);
        case 12: return opponent(6);
        case 13: return TeamDetails::GetTeamName();
        case 1: return winner(0, 3);
        case 4: return winner(6, 8);
        case 7: return winner(10, 11);
        case 9: return winner(12, 13);
        case 2: return winner(1, 4);
        case 5: return winner(7, 9);
        default: return kUnknownTeam;
    }
}

int Tournament::GetSlotScoreInt(int slot) { return PlayerPrefs::GetInt(SlotKey(slot)); }

std::string Tournament::GetSlotScore(int slot) {
    const int score = GetSlotScoreInt(slot);
    if (score < 0) return {};
    if (currentRound == 1 && !LostLastAttempt()) return {};
    return std::to_string(score);
}

float Tournament::GetReqAbility(int playerNum) {
    // With this key set, tournament 1 is the one that can still ask for ability, since 0 is exempt
    // below.
    if (PlayerPrefs::GetInt(kUpgradeReqOffKey) == 1 && num > 1) return 1;
    switch (num) {
        case 0: case 2: case 3: case 4: case 5: case 7: case 9: case 12: case LIVE_EVENT_NUM: return 1;
        default: break;
    }
    // Only before the first win of a bracket that was never completed.
    if (IsCompleted() || currentRound > 1) return 1;
    const bool starter = playerNum == 0;
    if (num == 6) return starter ? 62.f : 45.f;
    if (num == 13) return starter ? 60.f : 50.f;
    // Tournament 8 gives 12.8: the starter needs 65.8 less 8, rounded to 58, and the backup 48.8,
    // rounded to 49. For a starter in 14 both discounts would fit, but the first one wins: 75.4
    // less 12, so 63.
    const float f = static_cast<float>(num) * 1.6f;
    const bool fifth = (num + 1) % 5 == 0 && num >= 7;
    float req;
    if (!starter) {
        req = f + 36.f;
        if (fifth) req -= 12.f;
    } else {
        req = f + 53.f;
        if (fifth)
            req -= 12.f;
        else if ((num + 1) % 3 == 0 && num >= 5)
            req -= 8.f;
    }
    return static_cast<float>(RoundHalfEven(req));
}

float Tournament::GetSecondsToWait() {
    switch (num) {
        case 2: return 547;
        case 5: return 2647;
        case 7: return 3247;
        case 9: return 5227;
        case 12: return 8827;
        default: break;
    }
    if (num >= 15 && num % 6 == 0) return 5227;
    return 0;
}

int Tournament::GetSecondsWaited(int timestamp) {
    const int stamp = PlayerPrefs::GetInt(Key(TOURNAMENT_WAIT_TIMESTAMP));
    if (stamp < 2) return 0;
    return timestamp - stamp;
}

// Tournament 2 stamped at 1000 still waits at 1546 and is open at 1547. A championship ends the
// wait whatever the stamp says.
bool Tournament::IsWaiting(int timestamp) {
    return !IsCompleted() && PlayerPrefs::GetInt(Key(TOURNAMENT_WAIT_TIMESTAMP)) >= 2 &&
           static_cast<float>(GetSecondsWaited(timestamp)) < GetSecondsToWait();
}

void Tournament::StartWaiting(int timestamp) {
    // Once stamped the wait stays: a second call in the same second, or after
    // the clock went back, would restart it and queue a second badge.
    if (PlayerPrefs::GetInt(Key(TOURNAMENT_WAIT_TIMESTAMP)) >= 2) return;
    // Stamped before the queue is looked up, so the wait counts even when there is no engine,
    // queue object or queue component to take the badge.
    PlayerPrefsHelper::SetInt(Key(TOURNAMENT_WAIT_TIMESTAMP), timestamp, true);
    GameObject* queueObject = Engine::HasCurrent() ? Engine::Current().Find("NotificationQueue") : nullptr;
    if (!queueObject) return;
    auto* queue = queueObject->GetComponent<NotificationSink>();
    if (!queue) {
        Log::Write("Tournament.StartWaiting: \"NotificationQueue\" has no queue component");
        return;
    }
    const float wait = GetSecondsToWait();
    const int due = timestamp + static_cast<int>(wait);
    Log::Write("this.GetSecondsToWait() = ", wait);
    Log::Write("Notification time: ", due);
    queue->Add(due, NotificationSink::TAB_TOUR, 0);
}

// Partly random, so two calls can give different records. In round 1 of tournament 3, with 10
// wins, 4 losses and a roll of 2, the text is 11-19.
std::string Tournament::GetCurrentOpponentRecord() {
    const int r = Random::Range(0, 5);
    const int wins = PlayerPrefs::GetInt(kNumWinsKey);
    const int losses = PlayerPrefs::GetInt(kNumLossesKey);
    switch (currentRound) {
        case 1: return std::to_string(r + losses + num + 2) + "-" + std::to_string(wins + 9);
        case 2: return std::to_string(r + wins + num + 1) + "-" + std::to_string(losses + 5);
        case 3: return std::to_string(r + wins + num + 5) + "-" + std::to_string(losses + 8);
        default: return {};
    }
}

// Order matters: the scores are filed under the round just played, so currentRound may move on
// only afterwards, and the store follows at the very end. A loss stores the round unchanged.
void Tournament::CompleteRound(int p1Score, int p2Score, bool forfeited) {
    if (p1Score < p2Score || forfeited) {
        SetLostLastAttempt(true);
        UpdateTournamentScores(currentRound, p1Score, p2Score, false, forfeited);
    } else {
        SetLostLastAttempt(false);
        UpdateTournamentScores(currentRound, p1Score, p2Score, true, forfeited);
        if (currentRound >= 3) {
            CompleteTournament();
            // 4 lies past the last round, so a three-round bracket then has no round name,
            // opponent or record.
            currentRound = 4;
        } else {
            currentRound += 1;
            // Counts won early rounds under the match id (the tournament's
            // name) and the name of the round just won, which the stored round
            // still names here.
            const std::string counter = name + GetCurrentRoundName();
            PlayerPrefs::SetInt(counter, PlayerPrefs::GetInt(counter) + 1);
        }
    }
    SetCurrentRound(currentRound);
}

void Tournament::ReloadBracket() {
    SetLostLastAttempt(false);
    SetReigningChamp(false);
    SetCurrentRound(1);
}

bool Tournament::IsVisible() { return prereq == -1 || Tournaments::TournamentIsCompleted(prereq); }

void Tournament::PersistToRoundOne() { PlayerPrefsHelper::SetInt(Key(TOURNAMENT_CURRENT_ROUND_KEY), 1, true); }

// The stored value is a count, not a flag, so repeated championships add up and the trophy rule in
// Tournaments can see the third.
void Tournament::CompleteTournament() {
    completed = true;
    PlayerPrefsHelper::SetInt(Key(TOURNAMENT_COMPLETED_KEY), Tournaments::GetNumCompletions(num) + 1, true);
}

// The first call on a new record gives 11 or 12, the next 5 to 10, and so on in turn. Slots must
// therefore be filled two at a time, the intended winner first; one odd call would swap the
// winners of later pairs.
int Tournament::GetRandomScore() {
    Random::Range(5, 14);
    lastRandomScore = lastRandomScore < 11 ? Random::Range(11, 13) : Random::Range(5, 11);
    return lastRandomScore;
}

void Tournament::SetRandomSlot(int slot) { PlayerPrefs::SetInt(SlotKey(slot), GetRandomScore()); }

// p1Score belongs to the user and p2Score to the opponent, though the slots come the other way
// round. A forfeit ignores both, so a user who was ahead still loses 1-0 in the bracket.
void Tournament::SetRealPair(int opponentSlot, int userSlot, int p1Score, int p2Score, bool forfeited) {
    if (forfeited) {
        PlayerPrefs::SetInt(SlotKey(opponentSlot), 1);
        PlayerPrefs::SetInt(SlotKey(userSlot), 0);
        return;
    }
    PlayerPrefsHelper::SetInt(SlotKey(opponentSlot), p2Score, true);
    PlayerPrefsHelper::SetInt(SlotKey(userSlot), p1Score, true);
}

void Tournament::UpdateTournamentScores(int round, int p1Score, int p2Score, bool won, bool forfeited) {
    // Final.
    if (round == 3) {
        SetRealPair(2, 5, p1Score, p2Score, forfeited);
    } else if ((round == 1 || round == 2) && !won) {
        SetRandomSlot(2);
        SetRandomSlot(5);
    }
    // Semi-finals.
    if (round == 2 || (round == 1 && !won)) {
        SetRandomSlot(1);
        SetRandomSlot(4);
        if (round == 2) {
            SetRealPair(7, 9, p1Score, p2Score, forfeited);
        } else {
            SetRandomSlot(7);
            SetRandomSlot(9);
        }
    }
    // Quarter-finals.
    if (round == 1) {
        for (int slot : {0, 3, 6, 8, 10, 11}) SetRandomSlot(slot);
        SetRealPair(12, 13, p1Score, p2Score, forfeited);
        // From round 2 on, GetSlotScore hides negative scores only. Without the -1, results of an
        // earlier run would show up in games still to be played.
        if (won)
            for (int slot : {1, 4, 7, 9, 2, 5}) PlayerPrefs::SetInt(SlotKey(slot), -1);
    }
}

}  // namespace corvana
