/*
 * Builds the whole match interface in code, one Build function for each part, and wires the
 * finished objects into the director (GameController), the roster and the screen components. The
 * MatchHud value is passed from builder to builder and carries what later ones need: the halftime
 * overlay takes the timeout screen from it, and the pause dialog takes the pause control and the
 * halftime overlay. The builders therefore have to run in the order BuildMatchHud gives them,
 * which also decides what lies on top. Presses travel back through click callbacks that hold a Ref
 * and test it before use.
 */
#include "match/MatchHud.h"

#include <functional>
#include <string>

#include "economy/HotPurchaseBox.h"
#include "match/GameController.h"
#include "match/GameHintMsg.h"
#include "match/GameRoster.h"
#include "match/GameScore.h"
#include "match/HudIcons.h"
#include "match/PauseButton.h"
#include "match/TimeoutButton.h"
#include "match/TimeoutScreen.h"
#include "match/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "sound/MuteButton.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using namespace theme;

namespace {

using DrawFn = std::function<void(Painter&, const Rect&, Color)>;

// ---------------------------------------------------------------- small builders

GameObject& Box(Engine& e, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                Vec2 pivot = {0.5f, 0.5f}) {
    // The anchor is a fraction of the parent, y up, and pos is the pivot's offset from that point.
    // Anchor {0, 1} with pos {170, -72} and the default pivot puts the object's middle 170 right
    // of the parent's left edge and 72 below its top.
    GameObject& o = CreateUiObject(e, name, &parent);
    Place(o, anchor, pos, size, pivot);
    return o;
}

// Gives an object an Image that is painted by a callback. A callback that uses its colour argument
// follows the image's colour, while one that leaves the argument unnamed paints fixed colours.
// Presses pass through unless blocks is set, so a badge or icon laid over a button does not take
// the button's clicks.
Image& Drawn(GameObject& o, DrawFn draw, Color color = kText, bool blocks = false) {
    Image& img = o.AddComponent<Image>();
    img.color = color;
    img.raycastTarget = blocks;
    img.draw = std::move(draw);
    return img;
}

Image& HudIconImage(Engine& e, GameObject& parent, const std::string& name, HudIcon icon, Vec2 anchor, Vec2 pos,
                    float size, Color color = kText) {
    GameObject& o = Box(e, parent, name, anchor, pos, {size, size});
    // The icon is captured by value because the callback is stored in the image and runs long
    // after this function has returned.
    return Drawn(o, [icon](Painter& p, const Rect& r, Color c) { DrawHudIcon(p, icon, r, c); }, color);
}

Text& PlacedLabel(Engine& e, GameObject& parent, const std::string& name, const std::string& text, TextSize size,
                  Vec2 anchor, Vec2 pos, Vec2 box, Color color = kText, bool bold = false,
                  TextAnchor align = TextAnchor::MiddleCenter) {
    Text& t = Label(e, parent, name, text, size, color, bold);
    t.alignment = align;
    Place(t.gameObject(), anchor, pos, box);
    return t;
}

// A message over the court: large, outlined, hidden until shown.
GameObject& Message(Engine& e, GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
                    Color color = kText, TextSize size = TextSize::Title) {
    // The box is 900 wide whatever the text, which matters to callers that place two messages side
    // by side.
    Text& t = PlacedLabel(e, parent, name, text, size, {0.5f, 0.5f}, pos, {900, 110}, color, true);
    t.outline = Color{0, 0, 0, 0.75f};
    t.gameObject().SetActive(false);
    return t.gameObject();
}

// A full-canvas dim layer that also stops presses from reaching what is under it.
GameObject& Scrim(Engine& e, GameObject& parent, const std::string& name) {
    // No Place call here: the layer keeps the extent CreateUiObject gives it. Callers add it
    // before their panels, so that the panels are drawn over it and still receive their own
    // presses.
    GameObject& o = CreateUiObject(e, name, &parent);
    Image& img = o.AddComponent<Image>();
    img.color = kScrim;
    return o;
}

Image& PlacedPanel(Engine& e, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                   bool raised = false) {
    Image& p = Panel(e, parent, name, raised);
    Place(p.gameObject(), anchor, pos, size);
    return p;
}

// Makes a themed button and places it. An empty onClick binds nothing, which leaves a caller free
// to add a listener later, once the component that handles the click exists; Toggle and the
// restart button work this way.
ThemedButton PlacedButton(Engine& e, GameObject& parent, const std::string& name, const std::string& label,
                          ButtonKind kind, Vec2 anchor, Vec2 pos, Vec2 size, std::function<void()> onClick,
                          bool ownSound = false) {
    ThemedButton b = MakeButton(e, parent, name, label, kind, size);
    // The size is raised to the theme's minimum in each direction separately, so a caller asking
    // for a smaller button still gets one that is large enough to press.
    Place(*b.object, anchor, pos, {std::max(size.x, kButtonMinWidth), std::max(size.y, kButtonMinHeight)});
    if (onClick) BindClick(*b.button, std::move(onClick), ownSound);
    return b;
}

// The face of a themed button in any colour: lip, face and gloss.
void DrawButtonFace(Painter& p, const Rect& r, Color fill, bool down, float alpha) {
    // The lip is the same colour at 72 percent brightness. It is painted over the full rectangle
    // first and stays visible only where the face does not cover it.
    Color lip{fill.r * 0.72f, fill.g * 0.72f, fill.b * 0.72f, fill.a};
    // A press changes only the face, which goes to 85 percent brightness; nothing moves, so labels
    // and icons need no adjusting while the button is down.
    Color face = down ? Color{fill.r * 0.85f, fill.g * 0.85f, fill.b * 0.85f, fill.a} : fill;
    DrawShadowedRoundedRect(p, r, kButtonRadius, lip, alpha);
    // With y up, starting 8 higher leaves the lip showing as a strip along the bottom. On a button
    // 120 tall the face is 112 tall and its middle lies 4 above the button's middle, which is why
    // icons and labels on buttons are often placed 4 up.
    Rect top{r.x, r.y + 8, r.w, r.h - 8};
    p.FillRoundedRect(top, kButtonRadius, face.WithAlpha(face.a * alpha));
    // The gloss covers the upper part of the face: for a face 112 tall it starts about 58 above
    // the face's bottom and is about 47 tall, ending some 6 short of the top.
    Rect gloss{top.x + 10, top.y + top.h * 0.52f, top.w - 20, top.h * 0.42f};
    p.FillRoundedRect(gloss, kButtonRadius * 0.8f, Color{1, 1, 1, 0.16f * alpha});
    p.StrokeRoundedRect(r, kButtonRadius, Color{fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, 0.8f * alpha}, 2);
}

// A square button that shows a drawn icon (the pause control, the tip pager).
ThemedButton IconButton(Engine& e, GameObject& parent, const std::string& name, HudIcon icon, ButtonKind kind,
                        Vec2 anchor, Vec2 pos, float size, std::function<void()> onClick, bool ownSound = false) {
    GameObject& o = Box(e, parent, name, anchor, pos, {size, size});
    Image& img = o.AddComponent<Image>();
    PressButton& button = o.AddComponent<PressButton>();
    button.targetGraphic = &img;
    // The draw callback is stored in the image, so it holds a Ref and tests it before asking for
    // the pressed state; a button that is gone is painted as not pressed.
    Ref<PressButton> ref(button);
    img.color = FillOf(kind);
    img.draw = [ref, icon](Painter& p, const Rect& r, Color c) {
        DrawButtonFace(p, r, c, ref && ref->isPressed(), c.a);
        // For a 120 button the icon area is 72 wide with 24 on each side, moved up 4 to sit in the
        // middle of the face and not of the face plus lip.
        Rect inner{r.x + r.w * 0.2f, r.y + r.h * 0.2f + 4, r.w * 0.6f, r.h * 0.6f};
        DrawHudIcon(p, icon, inner, kText.WithAlpha(c.a));
    };
    if (onClick) BindClick(button, std::move(onClick), ownSound);
    // The last member is null because an icon button has no text, so callers must not use the
    // returned label.
    return {&o, &button, &img, nullptr};
}

// ---------------------------------------------------------------- scoreboard

struct Board {
    GameObject* scoreRoot = nullptr;
    GameObject* scoreBoard = nullptr;
};

Board BuildScoreboard(Engine& e, GameObject& root, GameController& gc, MatchHud& hud) {
    // The pivot at the top middle makes the score hang from the canvas's top edge, kSafeMargin
    // below it, whatever height it is given.
    GameObject& scoreRoot = Box(e, root, "Score", {0.5f, 1}, {0, -kSafeMargin}, {780, 196}, {0.5f, 1});
    GameScore& score = scoreRoot.AddComponent<GameScore>();
    // An extra object between the one that carries GameScore and the visible panel. The director
    // gets this one as scoreBoard, so switching the board off leaves GameScore's own object
    // active.
    GameObject& boardSwitch = CreateUiObject(e, "ScoreBoard", &scoreRoot);
    Image& board = Panel(e, boardSwitch, "Board");
    board.cornerRadius = kPanelRadius;  // kept when an arena skin repaints the board
    score.visual = &board.gameObject();
    GameObject& b = board.gameObject();
    score.roundName = &PlacedLabel(e, b, "RoundName", "", TextSize::Caption, {0.5f, 1}, {0, -30}, {560, 40},
                                   kTextSecondary);
    score.score1Name = &PlacedLabel(e, b, "Score1Name", "", TextSize::Caption, {0, 1}, {170, -72}, {290, 36}, kText);
    score.score2Name = &PlacedLabel(e, b, "Score2Name", "", TextSize::Caption, {1, 1}, {-170, -72}, {290, 36}, kText);
    // Each side's two digits sit together in one dark window, so a score reads as one number.
    for (int side = 0; side < 2; ++side) {
        // The two sides mirror each other: the first window is anchored to the left edge with
        // offset 170, the second to the right edge with offset -170, matching the name labels
        // above them.
        const float x = side == 0 ? 170.f : -170.f;
        GameObject& window = Box(e, b, side == 0 ? "Score1Window" : "Score2Window", {side == 0 ? 0.f : 1.f, 0},
                                 {x, 56}, {170, 88});
        Drawn(window, [](Painter& p, const Rect& r, Color) {
            p.FillRoundedRect(r, 16, Color{0.02f, 0.04f, 0.10f, 0.9f});
            p.StrokeRoundedRect(r, 16, kPanelBorder, kBorderWidth);
        });
        // The digits stand 28 either side of the window's middle. Each side has one text for tens
        // and one for units, so a score of 42 is shown as two separate texts.
        Text& tens = PlacedLabel(e, window, "Tens", "0", TextSize::Title, {0.5f, 0.5f}, {-28, 0}, {60, 84}, kGold,
                                 true);
        Text& units = PlacedLabel(e, window, "Units", "0", TextSize::Title, {0.5f, 0.5f}, {28, 0}, {60, 84}, kGold,
                                  true);
        (side == 0 ? score.score1A : score.score2A) = &tens;
        (side == 0 ? score.score1B : score.score2B) = &units;
    }
    score.litDigitColor = kGold;
    // An unlit digit keeps the gold hue at 18 percent opacity, so its place in the window stays
    // faintly visible.
    score.unlitDigitColor = kGold.WithAlpha(0.18f);
    // The half, in a disc between the scores.
    GameObject& disc = Box(e, b, "HalfDisc", {0.5f, 0}, {0, 62}, {96, 96});
    Drawn(disc, [](Painter& p, const Rect& r, Color) {
        p.FillCircle(r.center(), r.w / 2, kPanelRaised);
        p.StrokeCircle(r.center(), r.w / 2, kPanelBorder, kBorderWidth);
    });
    // The half's label belongs to the director and not to GameScore, although it sits on the same
    // board.
    gc.currentHalfLabel = &PlacedLabel(e, disc, "CurrentHalf", "1", TextSize::Heading, {0.5f, 0.5f}, {0, 0},
                                       {90, 80}, kText, true);
    hud.score = &score;
    gc.score = &score;
    gc.scoreBoard = &boardSwitch;
    return {&scoreRoot, &boardSwitch};
}

// ---------------------------------------------------------------- top corners

void BuildTopCorners(Engine& e, GameObject& root, GameController& gc, GameRoster& roster, MatchHud& hud,
                     std::vector<Ref<GameObject>>& singlePlayerOnly) {
    // Pause: a pause icon, top left.
    ThemedButton pause = IconButton(e, root, "PauseButton", HudIcon::Pause, ButtonKind::Secondary, {0, 1},
                                    {kSafeMargin + 60, -kSafeMargin - 60}, 120, {}, false);
    hud.pauseButton = &pause.object->AddComponent<PauseButton>();
    gc.pauseButton = pause.object;
    Ref<PauseButton> pauseRef(*hud.pauseButton);
    pause.button->onClick.AddListener([pauseRef] {
        if (pauseRef) pauseRef->OnClick();
    });

    // Hydration: a bottle and the bar of the player on the court, under the pause control.
    GameObject& hydration = Box(e, root, "Hydration", {0, 1}, {kSafeMargin, -kSafeMargin - 150}, {300, 56},
                                {0, 1});
    Image& bottle = IconImage(e, hydration, "Bottle", Icon::Drink, 56);
    Place(bottle.gameObject(), {0, 0.5f}, {28, 0}, {56, 56});
    GameObject& track = Box(e, hydration, "HydrationTrack", {0, 0.5f}, {64, 0}, {232, 30}, {0, 0.5f});
    Drawn(track, [](Painter& p, const Rect& r, Color) {
        p.FillRoundedRect(r, r.h / 2, Color{0.03f, 0.06f, 0.14f, 0.8f});
        p.StrokeRoundedRect(r, r.h / 2, kPanelBorder, kBorderWidth);
    });
    // The track is 232 by 30 and the fill 224 by 22 at offset 4, which leaves an even rim of 4.
    // The pivot in the middle of the left edge keeps that end in place if the bar's width is
    // changed.
    GameObject& fill = Box(e, track, "HydrationBar", {0, 0.5f}, {4, 0}, {224, 22}, {0, 0.5f});
    Image& fillImg = Drawn(fill, [](Painter& p, const Rect& r, Color c) { p.FillRoundedRect(r, r.h / 2, c); }, kXp);
    hud.hydrationBarFill = &fillImg;
    roster.hydrationFullColor = kXp;
    roster.hydrationLowColor = kDanger;
    // Objects pushed to this list reach the director as singlePlayerOnlyObjects at the end of
    // BuildMatchHud. A new control that makes sense for one player only has to be added here too.
    singlePlayerOnly.push_back(&hydration);

    // Powerups in use, as small badges under the bar.
    const HudIcon powerups[] = {HudIcon::Spray, HudIcon::Chalk, HudIcon::Protein};
    for (int i = 0; i < 3; ++i) {
        GameObject& badge = Box(e, root, "PowerupIcon" + std::to_string(i), {0, 1},
                                {kSafeMargin + 36 + 84.f * static_cast<float>(i), -kSafeMargin - 250}, {72, 72});
        Drawn(badge, [](Painter& p, const Rect& r, Color) {
            p.FillCircle(r.center(), r.w / 2, kPanel);
            p.StrokeCircle(r.center(), r.w / 2, kGold, kBorderWidth);
        });
        HudIconImage(e, badge, "Icon", powerups[i], {0.5f, 0.5f}, {0, 0}, 46, kGold);
        gc.powerupIcons[i] = &badge;
    }

    // Timeout: a labelled control with its three lights, top right.
    GameObject& to = Box(e, root, "TimeoutButton", {1, 1}, {-kSafeMargin - 150, -kSafeMargin - 65}, {300, 130});
    Image& toImg = to.AddComponent<Image>();
    PressButton& toButton = to.AddComponent<PressButton>();
    toButton.targetGraphic = &toImg;
    toButton.clickMessage.clear();  // the director plays the timeout's own click
    Ref<PressButton> toRef(toButton);
    toImg.draw = [toRef](Painter& p, const Rect& r, Color c) { DrawButtonFace(p, r, c, toRef && toRef->isPressed(), 1); };
    TimeoutButton& timeoutButton = to.AddComponent<TimeoutButton>();
    timeoutButton.image = &toImg;
    timeoutButton.hasBallColor = kPrimary;
    timeoutButton.noBallColor = kPanelRaised;
    timeoutButton.dehydratedColor = kDanger;
    // The face is painted from the image's colour, so this sets how the control looks until
    // something assigns another of the three colours.
    toImg.color = timeoutButton.noBallColor;
    Text& toLabel = PlacedLabel(e, to, "Label", "请求暂停", TextSize::Body, {0.5f, 0.5f}, {0, 18}, {270, 50}, kText,
                                true);
    toLabel.outline = Color{0, 0, 0, 0.45f};
    GameObject& lightsObj = Box(e, to, "Score1Timeouts", {0.5f, 0}, {0, 32}, {150, 28});
    ScoreboardTimeouts& lights = lightsObj.AddComponent<ScoreboardTimeouts>();
    lights.onColor = kGold;
    lights.offColor = Color{0.02f, 0.04f, 0.10f, 0.55f};
    for (int i = 0; i < 3; ++i) {
        GameObject& l = Box(e, lightsObj, "TimeoutLight" + std::to_string(i), {0.5f, 0.5f},
                            {-48.f + 48.f * static_cast<float>(i), 0}, {26, 26});
        lights.lights.push_back(&Drawn(l, [](Painter& p, const Rect& r, Color c) {
            p.FillCircle(r.center(), r.w / 2, c);
            p.StrokeCircle(r.center(), r.w / 2, kPanelBorder, 2);
        }, lights.onColor));
    }
    Ref<GameController> gcRef(gc);
    toButton.onClick.AddListener([gcRef] {
        if (gcRef) gcRef->TakeTimeout();
    });
    hud.timeoutButton = &timeoutButton;
    hud.timeoutLights = &lights;
    gc.timeoutButton = &timeoutButton;
    // The same lights go to both hud and the director, so there is one set of lamps and no second
    // copy to keep in step.
    gc.score1Timeouts = &lights;
    singlePlayerOnly.push_back(&to);

    // The pointer to the timeout button while the drained player has the ball.
    GameObject& pointer = Box(e, root, "TimeoutPointer", {1, 1}, {-kSafeMargin - 360, -kSafeMargin - 190}, {96, 96});
    Drawn(pointer, [](Painter& p, const Rect& r, Color c) { DrawHudIcon(p, HudIcon::Arrow, r, c); }, kGold);
    pointer.AddComponent<HintArrow>().bob = {24, 24};
    pointer.SetActive(false);
    hud.timeoutPointer = &pointer;
    singlePlayerOnly.push_back(&pointer);
}

// ---------------------------------------------------------------- messages and hint boxes

void BuildMessages(Engine& e, GameObject& root, GameController& gc, MatchHud& hud) {
    // Built without Message because StartMsg and its Text share one object. Unlike the messages
    // below, it is left active here.
    GameObject& start = CreateUiObject(e, "StartMsg", &root);
    Place(start, {0.5f, 0.5f}, {0, 140}, {900, 120});
    StartMsg& startMsg = start.AddComponent<StartMsg>();
    Text& startText = start.AddComponent<Text>();
    startText.text = "比赛开始!";
    startText.fontSize = kTitleSize;
    startText.color = kGold;
    startText.outline = Color{0, 0, 0, 0.8f};
    startMsg.msg = &startText;
    gc.startMsg = &start;

    gc.youWonMsg = &Message(e, root, "YouWonMsg", "你赢了!", {0, 200}, kGold);
    // The 900 wide boxes are centred at -460 and 460, so they run from -910 to -10 and from 10 to
    // 910 and do not overlap. The texts start empty and need filling before they are shown.
    gc.twoPlayerWinnerMsgs = {&Message(e, root, "WinnerMsgP1", "", {-460, 200}, kGold),
                              &Message(e, root, "WinnerMsgP2", "", {460, 200}, kGold)};
    // Each release message exists three times: in the middle, on the left for player 1 and on the
    // right for player 2. Early and late share a position, so showing both at once would print one
    // over the other.
    gc.earlyR = &Message(e, root, "EarlyRelease", "太早了", {0, -60}, kText, TextSize::Heading);
    gc.lateR = &Message(e, root, "LateRelease", "太晚了", {0, -60}, kText, TextSize::Heading);
    gc.earlyRP1 = &Message(e, root, "EarlyReleaseP1", "太早了", {-460, -60}, kText, TextSize::Heading);
    gc.lateRP1 = &Message(e, root, "LateReleaseP1", "太晚了", {-460, -60}, kText, TextSize::Heading);
    gc.earlyRP2 = &Message(e, root, "EarlyReleaseP2", "太早了", {460, -60}, kText, TextSize::Heading);
    gc.lateRP2 = &Message(e, root, "LateReleaseP2", "太晚了", {460, -60}, kText, TextSize::Heading);
    // Beside the hydration bar it is about, clear of the messages in the middle.
    Text& warning = PlacedLabel(e, root, "HydrationWarning", "水分不足", TextSize::Body, {0, 1},
                                {kSafeMargin + 312 + 100, -kSafeMargin - 178}, {200, 56}, kDanger, true,
                                TextAnchor::MiddleLeft);
    warning.outline = Color{0, 0, 0, 0.75f};
    warning.gameObject().SetActive(false);
    hud.hydrationWarning = &warning.gameObject();

    Text& debug = PlacedLabel(e, root, "DebugText", "", TextSize::Caption, {0, 0.5f}, {300, 0}, {520, 640}, kText,
                              false, TextAnchor::UpperLeft);
    gc.debugText = &debug;
    gc.replayTopText = &PlacedLabel(e, root, "ReplayTopText", "", TextSize::Heading, {0.5f, 1}, {0, -300},
                                    {1000, 70}, kGold, true);
    gc.replayTopText->gameObject().SetActive(false);
    gc.tournamentName = &PlacedLabel(e, root, "TournamentName", "", TextSize::Body, {0.5f, 1}, {0, -370},
                                     {1000, 50}, kText);
    gc.tournamentName->gameObject().SetActive(false);
}

// Makes a hidden hint panel and returns its component, which the director keeps. The text box is
// 60 narrower and 24 lower than the panel: a 680 by 190 box leaves 620 by 166 for the words.
GameHintMsg* HintBox(Engine& e, GameObject& root, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Image& box = PlacedPanel(e, root, name, anchor, pos, size);
    // Without this the panel would take presses meant for whatever lies under it while a hint is
    // on show.
    box.raycastTarget = false;
    GameHintMsg& hint = box.gameObject().AddComponent<GameHintMsg>();
    Text& t = PlacedLabel(e, box.gameObject(), "Text", "", TextSize::Body, {0.5f, 0.5f}, {0, 0},
                          {size.x - 60, size.y - 24});
    hint.msg_test = &t;
    box.gameObject().SetActive(false);
    return &hint;
}

// ---------------------------------------------------------------- timeout screen

void BuildTimeoutScreen(Engine& e, GameObject& root, GameController& gc, GameRoster& roster, MatchHud& hud) {
    GameObject& screenObj = CreateUiObject(e, "TimeoutScreen", &root);
    TimeoutScreen& screen = screenObj.AddComponent<TimeoutScreen>();
    Scrim(e, screenObj, "Scrim");
    // Taken before any button is made, because the button callbacks below capture it by value.
    Ref<TimeoutScreen> ref(screen);
    screen.gameController = &gc;
    screen.gameRoster = &roster;
    screen.hydrationFullColor = kXp;
    screen.hydrationLowColor = kDanger;

    // The main panel.
    // Below the top hint box, which shows over this screen for new players.
    Image& main = PlacedPanel(e, screenObj, "TimeOutBox", {0.5f, 0.5f}, {0, -172}, {1360, 640});
    GameObject& m = main.gameObject();
    screen.timeOutBox = &m;
    screen.leftHeading = &PlacedLabel(e, m, "LeftHeading", "", TextSize::Heading, {0, 1}, {330, -50}, {560, 64},
                                      kText, false, TextAnchor::MiddleLeft);
    screen.rightHeadingText = &PlacedLabel(e, m, "RightHeading", "", TextSize::Body, {1, 1}, {-360, -50},
                                           {620, 56}, kTextSecondary, false, TextAnchor::MiddleRight);
    // The index i ties everything on a card together: the same number selects the name, marks,
    // bar, drink count and buttons in TimeoutScreen, and is what UseDrink and PutInPlayer receive.
    // Card 0 is the starter on the left and card 1 the substitute on the right.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        Image& card = PlacedPanel(e, m, "PlayerCard" + n, {0.5f, 0.5f}, {i == 0 ? -330.f : 330.f, 35}, {600, 370},
                                  true);
        GameObject& c = card.gameObject();
        screen.playerNames[i] = &PlacedLabel(e, c, "Name", "", TextSize::Heading, {0, 1}, {240, -52}, {420, 60},
                                             kText, false, TextAnchor::MiddleLeft);
        PlacedLabel(e, c, "Role", i == 0 ? "首发" : "替补", TextSize::Caption, {0, 1}, {130, -100}, {180, 36},
                    kTextSecondary, false, TextAnchor::MiddleLeft);
        // The marks of the player on the court: a ball and "场上".
        GameObject& outline = Box(e, c, "BallOutline", {1, 1}, {-70, -56}, {72, 72});
        Drawn(outline, [](Painter& p, const Rect& r, Color) { p.FillCircle(r.center(), r.w / 2, kPanelBorder); });
        Image& ball = IconImage(e, outline, "BallFill", Icon::Ball, 64);
        screen.ballOutlines[i] = &outline;
        screen.ballFills[i] = &ball.gameObject();
        screen.teamText[i] = &PlacedLabel(e, c, "OnCourt", "场上", TextSize::Caption, {1, 1}, {-70, -112}, {120, 34},
                                          kGold, true)
                                  .gameObject();
        PlacedLabel(e, c, "HydrationCaption", "水分", TextSize::Caption, {0, 0.5f}, {70, 20}, {100, 40},
                    kTextSecondary);
        GameObject& track = Box(e, c, "Track", {0, 0.5f}, {130, 20}, {430, 40}, {0, 0.5f});
        Drawn(track, [](Painter& p, const Rect& r, Color) {
            p.FillRoundedRect(r, r.h / 2, Color{0.03f, 0.06f, 0.14f, 0.85f});
            p.StrokeRoundedRect(r, r.h / 2, kPanelBorder, kBorderWidth);
        });
        // As in the top corner, the left pivot fixes the bar's left end; 420 by 30 at offset 5
        // leaves a rim of 5 inside the 430 by 40 track.
        GameObject& fill = Box(e, track, "HydrationBarFill", {0, 0.5f}, {5, 0}, {420, 30}, {0, 0.5f});
        screen.hydrationBarFill[i] =
            &Drawn(fill, [](Painter& p, const Rect& r, Color col) { p.FillRoundedRect(r, r.h / 2, col); }, kXp);

