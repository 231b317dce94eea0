/*
 * Builds a whole character as a tree of objects under one root and returns pointers to its parts.
 * Small helpers create child objects, trigger zones and the energy bar; the main builder then adds
 * the components and connects them. Shooter, controller and dunk probe refer to one another, so
 * the back links are set only once the controller exists. A second step, run after both characters
 * are built, makes them opponents.
 */
#include "mechanics/Character.h"

#include "mechanics/CourtLayout.h"
#include "mechanics/Dunker.h"
#include "mechanics/PlayerController.h"
#include "mechanics/Shooter.h"
#include "mechanics/ShotBlocker.h"
#include "mechanics/SprintBar.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Physics.h"

namespace corvana {

namespace {

// NameToLayer reports an unknown name as a negative number; turning that into 0 keeps the result
// usable as a layer index.
int LayerOrDefault(Engine& engine, const char* name) {
    int layer = engine.physics().NameToLayer(name);
    return layer >= 0 ? layer : 0;
}

// The position is local to the parent, so the child follows the parent's movement and scale.
GameObject& Child(Engine& engine, GameObject& parent, const char* name, Vec2 at, int layer = 0) {
    GameObject& o = engine.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    o.SetLayer(layer);
    return o;
}

// The collider's last argument makes it a trigger: it reports overlaps without pushing bodies. It
// is centred on the object, so the position passed in is the middle of the zone.
GameObject& Zone(Engine& engine, GameObject& parent, const char* name, const char* tag, Vec2 at, Vec2 size,
                 int layer) {
    GameObject& o = Child(engine, parent, name, at, layer);
    o.SetTag(tag);
    o.AddComponent<BoxCollider2D>(size, Vec2{}, true);
    return o;
}

// The bar's objects are drawn on the "UI" sorting layer, with fill and edge at order 1 so that
// they cover the dark backing.
SprintBar& MakeSprintBar(Engine& engine, GameObject& parent, bool isOpponent, MatchHooks* match) {
    using namespace CharacterGeometry;
    GameObject& barObj = Child(engine, parent, "SprintBar", kSprintBar);
    auto& back = barObj.AddComponent<ShapeRenderer>();
    back.shape = Shape::RoundedRect;
    // The backing is 0.04 larger in each direction, 0.74 by 0.13 against a fill of 0.7 by 0.09,
    // which leaves a 0.02 rim on every side.
    back.size = kSprintBarSize + Vec2{0.04f, 0.04f};
    back.cornerRadius = 0.03f;
    back.color = Color::RGB(20, 20, 20, 200);
    back.SetSortingLayerName("UI");

    // The fill scales along x from its left edge.
    GameObject& fillObj = Child(engine, barObj, "Fill", {-kSprintBarSize.x / 2, 0});
    auto& fill = fillObj.AddComponent<ShapeRenderer>();
    fill.size = kSprintBarSize;
    // Half the width cancels the object's shift to the left: -0.35 + 0.35 puts the centre of a
    // full fill at 0, so it spans -0.35 to 0.35 while its pivot stays on the left end.
    fill.offset = {kSprintBarSize.x / 2, 0};
    fill.SetSortingLayerName("UI");
    fill.sortingOrder = 1;
    // The round cap hangs from the bar and not from the fill, so scaling the fill along x does not
    // squash the circle.
    GameObject& edgeObj = Child(engine, barObj, "LeftEdge", {-kSprintBarSize.x / 2 - 0.01f, 0});
    auto& edge = edgeObj.AddComponent<ShapeRenderer>();
    edge.shape = Shape::Circle;
    edge.size = {kSprintBarSize.y, kSprintBarSize.y};
    edge.SetSortingLayerName("UI");
    edge.sortingOrder = 1;

    auto& bar = barObj.AddComponent<SprintBar>();
    bar.isOpponent = isOpponent;
    bar.fill = &fillObj;
    bar.fillRenderer = &fill;
    bar.leftEdgeFillRenderer = &edge;
    bar.gameController = match;
    return bar;
}

}  // namespace

// The order matters: body, collider and animator come first, then the child objects, then the
// shooter, and the controller only when everything it points to exists. Hoop, aim point and match
// are passed on as given, null included.
CharacterParts MakeCharacter(Engine& engine, const CharacterSetup& setup) {
    using namespace CharacterGeometry;
    const int playerLayer = LayerOrDefault(engine, CourtLayers::kPlayer);
    const int zoneLayer = LayerOrDefault(engine, CourtLayers::kPlayerZone);

    CharacterParts parts;
    GameObject& root = engine.CreateObject(setup.name);
    parts.root = &root;
    root.SetTag("Player");
    root.SetLayer(playerLayer);
    root.transform().SetPosition({setup.startPosX, CourtLayout::kStartPosY});

    // Components that others look up on the body come first, so they are
    // there when the controller starts.
    auto& body = root.AddComponent<Rigidbody2D>();
    body.SetMass(kMass);
    body.SetFreezeRotation(true);
    auto& box = root.AddComponent<BoxCollider2D>(kBodySize, kBodyOffset);
    box.SetFriction(0);
    parts.anim = &root.AddComponent<Animator>();

    // Probes on the hands and feet sit on the side of the basket the character attacks.
    const float side = setup.isPlayer2 ? -1.f : 1.f;
    // Only x changes sign: the release point {0.5, 1.0} becomes {-0.5, 1.0} for player 2. The
    // catch zones and "PlayerMiddle" are placed without it, at the same offsets for both players.
    auto mirrored = [side](Vec2 v) { return Vec2{v.x * side, v.y}; };
    parts.groundCheck = &Child(engine, root, "GroundCheck", kGroundCheck);
    parts.releasePoint = &Child(engine, root, "ShooterObject", mirrored(kReleasePoint));
    parts.frontToe = &Child(engine, root, "FrontToe", mirrored(kFrontToe));
    parts.head = &Child(engine, root, "Head", {0, 0.7f});
    parts.animatedBall = &Child(engine, root, "AnimatedBall", {0.3f, 0});

    parts.lowZone = &Zone(engine, root, "CatchZoneLow", "Untagged", CourtLayout::kLowZoneOffset,
                          CourtLayout::kLowZoneSize, zoneLayer);
    parts.middleZone = &Zone(engine, root, "CatchZoneMiddle", "Untagged", CourtLayout::kMiddleZoneOffset,
                             CourtLayout::kMiddleZoneSize, zoneLayer);
    parts.highZone = &Zone(engine, root, "CatchZoneHigh", "Untagged", CourtLayout::kHighZoneOffset,
                           CourtLayout::kHighZoneSize, zoneLayer);
    parts.playerMiddle = &Zone(engine, root, "PlayerMiddle", "PlayerMiddle", CourtLayout::kPlayerMiddleOffset,
                               CourtLayout::kPlayerMiddleSize, zoneLayer);
    parts.shotBlocker = &Zone(engine, root, "ShotBlocker", "Untagged", mirrored(kShotBlocker), kShotBlockerSize, zoneLayer);

    GameObject& probe = Child(engine, root, "Dunker", mirrored(kDunkProbe), zoneLayer);
    probe.AddComponent<CircleCollider2D>(kDunkProbeRadius, Vec2{}, true);
    auto& dunker = probe.AddComponent<Dunker>();
    parts.dunkProbe = &probe;

    GameObject& rigObj = Child(engine, root, "Rig", {});
    auto& rig = rigObj.AddComponent<CharacterRig>();
    rig.look = setup.look;
    rig.anim = parts.anim;
    rig.head = parts.head;
    rig.animatedBall = parts.animatedBall;
    rig.SetSortingLayerName(setup.isPlayer2 ? "Player2" : "Player");
    parts.rig = &rig;

    parts.sprintBar = &MakeSprintBar(engine, root, setup.isPlayer2, setup.match);

    // The shooter lives on the release point itself, so its own object and shooterObject are the
    // same.
    auto& shooter = parts.releasePoint->AddComponent<Shooter>();
    shooter.shooterObject = parts.releasePoint;
    shooter.frontToe = parts.frontToe;
    shooter.hoop = setup.hoop;
    shooter.shootTarget = setup.shootTarget;
    shooter.isEnemy = setup.isPlayer2;
    shooter.gameController = setup.match;
    parts.shooter = &shooter;

    auto& pc = root.AddComponent<PlayerController>();
    pc.isPlayer2 = setup.isPlayer2;
    pc.isComputer = setup.isComputer;
    pc.facingRight = !setup.isPlayer2;
    // The rig's flip must agree with facingRight above, or the drawing and the controller would
    // start out facing different ways.
    rig.flipped = setup.isPlayer2;
    pc.startPosX = setup.startPosX;
    pc.startPosY = CourtLayout::kStartPosY;
    pc.sprintBar = parts.sprintBar;
    pc.anim = parts.anim;
    pc.global_CTRL = &rigObj;
    pc.groundCheck = parts.groundCheck;
    // This is a bit mask, not a layer index: layer 3 would give 1 << 3 = 8. Without a named ground
    // layer the mask is 1, the bit of layer 0, in line with the fallback used for the other
    // layers.
    pc.whatIsGround = engine.physics().NameToLayer(CourtLayers::kGround) >= 0
                          ? 1 << engine.physics().NameToLayer(CourtLayers::kGround)
                          : 1;
    pc.shooter = &shooter;
    pc.dunker = &probe;
    pc.animatedBall = parts.animatedBall;
    pc.animatedHead = parts.head;
    pc.rig2D = &body;
    pc.gameController = setup.match;
    pc.maxX = CourtLayout::kCourtEndX;
    parts.controller = &pc;
    shooter.playerController = &pc;
    dunker.playerController = &pc;
    // The probe starts switched off, after its collider, component and links are in place; the
    // controller holds it through pc.dunker.
    probe.SetActive(false);

    auto& blocker = parts.shotBlocker->AddComponent<ShotBlocker>();
    blocker.pc = &pc;
    blocker.opponentHoop = setup.defendedHoop;
    // This is the trigger box that Zone put on the same object, so it must be created before this
    // lookup.
    blocker.bc2D = parts.shotBlocker->GetComponent<BoxCollider2D>();
    parts.blocker = &blocker;

    pc.SetScale();
    return parts;
}

// Each side gets the other's controller and energy bar, and each shooter the other's controller.
// Both arguments must come complete from MakeCharacter, as their controllers and shooters are used
// without a null check.
void LinkOpponents(CharacterParts& a, CharacterParts& b) {
    a.controller->opponent = b.controller;
    b.controller->opponent = a.controller;
    a.controller->opponentSprintBar = b.sprintBar;
    b.controller->opponentSprintBar = a.sprintBar;
    a.shooter->opponentPlayerController = b.controller;
    b.shooter->opponentPlayerController = a.controller;
}

}  // namespace corvana
