/*
 * Builds a match's touch buttons under the camera and chooses which prepared set stays visible.
 * MakeGameControls creates the move and jump components, draws two sets for each and lists the set
 * roots in GameControls; Start then switches off the sets that are not at kActiveSet, and
 * SetScales resizes the one that is. The button components receive pointers to the renderers of
 * that same set, so what they hold is what stays on screen. In a two-player game another, turned
 * group is drawn outside those lists.
 */
#include "mechanics/GameControls.h"

#include "mechanics/JumpButton.h"
#include "mechanics/MoveButton.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Renderer.h"

namespace corvana {

// Takes only red, green and blue from c: kPressedGrey on a fill of alpha 70 gives grey 128 at
// alpha 70. A null renderer is skipped.
void TintButton(Renderer* r, Color c) {
    if (r) r->color = c.WithAlpha(r->color.a);
}

// Null entries and short lists are tolerated. The entry at kActiveSet is not switched on here, so
// it must already be active.
void GameControls::Start() {
    for (auto* list : {&moveButtons, &jumpButtons})
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] && static_cast<int>(i) != kActiveSet) (*list)[i]->SetActive(false);
}

// Multiplies the current scale instead of replacing it, so calls accumulate: 0.5 twice leaves a
// quarter of the size.
void GameControls::SetScales(float scale) {
    for (auto* list : {&moveButtons, &jumpButtons}) {
        // The size test comes first because it guards the index. A list without its set is skipped
        // and the other one is still scaled.
        if (static_cast<int>(list->size()) <= kActiveSet || !(*list)[kActiveSet]) {
            Log::Write("GameControls.SetScales: no button set at index ", kActiveSet);
            continue;
        }
        Transform& t = (*list)[kActiveSet]->transform();
        Vec2 s = t.localScale();
        t.SetLocalScale({s.x * scale, s.y * scale});
    }
}

namespace {

constexpr Color kButtonFill = Color::RGB(255, 255, 255, 70);
constexpr Color kButtonIcon = Color::RGB(255, 255, 255, 220);

// Shared maker of the shapes below. The corner radius is a quarter of the height, so a polygon,
// which is passed an empty size, gets zero and takes its form from the points its caller fills in
// afterwards.
ShapeRenderer& Draw(Engine& engine, GameObject& parent, const char* name, Vec2 at, Shape shape, Vec2 size,
                    Color color, int order) {
    GameObject& o = engine.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    auto& r = o.AddComponent<ShapeRenderer>();
    r.shape = shape;
    r.size = size;
    r.color = color;
    r.cornerRadius = size.y * 0.25f;
    r.SetSortingLayerName("UI");
    r.sortingOrder = order;
    return r;
}

/// A left and a right arrow either side of the set's origin, `spread` apart;
/// `boxed` draws a background under each. Returns the four renderers.
struct ArrowSet {
    GameObject* root;
    ShapeRenderer *left, *leftBG, *right, *rightBG;
};
// Everything is laid out along the set's own x axis and then the whole set is turned, so at 90
// degrees the arrows stand one above the other and point along that line.
ArrowSet MakeArrows(Engine& engine, GameObject& parent, const char* name, float spread, float size, bool boxed,
                    float rotation) {
    GameObject& set = engine.CreateObject(name, &parent);
    set.transform().SetLocalRotation(rotation);
    ArrowSet a{&set, nullptr, nullptr, nullptr, nullptr};
    const Vec2 bg{size * 1.6f, size * 1.6f};
    // Without boxes the backgrounds still exist, only clear, so all four returned pointers are
    // filled.
    const Color back = boxed ? kButtonFill : Colors::Clear;
    a.leftBG = &Draw(engine, set, "LeftBG", {-spread / 2, 0}, Shape::RoundedRect, bg, back, 0);
    a.rightBG = &Draw(engine, set, "RightBG", {spread / 2, 0}, Shape::RoundedRect, bg, back, 0);
    a.left = &Draw(engine, set, "Left", {-spread / 2, 0}, Shape::Polygon, {}, kButtonIcon, 1);
    // The tip lies half a size out from the arrow's centre: size 0.7 puts it at x -0.35 and the
    // two base corners at x 0.35.
    a.left->points = {{-size / 2, 0}, {size / 2, size / 2}, {size / 2, -size / 2}};
    a.right = &Draw(engine, set, "Right", {spread / 2, 0}, Shape::Polygon, {}, kButtonIcon, 1);
    a.right->points = {{size / 2, 0}, {-size / 2, -size / 2}, {-size / 2, size / 2}};
    return a;
}

struct JumpSet {
    GameObject* root;
    ShapeRenderer *button, *icon;
};
JumpSet MakeJump(Engine& engine, GameObject& parent, const char* name, Vec2 at, float radius, bool ringed) {
    GameObject& set = engine.CreateObject(name, &parent);
    set.transform().SetLocalPosition(at);
    JumpSet j{&set, nullptr, nullptr};
    j.button = &Draw(engine, set, "Button", {}, Shape::Circle, {2 * radius, 2 * radius}, kButtonFill, 0);
    if (ringed) {
        j.button->outlineColor = kButtonIcon;
        j.button->outlineWidth = radius * 0.08f;
    }
    // An upward chevron: press to jump, swipe up for the pass hint.
    j.icon = &Draw(engine, set, "Icon", {0, radius * 0.1f}, Shape::Polygon, {}, kButtonIcon, 1);
    const float s = radius * 0.45f;
    // All corners are in units of s. Radius 1 gives s 0.45, with the tip 0.27 and the notch 0.0225
    // above the icon's centre.
    j.icon->points = {{-s, -s * 0.4f}, {0, s * 0.6f}, {s, -s * 0.4f}, {s * 0.6f, -s * 0.7f}, {0, s * 0.05f},
                      {-s * 0.6f, -s * 0.7f}};
    return j;
}

}  // namespace

