/*
 * Both setters store their flag and repaint at once; possession is tested first, so the dehydrated
 * colour shows only while the ball is held.
 */
#include "match/TimeoutButton.h"

#include "platform/Ui.h"

namespace corvana {

void TimeoutButton::SetHasBall(bool hb) {
    hasBall = hb;
    Recolor();
}

void TimeoutButton::SetIsDehydrated(bool d) {
    isDehydrated = d;
    Recolor();
}

Color TimeoutButton::CurrentColor() const {
    if (!hasBall) return noBallColor;
    return isDehydrated ? dehydratedColor : hasBallColor;
}

void TimeoutButton::Recolor() {
    if (Image* i = image.Get()) i->color = CurrentColor();
}

}  // namespace corvana