        // Drink: a bottle with the number owned, or "+" to get one.
        ThemedButton drink = PlacedButton(e, c, "UseDrinkButton" + n, "", ButtonKind::Primary, {0, 0},
                                          {150, 84}, {250, 120}, [ref, i] {
                                              if (ref) ref->UseDrink(i);
                                          });
        IconImage(e, *drink.object, "Bottle", Icon::Drink, 72);
        // The bottle is found again by its name, so this string has to match the one given to
        // IconImage just above.
        Place(drink.object->transform().Find("Bottle")->gameObject(), {0, 0.5f}, {62, 4}, {72, 72});
        Text& amount = PlacedLabel(e, *drink.object, "Amount", "0", TextSize::Heading, {1, 0.5f}, {-74, 4},
                                   {110, 70}, kText, true);
        amount.outline = Color{0, 0, 0, 0.45f};
        screen.drinkAmounts.push_back(&amount);
        // The plus takes exactly the place of the amount and starts hidden. Whoever shows it has
        // to hide the amount, or the two are drawn over each other.
        PlacedLabel(e, *drink.object, "addIcon", "+", TextSize::Title, {1, 0.5f}, {-74, 4}, {110, 80}, kText, true)
            .gameObject()
            .SetActive(false);
        screen.useDrinkButtons[i] = drink.object;

