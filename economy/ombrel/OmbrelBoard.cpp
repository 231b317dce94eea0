/*
 * Builds the Ombrel board in code: frame, walls, pegs, bumpers, dividers, prize slots and ball,
 * and returns pointers to the parts its caller needs. Positions and sizes come from
 * OmbrelBoardLayout, which the colliders and the drawing functions share, so what is seen matches
 * what the ball hits. The prize holder is made before the slot triggers and the ball because both
 * are given its address. The ball is left kinematic and still; it swings only after Ombrel::Reset
 * and falls after Drop.
 */
#include "economy/ombrel/OmbrelBoard.h"

#include <cmath>
#include <string>

#include "economy/ombrel/Ombrel.h"
#include "economy/ombrel/OmbrelTrail.h"
#include "economy/ombrel/Peg.h"
#include "economy/ombrel/PrizeSlotHolder.h"
#include "economy/ombrel/PrizeSlotTrigger.h"
#include "economy/ombrel/PrizeSlotUIHolder.h"
#include "economy/ombrel/ShakeEffect.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"
#include "theme/Icons.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using L = OmbrelBoardLayout;

// The board's colours, from the game's palette.
constexpr Color kFrame = theme::kPanelRaised;
constexpr Color kFrameRim = theme::kXp;
constexpr Color kBoardFace = Color::RGB(0x12, 0x1D, 0x36);
constexpr Color kBoardFaceTop = theme::kPanel;
constexpr Color kSlotFace = theme::kPanelBorder;
constexpr Color kPegRest = theme::kTextSecondary;
constexpr Color kPegFlash = theme::kText;
constexpr Color kPegWarm = theme::kGold;
constexpr Color kPegCool = theme::kXp;
constexpr Color kDividerRest = theme::kSecondary;
constexpr Color kBall = theme::kPrimary;
constexpr Color kBallSeam = Color::RGB(0x5A, 0x24, 0x05);
constexpr Color kCashPlate = theme::kCash;
constexpr Color kGoldPlate = theme::kGold;
constexpr Color kBagPlate = theme::kDanger;
constexpr Color kDarkText = theme::kBackdropBottom;

// Draw order of the board's pictures.
constexpr int kOrderBoard = -40, kOrderPegs = 5, kOrderTrail = 18, kOrderBall = 20, kOrderFrame = 25;

// Makes a wall or the floor. The ground tag is what lets Ombrel play its bounce sounds on it.
GameObject& Solid(Engine& engine, GameObject& parent, const char* name, Vec2 centre, Vec2 size) {
    GameObject& o = engine.CreateObject(name, &parent);
    o.SetTag(Ombrel::GROUND_TAG);
    o.transform().SetPosition(centre);
    auto& col = o.AddComponent<BoxCollider2D>(size);
    col.SetBounciness(L::kPegBounciness);
    col.SetFriction(0.1f);
    auto& r = o.AddComponent<ShapeRenderer>();
    r.shape = Shape::RoundedRect;
    r.size = size;
    // Nearly half the shorter side, so the ends look almost round: 0.4 x 10 gives a radius of
    // 0.18. The collider keeps its square corners.
    r.cornerRadius = std::min(size.x, size.y) * 0.45f;
    r.color = kFrame;
    r.outlineColor = kFrameRim.WithAlpha(0.55f);
    // Drawn above the ball and its trail, so the walls cover whatever overlaps them.
    r.outlineWidth = 0.03f;
    r.sortingOrder = kOrderFrame;
    return o;
}

// A round peg: a soft glow, the lit disc and a glint.
void DrawRoundPeg(Painter& p, const ShapeRenderer& r) {
    const float rad = L::kPegRadius;
    // The glow reaches past the collider, whose radius is rad, so the ball seems to touch the peg
    // slightly inside its light.
    p.FillCircle({0, 0}, rad * 2.1f, r.Tinted(Colors::White.WithAlpha(0.16f)));
    p.FillCircle({0, 0}, rad * 1.15f, r.Tinted(Colors::White));
    // Not tinted, so the glint stays white while the peg changes colour.
    p.FillCircle({-rad * 0.35f, rad * 0.35f}, rad * 0.38f, Color{1, 1, 1, 0.8f});
}

