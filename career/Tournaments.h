#pragma once
#include <memory>
#include <string>
#include <vector>

#include "career/Tournament.h"
#include "platform/Component.h"

namespace corvana {

/// The fixed table of the 126 career tournaments (125 three-round brackets
/// and the live event, number 125), rebuilt when its scene starts so the
/// records reflect the progress stored so far, plus the selected tournament.
/// Records are shared so one handed out earlier stays valid after a rebuild.
class Tournaments : public Component {
public:
    static constexpr int NUM_TOURNAMENTS = 126;
    static constexpr const char* TOURNAMENT_CURRENT_NUM_KEY = "TOURNAMENT_CURRENT_NUM";

    /// Recomputed at every build: the sum of all completion counts, and the
    /// three-round tournaments won three times or more.
    static inline int numChampionships = 0;
    static inline int numTrophies = 0;

    std::vector<std::shared_ptr<Tournament>> tournaments;

    /// Rebuilds the table, unless the store still holds what its last build read.
    void Start() override;

    virtual const std::vector<std::shared_ptr<Tournament>>& GetTournaments();
    /// The record numbered num; a number outside the table is logged and gives tournament 0.
    virtual std::shared_ptr<Tournament> GetTournament(int num);
    virtual void InstantiateTournaments();

    /// The selected tournament; a stored number outside the table is logged and reads 0.
    static int GetCurrentTournamentNum();
    static void SetCurrentTournamentNum(int num);
    static int GetNumCompletions(int num);
    static bool TournamentIsCompleted(int num);
    /// The raw stored round: 0 when never played.
    static int GetCurrentRound(int num);
    static bool IsReigningChamp(int num);

    void AddTournament(bool isFemale, const std::string& name, int prereq, int cash, int gold,
                       tournamentTypeEnum type, const std::vector<std::string>& opponents, int arena);

private:
    void EnsureBuilt();

    /// Every stored value a build reads, in one list: each tournament's
    /// completions and raw round by number, then the four below.
    static std::vector<int> StoredInputs();
    static constexpr int kMinnesotaArenaInput = 2 * NUM_TOURNAMENTS, kFemaleStarterInput = kMinnesotaArenaInput + 1,
                         kLeaderboardVersionInput = kMinnesotaArenaInput + 2, kLiveArenaInput = kMinnesotaArenaInput + 3;
    void AddRecord(bool isFemale, const std::string& name, int prereq, int cash, int gold, tournamentTypeEnum type,
                   const std::vector<std::string>& opponents, int arena, int completions, int storedRound);

    // What the last build read and the totals it worked out.
    std::vector<int> builtFrom_;
    int builtChampionships_ = 0, builtTrophies_ = 0;
};

}  // namespace corvana