        ThemedButton putIn = PlacedButton(e, c, "PutInButton" + n, "上场", ButtonKind::Secondary, {1, 0},
                                          {-150, 84}, {250, 120}, [ref, i] {
                                              if (ref) ref->PutInPlayer(i);
                                          }, true);
        screen.putInGameButtons[i] = putIn.object;
    }
    ThemedButton resume = PlacedButton(e, m, "ResumeButton", "继续比赛", ButtonKind::Primary, {1, 0},
                                       {-210, 78}, {340, 130}, [gcRef = Ref<GameController>(gc)] {
                                           if (gcRef) gcRef->ExitTimeout();
                                       }, true);
    screen.resumeButtonText = resume.label;

    // The director's two pointing arrows: to the bench player's put-in button, then to the resume button.
    GameObject& arrow0 = Box(e, m, "HintArrow0", {0.5f, 0.5f}, {620, 40}, {110, 110});
    Drawn(arrow0, [](Painter& p, const Rect& r, Color c) {
        // Turned round: it points down and to the left, at the bench player's button.
        p.Push();
        // Moving the centre to the origin, flipping both axes and moving back turns the arrow
        // about its own middle: a point q ends at 2 * centre - q. Without the two moves it would
        // be thrown across the canvas. Push and Pop keep the change from reaching later drawing.
        p.Translate(r.center());
        p.Scale({-1, -1});
        p.Translate(Vec2{} - r.center());
        DrawHudIcon(p, HudIcon::Arrow, r, c);
        p.Pop();
    }, kGold);
    arrow0.AddComponent<HintArrow>().bob = {24, 24};
    GameObject& arrow1 = Box(e, m, "HintArrow1", {1, 0}, {-450, 78}, {110, 110});
    Drawn(arrow1, [](Painter& p, const Rect& r, Color c) {
        // Turned to point straight right, at the resume button beside it.
        p.Push();
        p.Translate(r.center());
        // The icon points up and to the right, at 45 degrees, so a turn of -45 brings it level.
        p.Rotate(-45);
        p.Translate(Vec2{} - r.center());
        DrawHudIcon(p, HudIcon::Arrow, r, c);
        p.Pop();
    }, kGold);
    // This arrow moves sideways only, along the direction it points in. At rest its right edge is
    // 395 from the panel's right edge and the resume button starts at 380, so 15 lies between
    // them.
    arrow1.AddComponent<HintArrow>().bob = {-24, 0};
    arrow0.SetActive(false);
    arrow1.SetActive(false);
    gc.hintArrows = {&arrow0, &arrow1};

    // The ad notice that comes first at halftime when "game_in" is ready.
    Image& ad = PlacedPanel(e, screenObj, "OutcpBox", {0.5f, 0.5f}, {0, 0}, {980, 480});
    GameObject& a = ad.gameObject();
    screen.outcpBox = &a;
    GameObject& notice = Box(e, a, "AdNotice", {0.5f, 0.5f}, {0, 40}, {900, 200});
    PlacedLabel(e, notice, "Text", "精彩广告即将呈现…", TextSize::Heading, {0.5f, 0.5f}, {0, 50}, {880, 70});
    GameObject& spinner = Box(e, notice, "Spinner", {0.5f, 0.5f}, {0, -40}, {80, 80});
    Drawn(spinner, [](Painter& p, const Rect& r, Color) {
        // Turns with real time, so the wait looks alive while the game stands still.
        float start = static_cast<float>(Engine::Current().realtimeSinceStartup()) * -360.f;
        p.FillArc(r.center(), r.w / 2, start, 270, kSecondary, r.w / 2 - 10);
    });
    screen.adfroundText = &notice;
    // This line sits at height 80 in the box and the notice's text at 40 + 50 = 90, so they occupy
    // the same strip. The notice has to be hidden before this line is shown.
    screen.OutCountine = &PlacedLabel(e, a, "OutCountine", "广告结束，点击继续", TextSize::Heading, {0.5f, 0.5f},
                                      {0, 80}, {880, 70})
                              .gameObject();
    ThemedButton cont = PlacedButton(e, a, "OutCountineButton", "继续", ButtonKind::Primary, {0.5f, 0},
                                     {0, 110}, {320, 130}, [ref] {
                                         if (ref) ref->OnOutCountineButtonClick();
                                     });
    screen.OutCountineButton = cont.object;
    a.SetActive(false);

    // BuildHalfTime and BuildQuickPurchase both read the timeout screen from hud, so this has to
    // be set before either runs.
    hud.timeoutScreen = &screen;
    gc.timeoutScreen = &screen;
}

