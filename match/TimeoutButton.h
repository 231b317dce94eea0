#pragma once
#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"

namespace corvana {

class Image;

/// The in-match timeout control. It looks ready while the user's character
/// holds the ball, turns to its warning colour while the player on the court
/// is also drained, and looks idle without the ball. Its press is wired to
/// the match director's TakeTimeout.
class TimeoutButton : public Component {
public:
    Ref<Image> image;
    Color hasBallColor = Colors::White;
    Color noBallColor = Colors::White;
    Color dehydratedColor = Colors::White;
    bool hasBall = false;
    bool isDehydrated = false;

    void Start() override { Recolor(); }
    virtual void SetHasBall(bool hb);
    virtual void SetIsDehydrated(bool d);
    /// The colour for the flags now.
    Color CurrentColor() const;

private:
    void Recolor();
};

}  // namespace corvana
