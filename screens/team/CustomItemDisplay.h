#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class CustomItem;
class CustomItemDisplay;
class CustomItemVisual;
class CustomItems;
class Engine;
class GameSounds;
class PlayerDetails;

/// One owned item on the customise screen: its picture and rarity, and the
/// control that makes it the worn item of its type.
class CustomItemCard : public Component {
public:
    Ref<GameObject> front;
    Ref<CustomItemVisual> visual;
    Ref<GameObject> activeLabel;
    Ref<GameObject> activateButton;
    Ref<Image> rarity;
    /// Redrawn after the item is worn.
    Ref<PlayerDetails> playerDetails;
    Ref<CustomItemDisplay> display;
    std::shared_ptr<CustomItem> item;

    virtual void SetToItem(std::shared_ptr<CustomItem> newItem, bool animate);
    virtual void ActivateItem();
};

/// The customise screen's list: the owned items of one type on cards, five
/// to a row, under five type tabs. The type last shown is kept for the run.
class CustomItemDisplay : public Component {
public:
    static constexpr const char* SHOWED_CUSTOMIZE_SCREEN_KEY = "SHOWED_CUSTOMIZE_SCREEN";
    /// Height of one row of cards in the scroll content.
    static constexpr float ROW_HEIGHT = 320;

    static inline int currentItemType = 0;

    std::vector<Ref<CustomItemCard>> bagCards;
    Ref<RectTransform> scrollSize;
    Ref<ScrollRect> scrollRect;
    /// The five type tabs' images, by type; the shown one takes activeColor.
    std::vector<Ref<Image>> tabImages;
    Color activeColor = Colors::White, notActiveColor = Colors::Gray;
    CustomItems* customItems = nullptr;

    void Start() override;
    void OnEnable() override;
    virtual void SetType(int type);
    virtual void Refresh(int activeItemNum);
    void SetToBall() { SetType(0); }
    void SetToJersey() { SetType(1); }
    void SetToArmBand() { SetType(2); }
    void SetToPants() { SetType(3); }
    void SetToShoes() { SetType(4); }
};

/// The customise button's new-item mark: shown while a won item waits and
/// the customise screen was never opened.
class CustomizeButton : public Component {
public:
    Ref<GameObject> newIcon;
    void OnEnable() override;
};

}  // namespace corvana