// ---------------------------------------------------------------- halftime overlay

void BuildHalfTime(Engine& e, GameObject& root, GameController& gc, MatchHud& hud) {
    GameObject& o = CreateUiObject(e, "HalfTime", &root);
    HalfTime& half = o.AddComponent<HalfTime>();
    Scrim(e, o, "Scrim");
    Text& title = PlacedLabel(e, o, "Title", "中场休息", TextSize::Title, {0.5f, 0.5f}, {0, 240}, {900, 100}, kGold);
    title.outline = Color{0, 0, 0, 0.8f};
    Image& box = PlacedPanel(e, o, "HalfTimeBox", {0.5f, 0.5f}, {0, -40}, {1000, 460});
    GameObject& b = box.gameObject();
    half.halfTimeBox = &b;
    GameObject& coach = Box(e, b, "Coach", {0, 0.5f}, {150, 40}, {180, 180});
    Drawn(coach, [](Painter& p, const Rect& r, Color) {
        p.FillCircle(r.center(), r.w / 2, kPanelRaised);
        DrawHudIcon(p, HudIcon::Whistle, {r.x + 30, r.y + 30, r.w - 60, r.h - 60}, kText);
    });
    half.coach = &coach;
    GameObject& bubble = Box(e, b, "CoachSpeech", {0.5f, 0.5f}, {120, 50}, {620, 200});
    Drawn(bubble, [](Painter& p, const Rect& r, Color) {
        p.FillRoundedRect(r, kPanelRadius, kPanelRaised);
        // The bubble's tail: its tip reaches 40 beyond the left edge, which is at -190 from the
        // box's middle, so it ends at -230. The coach's disc ends at -260, leaving 30 between
        // them.
        p.FillPolygon({{r.x, r.y + 70}, {r.x - 40, r.y + 50}, {r.x, r.y + 110}}, kPanelRaised);
    });
    PlacedLabel(e, bubble, "Text", "补充水分，换上体力充沛的替补，准备下半场！", TextSize::Body, {0.5f, 0.5f},
                {0, 0}, {580, 170});
    half.coachSpeachArrow = &bubble;
    GameObject& cheer = Box(e, o, "Cheerleader", {0.5f, 0.5f}, {-620, 260}, {150, 150});
    Drawn(cheer, [](Painter& p, const Rect& r, Color) {
        // Each pom-pom gets half the width, a 75 by 150 strip. DrawHudIcon centres a 75 square in
        // it, so the two stand side by side at the same height.
        DrawHudIcon(p, HudIcon::PomPom, {r.x, r.y, r.w / 2, r.h}, kPrimary);
        DrawHudIcon(p, HudIcon::PomPom, {r.x + r.w / 2, r.y, r.w / 2, r.h}, kGold);
    });
    half.cheerleader = &cheer;
    Ref<HalfTime> ref(half);
    ThemedButton cont = PlacedButton(e, b, "HalfTimeContinueButton", "继续", ButtonKind::Primary, {0.5f, 0},
                                     {0, 90}, {320, 130}, [ref] {
                                         if (ref) ref->ContinueOnClick();
                                     }, true);
    half.continueButton = cont.object;
    GameObject& adHolder = Box(e, o, "NativeAdHolder", {0.5f, 0}, {0, 160}, {900, 200});
    adHolder.SetActive(false);
    half.nativeAdHolder = &adHolder;
    // Copied now, so the timeout screen must already have been built.
    half.timeoutScreen = hud.timeoutScreen;
    half.gameController = &gc;
    hud.halfTime = &half;
    // The director receives the overlay's object, while hud keeps the HalfTime component; take
    // care which of the two a caller needs.
    gc.halfTime = &o;
}

