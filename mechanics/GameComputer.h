#pragma once
#include <memory>

#include "career/Tournament.h"
#include "platform/Component.h"

namespace corvana {

class Tournaments;
class SpriteRenderer;

/// The difficulty director of the gameplay scene. Before every play the match
/// director hands it the score; it turns the tournament, its round, the half
/// and the score into the levels and flags the computer's brain and shot obey,
/// and it computes the computer player's stats for any tournament and round.
class GameComputer : public Component {
public:
    /// Lifetime wins, kept by the match statistics under this key.
    static constexpr const char* NUM_WINS_KEY = "NUM_WINS";
    static constexpr const char* SPRINTBARS_OFF_KEY = "SPRINTBARS_OFF";
    static constexpr const char* LB_VERSION_KEY = "LB_VERSION";

    /// The tournament table; set with the scene (looked up when not).
    Tournaments* tournaments = nullptr;
    /// The sign over the computer's player while it is low on hydration.
    SpriteRenderer* hydrationWarning = nullptr;
    std::shared_ptr<Tournament> tournament;
    bool inScrimmage = false;
    /// 1..100 (0 in the live event's weakest band).
    int computerOffenseLevel = 1;
    int computerDefenseLevel = 1;
    bool computerCanWin = false;
    /// Read by the shot release: the computer must not score its way to a win.
    bool computerNoWayPhysicallyPossibleToWin = false;
    bool computerShouldWin = false;
    bool defeatJoeOffense = false;
    bool defeatJoeDefense = false;
    /// Seconds: the brain's movement-change timer starts from this.
    float xMovementChangeUpdateTimerResetValue = 0;
    /// Seconds the brain may push its dribble into a defender.
    float maxSecondsStuckDribblingIntoDefender = 0;
    bool hasSetAttributes = false;
    /// Percent.
    int chanceOfGoingForPumpFake = 50;
    bool isDehydrated = false;
    bool neverShoot = false;
    int currentHalf = 1;

    void Start() override;

    /// The computer's look number: 0 without a tournament, the board version in
    /// the live event, else round + 3 x tournament number.
    virtual int GetComputerNum();
    /// Before every play. The first call also draws the match-long chances.
    virtual void SetComputerAttributes(int p1Score, int cpuScore, int playToScore, bool inScrimmage, int currentHalf);
    virtual int GetOffenseLevel() { return computerOffenseLevel; }
    virtual int GetDefenseLevel() { return computerDefenseLevel; }
    virtual bool CanWin() { return computerCanWin; }
    virtual bool NoWayPhysicallyPossibleToWin() { return computerNoWayPhysicallyPossibleToWin; }
    virtual bool IsDefeatJoeOffense() { return defeatJoeOffense; }
    virtual bool IsDefeatJoeDefense() { return defeatJoeDefense; }
    virtual bool ShouldWin() { return computerShouldWin; }
    virtual float XMovementChangeUpdateTimerResetValue() { return xMovementChangeUpdateTimerResetValue; }
    virtual float MaxSecondsStuckDribblingIntoDefender() { return maxSecondsStuckDribblingIntoDefender; }
    /// The computer character's size scale, 0.9..1.15.
    virtual float GetCurrentPlayerSize(tournamentTypeEnum tournamentType, int num, int round, int currentHalf);
    virtual float GetCurrentPlayerJumpForce() { return 450; }
    virtual float GetEnergyRegenerationSpeed();
    /// How much of a shot's accuracy survives the user's defence (0..1).
    virtual float GetCurrentDefendedMultiplier(float oppDefStat, int currentHalf);
    /// The computer's shooting arch in degrees, 60..90.
    virtual float GetCurrentShootingArch(float oppConStat, int currentHalf);
    virtual int GetChanceOfGoingForPumpFake() { return chanceOfGoingForPumpFake; }
    virtual bool IsLowOnHydration() { return isDehydrated; }
    virtual bool NeverShoot() { return neverShoot; }
    virtual void SetTournament(std::shared_ptr<Tournament> t) { tournament = std::move(t); }

    /// Each draws its roll on every call, whether or not the row matches.
    bool ShouldTurnOnDefeatJoeOffense();
    bool ShouldTurnOnDefeatJoeDefense();
    /// The live event's difficulty rises with the user's running score.
    void SetForLiveEvent(int p1Score);

    /// The computer player's stat (Players' stat numbers) in a tournament and
    /// round; returnCounterStat 1 asks for the stat that counters it.
    static float GetStatByNum(int statNum, int returnCounterStat, int tournamentNum, int round);

private:
    void SetOncePerMatch(bool inScrimmage);
    Tournaments* Table();
    void ShowHydrationWarning(bool show);
};

}  // namespace corvana