// The collider sits on the peg and the picture on a child. The shake effect targets only the
// child, so a hit can move the picture without moving what the ball bounces on.
Peg& MakePeg(Engine& engine, GameObject& parent, Vec2 at) {
    GameObject& o = engine.CreateObject("Peg", &parent);
    o.SetTag(Ombrel::GROUND_TAG);
    o.transform().SetPosition(at);
    auto& col = o.AddComponent<CircleCollider2D>(L::kPegRadius);
    col.SetBounciness(L::kPegBounciness);
    col.SetFriction(0);
    GameObject& visual = engine.CreateObject("PegVisual", &o);
    auto& r = visual.AddComponent<ShapeRenderer>();
    r.shape = Shape::Custom;
    r.draw = DrawRoundPeg;
    r.color = kPegRest;
    r.sortingOrder = kOrderPegs;
    auto& shake = o.AddComponent<ShakeEffect>();
    shake.target = &visual;
    Peg& peg = o.AddComponent<Peg>();
    peg.hitColor1 = kPegFlash;
    peg.hitColor2 = kPegWarm;
    peg.hitColor3 = kPegCool;
    return peg;
}

// The long pegs between the slots: a bar with a round cap, so nothing rests on it.
Peg& MakeDivider(Engine& engine, GameObject& parent, float x) {
    // The bar runs from the floor to kDividerTopY, so its centre lies h / 2 above the floor.
    const float h = L::kDividerTopY - L::kFloorY;
    GameObject& o = engine.CreateObject("Divider", &parent);
    o.SetTag(Ombrel::GROUND_TAG);
    o.transform().SetPosition({x, L::kFloorY + h / 2});
    auto& bar = o.AddComponent<BoxCollider2D>(Vec2{L::kDividerWidth, h});
    bar.SetBounciness(L::kPegBounciness);
    // The circle's centre is on the bar's top edge, so its upper half stands above the bar by half
    // the divider's width.
    auto& cap = o.AddComponent<CircleCollider2D>(L::kDividerWidth / 2, Vec2{0, h / 2});
    cap.SetBounciness(L::kPegBounciness);
    GameObject& visual = engine.CreateObject("DividerVisual", &o);
    auto& r = visual.AddComponent<ShapeRenderer>();
    r.shape = Shape::RoundedRect;
    r.size = {L::kDividerWidth, h + L::kDividerWidth};
    r.offset = {0, L::kDividerWidth / 4};
    r.cornerRadius = L::kDividerWidth / 2;
    r.color = kDividerRest;
    r.sortingOrder = kOrderPegs;
    auto& shake = o.AddComponent<ShakeEffect>();
    shake.target = &visual;
    Peg& peg = o.AddComponent<Peg>();
    // Marks the divider as a long peg; the round pegs and the bumpers leave this at its default.
    peg.isLong = true;
    peg.hitColor1 = kPegFlash;
    peg.hitColor2 = kPegWarm;
    peg.hitColor3 = kPegCool;
    return peg;
}

// A wedge on the wall where a row has no peg near it: a square turned 45
// degrees, half sunk in the wall, so a ball sliding down the wall is sent
// back among the pegs instead of falling straight to the end slot.
Peg& MakeWallBumper(Engine& engine, GameObject& parent, float side, float y) {
    // Half the diagonal of a square with side a is a / sqrt(2), which is kBumperDepth. A depth of
    // 0.3 gives a side of about 0.42 and a corner that reaches exactly 0.3 into the board.
    const float a = L::kBumperDepth * std::sqrt(2.f);
    GameObject& o = engine.CreateObject("WallBumper", &parent);
    o.SetTag(Ombrel::GROUND_TAG);
    // The centre lies on the wall's inner face, so one corner points into the board and the
    // opposite one is buried.
    o.transform().SetPosition({side * L::kHalfWidth, y});
    o.transform().SetRotation(45);
    auto& col = o.AddComponent<BoxCollider2D>(Vec2{a, a});
    col.SetBounciness(L::kPegBounciness);
    col.SetFriction(0);
    // Only the half inside the board shows: a wedge pointing in from the wall.
    GameObject& visual = engine.CreateObject("WallBumperVisual", &o);
    // Undoes the parent's 45 degrees, so the points below can be given in upright board
    // directions.
    visual.transform().SetLocalRotation(-45);
    auto& r = visual.AddComponent<ShapeRenderer>();
    r.shape = Shape::Polygon;
    const float d = L::kBumperDepth;
    // -side turns the tip inward: on the right wall (side = 1) it lies at -d, on the left wall at
    // +d.
    r.points = {{0, d}, {-side * d, 0}, {0, -d}};
    r.color = kPegRest;
    r.sortingOrder = kOrderPegs;
    auto& shake = o.AddComponent<ShakeEffect>();
    shake.target = &visual;
    Peg& peg = o.AddComponent<Peg>();
    peg.hitColor1 = kPegFlash;
    peg.hitColor2 = kPegWarm;
    peg.hitColor3 = kPegCool;
    return peg;
}