// ---------------------------------------------------------------- tutorial overlay

void BuildTutorial(Engine& e, GameObject& root, GameController& gc, MatchHud& hud) {
    GameObject& o = CreateUiObject(e, "Tutorial", &root);
    // Switched off before Tutorial is added, so the component is attached to an inactive object.
    // The timeout and halftime screens are built active and switched off at the end of
    // BuildMatchHud.
    o.SetActive(false);
    Tutorial& tutorial = o.AddComponent<Tutorial>();
    tutorial.gameController = &gc;
    Image& box = PlacedPanel(e, o, "MessageBox", {0.5f, 1}, {0, -kSafeMargin - 90}, {1200, 170});
    box.raycastTarget = false;
    tutorial.messageBox = &box.gameObject();
    tutorial.messageText = &PlacedLabel(e, box.gameObject(), "Text", "", TextSize::Heading, {0.5f, 0.5f}, {0, 0},
                                        {1140, 150});
    // The thumbs rest over the move buttons (left) and the jump button (right).
    auto thumb = [&](const char* name, Vec2 anchor, Vec2 pos) -> GameObject& {
        GameObject& t = Box(e, o, name, anchor, pos, {190, 190});
        Drawn(t, [](Painter& p, const Rect& r, Color c) {
            p.FillCircle(r.center(), r.w / 2, Color{0, 0, 0, 0.25f});
            // In a 190 square this leaves a 140 by 150 area, so the thumb is 140 across with 25
            // free on each side inside its shadow disc.
            DrawHudIcon(p, HudIcon::Thumb, {r.x + 25, r.y + 15, r.w - 50, r.h - 40}, c);
        }, Color::RGB(0xF2, 0xC4, 0x9B));
        t.AddComponent<ThumbSlide>();
        return t;
    };
    // The horizontal anchors are fractions of the overlay's width, so the thumbs shift with it,
    // while their height above the bottom edge is fixed.
    tutorial.leftThumb = &thumb("LeftThumb", {0.16f, 0}, {0, 300});
    tutorial.rightThumb = &thumb("RightThumb", {0.85f, 0}, {0, 330});
    // The completion panel leads on to the scrimmage.
    GameObject& done = CreateUiObject(e, "TutorialComplete", &o);
    Scrim(e, done, "Scrim");
    Image& panel = PlacedPanel(e, done, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 560});
    GameObject& p = panel.gameObject();
    IconImage(e, p, "Trophy", Icon::Trophy, 140);
    // The name has to match the one passed to IconImage on the line above.
    Place(p.transform().Find("Trophy")->gameObject(), {0.5f, 1}, {0, -110}, {140, 140});
    PlacedLabel(e, p, "Title", "教程完成！", TextSize::Title, {0.5f, 1}, {0, -240}, {900, 90}, kGold);
    PlacedLabel(e, p, "Body", "你已经掌握了基本操作，来一场热身赛吧", TextSize::Body, {0.5f, 1}, {0, -320},
                {900, 60}, kTextSecondary);
    Ref<GameController> gcRef(gc);
    PlacedButton(e, p, "StartScrimmageButton", "开始比赛", ButtonKind::Primary, {0.5f, 0}, {0, 100}, {360, 130},
                 [gcRef] {
                     if (gcRef) gcRef->NewScrimmageGame();
                 }, true);
    done.SetActive(false);
    tutorial.tutorialComplete = &done;
    hud.tutorial = &tutorial;
    gc.tutorialGUI = &tutorial;
}

