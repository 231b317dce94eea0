#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "team/CustomItem.h"

namespace corvana {

class Engine;

/// The run-long catalogue of the 864 cosmetic items in their fixed order,
/// with the worn item of each type. Built from the catalogue table when the
/// object is created; a later scene's copy removes itself when it starts.
/// Items are shared so one handed out before a rebuild stays valid.
class CustomItems : public Component {
public:
    static constexpr int BALL = 0;
    static constexpr int JERSEY = 1;
    static constexpr int ARM_BAND = 2;
    static constexpr int PANTS = 3;
    static constexpr int SHOES = 4;
    static constexpr int NUM_TYPES = 5;
    static constexpr const char* OBJECT_NAME = "CustomItems";
    static constexpr const char* TAG = "CustomItems";

    using ItemList = std::vector<std::shared_ptr<CustomItem>>;

    ItemList customBalls;
    ItemList customJerseys;
    ItemList customArmBands;
    ItemList customPants;
    ItemList customShoes;
    ItemList allCustomItems;

    void Awake() override;
    void Start() override;

    /// The worn item of a type (the first item when none or a bad position is
    /// stored); none for an unknown type.
    virtual std::shared_ptr<CustomItem> GetActiveItem(int type);
    /// The type's own list in catalogue order; an empty list for an unknown type.
    virtual const ItemList& GetItems(int type) const;
    /// Replaces every list with fresh items from the table, re-reading ownership.
    virtual void InstantiateCustomItems();
    /// The owned items of a type, in catalogue order (a new list).
    ItemList GetOwnedItems(int type) const;

    /// "CUSTOM_ITEM_" + type + "_ACTIVE".
    static std::string ActiveKey(int type);
    /// The catalogue on the scene object "CustomItems", or none.
    static CustomItems* Find(Engine& engine);
    /// The catalogue of this run: the existing object's, or a new run-long one.
    static CustomItems& Ensure(Engine& engine);

private:
    ItemList* ListOf(int type);
};

}  // namespace corvana