void DrawBall(Painter& p, const ShapeRenderer& r) {
    const float rad = L::kBallRadius;
    // The shadow is drawn first and shifted right and down, so the disc hides all but its edge.
    p.FillCircle({0.02f, -0.03f}, rad, Color{0, 0, 0, 0.3f});
    p.FillCircle({0, 0}, rad, r.Tinted(kBall));
    const float w = rad * 0.1f;
    const Color seam = r.Tinted(kBallSeam);
    p.DrawLine({-rad, 0}, {rad, 0}, seam, w);
    p.DrawLine({0, -rad}, {0, rad}, seam, w);
    p.StrokeEllipse({-rad * 0.95f, 0}, {rad * 0.55f, rad * 0.85f}, seam, w);
    p.StrokeEllipse({rad * 0.95f, 0}, {rad * 0.55f, rad * 0.85f}, seam, w);
    p.StrokeCircle({0, 0}, rad, seam, w);
    p.FillCircle({-rad * 0.4f, rad * 0.4f}, rad * 0.22f, Color{1, 1, 1, 0.35f});
}

void DrawBoardFace(Painter& p, const ShapeRenderer&) {
    const Rect face{-L::kHalfWidth, L::kFloorY, 2 * L::kHalfWidth, L::kWallTopY - L::kFloorY};
    p.FillGradientRect(face, kBoardFace, kBoardFaceTop);
    // Faint guide lines down the slot columns make the board read as a grid.
    for (int i = 0; i <= L::kNumSlots; ++i) {
        const float x = -L::kHalfWidth + static_cast<float>(i) * L::kSlotWidth;
        p.DrawLine({x, L::kDividerTopY}, {x, L::kWallTopY}, Color{1, 1, 1, 0.035f}, 0.02f);
    }
    // Reaches 0.05 above the dividers' top line and is painted last, so it covers the lower ends
    // of the guide lines.
    const Rect slots{-L::kHalfWidth, L::kFloorY, 2 * L::kHalfWidth, L::kDividerTopY - L::kFloorY + 0.05f};
    p.FillRect(slots, kSlotFace);
}

void DrawFrameShadow(Painter& p, const ShapeRenderer&) {
    const Rect frame{L::kFrameLeft, L::kFrameBottom, L::kFrameRight - L::kFrameLeft, L::kFrameTop - L::kFrameBottom};
    // Up is positive here, so subtracting from y moves the shadow down. It must come before the
    // frame, which covers most of it.
    p.FillRoundedRect({frame.x + 0.08f, frame.y - 0.08f, frame.w, frame.h}, 0.3f, Color{0, 0, 0, 0.35f});
    p.FillRoundedRect(frame, 0.3f, kFrame);
    p.StrokeRoundedRect(frame, 0.3f, kFrameRim.WithAlpha(0.6f), 0.04f);
}

// Builds the look of one prize type. While flickering, the plate turns white and the label dark,
// so the text stays readable on it.
PrizeSlotUITemplate Plate(Color bg, Color text, theme::Icon icon) {
    PrizeSlotUITemplate t;
    // icon is captured by value because the function is kept and called after Plate has returned.
    t.drawIcon = [icon](Painter& p, const Rect& r, float alpha) { theme::DrawIcon(p, icon, r, alpha); };
    t.bgColor = bg;
    t.labelColor = text;
    t.bgFlickerColor = Colors::White;
    t.labelFlickerColor = kDarkText;
    return t;
}

}  // namespace

