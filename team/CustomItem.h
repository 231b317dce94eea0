#pragma once
#include <string>

namespace corvana {

/// One cosmetic item of the catalogue. Its looks are numbers into the look
/// tables (clothing colours, jersey graphics, ball fills), never colours, so
/// a stored item number always means the same item.
class CustomItem {
public:
    static constexpr const char* OWNED_KEY = "CUSTOM_ITEM_OWNED_";
    static constexpr const char* NEW_CUSTOM_ITEM_KEY = "NEW_CUSTOM_ITEM";

    CustomItem() = default;
    CustomItem(int type, int goldValue, int color, int overlaySprite, int overlayColor)
        : type(type), color(color), overlaySprite(overlaySprite), overlayColor(overlayColor), goldValue(goldValue) {}
    virtual ~CustomItem() = default;

    /// CustomItems::BALL .. SHOES.
    int type = 0;
    /// Position within its type's list.
    int num = 0;
    /// Clothing colour of the ball, jersey, arm bands or pants; the fill of shoes.
    int color = 0;
    /// Jersey graphic (0-23) or ball fill (0); shoes carry an unused number.
    int overlaySprite = 0;
    /// Ball fill colour, jersey graphic colour, or the body of shoes.
    int overlayColor = 0;
    /// Rarity: 0 (free, always owned), 5, 10 or 15.
    int goldValue = 0;
    bool owned = false;

    /// Owns the item for good and raises the new-item mark.
    virtual void Claim();
    /// Makes this the worn item of its type.
    virtual void SetToActive(bool saveToPlayFab);

    /// "CUSTOM_ITEM_OWNED_" + type + "_" + num.
    static std::string OwnedKey(int type, int num);
};

}  // namespace corvana