// ---------------------------------------------------------------- pause dialog

MuteButton& Toggle(Engine& e, GameObject& parent, const std::string& name, const std::string& label, HudIcon icon,
                   float x) {
    // No click callback yet: MuteButton is added to this object below, and its listener is
    // attached once it exists.
    ThemedButton b = PlacedButton(e, parent, name, "", ButtonKind::Secondary, {0.5f, 0.5f}, {x, 0}, {240, 120}, {});
    GameObject& o = *b.object;
    HudIconImage(e, o, "Icon", icon, {0, 0.5f}, {52, 4}, 64);
    PlacedLabel(e, o, "Name", label, TextSize::Body, {0.5f, 0.5f}, {26, 4}, {120, 60});
    MuteButton& m = o.AddComponent<MuteButton>();
    // A red cross while the setting is off, a tick while it is on.
    GameObject& off = Box(e, o, "MuteIcon", {1, 1}, {-18, -18}, {44, 44});
    Drawn(off, [](Painter& p, const Rect& r, Color) {
        p.FillCircle(r.center(), r.w / 2, kDanger);
        DrawIcon(p, Icon::Close, {r.x + 8, r.y + 8, r.w - 16, r.h - 16});
    });
    GameObject& on = Box(e, o, "MuteOffIcon", {1, 1}, {-18, -18}, {44, 44});
    Drawn(on, [](Painter& p, const Rect& r, Color) {
        p.FillCircle(r.center(), r.w / 2, kCash);
        DrawIcon(p, Icon::Check, {r.x + 8, r.y + 8, r.w - 16, r.h - 16});
    });
    // The two badges share one corner, so only one should be active at a time. The names read from
    // the mute side: muteIcon is the red cross for a setting that is off, muteOffIcon the tick for
    // one that is on.
    m.muteIcon = &off;
    m.muteOffIcon = &on;
    Ref<MuteButton> ref(m);
    b.button->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    return m;
}

