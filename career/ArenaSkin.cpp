/*
 * Paints one skin part onto a court target or an interface image.
 */
#include "career/ArenaSkin.h"

#include "platform/Ui.h"

namespace corvana {

void SkinSprite::Apply(SkinTarget& target) const {
    target.sprite = SpriteImage;
    target.color = SpriteColor;
    ++target.revision;
}

void SkinSprite::Apply(Image& image) const {
    image.color = SpriteColor;
    // Picture and radius are copied into the callback, so it doesn't need this SkinSprite later; a
    // changed cornerRadius shows only after another Apply.
    const SkinPicture picture = SpriteImage;
    const float radius = image.cornerRadius;
    image.draw = [picture, radius](Painter& p, const Rect& r, Color c) {
        p.FillRoundedRect(r, radius, c);
        // The picture's pattern inside the rounded box, in the board's colour.
        const float inset = radius * 0.3f;
        picture.Draw(p, {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset}, c);
    };
}

}  // namespace corvana
