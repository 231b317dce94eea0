/*
 * Checks the camera's conversions between world, screen and viewport against values worked out by
 * hand and against their own inverses, at two aspect ratios. A separate test covers which camera
 * counts as the main one.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Engine.h"

using namespace corvana;

namespace {

struct ScreenCase {
    int w, h;
};

class CameraMapping : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CameraMapping, WorldScreenViewportRoundTrip) {
    auto [w, h] = GetParam();
    Engine engine;
    engine.input().SetScreenSize(w, h);
    GameObject& o = engine.CreateObject("cam");
    o.transform().SetPosition({3, -2});
    Camera& cam = o.AddComponent<Camera>();
    cam.orthographicSize = 5;

    float aspect = float(w) / float(h);
    EXPECT_FLOAT_EQ(cam.aspect(), aspect);
    // The view is twice orthographicSize high, 10 units, so a height of 1080 gives 108 pixels per
    // unit and 768 gives 76.8.
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), h / 10.f);
    Vec2 center = cam.WorldToScreenPoint({3, -2});
    EXPECT_NEAR(center.x, w / 2.f, 1e-3);
    EXPECT_NEAR(center.y, h / 2.f, 1e-3);
    // The top edge of the view is orthographicSize above the camera.
    EXPECT_NEAR(cam.WorldToScreenPoint({3, 3}).y, float(h), 1e-3);

    // Five units either side of y = -2 gives -7 to 3. At 1920 by 1080 the half width is about
    // 8.89, so x runs from about -5.89 to 11.89.
    Vec2 lo = cam.ViewportToWorldPoint({0, 0}), hi = cam.ViewportToWorldPoint({1, 1});
    EXPECT_NEAR(lo.x, 3 - 5 * aspect, 1e-4);
    EXPECT_NEAR(lo.y, -7, 1e-4);
    EXPECT_NEAR(hi.x, 3 + 5 * aspect, 1e-4);
    EXPECT_NEAR(hi.y, 3, 1e-4);

    // The last two points lie outside the view, where the conversions must not clamp.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-8.5f, 4.25f}, Vec2{12, -9}}) {
        Vec2 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-4);
        EXPECT_NEAR(back.y, p.y, 1e-4);
        Vec2 vp = cam.WorldToViewportPoint(p);
        Vec2 again = cam.ViewportToWorldPoint(vp);
        EXPECT_NEAR(again.x, p.x, 1e-4);
        EXPECT_NEAR(again.y, p.y, 1e-4);
    }
    Rect view = cam.worldBounds();
    EXPECT_NEAR(view.w, 10 * aspect, 1e-4);
    EXPECT_NEAR(view.h, 10, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraMapping, ::testing::Values(ScreenCase{1920, 1080}, ScreenCase{1024, 768}));

TEST(CameraMain, PrefersTheMainCameraTag) {
    Engine engine;
    Camera& other = engine.CreateObject("other").AddComponent<Camera>();
    // With no tagged camera, an untagged one serves.
    EXPECT_EQ(Camera::main(), &other);
    GameObject& m = engine.CreateObject("main");
    m.SetTag("MainCamera");
    Camera& main = m.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &main);
    // An inactive camera does not count, even with the tag.
    m.SetActive(false);
    EXPECT_EQ(Camera::main(), &other);
}

}  // namespace