// The supplies shop's quick purchase, over the timeout screen and the hint
// boxes: a drink asked for with none owned opens it on drinks; a purchase
// refreshes the counts.
void BuildQuickPurchase(Engine& e, GameObject& root, TimeoutScreen& screen) {
    Ref<TimeoutScreen> ref(screen);
    // The first callback refreshes the drink counts and the second closes the box. Both go through
    // the Ref, so a shop that outlives the timeout screen calls nothing.
    HotPurchaseBox& shop = BuildHotPurchaseBox(
        e, root,
        [ref] {
            if (ref) ref->UpdateSupplyAmounts();
        },
        [ref] {
            if (ref) ref->CloseHotPurchase();
        });
    screen.hotPurchaseBox = &shop.gameObject();
    // Lets TimeoutScreen choose the shop's page through a plain function with a number, without
    // holding a HotPurchaseBox itself.
    screen.selectHotPurchaseType = [box = Ref<HotPurchaseBox>(shop)](int type) {
        if (box) box->SelectItemType(type);
    };
}

// Builds the pause dialog last, on top of everything else. It needs hud.pauseButton from
// BuildTopCorners, gc.startMsg from BuildMessages and hud.halfTime from BuildHalfTime, and copies
// gc.voiceOvers and gc.gameNoise as they stand at this moment.
void BuildPauseDialog(Engine& e, GameObject& root, GameController& gc, MatchHud& hud) {
    GameObject& dialog = CreateUiObject(e, "PauseDialog", &root);
    Scrim(e, dialog, "Scrim");
    Image& panel = PlacedPanel(e, dialog, "Panel", {0.5f, 0.5f}, {0, 0}, {1200, 900});
    GameObject& p = panel.gameObject();
    PlacedLabel(e, p, "Title", "比赛暂停", TextSize::Title, {0.5f, 1}, {0, -70}, {800, 90}, kText);

    // A tip to page through.
    Image& tip = PlacedPanel(e, p, "TipBox", {0.5f, 1}, {0, -220}, {1080, 150}, true);
    tip.raycastTarget = false;
    GameHintMsg& tips = tip.gameObject().AddComponent<GameHintMsg>();
    tips.isPauseScreen = true;
    // The pager buttons reach 130 in from each end of the 1080 box, which leaves 820 between them;
    // the 760 wide text keeps 30 clear on both sides.
    tips.msg_test = &PlacedLabel(e, tip.gameObject(), "Text", "", TextSize::Body, {0.5f, 0.5f}, {0, 0}, {760, 130});
    Ref<GameHintMsg> tipRef(tips);
    IconButton(e, tip.gameObject(), "TipBack", HudIcon::Left, ButtonKind::Secondary, {0, 0.5f}, {70, 0}, 120,
               [tipRef] {
                   // The flag is the direction: true pages back, false pages forward.
                   if (tipRef) tipRef->NextHint(true);
               });
    IconButton(e, tip.gameObject(), "TipNext", HudIcon::Right, ButtonKind::Secondary, {1, 0.5f}, {-70, 0}, 120,
               [tipRef] {
                   if (tipRef) tipRef->NextHint(false);
               });

    // The four sound settings.
    GameObject& toggles = Box(e, p, "Toggles", {0.5f, 0.5f}, {0, 40}, {1080, 130});
    // The four toggles stand 270 apart and are 240 wide, so 30 lies between them and the row takes
    // 1050 of the 1080. This one sets none of the flags isMusic, isCommentator and isVibrate,
    // which is what marks it as the sound effects setting.
    MuteButton& sound = Toggle(e, toggles, "SoundToggle", "音效", HudIcon::Sound, -405);
    MuteButton& music = Toggle(e, toggles, "MusicToggle", "音乐", HudIcon::Music, -135);
    music.isMusic = true;
    MuteButton& voice = Toggle(e, toggles, "CommentatorToggle", "解说", HudIcon::Voice, 135);
    voice.isCommentator = true;
    voice.voiceOvers = gc.voiceOvers;
    MuteButton& vibrate = Toggle(e, toggles, "VibrateToggle", "震动", HudIcon::Vibrate, 405);
    vibrate.isVibrate = true;
    // Set only here because the commentator's toggle is made after the sound toggle.
    sound.commentatorButton = &voice.gameObject();

    PauseButton& pause = *hud.pauseButton;
    Ref<PauseButton> pauseRef(pause);
    Ref<GameController> gcRef(gc);
    PlacedButton(e, p, "ResumeFromPause", "继续", ButtonKind::Primary, {0.5f, 0}, {-340, 100}, {300, 130},
                 [pauseRef] {
                     // The same handler as the pause control in the top left corner, so
                     // PauseButton::OnClick has to serve both opening and leaving the dialog.
                     if (pauseRef) pauseRef->OnClick();
                 }, true);
    ThemedButton quit = PlacedButton(e, p, "QuitButton", "退出比赛", ButtonKind::Danger, {0.5f, 0}, {0, 100},
                                     {300, 130}, [pauseRef] {
                                         if (pauseRef) pauseRef->OnQuitClick();
                                     }, true);
    // Skip takes the same place as quit, so only one of the two can be on show at a time.
    ThemedButton skip = PlacedButton(e, p, "SkipButton", "跳过教程", ButtonKind::Secondary, {0.5f, 0}, {0, 100},
                                     {300, 130}, [gcRef] {
                                         if (gcRef) gcRef->SkipTutorial();
                                     });
    // The click is attached below, after RestartButton has been added to the button's object.
    ThemedButton restart = PlacedButton(e, p, "RestartButton", "重新开始", ButtonKind::Secondary, {0.5f, 0},
                                        {340, 100}, {300, 130}, {});
    RestartButton& restartButton = restart.object->AddComponent<RestartButton>();
    restartButton.gameController = &gc;
    restart.button->onClick.AddListener([r = Ref<RestartButton>(restartButton)] {
        if (r) r->OnClick();
    });
    // Leaving asks once more: a forfeit counts neither as a win nor as a loss.
    GameObject& confirm = Box(e, p, "ConfirmForfeit", {0.5f, 0}, {0, 290}, {1080, 150});
    PlacedLabel(e, confirm, "Text", "确定要退出吗？本场比赛将不计胜负", TextSize::Body, {0, 0.5f}, {330, 0},
                {640, 60}, kDanger, false, TextAnchor::MiddleLeft);
    PlacedButton(e, confirm, "ConfirmForfeitButton", "确认退出", ButtonKind::Danger, {1, 0.5f}, {-170, 0},
                 {300, 130}, [gcRef] {
                     if (gcRef) gcRef->ForfeitGame();
                 });
    // The pointer to the timeout control while it can be used.
    GameObject& aniIcon = Box(e, p, "TimeoutHint", {1, 1}, {-150, -70}, {200, 90});
    HudIconImage(e, aniIcon, "Arrow", HudIcon::Arrow, {1, 0.5f}, {-30, 0}, 80, kGold);
    PlacedLabel(e, aniIcon, "Text", "请求暂停", TextSize::Caption, {0, 0.5f}, {60, 0}, {130, 40}, kGold);

    pause.pauseDialog = &dialog;
    pause.quitButton = quit.object;
    pause.confirmForfeitButton = &confirm;
    pause.skipButton = skip.object;
    pause.ani_icon = &aniIcon;
    pause.gameController = &gc;
    pause.startMsg = gc.startMsg;
    pause.gameNoise = gc.gameNoise;
    // The halftime overlay is the one part tested for null here; the pause control above is used
    // without a test.
    if (HalfTime* h = hud.halfTime) pause.halfTimeBox = &h->gameObject();
    gc.pauseDialog = &dialog;
    gc.pauseSkipButton = skip.object;
    gc.pauseQuitButton = quit.object;
    gc.pauseRestartButton = restart.object;
    // The director shows the mode's own: skip in the first tutorial, restart where nothing counts.
    skip.object->SetActive(false);
    restart.object->SetActive(false);
    confirm.SetActive(false);
    dialog.SetActive(false);
}

}  // namespace

