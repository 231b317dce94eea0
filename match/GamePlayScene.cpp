#include "match/GamePlayScene.h"

#include <optional>

#include "career/ArenaSkinController.h"
#include "career/Tournament.h"
#include "career/Tournaments.h"
#include "match/AutomaticWinButton.h"
#include "match/BasketballReplayRecorder.h"
#include "match/FixedWidthCamera.h"
#include "match/GameController.h"
#include "match/GamePlaySign.h"
#include "match/GameScore.h"
#include "match/GameRoster.h"
#include "match/GifRecorder.h"
#include "match/MatchHud.h"
#include "match/PauseButton.h"
#include "match/TimeoutScreen.h"
#include "mechanics/Ball.h"
#include "mechanics/BallCatcher.h"
#include "mechanics/BallVisual.h"
#include "mechanics/Character.h"
#include "mechanics/CharacterBrainHooks.h"
#include "mechanics/ComputerAI.h"
#include "mechanics/Court.h"
#include "mechanics/CourtLayout.h"
#include "mechanics/CourtRenderer.h"
#include "mechanics/GameComputer.h"
#include "mechanics/GameControls.h"
#include "mechanics/Hoop.h"
#include "mechanics/HoopVisual.h"
#include "mechanics/JumpButton.h"
#include "mechanics/MoveButton.h"
#include "mechanics/OutOfBounds.h"
#include "mechanics/PlayerController.h"
#include "mechanics/PlayerState.h"
#include "mechanics/ShotBlocker.h"
#include "mechanics/SprintBar.h"
#include "online/DeveloperBuild.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Ui.h"
#include "sound/AmbienceClips.h"
#include "sound/GameNoise.h"
#include "sound/GameSounds.h"
#include "sound/GameVibrations.h"
#include "sound/Music.h"
#include "sound/VoiceOvers.h"
#include "state/SessionVars.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"
#include "team/PlayerVisual.h"
#include "team/Players.h"
#include "theme/Theme.h"

