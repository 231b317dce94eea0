#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/Vec2.h"

namespace corvana {

/// A panel that slides in from an offset and out again. Other components
/// start the slides with the messages "SlideIn" and "SlideOut". Positions
/// are the object's local ones (a canvas object's anchored position).
class SlideInEffect : public Component {
public:
    Vec2 originalLoc, startLocation, slideOutLocation;
    bool dontDeactivateAtTheStart = false;
    bool dontAutoDeactivateOnSlideout = false;
    bool slideOutAndInIfAlreadyShowing = false;
    bool slideOutAndInBecauseAlreadyShowing = false;
    bool slideOutOtherSide = false;
    bool slideInAtStart = false;
    bool isSlidIn = false;
    float xOffset = 0, yOffset = 0;
    /// Seconds a slide in takes; a slide out takes half.
    float time = 0.25f;
    Ref<Image> img;

    SlideInEffect();
    void Start() override;
    Routine SlideIn();
    Routine SlideOut();

private:
    Routine StartSequence();
};

}  // namespace corvana
