/*
 * Feeds touches, keys and mouse into the engine's input and checks what the on-screen controls
 * make of them: a move value and one-frame jump edges for each player. MakeControls wires a move
 * and a jump button to both characters, and has to run before input is given because the zones
 * depend on the screen size and on the player mode. Each Touches call replaces the whole set of
 * fingers and advances one step, so one call stands for one frame. The last two tests build their
 * own controls, to check which set of buttons is kept and how a built set is placed and tinted.
 */
#include <gtest/gtest.h>

#include <utility>

#include "CharacterFixture.h"
#include "mechanics/GameControls.h"
#include "mechanics/JumpButton.h"
#include "mechanics/MoveButton.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Renderer.h"

using namespace corvana;
using namespace corvana::test;

namespace {

// Screen size in pixels, with y growing upward. Zone limits are fractions of it, so the one-player
// arrows split at 0.2 * 1920 = 384 and the upper 30 % starts at 0.7 * 1080 = 756.
constexpr float W = 1920, H = 1080;

struct ControlsTest : CharacterFixture {
    // These stay null until MakeControls runs and point at components on engine objects, which
    // this fixture does not delete.
    Camera* cam = nullptr;
    MoveButton* moveButton = nullptr;
    JumpButton* jumpButton = nullptr;
    ShapeRenderer* left = nullptr;
    ShapeRenderer* right = nullptr;

