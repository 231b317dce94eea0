/*
 * Builds the two-player tab and the practice view, and starts a game from either. A click records
 * the chosen mode in SessionVars, fades the menu music and loads the "GamePlay" scene, so the
 * flags have to be written before the load. The build functions create the objects, attach the
 * components and connect each button through a Ref. The practice view is one object that is shown
 * and hidden, and its two play buttons reach the YsPanel through it.
 */
#include "screens/career/TwoPlayerTab.h"

#include "online/EventContrl.h"
#include "online/YsPanel.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "screens/menu/MenuScreens.h"
#include "sound/GameSounds.h"
#include "sound/Music.h"
#include "state/SessionVars.h"
#include "team/TeamDetails.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::TextSize;

void Dribble() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_one_dribble();
}

// Looked up by object name at each click; the result is null when the object or its Music
// component is absent, so callers test it.
Music* MenuMusic() {
    GameObject* o = Engine::Current().Find("Music");
    return o ? o->GetComponent<Music>() : nullptr;
}

}  // namespace

void TwoPlayerButton::OnClick() {
    Dribble();
    if (SessionVars* s = SessionVars::Instance()) {
        // Both mode flags are written here and in PracticePlayButton::OnClick, because SessionVars
        // may still hold the choice of an earlier click.
        s->twoPlayerMode = true;
        s->goToPractice = false;
    }
    if (YsPanel* ad = ysmsg.Get()) ad->CloseNativePanel({});
    if (Music* m = MenuMusic()) m->FadeOutMusic();
    GoToScene("GamePlay");
}

void TwoPlayerButton::GoToScene(const char* scene) {
    // Puts time back to normal speed before the load, so a changed scale is not carried into the
    // game.
    Time::SetTimeScale(1);
    Engine::Current().LoadScene(scene);
}

void TwoPlayerScreen::Start() { Time::SetTimeScale(1); }
void TwoPlayerScreen::JoinGameOnlick() { Dribble(); }
void TwoPlayerScreen::BackButtonOnlick() { Dribble(); }

void PracticeView::Awake() {
    // Takes the team name as it is at the moment of the call; a later change of name does not
    // reach the heading by itself.
    if (Text* t = heading.Get()) t->SetText(TeamDetails::GetTeamName() + " 练习场馆");
}

void PracticeView::OnEnable() {
    // The tournament panel sets its Play button again when it next shows a tournament.
    if (GameObject* play = playButton.Get()) play->SendMessage("DisableButton");
}

void PracticeView::ClosePractice() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
    gameObject().SetActive(false);
    if (YsPanel* ad = ysMsg.Get()) ad->CloseYsNativePanel();
}

void PracticePlayButton::OnClick() {
    Dribble();
    if (SessionVars* s = SessionVars::Instance()) {
        s->twoPlayerMode = false;
        s->goToPractice = true;
        s->showingFemales = female;
    }
    EventContrl::context().event_type = female ? "2" : "1";
    if (Music* m = MenuMusic()) m->FadeOutMusic();
    GoToScene("GamePlay");
}

void PracticePlayButton::GoToScene(const char* scene) {
    Time::SetTimeScale(1);
    // The panel is set once, on the view, and serves both play buttons and ClosePractice.
    if (PracticeView* view = practice.Get())
        if (YsPanel* ad = view->ysMsg.Get()) ad->CloseYsNativePanel();
    Engine::Current().LoadScene(scene);
}