// Builds the interface for one match and returns the handles to it. The director and the roster
// are filled in as a side effect, and gc.voiceOvers and gc.gameNoise should be set before the
// call, since the pause dialog copies them while it is being built.
MatchHud BuildMatchHud(Engine& engine, GameController& gc, GameRoster& roster) {
    MatchHud hud;
    Canvas& canvas = CreateCanvas(engine, "MatchCanvas", 10);
    GameObject& root = canvas.gameObject();
    hud.canvas = &root;
    std::vector<Ref<GameObject>> singlePlayerOnly;

    BuildScoreboard(engine, root, gc, hud);
    BuildTopCorners(engine, root, gc, roster, hud, singlePlayerOnly);
    BuildMessages(engine, root, gc, hud);
    BuildTimeoutScreen(engine, root, gc, roster, hud);
    BuildHalfTime(engine, root, gc, hud);
    BuildTutorial(engine, root, gc, hud);
    // Hint boxes above the stop screens (the dehydration hint shows over the
    // timeout screen), under the quick purchase and the pause dialog.
    // The lower box sits between the move and jump controls, clear of the players.
    gc.hintMessage = HintBox(engine, root, "HintMessage", {0.5f, 0}, {0, 150}, {680, 190});
    gc.hintMessageTopOfScreen = HintBox(engine, root, "HintMessageTop", {0.5f, 1}, {0, -315}, {1100, 130});
    // Dereferences hud.timeoutScreen, so it can run only after BuildTimeoutScreen.
    BuildQuickPurchase(engine, root, *hud.timeoutScreen);
    BuildPauseDialog(engine, root, gc, hud);

    gc.singlePlayerOnlyObjects = singlePlayerOnly;
    // The roster gets the same bar, warning, pointer and button that hud holds. All four exist by
    // now, because BuildTopCorners and BuildMessages have run.
    roster.hydrationBarFill = hud.hydrationBarFill;
    roster.hydrationWarning = hud.hydrationWarning;
    roster.ani_icon = hud.timeoutPointer;
    roster.timeoutButton = hud.timeoutButton;
    // The stop screens start hidden; without these two lines their scrims would dim the court and
    // take its presses from the first frame.
    hud.timeoutScreen->gameObject().SetActive(false);
    hud.halfTime->gameObject().SetActive(false);
    return hud;
}

}  // namespace corvana
