#pragma once
#include "mechanics/MatchHooks.h"
#include "platform/Component.h"
#include "platform/Vec2.h"

namespace corvana {

class Renderer;

/// The energy bar over one character: a fill from 0.1 to 1 that changes each
/// frame at the rate its character sets (`generate`), drawn as a horizontally
/// scaled fill in the colour of its band. The bands (full above 0.65, tired
/// below 0.42) are entered once and held until another band is entered.
class SprintBar : public Component {
public:
    bool isFull = false, isMedium = false, isTired = false;
    /// The opponent's bar asks the difficulty director about hydration and
    /// does not report to the roster.
    bool isOpponent = false;
    /// Rate multiplier, written by the character every physics step.
    float generate = 0;
    GameObject* fill = nullptr;
    Renderer* fillRenderer = nullptr;
    Renderer* leftEdgeFillRenderer = nullptr;
    Color fullColor = Color::RGB(70, 200, 90);
    Color mediumColor = Color::RGB(240, 200, 50);
    Color lowColor = Color::RGB(220, 50, 40);
    float full = 0.65f;
    float tired = 0.42f;
    float fillPercent = 1;
    /// Fill change per second at `generate` 1.
    float decPercentPerSecond = 0.1f;
    MatchHooks* gameController = nullptr;
    /// Shown while the bar regenerates quickly.
    GameObject* GreenParticles = nullptr;

    static constexpr const char* kSprintBarsOffKey = "SPRINTBARS_OFF";

    void Start() override;
    virtual void Reset();
    void Update() override;
    virtual float GetFillPercent() const { return fillPercent; }

private:
    void Tint(Color c);
    MatchHooks& Match() const { return gameController ? *gameController : MatchHooks::None(); }
};

}  // namespace corvana
