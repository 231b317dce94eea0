#include "match/GamePlayScene.h"

#include "career/ArenaSkinController.h"
#include "career/Tournaments.h"
#include "match/FixedWidthCamera.h"
#include "match/GameController.h"
#include "match/GameHintMsg.h"
#include "sound/GameNoise.h"
#include "match/GameRoster.h"
#include "match/GameScore.h"
#include "sound/GameSounds.h"
#include "sound/GameVibrations.h"
#include "match/AutomaticWinButton.h"
#include "match/BasketballReplayRecorder.h"
#include "match/GifRecorder.h"
#include "sound/Music.h"
#include "match/TimeoutButton.h"
#include "match/TimeoutScreen.h"
#include "match/Tutorial.h"
#include "sound/VoiceOvers.h"
#include "mechanics/Ball.h"
#include "online/DeveloperBuild.h"
#include "mechanics/BallCatcher.h"
#include "mechanics/BallVisual.h"
#include "mechanics/Character.h"
#include "mechanics/CharacterBrainHooks.h"
#include "mechanics/ComputerAI.h"
#include "mechanics/Court.h"
#include "mechanics/CourtRenderer.h"
#include "mechanics/HoopVisual.h"
#include "mechanics/CourtLayout.h"
#include "mechanics/GameComputer.h"
#include "mechanics/GameControls.h"
#include "mechanics/JumpButton.h"
#include "mechanics/MoveButton.h"
#include "mechanics/PlayerController.h"
#include "mechanics/PlayerState.h"
#include "platform/Camera.h"
#include "state/SessionVars.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Ui.h"
#include "state/SessionVars.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"
#include "team/Players.h"
#include "team/PlayerVisual.h"

namespace corvana {

namespace {

Text& AddText(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size, float fontSize) {
    GameObject& o = CreateUiObject(engine, name, parent);
    o.GetComponent<RectTransform>()->Place(anchor, {0.5f, 0.5f}, pos, size);
    Text& t = o.AddComponent<Text>();
    t.fontSize = fontSize;
    return t;
}

GameObject& AddPanel(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                     Color color) {
    GameObject& o = CreateUiObject(engine, name, parent);
    o.GetComponent<RectTransform>()->Place(anchor, {0.5f, 0.5f}, pos, size);
    Image& img = o.AddComponent<Image>();
    img.color = color;
    img.cornerRadius = 12;
    return o;
}

}  // namespace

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
    if (!engine.Find("Music")) engine.CreateObject("Music").AddComponent<Music>();
    engine.CreateObject("GameVibrations").AddComponent<GameVibrations>();

    // The catalogue and the look tables dress the players; a run that began
    // at an earlier scene brought them along.
    CustomItems& customItems = CustomItems::Ensure(engine);
    CharacterSprites& characterSprites = CharacterSprites::Ensure(engine);

    parts.tournaments = &engine.CreateObject("Tournaments").AddComponent<Tournaments>();
    Players& players = engine.CreateObject("Players").AddComponent<Players>();
    GameComputer& computer = engine.CreateObject("GameComputer").AddComponent<GameComputer>();
    computer.tournaments = parts.tournaments;

    Canvas& canvas = CreateCanvas(engine, "MatchCanvas", 10);
    GameObject* root = &canvas.gameObject();

    // The scoreboard.
    GameObject& board = AddPanel(engine, "ScoreBoard", root, {0.5f, 1}, {0, -90}, {760, 150}, Color::RGB(20, 24, 40, 220));
    GameScore& score = board.AddComponent<GameScore>();
    score.visual = &board;
    score.roundName = &AddText(engine, "RoundName", &board, {0.5f, 1}, {0, -22}, {700, 40}, 28);
    score.score1Name = &AddText(engine, "Score1Name", &board, {0, 0.5f}, {130, 40}, {240, 36}, 26);
    score.score2Name = &AddText(engine, "Score2Name", &board, {1, 0.5f}, {-130, 40}, {240, 36}, 26);
    score.score1A = &AddText(engine, "Score1A", &board, {0, 0.5f}, {90, -20}, {60, 70}, 60);
    score.score1B = &AddText(engine, "Score1B", &board, {0, 0.5f}, {150, -20}, {60, 70}, 60);
    score.score2A = &AddText(engine, "Score2A", &board, {1, 0.5f}, {-150, -20}, {60, 70}, 60);
    score.score2B = &AddText(engine, "Score2B", &board, {1, 0.5f}, {-90, -20}, {60, 70}, 60);
    Text& halfLabel = AddText(engine, "CurrentHalf", &board, {0.5f, 0.5f}, {0, -20}, {80, 60}, 44);
    GameObject& lightsObj = CreateUiObject(engine, "Score1Timeouts", &board);
    ScoreboardTimeouts& lights = lightsObj.AddComponent<ScoreboardTimeouts>();
    for (int i = 0; i < 3; ++i)
        lights.lights.push_back(&AddPanel(engine, "TimeoutLight", &lightsObj, {0, 0}, {40.f + 30.f * i, 12},
                                          {20, 10}, Color::RGB(255, 200, 40)));

