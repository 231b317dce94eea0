#pragma once
#include "platform/Painter.h"

namespace corvana {

class CharacterSprites;
class CustomItem;

/// A catalogue item drawn as a product picture in its own colours: a ball
/// with its fill, a jersey with its graphic, an arm band, shorts or a shoe.
void DrawItemPicture(Painter& p, const CustomItem& item, const CharacterSprites* sprites, const Rect& r,
                     float alpha = 1);

/// The item's type as the shop names it.
const char* ItemTypeName(int type);

}  // namespace corvana
