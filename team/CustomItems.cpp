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

void CustomItems::InstantiateCustomItems() {
    for (ItemList* list : {&customBalls, &customJerseys, &customArmBands, &customPants, &customShoes, &allCustomItems})
        *list = ItemList{};
    for (const CustomItemRow& row : CustomItemTable::Rows())
        AddItem(row.type, row.goldValue, row.color, row.overlaySprite, row.overlayColor);
}

void CustomItems::AddItem(int type, int goldValue, int color, int overlaySprite, int overlayColor) {
    ItemList* list = ListOf(type);
    if (!list) {
        Log::Write("CustomItems.AddItem: no item type ", type);
        return;
    }
    auto item = std::make_shared<CustomItem>(type, goldValue, color, overlaySprite, overlayColor);
    item->num = static_cast<int>(list->size());
    item->owned = goldValue == 0 || PlayerPrefs::GetInt(CustomItem::OwnedKey(type, item->num)) == 1;
    list->push_back(item);
    allCustomItems.push_back(std::move(item));
}

std::shared_ptr<CustomItem> CustomItems::GetActiveItem(int type) {
    ItemList* list = ListOf(type);
    if (!list || list->empty()) return nullptr;
    const int stored = PlayerPrefs::GetInt(ActiveKey(type));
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
