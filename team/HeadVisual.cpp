/*
 * Draws a player's head by looking up each face part by roster number and pairing it with a
 * colour, most of them worked out by Player. SetVisual drives it: it fetches the colours and the
 * face set, sends each part through its setter, and picks the hat last. The setters other than
 * SetHat meet in Set, which writes to the court layers if there are any and otherwise to the
 * part's image.
 */
#include "team/HeadVisual.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "team/CharacterSprites.h"
#include "team/HolidayItem.h"
#include "team/Player.h"

namespace corvana {

namespace {

// Face sets are sized for the roster; a record outside its set draws nothing
// for that part rather than reading past the table.
const Sprite& PartAt(const std::vector<Sprite>& parts, int num, const char* what) {
    // Static, because the function returns a reference that must outlive the call.
    static const Sprite kNone;
    if (num >= 0 && num < static_cast<int>(parts.size())) return parts[static_cast<size_t>(num)];
    Log::Write("HeadVisual.SetVisual: face set has no ", what, " ", num);
    return kNone;
}

Color ColorAt(const std::vector<Color>& colors, int num) {
    if (num >= 0 && num < static_cast<int>(colors.size())) return colors[static_cast<size_t>(num)];
    Log::Write("HeadVisual.SetVisual: face set has no mouth colour ", num);
    return Colors::White;
}

}  // namespace

// The pointer to member lets one function serve the different parts. Layers win when both targets
// are present, and with neither the call does nothing.
void HeadVisual::Set(LookLayer HeadLayers::*layer, Image* image, const Sprite& picture, Color color) {
    if (layers) {
        (layers->*layer).picture = picture;
        (layers->*layer).color = color;
    } else if (image) {
        image->sprite = picture;
        image->color = color;
    }
}

// A layer without a picture is painted as a plain shape in its colour, so a player with no hair
// behind the head needs the clear colour here, not the hair colour.
void HeadVisual::SetHairBehind(const Sprite& picture, Color color) {
    // No hair behind the head: nothing shows, whatever the colour.
    Set(&HeadLayers::hairBehind, hairBehindUiImage, picture, picture.texture ? color : Colors::Clear);
}
void HeadVisual::SetHead(const Sprite& p, Color c) { Set(&HeadLayers::head, headUiImage, p, c); }
void HeadVisual::SetHeadOutline(const Sprite& p, Color c) { Set(&HeadLayers::headOutline, headOutlineUiImage, p, c); }
void HeadVisual::SetFace(const Sprite& p, Color c) { Set(&HeadLayers::face, faceUiImage, p, c); }
void HeadVisual::SetHair(const Sprite& p, Color c) { Set(&HeadLayers::hair, hairUiImage, p, c); }
void HeadVisual::SetEyes(const Sprite& p, Color c) { Set(&HeadLayers::eyes, eyesUiImage, p, c); }
void HeadVisual::SetNose(const Sprite& p, Color c) { Set(&HeadLayers::nose, noseUiImage, p, c); }
void HeadVisual::SetBrows(const Sprite& p, Color c) { Set(&HeadLayers::brows, browsUiImage, p, c); }

void HeadVisual::SetHat(const Sprite& picture, Color color) {
    // Only a drawn character wears a hat; the menu heads have none.
    if (!layers) return;
    layers->hat.picture = picture;
    layers->hat.color = color;
}

void HeadVisual::SetMouth(const Sprite& picture, Color color) {
    if (!layers && mouthUiImage) {
        // A picture 128 wide at 22.5 comes out as wide as one 64 wide at 45. The scale is set
        // again on each call, so one picture's scale does not carry over to the next.
        const float s = picture.texture && picture.texture->width() == 128 ? 22.5f : 45.f;
        mouthUiImage->transform().SetLocalScale({s, s});
    }
    Set(&HeadLayers::mouth, mouthUiImage, picture, color);
}

// A part with neither a layer nor an image reads as no picture in white.
LookLayer HeadVisual::Part(LookLayer HeadLayers::*layer, Image* HeadVisual::*image) const {
    if (layers) return layers->*layer;
    if (Image* img = this->*image) return {img->sprite, img->color};
    return {};
}

void HeadVisual::SetVisual(Player& player, const CharacterSprites& sprites, int arenaNum) {
    const Color headColor = player.GetHeadColor(sprites);
    const Color hairColor = player.GetHairColor(sprites);
    const Color eyesColor = player.GetEyesColor(sprites);
    const Color browsColor = player.GetBrowsColor(sprites);
    const CharacterSprites::FaceSet set = sprites.SetFor(player.isP2, player.isBackup, player.isFemale);
    const int n = player.num;

    SetHairBehind(PartAt(set.hairBehind, n, "hair behind"), hairColor);
    SetHead(PartAt(set.head, n, "head"), headColor);
    SetHeadOutline(PartAt(set.headOutline, n, "outline"), Colors::White);
    SetMouth(PartAt(set.mouth, n, "mouth"), ColorAt(set.mouthColors, n));
    SetFace(PartAt(set.face, n, "face"), headColor);
    SetHair(PartAt(set.hair, n, "hair"), hairColor);
    SetEyes(PartAt(set.eyes, n, "eyes"), eyesColor);
    SetNose(PartAt(set.nose, n, "nose"), Colors::White);
    SetBrows(PartAt(set.brows, n, "brows"), browsColor);

    // Both tests must hold: arena 58 at Christmas gives hat index 1, while arena 56, or 58 at
    // another time, gives 0.
    const bool christmas = arenaNum >= FIRST_CHRISTMAS_ARENA && arenaNum <= LAST_CHRISTMAS_ARENA &&
                           HolidayItem::GetCurrentHoliday() == HolidayItem::Christmas;
    static const Sprite kNoHat;
    const size_t hatIndex = christmas ? 1 : 0;
    // A hat table too short for the index gives no hat, and the hair set above then stays.
    const Sprite& hat = hatIndex < sprites.hats.size() ? sprites.hats[hatIndex] : kNoHat;
    SetHat(hat, Colors::White);
    // The hat replaces the hair, except on the first men's starter, who keeps his under it.
    if (hat.texture && (n != 0 || player.isBackup || player.isFemale)) SetHair(Sprite{}, Colors::White);
}

}  // namespace corvana