// Pegs of one row from left to right, with row 0 at kTopPegRowY. Rows alternate between slot
// centres and slot borders, so a ball that passes between two pegs meets one in the next row.
std::vector<Vec2> OmbrelBoardLayout::PegRow(int row) {
    std::vector<Vec2> out;
    const float y = kTopPegRowY - static_cast<float>(row) * kPegRowSpacing;
    // Counted from the bottom, so the lowest row is over the slot centres whatever the number of
    // rows. With 10 rows, row 9 gives 0 and is over the slots, and row 8 gives 1 and is not.
    const bool overSlots = (kNumPegRows - 1 - row) % 2 == 0;
    if (overSlots)
        for (int k = 1; k < kNumSlots - 1; ++k) out.push_back({SlotCentreX(k), y});
    else
        for (int j = 1; j < kNumSlots; ++j) out.push_back({SlotCentreX(j) - kSlotWidth / 2, y});
    // With 7 slots a row over the centres has 5 pegs, as the two end slots get none, and a row
    // over the borders has 6.
    return out;
}

OmbrelBoardParts BuildOmbrelBoard(Engine& engine, OmbrelBoardHooks* hooks) {
    OmbrelBoardParts parts;
    GameObject& root = engine.CreateObject("OmbrelBoard");
    parts.root = &root;

    // The frame and the face need different sorting orders, so each has its own renderer; the
    // frame is one step lower and stays behind the face.
    auto& frame = root.AddComponent<ShapeRenderer>();
    frame.shape = Shape::Custom;
    frame.draw = DrawFrameShadow;
    frame.sortingOrder = kOrderBoard - 1;
    GameObject& faceObj = engine.CreateObject("BoardFace", &root);
    auto& face = faceObj.AddComponent<ShapeRenderer>();
    face.shape = Shape::Custom;
    face.draw = DrawBoardFace;
    face.sortingOrder = kOrderBoard;

    // The extra thickness takes the walls down beside the floor, which closes the corners. Their
    // tops end at kWallTopY.
    const float wallH = L::kWallTopY - L::kFloorY + L::kWallThickness;
    // Half a thickness outward puts the inner faces exactly at kHalfWidth, where the playing area
    // ends.
    const float wallX = L::kHalfWidth + L::kWallThickness / 2;
    const float wallY = L::kFloorY - L::kWallThickness + wallH / 2;
    Solid(engine, root, "LeftWall", {-wallX, wallY}, {L::kWallThickness, wallH});
    Solid(engine, root, "RightWall", {wallX, wallY}, {L::kWallThickness, wallH});
    // The top face is at kFloorY, and the width also covers the space below both walls.
    Solid(engine, root, "Floor", {0, L::kFloorY - L::kWallThickness / 2},
          {2 * L::kHalfWidth + 2 * L::kWallThickness, L::kWallThickness});

    // parts.pegs is filled in a fixed order: the round pegs row by row, then the bumpers with the
    // left one of each row first, then the dividers from left to right.
    for (int row = 0; row < L::kNumPegRows; ++row)
        for (Vec2 at : OmbrelBoardLayout::PegRow(row)) parts.pegs.push_back(&MakePeg(engine, root, at));
    for (int row : L::kBumperRows)
        for (float side : {-1.f, 1.f})
            parts.pegs.push_back(&MakeWallBumper(engine, root, side, L::kTopPegRowY - row * L::kPegRowSpacing));
    // Starts at 1 because dividers stand only between slots; the walls close the outer sides of
    // the first and last.
    for (int j = 1; j < L::kNumSlots; ++j)
        parts.pegs.push_back(&MakeDivider(engine, root, L::SlotCentreX(j) - L::kSlotWidth / 2));

    GameObject& holderObj = engine.CreateObject("PrizeSlotHolder", &root);
    auto& ui = holderObj.AddComponent<PrizeSlotUIHolder>();
    auto& holder = holderObj.AddComponent<PrizeSlotHolder>();
    // The holder is given a pointer, so hooks has to stay alive for as long as the board may
    // report to it.
    holder.gameController = hooks;
    holder.prizeSlotHolderUI = &ui;
    // The templates are indexed by the slot type's numeric value, so a new type needs its own
    // entry here.
    ui.templates[static_cast<int>(PrizeSlot::SlotType::CashPrize)] = Plate(kCashPlate, Colors::White, theme::Icon::Cash);
    ui.templates[static_cast<int>(PrizeSlot::SlotType::GoldPrize)] = Plate(kGoldPlate, kDarkText, theme::Icon::Gold);
    ui.templates[static_cast<int>(PrizeSlot::SlotType::BagPrize)] = Plate(kBagPlate, Colors::White, theme::Icon::Bag);
    for (int i = 0; i < L::kNumSlots; ++i) {
        const float x = L::SlotCentreX(i);
        GameObject& anchor = engine.CreateObject("Slot" + std::to_string(i), &holderObj);
        anchor.transform().SetPosition({x, L::kFloorY + (L::kDividerTopY - L::kFloorY) / 2 - 0.02f});
        // Pushed in slot order, so slots[i] and the trigger with slotNum i belong to the same
        // slot. Changing one order alone would show a prize in a different place from where it is
        // won.
        ui.slots.push_back(&anchor);
        GameObject& zone = engine.CreateObject("SlotTrigger" + std::to_string(i), &holderObj);
        // Half the height above the floor puts the zone's lower edge on the floor.
        zone.transform().SetPosition({x, L::kFloorY + L::kTriggerHeight / 2});
        // Narrower than the slot by a divider's width on both sides, so neighbouring zones never
        // touch and a ball on top of a divider is not counted for two slots.
        zone.AddComponent<BoxCollider2D>(Vec2{L::kSlotWidth - 2 * L::kDividerWidth, L::kTriggerHeight}, Vec2{}, true);
        auto& trigger = zone.AddComponent<PrizeSlotTrigger>();
        trigger.prizeSlotHolder = &holder;
        trigger.slotNum = i;
    }
    parts.prizeSlotHolder = &holder;
    parts.prizeSlotUIHolder = &ui;

    // The ball is not created under root, so code that moves or removes the board has to handle
    // the ball as well.
    GameObject& ballObj = engine.CreateObject("Ombrel");
    ballObj.SetTag(Ombrel::TAG);
    ballObj.transform().SetPosition(L::kBallStart);
    auto& body = ballObj.AddComponent<Rigidbody2D>();
    // Keeps gravity from pulling the ball down before Drop makes the body dynamic.
    body.SetBodyType(BodyType::Kinematic);
    body.SetMass(L::kBallMass);
    // Bullet mode is meant for small, fast bodies, which could otherwise pass a thin obstacle
    // between two physics steps.
    body.SetBullet(true);
    auto& col = ballObj.AddComponent<CircleCollider2D>(L::kBallRadius);
    col.SetBounciness(L::kBallBounciness);
    col.SetFriction(L::kBallFriction);
    auto& trail = ballObj.AddComponent<OmbrelTrail>();
    trail.radius = L::kBallRadius;
    trail.tint = kBall;
    trail.sortingOrder = kOrderTrail;
    auto& look = ballObj.AddComponent<ShapeRenderer>();
    look.shape = Shape::Custom;
    look.draw = DrawBall;
    look.sortingOrder = kOrderBall;
    // Added after the Rigidbody2D, which Ombrel looks up in Awake and keeps.
    Ombrel& ball = ballObj.AddComponent<Ombrel>();
    ball.trailRenderer = &trail;
    ball.prizeSlotHolder = &holder;
    // Serves as the place Reset returns to and as the middle toward which a stuck ball is pushed,
    // so kBallStart has to be centred between the walls.
    ball.hoverCentre = L::kBallStart;
    ball.hoverHalfWidth = L::kHoverHalfWidth;
    ball.hoverPeriod = L::kHoverPeriod;
    parts.ball = &ball;
    return parts;
}

}  // namespace corvana
