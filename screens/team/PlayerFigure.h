#pragma once
#include <string>

#include "mechanics/CharacterRig.h"
#include "platform/Component.h"
#include "platform/Painter.h"
#include "team/PlayerVisual.h"

namespace corvana {

class Engine;
class GameObject;
class HeadVisual;
class Image;

/// A drawn player on a menu screen: the court's figure in its layers,
/// standing with the ball it carries, drawn into its interface rectangle. It
/// carries the dressing components (body and head) and is its own ball.
class PlayerFigure : public Component, public BallDressing {
public:
    CharacterLook look;
    Color ballColor = Color::RGB(226, 104, 38);
    Sprite ballFill;
    Color ballFillColor = Colors::White;
    bool showBall = true;
    PlayerVisual* visual = nullptr;
    HeadVisual* head = nullptr;

    void SetVisual(const CharacterSprites& sprites, CustomItems& customItems) override;
    void Update() override;
    /// Draws the figure into r (feet on its bottom, head near its top).
    void Draw(Painter& p, const Rect& r, Color tint) const;

    /// A figure object under parent, with its image, dresser and head builder.
    static PlayerFigure& Make(Engine& engine, GameObject& parent, const std::string& name);

private:
    float clock_ = 0;
};

/// A menu head built from interface images, one per face part, stacked over
/// the object's rectangle (the mouth in its holder, scaled for its picture).
HeadVisual& MakeUiHead(Engine& engine, GameObject& parent, const std::string& name, float size);

}  // namespace corvana