    GameObject& startMsgObj = CreateUiObject(engine, "StartMsg", root);
    startMsgObj.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {800, 120});
    StartMsg& startMsg = startMsgObj.AddComponent<StartMsg>();
    Text& startText = startMsgObj.AddComponent<Text>();
    startText.text = "比赛开始!";
    startText.fontSize = 80;
    startMsg.msg = &startText;

    auto message = [&](const char* name, const char* text, Vec2 pos) {
        Text& t = AddText(engine, name, root, {0.5f, 0.5f}, pos, {700, 100}, 60);
        t.text = text;
        t.gameObject().SetActive(false);
        return &t.gameObject();
    };

    GameObject& directorObj = engine.CreateObject("GameController");
    directorObj.SetActive(false);
    GameController& gc = directorObj.AddComponent<GameController>();
    gc.ballPrefab = ballPrefab ? std::move(ballPrefab) : [&engine] { return MakeMatchBall(engine); };
    gc.tournaments = parts.tournaments;
    gc.gameComputer = &computer;
    gc.score = &score;
    gc.scoreBoard = &board;
    gc.score1Timeouts = &lights;
    gc.currentHalfLabel = &halfLabel;
    gc.startMsg = &startMsgObj;
    gc.youWonMsg = message("YouWonMsg", "你赢了!", {0, 200});
    gc.twoPlayerWinnerMsgs = {message("WinnerMsgP1", "", {-400, 200}), message("WinnerMsgP2", "", {400, 200})};
    gc.earlyR = message("EarlyRelease", "太早了", {0, -100});
    gc.lateR = message("LateRelease", "太晚了", {0, -100});
    gc.earlyRP1 = message("EarlyReleaseP1", "太早了", {-400, -100});
    gc.lateRP1 = message("LateReleaseP1", "太晚了", {-400, -100});
    gc.earlyRP2 = message("EarlyReleaseP2", "太早了", {400, -100});
    gc.lateRP2 = message("LateReleaseP2", "太晚了", {400, -100});
    gc.halfTime = message("HalfTime", "半场休息", {0, 0});
    Text& debug = AddText(engine, "DebugText", root, {0, 0.5f}, {260, 0}, {500, 600}, 22);
    gc.debugText = &debug;

    auto hintBox = [&](const char* name, Vec2 anchor, Vec2 pos) {
        GameObject& box = AddPanel(engine, name, root, anchor, pos, {900, 110}, Color::RGB(0, 0, 0, 170));
        GameHintMsg& hint = box.AddComponent<GameHintMsg>();
        hint.text = &AddText(engine, "Text", &box, {0.5f, 0.5f}, {0, 0}, {860, 100}, 34);
        box.SetActive(false);
        return &hint;
    };
    gc.hintMessage = hintBox("HintMessage", {0.5f, 0}, {0, 160});
    gc.hintMessageTopOfScreen = hintBox("HintMessageTop", {0.5f, 1}, {0, -230});

    GameObject& timeoutObj = AddPanel(engine, "TimeoutScreen", root, {0.5f, 0.5f}, {0, 0}, {1100, 600},
                                      Color::RGB(10, 20, 50, 230));
    TimeoutScreen& timeoutScreen = timeoutObj.AddComponent<TimeoutScreen>();
    gc.timeoutScreen = &timeoutScreen;
    GameObject& timeoutButtonObj = AddPanel(engine, "TimeoutButton", root, {1, 1}, {-120, -90}, {180, 80},
                                            Color::RGB(40, 120, 200));
    TimeoutButton& timeoutButton = timeoutButtonObj.AddComponent<TimeoutButton>();
    gc.timeoutButton = &timeoutButton;
    AddText(engine, "Label", &timeoutButtonObj, {0.5f, 0.5f}, {0, 0}, {180, 80}, 40).text = "暂停";
    gc.pauseButton = &AddPanel(engine, "PauseButton", root, {0, 1}, {90, -90}, {100, 80}, Color::RGB(60, 60, 60));
    AddText(engine, "Label", gc.pauseButton.Get(), {0.5f, 0.5f}, {0, 0}, {100, 80}, 40).text = "II";
    gc.pauseDialog = &AddPanel(engine, "PauseDialog", root, {0.5f, 0.5f}, {0, 0}, {800, 500}, Color::RGB(0, 0, 0, 200));
    gc.pauseDialog->SetActive(false);
    gc.pauseSkipButton = &AddPanel(engine, "SkipButton", gc.pauseDialog.Get(), {0.5f, 0.5f}, {0, -60}, {300, 80},
                                   Color::RGB(80, 80, 80));
    gc.pauseQuitButton = &AddPanel(engine, "QuitButton", gc.pauseDialog.Get(), {0.5f, 0.5f}, {0, 60}, {300, 80},
                                   Color::RGB(160, 50, 50));
    for (int i = 0; i < 3; ++i)
        gc.powerupIcons[i] = &AddPanel(engine, "PowerupIcon", root, {0, 0}, {80.f + 90.f * i, 80}, {70, 70},
                                       Color::RGB(240, 180, 40));

    if (DeveloperBuild::ToolsReachable()) {
        GameObject& autoWin = AddPanel(engine, "AutomaticWinButton", root, {0, 1}, {300, -90}, {240, 80},
                                       Color::RGB(60, 60, 60, 140));
        AddText(engine, "Label", &autoWin, {0.5f, 0.5f}, {0, 0}, {240, 80}, 28).text = "自动胜利";
        AutomaticWinButton& control = autoWin.AddComponent<AutomaticWinButton>();
        control.gameController = &gc;
        Ref<AutomaticWinButton> ref(control);
        autoWin.AddComponent<Button>().onClick.AddListener([ref] {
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
    gc.replayTopText = &AddText(engine, "ReplayTopText", root, {0.5f, 1}, {0, -300}, {900, 60}, 40);
    gc.replayTopText->gameObject().SetActive(false);
    gc.tournamentName = &AddText(engine, "TournamentName", root, {0.5f, 1}, {0, -360}, {900, 50}, 32);
    gc.tournamentName->gameObject().SetActive(false);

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

    VoiceOvers& voice = engine.CreateObject("VoiceOvers").AddComponent<VoiceOvers>();
    gc.voiceOvers = &voice;
    gc.gameNoise = &engine.CreateObject("GameNoise").AddComponent<GameNoise>();
    GameObject& tutorialObj = engine.CreateObject("Tutorial");
    tutorialObj.SetActive(false);
    Tutorial& tutorial = tutorialObj.AddComponent<Tutorial>();
    tutorial.gameController = &gc;
    gc.tutorialGUI = &tutorial;

    // The roster chooses its players when enabled, so it is wired first.
    GameObject& rosterObj = engine.CreateObject("GameRoster");
    rosterObj.SetActive(false);
    GameRoster& roster = rosterObj.AddComponent<GameRoster>();
    roster.players = &players;
    roster.timeoutButton = &timeoutButton;
    roster.gameController = &gc;
    // Under the pause button, clear of the on-screen move buttons.
    GameObject& bar = AddPanel(engine, "HydrationBar", root, {0, 1}, {200, -150}, {240, 24}, Color::RGB(0, 0, 255));
    roster.hydrationBarFill = bar.GetComponent<Image>();
    roster.hydrationWarning = message("HydrationWarning", "体力不足", {0, 300});
    roster.ani_icon = &AddPanel(engine, "TimeoutPointer", root, {1, 1}, {-120, -170}, {60, 60}, Color::RGB(255, 255, 0));
    roster.ani_icon->SetActive(false);
    gc.gameRoster = &roster;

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
    parts.score = &score;
    parts.timeoutLights = &lights;
    parts.roster = &roster;
    parts.voiceOvers = &voice;
    parts.timeoutScreen = &timeoutScreen;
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
    hooks->ballSecondsAlive = [](const GameObject& b) {
        const Ball* ball = b.GetComponent<Ball>();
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
    AddBrain(p2, p1, gc, parts.computer, false);
    if (brainOnPlayer1) AddBrain(p1, p2, gc, parts.computer, true);

    Camera* cam = gc.cameraSinglePlayer ? gc.cameraSinglePlayer->GetComponent<Camera>() : nullptr;
    if (!brainOnPlayer1 && cam) {
        // The drawn move and jump buttons, for one person or two on one screen.
        SessionVars* session = SessionVars::Instance();
        bool twoPlayers = session && session->twoPlayerMode;
        // Under the camera that the director shows for this kind of game.
        Camera* shown = twoPlayers && gc.cameraPlayer1 ? gc.cameraPlayer1->GetComponent<Camera>() : cam;
        ControlsParts controls = MakeGameControls(engine, *shown, p1.controller, p2.controller, &gc, twoPlayers);
        controls.jump->gameController = &gc;
        gc.gameControls = &controls.controls->gameObject();
        cam->GetComponent<FixedWidthCamera>()->gameControls = controls.controls;
    }
    // Both bodies carry the court's ball; the line-up dresses them.
    if (MatchLineup* lineup = parts.lineup) {
        lineup->playerVisual = &AttachPlayerVisual(*p1.rig, court.ballVisual);
        lineup->enemyPlayerVisual = &AttachPlayerVisual(*p2.rig, court.ballVisual);
        lineup->ball = court.ballVisual;
    }
    AttachArenaSkin(engine, court, parts.director->scoreBoard.Get());
    gc.playerController = p1.controller;
    gc.enemyPlayerController = p2.controller;
    parts.player1 = p1.controller;
    parts.player2 = p2.controller;
    return parts;
}

void BuildGamePlayScene(Engine& engine) {
    GamePlayParts parts = BuildGamePlay(engine);
    // Loaded straight (no menu before it), the session has no tournament yet;
    // the scoreboard and the director must read the same one.
    SessionVars* session = SessionVars::Instance();
    if (session && !session->currentTournament && parts.tournaments)
        session->currentTournament = parts.tournaments->GetTournament(Tournaments::GetCurrentTournamentNum());
}

}  // namespace corvana
