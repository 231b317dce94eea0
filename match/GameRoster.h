#pragma once
#include <array>
#include <memory>

#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"

namespace corvana {

class GameController;
class GameSounds;
class Image;
class Player;
class Players;
class TimeoutButton;

/// The user's side of a one-player match: the active starter and backup of
/// the match's gender, which of them is on the court, the hydration of each
/// (the slow energy reserve that baskets drain and drinks restore), and the
/// gameplay values derived from the stats of the player on the court.
class GameRoster : public Component {
public:
    static constexpr float FULL_HYDRATION = 1;
    /// At or below it a player is low; also the floor of a drain.
    static constexpr float DRAINED_THRESHOLD = 0.05f;
    static constexpr float DRINK_AMOUNT = 0.5f;
    static constexpr float WARNING_DELAY = 1.25f;
    /// Shooting and defence ratio used when neither side has any of the stat.
    static constexpr float EVEN_RATIO = 0.5f;

    Ref<Players> players;
    std::shared_ptr<Player> starterPlayer;
    std::shared_ptr<Player> benchPlayer;
    int playerInGame = 0;
    std::array<float, 2> playerHydration{1, 1};
    bool female = false;
    /// The session's choices this match was set up with.
    bool practice = false;
    std::array<bool, 3> usingPowerups{};

    Ref<Image> hydrationBarFill;
    Color hydrationFullColor{0, 0, 1, 1};
    Color hydrationLowColor{1, 0, 0, 1};
    Ref<GameObject> hydrationWarning;
    Ref<GameObject> ani_icon;
    Ref<TimeoutButton> timeoutButton;
    Ref<GameController> gameController;
    GameSounds* gameSounds = nullptr;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    virtual int GetPlayerInGame() const { return playerInGame; }
    virtual std::shared_ptr<Player> GetPlayerObjectInGame() const;
    int GetPlayerOnBench() const { return playerInGame == 0 ? 1 : 0; }
    virtual float GetPlayerHydration(int playerNum) const;
    virtual float GetCurrentPlayerSize();
    virtual float GetCurrentPlayerJumpForce() { return 450; }
    virtual float GetCurrentShootingArch(float opponentStat);
    virtual float GetCurrentDefendedMultiplier(float opponentStat);
    virtual float GetEnergyRegenerationSpeed();
    virtual void SetPlayerInGame(int player);
    virtual void SetStarterPlayerNum(int num);
    /// Full hydration for both and the starter on the court.
    virtual void ResetForNewMatch();
    virtual void UsePlayerHydration(float amountUsed);
    virtual bool PlayerHydrationIsFull(int player) const;
    virtual bool AddPlayerHydration(int player, float amount);
    virtual Routine UpdateBars();
    virtual bool IsLowOnHydration() const;
    virtual void SprintBarInRed(bool isRed);
    /// The stat of the player on the court; 0 without one.
    virtual float GetStat(int statNum) const;

    /// The size formula: 0.95 at size 0 up to 1.05 from size 50 on.
    static float GetScaleFromSizeStat(int sizeStat);
    /// The arch in degrees for a shooting stat against the opponent's stat.
    static float ShootingArchFor(float shooting, float opponent, bool bonus);
    static float DefendedMultiplierFor(float speed, float opponent, bool bonus);
    static float EnergyRegenerationFor(bool protein) { return protein ? 1.5f : 1.15f; }
    /// s / (s + o), or the even ratio when both are 0 (or the sum is not positive).
    static float Ratio(float s, float o);

    bool warningShowing() const;
    /// Hides the warning and the pointer icon, and the button's drained colour.
    void HideHydrationWarning() { HideWarning(); }

private:
    void HideWarning();
    void ChoosePlayers();
    /// False when "SPRINTBARS_OFF" switched the warning's drawing off.
    bool hydrationWarningDrawn_ = true;
    /// The warning is up, drawn or not: it is raised (and gulps) once per drain.
    bool warningRaised_ = false;
};

}  // namespace corvana
