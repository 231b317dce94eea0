#pragma once
#include "platform/Painter.h"
#include "platform/Vec2.h"

namespace corvana {

/// One drawn layer of a character: a picture and the colour it is tinted
/// with. A layer without a picture is drawn as a plain shape in its colour.
struct LookLayer {
    Sprite picture;
    Color color = Colors::White;
};

/// The head's layers, in drawing order (the hat last).
struct HeadLayers {
    LookLayer hairBehind, head, headOutline, mouth, face, hair, eyes, nose, brows, hat;
};

/// The body's layers: skin of the arms, legs and neck; the jersey and its
/// graphic; arm bands; pants; shoes and their fill.
struct BodyLayers {
    LookLayer skin{{}, Color::RGB(224, 172, 130)};
    LookLayer jersey{{}, Color::RGB(200, 40, 40)};
    LookLayer jerseyGraphics{{}, Colors::White};
    LookLayer armbands{{}, Colors::White};
    LookLayer pants{{}, Color::RGB(170, 30, 30)};
    LookLayer shoes{{}, Color::RGB(30, 30, 30)};
    LookLayer shoesFill{{}, Colors::White};
};

}  // namespace corvana
