#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Font.h"
#include "platform/Renderer.h"
#include "platform/Ui.h"
#include "platform/Video.h"

using namespace corvana;

namespace {

constexpr int kW = 960, kH = 540;  // half the logical screen: 2 logical pixels per output pixel
const Color kBackground = Color::RGB(0, 0, 80);

// Output pixel for a logical screen point (origin bottom-left).
Color32 At(const PixelBuffer& img, Vec2 logical) {
    return img.at(int(logical.x / 2), int((1080 - logical.y) / 2));
}

bool Near(Color32 a, Color32 b, int tol = 6) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

struct Scene : ::testing::Test {
    Engine engine;
    Camera* cam = nullptr;

    void SetUp() override {
        engine.SetVideo(CreateOffscreenRenderer(kW, kH));
        ASSERT_NE(engine.video(), nullptr);
        GameObject& camObj = engine.CreateObject("Main Camera");
        camObj.SetTag("MainCamera");
        cam = &camObj.AddComponent<Camera>();
        cam->orthographicSize = 5;
        cam->backgroundColor = kBackground;
    }

    ShapeRenderer& Shape(Vec2 pos, Shape kind, Vec2 size, Color color, int order) {
        GameObject& o = engine.CreateObject("shape");
        o.transform().SetPosition(pos);
        auto& r = o.AddComponent<ShapeRenderer>();
        r.shape = kind;
        r.size = size;
        r.color = color;
        r.sortingOrder = order;
        return r;
    }
};

TEST_F(Scene, OffscreenPictureHasShapesInSortOrderAndChineseText) {
    ASSERT_TRUE(Font::Default().available()) << "no CJK font through fontconfig";
    // Blue under red (lower order, created later), green circle over red.
    Shape({-4, 0}, Shape::Rect, {2, 2}, Colors::Red, 0);
    Shape({-3, 0}, Shape::Circle, {1, 1}, Colors::Green, 1);
    Shape({-5, 0}, Shape::Rect, {2, 2}, Color::RGB(0, 0, 255), -1);
    GameObject& spun = engine.CreateObject("spun");
    spun.transform().SetPosition({4, 3});
    spun.transform().SetRotation(45);
    Shape({0, 0}, Shape::Rect, {1, 1}, Colors::Yellow, 0).gameObject().transform().SetParent(&spun.transform(), false);

    Canvas& canvas = CreateCanvas(engine, "Canvas");
    GameObject& label = CreateUiObject(engine, "Start", &canvas.gameObject());
    label.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {600, 150});
    Text& text = label.AddComponent<Text>();
    text.text = "开始游戏";
    text.fontSize = 100;

    engine.Frame(1.f / 60);

    auto dir = std::filesystem::temp_directory_path() / ("corvana-video-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string png = (dir / "scene.png").string();
    ASSERT_TRUE(engine.video()->SaveScreenshot(png));
    PixelBuffer img;
    ASSERT_TRUE(LoadImageFile(png, img));
    std::filesystem::remove_all(dir);
    ASSERT_EQ(img.width, kW);
    ASSERT_EQ(img.height, kH);

    Color32 bg = Color32::From(kBackground);
    auto world = [&](Vec2 w) { return At(img, cam->WorldToScreenPoint(w)); };
    EXPECT_TRUE(Near(world({0, 4}), bg));
    EXPECT_TRUE(Near(world({-4.2f, 0.5f}), Color32::From(Colors::Red)));   // red over blue where they overlap
    EXPECT_TRUE(Near(world({-5.5f, 0.5f}), Color32{0, 0, 255, 255}));
    EXPECT_TRUE(Near(world({-3, 0}), Color32::From(Colors::Green)));       // circle over the red square
    EXPECT_TRUE(Near(world({-3.45f, 0.45f}), Color32::From(Colors::Red))); // outside the circle's edge
    // The yellow square turned 45 degrees reaches 0.7 along its axes but not its corners' box.
    EXPECT_TRUE(Near(world({4, 3.65f}), Color32::From(Colors::Yellow)));
    EXPECT_TRUE(Near(world({4.45f, 3.45f}), bg));

    // The label: glyph pixels inside its box, but not a filled box, and nothing outside.
    int inked = 0, total = 0;
    for (int y = 165; y < 315; y += 2)
        for (int x = 660; x < 1260; x += 2) {
            ++total;
            Color32 p = At(img, {float(x), float(y)});
            if (!Near(p, bg, 40)) ++inked;
        }
    EXPECT_GT(inked, total / 20);
    EXPECT_LT(inked, total * 3 / 4);
    EXPECT_TRUE(Near(At(img, {960, 140}), bg));
}

TEST_F(Scene, LetterboxedOutputKeepsTheLogicalPicture) {
    // A 4:3 output shows the 16:9 screen with bars; reading back gives the picture only.
    engine.SetVideo(CreateOffscreenRenderer(800, 600));
    Shape({0, 0}, Shape::Rect, {2, 2}, Colors::Red, 0);
    engine.Frame(1.f / 60);
    PixelBuffer img;
    ASSERT_TRUE(engine.video()->ReadPixels(img));
    EXPECT_EQ(img.width, 800);
    EXPECT_EQ(img.height, 450);
    EXPECT_TRUE(Near(img.at(400, 225), Color32::From(Colors::Red)));
    EXPECT_TRUE(Near(img.at(10, 10), Color32::From(kBackground)));
    EXPECT_EQ(engine.input().screenWidth(), 1920);
    EXPECT_EQ(engine.input().screenHeight(), 1080);
}

TEST_F(Scene, CodeMadeTextureAndFillAmount) {
    // Left half white, right half black: a sprite shows it unflipped, flipX mirrors it.
    auto tex = Texture::Generate(4, 2, [](int x, int) { return x < 2 ? Colors::White : Colors::Black; }, false);
    GameObject& a = engine.CreateObject("a");
    a.transform().SetPosition({-3, 0});
    a.AddComponent<SpriteRenderer>().sprite = Sprite::FromTexture(tex, 1);  // 4 x 2 world units
    GameObject& b = engine.CreateObject("b");
    b.transform().SetPosition({3, 0});
    auto& flipped = b.AddComponent<SpriteRenderer>();
    flipped.sprite = Sprite::FromTexture(tex, 1);
    flipped.flipX = true;

    Canvas& canvas = CreateCanvas(engine, "Canvas");
    GameObject& bar = CreateUiObject(engine, "bar", &canvas.gameObject());
    bar.GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, {100, -100}, {400, 40});
    Image& fill = bar.AddComponent<Image>();
    fill.color = Colors::Green;
    fill.filled = true;
    fill.fillAmount = 0.25f;

