/*
 * Draws the welcome screen in code: title, bouncing ball, three tip cards from a fixed table, and
 * one button. Pressing the button marks the session for the tutorial, plays a sound and loads the
 * GamePlay scene.
 */
#include "screens/intro/FirstLaunchIntroScene.h"

#include <array>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "sound/GameSounds.h"
#include "state/SessionVars.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Icon;
using theme::Place;
using theme::TextSize;

namespace {

// The pointers refer to string literals, so nothing here is owned or freed. name becomes the
// card's object name, while heading and body are the words shown.
struct Tip {
    const char* name;
    Icon icon;
    const char* heading;
    const char* body;
};
// The card row is centred on index 1, so a different number of tips also needs a different offset
// in the loop.
constexpr std::array<Tip, 3> kTips{{
    {"TipMove", Icon::Player, "移动", "按住左侧方向键\n带球突破对手"},
    {"TipShoot", Icon::Ball, "跳跃投球", "长按右侧按键跳跃\n在最高点松手投篮"},
    {"TipWin", Icon::Trophy, "赢得冠军", "赢下比赛获得奖励\n一路打进冠军赛"},
}};

// The tutorial match: the session already says so on a first launch; a
// directly opened intro says it here.
void StartTutorialMatch(Engine& engine) {
    // Set before the scene is loaded, so the flag is in place by the time GamePlay starts. Without
    // a SessionVars the scene still loads, but nothing is flagged here.
    if (SessionVars* s = SessionVars::Instance()) s->goToTutorial = true;
    if (GameSounds* g = GameSounds::GetInstance()) g->Play_one_dribble();
    engine.LoadScene("GamePlay");
}

}  // namespace

void BuildFirstLaunchIntroScene(Engine& engine) {
    Canvas& canvas = CreateCanvas(engine, "IntroCanvas");
    GameObject& root = canvas.gameObject();
    theme::Backdrop(engine, root);

    Text& title = theme::Label(engine, root, "Title", "欢迎来到一对一篮球场!", TextSize::Title, theme::kGold, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -120}, {1500, 100});
    Text& sub = theme::Label(engine, root, "Subtitle", "先打一场教学赛，熟悉基本操作", TextSize::Heading,
                             theme::kTextSecondary);
    Place(sub.gameObject(), {0.5f, 1}, {0, -215}, {1400, 70});

    // A ball that bounces over the cards: the screen is waiting for a press.
    Image& ball = theme::IconImage(engine, root, "IntroBall", Icon::Ball, 120);
    Place(ball.gameObject(), {0.5f, 0.5f}, {0, 150}, {120, 120});
    // The ball travels between 150 and 200, taking 0.45 seconds each way. Its lowest edge is at
    // 90, clear of the cards, whose tops are at 60.
    Tween::MoveLocal(ball.gameObject(), {0, 200}, 0.45f, Ease::OutQuad).SetLoops(-1, LoopType::PingPong).SetUnscaled();

    const float cardW = 460, gap = 60;
    for (size_t i = 0; i < kTips.size(); ++i) {
        const Tip& tip = kTips[i];
        Image& card = theme::Panel(engine, root, tip.name);
        // Gives x of -520, 0 and 520 for the three cards, 60 apart. i must become a float before 1
        // is taken away: as a size_t, 0 - 1 would wrap to a huge number.
        Place(card.gameObject(), {0.5f, 0.5f}, {(float(i) - 1) * (cardW + gap), -110}, {cardW, 340});
        Image& icon = theme::IconImage(engine, card.gameObject(), "Icon", tip.icon, 120);
        Place(icon.gameObject(), {0.5f, 1}, {0, -85}, {120, 120});
        Text& h = theme::Label(engine, card.gameObject(), "Heading", tip.heading, TextSize::Heading, theme::kText, true);
        Place(h.gameObject(), {0.5f, 1}, {0, -188}, {cardW - 40, 64});
        Text& b = theme::Label(engine, card.gameObject(), "Body", tip.body, TextSize::Caption, theme::kTextSecondary);
        Place(b.gameObject(), {0.5f, 0}, {0, 66}, {cardW - 48, 100});
    }

    auto start = theme::PrimaryButton(engine, root, "StartTutorialButton", "开始教学赛", {520, 150});
    Place(*start.object, {0.5f, 0}, {0, 150}, {520, 150});
    start.label->fontSize = theme::kHeadingSize;
    // The engine is captured by reference, so it has to outlive the button.
    theme::BindClick(*start.button, [&engine] { StartTutorialMatch(engine); });
}

}  // namespace corvana
