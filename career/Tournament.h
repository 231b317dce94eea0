#pragma once
#include <string>
#include <vector>

namespace corvana {

enum class tournamentTypeEnum { ThreeRound = 0, LiveEvent = 1 };

/// One career tournament: its fixed description plus every rule about the
/// user's progress in it. Progress lives in the preference store under keys
/// suffixed with num, so a record rebuilt at any time reflects it.
///
/// A three-round bracket has 14 score slots. Quarter-finals 0-3, 6-8, 10-11,
/// 12-13; semi-finals 1-4, 7-9; final 2-5. The user's team is always the
/// second slot of its pair (13 → 9 → 5).
class Tournament {
public:
    static constexpr const char* TOURNAMENT_COMPLETED_KEY = "TOURNAMENT_COMPLETED_";
    static constexpr const char* TOURNAMENT_CURRENT_ROUND_KEY = "TOURNAMENT_CURRENT_ROUND_";
    static constexpr const char* TOURNAMENT_GAME_SCORE_KEY = "TOURNAMENT_TEAM_SCORE_";
    static constexpr const char* TOURNAMENT_LOST_LAST_ATTEMPT = "TOURNAMENT_LOST_LAST_ATTEMPT_";
    static constexpr const char* TOURNAMENT_REIGNING_CHAMP = "TOURNAMENT_REIGNING_CHAMP_";
    static constexpr const char* TOURNAMENT_WAIT_TIMESTAMP = "TOURNAMENT_WAIT_TIMESTAMP_";
    static constexpr int NUM_SLOTS = 14;
    /// The live event's tournament number.
    static constexpr int LIVE_EVENT_NUM = 125;

    Tournament() = default;
    virtual ~Tournament() = default;

    bool isFemale = false;
    int num = 0;
    /// The tournament whose first championship makes this one visible; -1 = from the start.
    int prereq = -1;
    tournamentTypeEnum type = tournamentTypeEnum::ThreeRound;
    std::string name;
    int xpPrize = 0;
    int xpPrizeForFirstWin = 0;
    int cashPrize = 0;
    int goldPrize = 0;
    int arena = 0;
    bool completed = false;
    /// Cached round: 1..3 the round to play, 4 once the final was won.
    int currentRound = 1;
    std::vector<std::string> opponentNames;
    /// Drives the alternation of made-up scores; 0 in every new record.
    int lastRandomScore = 0;

    virtual bool IsCompleted();
    virtual bool LostLastAttempt();
    virtual void SetLostLastAttempt(bool lost);
    virtual bool ReigningChamp();
    virtual void SetReigningChamp(bool reigning);
    virtual void SetCurrentRound(int round);
    /// The stored round, never-played read as 1.
    virtual int GetCurrentRound();
    virtual std::string GetCurrentRoundName();
    virtual std::string GetCurrentOpponentName();
    /// Team in a bracket slot; empty while the slot is undecided, "OPPONENT"
    /// without opponent names or outside the bracket.
    virtual std::string GetSlotTeam(int slot);
    virtual int GetSlotScoreInt(int slot);
    /// The score as text; empty when not played or while a fresh bracket shows none.
    virtual std::string GetSlotScore(int slot);
    /// Stat total the starter (playerNum 0) or the backup needs to enter; 1 = none.
    virtual float GetReqAbility(int playerNum);
    /// First-visit wait in seconds; 0 = none.
    virtual float GetSecondsToWait();
    /// Stamps the wait (once) and queues the Tour badge for its end.
    virtual void StartWaiting(int timestamp);
    virtual int GetSecondsWaited(int timestamp);
    /// The first-visit wait has begun and is not over at timestamp.
    bool IsWaiting(int timestamp);
    /// Made-up "wins-losses" of the current opponent; empty outside rounds 1-3.
    virtual std::string GetCurrentOpponentRecord();
    /// Records the current round's result; a tie counts as a win.
    virtual void CompleteRound(int p1Score, int p2Score, bool forfeited);
    /// Back to round 1, no loss, not reigning; old scores stay stored but hidden.
    virtual void ReloadBracket();
    virtual bool IsVisible();
    virtual void PersistToRoundOne();

    /// Fills the bracket after a game of round currentRound: the real pair
    /// gets the scores (1-0 to the opponent when forfeited), every game that
    /// the result settles gets made-up scores, and a won round 1 clears the rest.
    void UpdateTournamentScores(int currentRound, int p1Score, int p2Score, bool won, bool forfeited);
    void CompleteTournament();
    /// One discarded draw from 5..13, then 11..12 after a low score and 5..10
    /// after a high one, so every simulated game is won by its upper slot.
    int GetRandomScore();

private:
    std::string Key(const char* prefix) const;
    std::string SlotKey(int slot) const;
    void SetRandomSlot(int slot);
    void SetRealPair(int opponentSlot, int userSlot, int p1Score, int p2Score, bool forfeited);
};

}  // namespace corvana
