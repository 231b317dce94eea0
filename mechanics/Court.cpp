/*
 * Builds the physical and drawn basketball court: the collision matrix, floor and walls, both
 * baskets with their sensor zones, and the drawn ball with its shadow. BuildCourt drives it all:
 * it sets gravity and layers, calls BuildSide once per end with a mirroring sign, and ends by
 * passing the match's hooks to the finished parts. Zones are told apart by tag and layer, so the
 * matrix decides whether a ball or a character's probe can set one off. Physical balls are made
 * separately by SpawnBall, which links each one to the drawn ball and to the hooks the court holds
 * at that moment.
 */
#include "mechanics/Court.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "sound/GameSounds.h"
#include "mechanics/Ball.h"
#include "mechanics/BallVisual.h"
#include "mechanics/BasketTrigger.h"
#include "mechanics/CourtLayout.h"
#include "mechanics/CourtRenderer.h"
#include "mechanics/Hoop.h"
#include "mechanics/HoopVisual.h"
#include "mechanics/OutOfBounds.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"

namespace corvana {

using namespace CourtLayout;
using namespace CourtLayers;

// ---------------------------------------------------------------- layers

void SetUpCourtLayers(PhysicsWorld& physics) {
    // The table below drives both the naming and the clearing loop. A layer left out of it keeps
    // whatever contacts it had before, so a new match layer has to be listed here as well as given
    // its allowed pairs.
    struct Named { int index; const char* name; };
    static constexpr Named kNames[] = {
        {kGroundIndex, kGround},       {kWallIndex, kWall},           {kBallIndex, kBall},
        {kAboveRimBallIndex, kAboveRimBall}, {kReadyToReboundIndex, kReadyToRebound},
        {kScoredBallIndex, kScoredBall}, {kRimIndex, kRim},            {kBackBoardIndex, kBackBoard},
        {kBallZoneIndex, kBallZone},   {kCourtZoneIndex, kCourtZone}, {kPlayerIndex, kPlayer},
        {kPlayerZoneIndex, kPlayerZone},
    };
    for (const Named& n : kNames) physics.SetLayerName(n.index, n.name);
    // Start from "nothing meets" among the match's layers, then allow what should.
    for (const Named& a : kNames)
        for (const Named& b : kNames) physics.SetLayersCollide(a.index, b.index, false);

    // The four ball layers differ only in their contact with the rim, so moving a ball from one to
    // another leaves floor, walls, board and zones working. No pair of ball layers is allowed, so
    // two balls pass through each other.
    const int balls[] = {kBallIndex, kAboveRimBallIndex, kReadyToReboundIndex, kScoredBallIndex};
    for (int b : balls) {
        physics.SetLayersCollide(b, kGroundIndex, true);
        physics.SetLayersCollide(b, kWallIndex, true);
        physics.SetLayersCollide(b, kBackBoardIndex, true);
        physics.SetLayersCollide(b, kBallZoneIndex, true);
        physics.SetLayersCollide(b, kPlayerZoneIndex, true);
        // A counted ball drops through the net without rattling the ring.
        physics.SetLayersCollide(b, kRimIndex, b != kScoredBallIndex);
    }
    // Characters stand on the floor and pass through each other and the ball;
    // their probes meet the ball, the court's zones and the other character's probes.
    physics.SetLayersCollide(kPlayerIndex, kGroundIndex, true);
    physics.SetLayersCollide(kPlayerIndex, kWallIndex, true);
    // Allowed pairs are named once, in one order, so the setting has to hold both ways round. This
    // one lets the dunk and under-hoop zones notice a character; the ball zones stay deaf to
    // characters.
    physics.SetLayersCollide(kPlayerZoneIndex, kCourtZoneIndex, true);
    physics.SetLayersCollide(kPlayerZoneIndex, kPlayerZoneIndex, true);
}

// One bit per layer index, for queries that should find a ball whatever state it is in. A further
// ball layer has to be added here and to the list in SetUpCourtLayers.
int BallLayersMask() {
    return (1 << kBallIndex) | (1 << kAboveRimBallIndex) | (1 << kReadyToReboundIndex) | (1 << kScoredBallIndex);
}
int GroundLayerMask() { return 1 << kGroundIndex; }

// ---------------------------------------------------------------- Court

GameObject& Court::SpawnBall(Vec2 at) {
    // The ball takes the hooks and the drawn ball from the court as they are now, so call this
    // after BuildCourt has set both.
    Engine& engine = gameObject().engine();
    GameObject& o = engine.CreateObject(Ball::OBJECT_NAME);
    o.SetTag(Ball::TAG);
    o.SetLayer(kBallIndex);
    o.transform().SetPosition(at);
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.SetMass(kBallMass);
    // Continuous collision: a fast ball could otherwise skip past the small rim edges or the board
    // between two physics steps.
    rb.SetBullet(true);
    auto& col = o.AddComponent<CircleCollider2D>(kBallRadius);
    col.SetFriction(kBallFriction);
    col.SetBounciness(kBallBounciness);
    auto& ball = o.AddComponent<Ball>();
    ball.hooks = hooks;
    // A court without a drawn ball still gets a working physical one.
    if (ikBallObject) ball.ballVisual = ikBallObject;
    ball.gameSounds = GameSounds::GetInstance();
    return o;
}

GameObject& Court::SpawnBallAtTemplate() { return SpawnBall(kBallTemplatePosition); }

// Copies the pointer into the rim, board and basket at both ends, skipping parts that are not
// built yet. Balls already in play are not reached; only those spawned later pick up the new
// value.
void Court::SetHooks(CourtHooks* h) {
    hooks = h;
    for (Side* s : {&right, &left}) {
        if (s->rim) s->rim->hooks = h;
        if (s->backBoard) s->backBoard->hooks = h;
        if (s->basket) s->basket->gameController = h;
    }
}

Court* Court::Find(Engine& engine) { return engine.FindObjectOfType<Court>(); }

// ---------------------------------------------------------------- building

namespace {

// A sensor box. The final true makes it a trigger, which reports overlaps without pushing
// anything. The centre is a world position, not an offset from the parent.
GameObject& Zone(Engine& e, GameObject* parent, const char* name, const char* tag, int layer, Vec2 centre,
                 Vec2 size) {
    GameObject& o = e.CreateObject(name, parent);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.transform().SetPosition(centre);
    o.AddComponent<BoxCollider2D>(size, Vec2{}, true);
    return o;
}

GameObject& Solid(Engine& e, GameObject* parent, const char* name, const char* tag, int layer, Vec2 centre,
                  Vec2 size, float friction) {
    GameObject& o = e.CreateObject(name, parent);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.transform().SetPosition(centre);
    auto& c = o.AddComponent<BoxCollider2D>(size);
    c.SetFriction(friction);
    return o;
}

// One basket. s is +1 for the hoop on the right (player 1's), -1 for the left.
Court::Side BuildSide(Engine& e, GameObject& root, float s) {
    // Offsets are written for the right-hand hoop, with positive x pointing from the ring toward
    // the board. The at helper mirrors x and adds the ring's position: an offset of 0.5 lands 0.5
    // to the right of the right ring and 0.5 to the left of the left one.
    Court::Side side;
    const bool enemy = s < 0;
    const Vec2 ring{s * kHoop.x, kHoop.y};
    auto at = [&](Vec2 offset) { return Vec2{ring.x + s * offset.x, ring.y + offset.y}; };

    GameObject& hoop = e.CreateObject(enemy ? "EnemyHoop" : "Hoop", &root);
    hoop.SetTag("Hoop");
    hoop.transform().SetPosition(ring);
    side.hoop = &hoop;

    GameObject& target = e.CreateObject("ShootTarget", &hoop);
    target.transform().SetPosition(at(kShootTargetOffset));
    side.shootTarget = &target;

    // The drawn hoop pivots where the ring meets the backboard.
    GameObject& anchor = e.CreateObject("HoopVisualAnchor", &hoop);
    anchor.transform().SetPosition(at({kBackboardFrontX, 0}));
    side.anchor = &anchor.AddComponent<HoopVisualAnchor>();
    side.anchor->isEnemy = enemy;
    GameObject& visualObj = e.CreateObject("HoopVisual", &anchor);
    visualObj.transform().SetPosition(ring);
    side.visual = &visualObj.AddComponent<HoopVisual>();
    side.visual->side = s;
    side.visual->SetSortingLayerName("Hoop");
    GameObject& netObj = e.CreateObject("Net", &visualObj);
    netObj.transform().SetPosition(ring);
    side.net = &netObj.AddComponent<Net>();
    side.net->anim = &netObj.AddComponent<Animator>();
    GameObject& starsObj = e.CreateObject("StarParticles", &hoop);
    starsObj.transform().SetPosition(ring);
    side.stars = &starsObj.AddComponent<Animator>();
    // Drawn on a later sorting layer than the ball, while HoopVisual is on an earlier one, so a
    // ball in the ring appears between its back and front.
    side.front = &netObj.AddComponent<HoopFrontRenderer>();
    side.front->side = s;
    side.front->net = side.net;
    side.front->stars = side.stars;
    side.front->SetSortingLayerName("HoopFront");

    // Rim: the two edges of the ring seen from the side.
    GameObject& rim = e.CreateObject("Rim", &hoop);
    rim.SetTag("Rim");
    rim.SetLayer(kRimIndex);
    rim.transform().SetPosition(ring);
    // These offsets are local to the rim and symmetric about the ring, so they need no mirroring.
    for (float dx : {-kRimHalfWidth, kRimHalfWidth}) {
        auto& edge = rim.AddComponent<CircleCollider2D>(kRimEdgeRadius, Vec2{dx, 0});
        edge.SetFriction(kRimFriction);
        edge.SetBounciness(kRimBounciness);
    }
    side.rim = &rim.AddComponent<Hoop>();
    side.rim->hoopVisual = side.visual;
    {
        // The gap between the ring and the board is narrower than the ball;
        // the bracket's slope keeps a ball from wedging in it.
        const Vec2 low{kRimHalfWidth, kRimEdgeRadius}, high{kBackboardFrontX, kBracketTopAboveRim};
        const Vec2 d = high - low;
        GameObject& bracket = e.CreateObject("RimBracket", &rim);
        bracket.SetTag("Rim");
        bracket.SetLayer(kRimIndex);
        bracket.transform().SetPosition(at((low + high) * 0.5f));
        // The box is centred midway between the two end points and turned to lie along the line
        // joining them. Mirroring flips the sign of the angle: equal rise and run give 45 degrees
        // on the right and -45 on the left. The constant turns radians into degrees.
        bracket.transform().SetRotation(s * std::atan2(d.y, d.x) * 57.2957795f);
        auto& slope = bracket.AddComponent<BoxCollider2D>(Vec2{d.Length(), kBracketThickness});
        slope.SetFriction(kRimFriction);
        slope.SetBounciness(kRimBounciness * 0.5f);
    }

    // Adding half the thickness puts the board's front face exactly at kBackboardFrontX.
    // Vertically it runs from kBackboardBelowRim under the ring to kBackboardAboveRim over it:
    // with 1.0 above and 0.2 below, the height is 1.2 and the centre 0.4 up.
    GameObject& board = Solid(e, &hoop, "BackBoard", "BackBoard", kBackBoardIndex,
                              at({kBackboardFrontX + kBackboardThickness / 2, (kBackboardAboveRim - kBackboardBelowRim) / 2}),
                              {kBackboardThickness, kBackboardAboveRim + kBackboardBelowRim}, 0.3f);
    side.backBoard = &board.AddComponent<BackBoard>();
    side.backBoard->hoopVisual = side.visual;

    Zone(e, &hoop, "AboveRim", "AboveRim", kBallZoneIndex, at(kAboveRimOffset), kAboveRimSize);
    Zone(e, &hoop, "DirectlyAboveCylinder", "DirectlyAboveCylinder", kBallZoneIndex, at(kCylinderOffset),
         kCylinderSize);
    {
        // These bounds are relative to the ring because at adds its position back. The zone starts
        // at the board's rear face and runs one unit past the wall's inner face, leaving no gap
        // beside the wall.
        float x0 = kBackboardFrontX + kBackboardThickness, x1 = kWallX - kHoop.x + 1;
        float y0 = kFloorTopY - kHoop.y, y1 = kBehindBackBoardTop - kHoop.y;
        Zone(e, &hoop, "BehindBackBoard", "BehindBackBoard", kBallZoneIndex, at({(x0 + x1) / 2, (y0 + y1) / 2}),
             {x1 - x0, y1 - y0});
    }
    GameObject& basketObj =
        Zone(e, &hoop, "BasketTrigger", "Basket", kBallZoneIndex, at(kBasketOffset), kBasketSize);
    side.basket = &basketObj.AddComponent<BasketTrigger>();
    side.basket->isEnemyBasket = enemy;
    side.basket->hoopVisual = side.visual;
    side.basket->starParticles = side.stars;

    // On the court-zone layer, so characters' probes set it off and balls do not.
    Zone(e, &hoop, "DunkTrigger", "DunkTrigger", kCourtZoneIndex, at(kDunkTriggerOffset), kDunkTriggerSize);
    {
        // These bounds are world values, so they are mirrored by s directly; at would add the
        // ring's position a second time.
        float x0 = kUnderHoopFromX, x1 = kCourtEndX;
        Zone(e, &hoop, "UnderHoop", "UnderHoop", kCourtZoneIndex,
             {s * (x0 + x1) / 2, kFloorTopY + kUnderHoopHeight / 2}, {x1 - x0, kUnderHoopHeight});
    }

    // Net zones: forward (court side), middle and back thirds, and the two rim edges.
    const float third = 2 * kRimHalfWidth / 3;
    // The thirds tile the ring's opening without gaps: with a half width of 0.3 they cover -0.3 to
    // -0.1, -0.1 to 0.1 and 0.1 to 0.3. Mirroring keeps the forward third on the court side at
    // both ends.
    const float netY = kNetZoneTop - kNetZoneHeight / 2;
    struct NetZone { const char* name; float x; float w; float y; float h; int kind; };
    const NetZone zones[] = {
        {"NetForward", -third, third, netY, kNetZoneHeight, 0},
        {"NetMiddle", 0, third, netY, kNetZoneHeight, 1},
        {"NetBack", third, third, netY, kNetZoneHeight, 2},
        {"NetRimFront", -kRimHalfWidth, 0.2f, 0, kNetRimZoneHeight, 3},
        {"NetRimBack", kRimHalfWidth, 0.2f, 0, kNetRimZoneHeight, 3},
    };
    for (const NetZone& z : zones) {
        GameObject& o = Zone(e, &hoop, z.name, "NetTrigger", kBallZoneIndex, at({z.x, z.y}), {z.w, z.h});
        auto& t = o.AddComponent<NetTrigger>();
        t.net = side.net;
        // Exactly one of the four flags is true for each zone; the two rim edges share kind 3.
        t.isForward = z.kind == 0;
        t.isMiddle = z.kind == 1;
        t.isBack = z.kind == 2;
        t.isRim = z.kind == 3;
    }

    {
        float x0 = kOutOfBoundsFromX, x1 = kWallX;
        GameObject& o = Zone(e, &root, enemy ? "OutOfBoundsLeft" : "OutOfBoundsRight", "OutOfBounds",
                             kBallZoneIndex, {s * (x0 + x1) / 2, kFloorTopY + kOutOfBoundsHeight / 2},
                             {x1 - x0, kOutOfBoundsHeight});
        side.outOfBounds = &o.AddComponent<OutOfBounds>();
        side.outOfBounds->isEnemy = enemy;
    }
    return side;
}

}  // namespace

Court& BuildCourt(Engine& engine, CourtHooks* hooks) {
    engine.physics().SetGravity({0, kGravityY});
    SetUpCourtLayers(engine.physics());
    // Listed from back to front; the order decides what covers what.
    SortingLayers::Define({"Default", "Background", "Court", "Shadow", "Hoop", "Player2", "Player", "Ball",
                           "HoopFront", "Effects"});

    GameObject& root = engine.CreateObject("Court");
    Court& court = root.AddComponent<Court>();
    auto& floorArt = root.AddComponent<CourtRenderer>();
    floorArt.SetSortingLayerName("Background");

    // The floor's top face is at kFloorTopY, and it extends past the outer faces of both walls, so
    // the corners are closed.
    court.ground = &Solid(engine, &root, "Ground", "Ground", kGroundIndex,
                          {0, kFloorTopY - kFloorThickness / 2}, {2 * kWallX + 2, kFloorThickness}, 0.6f);
    for (float s : {-1.f, 1.f})
        Solid(engine, &root, s < 0 ? "WallLeft" : "WallRight", "Wall", kWallIndex,
              {s * (kWallX + 0.25f), kFloorTopY + kWallHeight / 2}, {0.5f, kWallHeight}, 0.2f);

    court.right = BuildSide(engine, root, 1);
    court.left = BuildSide(engine, root, -1);

    // The drawn ball, its pattern and its shadow.
    GameObject& ik = engine.CreateObject("IkBall");
    ik.transform().SetPosition(kBallTemplatePosition);
    court.ikBallObject = &ik;
    auto& ballArt = ik.AddComponent<SpriteRenderer>();
    ballArt.sprite = BallSprites::Plain();
    ballArt.color = Color::RGB(236, 112, 40);
    ballArt.SetSortingLayerName("Player");
    GameObject& fillObj = engine.CreateObject("BallFill", &ik);
    auto& fillArt = fillObj.AddComponent<SpriteRenderer>();
    fillArt.sprite = BallSprites::Fills().front();
    fillArt.SetSortingLayerName("Player");
    // Ball and pattern share a sorting layer, so the higher order keeps the pattern on top.
    fillArt.sortingOrder = 1;
    court.ballVisual = &ik.AddComponent<BallVisual>();
    court.ballVisual->ball = &ballArt;
    court.ballVisual->ballFill = &fillArt;
    court.ballVisual->ballBlocked = BallSprites::Blocked();
    // The resting look is copied from the renderers, so their sprites and colour must be set
    // before this.
    court.ballVisual->nonFlickeringColor = ballArt.color;
    court.ballVisual->nonFlickeringSprite = ballArt.sprite;
    court.ballVisual->nonFlickeringFillSprite = fillArt.sprite;
    court.ikBall = &ik.AddComponent<IkBall>();

    GameObject& shadowObj = engine.CreateObject("BallShadow", &root);
    shadowObj.transform().SetPosition({kBallTemplatePosition.x, kFloorTopY + 0.02f});
    auto& shadowArt = shadowObj.AddComponent<ShapeRenderer>();
    shadowArt.shape = Shape::Ellipse;
    shadowArt.size = {0.5f, 0.12f};
    shadowArt.color = Color{0, 0, 0, 0.28f};
    shadowArt.SetSortingLayerName("Shadow");
    court.ballShadow = &shadowObj.AddComponent<Shadow>();
    court.ballShadow->parentTrans = ik;
    court.ballShadow->adjustSizeByY = true;
    court.ballShadow->adjustSizeByMult = 0.05f;

    // Comes last because it only reaches parts that already exist; run before the sides are built,
    // it would leave rims, boards and baskets without hooks.
    court.SetHooks(hooks);
    return court;
}

}  // namespace corvana