namespace corvana {

GameObject* MakeMatchBall(Engine& engine) {
    GameObject& b = engine.CreateObject(Ball::OBJECT_NAME);
    b.SetTag(Ball::TAG);
    int layer = engine.physics().NameToLayer(CourtLayers::kBall);
    if (layer >= 0) b.SetLayer(layer);
    b.transform().SetPosition(CourtLayout::kBallTemplatePosition);
    auto& rb = b.AddComponent<Rigidbody2D>();
    rb.SetMass(CourtLayout::kBallMass);
    rb.SetBullet(true);
    auto& col = b.AddComponent<CircleCollider2D>(CourtLayout::kBallRadius);
    col.SetBounciness(CourtLayout::kBallBounciness);
    col.SetFriction(CourtLayout::kBallFriction);
    b.AddComponent<Ball>();
    return &b;
}

GamePlayParts BuildMatchDirector(Engine& engine, std::function<GameObject*()> ballPrefab) {
    GamePlayParts parts;
    // Run-long players: the first scene that holds them creates them.
    if (!GameSounds::GetInstance()) {
        GameObject& s = engine.CreateObject(GameSounds::OBJECT_NAME);
        s.SetTag(GameSounds::TAG);
        s.AddComponent<GameSounds>();
    }
    if (!engine.Find(Music::OBJECT_NAME)) engine.CreateObject(Music::OBJECT_NAME).AddComponent<Music>();
    engine.CreateObject("GameVibrations").AddComponent<GameVibrations>();

    // The catalogue and the look tables dress the players; a run that began
    // at an earlier scene brought them along.
    CustomItems& customItems = CustomItems::Ensure(engine);
    CharacterSprites& characterSprites = CharacterSprites::Ensure(engine);

    parts.tournaments = &engine.CreateObject("Tournaments").AddComponent<Tournaments>();
    // The roster picks the gender from the session's tournament when it is
    // enabled, so the session holds the one this match plays before that.
    SessionVars* session = SessionVars::Instance();
    const int tournamentNum = Tournaments::GetCurrentTournamentNum();
    if (session && (!session->currentTournament || session->currentTournament->num != tournamentNum))
        session->currentTournament = parts.tournaments->GetTournament(tournamentNum);
    Players& players = engine.CreateObject("Players").AddComponent<Players>();
    GameComputer& computer = engine.CreateObject("GameComputer").AddComponent<GameComputer>();
    computer.tournaments = parts.tournaments;

    GameObject& directorObj = engine.CreateObject("GameController");
    directorObj.SetActive(false);
    GameController& gc = directorObj.AddComponent<GameController>();
    gc.ballPrefab = ballPrefab ? std::move(ballPrefab) : [&engine] { return MakeMatchBall(engine); };
    gc.tournaments = parts.tournaments;
    gc.gameComputer = &computer;

    // The commentator speaks through a source of its own; the crowd and the squeaks loop.
    GameObject& voiceObj = engine.CreateObject("VoiceOvers");
    voiceObj.AddComponent<AudioSource>();
    VoiceOvers& voice = voiceObj.AddComponent<VoiceOvers>();
    gc.voiceOvers = &voice;
    GameObject& noiseObj = engine.CreateObject("GameNoise");
    GameNoise& noise = noiseObj.AddComponent<GameNoise>();
    noise.backgroundCrowd =
        &engine.CreateObject("BackgroundCrowd", &noiseObj).AddComponent<AudioSource>(AmbienceClips::Crowd(), 0.3f, true);
    noise.backgroundSqueaks = &engine.CreateObject("BackgroundSqueaks", &noiseObj)
                                   .AddComponent<AudioSource>(AmbienceClips::Squeaks(), 0.35f, true);
    gc.gameNoise = &noise;

    // The roster chooses its players when enabled, so it is wired first.
    GameObject& rosterObj = engine.CreateObject("GameRoster");
    rosterObj.SetActive(false);
    GameRoster& roster = rosterObj.AddComponent<GameRoster>();
    roster.players = &players;
    roster.gameController = &gc;
    gc.gameRoster = &roster;

    MatchHud hud = BuildMatchHud(engine, gc, roster);

    if (DeveloperBuild::ToolsReachable()) {
        theme::ThemedButton autoWin = theme::MakeButton(engine, *hud.canvas, "AutomaticWinButton", "自动胜利",
                                                        theme::ButtonKind::Secondary);
        theme::Place(*autoWin.object, {0, 1}, {420, -theme::kSafeMargin - 60}, {260, 120});
        AutomaticWinButton& control = autoWin.object->AddComponent<AutomaticWinButton>();
        control.gameController = &gc;
        Ref<AutomaticWinButton> ref(control);
        autoWin.button->onClick.AddListener([ref] {
            if (ref) ref->OnClick();
        });
    }

    // Replay: the recording camera with its recorder, and the frame-rate meter.
    GameObject& recordCam = engine.CreateObject("RecordCamera");
    // Hidden until the end of the match comes near: showing it starts the recording.
    recordCam.SetActive(false);
    GifRecorder& recorder = recordCam.AddComponent<GifRecorder>();
    recordCam.AddComponent<BasketballReplayRecorder>();
    gc.recorder = &recorder;
    gc.replayObjects.push_back(&recordCam);
    gc.fps = &engine.CreateObject("Fps").AddComponent<Fps>();

    auto makeCamera = [&](const char* name) -> GameObject& {
        GameObject& cam = engine.CreateObject(name);
        // Hidden while its scene values are set: the camera sizes itself when created.
        cam.SetActive(false);
        cam.AddComponent<Camera>().orthographicSize = 5;
        auto& fixedWidth = cam.AddComponent<FixedWidthCamera>();
        fixedWidth.screenWidth = 2000;  // the whole court, ends included, on every screen shape
        fixedWidth.screenWidthForiPhoneX = 2000;
        cam.SetActive(true);
        return cam;
    };
    GameObject& mainCam = makeCamera("CameraSinglePlayer");
    mainCam.SetTag("MainCamera");
    gc.cameraSinglePlayer = &mainCam;
    // The two-player game shows both people one shared view of the whole
    // court; the director switches it on in place of the one-player camera.
    GameObject& sharedCam = makeCamera("CameraPlayer1");
    sharedCam.SetActive(false);
    gc.cameraPlayer1 = &sharedCam;

    MatchLineup& lineup = directorObj.AddComponent<MatchLineup>();
    lineup.customItems = &customItems;
    lineup.characterSprites = &characterSprites;
    gc.lineup = &lineup;
    gc.numJerseys = static_cast<int>(customItems.GetItems(CustomItems::JERSEY).size());
    gc.numShoes = static_cast<int>(customItems.GetItems(CustomItems::SHOES).size());
    gc.numP2Heads = static_cast<int>(characterSprites.p2Head.size());
    gc.numP2FemaleHeads = static_cast<int>(characterSprites.p2FemaleHead.size());

    parts.director = &gc;
    parts.lineup = &lineup;
    parts.score = hud.score;
    parts.timeoutLights = hud.timeoutLights;
    parts.roster = &roster;
    parts.voiceOvers = &voice;
    parts.timeoutScreen = hud.timeoutScreen;
    parts.halfTime = hud.halfTime;
    parts.pauseButton = hud.pauseButton;
    parts.tutorial = hud.tutorial;
    parts.recorder = &recorder;
    parts.computer = &computer;
    rosterObj.SetActive(true);
    // The director goes last: its scene start sets the first play up at once.
    directorObj.SetActive(true);
    return parts;
}

namespace {

/// The skin painter of the court: every skinnable part of the floor, the
/// hoops and the scoreboard, and the root the background is built under.
void AttachArenaSkin(Engine& engine, Court& court, GameObject* scoreBoard) {
    GameObject& bkgRoot = engine.CreateObject("BkgRoot");
    bkgRoot.AddComponent<ArenaSkinBackgroundRoot>();
    ArenaSkinController& skins = engine.CreateObject("ArenaSkinController").AddComponent<ArenaSkinController>();
    skins.BkgRoot = bkgRoot;
    if (CourtRenderer* floor = court.gameObject().GetComponent<CourtRenderer>()) {
        skins.Floor = &floor->floor;
        skins.FloorDetailUnder = &floor->floorDetailUnder;
        skins.FloorDetailOver = &floor->floorDetailOver;
        skins.ThreePointArc_Player = &floor->threePointArcPlayer;
        skins.ThreePointArc_Enemy = &floor->threePointArcEnemy;
        skins.SideOfCourt = &floor->sideOfCourt;
        skins.ThreePointArcFill_Player = &floor->threePointArcFillPlayer;
        skins.ThreePointArcFill_Enemy = &floor->threePointArcFillEnemy;
        skins.CenterCircleFill_Left = &floor->centerCircleFillLeft;
        skins.CenterCircleFill_Right = &floor->centerCircleFillRight;
        skins.FloorLogo = &floor->floorLogo;
        skins.FloorHalfCourtLine = &floor->floorHalfCourtLine;
        for (SkinTarget& t : floor->floorBaselines) skins.FloorBaselines.push_back(&t);
        for (SkinTarget& t : floor->floorSidelines) skins.FloorSidelines.push_back(&t);
    }
    // The left hoop is the user's side's, the right one the opponent's.
    for (Court::Side* side : {&court.left, &court.right}) {
        if (HoopVisual* v = side->visual) {
            skins.BackboardStands.push_back(&v->backboardStand);
            skins.Backboards.push_back(&v->backboard);
            skins.BackboardOutlines.push_back(&v->backboardOutline);
            skins.Rectangles.push_back(&v->rectangle);
            skins.RimBehinds.push_back(&v->rimBehind);
            skins.RimConnectors.push_back(&v->rimConnector);
            (side == &court.left ? skins.BackboardGraphic_Player : skins.BackboardGraphic_Enemy) = &v->backboardGraphic;
            (side == &court.left ? skins.BackboardGraphicOutline_Player : skins.BackboardGraphicOutline_Enemy) =
                &v->backboardGraphicOutline;
        }
        if (HoopFrontRenderer* f = side->front) {
            skins.RimFronts.push_back(&f->rimFront);
            skins.RimOutlines.push_back(&f->rimOutline);
            skins.Nets.push_back(&f->netBase);
        }
    }
    if (scoreBoard) skins.Scoreboard = scoreBoard->GetComponent<Image>();
}

/// The blocker's view of the match: it reads and marks the ball, marks the
/// replay's good moment and flickers the drawn ball. Lives with the court.
class MatchBlockerHooks : public Component, public ShotBlockerHooks {
public:
    Ref<BallVisual> drawnBall;
    Ref<GifRecorder> recorder;

