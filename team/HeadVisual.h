#pragma once
#include "platform/Component.h"
#include "platform/Painter.h"
#include "team/LookLayer.h"

namespace corvana {

class CharacterSprites;
class Image;
class Player;

/// Builds a player's head from the nine layered face parts of its face set
/// and a hat. A head is drawn either by a character on the court (its layers)
/// or by interface images on a menu screen; each setter fills the layer when
/// there is one, else the part's image.
class HeadVisual : public Component {
public:
    /// The four arena skins that wear the Christmas hat while it is Christmas.
    static constexpr int FIRST_CHRISTMAS_ARENA = 57;
    static constexpr int LAST_CHRISTMAS_ARENA = 60;

    /// The court variant: the drawn character's head layers.
    HeadLayers* layers = nullptr;
    /// The interface variant (there is no image for the hat).
    Image* hairBehindUiImage = nullptr;
    Image* headUiImage = nullptr;
    Image* headOutlineUiImage = nullptr;
    Image* mouthUiImage = nullptr;
    Image* faceUiImage = nullptr;
    Image* hairUiImage = nullptr;
    Image* eyesUiImage = nullptr;
    Image* noseUiImage = nullptr;
    Image* browsUiImage = nullptr;

    virtual void SetHairBehind(const Sprite& picture, Color color);
    virtual void SetHead(const Sprite& picture, Color color);
    virtual void SetHeadOutline(const Sprite& picture, Color color);
    virtual void SetFace(const Sprite& picture, Color color);
    virtual void SetHair(const Sprite& picture, Color color);
    virtual void SetEyes(const Sprite& picture, Color color);
    virtual void SetNose(const Sprite& picture, Color color);
    virtual void SetBrows(const Sprite& picture, Color color);
    virtual void SetHat(const Sprite& picture, Color color);
    /// The player's face parts and colours, and the hat the arena and the
    /// holiday call for.
    virtual void SetVisual(Player& player, const CharacterSprites& sprites, int arenaNum);
    /// The mouth image is scaled for its picture: 22.5 for a 128-pixel-wide
    /// texture, 45 for any other.
    void SetMouth(const Sprite& picture, Color color);

    /// The current picture and colour of a part, whichever variant shows it.
    LookLayer Part(LookLayer HeadLayers::*layer, Image* HeadVisual::*image) const;

private:
    void Set(LookLayer HeadLayers::*layer, Image* image, const Sprite& picture, Color color);
};

}  // namespace corvana
