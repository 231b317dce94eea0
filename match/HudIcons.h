#pragma once
#include "platform/Painter.h"

namespace corvana {

/// The match's own drawn icons, beside the shared ones of the theme. Each
/// fills the largest square that fits r (y up), in colour c.
enum class HudIcon {
    Pause,    ///< two upright bars
    Arrow,    ///< an arrow pointing up and to the right
    Thumb,    ///< a fingertip pressing down
    Whistle,  ///< the coach's whistle
    PomPom,   ///< a cheerleader's pom-pom
    Spray,    ///< the grip spray can
    Chalk,    ///< the chalk block
    Protein,  ///< the energy bar
    Sound,    ///< a loudspeaker
    Music,    ///< a note
    Voice,    ///< a microphone
    Vibrate,  ///< a phone with shake marks
    Left,     ///< a chevron to the left
    Right,    ///< a chevron to the right
};

void DrawHudIcon(Painter& p, HudIcon icon, const Rect& r, Color c);

}  // namespace corvana
