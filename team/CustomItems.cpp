#include "team/CustomItems.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "team/CustomItemTable.h"

namespace corvana {

std::string CustomItems::ActiveKey(int type) { return "CUSTOM_ITEM_" + std::to_string(type) + "_ACTIVE"; }

void CustomItems::Awake() {
    gameObject().engine().DontDestroyOnLoad(gameObject());
    InstantiateCustomItems();
}

void CustomItems::Start() {
    // The first catalogue of the run keeps serving; a later scene's copy goes.
    if (gameObject().engine().FindGameObjectsWithTag(TAG).size() > 1 && Find(gameObject().engine()) != this)
        gameObject().engine().Destroy(gameObject());
}

CustomItems::ItemList* CustomItems::ListOf(int type) {
    switch (type) {
        case BALL: return &customBalls;
        case JERSEY: return &customJerseys;
        case ARM_BAND: return &customArmBands;
        case PANTS: return &customPants;
        case SHOES: return &customShoes;
        default: return nullptr;
    }
}

const CustomItems::ItemList& CustomItems::GetItems(int type) const {
    static const ItemList kNone;
    const ItemList* list = const_cast<CustomItems*>(this)->ListOf(type);
    return list ? *list : kNone;
}

namespace {

// What every catalogue of the run shares: the table is fixed, so the
// ownership keys and the size of each type's list are worked out once.
struct CatalogueShape {
    std::vector<std::string> ownedKeys;  // in table order
    size_t counts[CustomItems::NUM_TYPES] = {};
};

const CatalogueShape& Shape() {
    static const CatalogueShape shape = [] {
        CatalogueShape s;
        const auto& rows = CustomItemTable::Rows();
        s.ownedKeys.reserve(rows.size());
        for (const CustomItemRow& row : rows)
            s.ownedKeys.push_back(CustomItem::OwnedKey(row.type, static_cast<int>(s.counts[row.type]++)));
        return s;
    }();
    return shape;
}

}  // namespace

void CustomItems::InstantiateCustomItems() {
    const auto& rows = CustomItemTable::Rows();
    const CatalogueShape& shape = Shape();
    for (int type = 0; type < NUM_TYPES; ++type) {
        *ListOf(type) = ItemList{};
        ListOf(type)->reserve(shape.counts[type]);
    }
    allCustomItems = ItemList{};
    allCustomItems.reserve(rows.size());
    // One allocation holds every item; each entry shares it, so an item
    // handed out stays valid for as long as anyone holds it.
    auto block = std::make_shared<std::vector<CustomItem>>();
    block->reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const CustomItemRow& row = rows[i];
        ItemList& list = *ListOf(row.type);
        CustomItem& item = block->emplace_back(row.type, row.goldValue, row.color, row.overlaySprite, row.overlayColor);
        item.num = static_cast<int>(list.size());
        item.owned = row.goldValue == 0 || PlayerPrefs::GetInt(shape.ownedKeys[i]) == 1;
        list.emplace_back(block, &item);
        allCustomItems.push_back(list.back());
    }
}

std::shared_ptr<CustomItem> CustomItems::GetActiveItem(int type) {
    ItemList* list = ListOf(type);
    if (!list || list->empty()) return nullptr;
    // Asked at every play's dressing: the keys are made once.
    static const std::string kActiveKeys[NUM_TYPES] = {ActiveKey(BALL), ActiveKey(JERSEY), ActiveKey(ARM_BAND),
                                                       ActiveKey(PANTS), ActiveKey(SHOES)};
    const int stored = PlayerPrefs::GetInt(kActiveKeys[type]);
    if (stored < 0 || stored >= static_cast<int>(list->size())) {
        Log::Write("CustomItems.GetActiveItem(", type, "): stored position ", stored, " is outside the list; wearing item 0");
        return list->front();
    }
    return (*list)[static_cast<size_t>(stored)];
}

CustomItems::ItemList CustomItems::GetOwnedItems(int type) const {
    ItemList owned;
    for (const auto& item : allCustomItems)
        if (item->type == type && item->owned) owned.push_back(item);
    return owned;
}

CustomItems* CustomItems::Find(Engine& engine) {
    GameObject* obj = engine.Find(OBJECT_NAME);
    return obj ? obj->GetComponent<CustomItems>() : nullptr;
}

CustomItems& CustomItems::Ensure(Engine& engine) {
    if (CustomItems* existing = Find(engine)) return *existing;
    GameObject& obj = engine.CreateObject(OBJECT_NAME);
    obj.SetTag(TAG);
    return obj.AddComponent<CustomItems>();
}

}  // namespace corvana