ControlsParts MakeGameControls(Engine& engine, Camera& camera, PlayerController* player1, PlayerController* player2,
                               MatchHooks* match, bool twoPlayerMode) {
    // The orthographic values are half extents: a size of 5 gives a view 10 high and icons of 0.7.
    const float h = 2 * camera.orthographicSize;
    const float w = 2 * camera.orthographicWidth();
    const float icon = 0.07f * h;

    GameObject& root = engine.CreateObject("GameControls", &camera.gameObject());
    ControlsParts parts;
    parts.controls = &root.AddComponent<GameControls>();

    GameObject& moveObj = engine.CreateObject("MoveButton", &root);
    parts.move = &moveObj.AddComponent<MoveButton>();
    parts.move->playerController = player1;
    parts.move->playerController2 = player2;
    // Camera and mode must be set before UpdatePosition is called further down. Both camera fields
    // get the same camera, whatever the mode.
    parts.move->singlePlayerCam = parts.move->twoPlayerCam = &camera;
    parts.move->twoPlayerMode = twoPlayerMode;

    GameObject& jumpObj = engine.CreateObject("JumpButton", &root);
    parts.jump = &jumpObj.AddComponent<JumpButton>();
    parts.jump->playerController = player1;
    parts.jump->playerController2 = player2;
    parts.jump->gameController = match;
    parts.jump->singlePlayerCam = parts.jump->twoPlayerCam = &camera;
    parts.jump->twoPlayerMode = twoPlayerMode;

    // The move control sits on the split between its arrows; the arrows
    // centre on their touch zones (a fifth of the screen wide, or a quarter high).
    parts.move->UpdatePosition();
    parts.jump->UpdatePosition();
    // Measured along the set's own axis before it turns: stacked arrows in a view 10 high are 2.5
    // apart.
    const float spread = twoPlayerMode ? 0.25f * h : 0.2f * w;
    const float rotation = twoPlayerMode ? 90.f : 0.f;
    for (int i = 0; i < 2; ++i) {
        ArrowSet a = MakeArrows(engine, moveObj, i == 0 ? "MoveSet0" : "MoveSet1", spread, icon, i == 1, rotation);
        parts.controls->moveButtons.push_back(a.root);
        // Must test the same index that Start keeps, or the component would hold the renderers of
        // a hidden set.
        if (i == GameControls::kActiveSet) {
            parts.move->leftButton = a.left;
            parts.move->leftButtonBG = a.leftBG;
            parts.move->rightButton = a.right;
            parts.move->rightButtonBG = a.rightBG;
        }
        JumpSet j = MakeJump(engine, jumpObj, i == 0 ? "JumpSet0" : "JumpSet1", {}, icon * 1.4f, i == 1);
        parts.controls->jumpButtons.push_back(j.root);
        if (i == GameControls::kActiveSet) {
            parts.jump->button = j.button;
            parts.jump->buttonIcon = j.icon;
        }
    }

    if (twoPlayerMode) {
        // The first person faces the screen from the other side: the mirror
        // of the second person's buttons on the left half.
        const Vec2 moveAt = camera.ViewportToWorldPoint({0.15f, 0.75f});
        GameObject& p1Move = engine.CreateObject("MoveButtonPlayer1", &root);
        p1Move.transform().SetPosition(moveAt);
        // Turned by -90 where the other person's set has 90, so left and right change ends. These
        // roots go into neither list, so Start and SetScales do not touch them.
        MakeArrows(engine, p1Move, "MoveSet", spread, icon, true, -90.f);
        GameObject& p1Jump = engine.CreateObject("JumpButtonPlayer1", &root);
        p1Jump.transform().SetPosition(camera.ViewportToWorldPoint({0.15f, 0.18f}));
        MakeJump(engine, p1Jump, "JumpSet", {}, icon * 1.4f, true);
    }
    return parts;
}

}  // namespace corvana
