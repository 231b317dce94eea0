#pragma once
#include "mechanics/CourtHooks.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Ball;
class BallVisual;
class Court;
class GameObject;
class GameSounds;
class PlayerController;
class VoiceOvers;

/// One catch zone of a character: feet (low), body (middle) or hands up
/// (high). A loose ball touching it is caught unless a rule refuses it, as a
/// plain pick-up (tip-off ball), an interception (younger than 0.55 s) or a
/// rebound. The body zone also steals from the opponent under strict energy
/// conditions; the feet zone keeps the under-the-hoop flag and picks up a
/// ball lying still at the feet.
class BallCatcher : public Component {
public:
    /// The zone; set before the first fixed step.
    bool isLow = false;
    bool isMiddle = false;
    bool isHigh = false;
    PlayerController* pc = nullptr;
    PlayerController* opponent = nullptr;
    /// Ball layers for the feet zone's overlap poll.
    int whatIsBall = 0;
    Ref<GameSounds> gameSounds;
    Ref<VoiceOvers> voiceOvers;
    /// The drawn ball, for the short flicker of a catch or steal.
    BallVisual* drawnBall = nullptr;
    CourtHooks* hooks = nullptr;
    float checkOverlapTimer = 0;
    float checkOverlapFreq = 0.2f;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    /// The catch rules; returns whether the ball was taken.
    bool GetTheBall(Ball& ball);
    void TryToSteal();
    bool CanSteal() const;

private:
    CourtHooks& Hooks() const { return hooks ? *hooks : CourtHooks::None(); }
    /// The Ball of the last ball polled, so the poll looks it up once a ball.
    Ref<Ball> polledBall_;
};

/// Puts a BallCatcher on each of a character's three zone objects (each
/// needs its trigger collider already; the character's builder makes them on
/// layer "PlayerZone") and wires it to the character, the opponent and the court.
void AttachCatchZones(PlayerController& pc, PlayerController* opponent, GameObject& lowZone,
                      GameObject& middleZone, GameObject& highZone, Court* court);
/// The same for a character whose zones are not made yet: makes the three
/// zone objects ("CatchZoneLow", "CatchZoneMiddle", "CatchZoneHigh") and the
/// "PlayerMiddle" body trigger as children of the character's object from the
/// court's layout, then attaches the catchers.
void AttachCatchZones(PlayerController& pc, PlayerController* opponent, Court* court);

}  // namespace corvana