// Leaves ysMsg and playButton for the caller to set; the view's methods skip whichever is unset.
PracticeView& BuildPracticeView(Engine& engine, GameObject& parent) {
    GameObject& root = CreateUiObject(engine, "PracticeView", &parent);
    // Made inactive before the components go on, so building the view does not count as showing
    // it.
    root.SetActive(false);
    Image& scrim = root.AddComponent<Image>();
    scrim.color = theme::kScrim;
    Image& card = theme::Panel(engine, root, "PracticeCard");
    // Narrow enough to stay clear of the tour tab's Play button at the lower right.
    theme::Place(card.gameObject(), {0.5f, 0.5f}, {0, 0}, {1000, 620});
    Text& heading = theme::Label(engine, card.gameObject(), "Heading", "", TextSize::Heading);
    heading.alignment = TextAnchor::MiddleLeft;
    // The heading ends at 48 + 660 = 708 of the card's 1000 units, which leaves the upper right
    // corner to the close button.
    theme::Place(heading.gameObject(), {0, 1}, {48, -84}, {660, 70}, {0, 0.5f});
    Text& note = theme::Label(engine, card.gameObject(), "Note", "与电脑自由练习, 不计入赛事", TextSize::Body,
                              theme::kTextSecondary);
    note.alignment = TextAnchor::MiddleLeft;
    theme::Place(note.gameObject(), {0, 1}, {48, -170}, {900, 50}, {0, 0.5f});
    theme::Place(theme::IconImage(engine, card.gameObject(), "Ball", theme::Icon::Ball, 120).gameObject(),
                 {0.5f, 0.5f}, {0, 30}, {120, 120});
    PracticeView& view = root.AddComponent<PracticeView>();
    // Set before the Awake call below, which writes nothing without a heading.
    view.heading = &heading;
    const std::pair<const char*, bool> buttons[] = {{"男子练习", false}, {"女子练习", true}};
    for (int i = 0; i < 2; ++i) {
        theme::ThemedButton b = theme::PrimaryButton(engine, card.gameObject(),
                                                     buttons[i].second ? "FemalePracticeButton" : "MalePracticeButton",
                                                     buttons[i].first, {360, 130});
        // Positions 400 apart and buttons 360 wide leave a gap of 40 between the men's and the
        // women's button.
        theme::Place(*b.object, {0.5f, 0}, {(i == 0 ? -200.f : 200.f), 130}, {360, 130});
        PracticePlayButton& play = b.object->AddComponent<PracticePlayButton>();
        play.female = buttons[i].second;
        play.practice = &view;
        // The listener holds a Ref and tests it, so a click after the component is gone does
        // nothing.
        Ref<PracticePlayButton> ref(play);
        b.button->onClick.AddListener([ref] {
            if (ref) ref->OnClick();
        });
    }
    theme::ThemedButton close = theme::SecondaryButton(engine, card.gameObject(), "ClosePracticeButton", "关闭");
    theme::Place(*close.object, {1, 1}, {-theme::kGap, -theme::kGap}, {240, 120}, {1, 1});
    Ref<PracticeView> v(view);
    close.button->onClick.AddListener([v] {
        if (v) v->ClosePractice();
    });
    // Its set-up is done: the heading is filled when it first shows.
    view.Awake();
    return view;
}

void BuildTwoPlayerTab(Engine& engine, GameObject& panel) {
    panel.AddComponent<TwoPlayerScreen>();
    Image& card = theme::Panel(engine, panel, "TwoPlayerCard");
    theme::Place(card.gameObject(), {0.5f, 0.5f}, {0, 0}, {1320, 660});
    Text& title = theme::Label(engine, card.gameObject(), "Title", TabTitle(4), TextSize::Title);
    theme::Place(title.gameObject(), {0.5f, 1}, {0, -80}, {1200, 80});
    Text& sub = theme::Label(engine, card.gameObject(), "Subtitle", "两位玩家在同一台设备上一对一对决", TextSize::Body,
                             theme::kTextSecondary);
    theme::Place(sub.gameObject(), {0.5f, 1}, {0, -160}, {1200, 50});
    theme::Place(theme::IconImage(engine, card.gameObject(), "Icon", theme::Icon::TwoPlayer, 180).gameObject(),
                 {0.5f, 0.5f}, {0, 40}, {180, 180});
    // Offsets from the card's centre: labels 480 wide at -400 and 400 reach inwards to -160 and
    // 160, clear of the icon, which spans -90 to 90.
    const std::pair<const char*, float> sides[] = {{"玩家1: 左侧按钮", -400}, {"玩家2: 右侧按钮", 400}};
    for (auto [text, x] : sides) {
        Text& t = theme::Label(engine, card.gameObject(), "Controls", text, TextSize::Body);
        theme::Place(t.gameObject(), {0.5f, 0.5f}, {x, 40}, {480, 50});
    }
    theme::ThemedButton start = theme::PrimaryButton(engine, card.gameObject(), "TwoPlayerButton", "开始双人比赛",
                                                     {480, 130});
    theme::Place(*start.object, {0.5f, 0}, {0, 120}, {480, 130});
    TwoPlayerButton& button = start.object->AddComponent<TwoPlayerButton>();
    Ref<TwoPlayerButton> ref(button);
    start.button->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
}

}  // namespace corvana
