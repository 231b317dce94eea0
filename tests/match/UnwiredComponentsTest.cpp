/*
 * Checks two components in small engines of their own: a mask list that shows one entry and hides
 * the others, and a two-finger camera gesture that stays idle until it is switched on. Both are
 * reached through static members, an instance pointer and an enable call. The camera part sets
 * touches and then runs a frame, because a gesture is measured between one frame's touches and the
 * next.
 */
#include <gtest/gtest.h>

#include "match/CameraController.h"
#include "match/MaskContorler.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace corvana {
namespace {

TEST(MaskContorler, ShowsOnlyTheFirstMaskOfTheTypeAndItsTextWhenAsked) {
    Engine engine{EngineConfig{true, "", 1}};
    Canvas& canvas = CreateCanvas(engine, "Canvas");
    MaskContorler& mask = engine.CreateObject("Mask").AddComponent<MaskContorler>();
    EXPECT_EQ(MaskContorler::mask_instance, &mask);
    using T = MaskContorler::MaskType;
    // Two Card entries tell "first match" from "every match": a request for Card must light index
    // 1 and leave index 2 dark.
    const T types[] = {T::Tab, T::Card, T::Card};
    for (T type : types) {
        GameObject& img = CreateUiObject(engine, "Mask", &canvas.gameObject());
        Text& text = CreateUiObject(engine, "Text", &img).AddComponent<Text>();
        text.text = "old";
        mask.m_maskInfos.push_back({true, type, &img, &text});
    }
    mask.showMask(T::Card, "new", false);
    EXPECT_FALSE(mask.m_maskInfos[0].Image_item->activeSelf());
    EXPECT_TRUE(mask.m_maskInfos[1].Image_item->activeSelf());
    EXPECT_FALSE(mask.m_maskInfos[2].Image_item->activeSelf());
    EXPECT_EQ(mask.m_maskInfos[1].Txt_item->text, "old");
    mask.showMask(T::Tab, "new", true);
    EXPECT_FALSE(mask.m_maskInfos[1].Image_item->activeSelf());
    EXPECT_EQ(mask.m_maskInfos[0].Txt_item->text, "new");
    mask.hide();
    for (auto& info : mask.m_maskInfos) EXPECT_FALSE(info.Image_item->activeSelf());
}

TEST(CameraController, PinchZoomsAndIdlesUntilEnabled) {
    using G = CameraCtrl::CameraController::Gesture;
    using CC = CameraCtrl::CameraController;
    // The first two arguments are the finger movements, the last two their positions: from x 100
    // and 200, moves of -5 and 5 widen the gap, which zooms in.
    EXPECT_EQ(CC::Classify({-5, 0}, {5, 0}, {100, 0}, {200, 0}), G::ZoomIn);
    EXPECT_EQ(CC::Classify({5, 0}, {-5, 0}, {100, 0}, {200, 0}), G::ZoomOut);
    EXPECT_EQ(CC::Classify({5, 0}, {5, 1}, {100, 0}, {200, 0}), G::Orbit);
    EXPECT_EQ(CC::Classify({5, 0}, {0, 5}, {100, 0}, {200, 0}), G::None);

    Engine engine{EngineConfig{true, "", 1}};
    GameObject& camObj = engine.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    Camera& cam = camObj.AddComponent<Camera>();
    cam.orthographicSize = 5;
    auto pinch = [&](float spread) {
        engine.input().SetTouches({{0, {900 - spread, 500}, TouchPhase::Moved}, {1, {1000 + spread, 500}, TouchPhase::Moved}});
        engine.Frame(1.f / 60);
    };
    pinch(0);
    pinch(48);
    EXPECT_EQ(cam.orthographicSize, 5) << "nothing enables it in the game";
    engine.input().SetTouches({});
    CC::SetEnable(true);
    ASSERT_NE(CC::inst, nullptr);
    engine.Frame(1.f / 60);
    // Sets the starting gap of 100 pixels that the next call is measured against.
    pinch(0);
    pinch(4.8f);  // both fingers move 4.8 pixels apart
    // The gap grows from 100 to 109.6, so 9.6 pixels times 10 / screenDpi come off the size of 5.
    EXPECT_NEAR(cam.orthographicSize, 5 - 9.6f * 10 / CC::screenDpi, 1e-4);
    CC::SetEnable(false);
}

}  // namespace
}  // namespace corvana