    void MakeControls(bool twoPlayers) {
        engine.input().SetScreenSize(static_cast<int>(W), static_cast<int>(H));
        GameObject& camObj = engine.CreateObject("Main Camera");
        camObj.SetTag("MainCamera");
        cam = &camObj.AddComponent<Camera>();

        GameObject& moveObj = engine.CreateObject("MoveButton");
        left = &engine.CreateObject("Left", &moveObj).AddComponent<ShapeRenderer>();
        right = &engine.CreateObject("Right", &moveObj).AddComponent<ShapeRenderer>();
        moveButton = &moveObj.AddComponent<MoveButton>();
        moveButton->playerController = &pc1();
        moveButton->playerController2 = &pc2();
        moveButton->leftButton = left;
        moveButton->rightButton = right;
        moveButton->singlePlayerCam = moveButton->twoPlayerCam = cam;
        // Set before the first step, since the mode decides where the arrows split: along x for
        // one player, along y for two.
        moveButton->twoPlayerMode = twoPlayers;

        GameObject& jumpObj = engine.CreateObject("JumpButton");
        jumpButton = &jumpObj.AddComponent<JumpButton>();
        jumpButton->playerController = &pc1();
        jumpButton->playerController2 = &pc2();
        jumpButton->gameController = &match;
        jumpButton->singlePlayerCam = jumpButton->twoPlayerCam = cam;
        jumpButton->twoPlayerMode = twoPlayers;
        // A computer's jump edges are left to its brain, so player 2 must stop being one before
        // the buttons can drive it.
        if (twoPlayers) pc2().isComputer = false;
        match.playing = false;  // the characters stand still; only the inputs matter here
        // The first step comes after all the wiring, so the buttons never run with a missing
        // controller or camera.
        Steps(1);
    }
    // The caller supplies the phases, so a touch reported as Began must be followed by a call with
    // another phase, or with none, to end the press.
    void Touches(std::vector<Touch> touches) {
        engine.input().SetTouches(std::move(touches));
        Steps(1);
    }
    // Stationary by default, so a plain touch is a held finger and not a press edge. A second
    // simultaneous touch needs its own finger number.
    static Touch T(float x, float y, TouchPhase phase = TouchPhase::Stationary, int finger = 0) {
        return Touch{finger, {x, y}, phase};
    }
};

TEST_F(ControlsTest, OnePlayerMoveZonesFromTouches) {
    MakeControls(false);
    EXPECT_FLOAT_EQ(moveButton->buttonCenter, 0.2f * W);
    struct Case {
        std::vector<Touch> touches;
        float move;
    };
    // At a height of 100, x 100 is left of the split at 384 and moves left, 700 is right of it and
    // moves right, and 1200 is past the middle at 960 and belongs to jumping.
    const Case cases[] = {
        {{T(100, 100)}, -1},
        {{T(700, 100)}, 1},
        {{T(1200, 100)}, 0},           // the jump side
        {{T(100, 700)}, 0},            // upper half of the left side
        {{T(1500, 900)}, 0},           // upper 30 % of the right half
        {{T(100, 100), T(700, 100, TouchPhase::Stationary, 1)}, 1},  // the later touch decides
        {{T(700, 100), T(100, 100, TouchPhase::Stationary, 1)}, -1},
        {{T(100, 100), T(100, 800, TouchPhase::Stationary, 1)}, -1},  // a touch elsewhere leaves it
    };
    // The finger is not lifted between cases, so a case expecting 0 after a moving one also shows
    // that the old move is dropped.
    for (const Case& c : cases) {
        Touches(c.touches);
        EXPECT_EQ(pc1().move, c.move) << c.touches[0].position.x << "," << c.touches[0].position.y;
    }
    Touches({T(100, 100)});
    // Only the arrow being pressed turns grey; the other goes back to white, although earlier
    // cases had pressed it.
    EXPECT_EQ(left->color, Color::RGB(128, 128, 128));
    EXPECT_EQ(right->color, Colors::White);
}

TEST_F(ControlsTest, ArrowKeysAndMouseMoveOnlyWithoutTouches) {
    MakeControls(false);
    engine.input().PressKey(Key::Right);
    Steps(1);
    EXPECT_EQ(pc1().move, 1.f);
    // Right is still held here, which makes this a test of both keys together.
    engine.input().PressKey(Key::Left);
    Steps(1);
    EXPECT_EQ(pc1().move, -1.f);  // left wins when both are held
    // Both keys are still down and would give -1 by themselves, so the 1 can only come from the
    // touch.
    Touches({T(700, 100)});
    EXPECT_EQ(pc1().move, 1.f);  // a touch outranks the keys
    Touches({T(100, 100)});
    EXPECT_EQ(pc1().move, -1.f);
    Touches({});
    // With the touches gone, the keys must go too, or they would hide what the mouse does.
    engine.input().ReleaseKey(Key::Left);
    engine.input().ReleaseKey(Key::Right);
    engine.input().SetMouse({700, 100}, true);
    Steps(1);
    EXPECT_EQ(pc1().move, 1.f);
    // Height 700 is above the middle at 540, so the mouse obeys the same zone as a finger.
    engine.input().SetMouse({700, 700}, true);
    Steps(1);
    EXPECT_EQ(pc1().move, 0.f);
}

TEST_F(ControlsTest, TwoPlayerMoveZonesOnEachHalf) {
    MakeControls(true);
    // Here the split is a height, 0.25 * 1080 = 270, because each player moves along the screen's
    // y axis.
    EXPECT_FLOAT_EQ(moveButton->buttonCenter, 0.25f * H);
    struct Case {
        Touch touch;
        float p1, p2;
    };
    // The two players' zones are mirrored. Player 1 has the upper left, where 900 is left and 600
    // is right; player 2 has the lower right, where 100 is left and 400 is right. The remaining
    // quarters are for jumping and give no movement.
    const Case cases[] = {
        {T(100, 900), -1, 0}, {T(100, 600), 1, 0}, {T(100, 300), 0, 0},
        {T(1500, 100), 0, -1}, {T(1500, 400), 0, 1}, {T(1500, 800), 0, 0},
    };
    for (const Case& c : cases) {
        Touches({c.touch});
        EXPECT_EQ(pc1().move, c.p1) << c.touch.position.x << "," << c.touch.position.y;
        EXPECT_EQ(pc2().move, c.p2) << c.touch.position.x << "," << c.touch.position.y;
    }
    // One finger for each player in the same frame: neither may overwrite the other's move.
    Touches({T(100, 900), T(1500, 400, TouchPhase::Stationary, 1)});
    EXPECT_EQ(pc1().move, -1.f);
    EXPECT_EQ(pc2().move, 1.f);
    // Without touches the arrow keys drive player 1 only.
    Touches({});
    for (auto [key, move] : {std::pair{Key::Left, -1.f}, std::pair{Key::Right, 1.f}}) {
        engine.input().PressKey(key);
        Steps(1);
        EXPECT_EQ(pc1().move, move);
        EXPECT_EQ(pc2().move, 0.f);
        // Released before the next key goes down, since left would win if both were held.
        engine.input().ReleaseKey(key);
        Steps(1);
        EXPECT_EQ(pc1().move, 0.f);
    }
}

TEST_F(ControlsTest, OnePlayerJumpPressAndReleaseEdgesLastOneFrame) {
    MakeControls(false);
    Touches({T(1500, 300, TouchPhase::Began)});
    EXPECT_TRUE(pc1().GetJumpButtonDown());
    Touches({T(1500, 300)});
    EXPECT_FALSE(pc1().GetJumpButtonDown());
    // Rises 500 - 300 = 200 px from the press, under the swipe limit of 0.35 * 1080 = 378, so it
    // counts as a plain release.
    Touches({T(1500, 500, TouchPhase::Ended)});
    EXPECT_TRUE(pc1().GetJumpButtonUp());
    EXPECT_EQ(match.Count("SwipedUp"), 0);  // 200 px is no swipe
    Touches({});
    EXPECT_FALSE(pc1().GetJumpButtonUp());

    // The upper 30 % of the right half is not the jump zone.
    Touches({T(1500, 900, TouchPhase::Began)});
    EXPECT_FALSE(pc1().GetJumpButtonDown());
}

TEST_F(ControlsTest, UpwardSwipeOnTheJumpZoneIsReported) {
    MakeControls(false);
    Touches({T(1500, 100, TouchPhase::Began)});
    Touches({T(1500, 480, TouchPhase::Moved)});
    Touches({T(1500, 480, TouchPhase::Ended)});  // 380 px up, more than 0.35 of 1080
    // The limit is 378 px, so this rise of 380 only just passes it.
    EXPECT_EQ(match.Count("SwipedUp"), 1);
    // A release of a touch that began elsewhere compares with the last press height.
    Touches({T(1500, 700, TouchPhase::Ended)});
    // The last press was at height 100, so this release counts as a rise of 600 px.
    EXPECT_EQ(match.Count("SwipedUp"), 2);
}

TEST_F(ControlsTest, SpaceAndAPressAndReleaseTheJump) {
    MakeControls(false);
    for (Key k : {Key::Space, Key::A}) {
        engine.input().PressKey(k);
        Steps(1);
        EXPECT_TRUE(pc1().GetJumpButtonDown());
        engine.input().ReleaseKey(k);
        Steps(1);
        // One frame both clears the press and sets the release, so the two edges are not seen
        // together.
        EXPECT_FALSE(pc1().GetJumpButtonDown());
        EXPECT_TRUE(pc1().GetJumpButtonUp());
        // Lets the release edge run out, so the next key starts with both edges clear.
        Steps(1);
        EXPECT_FALSE(pc1().GetJumpButtonUp());
    }
}

TEST_F(ControlsTest, MessageOnScreenFreezesTheJumpEdges) {
    MakeControls(false);
    Touches({T(1500, 300, TouchPhase::Began)});
    ASSERT_TRUE(pc1().GetJumpButtonDown());
    match.showingMsg = true;
    // Without the message this frame would clear the press edge and set the release edge.
    Touches({T(1500, 300, TouchPhase::Ended)});
    EXPECT_TRUE(pc1().GetJumpButtonDown());  // neither cleared
    EXPECT_FALSE(pc1().GetJumpButtonUp());  // nor set
}

TEST_F(ControlsTest, TwoPlayerJumpQuartersAndKeysForPlayerOne) {
    MakeControls(true);
    Touches({T(300, 300, TouchPhase::Began), T(1500, 800, TouchPhase::Began, 1)});
    EXPECT_TRUE(pc1().GetJumpButtonDown());
    EXPECT_TRUE(pc2().GetJumpButtonDown());
    // Player 2's finger began in the jump quarter but is lifted outside it; the place of the
    // release decides, so no release edge is set.
    Touches({T(300, 300, TouchPhase::Ended), T(1500, 300, TouchPhase::Ended, 1)});
    EXPECT_TRUE(pc1().GetJumpButtonUp());
    EXPECT_FALSE(pc2().GetJumpButtonUp());  // the lower-right quarter is player 2's move zone
    Touches({});
    engine.input().PressKey(Key::Space);
    Steps(1);
    EXPECT_TRUE(pc1().GetJumpButtonDown());
    EXPECT_FALSE(pc2().GetJumpButtonDown());
}

TEST_F(ControlsTest, ComputersEdgesAreLeftToItsBrain) {
    MakeControls(false);
    pc2().SetJumpButtonDown(true);
    // A human player's press edge would be gone after the first of these frames; the button must
    // leave a computer's alone.
    Steps(2);
    EXPECT_TRUE(pc2().GetJumpButtonDown());
}

TEST_F(ControlsTest, GameControlsKeepsTheSecondSetAndScalesIt) {
    std::vector<GameObject*> moves, jumps;
    for (int i = 0; i < 3; ++i) {
        moves.push_back(&engine.CreateObject("Move" + std::to_string(i)));
        jumps.push_back(&engine.CreateObject("Jump" + std::to_string(i)));
    }
    GameObject& o = engine.CreateObject("GameControls");
    auto& controls = o.AddComponent<GameControls>();
    // Filled in before the first step, which is when the sets are switched on and off.
    controls.moveButtons = moves;
    controls.jumpButtons = jumps;
    Steps(1);
    for (int i = 0; i < 3; ++i) {
        // Only index 1 stays active, whatever the length of the list.
        EXPECT_EQ(moves[i]->activeSelf(), i == 1);
        EXPECT_EQ(jumps[i]->activeSelf(), i == 1);
    }
    // A starting scale other than 1 tells multiplying from replacing: 2 * 0.5 gives 1, where
    // replacing would give 0.5.
    moves[1]->transform().SetLocalScale({2, 2});
    controls.SetScales(0.5f);
    EXPECT_EQ(moves[1]->transform().localScale(), (Vec2{1, 1}));
    EXPECT_EQ(jumps[1]->transform().localScale(), (Vec2{0.5f, 0.5f}));

    // Leaves the move list without an index 1, the entry that SetScales works on.
    controls.moveButtons.resize(1);
    controls.SetScales(2);  // logged and skipped, the jump set still scales
    // The jump button was at 0.5 from the call above, and 0.5 * 2 brings it back to 1.
    EXPECT_EQ(jumps[1]->transform().localScale(), (Vec2{1, 1}));
}

}  // namespace