    std::optional<BlockableBall> ReadBall(GameObject& obj) override {
        const Ball* b = obj.GetComponent<Ball>();
        if (!b) return std::nullopt;
        return BlockableBall{b->didScore, b->wasBlocked, b->canBeBlocked, b->isTipoff, b->wasDunked};
    }
    void SetWasBlocked(GameObject& obj) override {
        if (Ball* b = obj.GetComponent<Ball>()) b->wasBlocked = true;
    }
    void MarkGoodMoment() override {
        if (GifRecorder* r = recorder.Get()) r->framesSinceGoodLookingEvent = 0;
    }
    void FlickerDrawnBall() override {
        if (BallVisual* v = drawnBall.Get()) v->Flicker();
    }
};

/// The autoplay brain on the user's side reads the difficulty director too,
/// but the director's handicaps are the computer's: they hold the computer
/// back so the user can win (in the scrimmage it stops shooting altogether
/// near the end). Obeyed by the user's side, they would stall the match.
class UserSideBrainHooks : public CharacterBrainHooks {
public:
    using CharacterBrainHooks::CharacterBrainHooks;
    std::optional<BrainDirectorValues> Director() const override {
        std::optional<BrainDirectorValues> v = CharacterBrainHooks::Director();
        if (v) {
            v->neverShoot = false;
            v->canWin = true;
        }
        return v;
    }
    // The scrimmage's easy-going rules are the computer's; the user's side
    // plays it like any game (and so goes for the ball the computer keeps).
    bool InScrimmage() const override { return false; }
};

ComputerAI& AddBrain(CharacterParts& self, CharacterParts& other, GameController& gc, GameComputer* director,
                     bool userSide) {
    auto& ai = self.root->AddComponent<ComputerAI>();
    std::unique_ptr<CharacterBrainHooks> hooks =
        userSide ? std::make_unique<UserSideBrainHooks>(*self.controller, director)
                 : std::make_unique<CharacterBrainHooks>(*self.controller, director);
    Ref<GameController> match(gc);
    hooks->currentHalf = [match] { return match ? match->GetCurrentHalf() : 1; };
    // Asked every step about the same ball: keep the one found, not a search of its components.
    hooks->ballSecondsAlive = [last = Ref<Ball>()](const GameObject& b) mutable {
        Ball* ball = last.Get();
        if (!ball || &ball->gameObject() != &b) {
            ball = b.GetComponent<Ball>();
            last = ball;
        }
        return ball ? ball->secondsAlive : 0.f;
    };
    ai.SetHooks(std::move(hooks));
    ai.SetOpponentState(other.root->AddComponent<PlayerState>());
    self.controller->computerAI = &ai;
    return ai;
}

}  // namespace

GamePlayParts BuildGamePlay(Engine& engine, bool brainOnPlayer1) {
    Court& court = BuildCourt(engine);
    Ref<Court> courtRef(court);
    GamePlayParts parts = BuildMatchDirector(engine, [courtRef]() -> GameObject* {
        return courtRef ? &courtRef->SpawnBallAtTemplate() : nullptr;
    });
    GameController& gc = *parts.director;
    court.SetHooks(&gc);
    gc.ikBall = court.ikBallObject;
    gc.ikBallMover = court.ikBall;
    gc.ballVisual = court.ballVisual;
    gc.ballShadow = court.ballShadow;
    gc.hoopAnchors = {court.right.anchor, court.left.anchor};
    for (Court::Side* side : {&court.right, &court.left})
        if (side->outOfBounds) side->outOfBounds->voiceOvers = parts.voiceOvers;
    GamePlaySign& sign = engine.CreateObject("GamePlaySign", &court.gameObject()).AddComponent<GamePlaySign>();
    sign.SetSortingLayerName("Court");
    SessionVars* session = SessionVars::Instance();
    const bool twoPlayers = session && session->twoPlayerMode;

    CharacterSetup s1;
    s1.name = "Player1";
    s1.startPosX = -3;
    s1.hoop = court.right.hoop;
    s1.shootTarget = court.right.shootTarget;
    s1.defendedHoop = court.left.hoop;
    s1.match = &gc;
    CharacterSetup s2;
    s2.name = "Player2";
    s2.isPlayer2 = true;
    s2.isComputer = true;
    s2.startPosX = 3;
    s2.hoop = court.left.hoop;
    s2.shootTarget = court.left.shootTarget;
    s2.defendedHoop = court.right.hoop;
    s2.match = &gc;
    CharacterParts p1 = MakeCharacter(engine, s1);
    CharacterParts p2 = MakeCharacter(engine, s2);
    LinkOpponents(p1, p2);
    for (auto [self, other] : {std::pair{&p1, &p2}, std::pair{&p2, &p1}})
        if (self->lowZone && self->middleZone && self->highZone)
            AttachCatchZones(*self->controller, other->controller, *self->lowZone, *self->middleZone,
                             *self->highZone, &court);
    MatchBlockerHooks& blockerHooks = court.gameObject().AddComponent<MatchBlockerHooks>();
    blockerHooks.drawnBall = court.ballVisual;
    blockerHooks.recorder = parts.recorder;
    for (CharacterParts* p : {&p1, &p2})
        if (p->blocker) {
            p->blocker->voiceOvers = parts.voiceOvers;
            p->blocker->hooks = &blockerHooks;
        }
    if (TimeoutScreen* t = parts.timeoutScreen) {
        t->sprintBar = p1.sprintBar;
        t->sprintBarEnemy = p2.sprintBar;
    }
    AddBrain(p2, p1, gc, parts.computer, false);
    if (brainOnPlayer1) AddBrain(p1, p2, gc, parts.computer, true);

    Camera* cam = gc.cameraSinglePlayer ? gc.cameraSinglePlayer->GetComponent<Camera>() : nullptr;
    if (!brainOnPlayer1 && cam) {
        // The drawn move and jump buttons, for one person or two on one screen.
        // Under the camera that the director shows for this kind of game.
        Camera* shown = twoPlayers && gc.cameraPlayer1 ? gc.cameraPlayer1->GetComponent<Camera>() : cam;
        ControlsParts controls = MakeGameControls(engine, *shown, p1.controller, p2.controller, &gc, twoPlayers);
        controls.jump->gameController = &gc;
        gc.gameControls = &controls.controls->gameObject();
        if (PauseButton* pause = parts.pauseButton) pause->gameControls = gc.gameControls;
        cam->GetComponent<FixedWidthCamera>()->gameControls = controls.controls;
    }
    // Both bodies carry the court's ball; the line-up dresses them.
    if (MatchLineup* lineup = parts.lineup) {
        lineup->playerVisual = &AttachPlayerVisual(*p1.rig, court.ballVisual);
        lineup->enemyPlayerVisual = &AttachPlayerVisual(*p2.rig, court.ballVisual);
        lineup->ball = court.ballVisual;
    }
    AttachArenaSkin(engine, court, parts.score ? parts.score->visual.Get() : nullptr);
    gc.playerController = p1.controller;
    gc.enemyPlayerController = p2.controller;
    parts.player1 = p1.controller;
    parts.player2 = p2.controller;
    return parts;
}

void BuildGamePlayScene(Engine& engine) { BuildGamePlay(engine); }

}  // namespace corvana
