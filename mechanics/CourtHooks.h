#pragma once

namespace corvana {

/// What the court's components (ball, basket triggers, catch zones, hoops)
/// need of the match director and of hooks that have no home yet. Every
/// operation has a harmless default, so a scene or a test overrides only what
/// it uses; the court without hooks behaves as if no play were running.
class CourtHooks {
public:
    virtual ~CourtHooks() = default;

    // ---- match director ----
    /// A counted basket: returns its points (0 when no play is running, else 2 or 3).
    virtual int BallInBasket(bool isEnemyBasket, int numRimHits, bool wasBlocked) { return 0; }
    /// The shot in flight was a dunk.
    virtual bool IsDunkTriggered() const { return false; }
    virtual bool TwoPlayerMode() const { return false; }
    /// The session's current tournament is a women's one (for the commentary).
    virtual bool IsFemaleTournament() const { return false; }
    /// Player 1's feet first reached the area under a hoop in the tutorial.
    virtual void TutorialEnteredUnderHoop() {}

    // ---- vibration hooks the vibration player does not offer yet ----
    virtual void VibrateBounce(int bounceNum) {}
    virtual void VibrateHitHoop() {}
    virtual void VibrateHitBackBoard() {}

    /// Shared do-nothing hooks.
    static CourtHooks& None() {
        static CourtHooks none;
        return none;
    }
};

}  // namespace corvana
