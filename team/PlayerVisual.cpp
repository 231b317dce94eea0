/*
 * Dresses a drawn character from the worn catalogue items and the player's own skin colour.
 * SetVisual hands the ball and head to their own visuals, then looks up the worn clothes, turns
 * their stored numbers into colours and a jersey graphic, and passes these to small setters. Those
 * setters write into body and do nothing when there is none.
 */
#include "team/PlayerVisual.h"

#include "platform/Log.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"
#include "team/HeadVisual.h"
#include "team/Player.h"

namespace corvana {

void PlayerVisual::SetSkinTone(Color c) {
    if (body) body->skin.color = c;
}
void PlayerVisual::SetJerseySprite(const Sprite& p) {
    if (body) body->jersey.picture = p;
}
void PlayerVisual::SetJerseyColor(Color c) {
    if (body) body->jersey.color = c;
}
void PlayerVisual::SetJerseyGraphicsSprite(const Sprite& p) {
    if (body) body->jerseyGraphics.picture = p;
}
void PlayerVisual::SetJerseyGraphicsColor(Color c) {
    if (body) body->jerseyGraphics.color = c;
}
void PlayerVisual::SetArmBandColor(Color c) {
    if (body) body->armbands.color = c;
}
void PlayerVisual::SetPantsColor(Color c) {
    if (body) body->pants.color = c;
}
void PlayerVisual::SetShoesColor(Color c) {
    if (body) body->shoes.color = c;
}
void PlayerVisual::SetShoesFillColor(Color c) {
    if (body) body->shoesFill.color = c;
}

Color PlayerVisual::ClothingColor(const CharacterSprites& sprites, int num) {
    const auto& palette = sprites.clothingColors;
    if (num >= 0 && num < static_cast<int>(palette.size())) return palette[static_cast<size_t>(num)];
    Log::Write("PlayerVisual: no clothing colour ", num, "; using the first");
    // An empty palette has no first entry, and front() on an empty vector is undefined, so white
    // stands in.
    return palette.empty() ? Colors::White : palette.front();
}

// The result refers into sprites or to the static empty picture, so it must not be kept beyond the
// life of sprites.
const Sprite& PlayerVisual::JerseyGraphic(const CharacterSprites& sprites, int num) {
    static const Sprite kNone;
    const auto& graphics = sprites.jerseyGraphics;
    if (num >= 0 && num < static_cast<int>(graphics.size())) return graphics[static_cast<size_t>(num)];
    Log::Write("PlayerVisual: no jersey graphic ", num, "; using the first");
    return graphics.empty() ? kNone : graphics.front();
}

void PlayerVisual::SetVisual(Player& player, const CharacterSprites& sprites, CustomItems& items, int arenaNum) {
    // The ball and head visuals are optional, and each is skipped when not set.
    if (ballVisual) ballVisual->SetVisual(sprites, items);
    if (headVisual) headVisual->SetVisual(player, sprites, arenaNum);
    SetSkinTone(player.GetSkinToneColor(sprites));
    SetJerseySprite(player.isFemale ? sprites.jerseyFemale : sprites.jersey);
    const auto jersey = items.GetActiveItem(CustomItems::JERSEY);
    const auto armBand = items.GetActiveItem(CustomItems::ARM_BAND);
    const auto pants = items.GetActiveItem(CustomItems::PANTS);
    const auto shoes = items.GetActiveItem(CustomItems::SHOES);
    // A type with no worn item keeps the colours its layer already had.
    if (jersey) {
        SetJerseyColor(ClothingColor(sprites, jersey->color));
        SetJerseyGraphicsSprite(JerseyGraphic(sprites, jersey->overlaySprite));
        SetJerseyGraphicsColor(ClothingColor(sprites, jersey->overlayColor));
    }
    if (armBand) SetArmBandColor(ClothingColor(sprites, armBand->color));
    if (pants) SetPantsColor(ClothingColor(sprites, pants->color));
    if (shoes) {
        // Shoes use their two colours the other way round from the jersey: overlayColor tints the
        // shoe and color its fill.
        SetShoesColor(ClothingColor(sprites, shoes->overlayColor));
        SetShoesFillColor(ClothingColor(sprites, shoes->color));
    }
}

}  // namespace corvana
