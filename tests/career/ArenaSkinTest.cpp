/*
 * Checks the arena skin table, the controller that paints a court and its background from a skin,
 * and the small decoration components. The controller and decoration fixtures give each test its
 * own headless engine, and tests that depend on start-up or on destroyed objects going away run
 * frames with a chosen time step first. Loaded skins are kept and shared for the whole run, so a
 * test that needs an altered skin changes a copy.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "career/ArenaBackground.h"
#include "career/ArenaSkin.h"
#include "career/ArenaSkinController.h"
#include "career/ArenaSkinUtilities.h"
#include "career/SimpleSpriteTranslate.h"
#include "career/SpriteRandomizer.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "team/HolidayItem.h"

namespace corvana {
namespace {

TEST(ArenaSkinTableTest, NumbersNameTheirRowAndHighNumbersShowTheLast) {
    const auto& names = ArenaSkinUtilities::SkinNames();
    EXPECT_EQ(names[0], "ArenaSkin_00_Default");
    EXPECT_EQ(names[57], "ArenaSkin_57_Christmas");
    EXPECT_EQ(names[78], "AS_Bkg_78_Blank");
    // Row 79 is the last one; 80 and 1000 lie beyond it and must give the same skin.
    for (int n : {79, 80, 1000}) {
        auto skin = ArenaSkinUtilities::LoadSkinFromIndex(n);
        ASSERT_TRUE(skin) << n;
        EXPECT_EQ(skin->Filename, "AS_Bkg_79_VeryBasic") << n;
    }
    for (int n = 0; n < 80; ++n) {
        auto skin = ArenaSkinUtilities::LoadSkinFromIndex(n);
        ASSERT_TRUE(skin) << n;
        EXPECT_EQ(skin->ID, n);
        EXPECT_EQ(skin->Filename, names[static_cast<size_t>(n)]);
        EXPECT_TRUE(skin->BkgPrefab) << n;
    }
    // Loaded once and kept for the run.
    EXPECT_EQ(ArenaSkinUtilities::LoadSkinFromIndex(12), ArenaSkinUtilities::LoadSkinFromIndex(12));
}

TEST(ArenaSkinTableTest, EverySkinHasItsOwnLook) {
    // Told apart at a glance: no two skins share backdrop, sky and floor.
    std::set<std::tuple<int, float, float, int, float, float, float>> looks;
    for (int n = 0; n < 80; ++n) {
        auto s = ArenaSkinUtilities::LoadSkinFromIndex(n);
        const Color f = s->Floor.SpriteColor;
        // The sky's blue and three times its red are folded into one number. Two different skies
        // with the same sum would count as equal, so the test can ask for more difference than the
        // eye needs, but never less than one differing value.
        looks.insert({int(s->BkgPrefab->kind), s->BkgPrefab->skyTop.b + s->BkgPrefab->skyTop.r * 3,
                      s->BkgPrefab->near.g, int(s->Floor.SpriteImage.pattern), f.r, f.g, f.b});
    }
    // A set drops duplicates, so 80 entries mean that no two skins gave the same tuple.
    EXPECT_EQ(looks.size(), 80u);
}

TEST(ArenaSkinTableTest, EditorHelpersReadTheIndexOfAName) {
    EXPECT_EQ(ArenaSkinUtilities::SkinFilenameIndex("ArenaSkin_12_Blue-ish"), 12);
    // A name without a second part, or with one that is not a number, gives -1.
    EXPECT_EQ(ArenaSkinUtilities::SkinFilenameIndex("ArenaSkin"), -1);
    EXPECT_EQ(ArenaSkinUtilities::SkinFilenameIndex("ArenaSkin_x_Name"), -1);
    // The search starts at 1, as neither list holds a 0 and neither answer is 0. It gives the
    // first gap, here 2, or the number after the last when there is no gap, as with 3 below.
    EXPECT_EQ(ArenaSkinUtilities::CheckMissingIndex({"ArenaSkin_1_A", "ArenaSkin_3_B"}), 2);
    EXPECT_EQ(ArenaSkinUtilities::CheckMissingIndex({"ArenaSkin_1_A", "ArenaSkin_2_B"}), 3);
    EXPECT_EQ(ArenaSkinUtilities::SkinShortName("resources/ArenaSkins/ArenaSkin_4_X.asset"), "ArenaSkin_4_X");
    EXPECT_EQ(ArenaSkinUtilities::UniqueIndexedFileName("Park"), "ArenaSkin_1_Park");
    EXPECT_EQ(ArenaSkinUtilities::SkinPathFromIndex(3), "");
}

/// A scene with the controller and one target of each kind.
class ArenaSkinControllerTest : public ::testing::Test {
protected:
    Engine engine{{.headless = true, .dataDir = ""}};
    SkinTarget floor, sideline1, sideline2, baseline, halfCourt, arcPlayer, arcEnemy, net, rim;
    // Made from the engine while the fixture is being constructed, so engine must stay declared
    // above it: members are initialised in declaration order.
    GameObject& bkgRoot = engine.CreateObject("BkgRoot");
    ArenaSkinController* skins = nullptr;
    Image* board = nullptr;

    void SetUp() override {
        skins = &engine.CreateObject("Skins").AddComponent<ArenaSkinController>();
        skins->BkgRoot = bkgRoot;
        skins->Floor = &floor;
        skins->FloorSidelines = {&sideline1, &sideline2};
        skins->FloorBaselines = {&baseline};
        skins->FloorHalfCourtLine = &halfCourt;
        skins->ThreePointArc_Player = &arcPlayer;
        skins->ThreePointArc_Enemy = &arcEnemy;
        skins->Nets = {&net};
        skins->RimFronts = {&rim};
        Canvas& canvas = CreateCanvas(engine, "Canvas");
        board = &CreateUiObject(engine, "ScoreBoard", &canvas.gameObject()).AddComponent<Image>();
        skins->Scoreboard = board;
    }
};

TEST_F(ArenaSkinControllerTest, ASkinPaintsEveryTargetAndAllLinesTakeTheBaselineColour) {
    // No frame has run yet, so Instance has to be set as soon as the component is added.
    ASSERT_EQ(ArenaSkinController::Instance, skins);
    skins->UpdateArenaSkin(9);
    auto hell = ArenaSkinUtilities::LoadSkinFromIndex(9);
    EXPECT_EQ(floor.sprite, hell->Floor.SpriteImage);
    EXPECT_EQ(floor.color, hell->Floor.SpriteColor);
    EXPECT_EQ(net.color, hell->NetBase.SpriteColor);
    EXPECT_EQ(rim.color, hell->RimFront.SpriteColor);
    EXPECT_EQ(arcPlayer.color, hell->ThreePointArc_Player.SpriteColor);
    EXPECT_EQ(arcEnemy.color, hell->ThreePointArc_Enemy.SpriteColor);
    EXPECT_EQ(baseline.color, hell->FloorBaseline.SpriteColor);
    // Guards the checks below: if this skin's sideline and baseline colours were equal, they would
    // pass whichever one the controller used.
    ASSERT_NE(hell->FloorSideline.SpriteColor, hell->FloorBaseline.SpriteColor);
    EXPECT_EQ(sideline1.color, hell->FloorBaseline.SpriteColor);
    EXPECT_EQ(sideline2.color, hell->FloorBaseline.SpriteColor);
    EXPECT_EQ(halfCourt.color, hell->FloorBaseline.SpriteColor);
    EXPECT_EQ(board->color, hell->Scoreboard.SpriteColor);
    EXPECT_TRUE(board->draw);

    // Each repaint counts, so a cached drawing knows it is stale.
    const uint32_t before = floor.revision;
    skins->UpdateArenaSkin(10);
    // Exactly one more, so a skin change paints the floor once.
    EXPECT_EQ(floor.revision, before + 1);
    EXPECT_EQ(floor.color, ArenaSkinUtilities::LoadSkinFromIndex(10)->Floor.SpriteColor);
}

TEST_F(ArenaSkinControllerTest, EachBackgroundReplacesThePreviousOneAndMissingPartsAreSkipped) {
    skins->UpdateArenaSkin(0);
    skins->UpdateArenaSkin(48);
    // Checked without running a frame: the old background must have left the root by the time
    // UpdateArenaSkin returns.
    ASSERT_EQ(bkgRoot.children().size(), 1u);
    ArenaBackdrop* backdrop = bkgRoot.children()[0]->GetComponent<ArenaBackdrop>();
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->look.kind, Backdrop::FerrisWheel);

    // Without a background template the root is left empty; the court is still painted.
    auto bare = std::make_shared<ArenaSkin>(*ArenaSkinUtilities::LoadSkinFromIndex(3));
    // bare is a copy, so clearing its template leaves the shared skin 3 whole for other tests.
    bare->BkgPrefab = nullptr;
    skins->UpdateArenaSkin(bare, true);
    EXPECT_TRUE(bkgRoot.children().empty());
    EXPECT_EQ(floor.color, bare->Floor.SpriteColor);
    // Without the background flag the background stays.
    skins->UpdateArenaSkin(5);
    skins->UpdateArenaSkin(ArenaSkinUtilities::LoadSkinFromIndex(6), false);
    ASSERT_EQ(bkgRoot.children().size(), 1u);
    // Snow is the backdrop of skin 5, put up by the call before last; skin 6 was applied without
    // its background.
    EXPECT_EQ(bkgRoot.children()[0]->GetComponent<ArenaBackdrop>()->look.kind, Backdrop::Snow);
    // No skin changes nothing.
    const Color kept = floor.color;
    skins->UpdateArenaSkin(nullptr, true);
    EXPECT_EQ(floor.color, kept);
}

TEST_F(ArenaSkinControllerTest, TheInstanceGoesWithItsSceneAndASecondControllerRemovesItself) {
    GameObject& other = engine.CreateObject("Skins2");
    other.AddComponent<ArenaSkinController>();
    // Taken now, because the object is gone after the frame and must not be touched then.
    const uint64_t otherId = other.Id();
    engine.Frame(0.02f);
    EXPECT_FALSE(engine.IsAlive(otherId));
    EXPECT_EQ(ArenaSkinController::Instance, skins);
    engine.Destroy(skins->gameObject());
    // Destruction is given a frame to take effect before the instance is checked.
    engine.Frame(0.02f);
    EXPECT_EQ(ArenaSkinController::Instance, nullptr);
}

class DecorationTest : public ::testing::Test {
protected:
    Engine engine{{.headless = true, .dataDir = ""}};
};

TEST_F(DecorationTest, HolidayItemsShowOnlyOnTheirHoliday) {
    struct Case { bool hasKey; int holiday; bool none, halloween, christmas; };
    const Case cases[] = {{true, 3, false, false, true}, {false, 0, true, false, false}, {true, 1, false, true, false}};
    for (const Case& c : cases) {
        // Clears the value left by the previous case, so that the case without a key really runs
        // without one.
        PlayerPrefs::DeleteAll();
        if (c.hasKey) PlayerPrefs::SetInt("CURRENT_HOLIDAY", c.holiday);
        GameObject* objs[3];
        const HolidayItem::HolidayType types[] = {HolidayItem::None, HolidayItem::Halloween, HolidayItem::Christmas};
        for (int i = 0; i < 3; ++i) {
            objs[i] = &engine.CreateObject("Holiday");
            // The type has to be set before the frame below, in which the item decides whether it
            // shows.
            objs[i]->AddComponent<HolidayItem>().type = types[i];
        }
        engine.Frame(0.02f);
        EXPECT_EQ(objs[0]->activeSelf(), c.none);
        EXPECT_EQ(objs[1]->activeSelf(), c.halloween);
        EXPECT_EQ(objs[2]->activeSelf(), c.christmas);
    }
}

TEST_F(DecorationTest, ARandomizerShowsDistinctObjectsAndNeverMoreThanItHas) {
    struct Case { int objects, min, max, lo, hi; };
    // The upper limit is exclusive: 2 to 4 shows 2 or 3 objects. A range of 7 to 9 over five
    // objects is capped at 5, and 0 to 0 shows none.
    const Case cases[] = {{5, 2, 4, 2, 3}, {5, 7, 9, 5, 5}, {3, 0, 0, 0, 0}};
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            GameObject& root = engine.CreateObject("Set");
            auto& r = root.AddComponent<SpriteRandomizer>();
            r.seed = seed;
            r._minObjects = c.min;
            r._maxObjects = c.max;
            std::vector<GameObject*> objs;
            for (int i = 0; i < c.objects; ++i) {
                objs.push_back(&engine.CreateObject("Prop", &root));
                // Props are children of the root, so destroying the root at the end of the round
                // takes them along.
                r.RandomObjects.push_back(objs.back());
            }
            engine.Frame(0.02f);
            int shown = 0;
            // Each object adds 0 or 1, so an object picked twice still counts once. In the case
            // that expects all five, a repeated pick would leave the count below 5 and fail.
            for (GameObject* o : objs) shown += o->activeSelf();
            EXPECT_GE(shown, c.lo) << c.objects << " " << c.min << " " << seed;
            EXPECT_LE(shown, c.hi) << c.objects << " " << c.min << " " << seed;
            engine.Destroy(root);
        }
}

TEST_F(DecorationTest, ADriftingDecorationMovesAndGoesOnlyWhenItHasALifetime) {
    GameObject& forever = engine.CreateObject("Cloud");
    auto& a = forever.AddComponent<SimpleSpriteTranslate>();
    // Equal limits leave a random speed no room, which makes the distance predictable.
    a._minSpeed = a._maxSpeed = 2;
    a._verticalSpeed = -1;
    GameObject& brief = engine.CreateObject("Ember");
    brief.AddComponent<SimpleSpriteTranslate>()._maxSecondsAlive = 0.5f;
    const uint64_t briefId = brief.Id();
    // One second is twice the ember's lifetime of 0.5, while the cloud keeps its default lifetime
    // and must still be there.
    engine.RunFor(1.f, 0.02f);
    EXPECT_TRUE(engine.IsAlive(forever.Id()));
    EXPECT_FALSE(engine.IsAlive(briefId));
    // Speed 2 for one second gives x = 2, and -1 gives y = -1. One frame more or less moves x by
    // 0.04, which the tolerance of 0.05 allows.
    EXPECT_NEAR(forever.transform().localPosition().x, 2.f, 0.05f);
    EXPECT_NEAR(forever.transform().localPosition().y, -1.f, 0.05f);
}

// A turning decoration travels each frame along its heading at the start of
// that frame: a quarter turn a second, in one-second frames, goes right, then up.
TEST_F(DecorationTest, ATurningDecorationTravelsAlongItsHeadingAtTheFrameStart) {
    GameObject& leaf = engine.CreateObject("Leaf");
    auto& drift = leaf.AddComponent<SimpleSpriteTranslate>();
    drift._minSpeed = drift._maxSpeed = 1;
    drift._rotateSpeed = 90;
    // The heading is still 0 when the frame starts, so the leaf goes to (1, 0) and then turns to
    // 90 degrees. Turning before moving would put it at (0, 1) instead.
    engine.Frame(1.f);
    EXPECT_NEAR(leaf.transform().localPosition().x, 1.f, 1e-5f);
    EXPECT_NEAR(leaf.transform().localPosition().y, 0.f, 1e-5f);
    // Now the heading at the start is 90 degrees, so y grows by 1 and x stays. The turn that
    // follows brings the rotation to 180.
    engine.Frame(1.f);
    EXPECT_NEAR(leaf.transform().localPosition().x, 1.f, 1e-5f);
    EXPECT_NEAR(leaf.transform().localPosition().y, 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(leaf.transform().localRotation(), 180.f);
}

}  // namespace
}  // namespace corvana
