/*
 * Checks the table of wearable items and the catalogue component that turns its rows into items a
 * user can own and wear. The first three tests read the table directly, by row number; the fixture
 * tests build a catalogue in a headless engine and work through its item lists. Ownership and the
 * worn choice pass through shared PlayerPrefs keys, so the tests write a key, read it back or
 * rebuild, and compare. The exact counts and defaults hold only when no preferences are stored at
 * the start of a test.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "team/CustomItemTable.h"
#include "team/CustomItems.h"

namespace corvana {
namespace {

class CustomItemsTest : public ::testing::Test {
protected:
    Engine engine{{.headless = true, .dataDir = ""}};

    // Names and tags the object before the component is added, so the component finds both already
    // in place. The engine owns the object and the result is a plain reference, which dies with
    // it. Calling this twice creates two catalogue objects, which the last test does on purpose.
    CustomItems& MakeCatalogue() {
        GameObject& o = engine.CreateObject(CustomItems::OBJECT_NAME);
        o.SetTag(CustomItems::TAG);
        return o.AddComponent<CustomItems>();
    }
};

TEST(CustomItemTableTest, CountsRaritiesAndFreeItemsPerType) {
    // One expected line per type: how many items it has, how many cost 0, 5, 10 and 15, and which
    // positions are free. Positions count from 0 within the type, not from the top of the table.
    struct Row { int type, items, r0, r5, r10, r15; std::set<int> free; };
    const Row rows[] = {
        {CustomItems::BALL, 77, 3, 10, 47, 17, {0, 1, 2}},
        {CustomItems::JERSEY, 444, 3, 54, 333, 54, {0, 1, 2}},
        {CustomItems::ARM_BAND, 38, 2, 22, 9, 5, {0, 1}},
        {CustomItems::PANTS, 41, 2, 27, 7, 5, {0, 1}},
        {CustomItems::SHOES, 264, 2, 194, 50, 18, {0, 1}},
    };
    const auto& table = CustomItemTable::Rows();
    // The total is the sum of the five types: 77 + 444 + 38 + 41 + 264 = 864. Adding an item means
    // changing this number, the type's line above and the row numbers used further down.
    ASSERT_EQ(table.size(), 864u);
    for (const Row& r : rows) {
        // The price itself is the index into counts, so 16 slots are needed to reach price 15; the
        // slots between the four prices stay unused.
        int n = 0, counts[16] = {};
        std::set<int> free;
        for (const CustomItemRow& item : table) {
            if (item.type != r.type) continue;
            // This has to be an ASSERT rather than an EXPECT, because the next line indexes counts
            // with the price and a value such as 20 would write past the array.
            ASSERT_TRUE(item.goldValue == 0 || item.goldValue == 5 || item.goldValue == 10 || item.goldValue == 15);
            ++counts[item.goldValue];
            // Runs before n is raised, so n is still the item's own position within its type.
            // Swapping the two lines would shift the free positions from {0, 1} to {1, 2}.
            if (item.goldValue == 0) free.insert(n);
            ++n;
        }
        EXPECT_EQ(n, r.items) << r.type;
        EXPECT_EQ(counts[0], r.r0) << r.type;
        EXPECT_EQ(counts[5], r.r5) << r.type;
        EXPECT_EQ(counts[10], r.r10) << r.type;
        EXPECT_EQ(counts[15], r.r15) << r.type;
        EXPECT_EQ(free, r.free) << r.type;
    }
    // Grouped by type in catalogue order.
    EXPECT_EQ(table[76].type, CustomItems::BALL);
    // Each group begins where the sizes before it add up: jerseys at 77, arm bands at 77 + 444 =
    // 521, pants at 521 + 38 = 559 and shoes at 559 + 41 = 600.
    EXPECT_EQ(table[77].type, CustomItems::JERSEY);
    EXPECT_EQ(table[520].type, CustomItems::JERSEY);
    EXPECT_EQ(table[521].type, CustomItems::ARM_BAND);
    EXPECT_EQ(table[559].type, CustomItems::PANTS);
    EXPECT_EQ(table[600].type, CustomItems::SHOES);
}

TEST(CustomItemTableTest, ListedRowsAreExact) {
    // Here row counts from the top of the whole table. Jersey position 3, for example, is row 77 +
    // 3 = 80.
    struct Row { int row, type, gold, color, sprite, overlay; };
    const Row rows[] = {
        {0, CustomItems::BALL, 0, 13, 0, 13},      {6, CustomItems::BALL, 15, 0, 0, 0},
        {58, CustomItems::BALL, 10, 150, 0, 4},    {76, CustomItems::BALL, 10, 4, 0, 13},
        {77, CustomItems::JERSEY, 0, 0, 0, 11},    {78, CustomItems::JERSEY, 0, 12, 0, 11},
        {79, CustomItems::JERSEY, 0, 18, 0, 16},   {80, CustomItems::JERSEY, 5, 20, 0, 22},
        {81, CustomItems::JERSEY, 5, 20, 1, 4},    {82, CustomItems::JERSEY, 5, 126, 0, 1},
        {83, CustomItems::JERSEY, 5, 5, 0, 4},     {84, CustomItems::JERSEY, 5, 21, 2, 22},
        {85, CustomItems::JERSEY, 5, 21, 2, 23},   {520, CustomItems::JERSEY, 10, 169, 16, 168},
        {521, CustomItems::ARM_BAND, 0, 0, 0, 0},  {534, CustomItems::ARM_BAND, 15, 36, 0, 0},
        {558, CustomItems::ARM_BAND, 5, 169, 0, 0}, {559, CustomItems::PANTS, 0, 1, 0, 0},
        {560, CustomItems::PANTS, 0, 4, 0, 0},     {591, CustomItems::PANTS, 15, 126, 0, 0},
        {600, CustomItems::SHOES, 0, 16, 0, 4},    {601, CustomItems::SHOES, 0, 25, 17, 26},
        {602, CustomItems::SHOES, 5, 4, 0, 1},     {603, CustomItems::SHOES, 15, 0, 0, 12},
        {604, CustomItems::SHOES, 10, 4, 0, 0},    {605, CustomItems::SHOES, 5, 18, 0, 4},
        {606, CustomItems::SHOES, 5, 25, 20, 29},  {607, CustomItems::SHOES, 5, 26, 21, 25},
        {608, CustomItems::SHOES, 5, 26, 1, 4},    {863, CustomItems::SHOES, 5, 169, 14, 166},
    };
    const auto& table = CustomItemTable::Rows();
    for (const Row& r : rows) {
        const CustomItemRow& t = table[static_cast<size_t>(r.row)];
        EXPECT_EQ(t.type, r.type) << r.row;
        EXPECT_EQ(t.goldValue, r.gold) << r.row;
        EXPECT_EQ(t.color, r.color) << r.row;
        EXPECT_EQ(t.overlaySprite, r.sprite) << r.row;
        EXPECT_EQ(t.overlayColor, r.overlay) << r.row;
    }
}

TEST(CustomItemTableTest, GeneratedRowsKeepTheIndexRangesAndPictureRules) {
    for (const CustomItemRow& item : CustomItemTable::Rows()) {
        EXPECT_GE(item.color, 0);
        EXPECT_LE(item.color, 169);
        EXPECT_GE(item.overlayColor, 0);
        EXPECT_LE(item.overlayColor, 169);
        if (item.type == CustomItems::BALL) EXPECT_EQ(item.overlaySprite, 0);
        if (item.type == CustomItems::JERSEY || item.type == CustomItems::SHOES) {
            EXPECT_GE(item.overlaySprite, 0);
            EXPECT_LE(item.overlaySprite, 23);
        }
        // Plain jerseys (graphics 0-2) are the cheap ones; the rich graphics cost more.
        if (item.type == CustomItems::JERSEY && item.goldValue == 5) EXPECT_LE(item.overlaySprite, 2);
        // Adds to the check above that a rich graphic is not free either: a jersey with graphic 3
        // and price 0 would pass that line and fail this one.
        if (item.type == CustomItems::JERSEY && item.overlaySprite >= 3) EXPECT_GE(item.goldValue, 10);
    }
    // The jersey colours climb through the palette.
    const auto& t = CustomItemTable::Rows();
    // Starts at 87 because the first jerseys are not in colour order: row 82 has colour 126 and
    // row 83 has colour 5. Equal neighbours are allowed. The loop ends at row 519, so the last
    // jersey, row 520, is not compared.
    for (size_t row = 87; row < 520; ++row) EXPECT_GE(t[row].color, t[row - 1].color) << row;
    // The same table every time it is asked for.
    EXPECT_EQ(&CustomItemTable::Rows(), &t);
}

TEST_F(CustomItemsTest, AFreshInstallOwnsTheFreeItemsAndWearsTheFirstOfEachType) {
    CustomItems& items = MakeCatalogue();
    int owned = 0;
    for (const auto& item : items.allCustomItems) owned += item->owned;
    // The free items of the five types: 3 balls, 3 jerseys, 2 arm bands, 2 pants and 2 shoes.
    EXPECT_EQ(owned, 12);
    for (int type = 0; type < CustomItems::NUM_TYPES; ++type) {
        ASSERT_TRUE(items.GetActiveItem(type));
        // With nothing stored for the type, the worn position reads as 0, which is also one of the
        // free items, so a new user wears something already owned.
        EXPECT_EQ(items.GetActiveItem(type)->num, 0);
        EXPECT_EQ(items.GetActiveItem(type)->type, type);
    }
    const auto pants = items.GetOwnedItems(CustomItems::PANTS);
    ASSERT_EQ(pants.size(), 2u);
    EXPECT_EQ(pants[0]->num, 0);
    EXPECT_EQ(pants[1]->num, 1);
    // Every list position is its item's number.
    for (int type = 0; type < CustomItems::NUM_TYPES; ++type)
        for (size_t k = 0; k < items.GetItems(type).size(); ++k) EXPECT_EQ(items.GetItems(type)[k]->num, int(k));
}

TEST_F(CustomItemsTest, ClaimingStoresOwnershipThatARebuildReadsBack) {
    CustomItems& items = MakeCatalogue();
    // Copies the pointer out of the list instead of keeping a reference into it, because the
    // rebuild below replaces the list's contents while this item is still read afterwards.
    auto jersey3 = items.GetItems(CustomItems::JERSEY)[3];
    EXPECT_FALSE(jersey3->owned);
    jersey3->Claim();
    EXPECT_TRUE(jersey3->owned);
    // The key is made of the type number and the position within the type, so jersey 3 is 1_3.
    // Changing type numbers or the order of the items would attach stored ownership to different
    // items.
    EXPECT_EQ(PlayerPrefs::GetInt("CUSTOM_ITEM_OWNED_1_3"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NEW_CUSTOM_ITEM"), 1);

    // Only 1 means owned; a free item is owned whatever its key holds.
    PlayerPrefs::SetInt("CUSTOM_ITEM_OWNED_0_3", 2);
    PlayerPrefs::SetInt("CUSTOM_ITEM_OWNED_4_0", 0);
    // The owned flags are set while the items are built, so keys changed directly, as above, show
    // up after this call.
    items.InstantiateCustomItems();
    EXPECT_TRUE(items.GetItems(CustomItems::JERSEY)[3]->owned);
    EXPECT_FALSE(items.GetItems(CustomItems::BALL)[3]->owned);
    EXPECT_TRUE(items.GetItems(CustomItems::SHOES)[0]->owned);
    // An item handed out before the rebuild stays valid; the lists hold new items.
    EXPECT_EQ(jersey3->num, 3);
    EXPECT_NE(items.GetItems(CustomItems::JERSEY)[3], jersey3);
}

TEST_F(CustomItemsTest, TheWornItemIsTheStoredPositionAndABadOneWearsTheFirst) {
    CustomItems& items = MakeCatalogue();
    items.GetItems(CustomItems::SHOES)[17]->SetToActive(true);
    EXPECT_EQ(PlayerPrefs::GetInt("CUSTOM_ITEM_4_ACTIVE"), 17);
    // Compares pointers: the list per type and the full list share the same item objects. Shoes
    // start at 600, so position 17 is entry 617.
    EXPECT_EQ(items.GetActiveItem(CustomItems::SHOES), items.allCustomItems[617]);

    // 264 is the first position past the end, as the 264 shoes are numbered 0 to 263. No rebuild
    // follows, so the stored position is read and checked at the time of the call.
    for (int bad : {264, 99999, -1}) {
        PlayerPrefs::SetInt("CUSTOM_ITEM_4_ACTIVE", bad);
        ASSERT_TRUE(items.GetActiveItem(CustomItems::SHOES)) << bad;
        EXPECT_EQ(items.GetActiveItem(CustomItems::SHOES)->num, 0) << bad;
    }
    // The types run from 0 to 4, so these are the nearest numbers on either side. An unknown type
    // gives a null item and empty lists, unlike a bad position, which falls back to item 0.
    for (int unknown : {-1, 5}) {
        EXPECT_FALSE(items.GetActiveItem(unknown));
        EXPECT_TRUE(items.GetItems(unknown).empty());
        EXPECT_TRUE(items.GetOwnedItems(unknown).empty());
    }
}

TEST_F(CustomItemsTest, ALaterCatalogueRemovesItselfAndTheFirstKeepsServing) {
    CustomItems& first = MakeCatalogue();
    engine.Frame(0.02f);
    CustomItems& second = MakeCatalogue();
    // The id is copied before the frame runs because the object is gone afterwards; from then on
    // the reference second must not be used.
    const uint64_t secondId = second.gameObject().Id();
    engine.Frame(0.02f);
    EXPECT_FALSE(engine.IsAlive(secondId));
    EXPECT_EQ(CustomItems::Find(engine), &first);
    EXPECT_EQ(&CustomItems::Ensure(engine), &first);
}

}  // namespace
}  // namespace corvana