    engine.Frame(1.f / 60);
    PixelBuffer img;
    ASSERT_TRUE(engine.video()->ReadPixels(img));
    auto world = [&](Vec2 w) { return At(img, cam->WorldToScreenPoint(w)); };
    EXPECT_TRUE(Near(world({-4, 0}), Color32{255, 255, 255, 255}));
    EXPECT_TRUE(Near(world({-2, 0}), Color32{0, 0, 0, 255}));
    EXPECT_TRUE(Near(world({2, 0}), Color32{0, 0, 0, 255}));
    EXPECT_TRUE(Near(world({4, 0}), Color32{255, 255, 255, 255}));
    // Bar from x 100 to 500 at the top; a quarter filled reaches x 200.
    EXPECT_TRUE(Near(At(img, {150, 1080 - 120}), Color32::From(Colors::Green)));
    EXPECT_TRUE(Near(At(img, {260, 1080 - 120}), Color32::From(kBackground)));
}

}  // namespace

namespace {

// The picture as a renderer with no history draws it: everything, directly.
PixelBuffer FreshPicture(Engine& engine, int w, int h) {
    auto fresh = CreateOffscreenRenderer(w, h);
    fresh->Render(engine);
    PixelBuffer out;
    fresh->ReadPixels(out);
    return out;
}

// Still shapes are kept in one picture while a moving one passes over the
// one drawn under it and under the one drawn over it: every frame must match
// drawing everything in order, including while translucent shapes overlap.
TEST_F(Scene, KeptPictureMatchesDrawingEverythingAroundAMovingShape) {
    Shape({-2, 0}, Shape::Rect, {4, 3}, Color::RGB(200, 40, 40), 0);
    ShapeRenderer& mover = Shape({-6, 0}, Shape::Circle, {2, 2}, Color{0.2f, 0.9f, 0.2f, 0.6f}, 1);
    Shape({1, 0.5f}, Shape::Rect, {3, 1}, Color{0.1f, 0.3f, 1, 0.5f}, 2);  // over the mover's path
    Shape({6, 3}, Shape::RoundedRect, {2, 1}, Color::RGB(250, 250, 0), 3);  // far from it
    for (int frame = 0; frame < 60; ++frame) {
        // Still for a while, so the picture is kept, then across both rectangles.
        if (frame >= 20) mover.transform().SetPosition({-6 + 0.3f * static_cast<float>(frame - 20), 0});
        engine.Frame(1.f / 60.f);
        PixelBuffer kept;
        ASSERT_TRUE(engine.video()->ReadPixels(kept));
        ASSERT_TRUE(kept.pixels == FreshPicture(engine, kW, kH).pixels) << "frame " << frame;
    }
}

// A target that keeps a picture and counts how often it is made.
struct KeepingTarget : PaintTarget {
    int made = 0;
    Vec2 size() const override { return {1920, 1080}; }
    void Triangles(const std::vector<Vertex>&, const Texture*) override {}
    void SetClip(const Rect*) override {}
    bool DrawKept(bool remake, const std::function<void(PaintTarget&)>& paint, const std::vector<Rect>&) override {
        if (remake || made == 0) {
            ++made;
            paint(*this);
        }
        return true;
    }
};

// Something that stands still a while and then moves, again and again, must
// soon stop joining the kept picture: each join and each leave has the whole
// picture made again. What stays still keeps it all along.
TEST_F(Scene, StopAndGoShapeSoonStaysOutOfTheKeptPicture) {
    Shape({-2, 0}, Shape::Rect, {4, 3}, Color::RGB(200, 40, 40), 0);
    ShapeRenderer& mover = Shape({-6, 0}, Shape::Circle, {2, 2}, Colors::Green, 1);
    SceneLayers layers;
    KeepingTarget target;
    float x = -6;
    int madeByCycle[20] = {};
    for (int cycle = 0; cycle < 20; ++cycle) {
        for (int frame = 0; frame < 35; ++frame) {
            if (frame >= 30) mover.transform().SetPosition({x += 0.1f, 0});  // still 30 frames, then 5 moving
            engine.Frame(1.f / 60.f);
            layers.Render(engine, target);
        }
        madeByCycle[cycle] = target.made;
    }
    EXPECT_GE(madeByCycle[0], 2);  // the still rectangle kept, then the mover joined and left
    EXPECT_LE(madeByCycle[19], 8);
    EXPECT_EQ(madeByCycle[19], madeByCycle[9]) << "the mover still joins the kept picture at each stop";
}

// A deferred texture is its size at once and is painted only when a frame
// draws it, once, however many sprites share it.
TEST_F(Scene, DeferredTextureIsPaintedWhenFirstDrawnAndOnce) {
    int painted = 0;
    auto texture = Texture::Deferred(8, 4, [&painted] {
        ++painted;
        return PixelBuffer(8, 4, Color32{250, 10, 10, 255});
    });
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 4);
    GameObject& a = engine.CreateObject("a");
    a.AddComponent<SpriteRenderer>().sprite = Sprite::FromTexture(texture, 1);
    GameObject& b = engine.CreateObject("b");
    b.transform().SetPosition({-6, 0});
    b.AddComponent<SpriteRenderer>().sprite = Sprite::FromTexture(texture, 1);
    EXPECT_EQ(painted, 0);
    EXPECT_FALSE(texture->painted());
    engine.Frame(1.f / 60.f);
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(painted, 1);
    PixelBuffer img;
    ASSERT_TRUE(engine.video()->ReadPixels(img));
    EXPECT_TRUE(Near(At(img, {960, 540}), {250, 10, 10, 255}));
    // A painter that breaks its promise of size gets a blank picture, not a bad read.
    auto wrong = Texture::Deferred(4, 4, [] { return PixelBuffer(2, 2); });
    EXPECT_EQ(wrong->pixels().pixels.size(), 16u);
    // A picture generated pixel by pixel waits for its first read too.
    int pixelsPainted = 0;
    auto generated = Texture::Generate(3, 2, [&pixelsPainted](int x, int y) {
        ++pixelsPainted;
        return x == 2 && y == 1 ? Colors::White : Colors::Black;
    });
    EXPECT_EQ(generated->width(), 3);
    EXPECT_FALSE(generated->painted());
    EXPECT_EQ(pixelsPainted, 0);
    EXPECT_EQ(generated->pixels().at(2, 1), Color32::From(Colors::White));
    EXPECT_EQ(generated->pixels().at(0, 0), Color32::From(Colors::Black));
    EXPECT_EQ(pixelsPainted, 6);
}

