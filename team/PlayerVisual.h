#pragma once
#include "platform/Component.h"
#include "platform/Painter.h"
#include "team/LookLayer.h"

namespace corvana {

class CharacterSprites;
class CustomItems;
class HeadVisual;
class Player;

/// What a dressed body asks of the ball it carries: take the look of the worn ball.
class BallDressing {
public:
    virtual ~BallDressing() = default;
    virtual void SetVisual(const CharacterSprites& sprites, CustomItems& customItems) = 0;
};

/// Dresses a whole body from a player record and the worn catalogue items:
/// skin, jersey with its graphic, arm bands, pants and shoes, the head, and
/// the ball it carries. The body is a drawn character's layers.
class PlayerVisual : public Component {
public:
    BallDressing* ballVisual = nullptr;
    HeadVisual* headVisual = nullptr;
    BodyLayers* body = nullptr;

    virtual void SetSkinTone(Color color);
    virtual void SetJerseySprite(const Sprite& picture);
    virtual void SetJerseyColor(Color color);
    virtual void SetJerseyGraphicsSprite(const Sprite& picture);
    virtual void SetJerseyGraphicsColor(Color color);
    virtual void SetArmBandColor(Color color);
    virtual void SetPantsColor(Color color);
    virtual void SetShoesColor(Color color);
    virtual void SetShoesFillColor(Color color);
    /// Every body drawn here wears the user's worn items; the match then gives
    /// the computer's player its own kit through the single setters.
    virtual void SetVisual(Player& player, const CharacterSprites& sprites, CustomItems& customItems, int arenaNum);

    /// A clothing colour by number; out of range (a bad save) gives the
    /// palette's first entry, logged.
    static Color ClothingColor(const CharacterSprites& sprites, int num);
    /// A jersey graphic by number; out of range gives graphic 0, logged.
    static const Sprite& JerseyGraphic(const CharacterSprites& sprites, int num);
};

}  // namespace corvana