namespace {

TEST_F(ControlsTest, BuiltControlsDriveThePlayerAndShowThePressedArrow) {
    engine.input().SetScreenSize(static_cast<int>(W), static_cast<int>(H));
    GameObject& camObj = engine.CreateObject("Main Camera");
    auto& camera = camObj.AddComponent<Camera>();
    ControlsParts parts = MakeGameControls(engine, camera, &pc1(), &pc2(), &match, false);
    match.playing = false;
    Steps(1);
    // Each set has two entries, enough for index 1 to be the one kept while index 0 is switched
    // off.
    ASSERT_EQ(parts.controls->moveButtons.size(), 2u);
    EXPECT_FALSE(parts.controls->moveButtons[0]->activeSelf());
    EXPECT_TRUE(parts.controls->moveButtons[1]->activeSelf());
    // Taken before the press, so that it can be compared with the tinted background afterwards.
    const float alpha = parts.move->leftButtonBG->color.a;
    Touches({T(100, 100)});
    EXPECT_EQ(pc1().move, -1.f);
    EXPECT_EQ(parts.move->leftButton->color.r, Color::RGB(128, 128, 128).r);
    EXPECT_EQ(parts.move->leftButtonBG->color.a, alpha);  // the look tints, it keeps the transparency
    Touches({T(1500, 300, TouchPhase::Began)});
    EXPECT_TRUE(pc1().GetJumpButtonDown());
    // The control sits on the split between its arrows.
    EXPECT_NEAR(camera.WorldToScreenPoint(parts.move->transform().position()).x, 0.2f * W, 0.5f);
}

}  // namespace