// One shape drawn at a fractional place in logical pixels, either as the
// rectangle the painter makes (which the software renderer takes as a fill or
// a blit) or as the same rectangle cut into four triangles about its centre
// (which it rasterises as triangles).
enum class Piece { Flat, Translucent, VerticalGradient, HorizontalGradient, TintedPicture, LargerPicture };

PixelBuffer DrawPiece(int w, int h, Piece piece, bool asRectangle) {
    Engine engine;
    engine.SetVideo(CreateOffscreenRenderer(w, h));
    GameObject& camObj = engine.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.AddComponent<Camera>().backgroundColor = kBackground;
    static const auto picture = Texture::Generate(7, 5, [](int, int) { return Color::RGB(240, 150, 30); });
    auto& shape = engine.CreateObject("piece").AddComponent<ShapeRenderer>();
    shape.shape = Shape::Custom;
    shape.draw = [piece, asRectangle](Painter& p, const ShapeRenderer&) {
        p.SetTransform(Affine::Identity());
        const Rect r{100.3f, 200.7f, 333.45f, 150.2f};
        const Color a{0.9f, 0.2f, 0.1f, 1}, b{0.1f, 0.3f, 0.95f, 1};
        Color bl = a, br = a, tr = a, tl = a;
        const Texture* tex = nullptr;
        switch (piece) {
            case Piece::Flat: break;
            case Piece::Translucent: bl = br = tr = tl = {0.9f, 0.9f, 0.2f, 0.45f}; break;
            case Piece::VerticalGradient: tl = tr = b; break;
            case Piece::HorizontalGradient: br = tr = b; break;
            case Piece::TintedPicture: bl = br = tr = tl = {0.5f, 1, 0.8f, 0.7f}; [[fallthrough]];
            case Piece::LargerPicture: tex = picture.get(); break;
        }
        if (piece == Piece::LargerPicture) bl = br = tr = tl = Colors::White;
        if (asRectangle) {
            if (tex) p.DrawTexture(*tex, r, bl);
            else if (piece == Piece::HorizontalGradient) p.FillGradientRect(r, a, b, false);
            else if (piece == Piece::VerticalGradient) p.FillGradientRect(r, a, b, true);
            else p.FillRect(r, bl);
            return;
        }
        const Vertex c{r.center(), Color::Lerp(Color::Lerp(bl, br, 0.5f), Color::Lerp(tl, tr, 0.5f), 0.5f), {0.5f, 0.5f}};
        const Vertex corners[4] = {{{r.x, r.y}, bl, {0, 1}}, {{r.xMax(), r.y}, br, {1, 1}},
                                   {{r.xMax(), r.yMax()}, tr, {1, 0}}, {{r.x, r.yMax()}, tl, {0, 0}}};
        std::vector<Vertex> fan;
        for (int i = 0; i < 4; ++i) fan.insert(fan.end(), {c, corners[i], corners[(i + 1) % 4]});
        p.FillTriangles(fan, tex);
    };
    engine.Frame(1.f / 60);
    PixelBuffer img;
    EXPECT_TRUE(engine.video()->ReadPixels(img));
    return img;
}

