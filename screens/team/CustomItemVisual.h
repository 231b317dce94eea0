#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class CustomItem;
class Engine;
class GameObject;

/// The picture of one catalogue item on a card: the object of its type is
/// shown and tinted by the same colour rules as the drawn body.
class CustomItemVisual : public Component {
public:
    /// One object per item type, by type number.
    std::array<Ref<GameObject>, 5> items;
    Ref<Image> ball, ballFill, jersey, jerseyGraphics;
    std::vector<Ref<Image>> armbands, pants;
    Ref<Image> leftShoe, leftShoeFill;

    virtual void SetBallColor(Color c);
    virtual void SetBallFillSprite(const Sprite& s);
    virtual void SetBallFillColor(Color c);
    virtual void SetJerseySprite(const Sprite& s);
    virtual void SetJerseyColor(Color c);
    virtual void SetJerseyGraphicsSprite(const Sprite& s);
    virtual void SetJerseyGraphicsColor(Color c);
    virtual void SetArmBandColor(Color c);
    virtual void SetPantsColor(Color c);
    virtual void SetShoesColor(Color c);
    virtual void SetShoesFillColor(Color c);
    virtual void SetVisual(const CustomItem& item);

    /// An item picture of the given size under parent.
    static CustomItemVisual& Make(Engine& engine, GameObject& parent, const std::string& name, float size);
};

}  // namespace corvana
