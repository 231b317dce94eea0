#pragma once
#include "platform/Component.h"

namespace corvana {

class SessionVars;

/// Enlarges a world-space canvas on squarer screens (height / width of 0.7
/// and more) so it keeps filling the view; a two-player game shrinks it.
class KelvoWorldCanvas : public Component {
public:
    SessionVars* sessionVars = nullptr;
    void Awake() override;
    /// The factor for a screen of this shape (1 when unchanged).
    static float ScaleFor(float width, float height, bool twoPlayer);
};

/// Shifts and scales an interface element on wide, super-wide or notched
/// screens, once at start.
class InterfacePositionAdjuster : public Component {
public:
    bool wideScreen = false, iPhoneX = false, superWideScreen = false;
    float addX = 0, addY = 0, scaleX = 0, scaleY = 0;
    void Start() override;
    bool AppliesTo(float width, float height) const;
};

}  // namespace corvana