// The software renderer draws upright rectangles and pictures as fills and
// blits: they must cover exactly the pixels their triangles cover, in the
// same colours (blending may round a step apart), or shapes drawn the two
// ways would show seams where they meet. At the reference size and scaled.
TEST(UprightShapes, CoverThePixelsAndColoursOfTheirTriangles) {
    const struct {
        Piece piece;
        const char* name;
    } pieces[] = {{Piece::Flat, "flat"},
                  {Piece::Translucent, "translucent"},
                  {Piece::VerticalGradient, "vertical gradient"},
                  {Piece::HorizontalGradient, "horizontal gradient"},
                  {Piece::TintedPicture, "tinted picture"},
                  {Piece::LargerPicture, "picture scaled up"}};
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}})
        for (const auto& c : pieces) {
            const PixelBuffer fast = DrawPiece(w, h, c.piece, true), triangles = DrawPiece(w, h, c.piece, false);
            ASSERT_EQ(fast.pixels.size(), triangles.pixels.size());
            int far = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < fast.height; ++y)
                for (int x = 0; x < fast.width; ++x)
                    if (!Near(fast.at(x, y), triangles.at(x, y), 2) && far++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
            EXPECT_EQ(far, 0) << c.name << " at " << w << "x" << h << ", first at (" << firstX << ", " << firstY << ")";
        }
}

TEST(FontWrap, ChineseBreaksAnywhereLatinWordsStayWhole) {
    Font& font = Font::Default();
    ASSERT_TRUE(font.available());
    const int px = 40;
    float two = font.Measure("开始", px).x;
    EXPECT_EQ(font.Wrap("开始游戏", px, two + 1), (std::vector<std::string>{"开始", "游戏"}));
    EXPECT_EQ(font.Wrap("开始\n游戏", px, 0), (std::vector<std::string>{"开始", "游戏"}));
    float room = font.Measure("好。Hel", px).x;
    EXPECT_EQ(font.Wrap("好。Hello", px, room), (std::vector<std::string>{"好。", "Hello"}));
    EXPECT_EQ(font.Wrap("one two", px, font.Measure("one tw", px).x), (std::vector<std::string>{"one", "two"}));
    // A line narrower than one character still makes progress.
    EXPECT_EQ(font.Wrap("球队", px, 1), (std::vector<std::string>{"球", "队"}));
}

}  // namespace
