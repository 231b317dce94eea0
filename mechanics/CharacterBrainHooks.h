#pragma once
#include <functional>

#include "mechanics/BrainHooks.h"

namespace corvana {

class GameComputer;
class MatchHooks;
class PlayerController;

/// The brain's view of a real match: its own character (with shooter and
/// energy bar), that character's opponent, the difficulty director and the
/// match director. Works for either side, so the headless autoplay can put a
/// brain on player 1 as well.
class CharacterBrainHooks : public BrainHooks {
public:
    /// director may be null (no levels: the brain keeps its defaults).
    CharacterBrainHooks(PlayerController& self, GameComputer* director = nullptr);

    /// The half, when the match director has one to tell (else 1).
    std::function<int()> currentHalf;
    /// The age of a live ball; without it, the Ball component's secondsAlive.
    std::function<float(const GameObject&)> ballSecondsAlive;

    BrainCharacterState Self() const override;
    bool SelfIsPlayer2() const override;
    BrainCharacterState Opponent() const override;
    BrainCharacterBasics SelfBasics() const override;
    void ReadSelfBasics(BrainCharacterBasics& into) const override;
    BrainCharacterGear SelfGear() const override;
    BrainOpponentView OpponentView() const override;
    void ReadOpponentView(BrainOpponentView& into) const override;
    BrainCharacterMeasures SelfMeasures() const override;
    BrainMotion SelfMotion() const override;
    BrainMotion OpponentMotion() const override;
    BrainWatchView WatchView() const override;
    bool SelfIsDunk(float distance) const override;
    void SetMove(float move) override;
    void SetJumpButtonDown(bool down) override;
    void SetJumpButtonUp(bool up) override;
    void SetInputs(float move, bool down, bool up) override;
    std::optional<BrainDirectorValues> Director() const override;
    int CurrentHalf() const override;
    bool CloseToWinning() const override;
    bool InScrimmage() const override;
    GameObject* CurrentBall() const override;
    float BallSecondsAlive(const GameObject& ball) const override;

    static BrainCharacterState Read(const PlayerController& pc);
    static BrainCharacterBasics ReadBasics(const PlayerController& pc);
    /// ReadBasics over an existing value: every field is written.
    static void ReadBasics(const PlayerController& pc, BrainCharacterBasics& s);
    static BrainCharacterGear ReadGear(const PlayerController& pc);
    static BrainCharacterMeasures ReadMeasures(const PlayerController& pc);
    static BrainOpponentView ReadView(const PlayerController& pc);
    /// ReadView over an existing value: every field is written.
    static void ReadView(const PlayerController& pc, BrainOpponentView& v);
    static BrainMotion ReadMotion(const PlayerController& pc);

private:
    const MatchHooks& Match() const;
    PlayerController& self_;
    GameComputer* director_;
};

}  // namespace corvana
